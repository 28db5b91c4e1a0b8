// SPDX-License-Identifier: MIT
// Parsing the command line into settings and actions, and the order of one
// calculation.
#include <gtest/gtest.h>

#include "CalculationOrder.h"
#include "CommandLine.h"

namespace zorvex::cli {
namespace {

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
  EXPECT_EQ(a[3].item_index, 6);
  EXPECT_EQ(a[4].kind, K::Leave);
  EXPECT_EQ(a[4].field, FieldId::EditRPS);
  EXPECT_EQ(a[5].kind, K::Select);
  EXPECT_EQ(a[5].item_index, 0);
  EXPECT_EQ(a[6].text, "7");
  EXPECT_EQ(a[6].spelling, "--clock=7");
  EXPECT_EQ(a[6].position, 7);
  using R = Action::Role;
  EXPECT_EQ(a[0].role, R::Setting);
  EXPECT_EQ(a[2].role, R::Window);  // --set replays the window
  EXPECT_EQ(a[3].role, R::Setting);
  EXPECT_EQ(a[5].role, R::Window);  // --select too
}

std::vector<int> PositionsInRunOrder(const std::vector<std::string>& arguments) {
  std::vector<int> positions;
  for (const Action& action : InCalculationOrder(ParseOk(arguments).actions)) {
    positions.push_back(action.position);
  }
  return positions;
}

TEST(InCalculationOrder, FriendlyOptionsTakeThePlaceOfTheFirstInCalculationOrder) {
  // Each stretch up to a --calculate is one calculation: settings, registers,
  // velocity requests, acceleration requests; a window action keeps its place.
  EXPECT_EQ(PositionsInRunOrder({"--rpm-s=5", "--set=EditFClk=5", "--rpm=300", "--clock=8",
                                 "--calculate", "--rps=1", "--ramp-div=2"}),
            (std::vector<int>{4, 3, 1, 2, 5, 7, 6}));
}

TEST(InCalculationOrder, KeepsEveryOptionAndTheTypedOrderWithinARole) {
  EXPECT_EQ(PositionsInRunOrder({"--rpm=300", "--velocity=100", "--pulse-div=3", "--rps-s=2",
                                 "--amax=9", "--clock=5", "--clock=6", "--rps=1"}),
            (std::vector<int>{6, 7, 2, 3, 5, 1, 8, 4}));
}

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
  EXPECT_TRUE(std::holds_alternative<UsageError>(ParseCommandLine({"--rps=1.5"}, ",")));
}

TEST(ParseCommandLine, HelpAndVersionAreInformation) {
  for (const char* option : {"--help", "--version"}) {
    const ParseOutcome outcome = ParseCommandLine({"--clock=1", option}, ".");
    ASSERT_TRUE(std::holds_alternative<InformationRequest>(outcome)) << option;
    EXPECT_FALSE(std::get<InformationRequest>(outcome).text.empty()) << option;
  }
}

}  // namespace
}  // namespace zorvex::cli
