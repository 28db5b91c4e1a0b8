// SPDX-License-Identifier: MIT
#include "SystemMenu.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace system_menu {

#ifdef Q_OS_WIN
void RemoveSizeAndMaximize(QWidget& window) {
  const HWND handle = reinterpret_cast<HWND>(window.winId());
  // FALSE asks for this window's own modifiable copy of the menu, so the deletions below leave
  // other windows' menus alone; TRUE would reset it.
  const HMENU menu = GetSystemMenu(handle, FALSE);
  if (menu == nullptr) return;
  DeleteMenu(menu, SC_SIZE, MF_BYCOMMAND);
  DeleteMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);
}
#else
void RemoveSizeAndMaximize(QWidget&) {}
#endif

}  // namespace system_menu
