// SPDX-License-Identifier: MIT
#include "FaultExplanation.h"

#include <array>

namespace zorvex::cli {

namespace {

struct Divisor {
  FieldId field;
  const char* when_zero;
};

// The inputs the run divides by, directly or through a quantity they scale.
constexpr std::array<Divisor, 3> kDivisors{{
    {FieldId::EditFClk, "the clock frequency is 0 Hz"},
    {FieldId::EditMotorFullSteps, "the motor has 0 full steps per revolution"},
    {FieldId::EditZvxAMax, "AMax is 0, so the acceleration is 0"},
}};

}  // namespace

std::string ExplainFault(const ArithmeticFault& fault, const Calculator& calculator,
                         const std::map<FieldId, ActionPlace>& typed_by) {
  std::string message = fault.what();
  for (const Divisor& divisor : kDivisors) {
    if (calculator.Fields()[divisor.field].ReadInteger() != 0) continue;
    message += std::string("; ") + divisor.when_zero;
    if (const auto place = typed_by.find(divisor.field); place != typed_by.end()) {
      message += " (" + place->second.spelling + ")";
    }
  }
  return message;
}

}  // namespace zorvex::cli
