// SPDX-License-Identifier: MIT
#include "Calculation.h"

#include "ActionRunner.h"

namespace zorvex::cli {

RunReport Calculate(const CommandLine& command_line, Calculator& calculator) {
  // Set before the actions run, because the texts they type are read with this separator.
  calculator.Fields().SetDecimalSeparator(command_line.decimal_separator);
  return RunActions(command_line.actions, calculator);
}

}  // namespace zorvex::cli
