// SPDX-License-Identifier: MIT
#include "SeparatorHint.h"

#include "QuotedText.h"

namespace zorvex {

// The whole string is compared, so an empty or longer `character` gives false whatever the
// separator is.
bool IsOtherDecimalSeparator(std::string_view character, std::string_view separator) {
  return (character == "." || character == ",") && character != separator;
}

std::string SeparatorHint(std::string_view separator) {
  return "Decimal separator here is " + QuoteText(separator);
}

}  // namespace zorvex
