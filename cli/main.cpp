// SPDX-License-Identifier: MIT
// zorvexcalc-cli: the calculator's window, driven from the command line.
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ActionRunner.h"
#include "Calculator.h"
#include "CommandLine.h"
#include "DetailsWriter.h"
#include "DiagnosticWriter.h"
#include "ExitStatus.h"
#include "JsonWriter.h"
#include "LocaleSeparator.h"
#include "StandardOutput.h"
#include "TableWriter.h"

namespace {

using namespace zorvex::cli;

ExitStatus Run(const CommandLine& command_line, std::ostream& out) {
  zorvex::Calculator calculator;
  calculator.Fields().SetDecimalSeparator(command_line.decimal_separator);
  const RunReport report = RunActions(command_line.actions, calculator);
  WriteDiagnostics(report, std::cerr);
  std::optional<zorvex::Details> details;
  if (command_line.details.shown) details = ComputeDetails(calculator, command_line.details.inputs);
  if (command_line.format == OutputFormat::Json) {
    WriteJson(calculator, report, out, details ? &*details : nullptr);
  } else {
    WriteTable(calculator, out);
    if (details) WriteDetailsTable(*details, out);
  }
  return StatusOf(report);
}

ExitStatus Main(const std::vector<std::string>& arguments, std::ostream& out) {
  const ParseOutcome outcome = ParseCommandLine(arguments, LocaleDecimalSeparator());
  if (const auto* error = std::get_if<UsageError>(&outcome)) {
    std::cerr << "zorvexcalc-cli: " << error->message << " (run zorvexcalc-cli --help for usage)\n";
    return ExitStatus::UsageError;
  }
  if (const auto* request = std::get_if<InformationRequest>(&outcome)) {
    out << request->text;
    return ExitStatus::Success;
  }
  return Run(std::get<CommandLine>(outcome), out);
}

// Output that did not reach its destination outranks every other outcome:
// a script must not carry on with a truncated table.
ExitStatus Finished(ExitStatus status, StandardOutput& output) {
  if (const auto problem = output.Finish()) {
    std::cerr << "zorvexcalc-cli: cannot write to standard output: " << *problem << '\n';
    return ExitStatus::OutputError;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    StandardOutput output;
    const ExitStatus status =
        Main(std::vector<std::string>(argv + 1, argv + argc), output.Stream());
    return Code(Finished(status, output));
  } catch (const std::exception& unexpected) {
    std::cerr << "zorvexcalc-cli: internal error: " << unexpected.what() << '\n';
  } catch (...) {
    std::cerr << "zorvexcalc-cli: internal error\n";
  }
  return Code(ExitStatus::InternalError);
}
