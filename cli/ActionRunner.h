// SPDX-License-Identifier: MIT
// Applies a command line's actions to a calculator as a user does them in
// the window, and reports where the answer differs from the question.
#pragma once

#include <vector>

#include "Action.h"
#include "Calculator.h"
#include "RunReport.h"

namespace zorvex::cli {

// The spelling reported for the Calculate run that follows the actions.
inline constexpr const char* kFinalRunSpelling = "final Calculate run";

// Puts the friendly options in calculation order (CalculationOrder.h), then
// applies every action in turn. An arithmetic fault ends the action that
// raised it; like a user who clicks the error box away, the runner goes on
// with the next action. Unless the last action is a Calculate, one Calculate
// run follows the actions.
//
// Warned about: requests dropped by a later edit (whether the ordering drops
// a friendly option or a window action makes a queued request stale), values
// clamped when their field is left, and requests a run cannot reach.
RunReport RunActions(const std::vector<Action>& actions, Calculator& calculator);

}  // namespace zorvex::cli
