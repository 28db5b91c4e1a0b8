// SPDX-License-Identifier: MIT
#include "Details.h"

#include "Arithmetic.h"
#include "calculator_fixture.h"

using namespace zorvex;
using namespace zorvex::testing;

namespace {

// Nothing is requested, so the velocity stays 0 and the profile has no motion. The empty inputs
// make the distance fall back to 1, while the linear section says which input it lacks.
TEST_F(CalculatorTest, DetailsOfTheFirstRun) {
  calc.PressCalculate();
  const Details details = ComputeDetails(calc, {});
  EXPECT_EQ(details.ranges.velocity.size(), 16u);
  EXPECT_TRUE(details.ranges.velocity[0].current);
  EXPECT_TRUE(details.requests.requests.empty());
  EXPECT_EQ(details.profile.shape, ProfileShape::NoMotion);
  EXPECT_EQ(details.profile.message, "No motion: the velocity is 0.");
  EXPECT_EQ(details.profile.distance.text, "1");
  EXPECT_EQ(details.linear.unavailable, "No travel per revolution given.");
}

TEST_F(CalculatorTest, DetailsOfARunWithBothRequests) {
  Enter(F::EditMicrostepFreq, "1000");
  Enter(F::EditMicrostepHz_s, "1000");
  calc.PressCalculate();
  DetailsInputs inputs;
  inputs.move_distance = "0.5";
  inputs.travel.lead = "5";
  const Details details = ComputeDetails(calc, inputs);
  EXPECT_EQ(details.requests.requests.size(), 2u);
  // The rows are indexed by divisor: a request of 1000 Hz at a 16 MHz clock ends at pulse divisor
  // 8.
  EXPECT_TRUE(details.ranges.velocity[8].current);
  EXPECT_TRUE(details.ranges.acceleration[11].current);
  EXPECT_EQ(details.profile.velocity.text, T(F::EditRPS));
  EXPECT_EQ(details.profile.acceleration.text, T(F::EditRPS_s));
  EXPECT_EQ(details.profile.distance.text, "0.5");
  EXPECT_EQ(details.linear.travel.text, "5");
}

TEST_F(CalculatorTest, EverySectionOfAFaultingStateSaysSo) {
  calc.Type(F::EditMotorFullSteps, "0");
  Enter(F::EditRPS, "1");
  EXPECT_THROW(calc.PressCalculate(), ArithmeticFault);
  DetailsInputs inputs;
  // A lead is given so that the linear section fails because of the fault and not for want of a
  // travel.
  inputs.travel.lead = "8";
  // The same state that made the run throw must not make this call throw; each section carries its
  // own note instead.
  const Details details = ComputeDetails(calc, inputs);
  // rfind(note, 0) looks at position 0 only, so 0 means "starts with"; the reason after the colon
  // is left open.
  const std::string note = "Not available with the fields as they are: ";
  EXPECT_EQ(details.ranges.unavailable.rfind(note, 0), 0u);
  EXPECT_EQ(details.requests.unavailable.rfind(note, 0), 0u);
  EXPECT_EQ(details.profile.shape, ProfileShape::Unavailable);
  EXPECT_EQ(details.profile.message.rfind(note, 0), 0u);
  EXPECT_EQ(details.linear.unavailable.rfind(note, 0), 0u);
}

}  // namespace
