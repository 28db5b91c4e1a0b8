// SPDX-License-Identifier: MIT
// Which texts can be the decimal separator of real numbers: one that cannot
// be taken for another part of a number, or for none at all.
#pragma once

#include <string_view>

namespace zorvex::cli {

inline constexpr const char* kDecimalSeparatorRule =
    R"(give one printable character that is not a digit, a sign, "E" or "e")";

// One UTF-8 character that shows: no control or format character, no blank,
// and none of the digits, signs and exponent letters of the number grammar.
bool IsUsableDecimalSeparator(std::string_view separator);

}  // namespace zorvex::cli
