// SPDX-License-Identifier: MIT
// An independent reference for the elision of number texts: it writes every
// elided form the rule allows and takes the first that fits, longest first,
// where the core works the fitting lengths out. Quadratic in the text's
// length: texts of up to a few hundred characters only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvex::fuzz {

std::string ReferenceElideNumberText(std::string_view text, std::size_t max_chars,
                                     std::string_view separator);

}  // namespace zorvex::fuzz
