// SPDX-License-Identifier: MIT
#include "RegisterWriter.h"

#include "RegisterCHeader.h"
#include "RegisterShellVariables.h"

namespace zorvex::cli {

// Any format other than CHeader gives shell variables, so the caller must pass only the two
// register formats. Notes do not hold the text back: it is written even when the result is true.
bool WriteRegisters(const Calculator& calculator, OutputFormat format, std::ostream& out,
                    std::ostream& err) {
  const RegisterExport written = format == OutputFormat::CHeader
                                     ? RegistersAsCHeader(calculator)
                                     : RegistersAsShellVariables(calculator);
  for (const ExportNote& note : written.notes) {
    err << "zorvexcalc-cli: warning: registers: " << note.message << '\n';
  }
  out << written.text;
  return !written.notes.empty();
}

}  // namespace zorvex::cli
