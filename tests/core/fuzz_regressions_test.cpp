// SPDX-License-Identifier: MIT
// Inputs the fuzz targets found to break an invariant, kept as plain tests.
#include "NumberText.h"
#include "calculator_fixture.h"
#include "case_name.h"

using namespace zorvex;
using namespace zorvex::testing;

namespace {

struct FarBelowZeroCase {
  const char* name;
  FieldId field;  // typed into and not left, so the search reads the text as typed
  const char* text;
  FieldId divider;
  const char* divider_text;
  FieldId register_field;
  const char* register_text;
  bool unreached;
};

void PrintTo(const FarBelowZeroCase& c, std::ostream* out) { *out << c.name; }

class FarBelowZero : public CalculatorTest,
                     public ::testing::WithParamInterface<FarBelowZeroCase> {};

// A request below zero picks the divider whose scale lies nearest to 1 and
// the register write clamps the value to its minimum, unless it lies so far
// below that every search error exceeds the search's start of 3.4e38: then
// nothing is chosen, the registers stay, and the report must not claim that
// the request lies above what the registers reach.
const FarBelowZeroCase kFarBelowZeroCases[] = {
    {"Velocity", F::EditMicrostepFreq, "-1e30", F::EditZvxPulseDiv, "8", F::EditZvxVelocity, "0",
     false},
    {"VelocityBeyondSearchStart", F::EditMicrostepFreq, "-1e300", F::EditZvxPulseDiv, "0",
     F::EditZvxVelocity, "3", true},
    {"Acceleration", F::EditMicrostepHz_s, "-1e30", F::EditZvxRampDiv, "15", F::EditZvxAMax, "1",
     false},
    {"AccelerationBeyondSearchStart", F::EditMicrostepHz_s, "-1e300", F::EditZvxRampDiv, "0",
     F::EditZvxAMax, "5", true},
};

TEST_P(FarBelowZero, ClampsOrReports) {
  const auto& c = GetParam();
  calc.Type(F::EditZvxVelocity, "3");
  calc.Type(F::EditZvxAMax, "5");
  calc.Type(c.field, c.text);
  calc.PressCalculate();
  EXPECT_EQ(T(c.divider), c.divider_text);
  EXPECT_EQ(T(c.register_field), c.register_text);
  ASSERT_EQ(calc.Unreached().size(), c.unreached ? 1u : 0u);
  if (c.unreached) {
    const std::string message = calc.Unreached().front().Describe();
    EXPECT_NE(
        message.find("of \"-1e300\" cannot be reached; the registers reach no value below 0."),
        std::string::npos)
        << message;
  }
}

INSTANTIATE_TEST_SUITE_P(, FarBelowZero, ::testing::ValuesIn(kFarBelowZeroCases), CaseName());

}  // namespace

namespace {

struct BeyondReachCase {
  const char* name;
  FieldId field;
  const char* text;
};

class QuotedLargest : public CalculatorTest,
                      public ::testing::WithParamInterface<BeyondReachCase> {};

// Typed into a field other than the microstep one, the quoted value passes
// through further 15-digit texts before the search sees it; each may round it
// up. The quote once sat so close to the limit that this pushed it beyond:
// 9150803.08914184 RPM/s was reported as the largest, and typing it gave the
// same report again.
const BeyondReachCase kBeyondReachCases[] = {
    {"MicrostepFreq", F::EditMicrostepFreq, "499756"},
    {"FullstepFreq", F::EditFullstepFreq, "499756"},
    {"RPS", F::EditRPS, "499756"},
    {"RPM", F::EditRPM, "29985352"},
    {"MicrostepHz_s", F::EditMicrostepHz_s, "976085663"},
    {"FullstepHz_s", F::EditFullstepHz_s, "976085663"},
    {"RPS_s", F::EditRPS_s, "976085663"},
    {"RPM_s", F::EditRPM_s, "1000000000"},
};

TEST_P(QuotedLargest, IsReachedWhenTyped) {
  const FieldId field = GetParam().field;
  Enter(field, GetParam().text);
  calc.PressCalculate();
  ASSERT_EQ(calc.Unreached().size(), 1u);
  const std::string quoted = GeneralNumberText(calc.Unreached().front().QuotedLargest());
  Enter(field, quoted);
  calc.PressCalculate();
  EXPECT_TRUE(calc.Unreached().empty()) << SpecOf(field).name << " " << quoted;
}

INSTANTIATE_TEST_SUITE_P(, QuotedLargest, ::testing::ValuesIn(kBeyondReachCases), CaseName());

}  // namespace
