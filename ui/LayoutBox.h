// SPDX-License-Identifier: MIT
// A box of the window's description as Qt's rectangle.
#pragma once

#include <QRect>

#include "WindowDescription.h"

inline QRect ToQRect(const zorvex::window_description::Box& box) {
  return {box.left, box.top, box.width, box.height};
}
