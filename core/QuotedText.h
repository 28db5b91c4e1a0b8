// SPDX-License-Identifier: MIT
// Typed text quoted in a message, safely and briefly.
//
// Whatever the user typed or pasted may hold line breaks, escape sequences,
// bytes that are not UTF-8 or ten thousand digits; quoted, it stays on its
// line, cannot pass for text of the message, and stays short.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvex {

// The longest text quoted in full, in characters.
inline constexpr std::size_t kQuotedTextLimit = 60;

// `text` in double quotes. A backslash and a double quote are escaped, as
// are control characters ("\n", "\t", "\r", else "\x1B"; "\u0085" for
// those beyond ASCII), the characters that break lines or reorder text
// ("\u2028", "\u202E"), and each byte that is not part of UTF-8 ("\xFF").
// A text of more than 60 characters keeps its first 30 and last 29, with an
// ellipsis between, and is followed by its length: "1234…6789" (10000
// characters).
std::string QuoteText(std::string_view text);

}  // namespace zorvex
