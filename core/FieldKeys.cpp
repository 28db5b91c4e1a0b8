// SPDX-License-Identifier: MIT
#include "FieldKeys.h"

#include <algorithm>
#include <cstddef>

namespace zorvex {

namespace {

using F = FieldId;

// Keeps the outside names of the fields in one constant table and answers lookups by using the
// numeric value of a field id as the row index. Nothing is searched, so a compile-time check ties
// row i to id i: an id added or moved without its row stops the build.
constexpr std::array<FieldKey, kFieldCount> kFieldKeys{{
    {F::EditFClk, "clock_hz", "clock"},
    {F::EditMotorFullSteps, "full_steps", "steps"},
    {F::EditZvxPulseDiv, "pulse_div", "pd"},
    {F::EditZvxVelocity, "velocity", "v"},
    {F::EditZvxRampDiv, "ramp_div", "rd"},
    {F::EditZvxAMax, "amax", "amax"},
    {F::CbZvxMicrosteps, "microsteps", "ms"},
    {F::EditMicrostepFreq, "microstep_hz", "uhz"},
    {F::EditFullstepFreq, "fullstep_hz", "fhz"},
    {F::EditRPS, "rps", "rps"},
    {F::EditRPM, "rpm", "rpm"},
    {F::EditMicrostepHz_s, "microstep_hz_per_s", "uhz_s"},
    {F::EditFullstepHz_s, "fullstep_hz_per_s", "fhz_s"},
    {F::EditRPS_s, "rps_per_s", "rps_s"},
    {F::EditRPM_s, "rpm_per_s", "rpm_s"},
    {F::StaticTimeToVelocity, "time_to_velocity_s", ""},
    {F::StaticFullstepsToVelocity, "fullsteps_to_velocity", ""},
    {F::StaticMicrostepsToVelocity, "microsteps_to_velocity", ""},
    {F::StaticPMul, "pmul", ""},
    {F::StaticPDiv, "pdiv", ""},
}};

// Each field in its own row, in window order; exactly the input fields have
// a link key.
constexpr bool InWindowOrderWithLinkKeysForInputs() {
  for (std::size_t i = 0; i < kFieldKeys.size(); ++i) {
    if (kFieldKeys[i].field != static_cast<FieldId>(i)) return false;
    const bool input = i < static_cast<std::size_t>(kInputFieldCount);
    // Both sides must agree: row 14 (EditRPM_s) is an input and has "rpm_s", row 15
    // (StaticTimeToVelocity) is a result and has an empty key.
    if (input != (kFieldKeys[i].link_key[0] != '\0')) return false;
  }
  return true;
}
static_assert(InWindowOrderWithLinkKeysForInputs());

}  // namespace

const std::array<FieldKey, kFieldCount>& FieldKeys() { return kFieldKeys; }

const char* ValueKeyOf(FieldId field) {
  // The id is the index, so it must be one of the enumerators. The pointer is to a string literal
  // and stays valid.
  return kFieldKeys[static_cast<std::size_t>(field)].value_key;
}

std::string WrittenNameOf(FieldId field) {
  std::string name = ValueKeyOf(field);
  // Shifts only a to z and leaves underscores alone, whatever the locale: "rps_per_s" becomes
  // "RPS_PER_S".
  std::transform(name.begin(), name.end(), name.begin(), [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  return name;
}

}  // namespace zorvex
