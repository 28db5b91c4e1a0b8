// SPDX-License-Identifier: MIT
// What each divider setting can express at the current clock, microsteps and
// full steps: the slowest and fastest velocity of every Pulse_Div, and the
// smallest and largest acceleration of every Ramp_Div at the current
// Pulse_Div. Every figure is what the window's fields would show for that
// register setting.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "FieldModel.h"
#include "Figure.h"
#include "RateFormulas.h"

namespace zorvex {

struct VelocityRange {
  int pulse_div;
  bool current;         // the Pulse_Div the register holds
  UnitFigures slowest;  // Velocity 1, also the step between neighbouring Velocity values
  UnitFigures fastest;  // Velocity 2047
};

struct AccelerationRange {
  int ramp_div;
  bool current;          // the Ramp_Div the register holds
  UnitFigures smallest;  // AMax 1
  UnitFigures largest;   // AMax 2047
  // Seconds from standstill to the current velocity at the largest; none
  // where the largest is 0 (a divider sum of 31 typed beyond the
  // registers' ranges makes the chip's power of two negative).
  std::optional<Figure> time_to_velocity;
};

struct RegisterRanges {
  std::vector<VelocityRange> velocity;          // Pulse_Div 0 to 15
  std::vector<AccelerationRange> acceleration;  // Ramp_Div 0 to 15
  std::string unavailable;                      // empty, or why there are no rows
};

inline constexpr int kSlowestVelocity = 1, kFastestVelocity = 2047;
inline constexpr int kSmallestAMax = 1, kLargestAMax = 2047;

// Never throws for any field texts: a formula fault empties the rows and
// says so in `unavailable`. `current` are the fields' own units, when known.
RegisterRanges ComputeRegisterRanges(const FieldModel& fields);
RegisterRanges ComputeRegisterRanges(const FieldModel& fields, const RegisterUnits& current);

}  // namespace zorvex
