// SPDX-License-Identifier: MIT
#include <string>
#include <vector>

#include "MotionProfile.h"
#include "calculator_fixture.h"
#include "case_name.h"

using namespace zorvex;
using namespace zorvex::testing;

namespace {

// Checks how a move from rest to rest is divided into acceleration, cruise and deceleration.
// ProfileOfMove takes velocity and acceleration as figures, a number with its text, and the
// distance as typed text; ComputeMotionProfile takes the first two from the calculator's fields
// instead. Two tables cover moves that run and inputs that stop the profile with a message. The
// fixture tests then enter register values and check the profile that follows from them.
Figure Of(double x) { return MakeFigure(x, "."); }

using Corners = std::vector<std::pair<std::string, std::string>>;

// Keeps only the (time, velocity) texts, so a whole outline can be compared with a list of
// literals.
Corners CornersOf(const MotionProfile& p) {
  Corners corners;
  for (const auto& c : p.corners) corners.emplace_back(c.time.text, c.velocity.text);
  return corners;
}

// At v = 10 rev/s and a = 20 rev/s²: a ramp takes v/a = 0.5 s and covers
// v²/(2a) = 2.5 rev.
struct MoveCase {
  const char* name;
  const char* distance;
  ProfileShape shape;
  // Seconds, revolutions and rev/s, as texts; the ramp values hold for both ramps.
  const char *ramp_time, *ramp_distance, *cruise_time, *cruise_distance, *total, *peak;
  // Four corners for a trapezoid, three for a triangle, which has no cruise between its ramps.
  Corners corners;
};

// Two full ramps cover 5 rev. A move of 10 rev has 5 left to cruise, 0.5 s at 10 rev/s, so it
// takes 1.5 s. At exactly 5 rev the shape is still a trapezoid, with two corners at the same
// point. A shorter move peaks at sqrt(a * distance), below the set velocity.
const MoveCase kMoveCases[] = {
    {"Trapezoid",
     "10",
     ProfileShape::Trapezoid,
     "0.5",
     "2.5",
     "0.5",
     "5",
     "1.5",
     "10",
     {{"0", "0"}, {"0.5", "10"}, {"1", "10"}, {"1.5", "0"}}},
    {"ExactlyTwoRampsLong",
     "5",
     ProfileShape::Trapezoid,
     "0.5",
     "2.5",
     "0",
     "0",
     "1",
     "10",
     {{"0", "0"}, {"0.5", "10"}, {"0.5", "10"}, {"1", "0"}}},
    // sqrt(20 * 1.25) = 5 rev/s, reached after 5 / 20 s.
    {"Triangle",
     "1.25",
     ProfileShape::Triangle,
     "0.25",
     "0.625",
     "0",
     "0",
     "0.5",
     "5",
     {{"0", "0"}, {"0.25", "5"}, {"0.5", "0"}}},
    // sqrt(40) = 6.324555320336759..., / 20.
    {"TriangleOfTheDefaultLength",
     "2",
     ProfileShape::Triangle,
     "0.316227766016838",
     "1",
     "0",
     "0",
     "0.632455532033676",
     "6.32455532033676",
     {{"0", "0"}, {"0.316227766016838", "6.32455532033676"}, {"0.632455532033676", "0"}}},
};

class MoveTable : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveTable, Phases) {
  const MoveCase& c = GetParam();
  const MotionProfile p = ProfileOfMove(Of(10), Of(20), c.distance, ".");
  EXPECT_EQ(p.shape, c.shape);
  EXPECT_EQ(p.message, "");
  EXPECT_EQ(p.distance.text, c.distance);
  EXPECT_EQ(p.accelerate.time.text, c.ramp_time);
  EXPECT_EQ(p.accelerate.distance.text, c.ramp_distance);
  EXPECT_EQ(p.cruise.time.text, c.cruise_time);
  EXPECT_EQ(p.cruise.distance.text, c.cruise_distance);
  // The whole phase is compared, so the deceleration needs no expected values of its own.
  EXPECT_EQ(p.decelerate, p.accelerate);
  EXPECT_EQ(p.total_time.text, c.total);
  EXPECT_EQ(p.peak_velocity.text, c.peak);
  EXPECT_EQ(CornersOf(p), c.corners);
}

INSTANTIATE_TEST_SUITE_P(, MoveTable, ::testing::ValuesIn(kMoveCases), CaseName());

struct StopCase {
  const char* name;
  double velocity, acceleration;
  const char* distance;
  ProfileShape shape;
  const char* message;
};

// "-0" counts as zero, not as negative. "1e400" does not fit a double but is still a number, so it
// gets the message about the largest distance, not the one about unreadable text.
const StopCase kStopCases[] = {
    {"NoVelocity", 0, 20, "1", ProfileShape::NoMotion, "No motion: the velocity is 0."},
    {"NoAcceleration", 10, 0, "1", ProfileShape::NoMotion, "No motion: the acceleration is 0."},
    {"NoDistance", 10, 20, "0", ProfileShape::NoMotion, "No motion: the distance is 0."},
    {"NegativeZeroDistance", 10, 20, "-0", ProfileShape::NoMotion, "No motion: the distance is 0."},
    {"NotANumber", 10, 20, "one", ProfileShape::InvalidDistance, "The distance is not a number."},
    {"Empty", 10, 20, "", ProfileShape::InvalidDistance, "The distance is not a number."},
    {"BeyondTheDoubles", 10, 20, "1e400", ProfileShape::InvalidDistance,
     "The distance \"1e400\" is above the largest of 1000000000000 revolutions."},
    {"Negative", 10, 20, "-1.5", ProfileShape::InvalidDistance,
     "The distance -1.5 is negative; a move covers 0 revolutions or more."},
    {"Huge", 10, 20, "1e13", ProfileShape::InvalidDistance,
     "The distance \"1e13\" is above the largest of 1000000000000 revolutions."},
};

class StopTable : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopTable, SaysWhy) {
  const StopCase& c = GetParam();
  const MotionProfile p = ProfileOfMove(Of(c.velocity), Of(c.acceleration), c.distance, ".");
  EXPECT_EQ(p.shape, c.shape);
  EXPECT_EQ(p.message, c.message);
  // A stopped profile has no outline at all, rather than one with all its corners at zero.
  EXPECT_TRUE(p.corners.empty());
  EXPECT_EQ(p.total_time.text, "0");
}

INSTANTIATE_TEST_SUITE_P(, StopTable, ::testing::ValuesIn(kStopCases), CaseName());

TEST(MotionProfile, ReadsTheDistanceWithTheSeparator) {
  // The separator serves both ways: it reads "1,25" and also writes the 0.625 rev of each ramp as
  // "0,625".
  const MotionProfile p = ProfileOfMove(MakeFigure(10, ","), MakeFigure(20, ","), "1,25", ",");
  EXPECT_EQ(p.shape, ProfileShape::Triangle);
  EXPECT_EQ(p.accelerate.distance.text, "0,625");
  // With a point as separator the same text is not a number, and the comma is not skipped or taken
  // for a point.
  EXPECT_EQ(ProfileOfMove(Of(10), Of(20), "1,25", ".").shape, ProfileShape::InvalidDistance);
}

TEST_F(CalculatorTest, MovesAtTheVelocityAndAccelerationTheRegistersGive) {
  // 2^21 Hz, 16 microsteps, 200 full steps: Velocity 1000 at Pulse_Div 0
  // gives 32000 Hz = 10 rev/s, AMax 1000 at Ramp_Div 7 64000 Hz/s = 20 rev/s².
  Enter(F::EditFClk, "2097152");
  Enter(F::EditMotorFullSteps, "200");
  Enter(F::EditZvxVelocity, "1000");
  Enter(F::EditZvxAMax, "1000");
  Enter(F::EditZvxRampDiv, "7");
  const MotionProfile p = ComputeMotionProfile(calc.Fields(), "10");
  EXPECT_EQ(p.velocity.text, "10");
  EXPECT_EQ(p.acceleration.text, "20");
  EXPECT_EQ(p.total_time.text, "1.5");
  // A triangle peaks at sqrt(20 * distance), so a peak of sqrt(20) means a default distance of 1
  // revolution, well short of the 5 that two full ramps need.
  EXPECT_EQ(ComputeMotionProfile(calc.Fields(), kDefaultMoveDistance).peak_velocity.text,
            "4.47213595499958");  // sqrt(20)
}

TEST_F(CalculatorTest, TheLongestMoveAtTheSlowestSettingStaysFinite) {
  Enter(F::EditMotorFullSteps, "2147483647");
  // Item 6 stands for 64 microsteps, the divisor used below.
  calc.Select(6);
  Enter(F::EditZvxPulseDiv, "15");
  Enter(F::EditZvxVelocity, "1");
  Enter(F::EditZvxAMax, "2047");
  // 1e12 revolutions is the largest distance accepted; anything above it would stop the profile
  // with a message.
  const MotionProfile p = ComputeMotionProfile(calc.Fields(), "1e12");
  // 0.00745058059692383 Hz / 64 = 0.000116415321826935 full-step Hz, over
  // 2147483647 full steps; the cruise is nearly all of the move.
  EXPECT_EQ(p.shape, ProfileShape::Trapezoid);
  EXPECT_EQ(p.velocity.text, "5.42101086495189E-14");
  // 1e12 rev / 5.42101086495189E-14 rev/s; the ramps do not show in 15 digits.
  EXPECT_EQ(p.total_time.text, "1.84467440651196E25");
}

TEST_F(CalculatorTest, AProfileTheFieldsMakeFaultSaysSo) {
  // The 0 has to stay in the field as typed, since the profile divides by the full steps.
  calc.Type(F::EditMotorFullSteps, "0");
  Enter(F::EditZvxVelocity, "5");
  const MotionProfile p = ComputeMotionProfile(calc.Fields(), "1");
  // The failed division comes back as a shape and a message, so a caller has no exception to
  // handle here.
  EXPECT_EQ(p.shape, ProfileShape::Unavailable);
  EXPECT_EQ(p.message,
            "Not available with the fields as they are: Floating point division by zero.");
}

}  // namespace
