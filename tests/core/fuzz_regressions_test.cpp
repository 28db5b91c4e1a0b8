// SPDX-License-Identifier: MIT
// Inputs the fuzz targets found to break an invariant, kept as plain tests.
#include "calculator_fixture.h"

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

class FarBelowZero : public CalculatorTest, public ::testing::WithParamInterface<FarBelowZeroCase> {};

// A request below zero picks the divider whose scale lies nearest to 1 and
// the register write clamps the value to its minimum, unless it lies so far
// below that every search error exceeds the search's start of 3.4e38: then
// nothing is chosen, the registers stay, and the report must not claim that
// the request lies above what the registers reach.
const FarBelowZeroCase kFarBelowZeroCases[] = {
    {"Velocity", F::EditMicrostepFreq, "-1e30", F::EditZvxPulseDiv, "8", F::EditZvxVelocity, "0",
     false},
    {"VelocityBeyondTheSearchStart", F::EditMicrostepFreq, "-1e300", F::EditZvxPulseDiv, "0",
     F::EditZvxVelocity, "3", true},
    {"Acceleration", F::EditMicrostepHz_s, "-1e30", F::EditZvxRampDiv, "15", F::EditZvxAMax, "1",
     false},
    {"AccelerationBeyondTheSearchStart", F::EditMicrostepHz_s, "-1e300", F::EditZvxRampDiv, "0",
     F::EditZvxAMax, "5", true},
};

TEST_P(FarBelowZero, ClampsTheRegistersOrReportsTheRequestBelowZero) {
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
    EXPECT_NE(message.find("of -1E300 cannot be reached; the registers reach no value below 0."),
              std::string::npos)
        << message;
  }
}

INSTANTIATE_TEST_SUITE_P(Requests, FarBelowZero, ::testing::ValuesIn(kFarBelowZeroCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The number an unreached report quotes as the largest the registers reach.
std::string QuotedLargestText(const UnreachedRequest& report) {
  const std::string message = report.Describe();
  const std::string lead = "the largest value the registers reach is ";
  const auto from = message.find(lead) + lead.size();
  return message.substr(from, message.find(". The registers", from) - from);
}

struct BeyondReachCase {
  FieldId field;
  const char* text;
};

void PrintTo(const BeyondReachCase& c, std::ostream* out) { *out << SpecOf(c.field).name; }

class QuotedLargest : public CalculatorTest, public ::testing::WithParamInterface<BeyondReachCase> {};

// Typed into a field other than the microstep one, the quoted value passes
// through further 15-digit texts before the search sees it; each may round it
// up. The quote once sat so close to the limit that this pushed it beyond:
// 9150803.08914184 RPM/s was reported as the largest, and typing it gave the
// same report again.
const BeyondReachCase kBeyondReachCases[] = {
    {F::EditMicrostepFreq, "499756"},  {F::EditFullstepFreq, "499756"},
    {F::EditRPS, "499756"},            {F::EditRPM, "29985352"},
    {F::EditMicrostepHz_s, "976085663"}, {F::EditFullstepHz_s, "976085663"},
    {F::EditRPS_s, "976085663"},       {F::EditRPM_s, "1000000000"},
};

TEST_P(QuotedLargest, IsReachedWhenTypedIntoTheSameField) {
  const FieldId field = GetParam().field;
  Enter(field, GetParam().text);
  calc.PressCalculate();
  ASSERT_EQ(calc.Unreached().size(), 1u);
  const std::string quoted = QuotedLargestText(calc.Unreached().front());
  Enter(field, quoted);
  calc.PressCalculate();
  EXPECT_TRUE(calc.Unreached().empty()) << SpecOf(field).name << " " << quoted;
}

INSTANTIATE_TEST_SUITE_P(Requests, QuotedLargest, ::testing::ValuesIn(kBeyondReachCases),
                         [](const auto& info) { return std::string(SpecOf(info.param.field).name); });

}  // namespace
