// SPDX-License-Identifier: MIT
#include "ResultLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPainter>

#include "LeftFromPreviousRunLook.h"

namespace {

// Shows a result in a sunken label and keeps its text, tooltip and accessible value in step. The
// two setters return early when nothing changes; otherwise each rebuilds the tooltip from the
// current text and mark. Painting asks the cache for the fitted text and font, and takes over from
// QLabel only where these differ from the label's own.
constexpr int kIndent = 2;

// Name: the caption (the accessible name); value: the shown text.
class AccessibleResult : public QAccessibleWidget {
 public:
  explicit AccessibleResult(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return static_cast<const QLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* AccessibleResultFactory(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("ResultLabel") && object && object->isWidgetType()) {
    return new AccessibleResult(static_cast<QWidget*>(object));
  }
  // Null leaves the object to Qt's other accessibility factories.
  return nullptr;
}

}  // namespace

ResultLabel::ResultLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  // A static's initialiser runs once, so later labels do not install the factory again.
  static const bool factory_installed = [] {
    QAccessible::installFactory(AccessibleResultFactory);
    return true;
  }();
  Q_UNUSED(factory_installed);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setIndent(kIndent);
  setToolTip(text);
}

void ResultLabel::SetResult(const QString& shown) {
  if (shown == text()) return;
  setText(shown);
  setToolTip(left_from_previous_run::ToolTip(shown, left_from_previous_run_));
  // Sent after setText, so that a client that reacts by reading the value gets the new text.
  QAccessibleValueChangeEvent changed(this, shown);
  QAccessible::updateAccessibility(&changed);
}

void ResultLabel::SetLeftFromPreviousRun(bool left) {
  if (left == left_from_previous_run_) return;
  left_from_previous_run_ = left;
  // Only the role set here overrides the inherited palette.
  QPalette look;
  if (left) {
    const QPalette inherited = parentWidget() ? parentWidget()->palette() : QApplication::palette();
    look.setColor(QPalette::WindowText,
                  left_from_previous_run::DimmedText(inherited.color(QPalette::WindowText),
                                                     inherited.color(QPalette::Window)));
  }
  // With the mark cleared, look sets no role, so this drops the dimmed colour and the label
  // inherits its parent's again.
  setPalette(look);
  setToolTip(left_from_previous_run::ToolTip(text(), left));
  setAccessibleDescription(left_from_previous_run::Description(left));
}

// The left inset equals the indent given to QLabel, so fitted text starts where QLabel's own
// would. A contents width of 60 leaves 57 for the text.
QRect ResultLabel::TextArea() const { return contentsRect().adjusted(kIndent, 0, -1, 0); }

const fitted_number::Drawn& ResultLabel::Drawn() const {
  return drawn_.Get(font(), text(), TextArea().width(), separator_);
}

void ResultLabel::paintEvent(QPaintEvent* event) {
  const fitted_number::Drawn& drawn = Drawn();
  if (drawn.text == text() && drawn.font == font()) return QLabel::paintEvent(event);
  // The sunken frame only: QLabel's own painting would draw the text again.
  QFrame::paintEvent(event);  // NOLINT(bugprone-parent-virtual-call)
  QPainter painter(this);
  painter.setFont(drawn.font);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(TextArea(), Qt::AlignLeft | Qt::AlignVCenter, drawn.text);
}
