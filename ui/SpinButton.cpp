// SPDX-License-Identifier: MIT
#include "SpinButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

// Turns left-button presses on either half into clicks and repeats them from a timer while the
// button is held. A press stores its half in pressed_ and starts the timer; mouse moves keep
// pressed_inside_ current, which gates both the repeats and the sunken look; the release stops the
// timer and clears the half. Painting reads the same two fields, so the mouse handlers call
// update() when they change them.
SpinButton::SpinButton(QWidget* parent) : QWidget(parent) {
  resize(kInitialWidth, kInitialHeight);
  setFocusPolicy(Qt::NoFocus);
  // A child shows its parent's cursor unless it sets one: the edit's I-beam
  // would be wrong over the buttons.
  setCursor(Qt::ArrowCursor);
  repeat_timer_.setInterval(kInitialRepeatPause);
  connect(&repeat_timer_, &QTimer::timeout, this, &SpinButton::Repeat);
}

SpinButton::Half SpinButton::HalfAt(QPoint pos) const {
  if (!rect().contains(pos)) return Half::None;
  // With an odd height the lower half gets the extra row, as in HalfRect: at 17, rows 0 to 7 are
  // Up and 8 to 16 are Down.
  return pos.y() < height() / 2 ? Half::Up : Half::Down;
}

QRect SpinButton::HalfRect(Half half) const {
  const int upper = height() / 2;
  return half == Half::Up ? QRect(0, 0, width(), upper)
                          : QRect(0, upper, width(), height() - upper);
}

void SpinButton::ClickHalf(Half half) {
  if (half == Half::Up) emit UpClick();
  if (half == Half::Down) emit DownClick();
}

void SpinButton::TakeFocus() {
  QWidget* control = focus_control_;
  if (control && control->isEnabled() && control->focusPolicy() != Qt::NoFocus &&
      !control->hasFocus())
    control->setFocus(Qt::MouseFocusReason);
}

void SpinButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const Half half = HalfAt(event->position().toPoint());
  if (half == Half::None) return;
  TakeFocus();
  pressed_ = half;
  pressed_inside_ = true;
  // Repeat leaves the timer at the shorter pause, so each press has to set the longer one again.
  repeat_timer_.setInterval(kInitialRepeatPause);
  repeat_timer_.start();
  update();
}

void SpinButton::mouseMoveEvent(QMouseEvent* event) {
  if (pressed_ == Half::None) return QWidget::mouseMoveEvent(event);
  const bool inside = HalfAt(event->position().toPoint()) == pressed_;
  if (inside == pressed_inside_) return;
  pressed_inside_ = inside;
  update();
}

void SpinButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || pressed_ == Half::None)
    return QWidget::mouseReleaseEvent(event);
  repeat_timer_.stop();
  // Kept in a local because pressed_ is cleared before the click is emitted: slots run with the
  // button already up.
  const Half half = pressed_;
  pressed_ = Half::None;
  update();
  if (HalfAt(event->position().toPoint()) == half) ClickHalf(half);
}

void SpinButton::Repeat() {
  // The first tick shortens the interval for those that follow. The comparison matters because
  // setting the interval of a running timer restarts it.
  if (repeat_timer_.interval() != kRepeatPause) repeat_timer_.setInterval(kRepeatPause);
  // Dragged off the half: the repeat pauses until the mouse comes back.
  if (pressed_inside_) ClickHalf(pressed_);
}

void SpinButton::PaintHalf(QPainter& painter, Half half) {
  QStyleOptionButton panel;
  panel.initFrom(this);
  panel.rect = HalfRect(half);
  const bool sunken = pressed_ == half && pressed_inside_;
  panel.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
  style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &panel, &painter, this);

  QStyleOption arrow;
  arrow.initFrom(this);
  arrow.rect = panel.rect.adjusted(3, 2, -3, -2);
  if (sunken) arrow.rect.translate(1, 1);
  style()->drawPrimitive(
      half == Half::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &arrow,
      &painter, this);
}

void SpinButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintHalf(painter, Half::Up);
  PaintHalf(painter, Half::Down);
}
