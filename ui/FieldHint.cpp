// SPDX-License-Identifier: MIT
#include "FieldHint.h"

#include <QScreen>
#include <QToolTip>
#include <algorithm>

namespace {

// Between the field's lower edge and the bubble.
constexpr int kGap = 2;
constexpr int kMargin = 3;

}  // namespace

// The flags keep focus and mouse input away from the bubble, so typing in the field goes on
// undisturbed.
FieldHint::FieldHint(QWidget* field)
    : QLabel(field, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                        Qt::WindowTransparentForInput),
      field_(field) {
  setObjectName("FieldHint");
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setPalette(QToolTip::palette());
  setFont(QToolTip::font());
  setForegroundRole(QPalette::ToolTipText);
  setBackgroundRole(QPalette::ToolTipBase);
  setAutoFillBackground(true);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setMargin(kMargin);
  setTextFormat(Qt::PlainText);
  hide_timer_.setSingleShot(true);
  hide_timer_.setInterval(kShownMs);
  connect(&hide_timer_, &QTimer::timeout, this, &QWidget::hide);
}

void FieldHint::Show(const QString& text) {
  setText(text);
  adjustSize();
  // Needs the size set by adjustSize, as Place reads width() and height().
  Place();
  show();
  // Starting a running timer restarts it, so a new text gets its full time.
  hide_timer_.start();
}

void FieldHint::Place() {
  const QPoint below = field_->mapToGlobal(QPoint(0, field_->height() + kGap));
  QPoint place = below;
  if (const QScreen* screen = field_->screen()) {
    const QRect room = screen->availableGeometry();
    // Too low for the screen, the bubble goes above the field, at the same gap.
    if (below.y() + height() > room.bottom() + 1)
      place.setY(field_->mapToGlobal(QPoint(0, 0)).y() - kGap - height());
    // The inner max keeps the limits in order for a bubble wider than the screen, which is then
    // aligned to the left edge.
    place.setX(
        std::clamp(place.x(), room.left(), std::max(room.left(), room.right() + 1 - width())));
  }
  move(place);
}
