// SPDX-License-Identifier: MIT
#include <optional>
#include <string>

#include "Arithmetic.h"
#include "RequestComparison.h"
#include "calculator_fixture.h"
#include "case_name.h"

using namespace zorvex;
using namespace zorvex::testing;

namespace {

struct Neighbour {
  std::int32_t register_value;
  std::string text;
  friend bool operator==(const Neighbour&, const Neighbour&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Neighbour& n) {
    return out << n.register_value << ": " << n.text;
  }
};

std::optional<Neighbour> Of(const std::optional<NeighbourSetting>& setting) {
  if (!setting) return std::nullopt;
  return Neighbour{setting->register_value, setting->value.text};
}

// Worked out from the rate formulas at 16000000 Hz, 16 microsteps and 400
// full steps: one Velocity step at Pulse_Div 8 is 16000000 / 2^24 =
// 0.95367431640625 Hz, at Pulse_Div 2 61.03515625 Hz.
struct ComparisonCase {
  const char* name;
  FieldId field;
  const char* typed;
  const char* result;
  const char* difference;
  const char* relative;  // nullptr: none
  std::int32_t divider, register_value;
  std::optional<Neighbour> below, above;
};

const ComparisonCase kComparisonCases[] = {
    // 976.5625 Hz is Velocity 1024 exactly.
    {"LandsExactly", F::EditMicrostepFreq, "976.5625", "976.5625", "0", "0", 8, 1024,
     Neighbour{1023, "975.608825683594"}, Neighbour{1025, "977.516174316406"}},
    // Velocity 1049 * 0.95367431640625 = 1000.40435791015625.
    {"FallsBetweenTwoSettings", F::EditMicrostepFreq, "1000", "1000.40435791016", "0.40435791016",
     "0.0404", 8, 1049, Neighbour{1048, "999.45068359375"}, Neighbour{1050, "1001.35803222656"}},
    // Each in RPM through the window's chain: 1049 * 61.03515625 Hz / 16 /
    // 400, written to 15 digits, * 60.
    {"InRevolutionsPerMinute", F::EditRPM, "600", "600.242614746096", "0.242614746096", "0.0404", 2,
     1049, Neighbour{1048, "599.67041015625"}, Neighbour{1050, "600.814819335936"}},
    // AMax 2047 at Ramp_Div 0: 2047 * 16000000^2 / 2^29 = 976085662.841796875;
    // no AMax above it.
    {"AtTheTopOfAMax", F::EditMicrostepHz_s, "976085662.8", "976085662.841797", "0.041797",
     "4.28E-9", 0, 2047, Neighbour{2046, "975608825.683594"}, std::nullopt},
    // At Pulse_Div 0 the finest setting, Ramp_Div 15 and AMax 1, gives
    // 16000000^2 / 2^44 = 14.55...: 1355.19 % above the request, written
    // with three digits in plain notation.
    {"FarAboveAtTheSmallestAMax", F::EditMicrostepHz_s, "1", "14.5519152283669", "13.5519152283669",
     "1360", 15, 1, std::nullopt, Neighbour{2, "29.1038304567337"}},
    // AMax 0 is written as 1, the least: no AMax below it, and a request of 0
    // has no relative difference.
    {"ZeroRequest", F::EditMicrostepHz_s, "0", "476837.158203125", "476837.158203125", nullptr, 0,
     1, std::nullopt, Neighbour{2, "953674.31640625"}},
};

class ComparisonTable : public CalculatorTest,
                        public ::testing::WithParamInterface<ComparisonCase> {};

TEST_P(ComparisonTable, Figures) {
  const ComparisonCase& c = GetParam();
  Enter(c.field, c.typed);
  calc.PressCalculate();
  const RequestComparisons comparisons = CompareRequests(calc);
  ASSERT_EQ(comparisons.unavailable, "");
  ASSERT_EQ(comparisons.requests.size(), 1u);
  const RequestComparison& r = comparisons.requests.front();
  EXPECT_EQ(r.field, c.field);
  EXPECT_EQ(r.typed, c.typed);
  EXPECT_EQ(r.requested.text, c.typed);
  EXPECT_EQ(r.result.text, c.result);
  EXPECT_EQ(r.result.text, T(c.field));  // the field now shows the result
  EXPECT_EQ(r.difference.text, c.difference);
  const auto relative = r.relative_percent ? std::optional(r.relative_percent->text) : std::nullopt;
  EXPECT_EQ(relative, c.relative ? std::optional<std::string>(c.relative) : std::nullopt);
  EXPECT_EQ(r.divider, c.divider);
  EXPECT_EQ(r.register_value, c.register_value);
  EXPECT_EQ(Of(r.below), c.below);
  EXPECT_EQ(Of(r.above), c.above);
  EXPECT_FALSE(r.largest_reachable);
  EXPECT_EQ(r.unreached_message, "");
}

INSTANTIATE_TEST_SUITE_P(, ComparisonTable, ::testing::ValuesIn(kComparisonCases), CaseName());

TEST_F(CalculatorTest, AnUnreachedRequestShowsTheLargestReachable) {
  Enter(F::EditMicrostepFreq, "499756");
  calc.PressCalculate();
  const RequestComparison r = CompareRequests(calc).requests.at(0);
  // The registers were left at Velocity 0.
  EXPECT_EQ(r.result.text, "0");
  EXPECT_EQ(r.difference.text, "-499756");
  EXPECT_EQ(r.relative_percent->text, "-100");
  EXPECT_FALSE(r.below);
  EXPECT_EQ(Of(r.above), (Neighbour{1, "244.140625"}));
  ASSERT_TRUE(r.largest_reachable);
  EXPECT_EQ(r.largest_reachable->text, "499755.859375");
  EXPECT_EQ(r.unreached_message, calc.Unreached().at(0).Describe());
}

TEST_F(CalculatorTest, ComparesWithTheRegistersTheWholeRunLeft) {
  // The acceleration is searched at Pulse_Div 0, then the velocity search
  // moves Pulse_Div to 8: the acceleration the registers give falls far
  // short, and the comparison says so in the request's unit.
  calc.Fields().SetDecimalSeparator(",");
  Enter(F::EditRPS_s, "1");
  Enter(F::EditMicrostepFreq, "1000");
  calc.PressCalculate();
  const RequestComparisons comparisons = CompareRequests(calc);
  ASSERT_EQ(comparisons.requests.size(), 2u);
  const RequestComparison& acceleration = comparisons.requests[0];
  EXPECT_EQ(acceleration.field, F::EditRPS_s);
  EXPECT_EQ(acceleration.result.text, T(F::EditRPS_s));
  EXPECT_EQ(acceleration.divider, 15);
  EXPECT_EQ(acceleration.difference.text.find('-'), 0u);
  EXPECT_EQ(comparisons.requests[1].result.text, "1000,40435791016");
  EXPECT_EQ(comparisons.requests[1].difference.text, "0,40435791016");
}

TEST_F(CalculatorTest, NoRequestsWithoutARunThatHadOne) {
  EXPECT_TRUE(CompareRequests(calc).requests.empty());
  Enter(F::EditZvxVelocity, "5");
  calc.PressCalculate();
  EXPECT_TRUE(CompareRequests(calc).requests.empty());
  EXPECT_EQ(CompareRequests(calc).unavailable, "");
}

TEST_F(CalculatorTest, ARequestTheFieldsMakeFaultSaysSo) {
  calc.Type(F::EditMotorFullSteps, "0");
  Enter(F::EditRPS, "1");
  EXPECT_THROW(calc.PressCalculate(), ArithmeticFault);
  const RequestComparisons comparisons = CompareRequests(calc);
  EXPECT_TRUE(comparisons.requests.empty());
  EXPECT_EQ(comparisons.unavailable,
            "Not available with the fields as they are: Invalid floating point operation.");
}

}  // namespace
