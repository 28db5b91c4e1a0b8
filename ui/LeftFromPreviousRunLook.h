// SPDX-License-Identifier: MIT
// How a field or result left from the previous run looks after a fault: its
// text dimmed, and the core's note in its tooltip (after the whole text) and
// in its accessible description.
#pragma once

#include <QColor>
#include <QString>

namespace left_from_previous_run {

// The text colour halfway to the background: still readable, plainly not
// current.
QColor DimmedText(const QColor& text, const QColor& background);

// The widget's tooltip: the whole text, then the note where it is left.
QString ToolTip(const QString& text, bool left);

// The accessible description: the note where it is left, else none.
QString Description(bool left);

}  // namespace left_from_previous_run
