// SPDX-License-Identifier: MIT
// Arithmetic faults end a run where they happen; the calculator stays usable.
#include "Arithmetic.h"
#include "FaultCause.h"
#include "calculator_fixture.h"
#include "case_name.h"
#include "expect_fault.h"

using namespace zorvex;
using namespace zorvex::testing;

namespace {

struct FaultCase {
  const char* name;
  std::vector<std::pair<FieldId, const char*>> typed;  // typed, never left
  FaultKind kind;
  const char* description;    // the fault's own, then its causes
  std::vector<FieldId> left;  // left from before the run, in window order
};

// The fields a completed run always writes, by group; joined in window order.
const std::vector<FieldId> kVelocities{F::EditMicrostepFreq, F::EditFullstepFreq, F::EditRPS,
                                       F::EditRPM};
const std::vector<FieldId> kAccelerations{F::EditMicrostepHz_s, F::EditFullstepHz_s, F::EditRPS_s,
                                          F::EditRPM_s};
const std::vector<FieldId> kResults{F::StaticTimeToVelocity, F::StaticFullstepsToVelocity,
                                    F::StaticMicrostepsToVelocity, F::StaticPMul, F::StaticPDiv};

std::vector<FieldId> Joined(std::initializer_list<std::vector<FieldId>> parts) {
  std::vector<FieldId> joined;
  for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

class FaultTable : public CalculatorTest, public ::testing::WithParamInterface<FaultCase> {};

// A typed request is the user's text, not a run's: never left from before.
const FaultCase kFaultCases[] = {
    // The ramp figures divide 0 Hz by 0 Hz/s.
    {"ClockZero",
     {{F::EditFClk, "0"}},
     FaultKind::InvalidOperation,
     "Invalid floating point operation; the clock frequency is 0 Hz",
     kResults},
    {"ClockZeroAndAVelocity",
     {{F::EditFClk, "0"}, {F::EditMicrostepFreq, "1000"}},
     FaultKind::DivisionByZero,
     "Floating point division by zero; the clock frequency is 0 Hz",
     Joined({kAccelerations, kResults})},
    {"ClockZeroAndAnAcceleration",
     {{F::EditFClk, "0"}, {F::EditMicrostepHz_s, "5"}},
     FaultKind::DivisionByZero,
     "Floating point division by zero; the clock frequency is 0 Hz",
     Joined({kVelocities, kResults})},
    // The full-step frequency 0 is divided by 0 full steps.
    {"FullStepsZero",
     {{F::EditMotorFullSteps, "0"}},
     FaultKind::InvalidOperation,
     "Invalid floating point operation; the motor has 0 full steps per revolution",
     Joined({{F::EditRPS, F::EditRPM}, kAccelerations, kResults})},
    {"FullStepsZeroAndAVelocity",
     {{F::EditZvxVelocity, "100"}, {F::EditMotorFullSteps, "0"}},
     FaultKind::DivisionByZero,
     "Floating point division by zero; the motor has 0 full steps per revolution",
     Joined({{F::EditRPS, F::EditRPM}, kAccelerations, kResults})},
    {"AMaxZeroAndAVelocity",
     {{F::EditZvxVelocity, "100"}, {F::EditZvxAMax, "0"}},
     FaultKind::DivisionByZero,
     "Floating point division by zero; AMax is 0, so the acceleration is 0",
     kResults},
    {"EverySettingZero",
     {{F::EditFClk, "0"}, {F::EditMotorFullSteps, "0"}, {F::EditZvxAMax, "0"}},
     FaultKind::InvalidOperation,
     "Invalid floating point operation; the clock frequency is 0 Hz; the motor has 0 full steps "
     "per revolution; AMax is 0, so the acceleration is 0",
     Joined({{F::EditRPS, F::EditRPM}, kAccelerations, kResults})},
    // The search's register value for a huge request is beyond the double range.
    {"HugeMicrostepRequest",
     {{F::EditMicrostepFreq, "1.7e308"}},
     FaultKind::Overflow,
     "Floating point overflow; the requested Microstep Freq. [Hz] \"1.7e308\" lies outside its "
     "range 0 to 499756",
     Joined({kAccelerations, kResults})},
    {"RequestBeyondTheDoubleRange",
     {{F::EditMicrostepFreq, "-1e400"}},
     FaultKind::Overflow,
     "Floating point overflow; the requested Microstep Freq. [Hz] \"-1e400\" lies outside its "
     "range 0 to 499756",
     Joined({kAccelerations, kResults})},
};

TEST_P(FaultTable, EndsTheRun) {
  for (const auto& [id, text] : GetParam().typed) calc.Type(id, text);
  ExpectFault(GetParam().kind, [&] { calc.PressCalculate(); });
  EXPECT_FALSE(calc.Calculating());
}

TEST_P(FaultTable, SaysWhyAndWhatIsLeftFromBefore) {
  for (const auto& [id, text] : GetParam().typed) calc.Type(id, text);
  try {
    calc.PressCalculate();
    FAIL() << "no fault";
  } catch (const ArithmeticFault& fault) {
    EXPECT_EQ(DescribeFault(fault, calc), GetParam().description);
  }
  EXPECT_TRUE(calc.LastRunFaulted());
  EXPECT_EQ(calc.LeftFromPreviousRun(), GetParam().left);
  for (FieldId id : GetParam().left) EXPECT_FALSE(calc.WrittenByLastRun(id)) << SpecOf(id).name;
}

INSTANTIATE_TEST_SUITE_P(, FaultTable, ::testing::ValuesIn(kFaultCases), CaseName());

}  // namespace

TEST(FaultMessage, SaysWhatHappened) {
  EXPECT_EQ(FaultMessage(FaultKind::DivisionByZero), "Floating point division by zero");
  EXPECT_EQ(FaultMessage(FaultKind::InvalidOperation), "Invalid floating point operation");
  EXPECT_EQ(FaultMessage(FaultKind::Overflow), "Floating point overflow");
}

TEST_F(CalculatorTest, FaultKeepsWrittenFieldsAndTheEntriesBehind) {
  calc.Type(F::EditMotorFullSteps, "0");
  calc.Type(F::EditRPM, "600");             // searched first: writes RPS, then finds 0 Hz
  calc.Type(F::EditMicrostepHz_s, "1000");  // faults: divides by 0 full steps
  calc.Type(F::EditFClk, "8000000");        // behind it in the queue
  ExpectFault(FaultKind::DivisionByZero, [&] { calc.PressCalculate(); });
  EXPECT_EQ(T(F::EditRPS), "10");      // written before the fault
  EXPECT_EQ(T(F::StaticPMul), "243");  // the pair computed after the search
  EXPECT_EQ(Queue(), std::vector<FieldId>{F::EditFClk});
}

TEST_F(CalculatorTest, EditsAfterAFaultAreQueuedNotLost) {
  calc.Type(F::EditFClk, "0");
  ExpectFault(FaultKind::InvalidOperation, [&] { calc.PressCalculate(); });
  // The user corrects the clock and types a velocity after closing the error box.
  Enter(F::EditFClk, "16000000");
  Enter(F::EditMicrostepFreq, "1000");
  EXPECT_EQ(Queue(), (std::vector<FieldId>{F::EditFClk, F::EditMicrostepFreq}));
  calc.PressCalculate();
  EXPECT_EQ(T(F::EditZvxVelocity), "1049");
  EXPECT_EQ(T(F::EditZvxPulseDiv), "8");
}

TEST(Arithmetic, PowerOfTwoKeepsTheLowFiveBits) {
  EXPECT_EQ(PowerOfTwo(0), 1);
  EXPECT_EQ(PowerOfTwo(8), 256);
  EXPECT_EQ(PowerOfTwo(31), INT32_MIN);
  EXPECT_EQ(PowerOfTwo(-1), INT32_MIN);
  EXPECT_EQ(PowerOfTwo(32), 1);
  EXPECT_EQ(PowerOfTwo(int64_t{INT32_MAX} + INT32_MAX), PowerOfTwo(30));  // sum past 32 bits
}

TEST(Arithmetic, ChecksEveryOperation) {
  ExpectFault(FaultKind::DivisionByZero, [] { Div(1, 0); });
  ExpectFault(FaultKind::InvalidOperation, [] { Div(0, 0); });
  ExpectFault(FaultKind::Overflow, [] { ToDouble(Mul(1e308, 10)); });
  EXPECT_EQ(ToDouble(Div(1e-300, 1e30)), 0.0);  // underflow is quiet
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RealPowerOfTwo(-3), 0.125);
  EXPECT_EQ(RealPowerOfTwo(-20000), 0);
  ExpectFault(FaultKind::Overflow, [] { RealPowerOfTwo(20000); });
}

// Faces mark what a faulted run left from before, until the user edits it
// or a run completes.
TEST_F(CalculatorTest, WhatAFaultedRunLeftStaysMarkedUntilEditedOrRecomputed) {
  EXPECT_FALSE(calc.LastRunFaulted());
  EXPECT_TRUE(calc.LeftFromPreviousRun().empty());
  calc.PressCalculate();
  EXPECT_FALSE(calc.LastRunFaulted());
  EXPECT_TRUE(calc.LeftFromPreviousRun().empty());
  EXPECT_TRUE(calc.WrittenByLastRun(F::EditRPS));
  EXPECT_TRUE(calc.WrittenByLastRun(F::StaticPDiv));

  calc.Type(F::EditMotorFullSteps, "0");
  ExpectFault(FaultKind::InvalidOperation, [&] { calc.PressCalculate(); });
  EXPECT_TRUE(calc.IsLeftFromPreviousRun(F::EditRPS));
  EXPECT_EQ(T(F::EditRPS), "0");  // the text stays as the earlier run wrote it
  EXPECT_FALSE(calc.IsLeftFromPreviousRun(F::EditFullstepFreq));    // written before the fault
  EXPECT_FALSE(calc.IsLeftFromPreviousRun(F::EditMotorFullSteps));  // an input, never
  calc.Type(F::EditRPS, "5");
  EXPECT_FALSE(calc.IsLeftFromPreviousRun(F::EditRPS));  // the user's own text now
  EXPECT_TRUE(calc.IsLeftFromPreviousRun(F::EditRPM));

  Enter(F::EditMotorFullSteps, "400");
  calc.PressCalculate();
  EXPECT_FALSE(calc.LastRunFaulted());
  EXPECT_TRUE(calc.LeftFromPreviousRun().empty());
}

TEST_F(CalculatorTest, FaultCausesNameTheFieldsForTheirTypist) {
  calc.Type(F::EditZvxAMax, "0");
  calc.Type(F::EditFClk, "0");
  calc.Type(F::EditMicrostepFreq, "1e400");
  try {
    calc.PressCalculate();
    FAIL() << "no fault";
  } catch (const ArithmeticFault& fault) {
    std::vector<FieldId> fields;
    for (const FaultCause& cause : FaultCauses(fault, calc)) fields.push_back(cause.field);
    EXPECT_EQ(fields, (std::vector<FieldId>{F::EditFClk, F::EditZvxAMax}));
  }
}
