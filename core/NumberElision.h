// SPDX-License-Identifier: MIT
// Shortening a number text to a given number of characters without changing
// what it says about the number's size.
//
// Digits are dropped from the end of the mantissa and marked with an
// ellipsis; the sign, the leading digits, the decimal separator's place and
// the exponent always stay. Where even the integer digits do not fit, the
// number is written with an exponent instead ("2147483647" as "2.14…E9").
// Texts that are not number texts ("INF", "") are returned unchanged.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvex {

// The mark that stands for dropped digits: U+2026, in UTF-8.
inline constexpr std::string_view kElisionMark = "\xE2\x80\xA6";

// Characters (code points) in a UTF-8 text.
std::size_t CharacterCount(std::string_view text);

// text itself when it has at most max_chars characters; otherwise the
// longest elided form of at most max_chars characters, or the shortest
// elided form (sign, first digit, mark, exponent) when none is that short.
// Linear in the text's length, so that a long paste costs little.
std::string ElideNumberText(std::string_view text, std::size_t max_chars,
                            std::string_view separator = ".");

}  // namespace zorvex
