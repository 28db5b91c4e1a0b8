// SPDX-License-Identifier: MIT
// Puts the friendly options of a command line into the order of one
// calculation, whatever the order they were typed in.
//
// Between two --calculate, the friendly options replay one calculation as a
// user would enter it in the window: the settings, then the register values,
// then the velocity requests, then the acceleration requests (so that the
// acceleration search uses the Pulse_Div the velocity search chose), each in
// the order typed. They take the place of the first of them; window actions
// stay where they were typed. Nothing is dropped: the change queue decides,
// as in the window, which edits the run uses.
#pragma once

#include <vector>

#include "Action.h"

namespace zorvex::cli {

std::vector<Action> InCalculationOrder(const std::vector<Action>& typed);

}  // namespace zorvex::cli
