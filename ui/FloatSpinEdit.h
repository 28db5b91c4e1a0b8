// SPDX-License-Identifier: MIT
// The float spin field: a spin field holding a real number.
//
// The value lives in the text: it is read by parsing (MinValue when the text
// is not a number, never clamped) and written by formatting the clamped value
// as general number text. Leaving the field or pressing Enter rewrites the
// value in normal form ("1.50" becomes "1.5").
#pragma once

#include "SpinEditBase.h"

class TFloatSpinEdit : public SpinEditBase {
  Q_OBJECT

 public:
  // A field of its own: text "0.0", MinValue 0, MaxValue 0, Increment 1.
  explicit TFloatSpinEdit(QWidget* parent = nullptr);
  // Shows a float field of a model, which must outlive the widget.
  explicit TFloatSpinEdit(zorvex::Field& field, QWidget* parent = nullptr);

  // Plain stored values: setting them never touches the text.
  double MinValue() const { return Field().MinValue(); }
  void SetMinValue(double value) { Field().SetMinValue(value); }
  double MaxValue() const { return Field().MaxValue(); }
  void SetMaxValue(double value) { Field().SetMaxValue(value); }
  double Increment() const { return Field().Increment(); }
  void SetIncrement(double value) { Field().SetIncrement(value); }

  double Value() const { return Field().ReadFloat(); }
  void SetValue(double value) { Field().WriteFloat(value); }
  // x clamped to MinValue..MaxValue, unless the two are equal.
  double ClampValue(double x) const { return static_cast<double>(Field().ClampValue(x)); }

 protected:
  void ApplyEnter() override;
};
