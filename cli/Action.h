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

  Kind kind = Kind::Calculate;
  FieldId field = FieldId::EditFClk;
  std::string text;
  bool leave_after = false;
  int item_index = 0;
  // The argument as the user wrote it, so messages can point at it.
  std::string spelling;
};

}  // namespace zorvex::cli
