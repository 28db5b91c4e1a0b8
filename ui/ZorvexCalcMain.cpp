// SPDX-License-Identifier: MIT
#include "ZorvexCalcMain.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <exception>

#include "CalculatorGlyph.h"
#include "DetailsWindow.h"
#include "FaultCause.h"
#include "FaultReporting.h"
#include "FittedFont.h"
#include "FloatSpinEdit.h"
#include "LayoutBox.h"
#include "RegisterCopyActions.h"
#include "ResultLabel.h"
#include "RunNotice.h"
#include "SpinEdit.h"

using zorvex::FieldId;
using zorvex::FieldKind;
namespace layout = zorvex::window_description;

namespace {

// Between the window and the unreached notice: enough for a title bar that
// the window manager added after the window was placed and Qt has not yet
// accounted for.
constexpr int kNoticeGap = 40;

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TFormZorvexCalc::TFormZorvexCalc(QWidget* parent) : QWidget(parent) {
  SetUpWindow();
  calculator_.Fields().SetDecimalSeparator(QLocale().decimalPoint().toStdString());
  CreateControls();
  ApplyFonts();
  CreateDetailsAction();
  register_copy::AddActions(*this);
  // The change queue belongs to the calculator, created empty with it; its
  // handlers were connected after the fields took their initial texts.
}

// The members' order does the clean-up: the controls and the subscription go
// before the calculator whose fields they show.
TFormZorvexCalc::~TFormZorvexCalc() = default;

QIcon TFormZorvexCalc::ApplicationIcon() { return calculator_glyph::ApplicationIcon(); }

void TFormZorvexCalc::SetUpWindow() {
  setObjectName("FormZorvexCalc");
  setWindowTitle(kTitle);
  QGuiApplication::setDesktopFileName(kApplicationId);
  setWindowIcon(ApplicationIcon());
  // A single fixed border with the system menu, minimize and close buttons:
  // with the fixed size below, the window manager offers neither resizing nor
  // maximising, in its menu or elsewhere.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(kClientWidth, kClientHeight);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  setPalette(colours);
  setAutoFillBackground(true);
}

// F2 and the context menu of the window's background; the fields keep their
// own menus, and the layout is untouched.
void TFormZorvexCalc::CreateDetailsAction() {
  auto* details = new QAction(QStringLiteral("&Details…"), this);
  details->setObjectName("ActionDetails");
  details->setShortcut(Qt::Key_F2);
  details->setShortcutContext(Qt::WindowShortcut);
  connect(details, &QAction::triggered, this, [this] { OpenDetails(); });
  addAction(details);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

DetailsWindow* TFormZorvexCalc::OpenDetails() {
  if (!details_) details_ = new DetailsWindow(*this);
  details_->Open();
  return details_;
}

DetailsWindow* TFormZorvexCalc::Details() const { return details_; }

void TFormZorvexCalc::CreateControls() {
  std::vector<QGroupBox*> groups;
  for (const layout::Group& spec : layout::Groups()) {
    auto group = std::make_unique<QGroupBox>(spec.caption, this);
    group->setObjectName(spec.name);
    group->setGeometry(ToQRect(spec.box));
    groups.push_back(group.get());
    top_controls_.push_back(std::move(group));
  }
  std::vector<std::pair<FieldId, QWidget*>> controls;
  for (const layout::Row& row : layout::Rows()) {
    QWidget* group = groups[static_cast<std::size_t>(row.group)];
    auto* label = new QLabel(row.caption, group);
    label->setObjectName(row.label_name);
    label->setGeometry(ToQRect(row.label_box));
    QWidget* control = CreateControl(row.field, group);
    control->setObjectName(zorvex::SpecOf(row.field).name);
    control->setGeometry(ToQRect(row.control_box));
    control->setAccessibleName(zorvex::SpecOf(row.field).label);
    label->setBuddy(control);
    controls.emplace_back(row.field, control);
  }
  CreateCalculateButton();
  SetTabOrder(controls);
}

QWidget* TFormZorvexCalc::CreateControl(FieldId id, QWidget* group) {
  zorvex::Field& field = calculator_[id];
  SpinEditBase* edit = nullptr;
  switch (field.Kind()) {
    case FieldKind::Integer:
      edit = new TSpinEdit(field, group);
      break;
    case FieldKind::Float:
      edit = new TFloatSpinEdit(field, group);
      break;
    case FieldKind::Choice:
      return CreateChoice(group);
    case FieldKind::Result:
      break;
  }
  if (edit) {
    edits_.emplace_back(id, edit);
    // An edit clears the field's mark; the run's own writes are marked after it.
    connect(edit, &SpinEditBase::Change, this, [this, id, edit] {
      if (!calculator_.Calculating())
        edit->SetLeftFromPreviousRun(calculator_.IsLeftFromPreviousRun(id));
    });
    return edit;
  }
  auto* result = new ResultLabel(FromStd(field.Text()), group);
  result->SetDecimalSeparator(FromStd(calculator_.Fields().DecimalSeparator()));
  results_.emplace_back(id, result);
  return result;
}

QComboBox* TFormZorvexCalc::CreateChoice(QWidget* group) {
  // A drop-down list: the user selects, never types.
  CbZvxMicrosteps = new QComboBox(group);
  CbZvxMicrosteps->setEditable(false);
  for (int i = 0; i < zorvex::Field::kChoiceItemCount; ++i) {
    CbZvxMicrosteps->addItem(FromStd(zorvex::ChoiceItemText(i)));
  }
  CbZvxMicrosteps->setMaxVisibleItems(zorvex::Field::kChoiceItemCount);
  ShowChoice();
  // activated: the user's selections only, by mouse, keys or wheel.
  connect(CbZvxMicrosteps, &QComboBox::activated, this,
          [this](int index) { calculator_.Select(index); });
  choice_subscription_ =
      calculator_[FieldId::CbZvxMicrosteps].Subscribe([this](zorvex::Field&) { ShowChoice(); });
  return CbZvxMicrosteps;
}

void TFormZorvexCalc::CreateCalculateButton() {
  auto button = std::make_unique<QPushButton>(layout::kButton.caption, this);
  BtnCalculate = button.get();
  top_controls_.push_back(std::move(button));
  BtnCalculate->setObjectName(layout::kButton.name);
  BtnCalculate->setGeometry(ToQRect(layout::kButton.box));
  BtnCalculate->setIcon(calculator_glyph::Icon());
  BtnCalculate->setIconSize({calculator_glyph::kSize, calculator_glyph::kSize});
  // A click takes the focus, so that a field being edited is left (and
  // normalised) before the run; Alt+C clicks without moving it.
  BtnCalculate->setFocusPolicy(Qt::StrongFocus);
  // Enter presses the focused button, as Space does.
  BtnCalculate->installEventFilter(this);
  connect(BtnCalculate, &QPushButton::clicked, this, &TFormZorvexCalc::BtnCalculateClick);
}

void TFormZorvexCalc::SetTabOrder(const std::vector<std::pair<FieldId, QWidget*>>& controls) {
  // The button follows the fields.
  QWidget* previous = nullptr;
  for (FieldId id : layout::FocusOrder()) {
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [id](const auto& control) { return control.first == id; });
    if (previous) setTabOrder(previous, found->second);
    previous = found->second;
  }
  setTabOrder(previous, BtnCalculate);
}

void TFormZorvexCalc::ApplyFonts() {
  // The font is narrowed, if needed, until every label and group caption fits
  // the box the layout gives it.
  std::vector<fitted_font::Caption> captions;
  for (const QLabel* label : findChildren<QLabel*>()) {
    if (label->frameShape() == QFrame::NoFrame) captions.push_back({label->text(), label->width()});
  }
  for (const QGroupBox* group : findChildren<QGroupBox*>()) {
    captions.push_back({group->title(), group->width() - 16});
  }
  setFont(fitted_font::NarrowedToFit(fitted_font::Preferred(layout::kFontPixels), captions));
  BtnCalculate->setFont(fitted_font::Preferred(layout::kButton.font_pixels));
}

void TFormZorvexCalc::showEvent(QShowEvent* event) {
  // Centred on the desktop the first time it is shown.
  if (!centred_ && !isMinimized()) {
    centred_ = true;
    if (const QScreen* desktop = screen()) {
      setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                      desktop->availableGeometry()));
    }
  }
  QWidget::showEvent(event);
}

bool TFormZorvexCalc::eventFilter(QObject* watched, QEvent* event) {
  if (watched == BtnCalculate && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain && !key->isAutoRepeat()) {
      BtnCalculate->animateClick();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TFormZorvexCalc::BtnCalculateClick() {
  // The run's fault is caught here, at the edge of the event handler, and
  // shown by the top-level fault handler: it must not unwind through Qt.
  std::exception_ptr fault;
  try {
    calculator_.PressCalculate();
  } catch (...) {
    fault = std::current_exception();
  }
  // Fields written before a fault keep their new text: show them either way.
  ShowResults();
  MarkLeftFromPreviousRun();
  emit Calculated();
  if (fault) ShowFault(fault);
  ShowUnreachedNotice();
}

void TFormZorvexCalc::MarkLeftFromPreviousRun() {
  for (const auto& [id, edit] : edits_)
    edit->SetLeftFromPreviousRun(calculator_.IsLeftFromPreviousRun(id));
  for (const auto& [id, result] : results_)
    result->SetLeftFromPreviousRun(calculator_.IsLeftFromPreviousRun(id));
}

void TFormZorvexCalc::ShowFault(const std::exception_ptr& fault) {
  // The fault's own description, then its cause as the fields show it. The
  // box opens outside the catch block: no exception is in flight while it
  // delivers events.
  QString message;
  try {
    std::rethrow_exception(fault);
  } catch (const zorvex::ArithmeticFault& arithmetic) {
    message = FromStd(zorvex::DescribeFault(arithmetic, calculator_));
  } catch (...) {
    message = fault_reporting::FaultMessage(fault);
  }
  fault_reporting::ShowFault(message);
}

void TFormZorvexCalc::ShowResults() {
  for (const auto& [id, result] : results_) result->SetResult(FromStd(calculator_.Text(id)));
}

void TFormZorvexCalc::ShowChoice() {
  CbZvxMicrosteps->setCurrentIndex(calculator_[FieldId::CbZvxMicrosteps].SelectedIndex());
}

QMessageBox* TFormZorvexCalc::UnreachedNotice() const { return unreached_notice_; }

void TFormZorvexCalc::ShowUnreachedNotice() {
  // The notice speaks of the last run only.
  if (unreached_notice_) unreached_notice_->close();
  const std::string text = RunNoticeText(calculator_);
  if (text.empty()) return;

  // Not modal and not taking the focus: the user reads it and goes on.
  auto* notice =
      new QMessageBox(QMessageBox::Information, kTitle, FromStd(text), QMessageBox::Ok, this);
  notice->setObjectName("UnreachedNotice");
  notice->setWindowModality(Qt::NonModal);
  notice->setAttribute(Qt::WA_DeleteOnClose);
  notice->setAttribute(Qt::WA_ShowWithoutActivating);
  unreached_notice_ = notice;
  // A message box takes its final size only as it is shown.
  notice->show();
  PlaceBesideWindow(*notice);
}

void TFormZorvexCalc::PlaceBesideWindow(QWidget& notice) const {
  // Beside the window, else below, left or above it, wherever it fits on the
  // screen whole; where it fits nowhere, to the right, kept on the screen.
  const QRect window = frameGeometry();
  const QScreen* desktop = screen();
  const QRect room = desktop ? desktop->availableGeometry() : window;
  // The notice's frame is not known before it is shown: allow for one as
  // thick as the window's.
  const QMargins frame(geometry().left() - window.left(), geometry().top() - window.top(),
                       window.right() - geometry().right(), window.bottom() - geometry().bottom());
  const QSize size = notice.size().grownBy(frame);
  const QPoint candidates[] = {
      {window.right() + 1 + kNoticeGap, window.top()},
      {window.left(), window.bottom() + 1 + kNoticeGap},
      {window.left() - kNoticeGap - size.width(), window.top()},
      {window.left(), window.top() - kNoticeGap - size.height()},
  };
  QPoint place = candidates[0];
  for (const QPoint& candidate : candidates) {
    if (room.contains(QRect(candidate, size))) {
      place = candidate;
      break;
    }
  }
  place.setX(
      std::clamp(place.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
  place.setY(
      std::clamp(place.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
  // Until the window manager has framed the notice, a move places its inside:
  // leave room for the frame's title and edge.
  if (notice.frameGeometry().topLeft() == notice.geometry().topLeft()) {
    place += QPoint(frame.left(), frame.top());
  }
  notice.move(place);
}
