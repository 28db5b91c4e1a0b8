// SPDX-License-Identifier: MIT
#include "SpinEditBase.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <utility>

#include "FieldHint.h"
#include "KeyFilter.h"
#include "LeftFromPreviousRunLook.h"
#include "SpinButton.h"

namespace {

// The height of a thin window border: one device-independent pixel.
constexpr int kThinBorderHeight = 1;

// The character a key produces, as the edit's key filter sees it: control
// combinations give their control code (Ctrl+H is a backspace), Alt
// combinations and keys without text (arrows, Delete) give none.
std::optional<QChar> TypedChar(const QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return QChar(13);
  if (key == Qt::Key_Backspace) return QChar(8);
  if (key == Qt::Key_Delete) return std::nullopt;
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  const bool alt = event->modifiers() & Qt::AltModifier;
  if (ctrl && !alt) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return QChar(key - Qt::Key_A + 1);
    return std::nullopt;
  }
  if (alt && !ctrl) return std::nullopt;
  const QString text = event->text();
  if (text.isEmpty() || text.front().unicode() == 127) return std::nullopt;
  return text.front();
}

// Focus moving to a popup (the context menu) or away with the whole window
// is not leaving the field.
bool LeavesField(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
         reason != Qt::MenuBarFocusReason;
}

// An entry of the line edit's standard menu, known by its object name where
// the toolkit gives one, else by its (translated) caption before the shortcut.
bool IsMenuAction(const QAction* action, const char* name, const char* caption) {
  if (action->objectName() == QLatin1String(name)) return true;
  return action->text().section(u'\t', 0, 0) == QCoreApplication::translate("QLineEdit", caption);
}

}  // namespace

SpinEditBase::SpinEditBase(zorvex::Field* field, zorvex::FieldKind kind, QWidget* parent)
    : QLineEdit(parent),
      own_field_(field ? nullptr : OwnField(kind)),
      field_(field ? field : own_field_.get()),
      button_(new SpinButton(this)) {
  Q_ASSERT(field_->Kind() == kind);
  button_->SetFocusControl(this);
  connect(button_, &SpinButton::UpClick, this, &SpinEditBase::StepUp);
  connect(button_, &SpinButton::DownClick, this, &SpinEditBase::StepDown);
  // Text reaches the field only by typing, pasting and the program's writes.
  setAcceptDrops(false);
  setText(QString::fromStdString(field_->Text()));
  UpdateToolTip();
  flash_timer_.setSingleShot(true);
  flash_timer_.setInterval(kFlashMs);
  connect(&flash_timer_, &QTimer::timeout, this, &SpinEditBase::UpdateLook);
  subscription_ = field_->Subscribe([this](zorvex::Field&) { ShowFieldText(); });
  connect(this, &QLineEdit::textEdited, this,
          [this](const QString& text) { field_->SetText(text.toStdString()); });
  PlaceButton();
  LayoutEditArea();
}

SpinEditBase::~SpinEditBase() {
  // The button pair is freed with the other children; forget it first.
  button_ = nullptr;
}

std::unique_ptr<zorvex::Field> SpinEditBase::OwnField(zorvex::FieldKind kind) {
  const char* initial_text = kind == zorvex::FieldKind::Float ? "0.0" : "0";
  auto field = std::make_unique<zorvex::Field>(kind, "", 0, 0, initial_text);
  field->ShareDecimalSeparator(
      std::make_shared<const std::string>(QLocale().decimalPoint().toStdString()));
  return field;
}

void SpinEditBase::ShowFieldText() {
  const QString shown = QString::fromStdString(field_->Text());
  if (text() != shown) {
    const int cursor = cursorPosition();
    setText(shown);
    setCursorPosition(qMin(cursor, static_cast<int>(shown.size())));
  }
  UpdateToolTip();
  emit Change();
}

bool SpinEditBase::AcceptsChar(QChar c) const {
  const ushort code = c.unicode();
  const bool accepted =
      zorvex::AcceptsTypedChar(QString(c).toStdString(), field_->DecimalSeparator());
  if (!accepted || editor_enabled_) return accepted;
  return code < 32 && code != 8;
}

void SpinEditBase::StepUp() {
  if (isReadOnly())
    Beep();
  else
    field_->StepUp();
}

void SpinEditBase::StepDown() {
  if (isReadOnly())
    Beep();
  else
    field_->StepDown();
}

void SpinEditBase::Beep() {
  QApplication::beep();
  flash_timer_.start();
  UpdateLook();
  emit Beeped();
}

void SpinEditBase::Refuse(const QString& refused) {
  Beep();
  const std::string& separator = field_->DecimalSeparator();
  for (QChar c : refused) {
    if (zorvex::IsOtherDecimalSeparator(QString(c).toStdString(), separator)) {
      // Made on first need: most fields never show one.
      if (!hint_) hint_ = new FieldHint(this);
      hint_->Show(QString::fromStdString(zorvex::DecimalSeparatorHint(separator)));
      return;
    }
  }
}

void SpinEditBase::SetLeftFromPreviousRun(bool left) {
  if (left == left_from_previous_run_) return;
  left_from_previous_run_ = left;
  UpdateLook();
  UpdateToolTip();
  setAccessibleDescription(left_from_previous_run::Description(left));
}

void SpinEditBase::UpdateLook() {
  // Only the roles set here override the inherited palette.
  QPalette look;
  if (flash_timer_.isActive()) look.setColor(QPalette::Base, QColor::fromRgb(kFlashColour));
  if (left_from_previous_run_) {
    const QPalette inherited =
        parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    look.setColor(QPalette::Text,
                  left_from_previous_run::DimmedText(inherited.color(QPalette::Text),
                                                     inherited.color(QPalette::Base)));
  }
  setPalette(look);
}

void SpinEditBase::UpdateToolTip() {
  setToolTip(left_from_previous_run::ToolTip(text(), left_from_previous_run_));
}

void SpinEditBase::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      StepUp();
      return event->accept();
    case Qt::Key_Down:
      StepDown();
      return event->accept();
    case Qt::Key_Return:
    case Qt::Key_Enter:
      field_->Enter();  // then refused below, as every carriage return is
      break;
    default:
      break;
  }
  if (FilterTypedChar(event) || SwallowClipboardEdit(event)) return;
  QLineEdit::keyPressEvent(event);
}

bool SpinEditBase::FilterTypedChar(QKeyEvent* event) {
  const std::optional<QChar> c = TypedChar(event);
  if (!c || AcceptsChar(*c)) return false;
  Refuse(*c);
  event->accept();
  return true;
}

bool SpinEditBase::SwallowClipboardEdit(QKeyEvent* event) {
  const bool edits = event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut);
  if (!edits || ClipboardEditAllowed()) return false;
  event->accept();
  return true;
}

void SpinEditBase::inputMethodEvent(QInputMethodEvent* event) {
  QString kept;
  QString refused;
  for (QChar c : event->commitString()) (AcceptsChar(c) ? kept : refused) += c;
  if (refused.isEmpty()) return QLineEdit::inputMethodEvent(event);
  Refuse(refused);
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&filtered);
  event->accept();
}

void SpinEditBase::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the selection where the platform has one.
  if (event->button() == Qt::MiddleButton && !ClipboardEditAllowed()) return event->accept();
  QLineEdit::mouseReleaseEvent(event);
}

QMenu* SpinEditBase::CreateContextMenu() {
  QMenu* menu = createStandardContextMenu();
  if (!ClipboardEditAllowed()) {
    for (QAction* action : menu->actions())
      if (IsMenuAction(action, "edit-paste", "&Paste") || IsMenuAction(action, "edit-cut", "Cu&t"))
        action->setEnabled(false);
  }
  return menu;
}

void SpinEditBase::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = CreateContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void SpinEditBase::focusInEvent(QFocusEvent* event) {
  // The window's first activation brings the focus here for the first time:
  // that is an arrival too, so the first keystroke replaces the text.
  const bool first = !std::exchange(focused_before_, true);
  if (!first && !LeavesField(event->reason())) return QLineEdit::focusInEvent(event);
  // The line edit would select on Tab by itself; AutoSelect decides here.
  if (auto_select_ && !(QApplication::mouseButtons() & Qt::LeftButton)) selectAll();
  QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
  QLineEdit::focusInEvent(&plain);
}

void SpinEditBase::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (hint_) hint_->hide();
  if (LeavesField(event->reason())) field_->Leave();
}

int SpinEditBase::MinimumHeight() const {
  const QFontMetrics system(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
  const QFontMetrics own(font());
  const int own_height = own.ascent() + own.descent();
  const int smaller = qMin(system.ascent() + system.descent(), own_height);
  return own_height + smaller / 4 + 4 * kThinBorderHeight + 2;
}

void SpinEditBase::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  const int minimum = MinimumHeight();
  if (height() < minimum) {
    resize(width(), minimum);  // brings a new resize event that places the buttons
    return;
  }
  PlaceButton();
  LayoutEditArea();
}

QRect SpinEditBase::TextArea() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  // The line edit keeps two pixels clear at either side of its text.
  constexpr int kHorizontalMargin = 2;
  return style()
      ->subElementRect(QStyle::SE_LineEditContents, &option, this)
      .marginsRemoved(textMargins())
      .adjusted(kHorizontalMargin, 0, -kHorizontalMargin, 0);
}

const fitted_number::Drawn& SpinEditBase::Drawn() const {
  return drawn_.Get(font(), text(), TextArea().width(),
                    QString::fromStdString(field_->DecimalSeparator()));
}

void SpinEditBase::paintEvent(QPaintEvent* event) {
  // While being edited the text shows and scrolls as typed.
  if (hasFocus()) return QLineEdit::paintEvent(event);
  const fitted_number::Drawn& drawn = Drawn();
  if (drawn.text == text() && drawn.font == font()) return QLineEdit::paintEvent(event);
  const QRect area = TextArea();

  QPainter painter(this);
  QStyleOptionFrame option;
  initStyleOption(&option);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
  painter.setFont(drawn.font);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, drawn.text);
}

int SpinEditBase::FrameWidth() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  return option.lineWidth;
}

void SpinEditBase::PlaceButton() {
  if (!button_) return;
  const int button_width = button_->width();
  if (hasFrame()) {
    // Measured from inside the sunken frame.
    const int frame = FrameWidth();
    button_->setGeometry(frame + width() - button_width - 5, frame, button_width, height() - 5);
  } else {
    button_->setGeometry(width() - button_width, 1, button_width, height() - 3);
  }
}

void SpinEditBase::LayoutEditArea() {
  if (button_) setTextMargins(0, 0, button_->width() + 2, 0);
}
