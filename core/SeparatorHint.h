// SPDX-License-Identifier: MIT
// The hint a field gives when the key filter refuses a decimal separator that
// is not this locale's: "300,5" typed where "." is the separator would
// otherwise become "3005" with nothing but a flash or a beep to tell.
#pragma once

#include <string>
#include <string_view>

namespace zorvex {

// Whether `character` (one character, UTF-8) is one of the usual decimal
// separators, "." and ",", other than `separator`: "," where the separator is
// ".", "." where it is ",", either where it is a third one ("٫").
bool IsOtherDecimalSeparator(std::string_view character, std::string_view separator);

// The hint that names the separator: Decimal separator here is ".".
std::string SeparatorHint(std::string_view separator);

}  // namespace zorvex
