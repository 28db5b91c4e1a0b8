// SPDX-License-Identifier: MIT
#include "LeftFromPreviousRunLook.h"

#include "LeftFromPreviousRun.h"

namespace left_from_previous_run {

// Blends the two colours channel by channel and builds the note's texts; ToolTip takes the note
// from Description, so both carry the same words.
QColor DimmedText(const QColor& text, const QColor& background) {
  const auto half = [](int a, int b) { return (a + b) / 2; };
  // Integer division rounds down: 0 on 255 gives 127.
  return {half(text.red(), background.red()), half(text.green(), background.green()),
          half(text.blue(), background.blue())};
}

QString ToolTip(const QString& text, bool left) {
  return left ? text + '\n' + Description(true) : text;
}

QString Description(bool left) {
  if (!left) return {};
  const std::string_view note = zorvex::kLeftFromPreviousRunNote;
  return QString::fromUtf8(note.data(), static_cast<qsizetype>(note.size()));
}

}  // namespace left_from_previous_run
