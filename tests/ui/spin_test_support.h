// SPDX-License-Identifier: MIT
// Shared set-up for the spin field tests: a shown, active window holding the
// field under test and a second control to move the focus to.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <memory>

#include "SpinButton.h"
#include "SpinEditBase.h"
#include "scoped_default_locale.h"

// One tick of a timer, delivered at once instead of waiting for it.
inline void FireTimer(QTimer* timer) {
  ASSERT_TRUE(timer->isActive());
  QTimerEvent tick(timer->timerId());
  QCoreApplication::sendEvent(timer, &tick);
}

inline QPoint UpperHalf(const SpinButton* button) { return {button->width() / 2, 2}; }
inline QPoint LowerHalf(const SpinButton* button) {
  return {button->width() / 2, button->height() - 3};
}

template <class Edit>
class SpinFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(300, 120);
    // First in the focus chain, so the shown window focuses it, not the field.
    other_ = new QLineEdit(&window_);
    other_->setGeometry(8, 60, 105, 22);
    edit_ = MakeEdit(&window_);
    edit_->setGeometry(8, 8, 105, 22);
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    ASSERT_TRUE(other_->hasFocus());
    changes_ = std::make_unique<QSignalSpy>(edit_, &SpinEditBase::Change);
    beeps_ = std::make_unique<QSignalSpy>(edit_, &SpinEditBase::Beeped);
  }

  virtual Edit* MakeEdit(QWidget* parent) { return new Edit(parent); }

  void Focus() { edit_->setFocus(Qt::TabFocusReason); }
  void Leave() { other_->setFocus(Qt::TabFocusReason); }
  // Types into the focused field, as a user does.
  void Type(const QString& text) {
    Focus();
    QTest::keyClicks(edit_, text);
  }
  void Press(Qt::Key key) {
    Focus();
    QTest::keyClick(edit_, key);
  }
  // Replaces the whole text by pasting over a full selection.
  void PasteOver(const QString& text) {
    Focus();
    edit_->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
  }
  void ResetSpies() {
    changes_->clear();
    beeps_->clear();
  }
  int Changes() const { return static_cast<int>(changes_->count()); }
  int Beeps() const { return static_cast<int>(beeps_->count()); }

  // Typed texts below use "." as the decimal separator.
  zorvex::testing::ScopedDefaultLocale english_{QLocale(QLocale::English, QLocale::UnitedStates)};
  QWidget window_;
  Edit* edit_ = nullptr;
  QLineEdit* other_ = nullptr;
  std::unique_ptr<QSignalSpy> changes_;
  std::unique_ptr<QSignalSpy> beeps_;
};
