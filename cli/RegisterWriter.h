// SPDX-License-Identifier: MIT
// --format=c and --format=env: the chip's settings as the actions left them,
// in the forms written for firmware (RegisterCHeader.h) and for scripts
// (RegisterShellVariables.h).
#pragma once

#include <ostream>

#include "Calculator.h"
#include "CommandLine.h"

namespace zorvex::cli {

// Writes the form to `out` and each of its notes to `err` as a warning
// line. Returns whether there were notes: a value not written, or written
// other than as given.
bool WriteRegisters(const Calculator& calculator, OutputFormat format, std::ostream& out,
                    std::ostream& err);

}  // namespace zorvex::cli
