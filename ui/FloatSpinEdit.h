// SPDX-License-Identifier: MIT
// The float spin field: a spin field holding a real number.
//
// The value lives in the text: it is read by parsing (MinValue when the text
// is not a number, never clamped) and written by formatting the clamped value
// as general number text. Leaving the field or pressing Enter rewrites the
// value in normal form ("1.50" becomes "1.5"). Increment starts at 1.
#pragma once

#include "TypedSpinEdit.h"

class TFloatSpinEdit : public TypedSpinEdit<double> {
  Q_OBJECT

 public:
  using TypedSpinEdit::TypedSpinEdit;

  // A plain stored value, like MinValue and MaxValue; for the tests, like
  // them.
  double Increment() const { return Field().Increment(); }
  void SetIncrement(double value) { Field().SetIncrement(value); }
};
