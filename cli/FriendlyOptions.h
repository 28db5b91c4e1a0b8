// SPDX-License-Identifier: MIT
// The options that each give one part of a calculation: a setting, a
// register value, or a velocity or acceleration request.
#pragma once

#include <array>

#include "Action.h"

namespace zorvex::cli {

struct FriendlyOption {
  const char* name;        // "--rpm"
  const char* value_name;  // "RPM", shown in --help
  FieldId field;
  Action::Role role;
  const char* meaning;  // "revolutions per minute", shown in --help
};

// One for each input field, in --help order: settings, registers, velocity
// requests, acceleration requests. --microsteps selects an item; the others
// type into their field.
const std::array<FriendlyOption, kInputFieldCount>& FriendlyOptions();

}  // namespace zorvex::cli
