// SPDX-License-Identifier: MIT
// The motor driving a linear axis: its travel per revolution (a lead screw's
// lead, or a belt's pitch times its pulley's teeth) turns the registers'
// revolutions into millimetres, and a request in millimetres into the
// revolutions to type into the calculator.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "FieldModel.h"
#include "Figure.h"
#include "RateFormulas.h"

namespace zorvex {

enum class TravelSource { LeadScrew, Belt };

// The travel per revolution as the person enters it: texts read with the
// model's decimal separator. Only the source's own texts count.
struct TravelInputs {
  TravelSource source = TravelSource::LeadScrew;
  std::string lead;          // mm per revolution; for any direct travel too
  std::string belt_pitch;    // mm per tooth
  std::string pulley_teeth;  // a whole number
};

// Travels and pitches lie in this range, teeth up to kLargestPulleyTeeth: no
// figure of the axis then leaves the double range.
inline constexpr double kSmallestTravel = 1e-6;  // mm
inline constexpr double kLargestTravel = 1e6;    // mm
inline constexpr int kLargestPulleyTeeth = 100000;

// The travel per revolution, or why there is none (nothing entered, or a
// text out of its range).
struct Travel {
  std::optional<Figure> millimetres;  // per revolution
  std::string problem;                // empty when there is a travel
};
Travel TravelPerRevolution(const TravelInputs& inputs, std::string_view separator);

struct LinearAxis {
  std::string unavailable;   // empty, or why there are no figures
  Figure travel;             // mm per revolution
  Figure velocity;           // mm/s at the registers' velocity
  Figure acceleration;       // mm/s² at the registers' acceleration
  Figure microsteps_per_mm;  // microsteps * full steps / travel
  Figure microstep_length;   // µm: the distance of one microstep
};

// At the velocity and acceleration the registers give (`current`, the
// fields' own units, when known). Never throws.
LinearAxis ComputeLinearAxis(const FieldModel& fields, const TravelInputs& inputs);
LinearAxis ComputeLinearAxis(const FieldModel& fields, const RegisterUnits& current,
                             const TravelInputs& inputs);

// A request in mm/s or mm/s² as the edit that asks for it: the text to type
// into Revolutions per sec. or Acceleration [RPS/s]. The face types it
// through the calculator (Type), so it is queued like any typed request.
struct LinearRequestEdit {
  FieldId field{};      // EditRPS or EditRPS_s
  std::string text;     // general number text; empty when there is a problem
  std::string problem;  // why the request cannot be turned into an edit
};
LinearRequestEdit VelocityRequestEdit(std::string_view mm_per_second, const TravelInputs& inputs,
                                      std::string_view separator);
LinearRequestEdit AccelerationRequestEdit(std::string_view mm_per_second_squared,
                                          const TravelInputs& inputs, std::string_view separator);

}  // namespace zorvex
