// SPDX-License-Identifier: MIT
// The window's system menu, where the platform has one.
#pragma once

class QWidget;

namespace system_menu {

// Removes the Size and Maximize commands from the window's system menu, by
// command identifier. On Windows this goes through the Windows API; other
// platforms have no such menu, and the window's fixed size and flags already
// keep it from being resized or maximised.
void RemoveSizeAndMaximize(QWidget& window);

}  // namespace system_menu
