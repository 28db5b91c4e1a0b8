// SPDX-License-Identifier: MIT
// The float spin field: range, stepping, key filter, normal form on Enter and
// on leaving, and its change notices.
#include <QMenu>

#include "FieldModel.h"
#include "FloatSpinEdit.h"
#include "spin_test_support.h"

namespace {

// Puts a TFloatSpinEdit in edit_; the inherited helpers type, paste, press keys and move the
// focus, and count change notices and beeps.
class FloatSpinEditTest : public SpinFieldTest<TFloatSpinEdit> {
 protected:
  // The range of the calculator's velocity fields.
  void UseVelocityRange() {
    // The two bounds must differ for clamping to take place. A new field has 0 for both, which
    // means no range.
    edit_->SetMinValue(0);
    edit_->SetMaxValue(499756);
  }
};

// With both bounds at 0 the field starts unranged. Its first text "0.0" is not the normal form of
// zero, which the next test relies on.
TEST_F(FloatSpinEditTest, StartsAsAnUnrangedFieldShowingZeroPointZero) {
  EXPECT_EQ(edit_->text(), "0.0");
  EXPECT_EQ(edit_->MinValue(), 0);
  EXPECT_EQ(edit_->MaxValue(), 0);
  EXPECT_EQ(edit_->Increment(), 1);
  EXPECT_TRUE(edit_->EditorEnabled());
  ASSERT_NE(edit_->Button(), nullptr);
  EXPECT_EQ(edit_->Button()->parentWidget(), edit_);
  EXPECT_EQ(edit_->Button()->width(), SpinButton::kInitialWidth);
}

// The number stays zero, but the rewrite from "0.0" to "0" changes the text, and the notice
// follows the text. Entering the field alone raises none.
TEST_F(FloatSpinEditTest, FocusInAndOutTurnsZeroPointZeroIntoZeroWithOneNotice) {
  Focus();
  EXPECT_EQ(Changes(), 0);
  Leave();
  EXPECT_EQ(edit_->text(), "0");
  EXPECT_EQ(Changes(), 1);
}

// Leaving reads the text, clamps the number to 0..499756 and writes it back in its shortest form.
// So 600000 becomes 499756, -3 becomes 0 and "00012.000" becomes "12". Empty text ends as the
// minimum, 0.
TEST_F(FloatSpinEditTest, LeavingNormalisesAndClamps) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {{"600000", "499756"}, {"1.50", "1.5"}, {"-3", "0"},
                        {"00012.000", "12"},  {"+7", "7"},     {"", "0"}};
  UseVelocityRange();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Focus();
    // Clears what the case before left behind. The last case types nothing, so without this the
    // "7" would stay and empty text would go untested.
    edit_->selectAll();
    QTest::keyClick(edit_, Qt::Key_Delete);
    Type(c.typed);
    Leave();
    EXPECT_EQ(edit_->text(), c.shown);
  }
}

// A paste is not held to the key filter, so letters can get into the field this way. Value()
// answers with the minimum and leaves the text as it is; only leaving the field replaces it.
TEST_F(FloatSpinEditTest, PastedTextThatIsNoNumberReadsAsMinimumAndBecomesIt) {
  UseVelocityRange();
  PasteOver("abc");
  EXPECT_EQ(edit_->text(), "abc");
  EXPECT_EQ(edit_->Value(), 0);
  Leave();
  EXPECT_EQ(edit_->text(), "0");
}

// Typing "12" changes the text twice, once per character, hence two notices. A write that yields
// the text already shown raises none, so only the write of 13 brings the count to 3.
TEST_F(FloatSpinEditTest, EveryTextChangeRaisesOneNotice) {
  Type("12");
  EXPECT_EQ(Changes(), 2);
  edit_->SetValue(12);  // shows "12" already
  EXPECT_EQ(Changes(), 2);
  edit_->SetValue(13);
  EXPECT_EQ(Changes(), 3);
}

// A step reads the text, adds the increment, clamps and writes. "abc" reads as the minimum 0 and
// becomes 1; 499755.5 + 1 = 499756.5 is cut to 499756. At the maximum the text does not change, so
// there is neither a notice nor a beep.
TEST_F(FloatSpinEditTest, UpArrowStepsFromTheValueRead) {
  struct Case {
    const char* before;
    const char* after;
    int notices;
  };
  const Case cases[] = {
      {"abc", "1", 1}, {"2.5", "3.5", 1}, {"499756", "499756", 0}, {"499755.5", "499756", 1}};
  UseVelocityRange();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    PasteOver(c.before);
    // The paste raises a notice of its own, which must not count towards the step's.
    ResetSpies();
    Press(Qt::Key_Up);
    EXPECT_EQ(edit_->text(), c.after);
    EXPECT_EQ(Changes(), c.notices);
    EXPECT_EQ(Beeps(), 0);
  }
}

// From 2, one step down gives 1.75, two up give 2.25 and one down gives 2. A quarter is exact in
// binary, so the texts carry no rounding digits.
TEST_F(FloatSpinEditTest, DownArrowAndButtonsStepByTheIncrement) {
  edit_->SetIncrement(0.25);
  edit_->SetValue(2);
  Press(Qt::Key_Down);
  EXPECT_EQ(edit_->text(), "1.75");
  QTest::mouseClick(edit_->Button(), Qt::LeftButton, {}, UpperHalf(edit_->Button()));
  QTest::mouseClick(edit_->Button(), Qt::LeftButton, {}, UpperHalf(edit_->Button()));
  EXPECT_EQ(edit_->text(), "2.25");
  QTest::mouseClick(edit_->Button(), Qt::LeftButton, {}, LowerHalf(edit_->Button()));
  EXPECT_EQ(edit_->text(), "2");
}

// The press itself does not step. Two timer firings take the value from 0 to 2, and the release
// completes a click that adds the third step, so there are three changes in all.
TEST_F(FloatSpinEditTest, HoldingAButtonKeepsStepping) {
  SpinButton* button = edit_->Button();
  QTest::mousePress(button, Qt::LeftButton, {}, UpperHalf(button));
  FireTimer(button->RepeatTimer());
  FireTimer(button->RepeatTimer());
  EXPECT_EQ(edit_->text(), "2");
  QTest::mouseRelease(button, Qt::LeftButton, {}, UpperHalf(button));
  EXPECT_EQ(edit_->text(), "3");
  EXPECT_EQ(Changes(), 3);
}

TEST_F(FloatSpinEditTest, PressingAButtonGivesTheFieldTheFocus) {
  // The focus has to start elsewhere, or the check below would pass without the press moving it.
  other_->setFocus(Qt::TabFocusReason);
  QTest::mouseClick(edit_->Button(), Qt::LeftButton, {}, UpperHalf(edit_->Button()));
  EXPECT_TRUE(edit_->hasFocus());
  EXPECT_EQ(edit_->text(), "1");
}

// Each of the three steps is answered by a beep and leaves the text alone. Read-only stops the
// user's changes but not the field's own rewriting, which still happens on leaving and on Enter.
TEST_F(FloatSpinEditTest, ReadOnlyFieldOnlyBeepsOnStepsButStillNormalises) {
  PasteOver("1.50");
  edit_->setReadOnly(true);
  ResetSpies();
  Press(Qt::Key_Up);
  Press(Qt::Key_Down);
  QTest::mouseClick(edit_->Button(), Qt::LeftButton, {}, UpperHalf(edit_->Button()));
  EXPECT_EQ(edit_->text(), "1.50");
  EXPECT_EQ(Beeps(), 3);
  Leave();
  EXPECT_EQ(edit_->text(), "1.5");

  // A read-only line edit takes no paste, so the flag is lifted just long enough to put in a text
  // that is not in normal form.
  edit_->setReadOnly(false);
  PasteOver("2.50");
  edit_->setReadOnly(true);
  Press(Qt::Key_Return);
  EXPECT_EQ(edit_->text(), "2.5");
}

// Disabling the editor blocks changes made through the text, Backspace included, while the arrow
// keys and buttons still change the value. This differs from read-only, where steps are refused
// too.
TEST_F(FloatSpinEditTest, EditorDisabledRefusesTypingAndPasteButSteps) {
  edit_->SetValue(4);
  edit_->SetEditorEnabled(false);
  ResetSpies();
  Type("5");
  EXPECT_EQ(Beeps(), 1);
  QTest::keyClick(edit_, Qt::Key_Backspace);
  EXPECT_EQ(Beeps(), 2);
  PasteOver("9");
  EXPECT_EQ(edit_->text(), "4");
  EXPECT_EQ(Changes(), 0);

  QTest::mouseClick(edit_->Button(), Qt::LeftButton, {}, UpperHalf(edit_->Button()));
  EXPECT_EQ(edit_->text(), "5");
  Press(Qt::Key_Up);
  EXPECT_EQ(edit_->text(), "6");
}

TEST_F(FloatSpinEditTest, EditorDisabledSwallowsCut) {
  edit_->SetValue(45);
  edit_->SetEditorEnabled(false);
  Focus();
  edit_->selectAll();
  QTest::keyClick(edit_, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(edit_->text(), "45");
  // The refused cut left the text selected, so the same key now removes "45" and puts it on the
  // clipboard.
  edit_->SetEditorEnabled(true);
  QTest::keyClick(edit_, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(edit_->text(), "");
  EXPECT_EQ(QApplication::clipboard()->text(), "45");
}

// The filter drops the "e", so "1e5" ends as "15" with one beep. The field itself still writes
// small numbers with an exponent and reads one back: a pasted "1e3" is 1000.
TEST_F(FloatSpinEditTest, LetterEIsRefusedButScientificTextArrivesByWriteAndPaste) {
  Type("1e5");
  EXPECT_EQ(edit_->text(), "15");
  EXPECT_EQ(Beeps(), 1);

  edit_->SetValue(0.000012);
  EXPECT_EQ(edit_->text(), "1.2E-5");
  PasteOver("1e3");
  EXPECT_EQ(edit_->Value(), 1000);
}

// The first Enter changes "7.0" to "7", which gives one notice and one beep. The second finds
// nothing to rewrite but beeps all the same. Neither moves the focus.
TEST_F(FloatSpinEditTest, EnterRewritesInNormalFormAndBeeps) {
  PasteOver("7.0");
  ResetSpies();
  Press(Qt::Key_Return);
  EXPECT_EQ(edit_->text(), "7");
  EXPECT_EQ(Changes(), 1);
  EXPECT_EQ(Beeps(), 1);
  Press(Qt::Key_Enter);  // the keypad's
  EXPECT_EQ(Beeps(), 2);
  EXPECT_TRUE(edit_->hasFocus());
}

// Equality of the bounds switches clamping off, whatever their value: with 3 and 3, 1e12 passes
// unchanged. It is also written out in digits, without an exponent.
TEST_F(FloatSpinEditTest, EqualMinimumAndMaximumMeanNoClamping) {
  edit_->SetValue(-5);
  EXPECT_EQ(edit_->text(), "-5");
  edit_->SetMinValue(3);
  edit_->SetMaxValue(3);
  edit_->SetValue(1e12);
  EXPECT_EQ(edit_->text(), "1000000000000");
}

// A bound itself counts as inside the range, as -1 in -1..1 shows. Equal bounds let everything
// through, even 1e300 for 2..2.
TEST_F(FloatSpinEditTest, ClampValueKeepsToTheRange) {
  struct Case {
    double min, max, x, clamped;
  };
  const Case cases[] = {{0, 499756, 600000, 499756}, {0, 499756, -1, 0},
                        {0, 499756, 12.5, 12.5},     {0, 0, -5, -5},
                        {2, 2, 1e300, 1e300},        {-1, 1, -1, -1}};
  for (const Case& c : cases) {
    edit_->SetMinValue(c.min);
    edit_->SetMaxValue(c.max);
    EXPECT_EQ(edit_->ClampValue(c.x), c.clamped) << c.min << ".." << c.max << " " << c.x;
  }
}

// The setters only store their values. A text that no longer fits the new range stays until
// something rewrites it, though a read already uses the new minimum.
TEST_F(FloatSpinEditTest, SettingTheStoredValuesLeavesTheTextAlone) {
  PasteOver("abc");
  ResetSpies();
  edit_->SetMinValue(5);
  edit_->SetMaxValue(10);
  edit_->SetIncrement(2);
  edit_->SetEditorEnabled(false);
  EXPECT_EQ(edit_->text(), "abc");
  EXPECT_EQ(Changes(), 0);
  EXPECT_EQ(edit_->Value(), 5);  // the minimum, unclamped reads aside
}

// Clamping belongs to writing, stepping and leaving, so a caller of Value() can get a number above
// the maximum. Blanks around the number are ignored.
TEST_F(FloatSpinEditTest, ValueReadIsNotClamped) {
  UseVelocityRange();
  PasteOver("600000");
  EXPECT_EQ(edit_->Value(), 600000);
  PasteOver(" 2.5 ");
  EXPECT_EQ(edit_->Value(), 2.5);
}

TEST(FloatSpinEditSeparatorTest, OwnFieldUsesTheLocaleSeparator) {
  const zorvex::testing::ScopedDefaultLocale english(
      QLocale(QLocale::English, QLocale::UnitedStates));
  // German is the default locale only while the field is constructed. SetValue runs under English
  // again and still writes "2,5", so the separator is fixed at construction.
  const auto edit = [] {
    const zorvex::testing::ScopedDefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
    return std::make_unique<TFloatSpinEdit>();
  }();
  edit->SetValue(2.5);
  EXPECT_EQ(edit->text(), "2,5");
  EXPECT_TRUE(edit->AcceptsChar(u','));
  EXPECT_FALSE(edit->AcceptsChar(u'.'));
}

TEST(FloatSpinEditBindingTest, ShowsAModelFieldAndWritesTypingIntoIt) {
  const zorvex::testing::ScopedDefaultLocale english(
      QLocale(QLocale::English, QLocale::UnitedStates));
  // Declared before the widget so that it is destroyed after it: the widget refers to one of the
  // model's fields.
  zorvex::FieldModel model;
  model.SetDecimalSeparator(",");
  zorvex::Field& rpm = model[zorvex::FieldId::EditRPM];
  // A bound field takes its range and separator from the model. The default locale is English
  // here, yet the comma set above is what it writes and accepts.
  auto edit = std::make_unique<TFloatSpinEdit>(rpm);
  EXPECT_EQ(&edit->Field(), &rpm);
  EXPECT_EQ(edit->text(), "0.0");
  EXPECT_EQ(edit->MaxValue(), 29985352);

  QSignalSpy changes(edit.get(), &SpinEditBase::Change);
  // A write on the model's side reaches the widget and raises the same single notice as a change
  // made in the widget.
  rpm.WriteFloat(1.5);
  EXPECT_EQ(edit->text(), "1,5");
  EXPECT_EQ(changes.count(), 1);

  edit->setText("");
  QTest::keyClicks(edit.get(), "3,25");
  EXPECT_EQ(rpm.Text(), "3,25");
  EXPECT_EQ(rpm.ReadFloat(), 3.25);

  // The field outlives the widget and forgets it.
  edit.reset();
  rpm.WriteFloat(8);
  EXPECT_EQ(rpm.Text(), "8");
}

}  // namespace
