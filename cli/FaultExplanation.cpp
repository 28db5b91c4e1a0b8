// SPDX-License-Identifier: MIT
#include "FaultExplanation.h"

#include "FaultCause.h"

namespace zorvex::cli {

std::string ExplainFault(const ArithmeticFault& fault, const Calculator& calculator,
                         const std::map<FieldId, ActionPlace>& typed_by) {
  std::string message = fault.what();
  for (const FaultCause& cause : FaultCauses(fault, calculator)) {
    message += "; " + cause.sentence;
    if (const auto place = typed_by.find(cause.field); place != typed_by.end()) {
      message += " (" + place->second.spelling + ")";
    }
  }
  return message;
}

}  // namespace zorvex::cli
