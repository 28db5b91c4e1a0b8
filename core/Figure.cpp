// SPDX-License-Identifier: MIT
#include "Figure.h"

#include "Arithmetic.h"
#include "NumberText.h"

namespace zorvex {

Figure MakeFigure(Extended x, std::string_view separator, int digits) {
  const double rounded = ToDouble(x);
  // Read from the text with "." so that no separator, however odd, can make
  // the value differ from the digits.
  const auto value = ParseReal(GeneralNumberText(rounded, ".", digits));
  return {value.value_or(rounded), GeneralNumberText(rounded, separator, digits)};
}

}  // namespace zorvex
