// SPDX-License-Identifier: MIT
// The up/down button pair of the spin fields.
//
// One small widget split into an upper and a lower half. A click on a half
// (press and release over it) emits UpClick or DownClick once; holding a half
// down repeats its click, first after a longer pause, then at a shorter one
// (the window's description has both). Pressing a half gives the focus to the
// focus control (the field it belongs to), so the pair itself never takes the
// focus.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "WindowDescription.h"

class SpinButton : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kInitialWidth = 15;
  static constexpr int kInitialHeight = 17;
  // ms before the first repeat, and between further repeats
  static constexpr int kInitialRepeatPause = zorvex::window_description::kFirstRepeatMilliseconds;
  static constexpr int kRepeatPause = zorvex::window_description::kRepeatMilliseconds;

  explicit SpinButton(QWidget* parent = nullptr);

  void SetFocusControl(QWidget* control) { focus_control_ = control; }

  // The auto-repeat timer, for the tests: they drive its ticks directly.
  QTimer* RepeatTimer() { return &repeat_timer_; }

  QSize sizeHint() const override { return {kInitialWidth, kInitialHeight}; }

 signals:
  void UpClick();
  void DownClick();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  enum class Half { None, Up, Down };

  Half HalfAt(QPoint pos) const;
  QRect HalfRect(Half half) const;
  void ClickHalf(Half half);
  void Repeat();
  void TakeFocus();
  void PaintHalf(QPainter& painter, Half half);

  Half pressed_ = Half::None;    // the half held down by the left button
  bool pressed_inside_ = false;  // the mouse is over the held half
  QTimer repeat_timer_;
  QPointer<QWidget> focus_control_;
};
