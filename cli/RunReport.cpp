// SPDX-License-Identifier: MIT
#include "RunReport.h"

#include "NumberText.h"

namespace zorvex::cli {

namespace {

std::string Quoted(const ActionPlace& place) {
  return "action " + std::to_string(place.position) + " (" + place.spelling + ")";
}

// The core's description starts with the requested value as the search read
// it; the user is shown what they typed instead.
std::string WithTypedRequest(std::string message, const UnreachedRequest& request,
                             const std::string& typed, std::string_view separator) {
  const std::string read_prefix = std::string("The requested ") + SpecOf(request.field).label +
                                  " of " + GeneralNumberText(request.requested, separator);
  if (typed.empty() || message.rfind(read_prefix, 0) != 0) return message;
  return std::string("The requested ") + SpecOf(request.field).label + " of " + typed +
         message.substr(read_prefix.size());
}

}  // namespace

bool IsInVelocityGroup(FieldId id) {
  return IsVelocityField(id) || id == FieldId::EditZvxPulseDiv || id == FieldId::EditZvxVelocity;
}

bool IsInAccelerationGroup(FieldId id) {
  return IsAccelerationField(id) || id == FieldId::EditZvxRampDiv || id == FieldId::EditZvxAMax;
}

ActionPlace PlaceOf(const Action& action) { return {action.position, action.spelling}; }

WarningNote SupersededWarning(const Action& dropped, const ActionPlace& by, FieldId by_field) {
  WarningNote note;
  note.kind = WarningNote::Kind::Superseded;
  note.place = PlaceOf(dropped);
  note.field = dropped.field;
  note.by = by;
  const char* edited = by_field == dropped.field     ? "the same field"
                       : IsInVelocityGroup(by_field) ? "the velocity group"
                                                     : "the acceleration group";
  note.message = "not used: superseded by " + Quoted(by) + ", a later edit of " + edited;
  return note;
}

WarningNote ClampedWarning(const ActionPlace& place, FieldId field, std::string typed,
                           std::string used) {
  const FieldSpec& spec = SpecOf(field);
  WarningNote note;
  note.kind = WarningNote::Kind::Clamped;
  note.place = place;
  note.field = field;
  note.message = std::string(spec.label) + " " + typed + " is outside its range " +
                 GeneralNumberText(spec.min_value) + " to " + GeneralNumberText(spec.max_value) +
                 "; used " + used;
  note.typed = std::move(typed);
  note.used = std::move(used);
  return note;
}

WarningNote UnreachedWarning(const ActionPlace& run, const UnreachedRequest& request,
                             std::string typed, std::string_view separator) {
  WarningNote note;
  note.kind = WarningNote::Kind::Unreached;
  note.place = run;
  note.field = request.field;
  note.message = WithTypedRequest(request.Describe(separator), request, typed, separator);
  note.request = request;
  note.requested = ParseReal(typed, separator);
  if (!note.requested) note.requested = request.requested;
  note.typed = typed.empty() ? GeneralNumberText(request.requested, separator) : std::move(typed);
  return note;
}

ExitStatus StatusOf(const RunReport& report) {
  if (!report.errors.empty()) return ExitStatus::ArithmeticFault;
  if (!report.warnings.empty()) return ExitStatus::Warning;
  return ExitStatus::Success;
}

}  // namespace zorvex::cli
