// SPDX-License-Identifier: MIT
#include "RegisterRanges.h"

#include "Arithmetic.h"
#include "NotAvailable.h"

namespace zorvex {

namespace {

// Builds the two tables of what each divider can express by running the rate formulas at the
// smallest and largest register values. The figures come from a preview of the fields, so the
// model stays unchanged. An arithmetic fault in either entry point yields a result with no rows
// and the reason.
constexpr int kDividerCount = 16;  // Pulse_Div and Ramp_Div run 0..15

RegisterRanges Compute(const FieldModel& fields, const RegisterUnits& current) {
  const RateSetting setting = ReadRateSetting(fields);
  const ShowInField show = PreviewIn(fields);
  const std::string& separator = fields.DecimalSeparator();
  RegisterRanges ranges;
  for (int pd = 0; pd < kDividerCount; ++pd) {
    // The register is read unclamped, so a typed Pulse_Div of 16 marks no row as current.
    ranges.velocity.push_back({pd, pd == setting.pulse_div,
                               VelocityUnits(setting, kSlowestVelocity, pd, show),
                               VelocityUnits(setting, kFastestVelocity, pd, show)});
  }
  const double current_velocity = current.velocity.microstep.value;
  ranges.velocity.reserve(kDividerCount);
  ranges.acceleration.reserve(kDividerCount);
  for (int rd = 0; rd < kDividerCount; ++rd) {
    // Widened before adding: a typed Pulse_Div near the 32-bit maximum plus 15 would overflow an
    // int.
    const std::int64_t divider_sum = static_cast<std::int64_t>(setting.pulse_div) + rd;
    AccelerationRange row{rd,
                          rd == setting.ramp_div,
                          AccelerationUnits(setting, kSmallestAMax, divider_sum, show),
                          AccelerationUnits(setting, kLargestAMax, divider_sum, show),
                          {}};
    // A zero acceleration never reaches the velocity, so the time stays empty.
    if (row.largest.microstep.value != 0) {
      row.time_to_velocity =
          MakeFigure(TimeToVelocity(current_velocity, row.largest.microstep.value), separator);
    }
    ranges.acceleration.push_back(std::move(row));
  }
  return ranges;
}

}  // namespace

RegisterRanges ComputeRegisterRanges(const FieldModel& fields, const RegisterUnits& current) {
  try {
    return Compute(fields, current);
  } catch (const ArithmeticFault& fault) {
    // Starts from an empty result, so no half-filled table gets out.
    RegisterRanges none;
    none.unavailable = NotAvailableNote(fault);
    return none;
  }
}

RegisterRanges ComputeRegisterRanges(const FieldModel& fields) {
  try {
    // The inner overload handles its own faults; this try is for PreviewRegisterUnits, which runs
    // before it.
    return ComputeRegisterRanges(fields, PreviewRegisterUnits(fields));
  } catch (const ArithmeticFault& fault) {
    RegisterRanges none;
    none.unavailable = NotAvailableNote(fault);
    return none;
  }
}

}  // namespace zorvex
