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

// The decimal place of the last digit of a figure's 15-digit text: -11 for
// 1000.40435791016, -20 for 1.5E-19, 0 for 1000.
int LastDecimalPlace(const Figure& figure);

// A sum or difference of figures (x, before rounding), written to no finer
// than the finest last place of those figures, `place`, and to at most 15
// digits: it is then the exact decimal sum of the texts wherever that fits,
// and the figures' binary rounding never shows as stray last digits
// (1000.40435791016 - 1000 is 0.40435791016, not 0.404357910160002).
Figure MakeSumFigure(Extended x, int place, std::string_view separator);

}  // namespace zorvex
