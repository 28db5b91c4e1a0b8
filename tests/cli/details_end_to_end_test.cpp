// SPDX-License-Identifier: MIT
// zorvexcalc-cli's details: the sections in the table, the JSON "details"
// object against the core's own figures, the options that feed them and the
// options' errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Calculator.h"
#include "Details.h"
#include "case_name.h"
#include "cli_process.h"

namespace {

using Json = nlohmann::json;
using Args = std::vector<std::string>;
using zorvex::FieldId;

// Runs the program with JSON output and hands back the parsed document, leaving status and stderr
// in `result`. Anything that is not JSON, including the empty output of a usage error, makes parse
// throw, which fails the test.
Json RunJson(Args arguments, CliResult& result) {
  arguments.insert(arguments.begin(), "--format=json");
  result = RunCli(arguments);
  return Json::parse(result.out);
}

// The line of the table holding `text`, or "" when none does.
std::string LineWith(const std::string& table, const std::string& text) {
  const auto at = table.find(text);
  if (at == std::string::npos) return "";
  // When `text` starts with a line break, the search back finds that very break, so the line after
  // it is taken. On the first line rfind returns npos, and adding 1 wraps it to 0. The end is
  // looked for from `at` + 1, since otherwise a leading break would count as the end of the line
  // as well.
  const auto begin = table.rfind('\n', at) + 1;
  return table.substr(begin, table.find('\n', at + 1) - begin);
}

TEST(CliDetails, TableAddsEverySectionAfterTheFields) {
  const CliResult result = RunCli({"--details", "--rpm=300", "--microsteps=8"});
  ASSERT_EQ(result.status, kSuccess) << result.err;
  const std::string& out = result.out;
  const auto fields_end = out.find("Acceleration [RPM/s]:");
  // The line breaks around each heading require it to stand alone on its line, so the same words
  // inside another line do not count.
  for (const char* heading : {"\nDetails\n", "\nRegister ranges\n", "\nRequest against result\n",
                              "\nMotion profile: Ideal uniform ramp\n", "\nLinear axis\n"}) {
    const auto at = out.find(heading);
    EXPECT_NE(at, std::string::npos) << heading;
    EXPECT_GT(at, fields_end) << heading;
  }
  // The range rows at 16 MHz: the ends of the velocity range, and the row of
  // the Pulse_Div the search chose marked.
  EXPECT_NE(LineWith(out, "499755.859375"), "");
  EXPECT_NE(LineWith(out, "0.00745058059692383"), "");
  // 300 RPM is 5 revolutions a second; with 400 full steps and 8 microsteps that makes 16000
  // microsteps a second, for which the search takes Pulse_Div 4. The line break and blanks tie the
  // 4 to the start of a row, not to a digit elsewhere.
  const std::string pulse_div_4 = LineWith(out, "\n    4  ");
  EXPECT_NE(pulse_div_4.find("(current)"), std::string::npos) << out;
  EXPECT_EQ(LineWith(out, "\n    5  ").find("(current)"), std::string::npos);
  EXPECT_NE(LineWith(out, "Requested:").find("300"), std::string::npos);
  EXPECT_NE(out.find("No travel per revolution given."), std::string::npos);
}

TEST(CliDetails, WithoutDetailsNothingIsAdded) {
  const CliResult table = RunCli({"--rpm=300"});
  EXPECT_EQ(table.out.find("Register ranges"), std::string::npos);
  CliResult result;
  EXPECT_FALSE(RunJson({"--rpm=300"}, result).contains("details"));
}

// The JSON numbers are the core's figures for the same calculation.
TEST(CliDetails, JsonHoldsTheCoresFiguresUnderStableKeys) {
  CliResult result;
  const Json document = RunJson(
      {"--details", "--move=0.01", "--lead=5", "--rps=1", "--microstep-accel=100000"}, result);
  ASSERT_EQ(result.status, kSuccess) << result.err;
  const Json& details = document.at("details");
  // The plain Json type sorts its keys, so the order the program wrote them in can be checked only
  // on a second parse into ordered_json.
  const nlohmann::ordered_json in_order = nlohmann::ordered_json::parse(result.out);
  std::vector<std::string> keys;  // in the order written
  for (const auto& item : in_order.at("details").items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"register_ranges", "requests", "motion_profile",
                                            "linear_axis"}));

  // Repeats the run in this process: each field is typed and left, the velocity request before the
  // acceleration request, because the acceleration search works at the Pulse_Div the velocity
  // search chose. The expected figures then come from the core and not from copied numbers.
  zorvex::Calculator calc;
  calc.Fields().SetDecimalSeparator(".");
  for (auto [field, text] :
       {std::pair{FieldId::EditRPS, "1"}, std::pair{FieldId::EditMicrostepHz_s, "100000"}}) {
    calc.Type(field, text);
    calc.Leave(field);
  }
  calc.PressCalculate();
  // The inputs take the same texts as --move and --lead, not parsed numbers.
  zorvex::DetailsInputs inputs;
  inputs.move_distance = "0.01";
  inputs.travel.lead = "5";
  const zorvex::Details core = zorvex::ComputeDetails(calc, inputs);

  const Json& ranges = details.at("register_ranges");
  // The velocity rows are indexed by Pulse_Div, 0 to 15. Both sizes are asserted because single
  // rows, up to the last, are read by index below.
  ASSERT_EQ(ranges.at("velocity").size(), 16u);
  ASSERT_EQ(ranges.at("acceleration").size(), 16u);
  EXPECT_EQ(ranges.at("velocity")[0].at("fastest").at("microstep_hz"), 499755.859375);
  EXPECT_EQ(ranges.at("velocity")[15].at("slowest").at("microstep_hz"),
            core.ranges.velocity[15].slowest.microstep.value);
  EXPECT_EQ(ranges.at("acceleration")[3].at("largest").at("rpm_per_s"),
            core.ranges.acceleration[3].largest.per_minute.value);
  const int pulse_div = document.at("values").at("pulse_div");
  EXPECT_EQ(ranges.at("velocity")[pulse_div].at("current"), true);

  const Json& requests = details.at("requests").at("requests");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].at("field"), "EditRPS");
  EXPECT_EQ(requests[0].at("typed"), "1");
  // The result of a request has to agree with the values object of the same document, whatever the
  // registers' rounding did to the typed 1.
  EXPECT_EQ(requests[0].at("result"), document.at("values").at("rps"));
  EXPECT_EQ(requests[1].at("relative_difference_percent"),
            core.requests.requests[1].relative_percent->value);
  EXPECT_EQ(requests[1].at("one_above").at("register"),
            core.requests.requests[1].above->register_value);

  const Json& profile = details.at("motion_profile");
  EXPECT_EQ(profile.at("label"), "Ideal uniform ramp");
  EXPECT_EQ(profile.at("shape"),
            core.profile.shape == zorvex::ProfileShape::Trapezoid ? "trapezoid" : "triangle");
  EXPECT_EQ(profile.at("total_time_s"), core.profile.total_time.value);
  EXPECT_EQ(profile.at("accelerate").at("distance_rev"), core.profile.accelerate.distance.value);
  EXPECT_EQ(profile.at("corners").size(), core.profile.corners.size());

  const Json& linear = details.at("linear_axis");
  // With a travel given, the key stays in the object and holds null; a reason in words stands
  // there when the figures are missing.
  EXPECT_EQ(linear.at("unavailable"), nullptr);
  EXPECT_EQ(linear.at("travel_mm"), 5);
  EXPECT_EQ(linear.at("velocity_mm_s"), core.linear.velocity.value);
  EXPECT_EQ(linear.at("microstep_um"), core.linear.microstep_length.value);
}

// The sections that have nothing to show say so in words, and their figures
// are null.
TEST(CliDetails, JsonOfSectionsWithoutFigures) {
  CliResult result;
  // --details alone gives no request, no motion and no travel. The keys are still present, since
  // at() would throw on a missing one, and hold null instead of a number.
  const Json details = RunJson({"--details"}, result).at("details");
  EXPECT_EQ(details.at("requests").at("requests"), Json::array());
  EXPECT_EQ(details.at("motion_profile").at("shape"), "no_motion");
  EXPECT_EQ(details.at("motion_profile").at("total_time_s"), nullptr);
  EXPECT_EQ(details.at("linear_axis").at("unavailable"), "No travel per revolution given.");
  EXPECT_EQ(details.at("linear_axis").at("velocity_mm_s"), nullptr);
}

// A request in millimetres is the revolutions it stands for, typed into the
// revolution field: the answer is that of the revolutions typed directly,
// velocity first whatever the order given.
struct LinearCase {
  const char* name;
  Args millimetres;
  Args revolutions;
};

class CliLinearRequest : public ::testing::TestWithParam<LinearCase> {};

TEST_P(CliLinearRequest, GivesTheAnswerOfTheRevolutions) {
  CliResult in_mm, in_rev;
  const Json mm = RunJson(GetParam().millimetres, in_mm);
  const Json rev = RunJson(GetParam().revolutions, in_rev);
  ASSERT_EQ(in_mm.status, kSuccess) << in_mm.err;
  ASSERT_EQ(in_rev.status, kSuccess) << in_rev.err;
  // Only the fields are compared: the typed options, and so any text quoting them, differ between
  // the two runs.
  EXPECT_EQ(mm.at("fields"), rev.at("fields"));
}

// The travel turns millimetres into revolutions: 10 mm/s over a lead of 4 mm is 2.5 revolutions a
// second. A belt of pitch 2 mm on 20 teeth travels 40 mm, so 100 mm/s² is 2.5. With a lead of 8,
// 50 becomes 6.25 and 1000 becomes 125; with a decimal comma, 5 over 2,5 is 2.
const LinearCase kLinearCases[] = {
    {"VelocityOnALeadScrew", {"--mm-s=10", "--lead=4"}, {"--rps=2.5"}},
    {"TravelIsTheSameAsLead", {"--travel=4", "--mm-s=10"}, {"--rps=2.5"}},
    {"AccelerationOnABelt",
     {"--mm-s2=100", "--belt-pitch=2", "--pulley-teeth=20"},
     {"--rps-s=2.5"}},
    {"VelocityBeforeAccelerationWhateverTheOrder",
     {"--mm-s2=1000", "--mm-s=50", "--lead=8"},
     {"--rps=6.25", "--rps-s=125"}},
    {"DecimalComma", {"--decimal=,", "--lead=2,5", "--mm-s=5"}, {"--decimal=,", "--rps=2"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CliLinearRequest, ::testing::ValuesIn(kLinearCases),
                         zorvex::testing::CaseName());

TEST(CliDetails, TheMillimetreRequestIsCompared) {
  CliResult result;
  // No --details is given here, yet the object must be there: --mm-s with its travel brings the
  // details with it, which --rpm alone does not. The text compared is the converted 2.5, not the
  // 10 typed.
  const Json details = RunJson({"--mm-s=10", "--lead=4"}, result).at("details");
  const Json& request = details.at("requests").at("requests").at(0);
  EXPECT_EQ(request.at("field"), "EditRPS");
  EXPECT_EQ(request.at("typed"), "2.5");
}

// ---- Errors: status 2, nothing on stdout, the value quoted ---------------

struct ErrorCase {
  const char* name;
  Args arguments;
  std::string message;  // part of the one line on stderr
};

class CliDetailsError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CliDetailsError, RefusedBeforeAnythingRuns) {
  const CliResult result = RunCli(GetParam().arguments);
  EXPECT_EQ(result.status, kUsage);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
  // One line break in all: a value holding one, such as the lead "5\n", must be shown escaped and
  // must not split the message.
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

const ErrorCase kErrorCases[] = {
    {"MoveNotANumber", {"--move=abc"}, "--move: \"abc\": the distance is not a number"},
    {"MoveNegative", {"--move=-1"}, "--move: \"-1\": the distance -1 is negative"},
    {"MoveTooLong", {"--move=1e13"}, "--move: \"1e13\": the distance \"1e13\" is above"},
    {"LeadZero", {"--lead=0"}, "--lead: \"0\": the travel per revolution must be a number from"},
    {"TravelNotANumber", {"--travel=5mm"}, "--travel: \"5mm\": the travel per revolution"},
    {"LeadControlCharacter", {"--lead=5\n"}, "--lead: \"5\\n\""},
    {"PitchWithoutTeeth", {"--belt-pitch=2"}, "--belt-pitch needs --pulley-teeth=N"},
    {"TeethWithoutPitch", {"--pulley-teeth=20"}, "--pulley-teeth needs --belt-pitch=MM"},
    {"TeethNotWhole",
     {"--belt-pitch=2", "--pulley-teeth=20.5"},
     "--pulley-teeth: \"20.5\": the pulley's teeth must be a whole number"},
    {"PitchOutOfRange",
     {"--belt-pitch=0", "--pulley-teeth=20"},
     "--belt-pitch: \"0\": the belt pitch must be"},
    {"LeadAndBelt",
     {"--lead=5", "--belt-pitch=2", "--pulley-teeth=20"},
     "--lead and --belt-pitch/--pulley-teeth both give the travel"},
    {"VelocityWithoutTravel", {"--mm-s=10"}, "--mm-s needs the travel per revolution"},
    {"AccelerationWithoutTravel", {"--mm-s2=10"}, "--mm-s2 needs the travel per revolution"},
    {"VelocityNotANumber", {"--lead=5", "--mm-s=fast"}, "--mm-s: \"fast\": the velocity in mm/s"},
    {"AccelerationNegative",
     {"--lead=5", "--mm-s2=-3"},
     "--mm-s2: \"-3\": the acceleration in mm/s² must not be negative"},
    {"DetailsTakesNoValue", {"--details=yes"}, "--details takes no value"},
    {"MoveNeedsAValue", {"--move"}, "--move needs a value"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CliDetailsError, ::testing::ValuesIn(kErrorCases),
                         zorvex::testing::CaseName());

TEST(CliDetails, HelpListsTheOptions) {
  const CliResult result = RunCli({"--help"});
  // The value after each "=" is part of the search text, so --mm-s=V cannot be satisfied by the
  // entry of --mm-s2=A.
  for (const char* option : {"--details", "--move=REV", "--travel=MM", "--lead=MM",
                             "--belt-pitch=MM", "--pulley-teeth=N", "--mm-s=V", "--mm-s2=A"}) {
    EXPECT_NE(result.out.find(option), std::string::npos) << option;
  }
}

}  // namespace
