// SPDX-License-Identifier: MIT
// Percent-encoding of texts inside a link: every byte but the unreserved
// letters, digits, "-", ".", "_" and "~" becomes "%" and two upper-case
// hexadecimal digits, so that "&", "=", "#", "+", "," and spaces in a text
// never end or split it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvex {

std::string PercentEncode(std::string_view text);

// Each "%" followed by two hexadecimal digits (either case) stands for that
// byte; every other byte, "+" included, stands for itself. Empty when a "%"
// is not followed by two hexadecimal digits.
std::optional<std::string> PercentDecode(std::string_view encoded);

}  // namespace zorvex
