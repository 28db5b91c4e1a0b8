// SPDX-License-Identifier: MIT
// zorvexcalc-cli: the calculator's window, driven from the command line.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "ActionRunner.h"
#include "Calculator.h"
#include "CommandLine.h"
#include "DiagnosticWriter.h"
#include "ExitStatus.h"
#include "JsonWriter.h"
#include "LocaleSeparator.h"
#include "TableWriter.h"

namespace {

using namespace zorvex::cli;

ExitStatus Run(const CommandLine& command_line) {
  zorvex::Calculator calculator;
  calculator.Fields().SetDecimalSeparator(command_line.decimal_separator);
  const RunReport report = RunActions(command_line.actions, calculator);
  WriteDiagnostics(report, std::cerr);
  if (command_line.format == OutputFormat::Json) {
    WriteJson(calculator, report, std::cout);
  } else {
    WriteTable(calculator, std::cout);
  }
  return StatusOf(report);
}

ExitStatus Main(const std::vector<std::string>& arguments) {
  const ParseOutcome outcome = ParseCommandLine(arguments, LocaleDecimalSeparator());
  if (const auto* error = std::get_if<UsageError>(&outcome)) {
    std::cerr << "zorvexcalc-cli: " << error->message << " (run zorvexcalc-cli --help for usage)\n";
    return ExitStatus::UsageError;
  }
  if (const auto* request = std::get_if<InformationRequest>(&outcome)) {
    std::cout << request->text;
    return ExitStatus::Success;
  }
  return Run(std::get<CommandLine>(outcome));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Code(Main(std::vector<std::string>(argv + 1, argv + argc)));
  } catch (const std::exception& unexpected) {
    std::cerr << "zorvexcalc-cli: internal error: " << unexpected.what() << '\n';
  } catch (...) {
    std::cerr << "zorvexcalc-cli: internal error\n";
  }
  return Code(ExitStatus::InternalError);
}
