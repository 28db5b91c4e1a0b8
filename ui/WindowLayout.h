// The calculator window's layout as data: the framed groups, and per field a
// row with its caption label, the control's box and its place in the tab
// order. The window and the start-up benchmark's bare window both build
// from it.
#pragma once

#include <QRect>
#include <span>

#include "FieldModel.h"

namespace window_layout {

inline constexpr int kClientWidth = 449;
inline constexpr int kClientHeight = 393;

struct Group {
  const char* name;
  const char* caption;
  QRect box;
};

struct Row {
  int group;              // index into Groups()
  zorvex::FieldId field;  // the control is named after it
  const char* label_name;
  const char* caption;
  QRect label_box;
  QRect control_box;
  int tab;  // place in the tab order; -1: takes no focus
};

std::span<const Group> Groups();
std::span<const Row> Rows();

// The Calculate button, on the window itself, last in the tab order.
inline constexpr const char* kButtonName = "BtnCalculate";
inline constexpr const char* kButtonCaption = "&Calculate";
inline constexpr QRect kButtonBox{192, 336, 241, 49};

}  // namespace window_layout
