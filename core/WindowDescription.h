// SPDX-License-Identifier: MIT
// The calculator window as data: its title and client size, the framed
// groups, per field a row with its caption label and its control, the
// Calculate button, the font sizes and the spin buttons' repeat. The window,
// the page, the command line's table and the start-up benchmark's bare
// window all build from it.
#pragma once

#include <array>
#include <span>

#include "FieldModel.h"

namespace zorvex::window_description {

// Left, top, width and height in pixels, relative to the enclosing group box
// (a group box's relative to the client area).
struct Box {
  int left;
  int top;
  int width;
  int height;
};

struct Group {
  const char* name;     // "GrpClockFreq"
  const char* caption;  // shown with the blanks around it, " Clock Frequency "
  Box box;
  int tab;  // place in the window's tab order
};

// A field's caption label and its control. The control carries the field's
// name and shows it as its kind wants: an integer spin edit, a float spin
// field, a drop-down list or a sunken static text (a result, which takes no
// focus).
struct Row {
  int group;  // index into Groups()
  const char* label_name;
  const char* caption;
  Box label_box;
  FieldId field;
  Box control_box;
  int tab;  // place in its group's tab order
};

struct Button {
  const char* name;
  const char* caption;  // "&" marks the mnemonic letter
  Box box;
  int tab;  // place in the window's tab order: after every group
  int font_pixels;
};

inline constexpr const char* kTitle = "Zorvex Calculator";
inline constexpr int kClientWidth = 449;
inline constexpr int kClientHeight = 393;
// The window's font; a number too long for its field is narrowed down to
// the legible minimum before it is elided.
inline constexpr int kFontPixels = 11;
inline constexpr int kMinimumFontPixels = 8;
// A spin button held down repeats its step after this pause, then at the
// shorter one.
inline constexpr int kFirstRepeatMilliseconds = 400;
inline constexpr int kRepeatMilliseconds = 100;

inline constexpr Button kButton{"BtnCalculate", "&Calculate", {192, 336, 241, 49}, 5, 16};

// The groups, the left column from top to bottom, then the right one.
std::span<const Group> Groups();
// Every field's row, group by group in the order of Groups(), each group's
// from top to bottom.
std::span<const Row> Rows();

bool TakesFocus(const Row& row);  // every control but the static texts
// The fields that take the focus, in the order the Tab key visits them; the
// button follows them.
const std::array<FieldId, kInputFieldCount>& FocusOrder();

}  // namespace zorvex::window_description
