// SPDX-License-Identifier: MIT
// Prints, for the site's build, the window's description (WindowValue) and
// the Details section's wording and figures as the page opens, as one JSON
// object: {"window": ..., "labels": ..., "details": ..., "separator": ...}, the
// figures written with that decimal separator.
#include <emscripten/val.h>

#include <cstdio>
#include <string>

#include "DetailsValues.h"
#include "PageCalculator.h"
#include "WindowJson.h"

int main() {
  using emscripten::val;
  const zorvex::PageCalculator page(".");
  const val labels = zorvex::DetailsLabels();
  // The section's inputs as it opens: the default move, a lead screw, no
  // lead given.
  const val details =
      zorvex::DetailsOf(page, labels["defaultMove"].as<std::string>(), false, "", "", "");
  val all = val::object();
  all.set("window", zorvex::WindowValue());
  all.set("labels", labels);
  all.set("details", details);
  all.set("separator", page.DecimalSeparator());
  std::puts(val::global("JSON").call<std::string>("stringify", all).c_str());
  return 0;
}
