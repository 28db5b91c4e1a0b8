// SPDX-License-Identifier: MIT
#include "FieldModel.h"

namespace zorvex {

namespace {

using K = FieldKind;

// Describes the fields in one constant table and builds the live model from it. Each row sits at
// the index of its id, which a compile-time check enforces, so lookup by id is plain indexing
// while lookup by name scans. The FieldModel constructor creates one Field per row and gives them
// all the same separator string, so a later change of separator reaches every field at once. The
// results have 0 for both ends of their range, which turns clamping off. For the microsteps choice
// the range 0 to 6 is an item index, while its text "16" names the item.
constexpr std::array<FieldSpec, kFieldCount> kFieldSpecs{{
    {FieldId::EditFClk, "EditFClk", "Clock Frequency [Hz]", K::Integer, 1, 16000000, "16000000"},
    {FieldId::EditMotorFullSteps, "EditMotorFullSteps", "Full Steps / Rev.", K::Integer, 1,
     2147483647, "400"},
    {FieldId::EditZvxPulseDiv, "EditZvxPulseDiv", "Pulse_Div", K::Integer, 0, 15, "0"},
    {FieldId::EditZvxVelocity, "EditZvxVelocity", "Velocity", K::Integer, 0, 2047, "0"},
    {FieldId::EditZvxRampDiv, "EditZvxRampDiv", "Ramp_Div", K::Integer, 0, 15, "0"},
    {FieldId::EditZvxAMax, "EditZvxAMax", "AMax", K::Integer, 1, 2047, "1"},
    {FieldId::CbZvxMicrosteps, "CbZvxMicrosteps", "Microsteps", K::Choice, 0, 6, "16"},
    {FieldId::EditMicrostepFreq, "EditMicrostepFreq", "Microstep Freq. [Hz]", K::Float, 0, 499756,
     "0.0"},
    {FieldId::EditFullstepFreq, "EditFullstepFreq", "Full Step Freq. [Hz]", K::Float, 0, 499756,
     "0.0"},
    {FieldId::EditRPS, "EditRPS", "Revolutions per sec.", K::Float, 0, 499756, "0.0"},
    {FieldId::EditRPM, "EditRPM", "Revolutions per min.", K::Float, 0, 29985352, "0.0"},
    {FieldId::EditMicrostepHz_s, "EditMicrostepHz_s", "Accel. micro steps [Hz/s]", K::Float, 0,
     976085663, "0.0"},
    {FieldId::EditFullstepHz_s, "EditFullstepHz_s", "Accel. full steps [Hz/s]", K::Float, 0,
     976085663, "0.0"},
    {FieldId::EditRPS_s, "EditRPS_s", "Acceleration [RPS/s]", K::Float, 0, 976085663, "0.0"},
    {FieldId::EditRPM_s, "EditRPM_s", "Acceleration [RPM/s]", K::Float, 0, 1000000000, "0.0"},
    {FieldId::StaticTimeToVelocity, "StaticTimeToVelocity", "Time to reach velocity [s]", K::Result,
     0, 0, ""},
    {FieldId::StaticFullstepsToVelocity, "StaticFullstepsToVelocity", "Full steps to reach vel.",
     K::Result, 0, 0, ""},
    {FieldId::StaticMicrostepsToVelocity, "StaticMicrostepsToVelocity", "Micro steps to reach vel.",
     K::Result, 0, 0, ""},
    {FieldId::StaticPMul, "StaticPMul", "PMul", K::Result, 0, 0, "0"},
    {FieldId::StaticPDiv, "StaticPDiv", "PDiv", K::Result, 0, 0, "0"},
}};

// Each field at the place of its id, the inputs before the results.
static_assert([] {
  for (std::size_t i = 0; i < kFieldSpecs.size(); ++i) {
    const FieldSpec& spec = kFieldSpecs[i];
    if (static_cast<std::size_t>(spec.id) != i) return false;
    // IsInputField looks only at the id's number, so the kinds must change from input to Result
    // exactly at 15: row 14 is a Float, row 15 a Result.
    if (IsInputField(spec.id) != (spec.kind != K::Result)) return false;
  }
  return true;
}());

}  // namespace

const std::array<FieldSpec, kFieldCount>& FieldSpecs() { return kFieldSpecs; }

const FieldSpec& SpecOf(FieldId id) { return kFieldSpecs[static_cast<std::size_t>(id)]; }

// Matches the control's name, not its label, exactly and with case: "EditRPS" is found, "editrps"
// gives nullopt.
std::optional<FieldId> FindField(std::string_view name) {
  for (const auto& spec : kFieldSpecs) {
    if (name == spec.name) return spec.id;
  }
  return std::nullopt;
}

// Narrower than the Velocity group of GroupOf, which also holds the register fields Pulse_Div and
// Velocity.
bool IsVelocityField(FieldId id) {
  return id == FieldId::EditMicrostepFreq || id == FieldId::EditFullstepFreq ||
         id == FieldId::EditRPS || id == FieldId::EditRPM;
}

bool IsAccelerationField(FieldId id) {
  return id == FieldId::EditMicrostepHz_s || id == FieldId::EditFullstepHz_s ||
         id == FieldId::EditRPS_s || id == FieldId::EditRPM_s;
}

FieldGroup GroupOf(FieldId id) {
  // There is no default case, so a compiler can warn when a new id has no group. The return after
  // the switch serves only values outside the enumeration.
  switch (id) {
    case FieldId::EditFClk:
      return FieldGroup::Clock;
    case FieldId::EditMotorFullSteps:
      return FieldGroup::FullSteps;
    case FieldId::CbZvxMicrosteps:
      return FieldGroup::Microsteps;
    case FieldId::EditZvxPulseDiv:
    case FieldId::EditZvxVelocity:
    case FieldId::EditMicrostepFreq:
    case FieldId::EditFullstepFreq:
    case FieldId::EditRPS:
    case FieldId::EditRPM:
      return FieldGroup::Velocity;
    case FieldId::EditZvxRampDiv:
    case FieldId::EditZvxAMax:
    case FieldId::EditMicrostepHz_s:
    case FieldId::EditFullstepHz_s:
    case FieldId::EditRPS_s:
    case FieldId::EditRPM_s:
      return FieldGroup::Acceleration;
    case FieldId::StaticTimeToVelocity:
    case FieldId::StaticFullstepsToVelocity:
    case FieldId::StaticMicrostepsToVelocity:
    case FieldId::StaticPMul:
    case FieldId::StaticPDiv:
      return FieldGroup::Result;
  }
  return FieldGroup::Result;
}

const std::array<FieldId, kInputFieldCount>& InputFields() {
  // Built at compile time and static, so the returned reference stays valid for the whole run.
  static constexpr auto kInputFields = [] {
    std::array<FieldId, kInputFieldCount> inputs{};
    std::size_t count = 0;
    for (const auto& spec : kFieldSpecs) {
      // With more than 15 inputs in the table, at() would throw, which is not allowed in a
      // constant expression and so stops the build.
      if (spec.kind != FieldKind::Result) inputs.at(count++) = spec.id;
    }
    // Catches the opposite case, too few inputs, in the same way: reaching a throw during constant
    // evaluation is a compile error.
    if (count != inputs.size()) throw "kInputFieldCount does not match the field table";
    return inputs;
  }();
  return kInputFields;
}

FieldModel::FieldModel() : separator_(std::make_shared<std::string>(".")) {
  for (const auto& spec : kFieldSpecs) {
    auto field = std::make_unique<Field>(spec.kind, spec.name, spec.min_value, spec.max_value,
                                         spec.initial_text);
    // Every field gets a pointer to the same string, const on its side, so only the model can
    // change it.
    field->ShareDecimalSeparator(separator_);
    fields_[static_cast<std::size_t>(spec.id)] = std::move(field);
  }
}

void FieldModel::SetDecimalSeparator(std::string separator) {
  // An empty separator would make every fraction unreadable.
  *separator_ = separator.empty() ? std::string(1, '.') : std::move(separator);
}

}  // namespace zorvex
