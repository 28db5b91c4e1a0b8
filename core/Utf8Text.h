// SPDX-License-Identifier: MIT
// Whether bytes are well-formed UTF-8: what a text field of the window or the
// page can hold without replacing characters.
#pragma once

#include <cstddef>
#include <string_view>

namespace zorvex {

// The length of the well-formed sequence that `bytes` starts with, 0 when it
// starts with none (or is empty).
std::size_t Utf8SequenceLength(std::string_view bytes);

// Shortest-form sequences of scalar values only: no overlong forms, no
// surrogates, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view bytes);

}  // namespace zorvex
