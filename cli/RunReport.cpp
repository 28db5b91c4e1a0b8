// SPDX-License-Identifier: MIT
#include "RunReport.h"

#include "NumberText.h"
#include "QuotedText.h"

namespace zorvex::cli {

namespace {

// A request's group, or the group of an edit that made one stale: velocity
// or acceleration (the only groups that hold requests).
const char* GroupName(FieldId id) {
  return GroupOf(id) == FieldGroup::Velocity ? "velocity" : "acceleration";
}

// The later edit that made `dropped` stale: the same field given again, a
// microsteps selection (which makes a queued velocity request stale, as the
// window's change queue does), or another edit of its group.
std::string LaterEdit(FieldId by, FieldId dropped) {
  if (by == dropped) return "a later edit of the same field";
  if (by == FieldId::CbZvxMicrosteps) return "a later microsteps selection";
  return std::string("a later edit of the ") + GroupName(by) + " group";
}

// What the field's reading of a text says, for a message: "is outside its
// range 1 to 16000000", "is not an integer".
std::string ReadingProblem(FieldId field, const FieldReading& reading, std::string_view separator) {
  const FieldSpec& spec = SpecOf(field);
  if (reading.IsNumber()) {
    return "is outside its range " + GeneralNumberText(spec.min_value, separator) + " to " +
           GeneralNumberText(spec.max_value, separator);
  }
  if (spec.kind == FieldKind::Integer) return "is not an integer";
  return "is not a number (decimal separator " + QuoteText(separator) + ")";
}

// An action whose value a later one made stale, and why.
WarningNote NotUsedWarning(const Action& action, const ActionPlace& by, const std::string& why) {
  WarningNote note;
  note.kind = WarningNote::Kind::Superseded;
  note.place = PlaceOf(action);
  note.field = action.field;
  note.by = by;
  note.message = "not used: " + why;
  return note;
}

}  // namespace

std::string ActionPlace::Named() const {
  const std::string action = "action " + std::to_string(position);
  return typed ? action + " " + QuoteText(spelling) : action + " (" + spelling + ")";
}

ActionPlace PlaceOf(const Action& action) { return {action.position, action.spelling}; }

WarningNote SupersededWarning(const Action& dropped, const ActionPlace& by, FieldId by_field) {
  return NotUsedWarning(dropped, by,
                        "superseded by " + by.Named() + ", " + LaterEdit(by_field, dropped.field));
}

WarningNote ReplacedWarning(const Action& replaced, const ActionPlace& by, FieldId request) {
  return NotUsedWarning(
      replaced, by,
      std::string("replaced by the ") + GroupName(request) + " request of " + by.Named());
}

WarningNote ClampedWarning(const ActionPlace& place, FieldId field, std::string typed,
                           const FieldReading& reading, std::string used,
                           std::string_view separator) {
  WarningNote note;
  note.kind = WarningNote::Kind::Clamped;
  note.place = place;
  note.field = field;
  const std::string what = typed.empty()
                               ? std::string("is empty")
                               : QuoteText(typed) + " " + ReadingProblem(field, reading, separator);
  note.message = std::string(SpecOf(field).label) + " " + what + "; used " + used;
  note.typed = std::move(typed);
  note.used = std::move(used);
  return note;
}

WarningNote UnparsedWarning(const ActionPlace& run, const UnparsedRead& read,
                            std::string_view separator) {
  WarningNote note;
  note.kind = WarningNote::Kind::Unparsed;
  note.place = run;
  note.field = read.field;
  note.message = read.Describe(separator);
  note.typed = read.text;
  note.used = read.value_used;
  return note;
}

WarningNote UnreachedWarning(const ActionPlace& run, const UnreachedRequest& request,
                             const std::string& typed, std::string_view separator) {
  // The core's description quotes the request as typed where its text is
  // not the number itself.
  UnreachedRequest as_typed = request;
  if (!typed.empty()) as_typed.text = typed;
  WarningNote note;
  note.kind = WarningNote::Kind::Unreached;
  note.place = run;
  note.field = request.field;
  note.message = as_typed.Describe(separator);
  note.request = request;
  const FieldReading reading = ReadFieldText(SpecOf(request.field), as_typed.text, separator);
  note.requested = reading.IsNumber() ? reading.value : request.requested;
  note.typed =
      as_typed.text.empty() ? GeneralNumberText(request.requested, separator) : as_typed.text;
  return note;
}

ExitStatus StatusOf(const RunReport& report) {
  if (!report.errors.empty()) return ExitStatus::ArithmeticFault;
  if (!report.warnings.empty()) return ExitStatus::Warning;
  return ExitStatus::Success;
}

}  // namespace zorvex::cli
