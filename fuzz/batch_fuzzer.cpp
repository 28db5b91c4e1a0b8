// SPDX-License-Identifier: MIT
// The command line's batch, on any input: the first line is the decimal
// separator standing for the locale's, the rest are the batch's lines.
// Properties:
//  1. Nothing throws, and every line that is not blank gets exactly one
//     answer, in order: a JSON object with "line", its number, and "exit",
//     a status a run can end with (0, 1, 2, 3), and either the run's
//     "fields", "values", "warnings" and "errors" or, for exit 2 only, a
//     "usage_error" that names the line.
//  2. Standard error gets lines of the program's own, each after its line
//     number, with no control character, whatever the input holds.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "Batch.h"
#include "DecimalSeparatorRule.h"
#include "FieldModel.h"
#include "FuzzCheck.h"

using namespace zorvex;
using namespace zorvex::cli;
using namespace zorvex::fuzz;

namespace {

bool HoldsControl(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

// The numbers of the lines that are not blank, as the batch counts them.
std::vector<long> AnsweredLines(const std::string& input) {
  std::vector<long> numbers;
  std::istringstream stream(input);
  long number = 0;
  for (std::string line; std::getline(stream, line);) {
    ++number;
    if (line.find_first_not_of(" \t\r") != std::string::npos) numbers.push_back(number);
  }
  return numbers;
}

void CheckAnswer(const std::string& text, long number) {
  const auto answer = nlohmann::json::parse(text, nullptr, false);
  Check(!answer.is_discarded() && answer.is_object(), "an answer is a JSON object", text);
  Check(answer.value("line", -1L) == number, "an answer names its line", text);
  const int status = answer.value("exit", -1);
  Check(status == 0 || status == 1 || status == 2 || status == 3, "an answer's status", text);
  if (answer.contains("usage_error")) {
    Check(status == 2, "a usage error's status", text);
    const std::string message = answer["usage_error"].get<std::string>();
    Check(message.starts_with("line " + std::to_string(number) + ": "),
          "a usage error names its line", text);
    Check(!HoldsControl(message), "a usage error holds a control character", text);
    return;
  }
  Check(answer.contains("fields") && answer["fields"].size() == kFieldCount, "fields", text);
  Check(answer.contains("values") && answer["values"].size() == kFieldCount, "values", text);
  Check(answer.contains("warnings") && answer.contains("errors"), "warnings and errors", text);
}

void CheckDiagnostics(const std::string& diagnostics) {
  std::istringstream stream(diagnostics);
  for (std::string line; std::getline(stream, line);) {
    Check(line.starts_with("zorvexcalc-cli: line "), "a diagnostic names its line", line);
    Check(!HoldsControl(line), "a diagnostic holds a control character", line);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t first_end = std::min(bytes.find('\n'), bytes.size());
  const std::string separator(bytes.substr(0, first_end));
  if (!IsUsableDecimalSeparator(separator)) return 0;
  const std::string input(bytes.substr(std::min(first_end + 1, bytes.size())));

  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  try {
    RunBatch(in, out, err, separator);
  } catch (...) {
    Fail("the batch threw");
  }
  const std::vector<long> expected = AnsweredLines(input);
  std::istringstream answers(out.str());
  std::size_t count = 0;
  for (std::string answer; std::getline(answers, answer); ++count) {
    Check(count < expected.size(), "more answers than lines", out.str());
    CheckAnswer(answer, expected[count]);
  }
  Check(count == expected.size(), "a line without its answer", out.str());
  CheckDiagnostics(err.str());
  return 0;
}
