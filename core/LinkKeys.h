// SPDX-License-Identifier: MIT
// The short keys that name the input fields in a link's fragment:
//
//   clock  Clock Frequency [Hz]      uhz    Microstep Freq. [Hz]
//   steps  Full Steps / Rev.         fhz    Full Step Freq. [Hz]
//   pd     Pulse_Div                 rps    Revolutions per sec.
//   v      Velocity                  rpm    Revolutions per min.
//   rd     Ramp_Div                  uhz_s  Accel. micro steps [Hz/s]
//   amax   AMax                      fhz_s  Accel. full steps [Hz/s]
//   ms     Microsteps (the item,     rps_s  Acceleration [RPS/s]
//          "1" to "64")              rpm_s  Acceleration [RPM/s]
//
// "u" stands for micro, as in "us", so that "uhz" is not read as megahertz;
// "_s" is per second, as in the fields' names. The keys are written in the
// table of FieldKeys.h.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "FieldModel.h"

namespace zorvex {

struct LinkKey {
  FieldId field;
  const char* key;
};

// Every input field, in window order.
const std::array<LinkKey, kInputFieldCount>& LinkKeys();

// The key of an input field; empty for a result.
std::string_view LinkKeyOf(FieldId field);

// The field's label and its key, for notices: "Velocity (v)".
std::string LinkKeyName(FieldId field);

// The input field a key names; keys are case-sensitive.
std::optional<FieldId> FieldOfLinkKey(std::string_view key);

}  // namespace zorvex
