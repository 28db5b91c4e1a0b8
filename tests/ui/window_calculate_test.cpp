// SPDX-License-Identifier: MIT
// The window driving the calculator through real widgets and events: typing,
// focus changes, the microsteps choice, mouse clicks and Alt+C on Calculate,
// the error box and the notice about unreachable requests.
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QScreen>

#include "Arithmetic.h"
#include "case_name.h"
#include "window_test_support.h"

using zorvex::FieldId;
using F = zorvex::FieldId;

namespace {

// Every text the window shows for the calculator's fields.
std::vector<QString> ShownTexts(TFormZorvexCalc& window) {
  std::vector<QString> texts;
  for (const auto& spec : zorvex::FieldSpecs()) {
    const QWidget* control = window.findChild<QWidget*>(spec.name);
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) texts.push_back(edit->text());
    if (const auto* label = qobject_cast<const QLabel*>(control)) texts.push_back(label->text());
    if (const auto* choice = qobject_cast<const QComboBox*>(control)) {
      texts.push_back(choice->currentText());
    }
  }
  return texts;
}

}  // namespace

TEST_F(WindowTest, StartsWithTheInitialTextsAndAnEmptyQueue) {
  for (const auto& spec : zorvex::FieldSpecs()) {
    const QWidget* control = Control(spec.name);
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
      EXPECT_EQ(edit->text(), spec.initial_text) << spec.name;
    } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
      EXPECT_EQ(label->text(), spec.initial_text) << spec.name;
    } else {
      EXPECT_EQ(qobject_cast<const QComboBox*>(control)->currentText(), "16");
    }
  }
  EXPECT_TRUE(Calc().ChangeQueue().empty());
  EXPECT_FALSE(Calc().Calculating());
}

TEST_F(WindowTest, TypicalRequestFindsTheRegistersForAMicrostepFrequency) {
  TypeInto(F::EditMicrostepFreq, "1000");
  EXPECT_EQ(Text(F::EditMicrostepFreq), "1000");
  ClickCalculate();
  EXPECT_EQ(FocusName(), "BtnCalculate");
  EXPECT_EQ(Edit(F::EditZvxPulseDiv)->text(), "8");
  EXPECT_EQ(Edit(F::EditZvxVelocity)->text(), "1049");
  EXPECT_EQ(Edit(F::EditMicrostepFreq)->text(), "1000.40435791016");
  EXPECT_TRUE(Calc().ChangeQueue().empty());
  // The static results show what the run wrote.
  for (FieldId id : {F::StaticTimeToVelocity, F::StaticFullstepsToVelocity,
                     F::StaticMicrostepsToVelocity, F::StaticPMul, F::StaticPDiv}) {
    const QString shown = Control<QLabel>(zorvex::SpecOf(id).name)->text();
    EXPECT_EQ(shown.toStdString(), Text(id)) << zorvex::SpecOf(id).name;
    EXPECT_FALSE(shown.isEmpty()) << zorvex::SpecOf(id).name;
  }
  EXPECT_EQ(window_->UnreachedNotice(), nullptr);
}

TEST_F(WindowTest, FirstRunAtTheInitialValuesFillsTheAccelerationAndResults) {
  ClickCalculate();
  EXPECT_EQ(Edit(F::EditMicrostepFreq)->text(), "0");
  EXPECT_EQ(Edit(F::EditMicrostepHz_s)->text(), "476837.158203125");
  EXPECT_EQ(Edit(F::EditRPM_s)->text(), "4470.3483581543");
  EXPECT_EQ(Control<QLabel>("StaticTimeToVelocity")->text(), "0.000000");
  EXPECT_EQ(Control<QLabel>("StaticPMul")->text(), "243");
  EXPECT_EQ(Control<QLabel>("StaticPDiv")->text(), "12");
}

// A field being edited: the mouse leaves it (clamping 40 to 15) before the
// run, Alt+C runs with the text as typed (40, whose power of two wraps).
struct PressCase {
  const char* name;
  bool with_mouse;
  const char* pulse_div_read;   // what the run reads
  const char* pulse_div_shown;  // what the field shows afterwards
  const char* focus_after;
};

class PressTest : public WindowTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressTest, MouseLeavesFieldFirstAltCDoesNot) {
  const PressCase& c = GetParam();
  TypeInto(F::EditZvxVelocity, "1000");
  TypeInto(F::EditZvxPulseDiv, "40");
  if (c.with_mouse) {
    ClickCalculate();
  } else {
    PressAltC();
  }
  EXPECT_EQ(FocusName(), c.focus_after);
  EXPECT_EQ(Edit(F::EditZvxPulseDiv)->text(), c.pulse_div_shown);

  zorvex::Calculator reference;
  reference.Type(F::EditZvxVelocity, "1000");
  reference.Type(F::EditZvxPulseDiv, c.pulse_div_read);
  reference.PressCalculate();
  for (FieldId id : {F::EditMicrostepFreq, F::EditRPM, F::EditMicrostepHz_s}) {
    EXPECT_EQ(Text(id), reference.Text(id)) << zorvex::SpecOf(id).name;
  }
  EXPECT_NE(reference.Text(F::EditMicrostepFreq), "0");
}

INSTANTIATE_TEST_SUITE_P(, PressTest,
                         ::testing::Values(PressCase{"Mouse", true, "15", "15", "BtnCalculate"},
                                           PressCase{"AltC", false, "40", "40", "EditZvxPulseDiv"}),
                         zorvex::testing::CaseName());

TEST_F(WindowTest, TabbingThroughAFloatFieldQueuesItOverAVelocityEdit) {
  TypeInto(F::EditZvxVelocity, "1049");
  const char* const path[] = {"EditZvxRampDiv", "EditZvxAMax", "CbZvxMicrosteps",
                              "EditMicrostepFreq", "EditFullstepFreq"};
  for (const char* expected : path) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(FocusName(), expected);
  }
  EXPECT_EQ(Edit(F::EditMicrostepFreq)->text(), "0");
  ClickCalculate();
  EXPECT_EQ(Edit(F::EditZvxPulseDiv)->text(), "0");
  EXPECT_EQ(Edit(F::EditZvxVelocity)->text(), "0");
}

TEST_F(WindowTest, SelectingMicrostepsAfterTypingAVelocityDropsTheVelocity) {
  TypeInto(F::EditMicrostepFreq, "1000");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  ASSERT_EQ(FocusName(), "CbZvxMicrosteps");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(Calc()[F::CbZvxMicrosteps].SelectedIndex(), 5);
  EXPECT_EQ(Calc().ChangeQueue().back(), F::CbZvxMicrosteps);
  ClickCalculate();
  EXPECT_EQ(Edit(F::EditZvxPulseDiv)->text(), "0");
  EXPECT_EQ(Edit(F::EditZvxVelocity)->text(), "0");
  EXPECT_EQ(Edit(F::EditMicrostepFreq)->text(), "0");
}

TEST_F(WindowTest, ChoiceShowsSelectionsMadeThroughTheCalculator) {
  auto* choice = Control<QComboBox>("CbZvxMicrosteps");
  Calc().Select(2);
  EXPECT_EQ(choice->currentText(), "4");
}

TEST_F(WindowTest, SecondRunWithoutEditsChangesNothing) {
  TypeInto(F::EditMicrostepFreq, "1000");
  TypeInto(F::EditRPS_s, "2.5");
  ClickCalculate();
  const std::vector<QString> after_first = ShownTexts(*window_);
  ClickCalculate();
  EXPECT_EQ(ShownTexts(*window_), after_first);
}

TEST_F(WindowTest, FaultShowsTheErrorBoxAndLeavesTheWindowUsable) {
  // The fault a run at a clock of 0 raises, its message as the core words it.
  zorvex::Calculator reference;
  reference.Type(F::EditFClk, "0");
  std::string message;
  try {
    reference.PressCalculate();
  } catch (const zorvex::ArithmeticFault& fault) {
    message = fault.what();
  }
  ASSERT_FALSE(message.empty());

  TypeInto(F::EditFClk, "0");
  {
    ModalBoxCloser closer;
    PressAltC();
    ASSERT_EQ(closer.Seen().size(), 1u);
    const SeenBox& box = closer.Seen().front();
    EXPECT_EQ(box.title, "Zorvex Calculator");
    // Its own description first, then its cause in the user's terms.
    EXPECT_EQ(box.text.toStdString(), message + "; the clock frequency is 0 Hz");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_TRUE(box.application_modal);
  }
  EXPECT_FALSE(Calc().Calculating());
  EXPECT_TRUE(window_->isVisible());
  // Alt+C left the focus in the clock field, which still holds "0" as typed.
  ASSERT_NE(window_->focusWidget(), nullptr);
  EXPECT_EQ(window_->focusWidget()->objectName(), "EditFClk");
  EXPECT_EQ(Edit(F::EditFClk)->text(), "0");

  // The window manager gives the window back the focus; the user carries on.
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  TypeInto(F::EditFClk, "16000000");
  ModalBoxCloser closer;
  ClickCalculate();
  EXPECT_TRUE(closer.Seen().empty());
  EXPECT_EQ(Edit(F::EditMicrostepHz_s)->text(), "476837.158203125");
}

TEST_F(WindowTest, UnreachableRequestGivesANoticeThatDoesNotBlock) {
  TypeInto(F::EditMicrostepFreq, "499756");
  ClickCalculate();
  QMessageBox* notice = window_->UnreachedNotice();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(notice->windowModality(), Qt::NonModal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(notice->icon(), QMessageBox::Information);
  EXPECT_TRUE(notice->text().contains("Microstep Freq. [Hz]")) << notice->text().toStdString();
  EXPECT_TRUE(notice->text().contains("499756")) << notice->text().toStdString();
  EXPECT_TRUE(notice->text().contains("cannot be reached")) << notice->text().toStdString();
  // The user carries on in the window; the next complete run closes it.
  EXPECT_EQ(FocusName(), "BtnCalculate");
  TypeInto(F::EditMicrostepFreq, "1000");
  ClickCalculate();
  EXPECT_EQ(Edit(F::EditZvxVelocity)->text(), "1049");
  QTRY_COMPARE(window_->UnreachedNotice(), nullptr);
}

TEST_F(WindowTest, FieldsUseTheDecimalSeparatorOfTheUsersLocale) {
  window_.reset();
  const zorvex::testing::ScopedDefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
  CreateWindow();
  TypeInto(F::EditMicrostepFreq, "1000");
  ClickCalculate();
  EXPECT_EQ(Edit(F::EditMicrostepFreq)->text(), "1000,40435791016");
}

TEST_F(WindowTest, TheFirstKeystrokeReplacesTheClockTextLaterActivationsKeepTheCaret) {
  ASSERT_EQ(FocusName(), "EditFClk");
  QTest::keyClicks(QApplication::focusWidget(), "8000000");
  EXPECT_EQ(Edit(F::EditFClk)->text(), "8000000");

  // Away to another window and back: the caret stays where it was.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  ASSERT_EQ(FocusName(), "EditFClk");
  QTest::keyClicks(QApplication::focusWidget(), "0");
  EXPECT_EQ(Edit(F::EditFClk)->text(), "80000000");
}

TEST_F(WindowTest, EnterAndSpacePressTheFocusedCalculateButton) {
  const struct {
    Qt::Key key;
    const char* frequency;
  } cases[] = {{Qt::Key_Return, "1000"}, {Qt::Key_Enter, "2000"}, {Qt::Key_Space, "1000"}};
  int runs = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frequency);
    zorvex::Calculator reference;
    reference.Type(F::EditMicrostepFreq, c.frequency);
    reference.PressCalculate();
    TypeInto(F::EditMicrostepFreq, c.frequency);
    Button()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Button(), c.key);
    ++runs;
    QTRY_COMPARE(runs_, runs);
    EXPECT_EQ(Text(F::EditZvxVelocity), reference.Text(F::EditZvxVelocity));
    EXPECT_EQ(FocusName(), "BtnCalculate");
  }
}

TEST_F(WindowTest, TheUnreachedNoticeCoversNoFieldAndANewRunReplacesIt) {
  const QRect screen = window_->screen()->availableGeometry();
  for (const QPoint corner : {screen.topLeft(), screen.center() - window_->rect().center()}) {
    SCOPED_TRACE(corner.x());
    window_->move(corner);
    TypeInto(F::EditMicrostepFreq, "499756");
    ClickCalculate();
    const QPointer<QMessageBox> first = window_->UnreachedNotice();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(screen.contains(first->frameGeometry())) << first->frameGeometry().x();
    if (corner == screen.topLeft()) {
      // There is room beside the window: nothing of it is covered.
      EXPECT_FALSE(first->frameGeometry().intersects(window_->frameGeometry()));
    }
    EXPECT_EQ(QApplication::activeWindow(), window_.get());
    EXPECT_EQ(FocusName(), "BtnCalculate");

    TypeInto(F::EditMicrostepFreq, "499757");
    ClickCalculate();
    QMessageBox* second = window_->UnreachedNotice();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    QTRY_VERIFY(first.isNull() || !first->isVisible());
    second->close();
  }
}
