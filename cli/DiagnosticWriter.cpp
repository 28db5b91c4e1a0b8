// SPDX-License-Identifier: MIT
#include "DiagnosticWriter.h"

namespace zorvex::cli {

namespace {

void WriteLine(const char* severity, const ActionPlace& place, const std::string& message,
               std::ostream& err) {
  err << "zorvexcalc-cli: " << severity << ": " << place.Named() << ": " << message << '\n';
}

}  // namespace

void WriteDiagnostics(const RunReport& report, std::ostream& err) {
  for (const FaultNote& note : report.errors) WriteLine("error", note.place, note.message, err);
  for (const WarningNote& note : report.warnings) {
    WriteLine("warning", note.place, note.message, err);
  }
}

}  // namespace zorvex::cli
