// SPDX-License-Identifier: MIT
#include <string>
#include <vector>

#include "LinearAxis.h"
#include "calculator_fixture.h"
#include "case_name.h"

using namespace zorvex;
using namespace zorvex::testing;

namespace {

// Checks the conversion between motor turns and millimetres of a linear axis. Travel per
// revolution comes from a lead or from belt pitch times teeth; ComputeLinearAxis multiplies the
// calculator's speeds by it, and the request functions divide by it to get a text to type into a
// revolutions field. Wrong input is answered with a message instead of a figure, so the tables
// compare the exact messages too.
TravelInputs Lead(const char* lead) { return {TravelSource::LeadScrew, lead, "", ""}; }
TravelInputs Belt(const char* pitch, const char* teeth) {
  return {TravelSource::Belt, "", pitch, teeth};
}

// 2^21 Hz, 16 microsteps, 200 full steps (3200 microsteps per revolution):
// Velocity 1000 at Pulse_Div 0 is 10 rev/s, AMax 1000 at Ramp_Div 7 20 rev/s².
class LinearAxisTest : public CalculatorTest {
 protected:
  // The settings go in first and Calculate is pressed last, so the figures the tests read belong
  // to these registers and not to a new calculator's.
  void SetUp() override {
    Enter(F::EditFClk, "2097152");
    Enter(F::EditMotorFullSteps, "200");
    Enter(F::EditZvxVelocity, "1000");
    Enter(F::EditZvxAMax, "1000");
    Enter(F::EditZvxRampDiv, "7");
    calc.PressCalculate();
  }
  // Fixes the order of the expected lists: travel, velocity, acceleration, microsteps per
  // millimetre, microstep length.
  static std::vector<std::string> Texts(const LinearAxis& axis) {
    return {axis.travel.text, axis.velocity.text, axis.acceleration.text,
            axis.microsteps_per_mm.text, axis.microstep_length.text};
  }
};

TEST_F(LinearAxisTest, LeadScrew) {
  const LinearAxis axis = ComputeLinearAxis(calc.Fields(), Lead("8"));
  EXPECT_EQ(axis.unavailable, "");
  // With 8 mm per turn, 10 rev/s gives 80 mm/s and 20 rev/s² gives 160 mm/s². 3200 microsteps over
  // 8 mm are 400 per mm, and 1/400 mm is 2.5 µm.
  EXPECT_EQ(Texts(axis), (std::vector<std::string>{"8", "80", "160", "400", "2.5"}));
}

TEST_F(LinearAxisTest, BeltOfPitchTimesTeeth) {
  const LinearAxis axis = ComputeLinearAxis(calc.Fields(), Belt("2", "20"));
  // 2 mm times 20 teeth is 40 mm per turn, five times the lead screw's 8. Speeds grow fivefold,
  // microsteps per mm drop from 400 to 80, and the microstep length becomes 12.5 µm.
  EXPECT_EQ(Texts(axis), (std::vector<std::string>{"40", "400", "800", "80", "12.5"}));
  // Only the chosen source's texts count.
  TravelInputs both = Belt("2", "20");
  both.lead = "8";
  EXPECT_EQ(ComputeLinearAxis(calc.Fields(), both).travel.text, "40");
}

struct TravelCase {
  const char* name;
  TravelInputs inputs;
  const char* problem;
};

constexpr const char* kNoTravel = "No travel per revolution given.";
constexpr const char* kLeadRange =
    "The travel per revolution must be a number from 1E-6 to 1000000 mm.";
constexpr const char* kPitchRange = "The belt pitch must be a number from 1E-6 to 1000000 mm.";
constexpr const char* kTeeth = "The pulley's teeth must be a whole number from 1 to 100000.";

// A belt with both texts empty counts as not given, but once one is filled in, the other is
// reported as wrong. In BeltTooLong pitch and teeth are each within their own limits and only the
// product, 2000000 mm, is too long.
const TravelCase kTravelCases[] = {
    {"NoLead", Lead(""), kNoTravel},
    {"BlankLead", Lead("  "), kNoTravel},
    {"LeadNotANumber", Lead("eight"), kLeadRange},
    {"ZeroLead", Lead("0"), kLeadRange},
    {"NegativeLead", Lead("-8"), kLeadRange},
    {"HugeLead", Lead("2e6"), kLeadRange},
    {"NoBelt", Belt("", ""), kNoTravel},
    {"NoPitch", Belt("", "20"), kPitchRange},
    {"NoTeeth", Belt("2", ""), kTeeth},
    {"FractionOfATooth", Belt("2", "20.5"), kTeeth},
    {"NoTooth", Belt("2", "0"), kTeeth},
    {"BeltTooLong", Belt("1000", "2000"),
     "The belt pitch times the pulley's teeth must not exceed 1000000 mm."},
};

class TravelTable : public ::testing::TestWithParam<TravelCase> {};

TEST_P(TravelTable, SaysWhatIsWrong) {
  const Travel travel = TravelPerRevolution(GetParam().inputs, ".");
  EXPECT_FALSE(travel.millimetres);
  EXPECT_EQ(travel.problem, GetParam().problem);
  // A new calculator is enough here, since the travel problem must come through word for word as
  // the reason no figures are available.
  Calculator calc;
  EXPECT_EQ(ComputeLinearAxis(calc.Fields(), GetParam().inputs).unavailable, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(, TravelTable, ::testing::ValuesIn(kTravelCases), CaseName());

struct RequestCase {
  const char* name;
  bool acceleration;
  const char* request;
  TravelInputs inputs;
  const char* separator;
  const char* text;
  const char* problem;
};

// A request is divided by the travel: 100 / 8 = 12.5, and 160 / (2 × 20) = 4. The separator
// applies both ways, so "100,5" gives "12,5625". In BeyondTheDoubles both inputs are valid, but
// 1e308 / 1e-6 is 1e314, more than a double holds.
const RequestCase kRequestCases[] = {
    {"Velocity", false, "100", Lead("8"), ".", "12.5", ""},
    {"VelocityWithCommas", false, "100,5", Lead("8"), ",", "12,5625", ""},
    {"AccelerationOnABelt", true, "160", Belt("2", "20"), ".", "4", ""},
    {"NotANumber", false, "fast", Lead("8"), ".", "", "The velocity in mm/s is not a number."},
    {"Negative", true, "-1", Lead("8"), ".", "", "The acceleration in mm/s² must not be negative."},
    {"WithoutTravel", false, "100", Lead(""), ".", "", kNoTravel},
    {"BeyondTheDoubles", false, "1e308", Lead("1e-6"), ".", "",
     "The velocity in mm/s is too large."},
};

class RequestTable : public ::testing::TestWithParam<RequestCase> {};

TEST_P(RequestTable, EditToType) {
  const RequestCase& c = GetParam();
  const LinearRequestEdit edit = c.acceleration
                                     ? AccelerationRequestEdit(c.request, c.inputs, c.separator)
                                     : VelocityRequestEdit(c.request, c.inputs, c.separator);
  // The target field is set even when the request is refused; the empty text and the problem mark
  // the refusal.
  EXPECT_EQ(edit.field, c.acceleration ? F::EditRPS_s : F::EditRPS);
  EXPECT_EQ(edit.text, c.text);
  EXPECT_EQ(edit.problem, c.problem);
}

INSTANTIATE_TEST_SUITE_P(, RequestTable, ::testing::ValuesIn(kRequestCases), CaseName());

TEST_F(LinearAxisTest, ARequestInMillimetresGoesThroughTheQueueLikeATypedOne) {
  const LinearRequestEdit edit = VelocityRequestEdit("100", Lead("8"), ".");
  calc.Type(edit.field, edit.text);
  // The edit must wait in the queue as the revolutions field, the same as if it had been typed
  // there, for Calculate to treat it as a request.
  EXPECT_EQ(Queue(), std::vector<FieldId>{F::EditRPS});
  calc.PressCalculate();
  ASSERT_EQ(calc.Requests().size(), 1u);
  EXPECT_EQ(calc.Requests()[0].text, "12.5");
  // 12.5 rev/s is 40000 Hz: Velocity 1250 at Pulse_Div 0, exactly.
  EXPECT_EQ(T(F::EditZvxVelocity), "1250");
  // The way back closes the circle: 12.5 rev/s times 8 mm is the 100 mm/s asked for.
  EXPECT_EQ(ComputeLinearAxis(calc.Fields(), Lead("8")).velocity.text, "100");
}

TEST_F(CalculatorTest, LinearFiguresTheFieldsMakeFaultSaySo) {
  // With zero full steps per turn the speeds in revolutions cannot be computed. The resulting
  // fault must end up as text in unavailable and not escape to the caller.
  calc.Type(F::EditMotorFullSteps, "0");
  EXPECT_EQ(ComputeLinearAxis(calc.Fields(), Lead("8")).unavailable,
            "Not available with the fields as they are: Invalid floating point operation.");
}

}  // namespace
