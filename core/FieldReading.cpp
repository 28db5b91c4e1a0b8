// SPDX-License-Identifier: MIT
#include "FieldReading.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "FieldModel.h"
#include "NumberText.h"

namespace zorvex {

FieldReading ReadFieldText(FieldKind kind, double min_value, double max_value,
                           std::string_view text, std::string_view separator) {
  std::optional<ParsedNumber> parsed;
  if (kind == FieldKind::Integer) parsed = ParseIntegerText(text);
  if (kind == FieldKind::Float) parsed = ParseRealText(text, separator);
  if (!parsed) return {min_value, min_value, ReadingStatus::NotANumber};
  const double number = parsed->value;
  if (min_value == max_value) return {number, number, ReadingStatus::InRange};
  // A text beyond its type's range lies beyond the field's, even where the
  // field's maximum is the type's (ten thousand nines in Full Steps / Rev.).
  const bool beyond = parsed->beyond_range;
  if (number < min_value || (beyond && number < 0)) {
    return {number, min_value, ReadingStatus::BelowRange};
  }
  if (number > max_value || (beyond && number > 0)) {
    return {number, max_value, ReadingStatus::AboveRange};
  }
  return {number, number, ReadingStatus::InRange};
}

FieldReading ReadFieldText(const FieldSpec& spec, std::string_view text,
                           std::string_view separator) {
  return ReadFieldText(spec.kind, spec.min_value, spec.max_value, text, separator);
}

std::string FieldValueText(FieldKind kind, double value, std::string_view separator) {
  if (kind == FieldKind::Integer) {
    // An integer field's values are whole 32-bit numbers; anything else
    // would not convert.
    return IntegerText(static_cast<std::int64_t>(std::clamp(value, -2147483648.0, 2147483647.0)));
  }
  return GeneralNumberText(value, separator);
}

}  // namespace zorvex
