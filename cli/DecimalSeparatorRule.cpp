// SPDX-License-Identifier: MIT
#include "DecimalSeparatorRule.h"

#include <array>
#include <cstdint>
#include <utility>

#include "Utf8Text.h"

namespace zorvex::cli {

namespace {

// The code point of one well-formed UTF-8 sequence.
std::uint32_t CodePoint(std::string_view sequence) {
  const auto byte = [&sequence](std::size_t i) {
    return static_cast<std::uint32_t>(sequence[i]) & 0xFF;
  };
  if (sequence.size() == 1) return byte(0);
  std::uint32_t code = byte(0) & (0x7F >> sequence.size());
  for (std::size_t i = 1; i < sequence.size(); ++i) code = (code << 6) | (byte(i) & 0x3F);
  return code;
}

// Characters that do not show: controls, blanks, and the marks that shape or
// reorder text without a glyph of their own.
constexpr std::array<std::pair<std::uint32_t, std::uint32_t>, 12> kUnseen{{
    {0x0000, 0x0020},  // C0 controls and the space
    {0x007F, 0x00A0},  // DEL, C1 controls, no-break space
    {0x00AD, 0x00AD},  // soft hyphen
    {0x034F, 0x034F},  // combining grapheme joiner
    {0x061C, 0x061C},  // Arabic letter mark
    {0x1680, 0x1680},  // Ogham space mark
    {0x180E, 0x180E},  // Mongolian vowel separator
    {0x2000, 0x200F},  // spaces, zero-width characters, direction marks
    {0x2028, 0x202F},  // line and paragraph separators, embeddings, narrow space
    {0x205F, 0x206F},  // medium space, invisible operators, isolates
    {0x3000, 0x3000},  // ideographic space
    {0xFEFF, 0xFEFF},  // zero-width no-break space
}};

bool IsUnseen(std::uint32_t code) {
  for (const auto& [first, last] : kUnseen) {
    if (code >= first && code <= last) return true;
  }
  // Private use characters, the specials (U+FFFD stands for bytes that could
  // not be read) and noncharacters show nothing a reader could check.
  return (code >= 0xE000 && code <= 0xF8FF) || (code >= 0xFFF0 && code <= 0xFFFF) ||
         code >= 0xF0000;
}

}  // namespace

bool IsUsableDecimalSeparator(std::string_view separator) {
  if (separator.empty() || Utf8SequenceLength(separator) != separator.size()) return false;
  const std::uint32_t code = CodePoint(separator);
  if (code < 0x80 &&
      std::string_view("0123456789+-Ee").find(static_cast<char>(code)) != std::string_view::npos) {
    return false;
  }
  return !IsUnseen(code);
}

}  // namespace zorvex::cli
