// SPDX-License-Identifier: MIT
#include "Sweep.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "Calculation.h"
#include "DiagnosticWriter.h"
#include "FieldKeys.h"
#include "FriendlyOptions.h"
#include "JsonAnswer.h"
#include "NearestNames.h"
#include "QuotedText.h"
#include "SweepValues.h"

namespace zorvex::cli {

namespace {

// Runs the command line's actions once for each value of a swept option and writes one row per
// run. PlanOf parses the request and tries every value first; its SweepProblem becomes a
// UsageError before any output is written. RunSweep then gives each row a new Calculator, with the
// swept action placed after the given ones, and SweepWriter puts the result out as a JSON line or
// a CSV row. The status returned is the highest ranked one among the rows.
constexpr const char* kForm = "--sweep takes OPTION:FROM:TO:STEP (--sweep=rpm:100:3000:100)";

struct Plan {
  std::string option;  // "--rpm"
  std::string name;    // "rpm"
  SweepValues values;
};

struct SweepProblem {
  std::string message;
};

// Empty parts are kept: "rpm:100::5" gives "rpm", "100", "" and "5". PlanOf's test for four parts
// therefore means exactly three colons.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1) {
    parts.push_back(text.substr(start, end - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

// Accepts the name with or without its dashes and returns the dashed form, on which PlanOf's
// substr(2) relies. An unknown name throws, with the nearest names as a suggestion.
std::string OptionNamed(const std::string& name) {
  std::vector<std::string> names;
  for (const FriendlyOption& option : FriendlyOptions()) {
    const std::string known = option.name + 2;  // without "--"
    if (name == known || name == option.name) return option.name;
    names.push_back(known);
  }
  const std::string suggestion = DidYouMean(NearestNames(name, names));
  throw SweepProblem{"--sweep: " + QuoteText(name) + " is not an option a sweep can step" +
                     (suggestion.empty() ? "" : "; " + suggestion)};
}

// The row's action for the swept value, as the option would be on the
// command line.
Action SweptAction(const Plan& plan, const CommandLine& command_line, std::size_t row) {
  const std::string value = plan.values.Text(row, command_line.decimal_separator);
  auto action =
      FriendlyAction(plan.option, value, command_line.as_typed, command_line.decimal_separator);
  if (const auto* error = std::get_if<UsageError>(&action)) {
    throw SweepProblem{"--sweep: " + error->message};
  }
  Action swept = std::get<Action>(std::move(action));
  // Positions count from 1, so after three given actions the swept one is number 4. This needs the
  // original command line: the row's copy already has the extra action and would give 5.
  swept.position = static_cast<int>(command_line.actions.size()) + 1;
  swept.spelling = plan.option + "=" + value;
  return swept;
}

Plan PlanOf(const CommandLine& command_line) {
  const std::vector<std::string> parts = Split(*command_line.sweep, ':');
  if (parts.size() != 4) throw SweepProblem{kForm};
  Plan plan;
  plan.option = OptionNamed(parts[0]);
  plan.name = plan.option.substr(2);
  auto values = ReadSweepValues(parts[1], parts[2], parts[3], command_line.decimal_separator);
  if (const auto* problem = std::get_if<std::string>(&values)) {
    throw SweepProblem{"--sweep: " + *problem};
  }
  plan.values = std::get<SweepValues>(values);
  for (const Action& action : command_line.actions) {
    // The "=" belongs to the prefix so that a longer option beginning with the same letters is not
    // taken for the swept one.
    if (action.spelling.rfind(plan.option + "=", 0) == 0) {
      throw SweepProblem{plan.option + " is given as well as swept: the sweep sets it"};
    }
  }
  // Every value must suit the option before the first row is written.
  for (std::size_t row = 0; row < plan.values.Count(); ++row) SweptAction(plan, command_line, row);
  return plan;
}

// 3 over 1 over 0: a warning says more than a fault about the answers.
int Rank(ExitStatus status) {
  // The ranks only order statuses across rows. Within one row StatusOf puts a fault before a
  // warning, but a sweep with a faulty row and a row with warnings alone ends as Warning.
  switch (status) {
    case ExitStatus::Warning:
      return 2;
    case ExitStatus::ArithmeticFault:
      return 1;
    default:
      return 0;
  }
}

// A CSV cell: quoted where the text holds a comma, a quote or a line break.
std::string Cell(const std::string& text) {
  // Quotes inside a quoted cell are doubled: a"b becomes "a""b".
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

class SweepWriter {
 public:
  // Dashes in the option's name become underscores in the column name, which is also the JSON key
  // of the swept value.
  SweepWriter(const CommandLine& command_line, const Plan& plan, std::ostream& out)
      : format_(command_line.format), column_("swept_" + plan.name), out_(out) {
    std::replace(column_.begin(), column_.end(), '-', '_');
  }

  // The columns follow FieldKeys() in the same order as the cells in Row(), so the two loops must
  // change together. JSON rows carry their own keys and need no header.
  void Header() {
    if (format_ != OutputFormat::Csv) return;
    out_ << column_;
    for (const FieldKey& key : FieldKeys()) out_ << ',' << key.value_key;
    out_ << '\n';
  }

  void Row(const std::string& value, const Calculator& calculator, const RunReport& report,
           ExitStatus status) {
    // clear() empties the row but in practice keeps its capacity, and JsonStream appends, so
    // without it each row would repeat the earlier ones.
    line_.clear();
    if (format_ == OutputFormat::Json) {
      JsonStream json(line_);
      OpenAnswer(json, calculator, report);
      json.Key("exit");
      json.Integer(Code(status));
      json.Key(column_);
      json.String(value);
      json.CloseObject();
    } else {
      line_ += Cell(value);
      const std::string& separator = calculator.Fields().DecimalSeparator();
      for (const FieldKey& key : FieldKeys()) {
        line_ += ',';
        AppendFieldNumber(line_, NumberOfText(key.field, calculator.Text(key.field), separator));
      }
    }
    line_ += '\n';
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
  }

 private:
  OutputFormat format_;
  std::string column_;
  std::ostream& out_;
  std::string line_;  // the row being written, its room kept from row to row
};

}  // namespace

SweepOutcome RunSweep(const CommandLine& command_line, std::ostream& out, std::ostream& err) {
  Plan plan;
  try {
    plan = PlanOf(command_line);
  } catch (const SweepProblem& problem) {
    return UsageError{problem.message};
  }
  SweepWriter writer(command_line, plan, out);
  writer.Header();
  CommandLine row_line = command_line;
  // Adds an empty last action, which every row overwrites with its own swept one.
  row_line.actions.emplace_back();
  ExitStatus highest = ExitStatus::Success;
  // Stops early once `out` has failed; the status then covers only the rows that were run.
  for (std::size_t row = 0; row < plan.values.Count() && out; ++row) {
    // Outside the try block, this relies on PlanOf having made the same call for every row without
    // a throw.
    row_line.actions.back() = SweptAction(plan, command_line, row);
    const std::string value = plan.values.Text(row, command_line.decimal_separator);
    // A new calculator for each row keeps one row's edits from carrying over into the next.
    Calculator calculator;
    const RunReport report = Calculate(row_line, calculator);
    const ExitStatus status = StatusOf(report);
    if (Rank(status) > Rank(highest)) highest = status;
    if (!report.warnings.empty() || !report.errors.empty()) {
      std::ostringstream diagnostics;
      // The swept value is passed along so that a message can be matched to its row, as in
      // "rpm=300".
      WriteDiagnostics(report, diagnostics, plan.name + "=" + value);
      err << diagnostics.str();
    }
    writer.Row(value, calculator, report, status);
  }
  return highest;
}

}  // namespace zorvex::cli
