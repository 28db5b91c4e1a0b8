// zorvexcalc-cli: the calculator's window, driven from the command line.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "ActionRunner.h"
#include "Calculator.h"
#include "CommandLine.h"
#include "DiagnosticWriter.h"
#include "JsonWriter.h"
#include "LocaleSeparator.h"
#include "TableWriter.h"

namespace {

constexpr int kUsageStatus = 2;

int Run(const zorvex::cli::CommandLine& command_line) {
  using namespace zorvex::cli;
  zorvex::Calculator calculator;
  calculator.Fields().SetDecimalSeparator(command_line.decimal_separator);
  const RunReport report = RunActions(command_line.actions, calculator);
  WriteDiagnostics(report, std::cerr);
  if (command_line.format == OutputFormat::Json) {
    WriteJson(calculator, report, std::cout);
  } else {
    WriteTable(calculator, std::cout);
  }
  return ExitStatus(report);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zorvex::cli;
  try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const ParseOutcome outcome = ParseCommandLine(arguments, LocaleDecimalSeparator());
    if (const auto* error = std::get_if<UsageError>(&outcome)) {
      std::cerr << "zorvexcalc-cli: " << error->message
                << " (run zorvexcalc-cli --help for usage)\n";
      return kUsageStatus;
    }
    if (const auto* request = std::get_if<InformationRequest>(&outcome)) {
      std::cout << request->text;
      return 0;
    }
    return Run(std::get<CommandLine>(outcome));
  } catch (const std::exception& unexpected) {
    std::cerr << "zorvexcalc-cli: " << unexpected.what() << '\n';
    return 1;
  }
}
