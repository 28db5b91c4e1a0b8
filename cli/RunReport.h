// What went wrong while the actions ran: arithmetic faults and requests that
// no register setting reaches, each tied to the action that caused it.
#pragma once

#include <string>
#include <vector>

#include "Calculator.h"

namespace zorvex::cli {

// Where a message came from: the action's 1-based position on the command
// line and its spelling. The Calculate run that follows the actions on its
// own counts one past the last action.
struct ActionPlace {
  int position = 0;
  std::string spelling;
};

struct FaultNote {
  ActionPlace place;
  std::string message;
};

struct UnreachedNote {
  ActionPlace place;
  UnreachedRequest request;
  std::string message;
};

struct RunReport {
  std::vector<UnreachedNote> warnings;
  std::vector<FaultNote> errors;
};

// 1 after a fault, else 3 after an unreached request, else 0.
int ExitStatus(const RunReport& report);

}  // namespace zorvex::cli
