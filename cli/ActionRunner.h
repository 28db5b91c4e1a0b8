// SPDX-License-Identifier: MIT
// Applies a command line's actions to a calculator as a user does them in
// the window, and reports where the answer differs from the question.
#pragma once

#include <functional>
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
// Warned about, for friendly options and window actions alike: a value given
// again before a run, a request that a later edit of its group made stale,
// a register value that a run's search replaced, a text that leaving its
// field replaced (outside the range, or not a number), a text a run read as
// the field's minimum, and requests a run cannot reach.
RunReport RunActions(const std::vector<Action>& actions, Calculator& calculator);

// The same, with every Calculate pressed by `press_calculate` (the window's
// button, which shows the run), in place of the calculator's own.
RunReport RunActions(const std::vector<Action>& actions, Calculator& calculator,
                     const std::function<void()>& press_calculate);

}  // namespace zorvex::cli
