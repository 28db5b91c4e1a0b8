// SPDX-License-Identifier: MIT
// The accessors the two spin fields share, written once for their value
// type: double for the float field, qint32 for the integer spin edit.
//
// The program reads and writes the fields through the model (Field()), so
// these accessors are for the tests: the component's own surface for code
// that holds the widget.
#pragma once

#include <QtGlobal>
#include <type_traits>

#include "SpinEditBase.h"

template <typename ValueType>
class TypedSpinEdit : public SpinEditBase {
  static_assert(std::is_same_v<ValueType, double> || std::is_same_v<ValueType, qint32>,
                "a spin field holds a double or a 32-bit integer");
  static constexpr bool kReal = std::is_same_v<ValueType, double>;
  static constexpr zorvex::FieldKind kKind =
      kReal ? zorvex::FieldKind::Float : zorvex::FieldKind::Integer;

 public:
  // A field of its own, of the value type's kind, with the range 0..0 and
  // its creation text: "0.0" for a real, "0" for an integer.
  explicit TypedSpinEdit(QWidget* parent = nullptr) : TypedSpinEdit(nullptr, parent) {}
  // Shows a field of a model, which must be of this kind and outlive the
  // widget.
  explicit TypedSpinEdit(zorvex::Field& field, QWidget* parent = nullptr)
      : TypedSpinEdit(&field, parent) {}

  // Plain stored values: setting them never touches the text.
  ValueType MinValue() const { return static_cast<ValueType>(Field().MinValue()); }
  void SetMinValue(ValueType value) { Field().SetMinValue(value); }
  ValueType MaxValue() const { return static_cast<ValueType>(Field().MaxValue()); }
  void SetMaxValue(ValueType value) { Field().SetMaxValue(value); }

  // The text read as a number, MinValue when it is none; never clamped.
  ValueType Value() const {
    if constexpr (kReal)
      return Field().ReadFloat();
    else
      return Field().ReadInteger();
  }
  // value clamped, then written as the field's number text.
  void SetValue(ValueType value) {
    if constexpr (kReal)
      Field().WriteFloat(value);
    else
      Field().WriteInteger(value);
  }
  // x clamped to MinValue..MaxValue, unless the two are equal.
  ValueType ClampValue(ValueType x) const {
    return static_cast<ValueType>(static_cast<double>(Field().ClampValue(x)));
  }

 private:
  // field == nullptr: the widget owns a field of its own.
  TypedSpinEdit(zorvex::Field* field, QWidget* parent) : SpinEditBase(field, kKind, parent) {}
};
