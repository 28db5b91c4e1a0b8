// SPDX-License-Identifier: MIT
// One calculation as a command line describes it. A single run, each line of
// a batch and each row of a sweep go through here, so they answer alike.
#pragma once

#include "Calculator.h"
#include "CommandLine.h"
#include "RunReport.h"

namespace zorvex::cli {

// Replays the command line's actions on `calculator`, a window in its
// initial state, with the command line's decimal separator.
RunReport Calculate(const CommandLine& command_line, Calculator& calculator);

}  // namespace zorvex::cli
