// The integer spin edit: a spin field holding a 32-bit integer.
//
// Reads parse decimal or hexadecimal text ("$10" is 16), give MinValue when
// the text is not an integer and are never clamped; writes clamp. Steps are
// always 1. Leaving the field rewrites only a value outside its range.
#pragma once

#include <QtGlobal>

#include "SpinEditBase.h"

class TSpinEdit : public SpinEditBase {
  Q_OBJECT

 public:
  // A field of its own: text "0", range 0..0.
  explicit TSpinEdit(QWidget* parent = nullptr);
  // Shows an integer field of a model, which must outlive the widget.
  explicit TSpinEdit(zorvex::Field& field, QWidget* parent = nullptr);

  // Plain stored values: setting them never touches the text.
  qint32 MinValue() const { return static_cast<qint32>(Field().MinValue()); }
  void SetMinValue(qint32 value) { Field().SetMinValue(value); }
  qint32 MaxValue() const { return static_cast<qint32>(Field().MaxValue()); }
  void SetMaxValue(qint32 value) { Field().SetMaxValue(value); }
  static constexpr qint32 Increment() { return 1; }

  qint32 Value() const { return Field().ReadInteger(); }
  void SetValue(qint32 value) { Field().WriteInteger(value); }
  // n clamped to MinValue..MaxValue, unless the two are equal.
  qint32 ClampValue(qint32 n) const {
    return static_cast<qint32>(static_cast<double>(Field().ClampValue(n)));
  }
};
