// SPDX-License-Identifier: MIT
// The calculator window: the fields in five framed groups and the Calculate
// button, bound to one calculator.
//
// The calculator owns the fields and the change queue; the window's input
// widgets are views of those fields, so the fields stay the one source of
// truth. Every control carries its layout name as its object name.
#pragma once

#include <QPointer>
#include <QWidget>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "Calculator.h"
#include "WindowDescription.h"

class DetailsWindow;
class QComboBox;
class QMessageBox;
class QPushButton;
class ResultLabel;
class SpinEditBase;

class TFormZorvexCalc : public QWidget {
  Q_OBJECT

 public:
  static constexpr const char* kTitle = zorvex::window_description::kTitle;
  static constexpr const char* kApplicationId = "org.zorvexcalc.ZorvexCalc";
  static constexpr int kClientWidth = zorvex::window_description::kClientWidth;
  static constexpr int kClientHeight = zorvex::window_description::kClientHeight;

  explicit TFormZorvexCalc(QWidget* parent = nullptr);
  ~TFormZorvexCalc() override;

  // The calculator behind the window, for the tests and the benchmarks.
  zorvex::Calculator& Calc() { return calculator_; }

  // The notice about requests the last run could not reach, for the tests;
  // null while none is open.
  QMessageBox* UnreachedNotice() const;

  // The application's icon, from its one scalable drawing.
  static QIcon ApplicationIcon();

  // The Details companion window (F2, or the window's context menu): made
  // on first need, then shown beside this window, raised and active.
  DetailsWindow* OpenDetails();
  // Null until first opened.
  DetailsWindow* Details() const;

 signals:
  // After every Calculate run, whether it went through or a fault ended it,
  // once the fields show what it wrote.
  void Calculated();

 public slots:
  // The Calculate run. A fault is shown in the error box, with its cause in
  // the user's terms; what the run did not write is marked as left from the
  // previous run until the next complete run (or an edit of that field).
  void BtnCalculateClick();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetUpWindow();
  void CreateControls();
  QWidget* CreateControl(zorvex::FieldId id, QWidget* group);
  QComboBox* CreateChoice(QWidget* group);
  void CreateCalculateButton();
  void SetTabOrder(const std::vector<std::pair<zorvex::FieldId, QWidget*>>& controls);
  void ApplyFonts();
  void CreateDetailsAction();

  void ShowResults();
  // Marks what a faulted run left from the previous run, and clears the marks.
  void MarkLeftFromPreviousRun();
  void ShowFault(const std::exception_ptr& fault);
  void ShowChoice();
  void ShowUnreachedNotice();
  void PlaceBesideWindow(QWidget& notice) const;

  // Declared first, so that it outlives every view of its fields below.
  zorvex::Calculator calculator_;
  // The groups and the button: with them go the views they hold.
  std::vector<std::unique_ptr<QWidget>> top_controls_;
  std::vector<std::pair<zorvex::FieldId, ResultLabel*>> results_;
  std::vector<std::pair<zorvex::FieldId, SpinEditBase*>> edits_;
  QComboBox* CbZvxMicrosteps = nullptr;
  QPushButton* BtnCalculate = nullptr;
  zorvex::Field::Subscription choice_subscription_;
  QPointer<QMessageBox> unreached_notice_;
  QPointer<DetailsWindow> details_;
  bool centred_ = false;
};
