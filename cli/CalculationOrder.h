// SPDX-License-Identifier: MIT
// Puts the friendly options of a command line into the order of one
// calculation, whatever the order they were typed in.
//
// Between two --calculate, the friendly options describe one calculation:
// settings apply first, then register values, then the velocity request,
// then the acceleration request (which depends on the Pulse_Div the velocity
// search chooses). Of the edits of one group the last one typed decides: a
// request is dropped when any later edit of its group follows, a register
// value when a later request of its group or a later value for it follows,
// a setting when a later value for it follows. The kept options take the
// place of the first of them; window actions stay where they were typed.
#pragma once

#include <vector>

#include "Action.h"
#include "RunReport.h"

namespace zorvex::cli {

struct OrderedActions {
  std::vector<Action> actions;          // in the order they are to be applied
  std::vector<WarningNote> superseded;  // the friendly options dropped
};

OrderedActions OrderActions(const std::vector<Action>& typed);

}  // namespace zorvex::cli
