// The calculator window: the fields in five framed groups and the Calculate
// button, bound to one calculator.
//
// The calculator owns the fields and the change queue; the window's input
// widgets are views of those fields, so the fields stay the one source of
// truth. Every control carries its layout name as its object name.
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

#include "Calculator.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QMessageBox;
class QPushButton;
class TFloatSpinEdit;
class TSpinEdit;

class TFormZorvexCalc : public QWidget {
  Q_OBJECT

 public:
  static constexpr const char* kTitle = "Zorvex Calculator";
  static constexpr int kClientWidth = 449;
  static constexpr int kClientHeight = 393;

  explicit TFormZorvexCalc(QWidget* parent = nullptr);
  ~TFormZorvexCalc() override;

  zorvex::Calculator& Calc() { return calculator_; }

  // The notice about requests the last run could not reach; null while none
  // is open.
  QMessageBox* UnreachedNotice() const;

 public slots:
  // The Calculate run. A fault is shown by the top-level fault handler.
  void BtnCalculateClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SetUpWindow();
  void CreateControls();
  void CreateClockAndMotorGroups();
  void CreateZorvexGroup();
  void CreatePMulPDivGroup();
  void CreatePhysUnitsGroup();
  void CreateCalculateButton();
  void SetTabOrder();
  void ApplyFonts();
  void FormCreate();

  QGroupBox* AddGroup(const char* name, const char* caption, QRect geometry);
  QLabel* AddLabel(QWidget* group, const char* name, const char* text, QRect geometry);
  TSpinEdit* AddIntegerEdit(QWidget* group, zorvex::FieldId id, QRect geometry);
  TFloatSpinEdit* AddFloatEdit(QWidget* group, zorvex::FieldId id, QRect geometry);
  QLabel* AddStatic(QWidget* group, zorvex::FieldId id, QRect geometry);
  void NameAfterLabel(QWidget* control, QLabel* label, zorvex::FieldId id);

  void ShowResults();
  void ShowChoice();
  void ShowUnreachedNotice();

  zorvex::Calculator calculator_;
  zorvex::Field::ListenerId choice_listener_ = 0;
  std::vector<std::pair<zorvex::FieldId, QLabel*>> statics_;
  QPointer<QMessageBox> unreached_notice_;
  bool centred_ = false;

  QGroupBox* GrpClockFreq = nullptr;
  TSpinEdit* EditFClk = nullptr;
  QLabel* LblFClk = nullptr;
  QGroupBox* GrpMotor = nullptr;
  QLabel* LblMotorFullSteps = nullptr;
  TSpinEdit* EditMotorFullSteps = nullptr;
  QGroupBox* GrpZorvex = nullptr;
  QLabel* LblZvxPulseDiv = nullptr;
  TSpinEdit* EditZvxPulseDiv = nullptr;
  QLabel* LblZvxVelocity = nullptr;
  TSpinEdit* EditZvxVelocity = nullptr;
  QLabel* LblZvxRampDiv = nullptr;
  TSpinEdit* EditZvxRampDiv = nullptr;
  QLabel* LblZvxAMax = nullptr;
  TSpinEdit* EditZvxAMax = nullptr;
  QLabel* LblZvxMicrosteps = nullptr;
  QComboBox* CbZvxMicrosteps = nullptr;
  QGroupBox* GrpPMulPDiv = nullptr;
  QLabel* LblPMul = nullptr;
  QLabel* StaticPMul = nullptr;
  QLabel* LblPDiv = nullptr;
  QLabel* StaticPDiv = nullptr;
  QGroupBox* GrpPhysUnits = nullptr;
  QLabel* LblMicrostepFreq = nullptr;
  TFloatSpinEdit* EditMicrostepFreq = nullptr;
  QLabel* LblFullstepFreq = nullptr;
  TFloatSpinEdit* EditFullstepFreq = nullptr;
  QLabel* LblRPS = nullptr;
  TFloatSpinEdit* EditRPS = nullptr;
  QLabel* LblRPM = nullptr;
  TFloatSpinEdit* EditRPM = nullptr;
  QLabel* LblTimeToVelocity = nullptr;
  QLabel* StaticTimeToVelocity = nullptr;
  QLabel* LblFullstepsToVelocity = nullptr;
  QLabel* StaticFullstepsToVelocity = nullptr;
  QLabel* LblMicrostepsToVelocity = nullptr;
  QLabel* StaticMicrostepsToVelocity = nullptr;
  QLabel* LblMicrostepsHz_s = nullptr;
  TFloatSpinEdit* EditMicrostepHz_s = nullptr;
  QLabel* EditFullstepsHz_s = nullptr;  // a label, despite its name
  TFloatSpinEdit* EditFullstepHz_s = nullptr;
  QLabel* LblRPS_s = nullptr;
  TFloatSpinEdit* EditRPS_s = nullptr;
  QLabel* LblRPM_s = nullptr;
  TFloatSpinEdit* EditRPM_s = nullptr;
  QPushButton* BtnCalculate = nullptr;
};
