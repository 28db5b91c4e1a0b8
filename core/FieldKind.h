// SPDX-License-Identifier: MIT
// The four kinds of field, which decide how a field's text is read and
// written.
#pragma once

namespace zorvex {

// Integer: a 32-bit value in integer text. Float: a double in general number
// text. Choice: the microsteps choice, an item index. Result: a read-only
// text that only the program writes.
enum class FieldKind { Integer, Float, Choice, Result };

}  // namespace zorvex
