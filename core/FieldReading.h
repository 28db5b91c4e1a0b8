// SPDX-License-Identifier: MIT
// What a field reads from a text: the value a calculation uses, and whether
// that is a number inside the field's range.
//
// This is the one statement of the read rule: a field's own reads and its
// leaving ask it, and so does every face that needs to know what a text
// reads as before or after it is typed.
#pragma once

#include <string>
#include <string_view>

#include "FieldKind.h"

namespace zorvex {

struct FieldSpec;

enum class ReadingStatus {
  InRange,     // a number inside MinValue..MaxValue (any number where the two are equal)
  BelowRange,  // a number below MinValue, or a text beyond its type's range below
  AboveRange,  // a number above MaxValue, or a text beyond its type's range
               // even where MaxValue is that range's end (ten thousand nines)
  NotANumber,  // no number of the field's kind: reads as MinValue
};

struct FieldReading {
  // What a read yields: the number, not clamped, or MinValue when the text
  // is not a number. A decimal integer beyond 32 bits is already the nearer
  // 32-bit end, a real beyond the double range the largest double.
  double value = 0;
  // The value clamped to the range (unless MinValue equals MaxValue): what
  // leaving the field writes.
  double clamped = 0;
  ReadingStatus status = ReadingStatus::NotANumber;

  bool IsNumber() const { return status != ReadingStatus::NotANumber; }
  bool IsInRange() const { return status == ReadingStatus::InRange; }
};

// The reading of `text` by a field of this kind and range: an integer field
// reads ParseInteger, a float field ParseReal with the decimal separator.
// The choice and the results hold no number to read: NotANumber.
FieldReading ReadFieldText(FieldKind kind, double min_value, double max_value,
                           std::string_view text, std::string_view separator);
FieldReading ReadFieldText(const FieldSpec& spec, std::string_view text,
                           std::string_view separator);

// A value as a field of this kind writes it: integer text for an integer
// field, general number text otherwise. The value a run uses in a message:
// FieldValueText(kind, reading.value, separator); the text leaving writes,
// where it rewrites the text: FieldValueText(kind, reading.clamped, separator).
std::string FieldValueText(FieldKind kind, double value, std::string_view separator);

}  // namespace zorvex
