// SPDX-License-Identifier: MIT
// What went wrong while the actions ran: arithmetic faults, and warnings where
// the answer differs from what was asked, each tied to the action concerned.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Action.h"
#include "Calculator.h"
#include "ExitStatus.h"

namespace zorvex::cli {

// Where a message came from: the action's 1-based position on the command
// line and its spelling. The Calculate run that follows the actions on its
// own counts one past the last action.
struct ActionPlace {
  int position = 0;
  std::string spelling;
};

ActionPlace PlaceOf(const Action& action);

struct FaultNote {
  ActionPlace place;
  std::string message;
};

struct WarningNote {
  enum class Kind {
    Unreached,   // no register setting reaches the request; place: the Calculate run
    Superseded,  // a later edit made the action's value stale; place: the action dropped
    Clamped,     // a value outside its field's range was used clamped; place: the action
  };
  Kind kind = Kind::Unreached;
  ActionPlace place;
  FieldId field = FieldId::EditFClk;
  std::string message;
  std::string typed;                        // Unreached, Clamped: the text the user gave
  std::string used;                         // Clamped: the text the field holds instead
  std::optional<UnreachedRequest> request;  // Unreached
  std::optional<double> requested;          // Unreached: the typed text as a number
  ActionPlace by;                           // Superseded: the later edit
};

// The two sets of fields of which only the last edit counts.
bool IsInVelocityGroup(FieldId id);
bool IsInAccelerationGroup(FieldId id);

WarningNote SupersededWarning(const Action& dropped, const ActionPlace& by, FieldId by_field);
WarningNote ClampedWarning(const ActionPlace& place, FieldId field, std::string typed,
                           std::string used);
// `typed` is the text the request was typed as; the core's description quotes
// the value the search read, which differs when the field clamped it.
WarningNote UnreachedWarning(const ActionPlace& run, const UnreachedRequest& request,
                             std::string typed, std::string_view separator);

struct RunReport {
  std::vector<WarningNote> warnings;
  std::vector<FaultNote> errors;
};

// ArithmeticFault after a fault, else Warning after a warning, else Success.
ExitStatus StatusOf(const RunReport& report);

}  // namespace zorvex::cli
