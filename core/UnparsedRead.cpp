// SPDX-License-Identifier: MIT
#include "UnparsedRead.h"

#include "QuotedText.h"

namespace zorvex {

std::string UnparsedRead::Describe(std::string_view separator) const {
  const FieldSpec& spec = SpecOf(field);
  std::string sentence = spec.label;
  // Empty text gets its own wording, since quoting it would show nothing between the marks.
  if (text.empty()) {
    sentence += " is empty";
  } else {
    sentence += " holds " + QuoteText(text) + ", which is not ";
    // Only the non-integer case names the separator: it tells the user why "300,5" fails where "."
    // is expected.
    sentence += spec.kind == FieldKind::Integer
                    ? "an integer"
                    : "a number (decimal separator " + QuoteText(separator) + ")";
  }
  return sentence + "; the calculation used " + value_used + ".";
}

}  // namespace zorvex
