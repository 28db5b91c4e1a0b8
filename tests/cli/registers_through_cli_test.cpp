// SPDX-License-Identifier: MIT
// zorvexcalc-cli --format=c and --format=env, read by the tools they are
// meant for: the header compiled and run, the lines sourced by sh. The values
// read back must be those of --format=json for the same options.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ExitStatus.h"
#include "case_name.h"
#include "cli_process.h"
#include "register_consumers.h"

namespace {

using Args = std::vector<std::string>;
using zorvex::cli::Code;
using zorvex::cli::ExitStatus;
using zorvex::testing::Assignments;
using zorvex::testing::CommandResult;
using zorvex::testing::kRegisterIntegerKeys;

// The JSON value key of each integer key, and of each physical value key.
const std::map<std::string, std::string> kJsonKeys = {
    {"CLOCK_HZ", "clock_hz"},
    {"MICROSTEPS", "microsteps"},
    {"FULL_STEPS", "full_steps"},
    {"PULSE_DIV", "pulse_div"},
    {"VELOCITY", "velocity"},
    {"RAMP_DIV", "ramp_div"},
    {"AMAX", "amax"},
    {"PMUL", "pmul"},
    {"PDIV", "pdiv"},
};
// The physical values, under their field name in the JSON "fields".
const std::map<std::string, std::string> kFigureFields = {
    {"MICROSTEP_HZ", "EditMicrostepFreq"},
    {"FULLSTEP_HZ", "EditFullstepFreq"},
    {"RPS", "EditRPS"},
    {"RPM", "EditRPM"},
    {"MICROSTEP_HZ_PER_S", "EditMicrostepHz_s"},
    {"FULLSTEP_HZ_PER_S", "EditFullstepHz_s"},
    {"RPS_PER_S", "EditRPS_s"},
    {"RPM_PER_S", "EditRPM_s"},
};

Args With(const std::string& format, const Args& arguments) {
  Args all{"--format=" + format};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return all;
}

struct FormatCase {
  std::string name;
  Args arguments;
  int status;           // of every format alike
  std::string warning;  // a line of standard error holds it; empty: none
};

class CliRegisterForms : public zorvex::testing::RegisterConsumers,
                         public ::testing::WithParamInterface<FormatCase> {
 protected:
  void SetUp() override {
    RegisterConsumers::SetUp();
    const CliResult json = RunCli(With("json", GetParam().arguments));
    ASSERT_EQ(json.status, GetParam().status) << json.err;
    answer_ = nlohmann::json::parse(json.out);
  }

  std::string Integer(const std::string& key) const {
    return std::to_string(answer_.at("values").at(kJsonKeys.at(key)).get<long long>());
  }

  nlohmann::json answer_;
};

const FormatCase kFormatCases[] = {
    {"VelocitySearched", {"--rpm=300", "--microsteps=8"}, Code(ExitStatus::Success), ""},
    {"BothSearches",
     {"--microstep-freq=1000", "--microstep-accel=1000"},
     Code(ExitStatus::Success),
     ""},
    {"ClampedClock", {"--clock=20000000"}, Code(ExitStatus::Warning), "\"--clock=20000000\""},
    {"RangesEnds",
     {"--clock=1", "--full-steps=2147483647", "--microsteps=64", "--pulse-div=15",
      "--velocity=2047", "--ramp-div=15", "--amax=2047"},
     Code(ExitStatus::Success),
     ""},
};

TEST_P(CliRegisterForms, CHeaderCompilesToTheAnswer) {
  const CliResult header = RunCli(With("c", GetParam().arguments));
  EXPECT_EQ(header.status, GetParam().status);
  EXPECT_EQ(header.err.empty(), GetParam().warning.empty()) << header.err;
  EXPECT_NE(header.err.find(GetParam().warning), std::string::npos) << header.err;
  const CommandResult run = CompileAndRun(header.out);
  ASSERT_EQ(run.status, 0) << run.output;
  const auto printed = Assignments(run.output);
  for (const char* key : kRegisterIntegerKeys) EXPECT_EQ(printed.at(key), Integer(key)) << key;
}

TEST_P(CliRegisterForms, ShellLinesSourceToTheAnswer) {
  const CliResult lines = RunCli(With("env", GetParam().arguments));
  EXPECT_EQ(lines.status, GetParam().status);
  EXPECT_EQ(lines.err.empty(), GetParam().warning.empty()) << lines.err;
  std::vector<std::string> keys(kRegisterIntegerKeys.begin(), kRegisterIntegerKeys.end());
  for (const auto& [key, field] : kFigureFields) keys.push_back(key);
  const CommandResult run = Source(lines.out, keys);
  ASSERT_EQ(run.status, 0) << run.output;
  const auto printed = Assignments(run.output);
  for (const char* key : kRegisterIntegerKeys) EXPECT_EQ(printed.at(key), Integer(key)) << key;
  for (const auto& [key, field] : kFigureFields) {
    EXPECT_EQ(printed.at(key), answer_.at("fields").at(field).get<std::string>()) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(, CliRegisterForms, ::testing::ValuesIn(kFormatCases),
                         zorvex::testing::CaseName());

class CliRegistersNotWritten : public zorvex::testing::RegisterConsumers {};

// A field typed and not left holds a value the chip cannot: the header says
// why in an #error line, and the program warns and does not report success.
TEST_F(CliRegistersNotWritten, AValueOutOfRangeIsAWarningAndAnError) {
  const CliResult header = RunCli({"--format=c", "--as-typed", "--velocity=3000"});
  EXPECT_EQ(header.status, Code(ExitStatus::Warning));
  EXPECT_NE(header.err.find("zorvexcalc-cli: warning: registers: Velocity: \"3000\""),
            std::string::npos)
      << header.err;
  const CommandResult run = CompileAndRun(header.out);
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("ZORVEX_VELOCITY is not written"), std::string::npos) << run.output;
}

// A fault outranks the notes: the run's own status, the header still says
// what it could.
TEST_F(CliRegistersNotWritten, AFaultKeepsItsStatus) {
  const CliResult lines = RunCli({"--format=env", "--set=EditFClk=0"});
  EXPECT_EQ(lines.status, Code(ExitStatus::ArithmeticFault)) << lines.err;
  EXPECT_NE(lines.err.find("zorvexcalc-cli: error:"), std::string::npos) << lines.err;
  EXPECT_NE(lines.out.find("ZORVEX_CLOCK_HZ="), std::string::npos) << lines.out;
}

}  // namespace
