// SPDX-License-Identifier: MIT
// Parsing the command line into settings and actions, and the order of one
// calculation.
#include <gtest/gtest.h>

#include "CalculationOrder.h"
#include "CommandLine.h"

namespace zorvex::cli {
namespace {

// Parses with "." as the default separator. A usage error is recorded as a test failure with its
// message, but ADD_FAILURE does not stop the test: like a help or version request, the error comes
// back as a default CommandLine, so a caller must check how many actions there are before it
// indexes them.
CommandLine ParseOk(const std::vector<std::string>& arguments) {
  ParseOutcome outcome = ParseCommandLine(arguments, ".");
  if (const auto* error = std::get_if<UsageError>(&outcome)) ADD_FAILURE() << error->message;
  if (!std::holds_alternative<CommandLine>(outcome)) return {};
  return std::get<CommandLine>(outcome);
}

TEST(ParseCommandLine, KeepsTheActionsInCommandLineOrder) {
  const CommandLine line =
      ParseOk({"--clock=5", "--calculate", "--set=EditRPS=a=b", "--microsteps=64",
               "--leave=EditRPS", "--select=0", "--clock=7"});
  using K = Action::Kind;
  ASSERT_EQ(line.actions.size(), 7u);
  const auto& a = line.actions;
  EXPECT_EQ(a[0].kind, K::Type);
  EXPECT_EQ(a[0].field, FieldId::EditFClk);
  EXPECT_EQ(a[0].text, "5");
  EXPECT_TRUE(a[0].leave_after);
  EXPECT_EQ(a[1].kind, K::Calculate);
  EXPECT_EQ(a[2].kind, K::Type);
  EXPECT_EQ(a[2].field, FieldId::EditRPS);
  EXPECT_EQ(a[2].text, "a=b");  // only the first "=" ends the field name
  EXPECT_FALSE(a[2].leave_after);
  EXPECT_EQ(a[3].kind, K::Select);
  // --microsteps names the item's text, stored as its index: 64 is item 6, as 4 is item 2.
  // --select gives the index itself, so both options end as the same kind of action.
  EXPECT_EQ(a[3].item_index, 6);
  EXPECT_EQ(a[4].kind, K::Leave);
  EXPECT_EQ(a[4].field, FieldId::EditRPS);
  EXPECT_EQ(a[5].kind, K::Select);
  EXPECT_EQ(a[5].item_index, 0);
  EXPECT_EQ(a[6].text, "7");
  EXPECT_EQ(a[6].spelling, "--clock=7");
  // Positions count from 1, so the action at index 6 has position 7.
  EXPECT_EQ(a[6].position, 7);
  using R = Action::Role;
  EXPECT_EQ(a[0].role, R::Setting);
  EXPECT_EQ(a[2].role, R::Window);  // --set replays the window
  EXPECT_EQ(a[3].role, R::Setting);
  EXPECT_EQ(a[5].role, R::Window);  // --select too
}

// Gives the actions' positions in the order a run would take them. The parser fixes the positions
// before the reordering, so they identify each option whatever place it moves to.
std::vector<int> PositionsInRunOrder(const std::vector<std::string>& arguments) {
  std::vector<int> positions;
  for (const Action& action : InCalculationOrder(ParseOk(arguments).actions)) {
    positions.push_back(action.position);
  }
  return positions;
}

// Before the --calculate at position 5, the friendly options 4 (--clock), 3 (--rpm) and 1
// (--rpm-s) gather at the place of option 1, and the --set at 2 follows them although it was typed
// before two of them. After the --calculate, the register 7 runs before the velocity request 6.
TEST(InCalculationOrder, FriendlyOptionsTakeThePlaceOfTheFirstInCalculationOrder) {
  // Each stretch up to a --calculate is one calculation: settings, registers,
  // velocity requests, acceleration requests; a window action keeps its place.
  EXPECT_EQ(PositionsInRunOrder({"--rpm-s=5", "--set=EditFClk=5", "--rpm=300", "--clock=8",
                                 "--calculate", "--rps=1", "--ramp-div=2"}),
            (std::vector<int>{4, 3, 1, 2, 5, 7, 6}));
}

// Settings 6 and 7 come first, then registers 2, 3 and 5, velocity requests 1 and 8 and the
// acceleration request 4. Both --clock options stay in the list, the later one last, so its value
// is the one left in the field.
TEST(InCalculationOrder, KeepsEveryOptionAndTheTypedOrderWithinARole) {
  EXPECT_EQ(PositionsInRunOrder({"--rpm=300", "--velocity=100", "--pulse-div=3", "--rps-s=2",
                                 "--amax=9", "--clock=5", "--clock=6", "--rps=1"}),
            (std::vector<int>{6, 7, 2, 3, 5, 1, 8, 4}));
}

// The value 1,5 is a number only with the comma given two options later, so the separator has to
// be known before values are checked. --as-typed likewise reaches back and clears leave_after.
// Only --rps becomes an action.
TEST(ParseCommandLine, SettingsApplyToActionsBeforeThem) {
  const CommandLine line = ParseOk({"--rps=1,5", "--as-typed", "--decimal=,", "--format=json"});
  ASSERT_EQ(line.actions.size(), 1u);
  EXPECT_FALSE(line.actions[0].leave_after);
  EXPECT_EQ(line.decimal_separator, ",");
  EXPECT_EQ(line.format, OutputFormat::Json);
}

TEST(ParseCommandLine, DefaultsToTheLocaleSeparatorAndTable) {
  const ParseOutcome outcome = ParseCommandLine({"--rps=1,5"}, ",");
  ASSERT_TRUE(std::holds_alternative<CommandLine>(outcome));
  EXPECT_EQ(std::get<CommandLine>(outcome).decimal_separator, ",");
  EXPECT_EQ(std::get<CommandLine>(outcome).format, OutputFormat::Table);
  // The locale's separator replaces the dot instead of joining it: with a comma in force, 1.5 is a
  // usage error.
  EXPECT_TRUE(std::holds_alternative<UsageError>(ParseCommandLine({"--rps=1.5"}, ",")));
}

TEST(ParseCommandLine, HelpAndVersionAreInformation) {
  for (const char* option : {"--help", "--version"}) {
    const ParseOutcome outcome = ParseCommandLine({"--clock=1", option}, ".");
    ASSERT_TRUE(std::holds_alternative<InformationRequest>(outcome)) << option;
    EXPECT_FALSE(std::get<InformationRequest>(outcome).text.empty()) << option;
  }
}

// What a parse came to, in words, so that two can be compared whole.
std::string Described(const ParseOutcome& outcome) {
  if (const auto* error = std::get_if<UsageError>(&outcome))
    return "usage error: " + error->message;
  if (std::holds_alternative<InformationRequest>(outcome)) return "information";
  const CommandLine& line = std::get<CommandLine>(outcome);
  // The output format is not part of the description, so adding --format=table to a line cannot by
  // itself make two descriptions differ.
  std::string said = "separator " + line.decimal_separator + (line.as_typed ? ", as typed" : "") +
                     (line.details.shown ? ", details" : "") + "\n";
  for (const Action& a : line.actions) {
    said += std::to_string(a.position) + " " + a.spelling + ": kind " +
            std::to_string(static_cast<int>(a.kind)) + " role " +
            std::to_string(static_cast<int>(a.role)) + " field " +
            std::to_string(static_cast<int>(a.field)) + " text \"" + a.text + "\" item " +
            std::to_string(a.item_index) + (a.leave_after ? " leaves\n" : "\n");
  }
  return said;
}

// Action options alone are read without the full parser; a setting beside
// them, here the format every run has by default, sends the line through it.
// Either way the line comes to the same, right or wrong.
TEST(ParseCommandLine, ActionsAloneComeToWhatTheParserMakesOfThem) {
  // The list mixes lines that parse with lines that are refused; for the refused ones the error
  // messages have to match.
  const std::vector<std::vector<std::string>> lines{
      {"--rpm=551", "--rpm-s=4663"},
      {"--clock=8000000", "--full-steps=200", "--microsteps=64", "--pulse-div=3", "--velocity=1000",
       "--ramp-div=11", "--amax=1100", "--rps=5", "--rps-s=2"},
      {"--microstep-freq=5000", "--fullstep-freq=400", "--microstep-accel=1000",
       "--fullstep-accel=250", "--rpm=300", "--rpm=299.5"},
      {"--set=EditRPS=a=b", "--leave=EditRPS", "--select=0", "--set=EditFClk=0x10"},
      {"--rpm=[1,2]", "--rpm=-5", "--rpm=1,5", "--set=EditRPM=caf\xC3\xA9 \xFF"},
      {"--rpm=abc"},
      {"--rpm=--rpm-s"},
      {"--clock=0x10"},
      {"--microsteps=3"},
      {"--select=9"},
      {"--set=EditRPM"},
      {"--set=Nope=1"},
      {"--set=StaticPMul=3"},
      {"--leave=EditRPMx"},
      {"--mm-s=5"},
      {"--rpm="},
      {"--rmp=3"},
  };
  for (const auto& line : lines) {
    std::vector<std::string> through_parser = line;
    through_parser.emplace_back("--format=table");
    EXPECT_EQ(Described(ParseCommandLine(line, ".")),
              Described(ParseCommandLine(through_parser, ".")))
        << line.front();
  }
}

// One parser serves many command lines: nothing given to one carries over.
TEST(ParseCommandLine, ForgetsTheSettingsOfTheLineBefore) {
  ParseOk({"--details", "--move=5", "--travel=8", "--as-typed", "--decimal=,", "--rpm=3"});
  // The first line holds an action option alone and the second also a setting, so the check covers
  // both ways of reading a line.
  for (const std::vector<std::string>& next :
       {std::vector<std::string>{"--rpm=3"},
        std::vector<std::string>{"--rpm=3", "--format=json"}}) {
    const CommandLine line = ParseOk(next);
    EXPECT_FALSE(line.details.shown);
    EXPECT_EQ(line.details.inputs.move_distance, DetailsInputs{}.move_distance);
    EXPECT_TRUE(line.details.inputs.travel.lead.empty());
    EXPECT_FALSE(line.as_typed);
    EXPECT_EQ(line.decimal_separator, ".");
  }
}

}  // namespace
}  // namespace zorvex::cli
