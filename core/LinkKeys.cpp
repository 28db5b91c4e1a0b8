// SPDX-License-Identifier: MIT
#include "LinkKeys.h"

namespace zorvex {

namespace {

using F = FieldId;

constexpr std::array<LinkKey, kInputFieldCount> kLinkKeys{{
    {F::EditFClk, "clock"},
    {F::EditMotorFullSteps, "steps"},
    {F::EditZvxPulseDiv, "pd"},
    {F::EditZvxVelocity, "v"},
    {F::EditZvxRampDiv, "rd"},
    {F::EditZvxAMax, "amax"},
    {F::CbZvxMicrosteps, "ms"},
    {F::EditMicrostepFreq, "uhz"},
    {F::EditFullstepFreq, "fhz"},
    {F::EditRPS, "rps"},
    {F::EditRPM, "rpm"},
    {F::EditMicrostepHz_s, "uhz_s"},
    {F::EditFullstepHz_s, "fhz_s"},
    {F::EditRPS_s, "rps_s"},
    {F::EditRPM_s, "rpm_s"},
}};

}  // namespace

const std::array<LinkKey, kInputFieldCount>& LinkKeys() { return kLinkKeys; }

std::string_view LinkKeyOf(FieldId field) {
  for (const LinkKey& key : kLinkKeys) {
    if (key.field == field) return key.key;
  }
  return {};
}

std::string LinkKeyName(FieldId field) {
  return std::string(SpecOf(field).label) + " (" + std::string(LinkKeyOf(field)) + ")";
}

std::optional<FieldId> FieldOfLinkKey(std::string_view key) {
  for (const LinkKey& entry : kLinkKeys) {
    if (key == entry.key) return entry.field;
  }
  return std::nullopt;
}

}  // namespace zorvex
