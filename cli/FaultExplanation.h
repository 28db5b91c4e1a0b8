// SPDX-License-Identifier: MIT
// Says which input made a Calculate run fault, in the user's terms.
#pragma once

#include <map>
#include <string>

#include "Arithmetic.h"
#include "Calculator.h"
#include "RunReport.h"

namespace zorvex::cli {

// The fault's own message, followed by its causes in the user's terms (see
// FaultCauses: "the clock frequency is 0 Hz") and the action that typed each
// of them. `typed_by` names the last action that typed into a field.
std::string ExplainFault(const ArithmeticFault& fault, const Calculator& calculator,
                         const std::map<FieldId, ActionPlace>& typed_by);

}  // namespace zorvex::cli
