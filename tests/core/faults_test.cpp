// SPDX-License-Identifier: MIT
// Arithmetic faults end a run where they happen; the calculator stays usable.
#include "Arithmetic.h"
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
};

class FaultTable : public CalculatorTest, public ::testing::WithParamInterface<FaultCase> {};

const FaultCase kFaultCases[] = {
    // The ramp figures divide 0 Hz by 0 Hz/s.
    {"ClockZero", {{F::EditFClk, "0"}}, FaultKind::InvalidOperation},
    {"ClockZeroAndAVelocity",
     {{F::EditFClk, "0"}, {F::EditMicrostepFreq, "1000"}},
     FaultKind::DivisionByZero},
    {"ClockZeroAndAnAcceleration",
     {{F::EditFClk, "0"}, {F::EditMicrostepHz_s, "5"}},
     FaultKind::DivisionByZero},
    // The full-step frequency 0 is divided by 0 full steps.
    {"FullStepsZero", {{F::EditMotorFullSteps, "0"}}, FaultKind::InvalidOperation},
    {"FullStepsZeroAndAVelocity",
     {{F::EditZvxVelocity, "100"}, {F::EditMotorFullSteps, "0"}},
     FaultKind::DivisionByZero},
    {"AMaxZeroAndAVelocity",
     {{F::EditZvxVelocity, "100"}, {F::EditZvxAMax, "0"}},
     FaultKind::DivisionByZero},
    // The search's register value for a huge request is beyond the double range.
    {"HugeMicrostepRequest", {{F::EditMicrostepFreq, "1.7e308"}}, FaultKind::Overflow},
};

TEST_P(FaultTable, EndsTheRun) {
  for (const auto& [id, text] : GetParam().typed) calc.Type(id, text);
  ExpectFault(GetParam().kind, [&] { calc.PressCalculate(); });
  EXPECT_FALSE(calc.Calculating());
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
