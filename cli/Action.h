// SPDX-License-Identifier: MIT
// One step of a command line, applied to the calculator as a user would do it
// in the window.
#pragma once

#include <string>

#include "FieldModel.h"

namespace zorvex::cli {

struct Action {
  enum class Kind {
    Type,       // replace the field's whole text, then leave it if leave_after
    Leave,      // the field loses the focus
    Select,     // pick an item of the microsteps choice
    Calculate,  // press Calculate
  };

  // What the action stands for. The friendly options each give one part of a
  // calculation and are replayed in the order of these roles (see
  // CalculationOrder.h); window actions replay the window as they stand.
  enum class Role {
    Setting,              // clock, full steps, microsteps
    Register,             // Pulse_Div, Velocity, Ramp_Div, AMax
    VelocityRequest,      // a physical velocity to search registers for
    AccelerationRequest,  // a physical acceleration, searched at the chosen Pulse_Div
    Window,               // --set, --leave, --select, --calculate
  };

  Kind kind = Kind::Calculate;
  Role role = Role::Window;
  FieldId field = FieldId::EditFClk;
  std::string text{};
  bool leave_after = false;
  int item_index = 0;
  // Where the user wrote it: the 1-based place among the actions as typed,
  // and the argument as written, so messages can point at it.
  int position = 0;
  std::string spelling{};
};

}  // namespace zorvex::cli
