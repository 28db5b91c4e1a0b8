// SPDX-License-Identifier: MIT
#include "SpinEdit.h"

// With no field passed, the base makes and owns an integer one itself.
TSpinEdit::TSpinEdit(QWidget* parent) : SpinEditBase(nullptr, zorvex::FieldKind::Integer, parent) {}

TSpinEdit::TSpinEdit(zorvex::Field& field, QWidget* parent)
    : SpinEditBase(&field, zorvex::FieldKind::Integer, parent) {}
