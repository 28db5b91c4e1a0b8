// SPDX-License-Identifier: MIT
// The notice after a run: what was read as a minimum, then what was not
// reached, with each request quoted as the user typed it.
#include <gtest/gtest.h>

#include "RunNotice.h"
#include "calculator_fixture.h"

namespace zorvex::testing {
namespace {

TEST_F(CalculatorTest, NoticeIsEmptyAfterAnOrdinaryRun) {
  calc.Type(F::EditMicrostepFreq, "1000");
  calc.PressCalculate();
  EXPECT_EQ(RunNoticeText(calc), "");
}

// Alt+C reads the fields as typed: the notice quotes the texts, not a
// number that stands in for them.
TEST_F(CalculatorTest, NoticeSaysWhatWasReadAsAMinimumThenWhatWasNotReached) {
  calc.Type(F::EditRPM, "1e9");
  calc.Type(F::EditFClk, "16 MHz");
  calc.PressCalculate();
  EXPECT_EQ(RunNoticeText(calc),
            "Clock Frequency [Hz] holds \"16 MHz\", which is not an integer; the calculation used "
            "1.\n\n"
            "The requested Revolutions per min. of \"1e9\" cannot be reached; the largest value "
            "the registers reach is 0.000292825698852533. The registers were left unchanged.");
}

TEST_F(CalculatorTest, UnreachedRequestInNormalFormIsQuotedAsItsNumber) {
  calc.Type(F::EditRPM, "40000000");
  calc.Leave(F::EditRPM);  // clamped to the field's maximum, 29985352
  calc.PressCalculate();
  ASSERT_EQ(RunNoticeSentences(calc).size(), 1u);
  EXPECT_EQ(RunNoticeSentences(calc).front().rfind(
                "The requested Revolutions per min. of 29985352 cannot be reached", 0),
            0u);
}

}  // namespace
}  // namespace zorvex::testing
