// SPDX-License-Identifier: MIT
#include "Arithmetic.h"
#include "calculator_fixture.h"
#include "case_name.h"
#include "expect_fault.h"

using namespace zorvex;
using namespace zorvex::testing;

namespace {

struct Setup {
  FieldId id;
  const char* text;
};
using Expect = std::map<FieldId, std::string>;

// Only the listed fields are compared. The order of the setup matters: a later edit can drop an
// earlier one from the queue, and an acceleration is searched at the Pulse_Div set before it.
struct RunCase {
  const char* name;
  std::vector<Setup> setup;  // typed and left, in order
  Expect expected;
};

// CalculatorTest is already a Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class RunTable : public CalculatorTest, public ::testing::WithParamInterface<RunCase> {};

// Velocity is frequency * 2^(Pulse_Div + 16) / clock, held to 2047 before rounding: at Pulse_Div
// 8, 1952.17 Hz gives 2046.999 and fits, while 1952.18 gives 2047.009, so Pulse_Div 7 takes it
// with 1023.5045, rounded to 1024. An exact half goes to the even number, 2.5 to 2. An
// acceleration of 0.4 needs AMax 0.44, which rounds to 0 and is raised to the minimum of 1, so the
// field then shows 0.909.
const RunCase kRunCases[] = {
    {"RegistersToPhysicalUnits",
     {{F::EditZvxVelocity, "1049"}, {F::EditZvxPulseDiv, "8"}},
     {{F::EditMicrostepFreq, "1000.40435791016"},
      {F::EditFullstepFreq, "62.525272369385"},
      {F::EditRPS, "0.156313180923462"},
      {F::EditRPM, "9.37879085540772"},
      {F::EditMicrostepHz_s, "1862.64514923096"},
      {F::EditFullstepHz_s, "116.415321826935"},
      {F::EditRPS_s, "0.291038304567337"},
      {F::EditRPM_s, "17.4622982740402"},
      {F::StaticTimeToVelocity, "0.537088"},
      {F::StaticFullstepsToVelocity, "16.790787"},
      {F::StaticMicrostepsToVelocity, "268.652588"}}},
    {"HighestVelocityStaysInsideTheCap",
     {{F::EditZvxVelocity, "2047"}},
     {{F::EditMicrostepFreq, "499755.859375"}}},
    {"LargestDividers",
     {{F::EditZvxPulseDiv, "15"}, {F::EditZvxRampDiv, "15"}},
     {{F::EditMicrostepHz_s, "0.000444089209850063"},
      {F::EditFullstepHz_s, "2.77555756156289E-5"}}},
    {"LargestMotorAndMicrosteps",
     {{F::EditMotorFullSteps, "2147483647"}, {F::CbZvxMicrosteps, "64"}},
     {{F::EditFullstepHz_s, "7450.58059692383"},
      {F::EditRPS_s, "3.4694469535692E-6"},
      {F::EditRPM_s, "0.000208166817214152"}}},
    {"RampFiguresAtOneHertz",
     {{F::EditFClk, "1"},
      {F::EditZvxVelocity, "2047"},
      {F::EditZvxPulseDiv, "15"},
      {F::EditZvxRampDiv, "15"}},
     {{F::StaticTimeToVelocity, "549487378432.000000"},
      {F::StaticFullstepsToVelocity, "16368.003906"},
      {F::StaticMicrostepsToVelocity, "261888.062500"}}},
    // Velocity search.
    {"Velocity1000Hz",
     {{F::EditMicrostepFreq, "1000"}},
     {{F::EditZvxPulseDiv, "8"}, {F::EditZvxVelocity, "1049"}}},
    {"Velocity100HzPrefersTheScaleNearestOne",
     {{F::EditMicrostepFreq, "100"}},
     {{F::EditZvxPulseDiv, "8"}, {F::EditZvxVelocity, "105"}}},
    {"Velocity100000Hz",
     {{F::EditMicrostepFreq, "100000"}},
     {{F::EditZvxPulseDiv, "2"}, {F::EditZvxVelocity, "1638"}}},
    {"VelocityJustBelowTheLimitOfPulseDiv8",
     {{F::EditMicrostepFreq, "1952.17"}},
     {{F::EditZvxPulseDiv, "8"}, {F::EditZvxVelocity, "2047"}}},
    {"VelocityJustAboveTheLimitOfPulseDiv8",
     {{F::EditMicrostepFreq, "1952.18"}},
     {{F::EditZvxPulseDiv, "7"}, {F::EditZvxVelocity, "1024"}}},
    {"VelocityInRPM",
     {{F::EditRPM, "600"}},
     {{F::EditZvxPulseDiv, "2"}, {F::EditZvxVelocity, "1049"}}},
    {"VelocityInRPS",
     {{F::EditRPS, "0.15625"}},
     {{F::EditZvxPulseDiv, "8"}, {F::EditZvxVelocity, "1049"}}},
    {"VelocityZero",
     {{F::EditZvxVelocity, "7"}, {F::EditZvxPulseDiv, "3"}, {F::EditMicrostepFreq, "0"}},
     {{F::EditZvxPulseDiv, "0"}, {F::EditZvxVelocity, "0"}}},
    {"VelocityHalvesRoundToEven",
     {{F::EditFClk, "65536"}, {F::EditMicrostepFreq, "2.5"}},
     {{F::EditZvxPulseDiv, "0"}, {F::EditZvxVelocity, "2"}}},
    // Acceleration search.
    {"Acceleration1000AtPulseDiv8",
     {{F::EditZvxPulseDiv, "8"}, {F::EditMicrostepHz_s, "1000"}},
     {{F::EditZvxRampDiv, "11"},
      {F::EditZvxAMax, "1100"},
      {F::EditMicrostepHz_s, "1000.44417195022"},
      {F::StaticPMul, "130"},
      {F::StaticPDiv, "4"}}},
    {"Acceleration1000AtPulseDiv0",
     {{F::EditMicrostepHz_s, "1000"}},
     {{F::EditZvxRampDiv, "15"}, {F::EditZvxAMax, "69"}}},
    {"AccelerationInRPSs",
     {{F::EditZvxPulseDiv, "8"}, {F::EditRPS_s, "1"}},
     {{F::EditZvxRampDiv, "9"}, {F::EditZvxAMax, "1759"}}},
    {"AccelerationInRPMs",
     {{F::EditZvxPulseDiv, "8"}, {F::EditRPM_s, "60"}},
     {{F::EditZvxRampDiv, "9"}, {F::EditZvxAMax, "1759"}}},
    {"AccelerationInFullSteps",
     {{F::EditZvxPulseDiv, "8"}, {F::EditFullstepHz_s, "62.5"}},
     {{F::EditZvxRampDiv, "11"}, {F::EditZvxAMax, "1100"}}},
    {"AccelerationZeroWritesTheMinimumAMax",
     {{F::EditZvxRampDiv, "5"}, {F::EditMicrostepHz_s, "0"}},
     {{F::EditZvxRampDiv, "0"}, {F::EditZvxAMax, "1"}}},
    {"TinyAccelerationRoundsToAMaxZero",
     {{F::EditZvxPulseDiv, "8"}, {F::EditMicrostepHz_s, "0.4"}},
     {{F::EditZvxRampDiv, "11"},
      {F::EditZvxAMax, "1"},
      {F::EditMicrostepHz_s, "0.909494701772928"}}},
    {"AccelerationAtTheLimitOfPulseDiv0",
     {{F::EditMicrostepHz_s, "976085662.8"}},
     {{F::EditZvxRampDiv, "0"}, {F::EditZvxAMax, "2047"}}},
    {"AccelerationAtTheLimitOfPulseDiv8",
     {{F::EditZvxPulseDiv, "8"}, {F::EditMicrostepHz_s, "3812834.6"}},
     {{F::EditZvxRampDiv, "0"}, {F::EditZvxAMax, "2047"}}},
};

TEST_P(RunTable, Texts) {
  for (const auto& [id, text] : GetParam().setup) {
    // The choice is set by Type alone. The other fields go through Enter, whose Leave can itself
    // rewrite the text and queue the field.
    if (id == F::CbZvxMicrosteps) {
      calc.Type(id, text);
    } else {
      Enter(id, text);
    }
  }
  calc.PressCalculate();
  for (const auto& [id, text] : GetParam().expected) EXPECT_EQ(T(id), text) << SpecOf(id).name;
  // Every request in this table is within reach; one beyond the largest value belongs in the
  // unreached cases below, where the registers stay as they were.
  EXPECT_TRUE(calc.Unreached().empty());
  EXPECT_TRUE(calc.ChangeQueue().empty());
}

INSTANTIATE_TEST_SUITE_P(, RunTable, ::testing::ValuesIn(kRunCases), CaseName());

// A search first brings the other three fields of its group into line with
// the typed one; the first text each of them shows is that.
struct InLineCase {
  const char* name;
  std::vector<Setup> setup;  // typed and left, in order; the last is the request
  Expect first_texts;
};

// Needs the fixture's Record as well as the parameter, hence the same two bases as RunTable.
class InLineTable : public CalculatorTest, public ::testing::WithParamInterface<InLineCase> {};

// The factors are 16 microsteps, 400 full steps and 60 seconds: 1000 / 16 = 62.5, / 400 = 0.15625,
// * 60 = 9.375. The other way, 600 / 60 = 10, * 400 = 4000, * 16 = 64000.
const InLineCase kInLineCases[] = {
    {"FromMicrostepFreq",
     {{F::EditMicrostepFreq, "1000"}},
     {{F::EditFullstepFreq, "62.5"}, {F::EditRPS, "0.15625"}, {F::EditRPM, "9.375"}}},
    {"FromRPM",
     {{F::EditRPM, "600"}},
     {{F::EditRPS, "10"}, {F::EditFullstepFreq, "4000"}, {F::EditMicrostepFreq, "64000"}}},
    {"FromRPS_s",
     {{F::EditZvxPulseDiv, "8"}, {F::EditRPS_s, "1"}},
     {{F::EditRPM_s, "60"}, {F::EditFullstepHz_s, "400"}, {F::EditMicrostepHz_s, "6400"}}},
};

// The texts left after the run would not do: by then the fields are rewritten from the rounded
// registers, and 62.5 has become 62.525. So the test records each change and looks at the first.
TEST_P(InLineTable, FirstTexts) {
  // Subscribed before any edit. The recorded fields are not the typed ones, so the first entry
  // comes from the run and not from the setup.
  for (const auto& [id, text] : GetParam().first_texts) Record(id);
  for (const auto& [id, text] : GetParam().setup) Enter(id, text);
  calc.PressCalculate();
  for (const auto& [id, text] : GetParam().first_texts) {
    // Has to stop the test when nothing was recorded, as front() on an empty vector is undefined.
    ASSERT_FALSE(history[id].empty()) << SpecOf(id).name;
    EXPECT_EQ(history[id].front(), text) << SpecOf(id).name;
  }
}

INSTANTIATE_TEST_SUITE_P(, InLineTable, ::testing::ValuesIn(kInLineCases), CaseName());

}  // namespace

TEST_F(CalculatorTest, ARequestedValueFarBelowRangeIsClampedByTheRegisterWrite) {
  // Never left: read as typed. Velocity would be about -4e27 at Pulse_Div 8.
  calc.Type(F::EditMicrostepFreq, "-1e30");
  // A request below the range takes another path than one above it: the unreached cases leave the
  // registers alone, while here Pulse_Div 8 is written and Velocity stops at its lower bound, 0.
  calc.PressCalculate();
  EXPECT_EQ(T(F::EditZvxVelocity), "0");
  EXPECT_EQ(T(F::EditZvxPulseDiv), "8");
}

namespace {

// requested is compared exactly, as the text was read. largest is an Extended, the type the limit
// is calculated in, and is compared with a tolerance.
struct UnreachedCase {
  const char* name;
  std::vector<Setup> setup;
  FieldId field;
  double requested;
  Extended largest;
};

class UnreachedTable : public CalculatorTest,
                       public ::testing::WithParamInterface<UnreachedCase> {};

// The limits are the formulas at 2047: 16000000 * 2047 / 65536 = 499755.859375 Hz. The
// acceleration limit falls by 2^8 at Pulse_Div 8, from 976085662.84 to 3812834.62, and both
// requests lie less than 0.1 above theirs. Extended(1000) has to come first in its product, or the
// divisions would be done in integers and end at 0.
const UnreachedCase kUnreachedCases[] = {
    {"VelocityAtItsMaximum",
     {{F::EditMicrostepFreq, "499756"}},
     F::EditMicrostepFreq,
     499756,
     499755.859375},
    {"VelocityInRPSAtALowClock",
     {{F::EditFClk, "1000"}, {F::EditRPS, "1"}},
     F::EditRPS,
     1,
     Extended(1000) * 2047 / 65536 / 16 / 400},
    {"AccelerationAtPulseDiv0",
     {{F::EditMicrostepHz_s, "976085662.9"}},
     F::EditMicrostepHz_s,
     976085662.9,
     976085662.841796875},
    {"AccelerationAtPulseDiv8",
     {{F::EditZvxPulseDiv, "8"}, {F::EditMicrostepHz_s, "3812834.7"}},
     F::EditMicrostepHz_s,
     3812834.7,
     3812834.62047576904296875},
};

// The registers get values unlike their initial ones, so a search that wrote anything would show.
// They are entered before the request, because a later Velocity edit would displace it.
TEST_P(UnreachedTable, KeepsRegisters) {
  Enter(F::EditZvxVelocity, "3");
  Enter(F::EditZvxRampDiv, "2");
  Enter(F::EditZvxAMax, "5");
  for (const auto& [id, text] : GetParam().setup) Enter(id, text);
  // Read after the setup, since one case sets Pulse_Div itself, and before the run that must not
  // change it.
  const std::string pulse_div = T(F::EditZvxPulseDiv);
  calc.PressCalculate();
  EXPECT_EQ(T(F::EditZvxVelocity), "3");
  EXPECT_EQ(T(F::EditZvxPulseDiv), pulse_div);
  EXPECT_EQ(T(F::EditZvxRampDiv), "2");
  EXPECT_EQ(T(F::EditZvxAMax), "5");
  ASSERT_EQ(calc.Unreached().size(), 1u);
  const auto& report = calc.Unreached().front();
  EXPECT_EQ(report.field, GetParam().field);
  EXPECT_EQ(report.requested, GetParam().requested);
  // The tolerance is relative, one part in 1e9, because the limits range from about 0.005 to
  // 976085662.
  EXPECT_NEAR(static_cast<double>(report.largest), static_cast<double>(GetParam().largest),
              1e-9 * static_cast<double>(GetParam().largest));
  // The quoted largest value is one the search accepts.
  const std::string text = report.Describe();
  EXPECT_NE(text.find(SpecOf(GetParam().field).label), std::string::npos) << text;
  // The calculating flag must be cleared on this path too, although the request failed.
  EXPECT_FALSE(calc.Calculating());
}

INSTANTIATE_TEST_SUITE_P(, UnreachedTable, ::testing::ValuesIn(kUnreachedCases), CaseName());

}  // namespace

// The limit is 976085662.841796875. Rounded to the nearest 15 digits it would read
// 976085662.841797, which is above the limit and would be refused if typed back. So the quoted
// value is rounded down.
TEST_F(CalculatorTest, QuotedLargestAccelerationIsItselfReachable) {
  Enter(F::EditMicrostepHz_s, "976085662.9");
  calc.PressCalculate();
  const UnreachedRequest& report = calc.Unreached().front();
  EXPECT_EQ(report.QuotedLargest(), 976085662.841796);
  const std::string text = report.Describe();
  EXPECT_NE(text.find("of 976085662.9 cannot be reached"), std::string::npos) << text;
  EXPECT_NE(text.find("is 976085662.841796."), std::string::npos) << text;
  const std::string comma = report.Describe(",");
  // The separator changes the number alone; the full stop ending the sentence stays.
  EXPECT_NE(comma.find("is 976085662,841796."), std::string::npos) << comma;
  Enter(F::EditMicrostepHz_s, "976085662.841796");
  calc.PressCalculate();
  // The list belongs to the last run: the entry from the first one is gone.
  EXPECT_TRUE(calc.Unreached().empty());
  EXPECT_EQ(T(F::EditZvxAMax), "2047");
}

struct PMulCase {
  std::int32_t amax, ramp_div, pulse_div, pmul, pdiv;
};

// AMax 1 and AMax 128 share PMul 243, and the factor of 2^7 between them shows as PDiv 12 against
// 5. Ramp_Div divides the factor and Pulse_Div multiplies it. 128 with PDiv 0 is the answer at
// both ends, for a factor too small (AMax 1, Ramp_Div 15) and one too large (AMax 2047, Pulse_Div
// 15).
TEST(ComputePMulPDiv, TakesTheFactorDownToEightSignificantBits) {
  const PMulCase cases[] = {
      {1, 0, 0, 243, 12},  {2047, 0, 0, 243, 1}, {1100, 11, 8, 130, 4}, {1000, 5, 5, 237, 2},
      {128, 0, 0, 243, 5}, {1, 15, 0, 128, 0},   {2047, 0, 15, 128, 0},
  };
  for (const auto& c : cases) {
    const auto result = ComputePMulPDiv(c.amax, c.ramp_div, c.pulse_div);
    EXPECT_EQ(result.pmul, c.pmul) << c.amax << " " << c.ramp_div << " " << c.pulse_div;
    EXPECT_EQ(result.pdiv, c.pdiv) << c.amax << " " << c.ramp_div << " " << c.pulse_div;
  }
}

// 2000000000 still fits in 32 signed bits, as does its negative, so it is the power of two that
// leaves the range and not the exponent.
TEST(ComputePMulPDiv, RegistersFarOutOfRangeFaultInsteadOfMisbehaving) {
  // 2^(2e9) is beyond the extended range.
  ExpectFault(FaultKind::Overflow, [] { ComputePMulPDiv(1, 2000000000, 0); });
  // 2^(-2e9) is zero, and AMax / 0 divides by zero.
  ExpectFault(FaultKind::DivisionByZero, [] { ComputePMulPDiv(1, 0, 2000000000); });
  EXPECT_EQ(ComputePMulPDiv(-5, 0, 0).pmul, 128);  // negative factor: no step qualifies
}
