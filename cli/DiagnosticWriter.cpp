// SPDX-License-Identifier: MIT
#include "DiagnosticWriter.h"

namespace zorvex::cli {

namespace {

void WriteLine(std::string_view context, const char* severity, const ActionPlace& place,
               const std::string& message, std::ostream& err) {
  err << "zorvexcalc-cli: ";
  if (!context.empty()) err << context << ": ";
  err << severity << ": " << place.Named() << ": " << message << '\n';
}

}  // namespace

// Errors come before warnings, each in the report's order, so the lines need not follow the order
// of the actions.
void WriteDiagnostics(const RunReport& report, std::ostream& err, std::string_view context) {
  for (const FaultNote& note : report.errors) {
    WriteLine(context, "error", note.place, note.message, err);
  }
  for (const WarningNote& note : report.warnings) {
    WriteLine(context, "warning", note.place, note.message, err);
  }
}

}  // namespace zorvex::cli
