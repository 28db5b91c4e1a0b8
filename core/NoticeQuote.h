// SPDX-License-Identifier: MIT
// A text from outside (a link, a field) quoted inside a message to the user:
// short, on one line, and showing only characters a label can show.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvex {

// Longer texts are cut after this many characters and marked with "…".
inline constexpr std::size_t kQuotedCharacters = 40;

// The text in double quotes; control characters and bytes that are not
// UTF-8 are shown as U+FFFD.
std::string QuotedForNotice(std::string_view text);

}  // namespace zorvex
