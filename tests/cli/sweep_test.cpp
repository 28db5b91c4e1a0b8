// SPDX-License-Identifier: MIT
// zorvexcalc-cli --sweep: one calculation per value of one option, as a table.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "cli_process.h"

namespace {

using Json = nlohmann::ordered_json;
using Args = std::vector<std::string>;

// Splits on bare commas and knows no quoting, so it fits rows whose cells hold no comma
// themselves. An empty line gives no cells at all.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream stream(line);
  for (std::string cell; std::getline(stream, cell, ',');) cells.push_back(cell);
  // getline reports the end of the stream instead of a last empty cell: "1,2," yields two cells in
  // the loop, and this adds the third. Without it a row ending in a null value would come out one
  // cell short.
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

// The CSV cell a JSON value is written as.
std::string CellOf(const Json& value) { return value.is_null() ? "" : value.dump(); }

// 100 to 3000 in steps of 100 is 30 rows, and the header makes 31 lines. Three rows, the first, a
// middle one and the last, are then compared cell by cell with runs of their own.
TEST(CliSweep, WritesOneCsvRowPerValueWithTheSingleRunsValues) {
  const CliResult sweep = RunCli({"--microsteps=16", "--sweep=rpm:100:3000:100"});
  ASSERT_EQ(sweep.status, kSuccess) << sweep.err;
  EXPECT_EQ(sweep.err, "");
  const std::vector<std::string> lines = Lines(sweep.out);
  ASSERT_EQ(lines.size(), 31U);
  const std::vector<std::string> header = Cells(lines[0]);
  ASSERT_EQ(header.size(), 21U);
  EXPECT_EQ(header[0], "swept_rpm");
  for (std::size_t row = 1; row < lines.size(); ++row) {
    EXPECT_EQ(Cells(lines[row])[0], std::to_string(row * 100)) << lines[row];
  }
  // The rows are the runs with the value given last.
  for (const std::size_t row : {1U, 17U, 30U}) {
    const std::string rpm = std::to_string(row * 100);
    // ordered_json keeps the keys in the order the program wrote them, which lets the loop below
    // match keys to columns by position.
    const Json single =
        Json::parse(RunCli({"--format=json", "--microsteps=16", "--rpm=" + rpm}).out);
    std::vector<std::string> expected{rpm};
    for (const auto& [key, value] : single.at("values").items()) {
      // expected already holds the swept value, so its size is 1 at the first key and names the
      // column that key has to head.
      EXPECT_EQ(header[expected.size()], key);
      expected.push_back(CellOf(value));
    }
    EXPECT_EQ(Cells(lines[row]), expected);
  }
}

// JSON has no header line, so three values give three lines. Each row must equal the single run's
// object once the two keys the sweep adds are taken out.
TEST(CliSweep, JsonRowsAreTheSingleRunsObjectsWithStatusAndValue) {
  const CliResult sweep =
      RunCli({"--format=json", "--decimal=,", "--sweep=rps-s:0,5:1,5:0,5", "--rps=1e9"});
  ASSERT_EQ(sweep.status, kWarning) << sweep.err;
  const std::vector<std::string> lines = Lines(sweep.out);
  ASSERT_EQ(lines.size(), 3U);
  const std::vector<std::string> values{"0,5", "1", "1,5"};
  for (std::size_t row = 0; row < lines.size(); ++row) {
    Json answer = Json::parse(lines[row]);
    // The swept value is a JSON string in the chosen separator, "0,5", and not a JSON number.
    EXPECT_EQ(answer.at("swept_rps_s"), values[row]);
    // The swept option goes last here although --sweep came before --rps above: the order of
    // requests can change which registers a run finds.
    const CliResult single =
        RunCli({"--format=json", "--decimal=,", "--rps=1e9", "--rps-s=" + values[row]});
    EXPECT_EQ(answer.at("exit"), single.status);
    // Both added keys have to go before the comparison of whole objects, which would otherwise
    // fail on them.
    answer.erase("swept_rps_s");
    answer.erase("exit");
    EXPECT_EQ(answer, Json::parse(single.out));
  }
}

// The sweep makes three rows, 16000000, 20000000 and 24000000. The first adds no warning line,
// which leaves two on stderr.
TEST(CliSweep, NamesTheSweptValueInEveryWarning) {
  // 20 MHz is outside the clock's range: every row warns.
  const CliResult sweep = RunCli({"--sweep=clock:16000000:24000000:4000000", "--rpm=300"});
  EXPECT_EQ(sweep.status, kWarning);
  const std::vector<std::string> warnings = Lines(sweep.err);
  ASSERT_EQ(warnings.size(), 2U) << sweep.err;
  // rfind with position 0 tests for a prefix. The swept option counts as action 2 because it is
  // placed after --rpm.
  EXPECT_EQ(warnings[0].rfind("zorvexcalc-cli: clock=20000000: warning: action 2 "
                              "\"--clock=20000000\": ",
                              0),
            0U)
      << warnings[0];
  EXPECT_EQ(warnings[1].rfind("zorvexcalc-cli: clock=24000000: warning: ", 0), 0U);
  // The header and all three rows: a warning does not keep its row out of the table.
  EXPECT_EQ(Lines(sweep.out).size(), 4U);
}

struct StatusCase {
  const char* name;
  Args arguments;
  int status;
};

// GoogleTest finds this overload by argument type and prints the case's name in failures instead
// of its raw bytes.
void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.name; }

class CliSweepStatus : public ::testing::TestWithParam<StatusCase> {};

// Success ranks lowest, then a fault, then a warning; the cases cover both steps.
TEST_P(CliSweepStatus, IsTheHighestOfTheRows) {
  const CliResult sweep = RunCli(GetParam().arguments);
  EXPECT_EQ(sweep.status, GetParam().status) << sweep.err;
}

// The clock sweeps run 0, 8000000, 16000000, so the faulting row comes first. The last case can
// end in kWarning just because the sweep goes on after that fault.
const StatusCase kStatusCases[] = {
    {"AllSucceed", {"--sweep=microsteps:1:64:x2", "--rpm=60"}, kSuccess},
    // Read as typed, a clock of 0 faults; the other rows succeed.
    {"AFaultOverSuccess", {"--as-typed", "--sweep=clock:0:16000000:8000000", "--rpm=300"}, kFault},
    // The same, with a request the other rows cannot reach.
    {"AWarningOverAFault",
     {"--as-typed", "--sweep=clock:0:16000000:8000000", "--rpm=100000"},
     kWarning},
};

INSTANTIATE_TEST_SUITE_P(, CliSweepStatus, ::testing::ValuesIn(kStatusCases),
                         zorvex::testing::CaseName());

struct SweepUsage {
  const char* name;
  Args arguments;
  std::string message;
};

void PrintTo(const SweepUsage& c, std::ostream* out) { *out << c.name; }

class CliSweepUsage : public ::testing::TestWithParam<SweepUsage> {};

// Compares stderr in full, so a second message would fail too, and wants stdout empty: not even
// the header may be written.
TEST_P(CliSweepUsage, IsRefusedBeforeAnyRow) {
  const CliResult sweep = RunCli(GetParam().arguments);
  EXPECT_EQ(sweep.status, kUsage);
  EXPECT_EQ(sweep.out, "");
  EXPECT_EQ(sweep.err,
            "zorvexcalc-cli: " + GetParam().message + " (run zorvexcalc-cli --help for usage)\n");
}

// Several mistakes appear after good values: microsteps:1:64:3 starts 1, 4, 7 and full-steps
// starts 200, 200.5. They are still refused with no output, so the values are checked before the
// first row is written. The row limit counts both ends, which makes 0 to 1000000 by 1 one row too
// many.
const SweepUsage kSweepUsages[] = {
    {"TooFewParts",
     {"--sweep=rpm:100:3000"},
     "--sweep takes OPTION:FROM:TO:STEP (--sweep=rpm:100:3000:100)"},
    {"UnknownOption",
     {"--sweep=rmp:1:2:1"},
     "--sweep: \"rmp\" is not an option a sweep can step; did you mean rpm?"},
    {"AWindowAction", {"--sweep=set:1:2:1"}, "--sweep: \"set\" is not an option a sweep can step"},
    {"StepZero", {"--sweep=rpm:1:2:0"}, "--sweep: STEP \"0\" is 0"},
    {"TooManyRows",
     {"--sweep=rpm:0:1000000:1"},
     "--sweep: it makes 1000001 rows; a sweep makes at most 1000000"},
    {"NotAPowerOfTwo",
     {"--sweep=microsteps:1:64:3"},
     "--sweep: --microsteps: \"7\" is not one of 1, 2, 4, 8, 16, 32, 64"},
    {"AFractionForAnInteger",
     {"--sweep=full-steps:200:201:0.5"},
     "--sweep: --full-steps: \"200.5\" is not an integer"},
    {"TheSweptOptionGivenToo",
     {"--sweep=rpm:1:2:1", "--rpm=5"},
     "--rpm is given as well as swept: the sweep sets it"},
    {"Twice",
     {"--sweep=rpm:1:2:1", "--sweep=rps:1:2:1"},
     "--sweep given twice: a sweep steps one option"},
    {"TableFormat",
     {"--sweep=rpm:1:2:1", "--format=table"},
     "--sweep writes --format=csv or --format=json"},
    {"CsvWithoutSweep", {"--format=csv", "--rpm=1"}, "--format=csv needs --sweep"},
};

INSTANTIATE_TEST_SUITE_P(, CliSweepUsage, ::testing::ValuesIn(kSweepUsages),
                         zorvex::testing::CaseName());

}  // namespace
