// SPDX-License-Identifier: MIT
// The command-line companion's argument parsing and run, on any arguments.
//
// The input is read as lines (ended by a newline or, as no argument can hold
// one, a NUL): the first is the locale's decimal separator (as LC_NUMERIC
// would supply it), each further line one argument. Properties:
//  1. Parsing never throws; it gives a usage error of one non-empty line,
//     a help or version text, or a command line whose every action is one
//     the window allows: the friendly options' numbers decimal texts that
//     read as numbers of their field's kind with the chosen separator, input
//     fields only, items 0 to 6; the separator one UTF-8 character that is
//     no part of a number.
//  2. Running the actions never lets anything but the report out; the run
//     ends idle, and the exit status follows the report (1 after a fault,
//     else 3 after a warning, else 0).
//  3. The JSON output is valid JSON holding every field's text, whatever
//     bytes the arguments typed; the table and the diagnostics are written.
//  4. Whatever the arguments hold, a message (a usage error, a diagnostic
//     line, a JSON note's message) holds no control character: typed text
//     is quoted with its controls escaped, so no argument can forge a line.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ActionRunner.h"
#include "CommandLine.h"
#include "DiagnosticWriter.h"
#include "FieldReading.h"
#include "FuzzCheck.h"
#include "JsonWriter.h"
#include "TableWriter.h"
#include "Utf8Text.h"

using namespace zorvex;
using namespace zorvex::cli;
using namespace zorvex::fuzz;

namespace {

constexpr std::size_t kMaxArguments = 32;

std::vector<std::string> Lines(std::string_view input) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= input.size() && lines.size() <= kMaxArguments) {
    const auto end =
        std::min(input.find_first_of(std::string_view("\n\0", 2), start), input.size());
    lines.emplace_back(input.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

void CheckAction(const Action& action, const std::string& separator) {
  const FieldKind kind = SpecOf(action.field).kind;
  Check(kind != FieldKind::Result, "an action names a result field", action.spelling);
  switch (action.kind) {
    case Action::Kind::Type:
      Check(kind == FieldKind::Integer || kind == FieldKind::Float, "typing into the choice",
            action.spelling);
      if (action.spelling.starts_with("--set")) break;  // any text, on purpose
      Check(ReadFieldText(SpecOf(action.field), action.text, separator).IsNumber(),
            "a typed number that does not read", action.spelling);
      Check(kind == FieldKind::Float || action.text.find_first_of("$xX") == std::string::npos,
            "a friendly option took a hexadecimal text", action.spelling);
      break;
    case Action::Kind::Select:
      Check(action.item_index >= 0 && action.item_index < Field::kChoiceItemCount, "item index",
            action.spelling);
      break;
    case Action::Kind::Leave:
    case Action::Kind::Calculate:
      break;
  }
}

bool HoldsControl(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

// Every line is one message, of the program's own making.
void CheckDiagnostics(const std::string& diagnostics) {
  std::size_t start = 0;
  while (start < diagnostics.size()) {
    const std::size_t end = diagnostics.find('\n', start);
    Check(end != std::string::npos, "a diagnostic line ends with a newline", diagnostics);
    const std::string_view line = std::string_view(diagnostics).substr(start, end - start);
    Check(line.starts_with("zorvexcalc-cli: "), "a diagnostic line is the program's", diagnostics);
    Check(!HoldsControl(line), "a diagnostic line holds a control character", diagnostics);
    start = end + 1;
  }
}

void CheckRun(const CommandLine& command_line) {
  Calculator calculator;
  calculator.Fields().SetDecimalSeparator(command_line.decimal_separator);
  RunReport report;
  try {
    report = RunActions(command_line.actions, calculator);
  } catch (...) {
    Fail("running the actions threw");
  }
  Check(!calculator.Calculating(), "the run ends idle");
  const int status = Code(StatusOf(report));
  Check(status == (!report.errors.empty() ? 1 : !report.warnings.empty() ? 3 : 0), "exit status");

  std::ostringstream json, table, diagnostics;
  WriteJson(calculator, report, json);
  WriteTable(calculator, table);
  WriteDiagnostics(report, diagnostics);
  const auto document = nlohmann::json::parse(json.str(), nullptr, false);
  Check(!document.is_discarded(), "JSON output parses", json.str());
  Check(document.contains("fields") && document["fields"].size() == kFieldCount, "JSON fields",
        json.str());
  Check(document.contains("values") && document["values"].size() == kFieldCount, "JSON values",
        json.str());
  Check(!table.str().empty(), "table written");
  CheckDiagnostics(diagnostics.str());
  for (const char* list : {"warnings", "errors"}) {
    for (const auto& note : document[list]) {
      Check(!HoldsControl(note["message"].get<std::string>()), "a JSON message holds a control",
            json.str());
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> lines = Lines({reinterpret_cast<const char*>(data), size});
  const std::string locale_separator = lines.front();
  const std::vector<std::string> arguments(lines.begin() + 1, lines.end());

  ParseOutcome outcome;
  try {
    outcome = ParseCommandLine(arguments, locale_separator);
  } catch (...) {
    Fail("parsing the arguments threw");
  }
  if (const auto* error = std::get_if<UsageError>(&outcome)) {
    Check(!error->message.empty() && !HoldsControl(error->message),
          "usage error is one line without control characters", error->message);
    return 0;
  }
  if (const auto* request = std::get_if<InformationRequest>(&outcome)) {
    Check(!request->text.empty(), "help or version text");
    return 0;
  }
  const auto& command_line = std::get<CommandLine>(outcome);
  const std::string& separator = command_line.decimal_separator;
  Check(IsUtf8(separator) && Utf8SequenceLength(separator) == separator.size(),
        "the decimal separator is one character", separator);
  Check(separator.find_first_of("0123456789+-Ee") == std::string::npos,
        "the decimal separator is no part of a number", separator);
  for (const Action& action : command_line.actions)
    CheckAction(action, command_line.decimal_separator);
  CheckRun(command_line);
  return 0;
}
