// SPDX-License-Identifier: MIT
// The calculator's twenty fields, their ranges, initial texts and groups.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Field.h"

namespace zorvex {

enum class FieldId {
  EditFClk,
  EditMotorFullSteps,
  EditZvxPulseDiv,
  EditZvxVelocity,
  EditZvxRampDiv,
  EditZvxAMax,
  CbZvxMicrosteps,
  EditMicrostepFreq,
  EditFullstepFreq,
  EditRPS,
  EditRPM,
  EditMicrostepHz_s,
  EditFullstepHz_s,
  EditRPS_s,
  EditRPM_s,
  StaticTimeToVelocity,
  StaticFullstepsToVelocity,
  StaticMicrostepsToVelocity,
  StaticPMul,
  StaticPDiv,
};

inline constexpr int kFieldCount = 20;

struct FieldSpec {
  FieldId id;
  const char* name;   // the control's name in the window, "EditFClk"
  const char* label;  // what the window's label calls it, "Microstep Freq. [Hz]"
  FieldKind kind;
  double min_value;
  double max_value;
  const char* initial_text;
};

// All twenty fields in window order.
const std::array<FieldSpec, kFieldCount>& FieldSpecs();
const FieldSpec& SpecOf(FieldId id);
std::optional<FieldId> FindField(std::string_view name);

bool IsVelocityField(FieldId id);      // the four physical velocity fields
bool IsAccelerationField(FieldId id);  // the four physical acceleration fields

// The groups of the change queue: a change makes the queued entries of its
// group stale. Each microsteps selection stays queued on its own.
enum class FieldGroup {
  Clock,         // EditFClk
  FullSteps,     // EditMotorFullSteps
  Microsteps,    // CbZvxMicrosteps
  Velocity,      // Pulse_Div, Velocity and the four velocity fields
  Acceleration,  // Ramp_Div, AMax and the four acceleration fields
  Result,        // the five results, never queued
};
FieldGroup GroupOf(FieldId id);

// The fields a user types into or selects: every field but the results, in
// window order.
inline constexpr int kInputFieldCount = 15;
const std::array<FieldId, kInputFieldCount>& InputFields();
// The inputs open the field list and the results close it, so the id tells
// them apart where the field table is out of reach (in compile-time checks).
constexpr bool IsInputField(FieldId id) { return static_cast<int>(id) < kInputFieldCount; }

class FieldModel {
 public:
  FieldModel();
  FieldModel(const FieldModel&) = delete;
  FieldModel& operator=(const FieldModel&) = delete;

  Field& operator[](FieldId id) { return *fields_[static_cast<int>(id)]; }
  const Field& operator[](FieldId id) const { return *fields_[static_cast<int>(id)]; }

  // The decimal separator used to read and write every real field.
  const std::string& DecimalSeparator() const { return *separator_; }
  void SetDecimalSeparator(std::string separator);

 private:
  std::shared_ptr<std::string> separator_;
  std::array<std::unique_ptr<Field>, kFieldCount> fields_;
};

}  // namespace zorvex
