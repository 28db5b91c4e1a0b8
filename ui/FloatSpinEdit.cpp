// SPDX-License-Identifier: MIT
#include "FloatSpinEdit.h"

TFloatSpinEdit::TFloatSpinEdit(QWidget* parent)
    : SpinEditBase(nullptr, zorvex::FieldKind::Float, parent) {}

TFloatSpinEdit::TFloatSpinEdit(zorvex::Field& field, QWidget* parent)
    : SpinEditBase(&field, zorvex::FieldKind::Float, parent) {}

void TFloatSpinEdit::ApplyEnter() { SetValue(Value()); }
