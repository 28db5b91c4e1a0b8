// SPDX-License-Identifier: MIT
// zorvexcalc-cli --batch: many calculations in one process, each answered
// exactly as a run of its own answers it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "case_name.h"
#include "cli_process.h"

namespace {

using Json = nlohmann::ordered_json;
using Args = std::vector<std::string>;

// A file holding `text`, removed with the object.
class InputFile {
 public:
  explicit InputFile(const std::string& text) {
    char pattern[] = "/tmp/zorvex-batch-input-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0) throw std::runtime_error("mkstemp failed");
    close(fd);
    path_ = pattern;
    std::ofstream(path_, std::ios::binary) << text;
  }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile() { std::filesystem::remove(path_); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

CliResult RunBatch(const std::string& input, const Args& arguments = {"--batch"}) {
  const InputFile file(input);
  return RunCliReading(file.Path(), arguments);
}

std::string BatchLine(const Args& arguments) { return Json(arguments).dump() + "\n"; }

// ---- The same answers as runs of their own ------------------------------------

// Calculations of every sort, the same every time: friendly options, window
// actions, the details, faults, unreached requests and usage errors, with the
// decimal separator given either way, or wrongly.
std::vector<Args> MixedCalculations(std::size_t count) {
  std::mt19937 random(20261215);
  const auto pick = [&random](const std::vector<std::string>& pool) {
    return pool[random() % pool.size()];
  };
  const std::vector<std::string> friendly{"--clock=16000000",
                                          "--clock=8000000",
                                          "--clock=20000000",
                                          "--clock=0",
                                          "--full-steps=200",
                                          "--full-steps=400",
                                          "--full-steps=0",
                                          "--microsteps=8",
                                          "--microsteps=64",
                                          "--microsteps=1",
                                          "--pulse-div=8",
                                          "--pulse-div=99",
                                          "--velocity=1000",
                                          "--velocity=5000",
                                          "--ramp-div=11",
                                          "--amax=1100",
                                          "--rpm=300",
                                          "--rpm=1e9",
                                          "--rpm=0",
                                          "--rps=5",
                                          "--microstep-freq=5000",
                                          "--fullstep-freq=400",
                                          "--microstep-accel=1000",
                                          "--fullstep-accel=250",
                                          "--rps-s=2",
                                          "--rpm-s=600",
                                          "--rpm-s=1e12"};
  // "D" stands for the decimal separator the case uses.
  const std::vector<std::string> with_decimals{"--rps=D5",         "--rpm=299D7",
                                               "--rps-s=1D5",      "--clock=16000000D4",
                                               "--set=EditRPS=D5", "--fullstep-accel=12D25"};
  const std::vector<std::string> window{"--set=EditRPM=300",
                                        "--leave=EditRPM",
                                        "--calculate",
                                        "--select=3",
                                        "--set=EditFClk=0",
                                        "--set=EditZvxVelocity=abc",
                                        "--leave=EditFClk",
                                        "--select=6",
                                        "--set=EditMotorFullSteps=0",
                                        "--set=EditRPM_s=99999999",
                                        "--leave=EditRPM_s",
                                        "--set=EditZvxPulseDiv=3"};
  // The details, and the requests in millimetres they allow.
  const std::vector<std::string> details{"--details", "--move=100",     "--travel=8",
                                         "--lead=5",  "--belt-pitch=2", "--pulley-teeth=20",
                                         "--mm-s=50", "--mm-s2=12",     "--move=-1"};
  const std::vector<std::string> mistakes{
      "--rmp=3", "--microsteps=3", "--rpm=abc", "--set=StaticPMul=3", "--select=9", "stray"};
  std::vector<Args> calculations;
  for (std::size_t i = 0; i < count; ++i) {
    Args arguments;
    std::string separator = ".";
    switch (random() % 4) {
      case 0:
        arguments.push_back("--decimal=,");
        separator = ",";
        break;
      case 1:
        arguments.push_back("--decimal=.");
        break;
      default:
        break;
    }
    if (random() % 10 == 0) arguments.push_back("--as-typed");
    if (random() % 8 == 0) arguments.push_back(pick(details));
    const std::size_t parts = 1 + random() % 5;
    for (std::size_t part = 0; part < parts; ++part) {
      const unsigned kind = random() % 20;
      std::string argument = kind < 9    ? pick(friendly)
                             : kind < 13 ? pick(with_decimals)
                             : kind < 19 ? pick(window)
                                         : pick(mistakes);
      // Now and then the other separator than the one in effect.
      const std::string used = random() % 8 == 0 ? (separator == "." ? "," : ".") : separator;
      if (const auto d = argument.find('D'); d != std::string::npos) argument.replace(d, 1, used);
      arguments.push_back(argument);
    }
    calculations.push_back(arguments);
  }
  return calculations;
}

// Standard error's lines of a batch, by input line number, each said as a
// single run says it ("zorvexcalc-cli: line 3: warning: ..." as
// "zorvexcalc-cli: warning: ...").
std::map<long, std::vector<std::string>> DiagnosticsByLine(const std::string& err) {
  const std::string prefix = "zorvexcalc-cli: line ";
  std::map<long, std::vector<std::string>> by_line;
  for (const std::string& line : Lines(err)) {
    if (line.rfind(prefix, 0) != 0) {
      ADD_FAILURE() << "a batch's diagnostic without its line: " << line;
      continue;
    }
    std::size_t end = 0;
    const long number = std::stol(line.substr(prefix.size()), &end);
    by_line[number].push_back("zorvexcalc-cli: " + line.substr(prefix.size() + end + 2));
  }
  return by_line;
}

// A single run's usage error message, without the program name and the hint.
std::string UsageMessage(const std::string& err) {
  const std::string prefix = "zorvexcalc-cli: ";
  const std::string hint = " (run zorvexcalc-cli --help for usage)\n";
  if (err.rfind(prefix, 0) != 0 || err.size() < prefix.size() + hint.size()) return err;
  return err.substr(prefix.size(), err.size() - prefix.size() - hint.size());
}

TEST(CliBatch, AnswersEveryLineAsARunOfItsOwn) {
  const std::vector<Args> calculations = MixedCalculations(300);
  std::string input;
  std::vector<long> line_numbers;
  long number = 0;
  for (std::size_t i = 0; i < calculations.size(); ++i) {
    // Blank lines count but get no answer.
    if (i % 50 == 7) {
      input += i % 100 == 7 ? "\n" : "  \t\r\n";
      ++number;
    }
    input += BatchLine(calculations[i]);
    line_numbers.push_back(++number);
  }
  const CliResult batch = RunBatch(input);
  ASSERT_EQ(batch.status, kSuccess) << batch.err;
  const std::vector<std::string> answers = Lines(batch.out);
  ASSERT_EQ(answers.size(), calculations.size());
  std::map<long, std::vector<std::string>> diagnostics = DiagnosticsByLine(batch.err);

  int usage_errors = 0;
  for (std::size_t i = 0; i < calculations.size(); ++i) {
    Args arguments{"--format=json"};
    arguments.insert(arguments.end(), calculations[i].begin(), calculations[i].end());
    const CliResult single = RunCli(arguments);
    const std::string line = "line " + std::to_string(line_numbers[i]);
    SCOPED_TRACE(line + ": " + Json(calculations[i]).dump());
    Json answer = Json::parse(answers[i]);
    EXPECT_EQ(answer.at("line"), line_numbers[i]);
    EXPECT_EQ(answer.at("exit"), single.status);
    if (single.status == kUsage) {
      ++usage_errors;
      EXPECT_EQ(answer.at("usage_error"), line + ": " + UsageMessage(single.err));
      EXPECT_EQ(diagnostics[line_numbers[i]],
                std::vector<std::string>{"zorvexcalc-cli: " + UsageMessage(single.err)});
      continue;
    }
    answer.erase("exit");
    answer.erase("line");
    EXPECT_EQ(answer, Json::parse(single.out));
    EXPECT_EQ(diagnostics[line_numbers[i]], Lines(single.err));
  }
  // The mix holds usage errors, but mostly calculations.
  EXPECT_GT(usage_errors, 5);
  EXPECT_LT(usage_errors, 150);
}

// ---- Lines that are no calculation ---------------------------------------------

struct RefusedLine {
  const char* name;
  std::string line;
  std::string message;  // after "line 1: "
};

void PrintTo(const RefusedLine& c, std::ostream* out) { *out << c.name; }

class CliBatchRefusal : public ::testing::TestWithParam<RefusedLine> {};

// The refused line is answered in its place, and the lines around it still are.
TEST_P(CliBatchRefusal, AnswersTheLineWithItsErrorAndGoesOn) {
  const RefusedLine& c = GetParam();
  const CliResult batch = RunBatch(BatchLine({"--rpm=300"}) + c.line + "\n" + BatchLine({}));
  EXPECT_EQ(batch.status, kSuccess) << batch.err;
  const std::vector<std::string> answers = Lines(batch.out);
  ASSERT_EQ(answers.size(), 3U) << batch.out;
  const Json refused = Json::parse(answers[1]);
  const std::string said = "line 2: " + c.message;
  EXPECT_EQ(refused, (Json{{"usage_error", said}, {"exit", kUsage}, {"line", 2}}));
  EXPECT_EQ(batch.err, "zorvexcalc-cli: " + said + "\n");
  EXPECT_EQ(Json::parse(answers[0]).at("exit"), kSuccess);
  EXPECT_EQ(Json::parse(answers[2]).at("line"), 3);
}

const RefusedLine kRefusedLines[] = {
    {"NotJson", "[\"--rpm=300\"",
     "not JSON: syntax error at byte 13 (a line is a JSON array of "
     "argument strings)"},
    {"NotUtf8", "[\"--rpm=3\xFF\"]",
     "not JSON: syntax error at byte 10 (a line is a JSON array "
     "of argument strings)"},
    {"ANumberBeyondADouble", "[\"--rpm=300\", 1E999]",
     "not JSON this program can read: a number too large for it (a line is a JSON array of "
     "argument strings)"},
    {"AnObject", R"({"rpm": 300})", "a JSON object, not an array of argument strings"},
    {"AString", R"("--rpm=300")", "a JSON string, not an array of argument strings"},
    {"ANumberAmongTheArguments", R"(["--rpm", 300])", "argument 2 is a JSON number, not a string"},
    {"ANestedArray", R"(["--rpm=300", ["--calculate"]])",
     "argument 2 is a JSON array, not a string"},
    {"Format", R"(["--rpm=300", "--format=table"])", "--format has no meaning on a batch line"},
    {"FormatApart", R"(["--format", "json"])", "--format has no meaning on a batch line"},
    {"Batch", R"(["--batch"])", "--batch has no meaning on a batch line"},
    {"Sweep", R"(["--sweep=rpm:1:2:1"])", "--sweep has no meaning on a batch line"},
    {"Help", R"(["-h"])", "-h has no meaning on a batch line"},
    {"Version", R"(["--version"])", "--version has no meaning on a batch line"},
    {"UnknownOption", R"(["--rmp=300"])", "unknown option \"--rmp=300\"; did you mean --rpm?"},
};

INSTANTIATE_TEST_SUITE_P(, CliBatchRefusal, ::testing::ValuesIn(kRefusedLines),
                         zorvex::testing::CaseName());

TEST(CliBatch, EachLineStartsFromTheWindowsInitialState) {
  // A fault, an unreached request and a clamped clock on the lines before
  // leave nothing behind.
  const std::string input = BatchLine({"--set=EditFClk=0", "--calculate"}) +
                            BatchLine({"--rpm=1e9"}) + BatchLine({"--clock=1e12"}) +
                            BatchLine({"--decimal=,", "--rps=2,5"}) + BatchLine({"--rps=2.5"});
  const CliResult batch = RunBatch(input);
  const std::vector<std::string> answers = Lines(batch.out);
  ASSERT_EQ(answers.size(), 5U);
  const CliResult fresh = RunCli({"--format=json", "--rps=2.5"});
  Json last = Json::parse(answers[4]);
  EXPECT_EQ(last.at("exit"), kSuccess);
  last.erase("exit");
  last.erase("line");
  EXPECT_EQ(last, Json::parse(fresh.out));
  // Read with its own separator: 2.5 revolutions a second, as near as reached.
  EXPECT_EQ(Json::parse(answers[3]).at("values").at("rps"), last.at("values").at("rps"));
}

TEST(CliBatch, TheCommandLinesDecimalSeparatorIsEveryLinesDefault) {
  const CliResult batch =
      RunBatch(BatchLine({"--rps=2,5"}) + BatchLine({"--decimal=.", "--rps=2.5"}),
               {"--decimal=,", "--batch"});
  const std::vector<std::string> answers = Lines(batch.out);
  ASSERT_EQ(answers.size(), 2U) << batch.err;
  const Json first = Json::parse(answers[0]);
  EXPECT_EQ(first.at("exit"), kSuccess);
  EXPECT_EQ(first.at("fields").at("EditRPS").get<std::string>().substr(0, 4), "2,50");
  EXPECT_EQ(first.at("values"), Json::parse(answers[1]).at("values"));
}

TEST(CliBatch, NoLinesNoAnswers) {
  const CliResult batch = RunBatch("\n\n");
  EXPECT_EQ(batch.status, kSuccess);
  EXPECT_EQ(batch.out, "");
  EXPECT_EQ(batch.err, "");
}

TEST(CliBatch, ALastLineWithoutItsLineBreakIsAnswered) {
  const CliResult batch = RunBatch(R"(["--rpm=300"])");
  EXPECT_EQ(Lines(batch.out).size(), 1U);
}

struct BatchUsage {
  const char* name;
  Args arguments;
  std::string message;
};

void PrintTo(const BatchUsage& c, std::ostream* out) { *out << c.name; }

class CliBatchUsage : public ::testing::TestWithParam<BatchUsage> {};

TEST_P(CliBatchUsage, RefusesTheCommandLineBeforeReading) {
  const CliResult batch = RunBatch(BatchLine({"--rpm=300"}), GetParam().arguments);
  EXPECT_EQ(batch.status, kUsage);
  EXPECT_EQ(batch.out, "");
  EXPECT_EQ(batch.err,
            "zorvexcalc-cli: " + GetParam().message + " (run zorvexcalc-cli --help for usage)\n");
}

const std::string kBatchTakesNoCalculation =
    "--batch reads every calculation from standard input: it takes no other options than "
    "--decimal and --format=json";

const BatchUsage kBatchUsages[] = {
    {"ACalculationToo", {"--batch", "--rpm=300"}, kBatchTakesNoCalculation},
    {"AsTyped", {"--as-typed", "--batch"}, kBatchTakesNoCalculation},
    {"ASweep", {"--batch", "--sweep=rpm:1:2:1"}, kBatchTakesNoCalculation},
    {"TableFormat",
     {"--batch", "--format=table"},
     "--batch writes JSON Lines: --format=table has no meaning"},
    {"WithAValue", {"--batch=yes"}, "--batch takes no value"},
};

INSTANTIATE_TEST_SUITE_P(, CliBatchUsage, ::testing::ValuesIn(kBatchUsages),
                         zorvex::testing::CaseName());

TEST(CliBatch, AFullDiskIsAnOutputError) {
  const InputFile file(BatchLine({"--rpm=300"}));
  const CliResult batch = RunCliReadingWritingTo(file.Path(), "/dev/full", {"--batch"});
  EXPECT_EQ(batch.status, kOutputError);
  EXPECT_EQ(Lines(batch.err).back(),
            "zorvexcalc-cli: cannot write to standard output: No space left on device");
}

TEST(CliBatch, InputThatCannotBeReadIsAnInputError) {
  const CliResult batch = RunCliReading("/tmp", {"--batch"});
  EXPECT_EQ(batch.status, kOutputError);
  EXPECT_EQ(batch.out, "");
  EXPECT_EQ(batch.err.rfind("zorvexcalc-cli: cannot read standard input: ", 0), 0U) << batch.err;
}

}  // namespace
