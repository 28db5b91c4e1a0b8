// SPDX-License-Identifier: MIT
// The texts of numbers in fields, and their parses.
//
// Both real formats round through an 18-significant-digit decimal image of
// the exact binary value, then cut it half up with carry. The decimal
// separator is a parameter in every direction (the user's locale supplies it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Extended.h"
#include "RealParse.h"  // ParseReal, the float fields' parse; ParsedNumber

namespace zorvex {

// Decimal digits without leading zeros, "-" for negatives.
std::string IntegerText(std::int64_t n);

// 15 significant digits (or `digits`), trailing zeros dropped; fixed notation
// for decimal exponents -3..digits, otherwise "d.dddE-5" style. Zero is "0".
std::string GeneralNumberText(Extended x, std::string_view separator = ".", int digits = 15);

// The general number text and the double its digits stand for, correctly
// rounded: what ParseReal reads from the text wherever the separator cannot
// be taken for part of a number (digits beyond the double range stand for
// an infinity, where the parse fails). For a non-finite x, its text and x.
struct GeneralNumber {
  std::string text;
  double value;
};
GeneralNumber GeneralNumberOf(Extended x, std::string_view separator = ".", int digits = 15);

// Rounded to 12 significant digits or 6 decimals, whichever cuts first,
// written with exactly 6 decimals; beyond 12 integer digits the general text
// with 12 significant digits.
std::string FixedNumberText(Extended x, std::string_view separator = ".");

// Leading blanks, then a signed decimal or a "$", "x", "X", "0x", "0X"
// hexadecimal of at most 8 significant digits read as the 32-bit pattern;
// nothing may follow. A decimal beyond the 32-bit range reads as the nearer
// end of it (2147483647 or -2147483648), and says so.
std::optional<ParsedNumber> ParseIntegerText(std::string_view text);

// The value alone.
std::optional<std::int32_t> ParseInteger(std::string_view text);

}  // namespace zorvex
