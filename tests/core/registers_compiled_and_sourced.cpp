// SPDX-License-Identifier: MIT
// The registers ready to paste, read by the tools they are meant for: the C
// header compiled into a small C program that prints the values back, the
// shell lines sourced by sh. Needs a C compiler (ZORVEX_C_COMPILER) and sh.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "RegisterCHeader.h"
#include "RegisterShellVariables.h"
#include "case_name.h"
#include "entered_texts.h"
#include "register_consumers.h"

using namespace zorvex;
using namespace zorvex::testing;

namespace {

using F = FieldId;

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

// Every key of the shell lines.
std::vector<std::string> ShellKeys() {
  // Keys carry no ZORVEX_ prefix here, just as the expected maps and the printed assignments name
  // them.
  std::vector<std::string> keys(kRegisterIntegerKeys.begin(), kRegisterIntegerKeys.end());
  for (const auto& [key, field] : kFigureKeys) keys.emplace_back(key);
  return keys;
}

// The expected map may list only some of the keys. Its values are strings because they are
// compared with printed output.
struct ConsumerCase {
  std::string name;
  EnteredTexts entered;  // typed and left, then Calculate
  EnteredTexts typed;    // typed after the run, not left
  std::map<std::string, std::string> expected;
};

using ConsumerTable = ::testing::WithParamInterface<ConsumerCase>;
// RegisterConsumers is already a test fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second test base.
class ConsumerCases : public RegisterConsumers, public ConsumerTable {
 protected:
  Calculator calc;
  std::map<FieldId, std::string> after_run;  // the physical fields' texts
  void SetUp() override {
    // This override replaces the base's SetUp, so the base's preparation has to be called
    // explicitly.
    RegisterConsumers::SetUp();
    EnterTexts(calc, GetParam().entered);
    calc.PressCalculate();
    // Must come before TypeTexts, which may overwrite these very fields; afterwards the run's
    // results could no longer be read from the window.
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
  // A status of 0 covers both steps, compiling the header and running the program built with it.
  const CommandResult run = CompileAndRun(RegistersAsCHeader(calc).text);
  ASSERT_EQ(run.status, 0) << run.output;
  const auto printed = Assignments(run.output);
  for (const auto& [key, value] : GetParam().expected) EXPECT_EQ(printed.at(key), value) << key;
  // The expected map may be partial, so the count checks that no integer is lost or added in the
  // output.
  EXPECT_EQ(printed.size(), kRegisterIntegerKeys.size());
}

TEST_P(ConsumerCases, ShellLinesSourceToTheValues) {
  const RegisterExport lines = RegistersAsShellVariables(calc);
  const CommandResult run = Source(lines.text, ShellKeys());
  ASSERT_EQ(run.status, 0) << run.output;
  const auto printed = Assignments(run.output);
  for (const auto& [key, value] : GetParam().expected) EXPECT_EQ(printed.at(key), value) << key;
  // The physical values as the run showed them (the separator is "." here),
  // not what was typed since.
  for (const auto& [key, field] : kFigureKeys) EXPECT_EQ(printed.at(key), after_run[field]) << key;
  // The two names are the files sourcing itself needs. A "pwned" file would mean that a typed text
  // had been run as a command.
  EXPECT_FALSE(CreatedAnythingBut({"zorvex.env", "print.sh"}));
}

INSTANTIATE_TEST_SUITE_P(, ConsumerCases, ::testing::ValuesIn(kConsumerCases), CaseName());

TEST_F(RegisterConsumers, AValueNotWrittenFailsTheCompilationWithTheReason) {
  Calculator calc;
  calc.Type(F::EditZvxVelocity, "3000");
  const CommandResult run = CompileAndRun(RegistersAsCHeader(calc).text);
  // The status alone could come from an unrelated compile error, so the message is checked as
  // well.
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
  // The earlier assignments stand first in the same sourced text. If the export left its keys out
  // instead of assigning them empty, 1049 and 60 would survive.
  const CommandResult run =
      Source("ZORVEX_VELOCITY=1049\nZORVEX_RPM='60'\n" + RegistersAsShellVariables(calc).text,
             ShellKeys());
  ASSERT_EQ(run.status, 0) << run.output;
  const auto printed = Assignments(run.output);
  EXPECT_EQ(printed.at("VELOCITY"), "");
  // Velocity alone is out of range, yet RPM is emptied too, since the physical values depend on
  // it.
  EXPECT_EQ(printed.at("RPM"), "");
  // The other integers are still written: only the register out of range loses its value here.
  EXPECT_EQ(printed.at("PULSE_DIV"), "0");
}

}  // namespace
