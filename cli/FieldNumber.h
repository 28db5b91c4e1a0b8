// SPDX-License-Identifier: MIT
// Every field as a number, for the JSON output's "values" object (under its
// value key, FieldKeys.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "FieldModel.h"

namespace zorvex::cli {

// The number a field's exact text stands for, as a field of its kind reads
// it (see FieldReading.h), unclamped: an integer for the integer fields, the
// microsteps and PMul/PDiv, a real for the others; nothing when the text is
// empty or not a number. The field's minimum never stands in.
using FieldNumber = std::variant<std::monostate, std::int64_t, double>;
FieldNumber NumberOfText(FieldId field, const std::string& text, std::string_view separator);

}  // namespace zorvex::cli
