// SPDX-License-Identifier: MIT
// The integer spin edit: a spin field holding a 32-bit integer.
//
// Reads parse decimal or hexadecimal text ("$10" is 16), give MinValue when
// the text is not an integer and are never clamped; writes clamp. Steps are
// always 1. Leaving the field is the field's own Leave: a text that is not an
// integer inside the range gives way to the clamped value read ("abc" to the
// minimum), any other stays as typed ("007").
#pragma once

#include "TypedSpinEdit.h"

class TSpinEdit : public TypedSpinEdit<qint32> {
  Q_OBJECT

 public:
  using TypedSpinEdit::TypedSpinEdit;

  static constexpr qint32 Increment() { return 1; }  // for the tests, as the other accessors
};
