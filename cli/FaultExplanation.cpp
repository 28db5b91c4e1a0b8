// SPDX-License-Identifier: MIT
#include "FaultExplanation.h"

#include "FaultCause.h"

namespace zorvex::cli {

std::string ExplainFault(const ArithmeticFault& fault, const Calculator& calculator,
                         const std::map<FieldId, ActionPlace>& typed_by) {
  return DescribeFault(fault, calculator, [&typed_by](const FaultCause& cause) {
    // The leading space sets the place off from the cause before it; a field no action typed into
    // adds nothing, not even empty brackets.
    const auto place = typed_by.find(cause.field);
    return place == typed_by.end() ? std::string() : " (" + place->second.Named() + ")";
  });
}

}  // namespace zorvex::cli
