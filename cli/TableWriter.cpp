// SPDX-License-Identifier: MIT
#include "TableWriter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

namespace zorvex::cli {

namespace {

struct WindowGroup {
  const char* caption;
  std::initializer_list<FieldId> fields;
};

// The window's group boxes, the left column from top to bottom, then the
// right one.
const std::array<WindowGroup, 5> kWindowGroups{{
    {"Clock Frequency", {FieldId::EditFClk}},
    {"Motor Parameter", {FieldId::EditMotorFullSteps}},
    {"Zorvex Register Values",
     {FieldId::EditZvxPulseDiv, FieldId::EditZvxVelocity, FieldId::EditZvxRampDiv,
      FieldId::EditZvxAMax, FieldId::CbZvxMicrosteps}},
    {"PMul/PDiv Values", {FieldId::StaticPMul, FieldId::StaticPDiv}},
    {"Physical Units",
     {FieldId::EditMicrostepFreq, FieldId::EditFullstepFreq, FieldId::EditRPS, FieldId::EditRPM,
      FieldId::StaticTimeToVelocity, FieldId::StaticFullstepsToVelocity,
      FieldId::StaticMicrostepsToVelocity, FieldId::EditMicrostepHz_s, FieldId::EditFullstepHz_s,
      FieldId::EditRPS_s, FieldId::EditRPM_s}},
}};

std::size_t WidestLabel() {
  std::size_t widest = 0;
  for (const FieldSpec& spec : FieldSpecs()) widest = std::max(widest, std::strlen(spec.label));
  return widest;
}

}  // namespace

void WriteTable(const Calculator& calculator, std::ostream& out) {
  const std::size_t label_width = WidestLabel() + 1;  // room for the colon
  bool first = true;
  for (const WindowGroup& group : kWindowGroups) {
    if (!first) out << '\n';
    first = false;
    out << group.caption << '\n';
    for (FieldId id : group.fields) {
      const std::string label = std::string(SpecOf(id).label) + ":";
      const std::string& text = calculator.Text(id);
      out << "  " << label;
      if (!text.empty()) out << std::string(label_width - label.size() + 2, ' ') << text;
      out << '\n';
    }
  }
}

}  // namespace zorvex::cli
