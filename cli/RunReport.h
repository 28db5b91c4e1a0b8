// SPDX-License-Identifier: MIT
// What went wrong while the actions ran: arithmetic faults, and warnings where
// the answer differs from what was asked, each tied to the action concerned.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Action.h"
#include "Calculator.h"
#include "ExitStatus.h"
#include "FieldReading.h"

namespace zorvex::cli {

// Where a message came from: the action's 1-based position on the command
// line and its spelling. The Calculate run that follows the actions on its
// own counts one past the last action; its spelling is not typed.
struct ActionPlace {
  int position = 0;
  std::string spelling;
  bool typed = true;

  // As messages name it: the typed spelling quoted ("action 2 \"--rpm=300\""),
  // any other in brackets ("action 3 (final Calculate run)").
  std::string Named() const;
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
    Clamped,     // leaving the field replaced a text outside its range, or not a number,
                 // by the value the field reads; place: the action
    Unparsed,    // a run read a text that is not a number as the field's minimum;
                 // place: the Calculate run
  };
  Kind kind = Kind::Unreached;
  ActionPlace place;
  FieldId field = FieldId::EditFClk;
  std::string message;
  std::string typed;                        // Unreached, Clamped, Unparsed: the text given
  std::string used;                         // Clamped, Unparsed: what was used instead
  std::optional<UnreachedRequest> request;  // Unreached
  std::optional<double> requested;          // Unreached: the typed text as a number
  ActionPlace by;                           // Superseded: the later edit
};

// A value given again, or a request made stale, by a later edit.
WarningNote SupersededWarning(const Action& dropped, const ActionPlace& by, FieldId by_field);
// A register value typed before a run whose search for the request `by`
// typed wrote the register.
WarningNote ReplacedWarning(const Action& replaced, const ActionPlace& by, FieldId request);
// Leaving the field rewrote `typed`, which read as `reading`, as `used`.
WarningNote ClampedWarning(const ActionPlace& place, FieldId field, std::string typed,
                           const FieldReading& reading, std::string used,
                           std::string_view separator);
// A run read a text that is not a number.
WarningNote UnparsedWarning(const ActionPlace& run, const UnparsedRead& read,
                            std::string_view separator);
// `typed` is the text the request was typed as; the search read the field's
// text, which differs when leaving the field clamped it.
WarningNote UnreachedWarning(const ActionPlace& run, const UnreachedRequest& request,
                             const std::string& typed, std::string_view separator);

struct RunReport {
  std::vector<WarningNote> warnings;
  std::vector<FaultNote> errors;
};

// ArithmeticFault after a fault, else Warning after a warning, else Success.
ExitStatus StatusOf(const RunReport& report);

}  // namespace zorvex::cli
