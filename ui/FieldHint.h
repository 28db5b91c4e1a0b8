// SPDX-License-Identifier: MIT
// A short hint at a field: a small bubble just below it, drawn like a
// tooltip, that the program raises (for one, after a refused key). It takes
// neither the focus nor the mouse, so typing goes on in the field, and it
// goes by itself after kShownMs or when the field is left.
#pragma once

#include <QLabel>
#include <QTimer>

class FieldHint : public QLabel {
  Q_OBJECT

 public:
  static constexpr int kShownMs = 2500;

  // A hint of field; hidden until Show.
  explicit FieldHint(QWidget* field);

  // Shows text below the field (above it where the screen ends), for
  // kShownMs from now.
  void Show(const QString& text);

  // The timer that hides it, for the tests: they fire it at once.
  QTimer* HideTimer() { return &hide_timer_; }

 private:
  void Place();

  QWidget* field_;
  QTimer hide_timer_;
};
