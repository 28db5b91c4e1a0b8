// SPDX-License-Identifier: MIT
// A run that reads a text that is not a number still uses the field's
// minimum, and records it so that the user can be told.
#include "Arithmetic.h"
#include "calculator_fixture.h"
#include "case_name.h"
#include "expect_fault.h"

using namespace zorvex;
using namespace zorvex::testing;

namespace {

struct Typed {
  FieldId id;
  const char* text;
};

struct Recorded {
  FieldId field;
  const char* text;
  const char* value_used;
  const char* sentence;
};

struct UnparsedCase {
  const char* name;
  std::vector<Typed> typed;  // typed, never left: the run reads them as typed
  std::vector<Recorded> recorded;
};

class UnparsedTable : public CalculatorTest, public ::testing::WithParamInterface<UnparsedCase> {};

const UnparsedCase kUnparsedCases[] = {
    {"NumbersRecordNothing",
     {{F::EditFClk, "16000000000"}, {F::EditZvxPulseDiv, "40"}, {F::EditRPM, "1e400"}},
     {}},
    {"ClockNotANumber",
     {{F::EditFClk, "abc"}},
     {{F::EditFClk, "abc", "1",
       "Clock Frequency [Hz] holds \"abc\", which is not an integer; the calculation used 1."}}},
    {"EmptyClock",
     {{F::EditFClk, ""}},
     {{F::EditFClk, "", "1", "Clock Frequency [Hz] is empty; the calculation used 1."}}},
    {"PastedLineBreakIsQuotedSafely",
     {{F::EditMotorFullSteps, "12\n34"}},
     {{F::EditMotorFullSteps, "12\n34", "1",
       "Full Steps / Rev. holds \"12\\n34\", which is not an integer; the calculation used "
       "1."}}},
    // Searched, then brought into line and recomputed: read many times,
    // recorded once.
    {"RequestWithTheOtherSeparator",
     {{F::EditRPM, "300,5"}},
     {{F::EditRPM, "300,5", "0",
       "Revolutions per min. holds \"300,5\", which is not a number (decimal separator "
       "\".\"); the calculation used 0."}}},
    // In the order the run met them: the request and the search's inputs
    // first, then the forward conversion's in window order.
    {"SeveralInTheOrderMet",
     {{F::EditZvxVelocity, "v"},
      {F::EditMotorFullSteps, "-"},
      {F::EditMicrostepHz_s, "fast"},
      {F::EditFClk, "x"}},
     {{F::EditMicrostepHz_s, "fast", "0", nullptr},
      {F::EditMotorFullSteps, "-", "1", nullptr},
      {F::EditFClk, "x", "1", nullptr},
      {F::EditZvxVelocity, "v", "0", nullptr}}},
    // The forward conversion writes a velocity field that is not queued
    // before it reads it: no read of the text typed.
    {"OverwrittenBeforeRead", {{F::EditFullstepFreq, "abc"}, {F::EditZvxVelocity, "5"}}, {}},
};

TEST_P(UnparsedTable, RecordsEachFieldOnce) {
  for (const Typed& t : GetParam().typed) calc.Type(t.id, t.text);
  calc.PressCalculate();
  const auto& reads = calc.UnparsedReads();
  ASSERT_EQ(reads.size(), GetParam().recorded.size());
  for (std::size_t i = 0; i < reads.size(); ++i) {
    const Recorded& expected = GetParam().recorded[i];
    SCOPED_TRACE(SpecOf(expected.field).name);
    EXPECT_EQ(reads[i].field, expected.field);
    EXPECT_EQ(reads[i].text, expected.text);
    EXPECT_EQ(reads[i].value_used, expected.value_used);
    if (expected.sentence) {
      EXPECT_EQ(reads[i].Describe(), expected.sentence);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, UnparsedTable, ::testing::ValuesIn(kUnparsedCases), CaseName());

}  // namespace

// The minimum is what the run computes with: a clock of 1 Hz.
TEST_F(CalculatorTest, UnparsedClockComputesWithItsMinimum) {
  calc.Type(F::EditFClk, "16000000000x");
  calc.PressCalculate();
  EXPECT_EQ(T(F::EditMicrostepHz_s), "1.86264514923096E-9");
  EXPECT_EQ(T(F::EditFClk), "16000000000x");  // the run does not change an input
}

TEST_F(CalculatorTest, UnparsedReadsAreKeptAfterAFaultAndClearedByTheNextRun) {
  calc.Type(F::EditZvxAMax, "a");
  calc.Type(F::EditMotorFullSteps, "0");
  ExpectFault(FaultKind::InvalidOperation, [&] { calc.PressCalculate(); });
  ASSERT_EQ(calc.UnparsedReads().size(), 1u);
  EXPECT_EQ(calc.UnparsedReads().front().field, F::EditZvxAMax);

  Enter(F::EditMotorFullSteps, "400");
  Enter(F::EditZvxAMax, "1");
  calc.PressCalculate();
  EXPECT_TRUE(calc.UnparsedReads().empty());
}

TEST_F(CalculatorTest, UnparsedFloatTextNamesTheSeparatorInUse) {
  calc.Fields().SetDecimalSeparator(",");
  calc.Type(F::EditRPS, "2.5");
  calc.PressCalculate();
  ASSERT_EQ(calc.UnparsedReads().size(), 1u);
  EXPECT_EQ(calc.UnparsedReads().front().Describe(","),
            "Revolutions per sec. holds \"2.5\", which is not a number (decimal separator "
            "\",\"); the calculation used 0.");
}
