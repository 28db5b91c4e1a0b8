// SPDX-License-Identifier: MIT
// Shared set-up for the calculator window tests: the shown, active window,
// its controls by layout name, a user's typing and clicks, and a watcher
// that records and closes message boxes as a user would.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "ZorvexCalcMain.h"
#include "scoped_default_locale.h"

// What a message box showed before it was closed.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  bool application_modal;
};

// While it lives, every application-modal message box that opens is
// recorded and closed with a mouse click on its OK button.
class ModalBoxCloser {
 public:
  ModalBoxCloser() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { CloseOpenBox(); });
    timer_.start(10);
  }
  const std::vector<SeenBox>& Seen() const { return seen_; }

 private:
  void CloseOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    seen_.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                     box->windowModality() == Qt::ApplicationModal});
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok != nullptr) {
      QTest::mouseClick(ok, Qt::LeftButton);
    } else {
      box->reject();
    }
  }

  QTimer timer_;
  std::vector<SeenBox> seen_;
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QGuiApplication::setApplicationDisplayName(TFormZorvexCalc::kTitle);
    CreateWindow();
  }

  void CreateWindow() {
    window_ = std::make_unique<TFormZorvexCalc>();
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QObject::connect(Button(), &QPushButton::clicked, [this] { ++runs_; });
  }

  zorvex::Calculator& Calc() { return window_->Calc(); }
  std::string Text(zorvex::FieldId id) { return Calc().Text(id); }

  template <class W = QWidget>
  W* Control(const QString& name) {
    W* control = window_->findChild<W*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }
  QLineEdit* Edit(zorvex::FieldId id) { return Control<QLineEdit>(zorvex::SpecOf(id).name); }
  QPushButton* Button() { return Control<QPushButton>("BtnCalculate"); }
  QString FocusName() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
  }

  // Clicks into the field, selects its whole text and types over it.
  void TypeInto(zorvex::FieldId id, const QString& text) {
    QLineEdit* edit = Edit(id);
    QTest::mouseClick(edit, Qt::LeftButton, {}, {6, edit->height() / 2});
    ASSERT_EQ(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
  }
  void ClickCalculate() { QTest::mouseClick(Button(), Qt::LeftButton); }
  // Alt+C on the focused control; the button clicks itself a moment later.
  void PressAltC() {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    const int runs_before = runs_;
    QTest::keyClick(focus, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(runs_ > runs_before);
  }

  void TearDown() override { window_.reset(); }

  zorvex::testing::ScopedDefaultLocale english_{QLocale(QLocale::English, QLocale::UnitedStates)};
  std::unique_ptr<TFormZorvexCalc> window_;
  int runs_ = 0;  // Calculate clicks handled, the run's own handler first
};
