// SPDX-License-Identifier: MIT
// The registers ready to paste, read by the tools they are meant for: the C
// header compiled into a small C program that prints the values back, the
// shell lines sourced by sh. Needs a C compiler (ZORVEX_C_COMPILER) and sh.
#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "RegisterCHeader.h"
#include "RegisterShellVariables.h"
#include "case_name.h"
#include "entered_texts.h"

using namespace zorvex;
using namespace zorvex::testing;

namespace {

using F = FieldId;
namespace fs = std::filesystem;

constexpr std::array<const char*, 9> kIntegerKeys{"CLOCK_HZ",  "MICROSTEPS", "FULL_STEPS",
                                                  "PULSE_DIV", "VELOCITY",   "RAMP_DIV",
                                                  "AMAX",      "PMUL",       "PDIV"};

// The physical values and the fields that show them.
constexpr std::array<std::pair<const char*, FieldId>, 8> kFigureKeys{{
    {"MICROSTEP_HZ", F::EditMicrostepFreq},
    {"FULLSTEP_HZ", F::EditFullstepFreq},
    {"RPS", F::EditRPS},
    {"RPM", F::EditRPM},
    {"MICROSTEP_HZ_PER_S", F::EditMicrostepHz_s},
    {"FULLSTEP_HZ_PER_S", F::EditFullstepHz_s},
    {"RPS_PER_S", F::EditRPS_s},
    {"RPM_PER_S", F::EditRPM_s},
}};

struct CommandResult {
  int status;
  std::string output;  // stdout and stderr
};

CommandResult RunCommand(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
  if (!pipe) return {-1, "popen failed"};
  std::string output;
  std::array<char, 4096> buffer{};
  while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) {
    output.append(buffer.data(), n);
  }
  return {pclose(pipe.release()), output};
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// KEY=value lines into a map.
std::map<std::string, std::string> Assignments(const std::string& lines) {
  std::map<std::string, std::string> values;
  std::size_t start = 0;
  while (start < lines.size()) {
    const std::size_t end = std::min(lines.find('\n', start), lines.size());
    const std::string line = lines.substr(start, end - start);
    if (const auto equals = line.find('='); equals != std::string::npos) {
      values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    start = end + 1;
  }
  return values;
}

class RegisterConsumers : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zorvex-registers-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name) << text;
  }

  // Compiles the header, included twice (its guard), as strict C89.
  CommandResult CompileAndRun(const std::string& header) const {
    Write("zorvex_registers.h", header);
    std::string program =
        "#include <stdio.h>\n#include \"zorvex_registers.h\"\n#include \"zorvex_registers.h\"\n"
        "int main(void) {\n";
    for (const char* key : kIntegerKeys) {
      program += "  printf(\"" + std::string(key) + "=%ld\\n\", (long)ZORVEX_" + key + ");\n";
    }
    Write("print.c", program + "  return 0;\n}\n");
    const char* cc = std::getenv("ZORVEX_C_COMPILER");
    const CommandResult compiled =
        RunCommand(std::string(cc ? cc : "cc") + " -std=c89 -pedantic -Wall -Wextra -Werror -o " +
                   Quoted(dir_ / "print") + " " + Quoted(dir_ / "print.c"));
    if (compiled.status != 0) return compiled;
    return RunCommand(Quoted(dir_ / "print"));
  }

  // Sources the lines in sh, in the directory, and prints every key back.
  CommandResult Source(const std::string& lines) const {
    Write("zorvex.env", lines);
    std::string script = "set -eu; cd " + Quoted(dir_) + "; . ./zorvex.env";
    const auto print = [&script](const std::string& key) {
      script += "; printf '%s=%s\\n' " + key + " \"$ZORVEX_" + key + "\"";
    };
    for (const char* key : kIntegerKeys) print(key);
    for (const auto& [key, field] : kFigureKeys) print(key);
    Write("print.sh", script + "\n");
    return RunCommand("/bin/sh " + Quoted(dir_ / "print.sh"));
  }

  bool CreatedAnythingBut(const std::vector<std::string>& expected) const {
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (std::find(expected.begin(), expected.end(), name) == expected.end()) return true;
    }
    return false;
  }

  fs::path dir_;
};

struct ConsumerCase {
  std::string name;
  EnteredTexts entered;  // typed and left, then Calculate
  EnteredTexts typed;    // typed after the run, not left
  std::map<std::string, std::string> expected;
};

using ConsumerTable = ::testing::WithParamInterface<ConsumerCase>;
class ConsumerCases : public RegisterConsumers, public ConsumerTable {
 protected:
  Calculator calc;
  std::map<FieldId, std::string> after_run;  // the physical fields' texts
  void SetUp() override {
    RegisterConsumers::SetUp();
    EnterTexts(calc, GetParam().entered);
    calc.PressCalculate();
    for (const auto& [key, field] : kFigureKeys) after_run[field] = calc.Text(field);
    TypeTexts(calc, GetParam().typed);
  }
};

const ConsumerCase kConsumerCases[] = {
    {"SearchedRegisters",
     {{F::EditMicrostepFreq, "1000"}, {F::EditMicrostepHz_s, "1000"}},
     {},
     {{"CLOCK_HZ", "16000000"},
      {"MICROSTEPS", "16"},
      {"FULL_STEPS", "400"},
      {"PULSE_DIV", "8"},
      {"VELOCITY", "1049"},
      {"RAMP_DIV", "11"},
      {"AMAX", "1100"},
      {"PMUL", "130"},
      {"PDIV", "4"}}},
    {"InitialState", {}, {}, {{"PULSE_DIV", "0"}, {"AMAX", "1"}, {"PMUL", "243"}, {"PDIV", "12"}}},
    {"EveryRangesEnd",
     {{F::EditFClk, "1"},
      {F::EditMotorFullSteps, "2147483647"},
      {F::CbZvxMicrosteps, "64"},
      {F::EditZvxPulseDiv, "15"},
      {F::EditZvxVelocity, "2047"},
      {F::EditZvxRampDiv, "15"},
      {F::EditZvxAMax, "2047"}},
     {},
     {{"CLOCK_HZ", "1"},
      {"FULL_STEPS", "2147483647"},
      {"MICROSTEPS", "64"},
      {"PULSE_DIV", "15"},
      {"VELOCITY", "2047"},
      {"RAMP_DIV", "15"},
      {"AMAX", "2047"}}},
    {"TextsNoNumberReadAsTheMinimum",
     {{F::EditZvxAMax, "*/ abc"}, {F::EditZvxPulseDiv, "0x8"}},
     {{F::EditMicrostepFreq, "$(touch pwned)"}, {F::EditRPM, "'; touch pwned; '"}},
     {{"AMAX", "1"}, {"PULSE_DIV", "8"}}},
};

TEST_P(ConsumerCases, CHeaderCompilesToTheValues) {
  const CommandResult run = CompileAndRun(RegistersAsCHeader(calc).text);
  ASSERT_EQ(run.status, 0) << run.output;
  const auto printed = Assignments(run.output);
  for (const auto& [key, value] : GetParam().expected) EXPECT_EQ(printed.at(key), value) << key;
  EXPECT_EQ(printed.size(), kIntegerKeys.size());
}

TEST_P(ConsumerCases, ShellLinesSourceToTheValues) {
  const RegisterExport lines = RegistersAsShellVariables(calc);
  const CommandResult run = Source(lines.text);
  ASSERT_EQ(run.status, 0) << run.output;
  const auto printed = Assignments(run.output);
  for (const auto& [key, value] : GetParam().expected) EXPECT_EQ(printed.at(key), value) << key;
  // The physical values as the run showed them (the separator is "." here),
  // not what was typed since.
  for (const auto& [key, field] : kFigureKeys) EXPECT_EQ(printed.at(key), after_run[field]) << key;
  EXPECT_FALSE(CreatedAnythingBut({"zorvex.env", "print.sh"}));
}

INSTANTIATE_TEST_SUITE_P(, ConsumerCases, ::testing::ValuesIn(kConsumerCases), CaseName());

TEST_F(RegisterConsumers, AValueNotWrittenFailsTheCompilationWithTheReason) {
  Calculator calc;
  calc.Type(F::EditZvxVelocity, "3000");
  const CommandResult run = CompileAndRun(RegistersAsCHeader(calc).text);
  EXPECT_NE(run.status, 0);
  EXPECT_NE(
      run.output.find("ZORVEX_VELOCITY is not written: Velocity reads as 3000, outside 0..2047"),
      std::string::npos)
      << run.output;
}

TEST_F(RegisterConsumers, AValueNotWrittenReplacesAnEarlierOneWhenSourced) {
  Calculator calc;
  calc.PressCalculate();
  calc.Type(F::EditZvxVelocity, "3000");
  const CommandResult run =
      Source("ZORVEX_VELOCITY=1049\nZORVEX_RPM='60'\n" + RegistersAsShellVariables(calc).text);
  ASSERT_EQ(run.status, 0) << run.output;
  const auto printed = Assignments(run.output);
  EXPECT_EQ(printed.at("VELOCITY"), "");
  EXPECT_EQ(printed.at("RPM"), "");
  EXPECT_EQ(printed.at("PULSE_DIV"), "0");
}

}  // namespace
