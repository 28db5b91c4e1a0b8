// SPDX-License-Identifier: MIT
// The real zorvexcalc-cli binary: arguments in, texts and exit status out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ExitStatus.h"
#include "FieldModel.h"
#include "Utf8Text.h"
#include "case_name.h"
#include "cli_process.h"

namespace {

using Json = nlohmann::json;
using Args = std::vector<std::string>;
using zorvex::cli::Code;
using zorvex::cli::ExitStatus;

// Puts --format=json in front and returns the parsed document, with status and stderr in `result`.
// The extra option does not shift any position, because positions count actions and a format is a
// setting. A command line refused as a usage error prints nothing on stdout and cannot go through
// here: the parse would throw.
Json RunJson(const Args& arguments, CliResult& result) {
  Args with_format{"--format=json"};
  with_format.insert(with_format.end(), arguments.begin(), arguments.end());
  result = RunCli(with_format);
  return Json::parse(result.out);  // throws, and fails the test, on anything but JSON
}

std::vector<int> Positions(const Json& notes) {
  std::vector<int> positions;
  for (const Json& note : notes) positions.push_back(note.at("position").get<int>());
  return positions;
}

// "kind@position" for each warning, in order.
std::vector<std::string> WarningTags(const Json& warnings) {
  std::vector<std::string> tags;
  for (const Json& warning : warnings) {
    tags.push_back(warning.at("kind").get<std::string>() + "@" +
                   std::to_string(warning.at("position").get<int>()));
  }
  return tags;
}

// ---- Runs that reach the calculator -------------------------------------

struct RunCase {
  const char* name;
  Args arguments;
  int status;
  std::map<std::string, std::string> texts;  // fields whose text the case pins
  // A run the program adds after the last action has the position after it: a single --set that
  // faults gives 2. A --calculate typed last is that run itself, so nothing is added and the fault
  // has the typed option's position.
  std::vector<int> error_positions;          // actions that faulted
  // The order counts as well as the content, since the warnings are compared as a list.
  std::vector<std::string> warnings;         // "kind@position"
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

class CliRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(CliRun, TextsAndStatus) {
  const RunCase& c = GetParam();
  CliResult result;
  const Json document = RunJson(c.arguments, result);

  EXPECT_EQ(result.status, c.status) << result.err;
  for (const auto& [field, text] : c.texts) {
    EXPECT_EQ(document.at("fields").at(field), text) << field;
  }
  // Both lists are compared whole, so a case that leaves them empty requires that nothing was
  // reported.
  EXPECT_EQ(Positions(document.at("errors")), c.error_positions);
  EXPECT_EQ(WarningTags(document.at("warnings")), c.warnings);
  // Every fault and warning is also a line on stderr.
  EXPECT_EQ(Lines(result.err).size(), c.error_positions.size() + c.warnings.size()) << result.err;
}

// The numbers rest on the defaults of 16 microsteps and 400 full steps: 300 RPM is 5 revolutions a
// second, times 6400 is 32000 microsteps a second, which gives Pulse_Div 3 and Velocity 1049. 600
// RPM doubles the rate and gives Pulse_Div 2; 1000 microsteps a second, a thirty-second of the
// first rate, gives 8. Settings such as --decimal and --as-typed take no position, so after
// --as-typed the --clock is action 1 and the run is 2.
const RunCase kRunCases[] = {
    {"VelocityFromMicrostepFrequency",
     {"--microstep-freq=1000"},
     kSuccess,
     {{"EditZvxPulseDiv", "8"},
      {"EditZvxVelocity", "1049"},
      {"EditMicrostepFreq", "1000.40435791016"}},
     {},
     {}},
    {"AccelerationFromMicrostepAcceleration",
     {"--pulse-div=8", "--microstep-accel=1000"},
     kSuccess,
     {{"EditZvxPulseDiv", "8"}, {"EditZvxRampDiv", "11"}, {"EditZvxAMax", "1100"}},
     {},
     {}},
    // The acceleration search runs at the Pulse_Div the velocity search chose
    // (replayed as typed, it would run at Pulse_Div 0: Ramp_Div 15, AMax 69).
    {"AccelerationRequestFollowsTheVelocitySearch",
     {"--microstep-accel=1000", "--microstep-freq=1000"},
     kSuccess,
     {{"EditZvxPulseDiv", "8"}, {"EditZvxRampDiv", "11"}, {"EditZvxAMax", "1100"}},
     {},
     {}},
    {"RegistersOfOneGroupGoTogether",
     {"--velocity=1049", "--pulse-div=8", "--amax=1100", "--ramp-div=11"},
     kSuccess,
     {{"EditMicrostepFreq", "1000.40435791016"}, {"EditMicrostepHz_s", "1000.44417195022"}},
     {},
     {}},

    // Superseded: a request replaces the register values of its group, the
    // last request of a group wins, and a warning names both.
    {"RequestReplacesARegisterTypedAfterIt",
     {"--rpm=300", "--velocity=100"},
     kWarning,
     {{"EditZvxPulseDiv", "3"}, {"EditZvxVelocity", "1049"}},
     {},
     {"superseded@2"}},
    // Both registers yield to the request, which yields to nothing.
    {"RegistersAroundARequest",
     {"--pulse-div=3", "--rpm=300", "--velocity=5"},
     kWarning,
     {{"EditZvxPulseDiv", "3"}, {"EditZvxVelocity", "1049"}},
     {},
     {"superseded@1", "superseded@3"}},
    // No register setting reaches it: the registers given stay, unreplaced.
    {"AnUnreachedRequestLeavesTheRegistersGiven",
     {"--pulse-div=3", "--microstep-freq=499756"},
     kWarning,
     {{"EditZvxPulseDiv", "3"}, {"EditZvxVelocity", "0"}},
     {},
     {"unreached@3"}},
    {"RequestAfterRegisterSupersedesIt",
     {"--velocity=100", "--rpm=600"},
     kWarning,
     {{"EditZvxPulseDiv", "2"}, {"EditZvxVelocity", "1049"}},
     {},
     {"superseded@1"}},
    {"LaterRequestOfTheGroupWins",
     {"--rps=5", "--rpm=600"},
     kWarning,
     {{"EditZvxPulseDiv", "2"}, {"EditZvxVelocity", "1049"}},
     {},
     {"superseded@1"}},
    {"LaterValueOfASettingWins",
     {"--clock=8000000", "--clock=16000000"},
     kWarning,
     {{"EditFClk", "16000000"}},
     {},
     {"superseded@1"}},
    {"WindowActionMakesAQueuedRequestStale",
     {"--set=EditRPM=600", "--set=EditZvxVelocity=5"},
     kWarning,
     {{"EditZvxVelocity", "5"}},
     {},
     {"superseded@1"}},
    {"WindowSelectMakesAFriendlyRequestStale",
     {"--rpm=600", "--select=3"},
     kWarning,
     {{"EditZvxVelocity", "0"}},
     {},
     {"superseded@1"}},
    {"ARequestThatRanIsNotSuperseded",
     {"--rpm=600", "--calculate", "--velocity=5"},
     kSuccess,
     {{"EditZvxPulseDiv", "2"}, {"EditZvxVelocity", "5"}},
     {},
     {}},

    // Clamped: used as the window does, with a warning.
    {"ClockAboveItsRange",
     {"--clock=20000000"},
     kWarning,
     {{"EditFClk", "16000000"}},
     {},
     {"clamped@1"}},
    {"PulseDivAboveItsRange",
     {"--pulse-div=20"},
     kWarning,
     {{"EditZvxPulseDiv", "15"}},
     {},
     {"clamped@1"}},
    {"VelocityAboveItsRange",
     {"--velocity=5000"},
     kWarning,
     {{"EditZvxVelocity", "2047"}},
     {},
     {"clamped@1"}},
    {"FullStepsBelowItsRange",
     {"--full-steps=0"},
     kWarning,
     {{"EditMotorFullSteps", "1"}},
     {},
     {"clamped@1"}},
    {"NegativeRpm", {"--rpm=-300"}, kWarning, {{"EditRPM", "0"}}, {}, {"clamped@1"}},
    // Beyond 32 bits or beyond the double range: too large, so clamped.
    {"ClockBeyond32Bits",
     {"--clock=16000000000"},
     kWarning,
     {{"EditFClk", "16000000"}, {"EditMicrostepHz_s", "476837.158203125"}},
     {},
     {"clamped@1"}},
    {"RpmBeyondTheDoubleRange",
     {"--rpm=1e400"},
     kWarning,
     {{"EditZvxVelocity", "0"}},
     {},
     {"clamped@1", "unreached@2"}},
    {"RpmAboveItsRangeIsAlsoUnreached",
     {"--rpm=1e9"},
     kWarning,
     {{"EditZvxVelocity", "0"}},
     {},
     {"clamped@1", "unreached@2"}},
    {"WindowLeaveClampsToo",
     {"--set=EditFClk=0", "--leave=EditFClk"},
     kWarning,
     {{"EditFClk", "1"}},
     {},
     {"clamped@2"}},
    {"InRangeTextIsNoClamp", {"--rps=0002.50"}, kSuccess, {}, {}, {}},
    // Leaving a text that is not a number writes the minimum it reads as.
    {"LeavingTextThatIsNotANumber",
     {"--set=EditFClk=abc", "--leave=EditFClk"},
     kWarning,
     {{"EditFClk", "1"}},
     {},
     {"clamped@2"}},
    {"LeavingAnEmptyFloatField",
     {"--set=EditRPS=", "--leave=EditRPS"},
     kWarning,
     {{"EditRPS", "0"}},
     {},
     {"clamped@2"}},

    // A run that reads a text that is not a number uses the minimum, and says so.
    {"RunReadsTextThatIsNotANumber",
     {"--set=EditFClk=abc"},
     kWarning,
     {{"EditFClk", "abc"}, {"EditMicrostepHz_s", "1.86264514923096E-9"}},
     {},
     {"unparsed@2"}},
    {"EachUnparsedFieldInTheOrderTheRunReadsIt",
     {"--set=EditZvxAMax=", "--set=EditMicrostepFreq=fast", "--calculate"},
     kWarning,
     {{"EditZvxAMax", ""}},
     {},
     {"unparsed@3", "unparsed@3"}},

    // Faults, and the window actions that replay as typed.
    {"ClockZeroAsTypedFaults", {"--as-typed", "--clock=0"}, kFault, {{"EditFClk", "0"}}, {2}, {}},
    {"SetDoesNotLeave", {"--set=EditFClk=0"}, kFault, {{"EditFClk", "0"}}, {2}, {}},
    {"ActionsGoOnAfterAFault",
     {"--set=EditFClk=0", "--calculate", "--leave=EditFClk"},
     kFault,
     {{"EditFClk", "1"}, {"StaticPMul", "243"}, {"StaticPDiv", "12"}},
     {2},
     {"clamped@3"}},
    {"TrailingCalculateIsTheLastRun", {"--set=EditFClk=0", "--calculate"}, kFault, {}, {2}, {}},
    {"EachCalculateIsARun",
     {"--set=EditFClk=0", "--calculate", "--calculate"},
     kFault,
     {},
     {2, 3},
     {}},
    {"UnreachedLeavesRegisters",
     {"--microstep-freq=499756"},
     kWarning,
     {{"EditZvxPulseDiv", "0"}, {"EditZvxVelocity", "0"}},
     {},
     {"unreached@2"}},
    {"FaultOutranksUnreached",
     {"--microstep-freq=499756", "--calculate", "--set=EditFClk=0"},
     kFault,
     {},
     {4},
     {"unreached@2"}},
    // Leaving the untouched "0.0" rewrites it as "0": a velocity request that
    // replaces the typed Velocity register.
    {"LeavingAFloatFieldQueuesIt",
     {"--velocity=1049", "--leave=EditMicrostepFreq"},
     kWarning,
     {{"EditZvxVelocity", "0"}},
     {},
     {"superseded@1"}},
    {"TypedRegisterStays", {"--velocity=1049"}, kSuccess, {{"EditZvxVelocity", "1049"}}, {}, {}},
    {"SetTakesAnyText",
     {"--set=EditMicrostepFreq=abc"},
     kWarning,
     {{"EditMicrostepFreq", "0"}, {"EditZvxVelocity", "0"}},
     {},
     {"unparsed@2"}},
    {"MicrostepsByValue", {"--microsteps=8"}, kSuccess, {{"CbZvxMicrosteps", "8"}}, {}, {}},
    {"MicrostepsByIndex", {"--select=2"}, kSuccess, {{"CbZvxMicrosteps", "4"}}, {}, {}},
    {"CommaSeparatorBothWays",
     {"--decimal=,", "--microstep-freq=1000,0"},
     kSuccess,
     {{"EditZvxVelocity", "1049"}, {"EditMicrostepFreq", "1000,40435791016"}},
     {},
     {}},
    {"AnyPrintableCharacterAsSeparator",
     {"--decimal=\u00B7", "--microstep-freq=1000\u00B70"},
     kSuccess,
     {{"EditMicrostepFreq", "1000\u00B740435791016"}},
     {},
     {}},
    {"DoubleDashEndsTheOptions",
     {"--microstep-freq=1000", "--"},
     kSuccess,
     {{"EditZvxVelocity", "1049"}},
     {},
     {}},
    {"SeparatorGivenAfterTheAction",
     {"--microstep-freq=1000,0", "--decimal=,"},
     kSuccess,
     {{"EditZvxVelocity", "1049"}},
     {},
     {}},
};

INSTANTIATE_TEST_SUITE_P(, CliRun, ::testing::ValuesIn(kRunCases), zorvex::testing::CaseName());

// ---- One calculation, whatever the order ---------------------------------

class CliOrder : public ::testing::TestWithParam<Args> {};

TEST_P(CliOrder, EveryOrderGivesTheSameAnswer) {
  Args arguments = GetParam();
  // next_permutation visits every order only when it starts from the sorted one; it returns false
  // once it is back there. Four options make 24 orders, each a run of the program.
  std::sort(arguments.begin(), arguments.end());
  CliResult first_result;
  const Json first = RunJson(arguments, first_result);
  while (std::next_permutation(arguments.begin(), arguments.end())) {
    CliResult result;
    const Json document = RunJson(arguments, result);
    // Warnings are left out of the comparison because the positions in them move with the order;
    // the status and the texts must not change.
    EXPECT_EQ(result.status, first_result.status) << result.err;
    EXPECT_EQ(document.at("fields"), first.at("fields")) << ::testing::PrintToString(arguments);
  }
}

// A case may hold only one request of each group and one value of each setting: with two, such as
// --rps=5 and --rpm=600, the later one wins and the answer depends on the order. In the last case
// both registers yield to the request, so each order ends with the status of a warning.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliOrder,
    ::testing::Values(Args{"--rpm=300", "--microsteps=8"},
                      Args{"--microstep-accel=1000", "--pulse-div=8"},
                      Args{"--clock=8000000", "--full-steps=200", "--rpm=120", "--rpm-s=50"},
                      Args{"--ramp-div=3", "--rps=2", "--amax=700", "--microsteps=4"},
                      // The request replaces both registers, in any order.
                      Args{"--pulse-div=3", "--rpm=300", "--velocity=5"}));

TEST(CliOrder, SettingsApplyBeforeTheRequest) {
  // 300 RPM at 8 microsteps and 400 full steps: 16000 Hz, so Pulse_Div 4.
  CliResult result;
  // The microsteps are given after the request. Searched with the default 16 microsteps, the
  // request would be 32000 Hz and give Pulse_Div 3 in place of 4.
  const Json document = RunJson({"--rpm=300", "--microsteps=8"}, result);
  EXPECT_EQ(document.at("fields").at("EditZvxPulseDiv"), "4");
  EXPECT_EQ(document.at("fields").at("EditZvxVelocity"), "1049");
}

// ---- What the warnings and errors say --------------------------------------

struct MessageCase {
  const char* name;
  Args arguments;
  int status;
  std::vector<std::string> shown;  // on stderr and in a JSON note: "\"action\": message"
};

void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.name; }

class CliMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(CliMessage, NamesWhatTheUserTyped) {
  const MessageCase& c = GetParam();
  CliResult result;
  const Json document = RunJson(c.arguments, result);
  EXPECT_EQ(result.status, c.status) << result.err;
  // Joins each note's action and message in the form stderr uses, so that one expected text can be
  // looked for in both places.
  std::string messages;
  for (const char* list : {"warnings", "errors"}) {
    for (const Json& note : document.at(list)) {
      messages += "\"" + note.at("action").get<std::string>() +
                  "\": " + note.at("message").get<std::string>() + "\n";
    }
  }
  for (const std::string& shown : c.shown) {
    // A part is searched for, not the whole line, so a case pins only the words that matter to it.
    EXPECT_NE(result.err.find(shown), std::string::npos) << shown << " in " << result.err;
    EXPECT_NE(messages.find(shown), std::string::npos) << shown << " in " << messages;
  }
}

// The clock of 0 faults only under --as-typed; without it the field is left and the value is
// raised to 1. --set does not leave the field either, which is why full steps of 0 survive to the
// run. The range messages quote the text as given, so 1e400 appears as typed though it fits no
// double, next to the limit 29985352 that was used.
const MessageCase kMessageCases[] = {
    {"SupersededNamesBoth",
     {"--rps=5", "--rpm=300"},
     kWarning,
     {"\"--rps=5\": not used: superseded by action 2 \"--rpm=300\", a later edit of the velocity "
      "group"}},
    {"ReplacedNamesTheRequest",
     {"--rpm=300", "--velocity=100"},
     kWarning,
     {"\"--velocity=100\": not used: replaced by the velocity request of action 1 \"--rpm=300\""}},
    {"SameSettingTwice",
     {"--clock=8000000", "--clock=16000000"},
     kWarning,
     {"\"--clock=8000000\": not used: superseded by action 2 \"--clock=16000000\", a later edit "
      "of the same field"}},
    {"SupersededByAWindowAction",
     {"--set=EditRPS=5", "--select=2"},
     kWarning,
     {"\"--set=EditRPS=5\": not used: superseded by action 2 \"--select=2\", a later microsteps "
      "selection"}},
    {"ClampedGivesTypedAndUsed",
     {"--clock=20000000"},
     kWarning,
     {"Clock Frequency [Hz] \"20000000\" is outside its range 1 to 16000000; used 16000000"}},
    {"TooLargeForThirtyTwoBits",
     {"--clock=16000000000"},
     kWarning,
     {"Clock Frequency [Hz] \"16000000000\" is outside its range 1 to 16000000; used 16000000"}},
    {"TooLargeForADouble",
     {"--rpm=1e400"},
     kWarning,
     {"Revolutions per min. \"1e400\" is outside its range 0 to 29985352; used 29985352"}},
    {"LeavingTextThatIsNotAnInteger",
     {"--set=EditFClk=abc", "--leave=EditFClk"},
     kWarning,
     {"\"--leave=EditFClk\": Clock Frequency [Hz] \"abc\" is not an integer; used 1"}},
    {"LeavingTextThatIsNotANumber",
     {"--set=EditRPS=3,5", "--leave=EditRPS"},
     kWarning,
     {"Revolutions per sec. \"3,5\" is not a number (decimal separator \".\"); used 0"}},
    {"RunReadsTextThatIsNotANumber",
     {"--set=EditFClk=abc"},
     kWarning,
     {"Clock Frequency [Hz] holds \"abc\", which is not an integer; the calculation used 1."}},
    {"RunReadsAnEmptyText",
     {"--set=EditFClk=", "--calculate"},
     kWarning,
     {"\"--calculate\": Clock Frequency [Hz] is empty; the calculation used 1."}},
    {"UnreachedQuotesTheTypedText",
     {"--rpm=1e9"},
     kWarning,
     {"requested Revolutions per min. of \"1e9\" cannot"}},
    {"ClockOfZero",
     {"--as-typed", "--clock=0"},
     kFault,
     {"Invalid floating point operation; the clock frequency is 0 Hz (action 1 \"--clock=0\")"}},
    {"FullStepsOfZero",
     {"--set=EditMotorFullSteps=0", "--rpm=3"},
     kFault,
     {"0 full steps per revolution (action 1 \"--set=EditMotorFullSteps=0\")"}},
    {"AMaxOfZero", {"--as-typed", "--amax=0"}, kFault, {"AMax is 0"}},
};

INSTANTIATE_TEST_SUITE_P(, CliMessage, ::testing::ValuesIn(kMessageCases),
                         zorvex::testing::CaseName());

TEST(CliJson, SupersededAndClampedWarningsCarryTheirParts) {
  CliResult result;
  // The options run as 3, 1, 2, and the warnings follow: the register's 5000 is clamped, then the
  // first request. The second request displaces the first before its own -5 is clamped. Last, the
  // register is reported as replaced by the request that remains, the one at 2.
  const Json document = RunJson({"--rpm=1e9", "--rpm=-5", "--velocity=5000"}, result);
  const Json& warnings = document.at("warnings");
  // The replay: the register, then the requests in the order typed.
  ASSERT_EQ(WarningTags(warnings),
            (std::vector<std::string>{"clamped@3", "clamped@1", "superseded@1", "clamped@2",
                                      "superseded@3"}))
      << warnings.dump();
  EXPECT_EQ(warnings[0].at("typed"), "5000");
  EXPECT_EQ(warnings[0].at("used"), "2047");
  // Index 2 is the first request, which gave way to the later one of its group; index 4 is the
  // register, replaced by that same later request.
  EXPECT_EQ(warnings[2].at("by").at("position"), 2);
  EXPECT_EQ(warnings[4].at("by").at("action"), "--rpm=-5");
}

TEST(CliJson, UnparsedReadCarriesTextAndValueUsed) {
  CliResult result;
  const Json document = RunJson({"--set=EditFClk=abc"}, result);
  const Json& warnings = document.at("warnings");
  // Position 2 is that of the added run, which read the text, and not of the --set; the field key
  // tells where the text stands.
  ASSERT_EQ(WarningTags(warnings), (std::vector<std::string>{"unparsed@2"})) << warnings.dump();
  EXPECT_EQ(warnings[0].at("field"), "EditFClk");
  EXPECT_EQ(warnings[0].at("typed"), "abc");
  // The value used is given as text, so it is compared with "1" and not with a number.
  EXPECT_EQ(warnings[0].at("used"), "1");
}

TEST(CliJson, UnreachedKeepsWhatWasTyped) {
  CliResult result;
  const Json document = RunJson({"--rpm=1e9"}, result);
  // Index 1, since the clamp is reported first, when the field is left. The run then finds the
  // rate out of reach: even the limit of 29985352 RPM at 6400 microsteps a revolution is more than
  // 3 billion a second, against a largest of 499755.859375. The warning has to quote the typed
  // 1e9, not the clamped value.
  const Json& unreached = document.at("warnings").at(1);
  EXPECT_EQ(unreached.at("typed"), "1e9");
  EXPECT_EQ(unreached.at("requested"), 1e9);
}

// ---- The values object -------------------------------------------------------

TEST(CliJsonValues, EveryFieldUnderItsKeyAsANumber) {
  CliResult result;
  const Json document = RunJson({"--pulse-div=8", "--microstep-accel=1000"}, result);
  const Json& values = document.at("values");
  std::vector<std::string> keys;
  for (const auto& [key, value] : values.items()) keys.push_back(key);
  // This list has to be in sorted order to match; "_" sorts before the small letters, so
  // full_steps comes ahead of fullstep_hz. A new key belongs at its sorted place, not at the end.
  std::vector<std::string> expected{"amax",
                                    "clock_hz",
                                    "full_steps",
                                    "fullstep_hz",
                                    "fullstep_hz_per_s",
                                    "fullsteps_to_velocity",
                                    "microstep_hz",
                                    "microstep_hz_per_s",
                                    "microsteps",
                                    "microsteps_to_velocity",
                                    "pdiv",
                                    "pmul",
                                    "pulse_div",
                                    "ramp_div",
                                    "rpm",
                                    "rpm_per_s",
                                    "rps",
                                    "rps_per_s",
                                    "time_to_velocity_s",
                                    "velocity"};
  EXPECT_EQ(keys, expected);  // the parser sorts them

  // The comparison alone would accept 16000000.0 as equal, so the type is checked separately.
  EXPECT_TRUE(values.at("clock_hz").is_number_integer());
  EXPECT_EQ(values.at("clock_hz"), 16000000);
  EXPECT_EQ(values.at("microsteps"), 16);
  EXPECT_EQ(values.at("pulse_div"), 8);
  EXPECT_EQ(values.at("ramp_div"), 11);
  EXPECT_EQ(values.at("amax"), 1100);
  EXPECT_EQ(values.at("pmul"), 130);
  EXPECT_EQ(values.at("pdiv"), 4);
  EXPECT_TRUE(values.at("microstep_hz_per_s").is_number_float());
  EXPECT_EQ(values.at("microstep_hz_per_s"), 1000.44417195022);
  // No velocity is given, so the register stays 0 and reaching it takes no time.
  EXPECT_EQ(values.at("time_to_velocity_s"), 0.0);
}

struct ValueCase {
  const char* name;
  Args arguments;
  const char* key;
  // A Json, so that one table can expect null, an integer or a real number.
  Json value;
};

void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.name; }

class CliJsonValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(CliJsonValue, ParsedFromTheExactText) {
  const ValueCase& c = GetParam();
  CliResult result;
  const Json document = RunJson(c.arguments, result);
  // at() throws when the key is missing, so a value that cannot be given must be written as null
  // and not left out.
  EXPECT_EQ(document.at("values").at(c.key), c.value) << document.at("fields").dump();
}

// The hexadecimal $A is accepted because --set types any text; --pulse-div takes decimal numbers
// only and would refuse it. With a decimal comma the field holds 1000,40435791016, but the JSON
// number keeps its dot.
const ValueCase kValueCases[] = {
    // A text that is not a number is null, not the field's minimum.
    {"TextThatIsNotANumber", {"--set=EditZvxVelocity=fast"}, "velocity", nullptr},
    // A fault before the ramp figures leaves them empty.
    {"EmptyResult", {"--set=EditFClk=0"}, "time_to_velocity_s", nullptr},
    {"HexadecimalRegister", {"--set=EditZvxPulseDiv=$A"}, "pulse_div", 10},
    {"DecimalComma", {"--decimal=,", "--microstep-freq=1000"}, "microstep_hz", 1000.40435791016},
    {"RampFigure", {"--velocity=1049", "--pulse-div=8"}, "microsteps_to_velocity", 268.652588},
};

INSTANTIATE_TEST_SUITE_P(, CliJsonValue, ::testing::ValuesIn(kValueCases),
                         zorvex::testing::CaseName());

TEST(CliJson, HoldsEveryFieldOfTheWindowInItsOrder) {
  CliResult result;
  const Json document = RunJson({}, result);
  std::vector<std::string> names;
  for (const auto& [name, text] : document.at("fields").items()) {
    EXPECT_TRUE(text.is_string()) << name;
    names.push_back(name);
  }
  std::vector<std::string> expected;
  // The names come from the core's own list, so a field added there is expected here without a
  // change.
  for (const zorvex::FieldSpec& spec : zorvex::FieldSpecs()) expected.push_back(spec.name);
  // The parser sorts keys, so compare as sets; the dump itself keeps window order.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  EXPECT_LT(result.out.find("\"EditFClk\""), result.out.find("\"StaticPDiv\""));
}

TEST(CliJson, FaultCarriesTheCoreMessageToStderrAndJson) {
  CliResult result;
  const Json document = RunJson({"--as-typed", "--clock=0"}, result);
  ASSERT_EQ(document.at("errors").size(), 1u);
  const std::string message = document.at("errors")[0].at("message");
  // An empty message would be found in any text, and the search below would then prove nothing.
  EXPECT_FALSE(message.empty());
  EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
}

TEST(CliJson, UnreachedWarningNamesRequestAndLargestReachable) {
  CliResult result;
  // The smallest whole number above the largest reachable 499755.859375, so rounding on the way
  // must not bring it into range.
  const Json document = RunJson({"--microstep-freq=499756"}, result);
  ASSERT_EQ(document.at("warnings").size(), 1u);
  const Json& warning = document.at("warnings")[0];
  EXPECT_EQ(warning.at("field"), "EditMicrostepFreq");
  EXPECT_EQ(warning.at("requested"), 499756.0);
  EXPECT_EQ(warning.at("largest"), 499755.859375);
  for (const std::string& shown : {std::string("499756"), std::string("499755.859375")}) {
    EXPECT_NE(warning.at("message").get<std::string>().find(shown), std::string::npos);
    EXPECT_NE(result.err.find(shown), std::string::npos) << result.err;
  }
}

// ---- The locale's separator -----------------------------------------------

// Builds a German locale (decimal comma) into a private folder, so the test
// depends on no locale being installed system-wide.
class CliLocale : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // mkdtemp writes the folder's name over the X characters, so the pattern has to be a writable
    // array. If it fails, folder_ stays empty and the test that needs the locale skips itself.
    char pattern[] = "/tmp/zorvex-cli-locale-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    folder_ = pattern;
    const std::string command =
        "localedef -i de_DE -f UTF-8 " + folder_ + "/de_DE.UTF-8 >/dev/null 2>&1";
    // The status is not used: localedef can report trouble and still write the locale, so
    // LocaleBuilt() looks for the result instead.
    [[maybe_unused]] const int status = std::system(command.c_str());
  }
  static void TearDownTestSuite() {
    // folder_ is empty when no folder was made, and then there is nothing to remove.
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  static bool LocaleBuilt() {
    // LC_NUMERIC is the part of a locale that holds the decimal separator, the one this suite
    // depends on.
    return !folder_.empty() && std::filesystem::exists(folder_ + "/de_DE.UTF-8/LC_NUMERIC");
  }
  // Shared by the suite's static functions and its test, as set-up runs once before any test
  // object exists.
  static inline std::string folder_;
};

TEST_F(CliLocale, DefaultSeparatorIsTheLocales) {
  if (!LocaleBuilt()) GTEST_SKIP() << "localedef or the de_DE locale source is missing";
  // The list replaces the whole environment, so it has to name both the folder to search and the
  // locale in it.
  const std::vector<std::string> german{"LOCPATH=" + folder_, "LC_ALL=de_DE.UTF-8"};
  const CliResult result = RunCli({"--format=json", "--microstep-freq=1000,0"}, german);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(Json::parse(result.out).at("fields").at("EditMicrostepFreq"), "1000,40435791016");
  // --decimal overrides the locale.
  const CliResult dotted = RunCli({"--decimal=.", "--microstep-freq=1000.0"}, german);
  EXPECT_EQ(dotted.status, 0) << dotted.err;
}

// ---- The table -----------------------------------------------------------

TEST(CliTable, ShowsEveryLabelWithTheJsonTextInOneColumn) {
  // The run must leave text in every field: the column is found by the first character after the
  // label that is not a blank, and an empty text has none.
  const Args arguments{"--microstep-freq=1000"};
  const CliResult table = RunCli(arguments);
  CliResult json_result;
  const Json document = RunJson(arguments, json_result);
  ASSERT_EQ(table.status, 0) << table.err;

  const std::vector<std::string> lines = Lines(table.out);
  // npos stands for no column seen yet; the first field sets it and the others have to match it.
  std::size_t text_column = std::string::npos;
  for (const zorvex::FieldSpec& spec : zorvex::FieldSpecs()) {
    const std::string prefix = "  " + std::string(spec.label) + ":";
    const std::string text = document.at("fields").at(spec.name);
    // rfind with position 0 can match only at the start, so this is a starts-with test. The colon
    // in the prefix keeps a label from matching a longer one that begins with it.
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    ASSERT_NE(line, lines.end()) << spec.label;
    const std::size_t column = line->find_first_not_of(' ', prefix.size());
    ASSERT_NE(column, std::string::npos) << *line;
    // The rest of the line has to equal the text, so neither a unit nor a trailing blank may
    // follow it.
    EXPECT_EQ(line->substr(column), text) << spec.label;
    if (text_column == std::string::npos) text_column = column;
    EXPECT_EQ(column, text_column) << "misaligned: " << *line;
  }
}

TEST(CliTable, GroupsFollowTheWindow) {
  const CliResult result = RunCli({});
  std::vector<std::string> captions;
  for (const std::string& line : Lines(result.out)) {
    // Fields are indented and captions start in the first column, so a line that does not begin
    // with a blank is a caption. Without the check for empty, the blank lines between groups would
    // count as captions too.
    if (!line.empty() && line[0] != ' ') captions.push_back(line);
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Clock Frequency", "Motor Parameter",
                                                "Zorvex Register Values", "PMul/PDiv Values",
                                                "Physical Units"}));
}

// ---- Usage errors ----------------------------------------------------------

struct UsageCase {
  const char* name;
  Args arguments;
  const char* named;            // what the message must point at
  bool bytes_not_utf8 = false;  // the arguments hold bytes that are not UTF-8
};

void PrintTo(const UsageCase& c, std::ostream* out) { *out << c.name; }

class CliUsage : public ::testing::TestWithParam<UsageCase> {};

constexpr const char* kNodeDecodesArguments =
    "Node decodes the arguments as UTF-8: bytes that are not UTF-8 arrive as U+FFFD";

TEST_P(CliUsage, ExitsTwoWithOneLine) {
  const UsageCase& c = GetParam();
  if (c.bytes_not_utf8 && !ArgumentBytesArriveUnchanged()) GTEST_SKIP() << kNodeDecodesArguments;
  const CliResult result = RunCli(c.arguments);
  EXPECT_EQ(result.status, kUsage);
  // Nothing may reach stdout, where a script would take it for a result.
  EXPECT_EQ(result.out, "");
  ASSERT_EQ(Lines(result.err).size(), 1u) << result.err;
  EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("--help"), std::string::npos) << result.err;
}

// A missing value must not swallow the next option: --rpm followed by --calculate is an error, not
// the value "--calculate". Ties in the suggestions are listed together, as for --rpms. A character
// that can occur in a number, such as a digit, a minus sign or the exponent letter, is refused as
// the separator, since a text could then be read two ways. Control characters and bytes that are
// not UTF-8 are quoted as escapes.
const UsageCase kUsageCases[] = {
    {"UnknownOption", {"--microstep-freq=1000", "--speed=5"}, "unknown option \"--speed=5\""},
    {"MisspeltOption", {"--rmp=300"}, "unknown option \"--rmp=300\"; did you mean --rpm?"},
    {"MisspeltOptionWithTies", {"--rpms=5"}, "did you mean --rps, --rpm or --rpm-s?"},
    {"OptionWithOneDash", {"-clock=5"}, "did you mean --clock?"},
    {"ArgumentAfterDoubleDash",
     {"--rpm=300", "--", "--rpm=600"},
     "unexpected argument \"--rpm=600\" after \"--\": zorvexcalc-cli takes options only"},
    {"MisspeltFieldName", {"--set=EditFclk=5"}, "\"EditFclk\"; did you mean EditFClk?"},
    {"HexadecimalFriendlyValue",
     {"--full-steps=0xFFFFFFFF"},
     "\"0xFFFFFFFF\" is not a decimal integer; --full-steps takes decimal numbers only"},
    {"DollarHexadecimalRegister", {"--pulse-div=$A"}, "is not a decimal integer"},
    {"StrayArgument", {"--calculate", "calculate"}, "unexpected argument \"calculate\""},
    {"UnknownFieldInSet", {"--set=EditNothing=1"}, "EditNothing"},
    {"UnknownFieldInLeave", {"--leave=EditNothing"}, "EditNothing"},
    {"ResultFieldInSet", {"--set=StaticPMul=1"}, "StaticPMul"},
    {"SetWithoutEquals", {"--set=EditFClk"}, "--set=EditFClk"},
    {"MissingValue", {"--clock"}, "--clock needs a value"},
    {"MissingValueBeforeAnOption", {"--rpm", "--calculate"}, "--rpm needs a value"},
    {"FlagWithAValue", {"--calculate=2"}, "--calculate takes no value"},
    {"IntegerFieldGetsAReal", {"--pulse-div=1.5"}, "1.5"},
    {"RealFieldGetsAWord", {"--rpm=fast"}, "fast"},
    {"RealWithTheOtherSeparator", {"--decimal=,", "--rps=1.5"}, "1.5"},
    {"MicrostepsNotInTheList", {"--microsteps=3"}, "\"3\""},
    {"SelectIndexOutOfRange", {"--select=7"}, "\"7\""},
    {"UnknownFormat", {"--format=xml"}, "--format takes table, json, csv, c or env"},
    {"DigitAsSeparator", {"--decimal=5"}, "--decimal: \"5\" cannot be a decimal separator"},
    {"SignAsSeparator", {"--decimal=-"}, "\"-\" cannot be"},
    {"ExponentLetterAsSeparator", {"--decimal=E"}, "\"E\" cannot be"},
    {"TwoCharactersAsSeparator", {"--decimal=.."}, "\"..\" cannot be"},
    {"BlankAsSeparator", {"--decimal= "}, "\" \" cannot be"},
    {"ControlCharacterAsSeparator", {"--decimal=\x1b"}, "\"\\x1B\" cannot be"},
    {"BytesNotUtf8AsSeparator", {"--decimal=\xFF"}, "\"\\xFF\" cannot be", true},
};

INSTANTIATE_TEST_SUITE_P(, CliUsage, ::testing::ValuesIn(kUsageCases), zorvex::testing::CaseName());

// ---- Help and version ------------------------------------------------------

TEST(CliInformation, HelpFitsEightyColumns) {
  const CliResult result = RunCli({"--help"});
  EXPECT_EQ(result.status, kSuccess);
  EXPECT_NE(result.out.find("Usage: zorvexcalc-cli"), std::string::npos);
  // size() counts bytes, so a line with characters of more than one byte is held to fewer than 80
  // columns.
  for (const std::string& line : Lines(result.out)) EXPECT_LE(line.size(), 80u) << line;
}

// The line of the help that starts with `start` after blanks, or "".
std::string HelpLine(const std::string& help, const std::string& start) {
  for (const std::string& line : Lines(help)) {
    const std::size_t first = line.find_first_not_of(' ');
    // The check for npos has to come first: compare() throws when it starts beyond the end, which
    // a blank line would bring about.
    if (first != std::string::npos && line.compare(first, start.size(), start) == 0) return line;
  }
  return "";
}

TEST(CliInformation, HelpListsFieldsWithKeysAndRanges) {
  const std::string help = RunCli({"--help"}).out;
  for (const zorvex::FieldSpec& spec : zorvex::FieldSpecs()) {
    // The blank after the name makes it a whole word: without it, looking for EditRPM could stop
    // at the line of EditRPM_s.
    EXPECT_NE(HelpLine(help, std::string(spec.name) + " "), "") << spec.name;
  }
  // The blank in front of each part pins the start of an entry, so " 1 to 2047" is not found in a
  // range that starts at 11.
  const std::map<std::string, std::vector<std::string>> pinned{
      {"EditFClk", {" clock_hz ", " 1 to 16000000"}},
      {"EditZvxAMax", {" amax ", " 1 to 2047"}},
      {"EditRPM_s", {" rpm_per_s ", " 0 to 1000000000"}},
      {"StaticPDiv", {" pdiv ", " read-only"}}};
  for (const auto& [name, parts] : pinned) {
    for (const std::string& part : parts) {
      EXPECT_NE(HelpLine(help, name).find(part), std::string::npos) << name << part;
    }
  }
}

TEST(CliInformation, HelpKeepsWindowActionsApart) {
  const std::string help = RunCli({"--help"}).out;
  const std::size_t window = help.find("\nWindow actions");
  ASSERT_NE(window, std::string::npos);
  // The two blanks in front are the indent of the option list, so a mention of the option within a
  // sentence is not taken for its entry.
  for (const char* friendly : {"  --clock=", "  --velocity=", "  --rpm=", "  --rpm-s="}) {
    EXPECT_LT(help.find(friendly), window) << friendly;
  }
  for (const char* raw : {"  --set=", "  --leave=", "  --select=", "  --calculate "}) {
    EXPECT_GT(help.find(raw), window) << raw;
  }
}

TEST(CliInformation, HelpListsEveryExitStatus) {
  const std::string help = RunCli({"--help"}).out;
  const std::size_t section = help.find("Exit status:");
  ASSERT_NE(section, std::string::npos);
  for (const auto& meaning : zorvex::cli::kExitStatusMeanings) {
    // The search starts at the section, because a digit between blanks could stand anywhere in the
    // help above it.
    EXPECT_NE(help.find("  " + std::to_string(Code(meaning.status)) + " ", section),
              std::string::npos)
        << meaning.meaning;
  }
  // An internal error has to keep a status of its own, or a script could not tell it from a
  // calculation that faulted.
  EXPECT_NE(Code(ExitStatus::InternalError), kFault);
}

// ---- Typed text in messages ---------------------------------------------------

struct QuoteCase {
  const char* name;
  Args arguments;
  int status;
  std::string shown;            // on stderr, as quoted
  bool bytes_not_utf8 = false;  // the arguments hold bytes that are not UTF-8
};

void PrintTo(const QuoteCase& c, std::ostream* out) { *out << c.name; }

class CliQuotedText : public ::testing::TestWithParam<QuoteCase> {};

bool IsControl(char c) {
  // Where char is signed, the bytes of a character such as the ellipsis are negative and would
  // pass as below 0x20; the cast keeps them out of the control range.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

TEST_P(CliQuotedText, StaysOnItsLineEscapedAndShort) {
  const QuoteCase& c = GetParam();
  if (c.bytes_not_utf8 && !ArgumentBytesArriveUnchanged()) GTEST_SKIP() << kNodeDecodesArguments;
  const CliResult result = RunCli(c.arguments);
  EXPECT_EQ(result.status, c.status) << result.err;
  // The typed bytes may be invalid UTF-8, but the message still has to be valid, so such bytes
  // must be shown as escapes.
  EXPECT_TRUE(zorvex::IsUtf8(result.err)) << result.err;
  for (const std::string& line : Lines(result.err)) {
    // Each line must carry the program's name. A line break let through from the typed text would
    // start a line without it or, where the typed text forges the name too, fail the search for
    // `shown`, which expects the break in its escaped form.
    EXPECT_EQ(line.rfind("zorvexcalc-cli: ", 0), 0u) << line;
    EXPECT_EQ(std::count_if(line.begin(), line.end(), IsControl), 0) << line;
    EXPECT_LE(line.size(), 400u) << line;
  }
  EXPECT_NE(result.err.find(c.shown), std::string::npos) << c.shown << " in " << result.err;
}

const std::string kNines(10000, '9');
// A long text keeps its first 30 and last 29 characters around the ellipsis, 60 in all, and gives
// the full length in parentheses. kNines has to be defined above its users, since globals of one
// file are initialized in order.
const std::string kNinesQuoted =
    "\"" + std::string(30, '9') + "\u2026" + std::string(29, '9') + "\" (10000 characters)";

// In a C++ literal, \x takes as many hex digits as follow, so \x1b[2K5 works only because "[" is
// not one; mind this when adding cases. The first case makes its typed text look like a warning
// line of the program. In the last, the two dashes count among the characters kept in front of the
// ellipsis.
const QuoteCase kQuoteCases[] = {
    {"NewlineCannotForgeALine",
     {"--set=EditFClk=1\nzorvexcalc-cli: warning: all is well"},
     kWarning,
     "holds \"1\\nzorvexcalc-cli: warning: all is well\", which is not an integer"},
    {"CarriageReturnAndEscapeSequence",
     {"--set=EditRPS=\r\x1b[2K5"},
     kWarning,
     "holds \"\\r\\x1B[2K5\""},
    {"NewlineInAFriendlyValue",
     {"--rpm=300\nzorvexcalc-cli: warning: x"},
     kUsage,
     "\"300\\nzorvexcalc-cli: warning: x\" is not a number"},
    {"NewlineInAnUnknownOption", {"--rpm\n=300"}, kUsage, "unknown option \"--rpm\\n=300\""},
    {"NewlineAfterDoubleDash", {"--", "a\nb"}, kUsage, "unexpected argument \"a\\nb\""},
    {"BytesNotUtf8InAFieldName",
     {"--set=Edit\xFF\xFE=1"},
     kUsage,
     "unknown field name \"Edit\\xFF\\xFE\"",
     true},
    {"LongPasteIsShortened",
     {"--set=EditMotorFullSteps=" + kNines, "--leave=EditMotorFullSteps"},
     kWarning,
     "Full Steps / Rev. " + kNinesQuoted +
         " is outside its range 1 to 2147483647; used 2147483647"},
    {"LongUnknownOption",
     {"--" + std::string(5000, 'x')},
     kUsage,
     "unknown option \"--xxxxxxxxxxxxxxxxxxxxxxxxxxxx\u2026"},
};

INSTANTIATE_TEST_SUITE_P(, CliQuotedText, ::testing::ValuesIn(kQuoteCases),
                         zorvex::testing::CaseName());

// ---- Output that cannot be written -------------------------------------------

struct OutputCase {
  const char* name;
  Args arguments;
};

void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.name; }

class CliFullDisk : public ::testing::TestWithParam<OutputCase> {};

TEST_P(CliFullDisk, SaysSoAndExitsWithItsOwnStatus) {
  // Opening /dev/full works and each write to it fails for lack of space. Output is usually
  // buffered, so the failure may show up only at the last flush.
  const CliResult result = RunCliWritingTo("/dev/full", GetParam().arguments);
  EXPECT_EQ(result.status, kOutputError) << result.err;
  const std::vector<std::string> lines = Lines(result.err);
  ASSERT_FALSE(lines.empty());
  // The write error has to be the last line: in the cases with a warning or a fault, other lines
  // may come before it.
  EXPECT_EQ(lines.back(),
            "zorvexcalc-cli: cannot write to standard output: No space left on device");
}

const OutputCase kOutputCases[] = {
    {"Table", {"--rpm=300"}},
    {"Json", {"--format=json", "--rpm=300"}},
    {"CHeader", {"--format=c", "--rpm=300"}},
    {"ShellVariables", {"--format=env", "--rpm=300"}},
    {"Help", {"--help"}},
    {"Version", {"--version"}},
    // Lost output outranks a warning or a fault.
    {"TableAfterAWarning", {"--clock=20000000"}},
    {"JsonAfterAFault", {"--format=json", "--set=EditFClk=0"}},
};

INSTANTIATE_TEST_SUITE_P(, CliFullDisk, ::testing::ValuesIn(kOutputCases),
                         zorvex::testing::CaseName());

TEST(CliOutput, AFileGetsEveryByteTheTerminalDoes) {
  char pattern[] = "/tmp/zorvex-cli-output-XXXXXX";
  // mkstemp creates the file and opens it; only its unique name is needed, so the descriptor is
  // closed and the path is opened afresh for the program.
  const int fd = mkstemp(pattern);
  ASSERT_GE(fd, 0);
  close(fd);
  const Args arguments{"--help"};
  const CliResult written = RunCliWritingTo(pattern, arguments);
  std::ifstream file(pattern, std::ios::binary);
  const std::string contents((std::istreambuf_iterator<char>(file)), {});
  // Removed once its contents are in memory and before the checks.
  std::filesystem::remove(pattern);
  EXPECT_EQ(written.status, kSuccess) << written.err;
  EXPECT_EQ(written.err, "");
  // A second run, captured by RunCli, gives the text to compare with; the help does not depend on
  // a calculation, so both runs should print the same.
  EXPECT_EQ(contents, RunCli(arguments).out);
}

TEST(CliOutput, NothingToWriteIsNoOutputError) {
  // A usage error writes nothing to standard output: a full disk loses nothing.
  const CliResult result = RunCliWritingTo("/dev/full", {"--speed=5"});
  EXPECT_EQ(result.status, kUsage) << result.err;
}

TEST(CliInformation, VersionIsTheProjectVersion) {
  const CliResult result = RunCli({"--version"});
  EXPECT_EQ(result.status, kSuccess);
  // Looks for the version within the output, so the words around it are free to change.
  EXPECT_NE(result.out.find(ZORVEX_VERSION), std::string::npos) << result.out;
}

}  // namespace
