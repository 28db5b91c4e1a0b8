// SPDX-License-Identifier: MIT
// The Details section's figures and wording as the page's script reads them
// (embind values): every figure as its text, the chart's corners as numbers
// too. The page's binding hands out the figures; the site's build writes the
// wording and the figures of the page as it opens into the page.
#pragma once

#include <emscripten/val.h>

#include <string>

#include "PageCalculator.h"

namespace zorvex {

// The details of the fields as they stand and of the last run, for a move of
// `move` and the travel of a lead screw of `lead` (or, `belt`, of a belt's
// `pitch` over `teeth`).
emscripten::val DetailsOf(const PageCalculator& calculator, const std::string& move, bool belt,
                          const std::string& lead, const std::string& pitch,
                          const std::string& teeth);
std::string TypeLinearRequest(PageCalculator& calculator, bool velocity, const std::string& request,
                              bool belt, const std::string& lead, const std::string& pitch,
                              const std::string& teeth);
// The section's wording, under the names the page's script uses.
emscripten::val DetailsLabels();

}  // namespace zorvex
