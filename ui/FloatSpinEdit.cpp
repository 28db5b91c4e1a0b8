// SPDX-License-Identifier: MIT
#include "FloatSpinEdit.h"

// Reads the text as a number and writes it back clamped.
void TFloatSpinEdit::ApplyEnter() { SetValue(Value()); }
