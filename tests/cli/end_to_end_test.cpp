// The real zorvexcalc-cli binary: arguments in, texts and exit status out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "FieldModel.h"
#include "case_name.h"
#include "cli_process.h"

namespace {

using Json = nlohmann::json;
using Args = std::vector<std::string>;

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

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// ---- Runs that reach the calculator -------------------------------------

struct RunCase {
  const char* name;
  Args arguments;
  int status;
  std::map<std::string, std::string> texts;  // fields whose text the case pins
  std::vector<int> error_positions;          // actions that faulted
  std::vector<int> warning_positions;        // runs that could not reach a request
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
  EXPECT_EQ(Positions(document.at("errors")), c.error_positions);
  EXPECT_EQ(Positions(document.at("warnings")), c.warning_positions);
  // Every fault and warning is also a line on stderr.
  EXPECT_EQ(Lines(result.err).size(), c.error_positions.size() + c.warning_positions.size())
      << result.err;
}

const RunCase kRunCases[] = {
    {"VelocityFromMicrostepFrequency",
     {"--microstep-freq=1000"},
     0,
     {{"EditZvxPulseDiv", "8"},
      {"EditZvxVelocity", "1049"},
      {"EditMicrostepFreq", "1000.40435791016"}},
     {},
     {}},
    {"AccelerationFromMicrostepAcceleration",
     {"--pulse-div=8", "--microstep-accel=1000"},
     0,
     {{"EditZvxPulseDiv", "8"}, {"EditZvxRampDiv", "11"}, {"EditZvxAMax", "1100"}},
     {},
     {}},
    {"ClockZeroAsTypedFaults", {"--as-typed", "--clock=0"}, 1, {{"EditFClk", "0"}}, {2}, {}},
    {"LeavingTheClockClampsZeroToOne", {"--clock=0"}, 0, {{"EditFClk", "1"}}, {}, {}},
    {"SetDoesNotLeave", {"--set=EditFClk=0"}, 1, {{"EditFClk", "0"}}, {2}, {}},
    {"SetThenLeaveClamps",
     {"--set=EditFClk=0", "--leave=EditFClk"},
     0,
     {{"EditFClk", "1"}},
     {},
     {}},
    {"ActionsGoOnAfterAFault",
     {"--set=EditFClk=0", "--calculate", "--leave=EditFClk"},
     1,
     {{"EditFClk", "1"}, {"StaticPMul", "243"}, {"StaticPDiv", "12"}},
     {2},
     {}},
    {"TrailingCalculateIsTheLastRun", {"--set=EditFClk=0", "--calculate"}, 1, {}, {2}, {}},
    {"EachCalculateIsARun", {"--set=EditFClk=0", "--calculate", "--calculate"}, 1, {}, {2, 3}, {}},
    {"UnreachedLeavesRegisters",
     {"--microstep-freq=499756"},
     3,
     {{"EditZvxPulseDiv", "0"}, {"EditZvxVelocity", "0"}},
     {},
     {2}},
    {"FaultOutranksUnreached",
     {"--microstep-freq=499756", "--calculate", "--set=EditFClk=0"},
     1,
     {},
     {4},
     {2}},
    // Leaving the untouched "0.0" rewrites it as "0": a velocity edit that
    // makes the typed Velocity register stale.
    {"LeavingAFloatFieldQueuesIt",
     {"--velocity=1049", "--leave=EditMicrostepFreq"},
     0,
     {{"EditZvxVelocity", "0"}},
     {},
     {}},
    {"TypedRegisterStays", {"--velocity=1049"}, 0, {{"EditZvxVelocity", "1049"}}, {}, {}},
    {"SetTakesAnyText",
     {"--set=EditMicrostepFreq=abc"},
     0,
     {{"EditMicrostepFreq", "0"}, {"EditZvxVelocity", "0"}},
     {},
     {}},
    {"MicrostepsByValue", {"--microsteps=8"}, 0, {{"CbZvxMicrosteps", "8"}}, {}, {}},
    {"MicrostepsByIndex", {"--select=2"}, 0, {{"CbZvxMicrosteps", "4"}}, {}, {}},
    {"CommaSeparatorBothWays",
     {"--decimal=,", "--microstep-freq=1000,0"},
     0,
     {{"EditZvxVelocity", "1049"}, {"EditMicrostepFreq", "1000,40435791016"}},
     {},
     {}},
    {"SeparatorGivenAfterTheAction",
     {"--microstep-freq=1000,0", "--decimal=,"},
     0,
     {{"EditZvxVelocity", "1049"}},
     {},
     {}},
};

INSTANTIATE_TEST_SUITE_P(, CliRun, ::testing::ValuesIn(kRunCases), zorvex::testing::CaseName());

TEST(CliJson, HoldsEveryFieldOfTheWindowInItsOrder) {
  CliResult result;
  const Json document = RunJson({}, result);
  std::vector<std::string> names;
  for (const auto& [name, text] : document.at("fields").items()) {
    EXPECT_TRUE(text.is_string()) << name;
    names.push_back(name);
  }
  std::vector<std::string> expected;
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
  EXPECT_FALSE(message.empty());
  EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
}

TEST(CliJson, UnreachedWarningNamesRequestAndLargestReachable) {
  CliResult result;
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
    char pattern[] = "/tmp/zorvex-cli-locale-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    folder_ = pattern;
    const std::string command =
        "localedef -i de_DE -f UTF-8 " + folder_ + "/de_DE.UTF-8 >/dev/null 2>&1";
    [[maybe_unused]] const int status = std::system(command.c_str());
  }
  static void TearDownTestSuite() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  static bool LocaleBuilt() {
    return !folder_.empty() && std::filesystem::exists(folder_ + "/de_DE.UTF-8/LC_NUMERIC");
  }
  static inline std::string folder_;
};

TEST_F(CliLocale, DefaultSeparatorIsTheLocales) {
  if (!LocaleBuilt()) GTEST_SKIP() << "localedef or the de_DE locale source is missing";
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
  const Args arguments{"--microstep-freq=1000"};
  const CliResult table = RunCli(arguments);
  CliResult json_result;
  const Json document = RunJson(arguments, json_result);
  ASSERT_EQ(table.status, 0) << table.err;

  const std::vector<std::string> lines = Lines(table.out);
  std::size_t text_column = std::string::npos;
  for (const zorvex::FieldSpec& spec : zorvex::FieldSpecs()) {
    const std::string prefix = "  " + std::string(spec.label) + ":";
    const std::string text = document.at("fields").at(spec.name);
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    ASSERT_NE(line, lines.end()) << spec.label;
    const std::size_t column = line->find_first_not_of(' ', prefix.size());
    ASSERT_NE(column, std::string::npos) << *line;
    EXPECT_EQ(line->substr(column), text) << spec.label;
    if (text_column == std::string::npos) text_column = column;
    EXPECT_EQ(column, text_column) << "misaligned: " << *line;
  }
}

TEST(CliTable, GroupsFollowTheWindow) {
  const CliResult result = RunCli({});
  std::vector<std::string> captions;
  for (const std::string& line : Lines(result.out)) {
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
  const char* named;  // what the message must point at
};

void PrintTo(const UsageCase& c, std::ostream* out) { *out << c.name; }

class CliUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CliUsage, ExitsTwoWithOneLine) {
  const UsageCase& c = GetParam();
  const CliResult result = RunCli(c.arguments);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  ASSERT_EQ(Lines(result.err).size(), 1u) << result.err;
  EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("--help"), std::string::npos) << result.err;
}

const UsageCase kUsageCases[] = {
    {"UnknownOption", {"--microstep-freq=1000", "--speed=5"}, "--speed"},
    {"StrayArgument", {"--calculate", "calculate"}, "calculate"},
    {"UnknownFieldInSet", {"--set=EditNothing=1"}, "EditNothing"},
    {"UnknownFieldInLeave", {"--leave=EditNothing"}, "EditNothing"},
    {"ResultFieldInSet", {"--set=StaticPMul=1"}, "StaticPMul"},
    {"SetWithoutEquals", {"--set=EditFClk"}, "--set=EditFClk"},
    {"MissingValue", {"--clock"}, "--clock"},
    {"IntegerFieldGetsAReal", {"--pulse-div=1.5"}, "1.5"},
    {"RealFieldGetsAWord", {"--rpm=fast"}, "fast"},
    {"RealWithTheOtherSeparator", {"--decimal=,", "--rps=1.5"}, "1.5"},
    {"MicrostepsNotInTheList", {"--microsteps=3"}, "\"3\""},
    {"SelectIndexOutOfRange", {"--select=7"}, "\"7\""},
    {"UnknownFormat", {"--format=xml"}, "xml"},
    {"DigitAsSeparator", {"--decimal=5"}, "--decimal"},
};

INSTANTIATE_TEST_SUITE_P(, CliUsage, ::testing::ValuesIn(kUsageCases), zorvex::testing::CaseName());

// ---- Help and version ------------------------------------------------------

TEST(CliInformation, HelpShowsUsageActionsAndAnExample) {
  const CliResult result = RunCli({"--help"});
  EXPECT_EQ(result.status, 0);
  for (const char* part : {"Usage: zorvexcalc-cli", "--microstep-freq", "--set", "--as-typed",
                           "zorvexcalc-cli --microstep-freq=1000"}) {
    EXPECT_NE(result.out.find(part), std::string::npos) << part;
  }
}

TEST(CliInformation, VersionIsTheProjectVersion) {
  const CliResult result = RunCli({"--version"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find(ZORVEX_VERSION), std::string::npos) << result.out;
}

}  // namespace
