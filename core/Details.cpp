// SPDX-License-Identifier: MIT
#include "Details.h"

namespace zorvex {

Details ComputeDetails(const Calculator& calculator, const DetailsInputs& inputs) {
  const FieldModel& fields = calculator.Fields();
  return {ComputeRegisterRanges(fields), CompareRequests(calculator),
          ComputeMotionProfile(fields, inputs.move_distance),
          ComputeLinearAxis(fields, inputs.travel)};
}

}  // namespace zorvex
