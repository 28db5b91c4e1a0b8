// SPDX-License-Identifier: MIT
// Copying the chip's settings from the window, ready to paste: as a C header
// for firmware (Ctrl+Shift+C) or as shell KEY=value lines. The copies are
// the core's written forms (RegisterCHeader.h, RegisterShellVariables.h) of
// the window's calculator as it stands; a tooltip confirms the copy and
// repeats what the form's notes say (values not written, or other than the
// window shows).
#pragma once

#include <QList>

class QAction;
class TFormZorvexCalc;

namespace register_copy {

// Creates the two actions, owned by the window and active anywhere in it,
// and adds them to the window's context menu. Returns them, for a menu of
// another's to list too.
QList<QAction*> AddActions(TFormZorvexCalc& window);

}  // namespace register_copy
