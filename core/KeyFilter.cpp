// SPDX-License-Identifier: MIT
#include "KeyFilter.h"

#include <array>
#include <cstddef>

#include "QuotedText.h"
#include "Utf8Text.h"

namespace zorvex {

// Decides which characters may be typed into a field and words the hint about the separator in
// force. A longer text is cut into UTF-8 characters, each of which must pass the single-character
// rule. The separator is compared whole, before the one-byte test, so a separator of several bytes
// can pass.
bool AcceptsTypedChar(std::string_view character, std::string_view separator) {
  if (character.empty()) return false;
  if (character == separator) return true;
  if (character.size() != 1) return false;
  const char c = character.front();
  if (c == '+' || c == '-' || (c >= '0' && c <= '9')) return true;
  const auto code = static_cast<unsigned char>(c);
  // Backspace (8) and tab (9) pass; 13 does not.
  return code < 32 && code != 13;
}

bool AcceptsTypedText(std::string_view text, std::string_view separator) {
  while (!text.empty()) {
    const std::size_t length = Utf8SequenceLength(text);
    // Length 0 marks invalid UTF-8; going on would remove nothing and loop forever.
    if (length == 0) return false;
    if (!AcceptsTypedChar(text.substr(0, length), separator)) return false;
    text.remove_prefix(length);
  }
  return true;
}

bool IsOtherDecimalSeparator(std::string_view character, std::string_view separator) {
  constexpr std::array<std::string_view, 3> kSeparators{".", ",", "\u066b"};
  // With "," in force, "." counts as another separator but "," does not.
  if (character == separator) return false;
  for (std::string_view usual : kSeparators)
    if (character == usual) return true;
  return false;
}

std::string DecimalSeparatorHint(std::string_view separator) {
  return "Decimal separator here is " + QuoteText(separator);
}

}  // namespace zorvex
