// SPDX-License-Identifier: MIT
// The chip's two rate formulas, carried from the registers to the four units
// of a velocity or an acceleration as the forward conversion carries them:
// each value is shown in its field and the next step reads it back, so every
// unit passes through its 15-digit text.
//
// The run writes the fields; the details only work out what the fields would
// show (PreviewIn), so both give the same digits.
#pragma once

#include <cstdint>
#include <functional>

#include "Extended.h"
#include "FieldModel.h"
#include "Figure.h"

namespace zorvex {

// 2^pd * 2048 * 32, with the 32-bit power of two of the registers.
Extended VelocityDivider(std::int64_t pulse_div);
// 2^(pd + rd) * 2048 * 32 * 32, the power of two shifted once for the sum.
Extended AccelerationDivider(std::int64_t divider_sum);

// What the forward conversion reads from the fields, each as read (unclamped).
struct RateSetting {
  std::int32_t fclk;
  std::int32_t full_steps;
  int microsteps;
  std::int32_t pulse_div, velocity, ramp_div, amax;
};
RateSetting ReadRateSetting(const FieldModel& fields);

// Shows a value in a float field: its text, and the value read back from it.
using ShowInField = std::function<Figure(FieldId, Extended)>;
// What the model's fields would show, leaving them untouched.
ShowInField PreviewIn(const FieldModel& fields);

// A quantity in microsteps, full steps, revolutions per second and per
// minute: Hz, or Hz/s and RPS/s, RPM/s.
struct UnitFigures {
  Figure microstep, fullstep, per_second, per_minute;
};

// The four velocity fields for a Velocity register at a Pulse_Div.
UnitFigures VelocityUnits(const RateSetting& setting, std::int64_t velocity, std::int64_t pulse_div,
                          const ShowInField& show);
// The four acceleration fields for an AMax at Pulse_Div + Ramp_Div.
UnitFigures AccelerationUnits(const RateSetting& setting, std::int64_t amax,
                              std::int64_t divider_sum, const ShowInField& show);

// The four units of the velocity and of the acceleration the registers give,
// as the forward conversion would show them.
struct RegisterUnits {
  UnitFigures velocity, acceleration;
};
RegisterUnits PreviewRegisterUnits(const FieldModel& fields);

// Seconds from standstill to a microstep frequency at a microstep
// acceleration, before rounding.
Extended TimeToVelocity(double microstep_frequency, double microstep_acceleration);

}  // namespace zorvex
