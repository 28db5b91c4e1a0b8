// SPDX-License-Identifier: MIT
// What typing may put into a spin field: "+", "-", the digits, the decimal
// separator and control characters other than carriage return.
//
// Characters are UTF-8 encoded, so that a separator outside ASCII (the
// Arabic "٫", for one) is accepted as typed.
#pragma once

#include <string>
#include <string_view>

namespace zorvex {

// One character, UTF-8 encoded. Carriage return (Enter) is refused: Enter is
// a command of the field, never text.
bool AcceptsTypedChar(std::string_view character, std::string_view separator);

// Every character of `text` accepted; false for text that is not valid UTF-8.
bool AcceptsTypedText(std::string_view text, std::string_view separator);

// Whether a refused `character` is a decimal separator of other locales
// (".", ",", the Arabic "٫") where this one uses `separator`: typed out
// of habit, it would silently drop out of the number ("300,5" as "3005").
bool IsOtherDecimalSeparator(std::string_view character, std::string_view separator);

// The hint shown at the field after such a key: Decimal separator here is ",".
std::string DecimalSeparatorHint(std::string_view separator);

}  // namespace zorvex
