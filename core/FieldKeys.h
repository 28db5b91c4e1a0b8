// SPDX-License-Identifier: MIT
// The names each field goes by outside the window, in one table: its key in
// the command line's JSON values ("clock_hz"), which the registers written
// out for firmware and scripts use upper-cased ("ZORVEX_CLOCK_HZ"), and the
// short key that names an input field in a link's fragment ("clock"; see
// LinkKeys.h).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "FieldModel.h"

namespace zorvex {

struct FieldKey {
  FieldId field;
  const char* value_key;  // "clock_hz"
  const char* link_key;   // "clock"; empty for a result
};

// Every field, in window order, like FieldSpecs().
const std::array<FieldKey, kFieldCount>& FieldKeys();

const char* ValueKeyOf(FieldId field);
// The value key upper-cased, as the written registers name it: "CLOCK_HZ".
std::string WrittenNameOf(FieldId field);

}  // namespace zorvex
