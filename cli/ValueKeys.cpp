// SPDX-License-Identifier: MIT
#include "ValueKeys.h"

#include "FieldReading.h"

namespace zorvex::cli {

namespace {

using F = FieldId;

constexpr std::array<ValueKey, kFieldCount> kValueKeys{{
    {F::EditFClk, "clock_hz"},
    {F::EditMotorFullSteps, "full_steps"},
    {F::EditZvxPulseDiv, "pulse_div"},
    {F::EditZvxVelocity, "velocity"},
    {F::EditZvxRampDiv, "ramp_div"},
    {F::EditZvxAMax, "amax"},
    {F::CbZvxMicrosteps, "microsteps"},
    {F::EditMicrostepFreq, "microstep_hz"},
    {F::EditFullstepFreq, "fullstep_hz"},
    {F::EditRPS, "rps"},
    {F::EditRPM, "rpm"},
    {F::EditMicrostepHz_s, "microstep_hz_per_s"},
    {F::EditFullstepHz_s, "fullstep_hz_per_s"},
    {F::EditRPS_s, "rps_per_s"},
    {F::EditRPM_s, "rpm_per_s"},
    {F::StaticTimeToVelocity, "time_to_velocity_s"},
    {F::StaticFullstepsToVelocity, "fullsteps_to_velocity"},
    {F::StaticMicrostepsToVelocity, "microsteps_to_velocity"},
    {F::StaticPMul, "pmul"},
    {F::StaticPDiv, "pdiv"},
}};

// The kind whose read rule the field's text follows: the choice's items and
// PMul/PDiv are integer texts, the ramp figures real ones.
FieldKind ReadAs(FieldId field) {
  const FieldKind kind = SpecOf(field).kind;
  if (kind == FieldKind::Choice || field == F::StaticPMul || field == F::StaticPDiv) {
    return FieldKind::Integer;
  }
  return kind == FieldKind::Result ? FieldKind::Float : kind;
}

}  // namespace

const std::array<ValueKey, kFieldCount>& ValueKeys() { return kValueKeys; }

FieldNumber NumberOfText(FieldId field, const std::string& text, std::string_view separator) {
  const FieldKind kind = ReadAs(field);
  // No range: the value read is the number itself, never clamped.
  const FieldReading reading = ReadFieldText(kind, 0, 0, text, separator);
  if (!reading.IsNumber()) return {};
  if (kind == FieldKind::Integer) return static_cast<std::int64_t>(reading.value);
  return reading.value;
}

}  // namespace zorvex::cli
