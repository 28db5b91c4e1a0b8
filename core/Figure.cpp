// SPDX-License-Identifier: MIT
#include "Figure.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Arithmetic.h"
#include "NumberText.h"

namespace zorvex {

Figure MakeFigure(Extended x, std::string_view separator, int digits) {
  const double rounded = ToDouble(x);
  // Read from the text with "." so that no separator, however odd, can make
  // the value differ from the digits; the "." is the text's only one.
  std::string text = GeneralNumberText(rounded, ".", digits);
  const auto value = ParseReal(text);
  if (separator != ".") {
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, separator);
  }
  return {value.value_or(rounded), std::move(text)};
}

int LastDecimalPlace(const Figure& figure) {
  const std::string text = GeneralNumberText(figure.value, ".");
  const std::size_t e = text.find('E');
  const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
  const std::string_view mantissa = std::string_view(text).substr(0, e);
  const std::size_t point = mantissa.find('.');
  const int fraction_digits =
      point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  return exponent - fraction_digits;
}

Figure MakeSumFigure(Extended x, int place, std::string_view separator) {
  const double rounded = ToDouble(x);
  if (rounded == 0) return MakeFigure(0, separator);
  // The exact sum is a multiple of 10^place; the rounded one lies so close
  // that its leading digit is that sum's or, below a power of ten, the next
  // lower one: then one digit more rounds back up to it.
  const int leading = Extended(rounded).Image().exponent - 1;
  const int digits = leading - place + 1;
  if (digits < 0) return MakeFigure(0, separator);
  return MakeFigure(rounded, separator, std::clamp(digits, 1, 15));
}

}  // namespace zorvex
