// SPDX-License-Identifier: MIT
// --sweep=OPTION:FROM:TO:STEP: the command line's calculation once per value
// of one friendly option, as a table for people and spreadsheets.
#pragma once

#include <ostream>
#include <variant>

#include "CommandLine.h"
#include "ExitStatus.h"

namespace zorvex::cli {

// The highest status of the rows (a warning over a fault over success), or
// why the sweep cannot run, found before anything is written.
using SweepOutcome = std::variant<ExitStatus, UsageError>;

// Each row runs the command line's actions with the swept option given last,
// "--rpm=300", as a single run with that argument added does. CSV: a header
// of the swept column ("swept_rpm") and the JSON "values" keys, then a row
// of the value as given and the values (empty where null). JSON: the object
// --format=json prints, with "exit" and the swept column, one a line.
// Warnings and errors go to `err`, after the swept value ("rpm=300").
SweepOutcome RunSweep(const CommandLine& command_line, std::ostream& out, std::ostream& err);

}  // namespace zorvex::cli
