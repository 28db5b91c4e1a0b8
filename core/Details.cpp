// SPDX-License-Identifier: MIT
#include "Details.h"

#include <optional>

#include "Arithmetic.h"

namespace zorvex {

// The fields' own units are worked out once for all sections; where they
// fault, each section says so in its own way.
Details ComputeDetails(const Calculator& calculator, const DetailsInputs& inputs) {
  const FieldModel& fields = calculator.Fields();
  std::optional<RegisterUnits> current;
  try {
    current = PreviewRegisterUnits(fields);
  } catch (const ArithmeticFault&) {
    return {ComputeRegisterRanges(fields), CompareRequests(calculator),
            ComputeMotionProfile(fields, inputs.move_distance),
            ComputeLinearAxis(fields, inputs.travel)};
  }
  return {ComputeRegisterRanges(fields, *current), CompareRequests(calculator, *current),
          ProfileOfMove(current->velocity.per_second, current->acceleration.per_second,
                        inputs.move_distance, fields.DecimalSeparator()),
          ComputeLinearAxis(fields, *current, inputs.travel)};
}

}  // namespace zorvex
