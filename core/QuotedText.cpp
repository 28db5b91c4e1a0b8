// SPDX-License-Identifier: MIT
#include "QuotedText.h"

#include <cstdint>
#include <cstdio>

#include "Utf8Text.h"

namespace zorvex {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // U+2026
constexpr std::size_t kHead = 30;
constexpr std::size_t kTail = kQuotedTextLimit - kHead - 1;

// One character of the text: a UTF-8 sequence, or a single byte that is not
// part of one (then `code_point` is negative).
struct Character {
  std::string_view bytes;
  std::int32_t code_point;
};

// The character at the start of `text`, which must not be empty.
Character FirstCharacter(std::string_view text) {
  const std::size_t length = Utf8SequenceLength(text);
  if (length == 0) return {text.substr(0, 1), -1};
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  std::int32_t code_point = byte(0) & (0x7F >> (length == 1 ? 0 : length));
  for (std::size_t i = 1; i < length; ++i) code_point = (code_point << 6) | (byte(i) & 0x3F);
  return {text.substr(0, length), code_point};
}

// Calls `each` with every character of the text, in order.
template <class Each>
void ForEachCharacter(std::string_view text, Each each) {
  while (!text.empty()) {
    const Character c = FirstCharacter(text);
    each(c);
    text.remove_prefix(c.bytes.size());
  }
}

// Line and paragraph separators, and the marks and embeddings that reorder
// the text around them.
bool BreaksOrReorders(std::int32_t c) {
  return c == 0x2028 || c == 0x2029 || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

std::string Hex(const char* format, unsigned value) {
  char buffer[12];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

std::string Escaped(const Character& c) {
  if (c.code_point < 0) return Hex("\\x%02X", static_cast<unsigned char>(c.bytes.front()));
  switch (c.code_point) {
    case '\n':
      return "\\n";
    case '\t':
      return "\\t";
    case '\r':
      return "\\r";
    case '\\':
      return "\\\\";
    case '"':
      return "\\\"";
    default:
      break;
  }
  const auto code = static_cast<unsigned>(c.code_point);
  if (code < 0x20 || code == 0x7F) return Hex("\\x%02X", code);
  if ((code >= 0x80 && code <= 0x9F) || BreaksOrReorders(c.code_point)) {
    return Hex("\\u%04X", code);
  }
  return std::string(c.bytes);
}

}  // namespace

std::string QuoteText(std::string_view text) {
  // Two passes, the first to count: a long paste is neither copied nor
  // held character by character.
  std::size_t count = 0;
  ForEachCharacter(text, [&count](const Character&) { ++count; });
  const bool shortened = count > kQuotedTextLimit;
  std::string quoted = "\"";
  std::size_t index = 0;
  ForEachCharacter(text, [&](const Character& c) {
    const bool kept = !shortened || index < kHead || index >= count - kTail;
    if (shortened && index == kHead) quoted += kEllipsis;
    if (kept) quoted += Escaped(c);
    ++index;
  });
  quoted += "\"";
  if (shortened) quoted += " (" + std::to_string(count) + " characters)";
  return quoted;
}

}  // namespace zorvex
