// SPDX-License-Identifier: MIT
// A velocity or acceleration the user asked for, set against what the
// registers the run found give in the same unit, with the values of the
// neighbouring register settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Calculator.h"
#include "Figure.h"
#include "RateFormulas.h"

namespace zorvex {

// A register one step from the one found, and what it would give.
struct NeighbourSetting {
  std::int32_t register_value;  // Velocity or AMax
  Figure value;                 // in the request's unit
};

struct RequestComparison {
  FieldId field{};    // the field typed into; SpecOf(field).label names quantity and unit
  std::string typed;  // its text as typed
  Figure requested;   // the value read from that text
  Figure result;      // what the registers give, as the field now shows it
  Figure difference;  // result - requested
  // 100 * difference / requested rounded to 3 significant digits ("0.0404",
  // "1360"); none for a request of 0.
  std::optional<Figure> relative_percent;
  // The registers as they stand: Pulse_Div and Velocity, or Ramp_Div and AMax.
  FieldId divider_field{}, register_field{};
  std::int32_t divider = 0, register_value = 0;
  // Velocity or AMax one below and one above, where the register's range has them.
  std::optional<NeighbourSetting> below, above;
  // For a request no register setting reaches: the largest value they
  // reach (the one its message quotes), and that message.
  std::optional<Figure> largest_reachable;
  std::string unreached_message;
};

struct RequestComparisons {
  std::vector<RequestComparison> requests;  // in the order the run handled them
  std::string unavailable;                  // empty, or why there are none
};

// The requests of the calculator's last run. Never throws. `current` are
// the fields' own units, when known.
RequestComparisons CompareRequests(const Calculator& calculator);
RequestComparisons CompareRequests(const Calculator& calculator, const RegisterUnits& current);

}  // namespace zorvex
