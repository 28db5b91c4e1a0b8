#include "ActionRunner.h"

#include "Arithmetic.h"

namespace zorvex::cli {

namespace {

void Perform(const Action& action, Calculator& calculator) {
  switch (action.kind) {
    case Action::Kind::Type:
      calculator.Type(action.field, action.text);
      if (action.leave_after) calculator.Leave(action.field);
      break;
    case Action::Kind::Leave:
      calculator.Leave(action.field);
      break;
    case Action::Kind::Select:
      calculator.Select(action.item_index);
      break;
    case Action::Kind::Calculate:
      calculator.PressCalculate();
      break;
  }
}

void NoteUnreached(const ActionPlace& place, const Calculator& calculator, RunReport& report) {
  for (const UnreachedRequest& request : calculator.Unreached()) {
    report.warnings.push_back(
        {place, request, request.Describe(calculator.Fields().DecimalSeparator())});
  }
}

void Apply(const Action& action, const ActionPlace& place, Calculator& calculator,
           RunReport& report) {
  try {
    Perform(action, calculator);
  } catch (const ArithmeticFault& fault) {
    report.errors.push_back({place, fault.what()});
  }
  // A run that faulted still reports the searches it finished.
  if (action.kind == Action::Kind::Calculate) NoteUnreached(place, calculator, report);
}

}  // namespace

RunReport RunActions(const std::vector<Action>& actions, Calculator& calculator) {
  RunReport report;
  int position = 0;
  for (const Action& action : actions) {
    Apply(action, {++position, action.spelling}, calculator, report);
  }
  if (actions.empty() || actions.back().kind != Action::Kind::Calculate) {
    Action final_run;
    final_run.kind = Action::Kind::Calculate;
    Apply(final_run, {++position, kFinalRunSpelling}, calculator, report);
  }
  return report;
}

}  // namespace zorvex::cli
