// SPDX-License-Identifier: MIT
// A calculated result: a sunken, read-only text of fixed size that only the
// program writes.
//
// A text wider than the box is drawn fitted (smaller, else elided) and is
// whole in the tooltip. Assistive technology reads the caption as the name
// and the text as the value, and hears of every change of the value.
#pragma once

#include <QLabel>

#include "FittedNumber.h"

class ResultLabel : public QLabel {
  Q_OBJECT

 public:
  ResultLabel(const QString& text, QWidget* parent);

  // Shows text; announces it when it differs from the text shown.
  void SetResult(const QString& text);

  // Marks the text as left from the previous run (dimmed, said so in the
  // tooltip and the accessible description) or clears the mark.
  void SetLeftFromPreviousRun(bool left);
  bool LeftFromPreviousRun() const { return left_from_previous_run_; }

  // The decimal separator of the shown numbers, kept whole when eliding.
  void SetDecimalSeparator(const QString& separator) { separator_ = separator; }

  // The rectangle the text is drawn in, and the text and font drawn there.
  QRect TextArea() const;
  const fitted_number::Drawn& Drawn() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString separator_ = ".";
  bool left_from_previous_run_ = false;
  mutable fitted_number::Cache drawn_;
};
