// SPDX-License-Identifier: MIT
#include "ValueKeys.h"

#include "NumberText.h"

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

bool HoldsInteger(FieldId field) {
  const FieldKind kind = SpecOf(field).kind;
  return kind == FieldKind::Integer || kind == FieldKind::Choice || field == F::StaticPMul ||
         field == F::StaticPDiv;
}

}  // namespace

const std::array<ValueKey, kFieldCount>& ValueKeys() { return kValueKeys; }

FieldNumber NumberOfText(FieldId field, const std::string& text, std::string_view separator) {
  if (HoldsInteger(field)) {
    if (const auto integer = ParseInteger(text)) return std::int64_t{*integer};
    return {};
  }
  if (const auto real = ParseReal(text, separator)) return *real;
  return {};
}

}  // namespace zorvex::cli
