// SPDX-License-Identifier: MIT
// Says which input made a Calculate run fault, in the user's terms.
#pragma once

#include <map>
#include <string>

#include "Arithmetic.h"
#include "Calculator.h"
#include "RunReport.h"

namespace zorvex::cli {

// The fault's description with its causes (see DescribeFault: "Division by
// zero; the clock frequency is 0 Hz"), each followed by the action that
// typed its field, where one did: `typed_by` names the last action that
// typed into each field.
std::string ExplainFault(const ArithmeticFault& fault, const Calculator& calculator,
                         const std::map<FieldId, ActionPlace>& typed_by);

}  // namespace zorvex::cli
