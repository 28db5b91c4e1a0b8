// SPDX-License-Identifier: MIT
// The integer spin edit: unclamped and hexadecimal reads, clamped writes,
// steps of 1, and rewriting on leaving only when out of range.
#include "FieldModel.h"
#include "SpinEdit.h"
#include "spin_test_support.h"

namespace {

// The shared fixture again, with the integer field TSpinEdit in edit_.
class SpinEditTest : public SpinFieldTest<TSpinEdit> {
 protected:
  // The range of the Pulse_Div register.
  void UseRegisterRange() {
    edit_->SetMinValue(0);
    edit_->SetMaxValue(15);
  }
};

// The first text "0" already reads inside the range, so entering and leaving raises no notice,
// unlike the float field's "0.0".
TEST_F(SpinEditTest, StartsAtZeroWithoutRange) {
  EXPECT_EQ(edit_->text(), "0");
  EXPECT_EQ(edit_->MinValue(), 0);
  EXPECT_EQ(edit_->MaxValue(), 0);
  EXPECT_EQ(TSpinEdit::Increment(), 1);
  Focus();
  Leave();
  EXPECT_EQ(Changes(), 0);
}

// Between typing and leaving, a caller can read a value beyond the maximum, here 40 with a maximum
// of 15. The reset drops the notices of the two typed characters, so the one counted is the
// clamp's.
TEST_F(SpinEditTest, TypedValueOutOfRangeReadsAsTypedAndIsClampedOnLeaving) {
  UseRegisterRange();
  Type("40");
  EXPECT_EQ(edit_->Value(), 40);
  ResetSpies();
  Leave();
  EXPECT_EQ(edit_->text(), "15");
  EXPECT_EQ(Changes(), 1);
}

TEST_F(SpinEditTest, LeavingKeepsAnyTextThatReadsInsideTheRange) {
  struct Case {
    const char* pasted;
    const char* shown;
  };
  // A text that is not a number gives way to the minimum it reads as.
  const Case cases[] = {{"$10", "$10"}, {"007", "007"}, {"0xF", "0xF"},
                        {"abc", "0"},   {"-1", "0"},    {"$FFFFFFFF", "0"}};
  UseRegisterRange();
  // "$10" is hexadecimal for 16, so the maximum is raised from 15 to let it just fit and stay as
  // written.
  edit_->SetMaxValue(16);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    PasteOver(c.pasted);
    Leave();
    EXPECT_EQ(edit_->text(), c.shown);
  }
}

TEST_F(SpinEditTest, ReadsHexadecimalAndFallsBackToTheMinimum) {
  struct Case {
    const char* text;
    qint32 value;
  };
  const Case cases[] = {{"$10", 16}, {"x1f", 31}, {"0X10", 16}, {"-$10", 3},
                        {"12 ", 3},  {"abc", 3},  {"  -7", -7}};
  // A minimum of 3 tells the fallback from a plain 0. A sign before "$" or a trailing blank makes
  // the text unreadable and gives 3, while leading blanks are skipped. 31 and -7 come back
  // although they lie outside 3..15.
  edit_->SetMinValue(3);
  edit_->SetMaxValue(15);
  for (const Case& c : cases) {
    PasteOver(c.text);
    EXPECT_EQ(edit_->Value(), c.value) << c.text;
  }
}

// Up at 15 is clamped to the same text, so no notice follows. A step from "$a" reads 10 and writes
// 11 in decimal: stepping does not keep the hexadecimal form.
TEST_F(SpinEditTest, StepsByOneWithinTheRange) {
  UseRegisterRange();
  edit_->SetValue(15);
  ResetSpies();
  Press(Qt::Key_Up);
  EXPECT_EQ(edit_->text(), "15");
  EXPECT_EQ(Changes(), 0);
  Press(Qt::Key_Down);
  QTest::mouseClick(edit_->Button(), Qt::LeftButton, {}, LowerHalf(edit_->Button()));
  EXPECT_EQ(edit_->text(), "13");
  PasteOver("$a");
  Press(Qt::Key_Up);
  EXPECT_EQ(edit_->text(), "11");
}

TEST_F(SpinEditTest, WritesClampUnlessTheRangeIsEmpty) {
  UseRegisterRange();
  edit_->SetValue(40);
  EXPECT_EQ(edit_->text(), "15");
  EXPECT_EQ(edit_->ClampValue(-2), 0);
  // Makes both bounds 0, which switches clamping off, so -40 is then written as given.
  edit_->SetMaxValue(0);
  edit_->SetValue(-40);
  EXPECT_EQ(edit_->text(), "-40");
}

// Unlike the float field, Enter here does not rewrite the text: "007" keeps its zeros.
TEST_F(SpinEditTest, EnterOnlyBeeps) {
  UseRegisterRange();
  PasteOver("007");
  ResetSpies();
  Press(Qt::Key_Return);
  EXPECT_EQ(edit_->text(), "007");
  EXPECT_EQ(Changes(), 0);
  EXPECT_EQ(Beeps(), 1);
}

// The filter lets the point and a misplaced minus through, though no integer can hold them there.
// "12.3-" is then unreadable and gives the minimum, 0.
TEST_F(SpinEditTest, KeyFilterMatchesTheFloatField) {
  Type("1a2.3e-");
  EXPECT_EQ(edit_->text(), "12.3-");
  EXPECT_EQ(Beeps(), 2);
  EXPECT_EQ(edit_->Value(), 0);
}

// The arrow key and the button are refused alike, with one beep each.
TEST_F(SpinEditTest, ReadOnlyStepsOnlyBeep) {
  UseRegisterRange();
  edit_->SetValue(5);
  edit_->setReadOnly(true);
  ResetSpies();
  Press(Qt::Key_Up);
  QTest::mouseClick(edit_->Button(), Qt::LeftButton, {}, LowerHalf(edit_->Button()));
  EXPECT_EQ(edit_->text(), "5");
  EXPECT_EQ(Beeps(), 2);
}

// The widget takes its range 1..2047 from the model's field. A write of 5000 shows as 2047, and
// the step down from there lands in the field as "2046", so changes travel both ways.
TEST(SpinEditBindingTest, ShowsTheModelsRegisterField) {
  zorvex::FieldModel model;
  zorvex::Field& amax = model[zorvex::FieldId::EditZvxAMax];
  TSpinEdit edit(amax);
  EXPECT_EQ(edit.text(), "1");
  EXPECT_EQ(edit.MinValue(), 1);
  EXPECT_EQ(edit.MaxValue(), 2047);
  amax.WriteInteger(5000);
  EXPECT_EQ(edit.text(), "2047");
  QTest::keyClick(&edit, Qt::Key_Down);
  EXPECT_EQ(amax.Text(), "2046");
}

}  // namespace
