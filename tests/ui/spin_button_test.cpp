// SPDX-License-Identifier: MIT
// The up/down button pair: clicks, auto-repeat and focus hand-over.
#include "SpinButton.h"
#include "spin_test_support.h"

namespace {

// A button beside two line edits. One is the button's focus control; the other holds the focus at
// the start, so that a test can see it move.
class SpinButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(100, 60);
    focus_control_ = new QLineEdit(&window_);
    focus_control_->setGeometry(0, 0, 60, 22);
    other_ = new QLineEdit(&window_);
    other_->setGeometry(0, 30, 60, 22);
    button_ = new SpinButton(&window_);
    button_->setGeometry(70, 0, 15, 20);
    button_->SetFocusControl(focus_control_);
    window_.show();
    window_.activateWindow();
    // Only an active window gives its widgets the focus, so the focus checks depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    other_->setFocus();
  }

  // Parent and owner of the widgets below, which are plain pointers and must not be deleted
  // separately.
  QWidget window_;
  QLineEdit* focus_control_ = nullptr;
  QLineEdit* other_ = nullptr;
  SpinButton* button_ = nullptr;
};

TEST(SpinButtonCreationTest, Is15By17AndTakesNoFocus) {
  SpinButton button;
  EXPECT_EQ(button.size(), QSize(15, 17));
  EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
}

// Only the left button counts: the right click on the upper half leaves the count of up clicks at
// 1.
TEST_F(SpinButtonTest, ClickOnAHalfEmitsItsClickOnce) {
  QSignalSpy up(button_, &SpinButton::UpClick);
  QSignalSpy down(button_, &SpinButton::DownClick);
  QTest::mouseClick(button_, Qt::LeftButton, {}, UpperHalf(button_));
  QTest::mouseClick(button_, Qt::LeftButton, {}, LowerHalf(button_));
  QTest::mouseClick(button_, Qt::LeftButton, {}, LowerHalf(button_));
  QTest::mouseClick(button_, Qt::RightButton, {}, UpperHalf(button_));
  EXPECT_EQ(up.count(), 1);
  EXPECT_EQ(down.count(), 2);
}

// The press only starts the timer. Its first firing emits a click and shortens the interval from
// 400 to 100; three firings and the release make four clicks.
TEST_F(SpinButtonTest, HoldingRepeatsAfter400ThenEvery100Ms) {
  QSignalSpy up(button_, &SpinButton::UpClick);
  QTimer* timer = button_->RepeatTimer();
  QTest::mousePress(button_, Qt::LeftButton, {}, UpperHalf(button_));
  EXPECT_EQ(up.count(), 0);
  ASSERT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 400);

  FireTimer(timer);
  EXPECT_EQ(up.count(), 1);
  EXPECT_EQ(timer->interval(), 100);
  FireTimer(timer);
  FireTimer(timer);
  EXPECT_EQ(up.count(), 3);
  EXPECT_EQ(timer->interval(), 100);

  QTest::mouseRelease(button_, Qt::LeftButton, {}, UpperHalf(button_));
  EXPECT_EQ(up.count(), 4);  // the release completes a click
  EXPECT_FALSE(timer->isActive());

  // The next hold starts with the long pause again.
  QTest::mousePress(button_, Qt::LeftButton, {}, LowerHalf(button_));
  EXPECT_EQ(timer->interval(), 400);
  QTest::mouseRelease(button_, Qt::LeftButton, {}, LowerHalf(button_));
}

// While the pointer is off the pressed half, a firing emits nothing, but the repeat resumes when
// it returns. A release on the other half clicks neither: that half was never pressed, so down
// stays at 0.
TEST_F(SpinButtonTest, DraggingOffTheHalfPausesTheRepeatAndCancelsTheClick) {
  QSignalSpy up(button_, &SpinButton::UpClick);
  QSignalSpy down(button_, &SpinButton::DownClick);
  QTest::mousePress(button_, Qt::LeftButton, {}, UpperHalf(button_));
  QTest::mouseMove(button_, LowerHalf(button_));
  FireTimer(button_->RepeatTimer());
  EXPECT_EQ(up.count(), 0);
  QTest::mouseMove(button_, UpperHalf(button_));
  FireTimer(button_->RepeatTimer());
  EXPECT_EQ(up.count(), 1);
  QTest::mouseMove(button_, LowerHalf(button_));
  QTest::mouseRelease(button_, Qt::LeftButton, {}, LowerHalf(button_));
  EXPECT_EQ(up.count(), 1);
  EXPECT_EQ(down.count(), 0);
}

TEST_F(SpinButtonTest, PressingGivesTheFocusControlTheFocus) {
  ASSERT_TRUE(other_->hasFocus());
  // Press and release are sent separately to show that the focus moves on the press already.
  QTest::mousePress(button_, Qt::LeftButton, {}, LowerHalf(button_));
  EXPECT_TRUE(focus_control_->hasFocus());
  QTest::mouseRelease(button_, Qt::LeftButton, {}, LowerHalf(button_));
  EXPECT_TRUE(focus_control_->hasFocus());
}

}  // namespace
