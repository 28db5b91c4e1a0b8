// SPDX-License-Identifier: MIT
// A number as every face shows it: its general number text, written with the
// model's decimal separator, and the double that text stands for. Figures
// that build on one another compute with that double, so each can be worked
// out again from the texts shown.
#pragma once

#include <string>
#include <string_view>

#include "Extended.h"

namespace zorvex {

struct Figure {
  double value = 0;
  std::string text = "0";
  friend bool operator==(const Figure&, const Figure&) = default;
};

// x rounded to a double and written with `digits` significant digits; an
// x beyond the double range is an overflow fault.
Figure MakeFigure(Extended x, std::string_view separator, int digits = 15);

}  // namespace zorvex
