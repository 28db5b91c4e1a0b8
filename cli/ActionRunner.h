// Applies the actions of a command line to a calculator, first to last, as a
// user does them in the window.
#pragma once

#include <vector>

#include "Action.h"
#include "Calculator.h"
#include "RunReport.h"

namespace zorvex::cli {

// The spelling reported for the Calculate run that follows the actions.
inline constexpr const char* kFinalRunSpelling = "final Calculate run";

// An arithmetic fault ends the action that raised it; like a user who clicks
// the error box away, the runner goes on with the next action. Unless the
// last action is a Calculate, one Calculate run follows the actions.
RunReport RunActions(const std::vector<Action>& actions, Calculator& calculator);

}  // namespace zorvex::cli
