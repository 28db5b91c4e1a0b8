// SPDX-License-Identifier: MIT
#include "FieldNumber.h"

#include "FieldReading.h"

namespace zorvex::cli {

namespace {

using F = FieldId;

// The kind whose read rule the field's text follows: the choice's items and
// PMul/PDiv are integer texts, the ramp figures real ones.
FieldKind ReadAs(FieldId field) {
  const FieldKind kind = SpecOf(field).kind;
  if (kind == FieldKind::Choice || field == F::StaticPMul || field == F::StaticPDiv) {
    return FieldKind::Integer;
  }
  return kind == FieldKind::Result ? FieldKind::Float : kind;
}

}  // namespace

FieldNumber NumberOfText(FieldId field, const std::string& text, std::string_view separator) {
  const FieldKind kind = ReadAs(field);
  // No range: the value read is the number itself, never clamped.
  const FieldReading reading = ReadFieldText(kind, 0, 0, text, separator);
  if (!reading.IsNumber()) return {};
  if (kind == FieldKind::Integer) return static_cast<std::int64_t>(reading.value);
  return reading.value;
}

}  // namespace zorvex::cli
