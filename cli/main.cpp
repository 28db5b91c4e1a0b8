// SPDX-License-Identifier: MIT
// zorvexcalc-cli: the calculator's window, driven from the command line.
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Batch.h"
#include "Calculation.h"
#include "Calculator.h"
#include "CommandLine.h"
#include "DetailsWriter.h"
#include "DiagnosticWriter.h"
#include "ExitStatus.h"
#include "JsonWriter.h"
#include "LocaleSeparator.h"
#include "RegisterWriter.h"
#include "StandardInput.h"
#include "StandardOutput.h"
#include "Sweep.h"
#include "TableWriter.h"

namespace {

using namespace zorvex::cli;

// Reports to standard error, which keeps the message out of redirected results, and returns the
// status so that a caller can report and leave in one statement. Mistakes found by the parser and
// by RunSweep both end here.
ExitStatus Usage(const UsageError& error) {
  std::cerr << "zorvexcalc-cli: " << error.message << " (run zorvexcalc-cli --help for usage)\n";
  return ExitStatus::UsageError;
}

// The input is asked for its problem only after RunBatch returns, so whatever was written to `out`
// by then stays there. A failed read shares its status with a failed write.
ExitStatus Batch(const CommandLine& command_line, std::ostream& out) {
  StandardInput input;
  RunBatch(input.Stream(), out, std::cerr, command_line.decimal_separator);
  if (const auto problem = input.Problem()) {
    std::cerr << "zorvexcalc-cli: cannot read standard input: " << *problem << '\n';
    return ExitStatus::OutputError;
  }
  return ExitStatus::Success;
}

// Picks one of three ways to work: batch, sweep or a single calculation. Batch is tested first,
// and the first two return before a calculator is created here.
ExitStatus Run(const CommandLine& command_line, std::ostream& out) {
  if (command_line.batch) return Batch(command_line, out);
  if (command_line.sweep) {
    const SweepOutcome outcome = RunSweep(command_line, out, std::cerr);
    if (const auto* error = std::get_if<UsageError>(&outcome)) return Usage(*error);
    return std::get<ExitStatus>(outcome);
  }
  zorvex::Calculator calculator;
  const RunReport report = Calculate(command_line, calculator);
  // Diagnostics go out before the results, and to the other stream, so the results can be piped on
  // their own.
  WriteDiagnostics(report, std::cerr);
  std::optional<zorvex::Details> details;
  // Must follow Calculate, because the details are computed from the calculator as the run left
  // it.
  if (command_line.details.shown) details = ComputeDetails(calculator, command_line.details.inputs);
  switch (command_line.format) {
    case OutputFormat::Json:
      WriteJson(calculator, report, out, details ? &*details : nullptr);
      break;
    case OutputFormat::Table:
    case OutputFormat::Csv:  // only a sweep writes CSV
      WriteTable(calculator, out);
      if (details) WriteDetailsTable(*details, out);
      break;
    case OutputFormat::CHeader:
    case OutputFormat::ShellVariables:
      // A note is a warning of its own; a fault outranks it.
      if (WriteRegisters(calculator, command_line.format, out, std::cerr) &&
          report.errors.empty()) {
        return ExitStatus::Warning;
      }
      break;
  }
  // Reached by each format unless a register note has already made the status a warning; the
  // status then depends on the report alone.
  return StatusOf(report);
}

// The locale's decimal separator is handed to the parser along with the arguments. Information
// text goes through `out` like any result, so a failure to write it is also caught by Finished.
ExitStatus Main(const std::vector<std::string>& arguments, std::ostream& out) {
  const ParseOutcome outcome = ParseCommandLine(arguments, LocaleDecimalSeparator());
  if (const auto* error = std::get_if<UsageError>(&outcome)) return Usage(*error);
  if (const auto* request = std::get_if<InformationRequest>(&outcome)) {
    out << request->text;
    return ExitStatus::Success;
  }
  return Run(std::get<CommandLine>(outcome), out);
}

// Output that did not reach its destination outranks every other outcome:
// a script must not carry on with a truncated table.
ExitStatus Finished(ExitStatus status, StandardOutput& output) {
  // Finish has to come after the last write to the stream; a problem found here replaces even a
  // successful status.
  if (const auto problem = output.Finish()) {
    std::cerr << "zorvexcalc-cli: cannot write to standard output: " << *problem << '\n';
    return ExitStatus::OutputError;
  }
  return status;
}

}  // namespace

// The output object lives outside Main so that Finished can still question it after Main returns.
// An exception skips that step: the output is destroyed during unwinding, before the handler
// prints, and the exit code is InternalError.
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
