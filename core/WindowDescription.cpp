// SPDX-License-Identifier: MIT
#include "WindowDescription.h"

namespace zorvex::window_description {

namespace {

using F = FieldId;

enum GroupIndex { kClock, kMotor, kRegisters, kPMulPDiv, kPhysical, kGroupCount };

// The group tab order runs clock, registers, physical units, PMul/PDiv,
// motor: the motor group, though second from the top, comes late.
constexpr std::array<Group, kGroupCount> kGroups{{
    {"GrpClockFreq", " Clock Frequency ", {8, 8, 161, 57}, 0},
    {"GrpMotor", " Motor Parameter ", {8, 72, 161, 57}, 4},
    {"GrpZorvex", " Zorvex Register Values ", {8, 136, 161, 169}, 1},
    {"GrpPMulPDiv", " PMul/PDiv Values ", {8, 312, 161, 73}, 3},
    {"GrpPhysUnits", " Physical Units ", {184, 8, 257, 321}, 2},
}};

// One row a line: group, label name, caption, label box, control (the
// field), control box, place in the group's tab order.
// clang-format off
constexpr std::array<Row, kFieldCount> kRows{{
    {kClock,      "LblFClk",                  "Hz",                           {104, 28, 13, 13},   F::EditFClk,                    {16, 24, 81, 22},     0},
    {kMotor,      "LblMotorFullSteps",        "Full Steps / Rev.:",           {16, 26, 83, 13},    F::EditMotorFullSteps,          {104, 24, 49, 22},    0},
    {kRegisters,  "LblZvxPulseDiv",           "Pulse_Div:",                   {16, 26, 51, 13},    F::EditZvxPulseDiv,             {96, 24, 57, 22},     0},
    {kRegisters,  "LblZvxVelocity",           "Velocity:",                    {16, 50, 40, 13},    F::EditZvxVelocity,             {96, 48, 57, 22},     1},
    {kRegisters,  "LblZvxRampDiv",            "Ramp_Div:",                    {16, 82, 53, 13},    F::EditZvxRampDiv,              {96, 80, 57, 22},     2},
    {kRegisters,  "LblZvxAMax",               "AMax:",                        {16, 106, 30, 13},   F::EditZvxAMax,                 {96, 104, 57, 22},    3},
    {kRegisters,  "LblZvxMicrosteps",         "Microsteps:",                  {16, 138, 54, 13},   F::CbZvxMicrosteps,             {96, 136, 57, 21},    4},
    {kPMulPDiv,   "LblPMul",                  "PMul:",                        {16, 24, 27, 13},    F::StaticPMul,                  {96, 24, 58, 17},     0},
    {kPMulPDiv,   "LblPDiv",                  "PDiv:",                        {16, 48, 26, 13},    F::StaticPDiv,                  {96, 48, 58, 17},     1},
    {kPhysical,   "LblMicrostepFreq",         "Microstep Freq. [Hz]:",        {16, 26, 98, 13},    F::EditMicrostepFreq,           {144, 24, 105, 22},   0},
    {kPhysical,   "LblFullstepFreq",          "Full Step Freq. [Hz]:",        {16, 50, 93, 13},    F::EditFullstepFreq,            {144, 48, 105, 22},   1},
    {kPhysical,   "LblRPS",                   "Revolutions per sec.:",        {16, 82, 100, 13},   F::EditRPS,                     {144, 80, 105, 22},   2},
    {kPhysical,   "LblRPM",                   "Revolutions per min.:",        {16, 106, 99, 13},   F::EditRPM,                     {144, 104, 105, 22},  3},
    {kPhysical,   "LblTimeToVelocity",        "Time to reach velocity [s]:",  {16, 138, 121, 13},  F::StaticTimeToVelocity,        {144, 136, 104, 17},  8},
    {kPhysical,   "LblFullstepsToVelocity",   "Full steps to reach vel.:",    {16, 162, 109, 13},  F::StaticFullstepsToVelocity,   {144, 160, 104, 17},  9},
    {kPhysical,   "LblMicrostepsToVelocity",  "Micro steps to reach vel.:",   {16, 186, 119, 13},  F::StaticMicrostepsToVelocity,  {144, 184, 104, 17},  10},
    {kPhysical,   "LblMicrostepsHz_s",        "Accel. micro steps [Hz/s]:",   {16, 218, 121, 13},  F::EditMicrostepHz_s,           {144, 216, 105, 22},  4},
    // The caption label carries an edit's name, as it always has.
    {kPhysical,   "EditFullstepsHz_s",        "Accel. full steps [Hz/s]:",    {16, 242, 109, 13},  F::EditFullstepHz_s,            {144, 240, 105, 22},  5},
    {kPhysical,   "LblRPS_s",                 "Acceleration [RPS/s]:",        {16, 266, 103, 13},  F::EditRPS_s,                   {144, 264, 105, 22},  6},
    {kPhysical,   "LblRPM_s",                 "Acceleration [RPM/s]:",        {16, 290, 105, 13},  F::EditRPM_s,                   {144, 288, 105, 22},  7},
}};
// clang-format on

constexpr bool Inside(const Box& box, int width, int height) {
  return box.left >= 0 && box.top >= 0 && box.width > 0 && box.height > 0 &&
         box.left + box.width <= width && box.top + box.height <= height;
}

// Group boxes and the button inside the client area, labels and controls
// inside their group box.
static_assert([] {
  for (const Group& group : kGroups) {
    if (!Inside(group.box, kClientWidth, kClientHeight)) return false;
  }
  for (const Row& row : kRows) {
    if (row.group < 0 || row.group >= kGroupCount) return false;
    const Box& group = kGroups.at(static_cast<std::size_t>(row.group)).box;
    if (!Inside(row.label_box, group.width, group.height)) return false;
    if (!Inside(row.control_box, group.width, group.height)) return false;
  }
  return Inside(kButton.box, kClientWidth, kClientHeight);
}());

// Every field has exactly one row, and the rows run group by group.
static_assert([] {
  std::array<int, kFieldCount> rows_of{};
  int group = 0;
  for (const Row& row : kRows) {
    ++rows_of.at(static_cast<std::size_t>(row.field));
    if (row.group < group) return false;
    group = row.group;
  }
  for (int count : rows_of) {
    if (count != 1) return false;
  }
  return true;
}());

// The groups' places in the tab order are 0, 1, ... with the button last;
// within a group, each row has its own place, and the controls that take the
// focus stand in the rows in their tab order (the page's document order).
static_assert([] {
  std::array<bool, kGroupCount> group_tab_taken{};
  for (const Group& group : kGroups) {
    if (group.tab < 0 || group.tab >= kGroupCount) return false;
    if (group_tab_taken.at(static_cast<std::size_t>(group.tab))) return false;
    group_tab_taken.at(static_cast<std::size_t>(group.tab)) = true;
  }
  if (kButton.tab != kGroupCount) return false;
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    for (std::size_t j = i + 1; j < kRows.size(); ++j) {
      if (kRows[i].group != kRows[j].group) continue;
      if (kRows[i].tab == kRows[j].tab) return false;
      const bool both_focus = IsInputField(kRows[i].field) && IsInputField(kRows[j].field);
      if (both_focus && kRows[i].tab > kRows[j].tab) return false;
    }
  }
  return true;
}());

constexpr std::array<FieldId, kInputFieldCount> kFocusOrder = [] {
  std::array<FieldId, kInputFieldCount> order{};
  std::size_t count = 0;
  for (int tab = 0; tab < kGroupCount; ++tab) {
    for (const Row& row : kRows) {
      const bool in_group = kGroups.at(static_cast<std::size_t>(row.group)).tab == tab;
      if (in_group && IsInputField(row.field)) order.at(count++) = row.field;
    }
  }
  if (count != order.size()) throw "every input field takes the focus once";
  return order;
}();

}  // namespace

std::span<const Group> Groups() { return kGroups; }
std::span<const Row> Rows() { return kRows; }

bool TakesFocus(const Row& row) { return SpecOf(row.field).kind != FieldKind::Result; }

const std::array<FieldId, kInputFieldCount>& FocusOrder() { return kFocusOrder; }

}  // namespace zorvex::window_description
