#include "ZorvexCalcMain.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <exception>

#include "CalculatorGlyph.h"
#include "FaultReporting.h"
#include "FittedFont.h"
#include "FloatSpinEdit.h"
#include "SpinEdit.h"
#include "SystemMenu.h"

using zorvex::FieldId;

namespace {

constexpr int kFontPixels = 11;
constexpr int kButtonFontPixels = 16;

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TFormZorvexCalc::TFormZorvexCalc(QWidget* parent) : QWidget(parent) {
  SetUpWindow();
  calculator_.Fields().SetDecimalSeparator(QLocale().decimalPoint().toStdString());
  CreateControls();
  SetTabOrder();
  ApplyFonts();
  FormCreate();
}

TFormZorvexCalc::~TFormZorvexCalc() {
  calculator_[FieldId::CbZvxMicrosteps].RemoveListener(choice_listener_);
  // The views refer to the calculator's fields, and the calculator, a member,
  // is gone before ~QWidget deletes the children: delete them now.
  qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void TFormZorvexCalc::SetUpWindow() {
  setObjectName("FormZorvexCalc");
  setWindowTitle(kTitle);
  // A single fixed border with the system menu, minimize and close buttons.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(kClientWidth, kClientHeight);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  setPalette(colours);
  setAutoFillBackground(true);
}

void TFormZorvexCalc::CreateControls() {
  CreateClockAndMotorGroups();
  CreateZorvexGroup();
  CreatePMulPDivGroup();
  CreatePhysUnitsGroup();
  CreateCalculateButton();
}

void TFormZorvexCalc::CreateClockAndMotorGroups() {
  GrpClockFreq = AddGroup("GrpClockFreq", " Clock Frequency ", {8, 8, 161, 57});
  EditFClk = AddIntegerEdit(GrpClockFreq, FieldId::EditFClk, {16, 24, 81, 22});
  LblFClk = AddLabel(GrpClockFreq, "LblFClk", "Hz", {104, 28, 13, 13});
  NameAfterLabel(EditFClk, LblFClk, FieldId::EditFClk);

  GrpMotor = AddGroup("GrpMotor", " Motor Parameter ", {8, 72, 161, 57});
  LblMotorFullSteps =
      AddLabel(GrpMotor, "LblMotorFullSteps", "Full Steps / Rev.:", {16, 26, 83, 13});
  EditMotorFullSteps = AddIntegerEdit(GrpMotor, FieldId::EditMotorFullSteps, {104, 24, 49, 22});
  NameAfterLabel(EditMotorFullSteps, LblMotorFullSteps, FieldId::EditMotorFullSteps);
}

void TFormZorvexCalc::CreateZorvexGroup() {
  GrpZorvex = AddGroup("GrpZorvex", " Zorvex Register Values ", {8, 136, 161, 169});
  LblZvxPulseDiv = AddLabel(GrpZorvex, "LblZvxPulseDiv", "Pulse_Div:", {16, 26, 51, 13});
  EditZvxPulseDiv = AddIntegerEdit(GrpZorvex, FieldId::EditZvxPulseDiv, {96, 24, 57, 22});
  NameAfterLabel(EditZvxPulseDiv, LblZvxPulseDiv, FieldId::EditZvxPulseDiv);
  LblZvxVelocity = AddLabel(GrpZorvex, "LblZvxVelocity", "Velocity:", {16, 50, 40, 13});
  EditZvxVelocity = AddIntegerEdit(GrpZorvex, FieldId::EditZvxVelocity, {96, 48, 57, 22});
  NameAfterLabel(EditZvxVelocity, LblZvxVelocity, FieldId::EditZvxVelocity);
  LblZvxRampDiv = AddLabel(GrpZorvex, "LblZvxRampDiv", "Ramp_Div:", {16, 82, 53, 13});
  EditZvxRampDiv = AddIntegerEdit(GrpZorvex, FieldId::EditZvxRampDiv, {96, 80, 57, 22});
  NameAfterLabel(EditZvxRampDiv, LblZvxRampDiv, FieldId::EditZvxRampDiv);
  LblZvxAMax = AddLabel(GrpZorvex, "LblZvxAMax", "AMax:", {16, 106, 30, 13});
  EditZvxAMax = AddIntegerEdit(GrpZorvex, FieldId::EditZvxAMax, {96, 104, 57, 22});
  NameAfterLabel(EditZvxAMax, LblZvxAMax, FieldId::EditZvxAMax);
  LblZvxMicrosteps = AddLabel(GrpZorvex, "LblZvxMicrosteps", "Microsteps:", {16, 138, 54, 13});

  // A drop-down list: the user selects, never types.
  CbZvxMicrosteps = new QComboBox(GrpZorvex);
  CbZvxMicrosteps->setObjectName("CbZvxMicrosteps");
  CbZvxMicrosteps->setGeometry(96, 136, 57, 21);
  CbZvxMicrosteps->setEditable(false);
  for (int i = 0; i < zorvex::Field::kChoiceItemCount; ++i) {
    CbZvxMicrosteps->addItem(FromStd(zorvex::ChoiceItemText(i)));
  }
  CbZvxMicrosteps->setMaxVisibleItems(zorvex::Field::kChoiceItemCount);
  ShowChoice();
  NameAfterLabel(CbZvxMicrosteps, LblZvxMicrosteps, FieldId::CbZvxMicrosteps);
  // activated: the user's selections only, by mouse, keys or wheel.
  connect(CbZvxMicrosteps, &QComboBox::activated, this,
          [this](int index) { calculator_.Select(index); });
  choice_listener_ =
      calculator_[FieldId::CbZvxMicrosteps].AddListener([this](zorvex::Field&) { ShowChoice(); });
}

void TFormZorvexCalc::CreatePMulPDivGroup() {
  GrpPMulPDiv = AddGroup("GrpPMulPDiv", " PMul/PDiv Values ", {8, 312, 161, 73});
  LblPMul = AddLabel(GrpPMulPDiv, "LblPMul", "PMul:", {16, 24, 27, 13});
  StaticPMul = AddStatic(GrpPMulPDiv, FieldId::StaticPMul, {96, 24, 58, 17});
  NameAfterLabel(StaticPMul, LblPMul, FieldId::StaticPMul);
  LblPDiv = AddLabel(GrpPMulPDiv, "LblPDiv", "PDiv:", {16, 48, 26, 13});
  StaticPDiv = AddStatic(GrpPMulPDiv, FieldId::StaticPDiv, {96, 48, 58, 17});
  NameAfterLabel(StaticPDiv, LblPDiv, FieldId::StaticPDiv);
}

void TFormZorvexCalc::CreatePhysUnitsGroup() {
  QGroupBox* g = GrpPhysUnits = AddGroup("GrpPhysUnits", " Physical Units ", {184, 8, 257, 321});
  LblMicrostepFreq = AddLabel(g, "LblMicrostepFreq", "Microstep Freq. [Hz]:", {16, 26, 98, 13});
  EditMicrostepFreq = AddFloatEdit(g, FieldId::EditMicrostepFreq, {144, 24, 105, 22});
  NameAfterLabel(EditMicrostepFreq, LblMicrostepFreq, FieldId::EditMicrostepFreq);
  LblFullstepFreq = AddLabel(g, "LblFullstepFreq", "Full Step Freq. [Hz]:", {16, 50, 93, 13});
  EditFullstepFreq = AddFloatEdit(g, FieldId::EditFullstepFreq, {144, 48, 105, 22});
  NameAfterLabel(EditFullstepFreq, LblFullstepFreq, FieldId::EditFullstepFreq);
  LblRPS = AddLabel(g, "LblRPS", "Revolutions per sec.:", {16, 82, 100, 13});
  EditRPS = AddFloatEdit(g, FieldId::EditRPS, {144, 80, 105, 22});
  NameAfterLabel(EditRPS, LblRPS, FieldId::EditRPS);
  LblRPM = AddLabel(g, "LblRPM", "Revolutions per min.:", {16, 106, 99, 13});
  EditRPM = AddFloatEdit(g, FieldId::EditRPM, {144, 104, 105, 22});
  NameAfterLabel(EditRPM, LblRPM, FieldId::EditRPM);

  LblTimeToVelocity =
      AddLabel(g, "LblTimeToVelocity", "Time to reach velocity [s]:", {16, 138, 121, 13});
  StaticTimeToVelocity = AddStatic(g, FieldId::StaticTimeToVelocity, {144, 136, 104, 17});
  NameAfterLabel(StaticTimeToVelocity, LblTimeToVelocity, FieldId::StaticTimeToVelocity);
  LblFullstepsToVelocity =
      AddLabel(g, "LblFullstepsToVelocity", "Full steps to reach vel.:", {16, 162, 109, 13});
  StaticFullstepsToVelocity = AddStatic(g, FieldId::StaticFullstepsToVelocity, {144, 160, 104, 17});
  NameAfterLabel(StaticFullstepsToVelocity, LblFullstepsToVelocity,
                 FieldId::StaticFullstepsToVelocity);
  LblMicrostepsToVelocity =
      AddLabel(g, "LblMicrostepsToVelocity", "Micro steps to reach vel.:", {16, 186, 119, 13});
  StaticMicrostepsToVelocity =
      AddStatic(g, FieldId::StaticMicrostepsToVelocity, {144, 184, 104, 17});
  NameAfterLabel(StaticMicrostepsToVelocity, LblMicrostepsToVelocity,
                 FieldId::StaticMicrostepsToVelocity);

  LblMicrostepsHz_s =
      AddLabel(g, "LblMicrostepsHz_s", "Accel. micro steps [Hz/s]:", {16, 218, 121, 13});
  EditMicrostepHz_s = AddFloatEdit(g, FieldId::EditMicrostepHz_s, {144, 216, 105, 22});
  NameAfterLabel(EditMicrostepHz_s, LblMicrostepsHz_s, FieldId::EditMicrostepHz_s);
  EditFullstepsHz_s =
      AddLabel(g, "EditFullstepsHz_s", "Accel. full steps [Hz/s]:", {16, 242, 109, 13});
  EditFullstepHz_s = AddFloatEdit(g, FieldId::EditFullstepHz_s, {144, 240, 105, 22});
  NameAfterLabel(EditFullstepHz_s, EditFullstepsHz_s, FieldId::EditFullstepHz_s);
  LblRPS_s = AddLabel(g, "LblRPS_s", "Acceleration [RPS/s]:", {16, 266, 103, 13});
  EditRPS_s = AddFloatEdit(g, FieldId::EditRPS_s, {144, 264, 105, 22});
  NameAfterLabel(EditRPS_s, LblRPS_s, FieldId::EditRPS_s);
  LblRPM_s = AddLabel(g, "LblRPM_s", "Acceleration [RPM/s]:", {16, 290, 105, 13});
  EditRPM_s = AddFloatEdit(g, FieldId::EditRPM_s, {144, 288, 105, 22});
  NameAfterLabel(EditRPM_s, LblRPM_s, FieldId::EditRPM_s);
}

void TFormZorvexCalc::CreateCalculateButton() {
  BtnCalculate = new QPushButton("&Calculate", this);
  BtnCalculate->setObjectName("BtnCalculate");
  BtnCalculate->setGeometry(192, 336, 241, 49);
  BtnCalculate->setIcon(calculator_glyph::Icon());
  BtnCalculate->setIconSize({calculator_glyph::kSize, calculator_glyph::kSize});
  // A click takes the focus, so that a field being edited is left (and
  // normalised) before the run; Alt+C clicks without moving it.
  BtnCalculate->setFocusPolicy(Qt::StrongFocus);
  connect(BtnCalculate, &QPushButton::clicked, this, &TFormZorvexCalc::BtnCalculateClick);
}

void TFormZorvexCalc::SetTabOrder() {
  // Groups in the order Clock Frequency, register values, physical units,
  // PMul/PDiv (no focusable control), Motor Parameter, then the button.
  QWidget* const chain[] = {EditFClk,    EditZvxPulseDiv, EditZvxVelocity,    EditZvxRampDiv,
                            EditZvxAMax, CbZvxMicrosteps, EditMicrostepFreq,  EditFullstepFreq,
                            EditRPS,     EditRPM,         EditMicrostepHz_s,  EditFullstepHz_s,
                            EditRPS_s,   EditRPM_s,       EditMotorFullSteps, BtnCalculate};
  for (std::size_t i = 1; i < std::size(chain); ++i) {
    setTabOrder(chain[i - 1], chain[i]);
  }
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
  setFont(fitted_font::NarrowedToFit(fitted_font::Preferred(kFontPixels), captions));
  BtnCalculate->setFont(fitted_font::Preferred(kButtonFontPixels));
}

void TFormZorvexCalc::FormCreate() {
  system_menu::RemoveSizeAndMaximize(*this);
  // The change queue belongs to the calculator, created empty with it; its
  // handlers were connected after the fields took their initial texts.
}

QGroupBox* TFormZorvexCalc::AddGroup(const char* name, const char* caption, QRect geometry) {
  auto* group = new QGroupBox(caption, this);
  group->setObjectName(name);
  group->setGeometry(geometry);
  return group;
}

QLabel* TFormZorvexCalc::AddLabel(QWidget* group, const char* name, const char* text,
                                  QRect geometry) {
  auto* label = new QLabel(text, group);
  label->setObjectName(name);
  label->setGeometry(geometry);
  return label;
}

TSpinEdit* TFormZorvexCalc::AddIntegerEdit(QWidget* group, FieldId id, QRect geometry) {
  auto* edit = new TSpinEdit(calculator_[id], group);
  edit->setObjectName(zorvex::SpecOf(id).name);
  edit->setGeometry(geometry);
  return edit;
}

TFloatSpinEdit* TFormZorvexCalc::AddFloatEdit(QWidget* group, FieldId id, QRect geometry) {
  auto* edit = new TFloatSpinEdit(calculator_[id], group);
  edit->setObjectName(zorvex::SpecOf(id).name);
  edit->setGeometry(geometry);
  return edit;
}

QLabel* TFormZorvexCalc::AddStatic(QWidget* group, FieldId id, QRect geometry) {
  // A sunken read-only text of fixed size; only the program writes it.
  auto* result = new QLabel(FromStd(calculator_.Text(id)), group);
  result->setObjectName(zorvex::SpecOf(id).name);
  result->setGeometry(geometry);
  result->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  result->setLineWidth(1);
  result->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  statics_.emplace_back(id, result);
  return result;
}

void TFormZorvexCalc::NameAfterLabel(QWidget* control, QLabel* label, FieldId id) {
  control->setAccessibleName(zorvex::SpecOf(id).label);
  label->setBuddy(control);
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
  if (fault) fault_reporting::ReportFault(fault);
  ShowUnreachedNotice();
}

void TFormZorvexCalc::ShowResults() {
  for (const auto& [id, result] : statics_) result->setText(FromStd(calculator_.Text(id)));
}

void TFormZorvexCalc::ShowChoice() {
  CbZvxMicrosteps->setCurrentIndex(calculator_[FieldId::CbZvxMicrosteps].SelectedIndex());
}

QMessageBox* TFormZorvexCalc::UnreachedNotice() const { return unreached_notice_; }

void TFormZorvexCalc::ShowUnreachedNotice() {
  // The notice speaks of the last run only.
  if (unreached_notice_) unreached_notice_->close();
  const auto& unreached = calculator_.Unreached();
  if (unreached.empty()) return;

  const std::string separator = calculator_.Fields().DecimalSeparator();
  QStringList lines;
  for (const auto& request : unreached) lines << FromStd(request.Describe(separator));

  // Not modal and not taking the focus: the user reads it and goes on.
  auto* notice =
      new QMessageBox(QMessageBox::Information, kTitle, lines.join("\n\n"), QMessageBox::Ok, this);
  notice->setObjectName("UnreachedNotice");
  notice->setWindowModality(Qt::NonModal);
  notice->setAttribute(Qt::WA_DeleteOnClose);
  notice->setAttribute(Qt::WA_ShowWithoutActivating);
  unreached_notice_ = notice;
  notice->show();
}
