// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "CalculatorVersion.h"
#include "RegisterCHeader.h"
#include "RegisterShellVariables.h"
#include "case_name.h"
#include "entered_texts.h"

using namespace zorvex;
using namespace zorvex::testing;

namespace {

using F = FieldId;
using Kind = ExportNote::Kind;

// 1000 Hz and 1000 Hz/s at the default clock: Pulse_Div 8, Velocity 1049,
// Ramp_Div 11, AMax 1100.
void Calculate1000HzAnd1000HzPerS(Calculator& calc) {
  // The requests cannot be met exactly, so the tests expect what the registers give. Velocity 1049
  // at Pulse_Div 8 is 16000000 * 1049 / 2^24 = 1000.404... Hz, and AMax 1100 at Ramp_Div 11 is
  // 16000000^2 * 1100 / 2^48 = 1000.444... Hz/s.
  EnterTexts(calc, {{F::EditMicrostepFreq, "1000"}, {F::EditMicrostepHz_s, "1000"}});
  calc.PressCalculate();
}

// Keeps an integer that is not written as a key with an empty optional, so that a test can tell
// "present but not written" from "no such key".
std::map<std::string, std::optional<std::int64_t>> Integers(const RegisterSnapshot& snapshot) {
  std::map<std::string, std::optional<std::int64_t>> integers;
  for (const auto& integer : snapshot.integers) integers[integer.name] = integer.value;
  return integers;
}

// Order and repeats are kept, so comparing with an expected list also checks how many notes there
// are and their sequence.
std::vector<Kind> Kinds(const std::vector<ExportNote>& notes) {
  std::vector<Kind> kinds;
  for (const auto& note : notes) kinds.push_back(note.kind);
  return kinds;
}

}  // namespace

// Compares the whole text, so a changed blank, label or key order fails here. Each later unit
// follows from the one before: 1000.404... / 16 microsteps = 62.525... full steps, / 400 =
// 0.1563... revolutions per second, * 60 = 9.378... per minute.
TEST(RegisterCHeader, WritesTheRegistersAndWhatTheyGive) {
  Calculator calc;
  Calculate1000HzAnd1000HzPerS(calc);
  const RegisterExport header = RegistersAsCHeader(calc);
  EXPECT_EQ(header.text, "/* Zorvex register settings from Zorvex Calculator " +
                             std::string(CalculatorVersion()) +
                             ".\n"
                             " *\n"
                             " * What these registers give:\n"
                             " *   Microstep Freq. [Hz]        1000.40435791016\n"
                             " *   Full Step Freq. [Hz]        62.525272369385\n"
                             " *   Revolutions per sec.        0.156313180923462\n"
                             " *   Revolutions per min.        9.37879085540772\n"
                             " *   Accel. micro steps [Hz/s]   1000.44417195022\n"
                             " *   Accel. full steps [Hz/s]    62.5277607468888\n"
                             " *   Acceleration [RPS/s]        0.156319401867222\n"
                             " *   Acceleration [RPM/s]        9.37916411203332\n"
                             " */\n"
                             "#ifndef ZORVEX_REGISTERS_H\n"
                             "#define ZORVEX_REGISTERS_H\n"
                             "\n"
                             "#define ZORVEX_CLOCK_HZ 16000000\n"
                             "#define ZORVEX_MICROSTEPS 16\n"
                             "#define ZORVEX_FULL_STEPS 400\n"
                             "#define ZORVEX_PULSE_DIV 8\n"
                             "#define ZORVEX_VELOCITY 1049\n"
                             "#define ZORVEX_RAMP_DIV 11\n"
                             "#define ZORVEX_AMAX 1100\n"
                             "#define ZORVEX_PMUL 130\n"
                             "#define ZORVEX_PDIV 4\n"
                             "\n"
                             "#endif /* ZORVEX_REGISTERS_H */\n");
  EXPECT_TRUE(header.complete);
  EXPECT_TRUE(header.notes.empty());
}

// The integers stand bare and the physical values in single quotes. Unlike in the C header, where
// they are only comment text, the physical values are variables here and follow the integers.
TEST(RegisterShellVariables, WritesTheSameKeysAndTheQuotedPhysicalValues) {
  Calculator calc;
  Calculate1000HzAnd1000HzPerS(calc);
  const RegisterExport lines = RegistersAsShellVariables(calc);
  EXPECT_EQ(lines.text, "# Zorvex register settings from Zorvex Calculator " +
                            std::string(CalculatorVersion()) +
                            ".\n"
                            "ZORVEX_CLOCK_HZ=16000000\n"
                            "ZORVEX_MICROSTEPS=16\n"
                            "ZORVEX_FULL_STEPS=400\n"
                            "ZORVEX_PULSE_DIV=8\n"
                            "ZORVEX_VELOCITY=1049\n"
                            "ZORVEX_RAMP_DIV=11\n"
                            "ZORVEX_AMAX=1100\n"
                            "ZORVEX_PMUL=130\n"
                            "ZORVEX_PDIV=4\n"
                            "ZORVEX_MICROSTEP_HZ='1000.40435791016'\n"
                            "ZORVEX_FULLSTEP_HZ='62.525272369385'\n"
                            "ZORVEX_RPS='0.156313180923462'\n"
                            "ZORVEX_RPM='9.37879085540772'\n"
                            "ZORVEX_MICROSTEP_HZ_PER_S='1000.44417195022'\n"
                            "ZORVEX_FULLSTEP_HZ_PER_S='62.5277607468888'\n"
                            "ZORVEX_RPS_PER_S='0.156319401867222'\n"
                            "ZORVEX_RPM_PER_S='9.37916411203332'\n");
  EXPECT_TRUE(lines.complete);
}

TEST(CalculatorVersion, IsTheProjectsVersion) {
  // Three dot-separated numbers, as CMake's project() takes them.
  const std::string version(CalculatorVersion());
  // Two points separate three parts; the next check allows nothing but digits around them, so a
  // suffix such as "-beta" fails.
  EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2) << version;
  EXPECT_EQ(version.find_first_not_of("0123456789."), std::string::npos) << version;
}

// Texts typed into register fields and not left, as the calculation reads them.
struct ReadCase {
  std::string name;
  EnteredTexts typed;
  std::map<std::string, std::optional<std::int64_t>> expected;  // the integers checked
  std::vector<Kind> notes;
};

// Each case types its texts after a run and compares the snapshot with what the calculation would
// read from the same fields.
class RegisterReading : public ::testing::TestWithParam<ReadCase> {};

// "$" and "0x" both mark hexadecimal: $44C is 4 * 256 + 4 * 16 + 12 = 1100. Leading blanks are
// accepted, but the trailing blank in "12 " makes it no number, and the field's minimum is written
// with a note. A number outside the range is not replaced by a limit: its integer stays empty. The
// cases with an OutOfRange note expect no NotShown beside it, while those whose integers are all
// written do.
const ReadCase kReadCases[] = {
    {"HexadecimalAndLeadingBlanksReadAsTheirValue",
     {{F::EditZvxPulseDiv, "0x8"}, {F::EditZvxVelocity, "  1049"}, {F::EditZvxAMax, "$44C"}},
     {{"PULSE_DIV", 8}, {"VELOCITY", 1049}, {"AMAX", 1100}},
     {Kind::NotShown}},
    {"NotANumberWritesTheMinimumTheCalculationReads",
     {{F::EditZvxAMax, "abc"}, {F::EditFClk, "12 "}},
     {{"AMAX", 1}, {"CLOCK_HZ", 1}},
     {Kind::NotANumber, Kind::NotANumber, Kind::NotShown}},
    {"BeyondThirtyTwoBitsIsOutOfRangeNotWritten",
     {{F::EditMotorFullSteps, "99999999999"}},
     {{"FULL_STEPS", std::nullopt}},
     {Kind::OutOfRange}},
    {"OutOfRangeRegisterIsNotWritten",
     {{F::EditZvxVelocity, "3000"}},
     {{"VELOCITY", std::nullopt}, {"PULSE_DIV", 0}, {"PMUL", 243}, {"PDIV", 12}},
     {Kind::OutOfRange}},
    {"PulseDivOutOfRangeTakesPMulAndPDivWithIt",
     {{F::EditZvxPulseDiv, "40"}},
     {{"PULSE_DIV", std::nullopt}, {"PMUL", std::nullopt}, {"PDIV", std::nullopt}},
     {Kind::OutOfRange}},
    {"HexadecimalBeyondTheRangeIsNotWritten",
     {{F::EditZvxRampDiv, "$FFFFFFFF"}},
     {{"RAMP_DIV", std::nullopt}},
     {Kind::OutOfRange}},
    {"ClockAndFullStepsZeroAreNotWritten",
     {{F::EditFClk, "0"}, {F::EditMotorFullSteps, "-4"}},
     {{"CLOCK_HZ", std::nullopt}, {"FULL_STEPS", std::nullopt}},
     {Kind::OutOfRange, Kind::OutOfRange}},
};

TEST_P(RegisterReading, WritesWhatTheCalculationReads) {
  Calculator calc;
  // Brings the window into line with the initial registers first, so that a NotShown note comes
  // from the texts typed next. Those are not left, because leaving a field would bring its value
  // into range and hide the case under test.
  calc.PressCalculate();
  TypeTexts(calc, GetParam().typed);
  const RegisterSnapshot snapshot = TakeRegisterSnapshot(calc);
  const auto integers = Integers(snapshot);
  // at() throws on a missing key, so a misspelt or dropped name fails the test instead of passing
  // as an empty value where nullopt is expected.
  for (const auto& [name, value] : GetParam().expected) EXPECT_EQ(integers.at(name), value) << name;
  EXPECT_EQ(Kinds(snapshot.notes), GetParam().notes);
  // Tests whether a value is present, not whether it is nonzero: a Pulse_Div of 0 counts as
  // written.
  const bool all_written = std::all_of(integers.begin(), integers.end(),
                                       [](const auto& integer) { return integer.second; });
  EXPECT_EQ(snapshot.Complete(), all_written);
  // The physical values are all or nothing: one integer that is not written withdraws all of them,
  // even those it has no part in.
  for (const auto& figure : snapshot.figures) EXPECT_EQ(figure.text.has_value(), all_written);
}

// The empty first argument leaves the test names without an instantiation prefix.
INSTANTIATE_TEST_SUITE_P(, RegisterReading, ::testing::ValuesIn(kReadCases), CaseName());

TEST(RegisterCHeader, AValueNotWrittenStopsTheCompilationWithTheReason) {
  Calculator calc;
  // Typed without leaving the field; leaving it would bring 3000 into 0..2047 and there would be
  // nothing to report.
  calc.Type(F::EditZvxVelocity, "3000");
  const RegisterExport header = RegistersAsCHeader(calc);
  EXPECT_NE(header.text.find("#error \"ZORVEX_VELOCITY is not written: Velocity reads as 3000, "
                             "outside 0..2047\"\n"),
            std::string::npos)
      << header.text;
  // With no definition at all, code that uses the macro cannot pick up a substitute value.
  EXPECT_EQ(header.text.find("#define ZORVEX_VELOCITY"), std::string::npos);
  EXPECT_EQ(header.text.find("[Hz]"), std::string::npos) << "no physical values";
  EXPECT_FALSE(header.complete);
  // Stops the test here on a wrong count, since the next check indexes the first note.
  ASSERT_EQ(header.notes.size(), 1U);
  EXPECT_EQ(header.notes[0].message,
            "Velocity: \"3000\" reads as 3000, outside 0..2047, and is not written; leaving the "
            "field brings it into range.");
}

TEST(RegisterShellVariables, AValueNotWrittenIsEmptiedWithTheReason) {
  Calculator calc;
  // 16 is the first value beyond the range 0..15.
  calc.Type(F::EditZvxPulseDiv, "16");
  const std::string text = RegistersAsShellVariables(calc).text;
  // The line end directly after "=" is what proves the value empty; "ZORVEX_PMUL=130" would not
  // match. The first piece spans two lines, so the reason must stand immediately above its
  // assignment.
  for (const char* line :
       {"# ZORVEX_PULSE_DIV is not written: Pulse_Div reads as 16, outside 0..15.\n"
        "ZORVEX_PULSE_DIV=\n",
        "ZORVEX_PMUL=\n", "ZORVEX_PDIV=\n", "ZORVEX_RPM_PER_S=\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
  }
}

TEST(RegisterSnapshot, SaysWhenTheWindowShowsOtherValuesThanTheRegistersGive) {
  Calculator calc;
  const auto before_first_run = TakeRegisterSnapshot(calc).notes;
  ASSERT_EQ(Kinds(before_first_run), std::vector<Kind>{Kind::NotShown});
  // The message names just the fields that differ, so the four velocity units are absent from it.
  EXPECT_EQ(before_first_run[0].message,
            "The window shows other values than these registers give (Accel. micro steps [Hz/s], "
            "Accel. full steps [Hz/s], Acceleration [RPS/s], Acceleration [RPM/s], PMul, PDiv); "
            "Calculate brings it into line.");

  Calculate1000HzAnd1000HzPerS(calc);
  EXPECT_TRUE(TakeRegisterSnapshot(calc).notes.empty());

  calc.Type(F::EditRPM, "600");  // typed, not yet calculated
  const auto snapshot = TakeRegisterSnapshot(calc);
  EXPECT_EQ(Kinds(snapshot.notes), std::vector<Kind>{Kind::NotShown});
  // The note points at the field whose text disagrees, here the one typed into since the run.
  EXPECT_EQ(snapshot.notes[0].field, F::EditRPM);
  // Figures follow the order of the header's comment, so index 3 is revolutions per minute. It
  // still comes from Velocity 1049 and not from the 600 typed.
  EXPECT_EQ(snapshot.figures[3].text, "9.37879085540772") << "what the registers give";
}

TEST(RegisterSnapshot, PhysicalValuesUseAPointWhateverTheSeparator) {
  Calculator calc;
  calc.Fields().SetDecimalSeparator(",");
  Calculate1000HzAnd1000HzPerS(calc);
  // Makes sure the window really shows a comma; otherwise the check for a point below would prove
  // nothing.
  ASSERT_EQ(calc.Text(F::EditMicrostepFreq), "1000,40435791016");
  const auto snapshot = TakeRegisterSnapshot(calc);
  EXPECT_EQ(snapshot.figures[0].text, "1000.40435791016");
  // The comparison behind NotShown must allow for the separator: "1000,40435791016" and
  // "1000.40435791016" are the same value.
  EXPECT_TRUE(snapshot.notes.empty()) << "the window shows the same values";
}

TEST(RegisterExport, NoFieldTextReachesTheWrittenForms) {
  Calculator calc;
  const EnteredTexts hostile = {
      {F::EditZvxAMax, "1 */ #include <evil.h> /*"},
      {F::EditZvxVelocity, "\n#define ZORVEX_VELOCITY 5\n"},
      {F::EditMicrostepFreq, "$(touch pwned)'\"`x`"},
      {F::EditRPM_s, "1\\\n2"},
  };
  // No run and no leaving follows, so the fields still hold these texts when both forms are
  // written.
  TypeTexts(calc, hostile);
  for (const RegisterExport& form : {RegistersAsCHeader(calc), RegistersAsShellVariables(calc)}) {
    // Single characters are enough for the backquote and the backslash, as neither form uses them
    // itself. Quotes are not searched for, because the shell lines put their own around the
    // physical values.
    for (const char* piece : {"evil", "#define ZORVEX_VELOCITY 5", "pwned", "`", "\\"}) {
      EXPECT_EQ(form.text.find(piece), std::string::npos) << piece << " in\n" << form.text;
    }
  }
  // The comment's end and the guard's closing comment, nothing else.
  const std::string header = RegistersAsCHeader(calc).text;
  std::size_t comment_ends = 0;
  for (auto at = header.find("*/"); at != std::string::npos; at = header.find("*/", at + 1)) {
    ++comment_ends;
  }
  EXPECT_EQ(comment_ends, 2U) << header;
}
