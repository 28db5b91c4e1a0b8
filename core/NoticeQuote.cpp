// SPDX-License-Identifier: MIT
#include "NoticeQuote.h"

#include "Utf8Text.h"

namespace zorvex {

namespace {

// Walks the text one UTF-8 sequence at a time, copying or replacing each, so the quoted result
// stays bounded by the character limit however long the input is.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";     // U+2026

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

}  // namespace

std::string QuotedForNotice(std::string_view text) {
  std::string quoted = "\"";
  for (std::size_t shown = 0; !text.empty(); ++shown) {
    // Reached only while text remains: exactly 40 characters get no ellipsis, 41 show 40 and the
    // mark.
    if (shown == kQuotedCharacters) {
      quoted += kEllipsis;
      break;
    }
    const std::size_t length = Utf8SequenceLength(text);
    if (length == 0 || IsControl(static_cast<unsigned char>(text.front()))) {
      quoted += kReplacement;
      text.remove_prefix(1);
    } else {
      quoted += text.substr(0, length);
      text.remove_prefix(length);
    }
  }
  return quoted + "\"";
}

}  // namespace zorvex
