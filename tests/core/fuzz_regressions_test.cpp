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
};

void PrintTo(const FarBelowZeroCase& c, std::ostream* out) { *out << c.name; }

class FarBelowZero : public CalculatorTest, public ::testing::WithParamInterface<FarBelowZeroCase> {};

// A request far below zero is no more out of reach than a small negative
// one: the search still picks the divider whose scale lies nearest to 1 and
// the register write clamps the value to its minimum. The search errors of
// such requests exceed 3.4e38, which once left the search without a choice
// and reported "cannot be reached" with a largest value above the request.
const FarBelowZeroCase kFarBelowZeroCases[] = {
    {"Velocity", F::EditMicrostepFreq, "-1e30", F::EditZvxPulseDiv, "8", F::EditZvxVelocity, "0"},
    {"VelocityBeyondTheSearchStart", F::EditMicrostepFreq, "-1e300", F::EditZvxPulseDiv, "8",
     F::EditZvxVelocity, "0"},
    {"Acceleration", F::EditMicrostepHz_s, "-1e30", F::EditZvxRampDiv, "15", F::EditZvxAMax, "1"},
    {"AccelerationBeyondTheSearchStart", F::EditMicrostepHz_s, "-1e300", F::EditZvxRampDiv, "15",
     F::EditZvxAMax, "1"},
};

TEST_P(FarBelowZero, ClampsTheRegistersInsteadOfReportingThemUnreachable) {
  const auto& c = GetParam();
  calc.Type(F::EditZvxVelocity, "3");
  calc.Type(F::EditZvxAMax, "5");
  calc.Type(c.field, c.text);
  calc.PressCalculate();
  EXPECT_TRUE(calc.Unreached().empty())
      << (calc.Unreached().empty() ? "" : calc.Unreached().front().Describe());
  EXPECT_EQ(T(c.divider), c.divider_text);
  EXPECT_EQ(T(c.register_field), c.register_text);
}

INSTANTIATE_TEST_SUITE_P(Requests, FarBelowZero, ::testing::ValuesIn(kFarBelowZeroCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
