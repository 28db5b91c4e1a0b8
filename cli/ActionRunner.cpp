// SPDX-License-Identifier: MIT
#include "ActionRunner.h"

#include <algorithm>
#include <map>

#include "Arithmetic.h"
#include "CalculationOrder.h"
#include "FaultExplanation.h"

namespace zorvex::cli {

namespace {

bool IsRequestField(FieldId id) { return IsVelocityField(id) || IsAccelerationField(id); }

bool IsOutsideRange(const Field& field, const std::string& text) {
  const ReadingStatus status = field.ReadingOf(text).status;
  return status == ReadingStatus::BelowRange || status == ReadingStatus::AboveRange;
}

// Follows the actions through the calculator and keeps what the report needs:
// which action queued each request still waiting for a run, and which action
// last typed into each field.
class Runner {
 public:
  explicit Runner(Calculator& calculator) : calculator_(calculator) {}

  void Apply(const Action& action) {
    if (action.kind == Action::Kind::Calculate) {
      Calculate(PlaceOf(action));
    } else {
      Edit(action);
    }
  }

  RunReport TakeReport() { return std::move(report_); }
  void AddWarnings(std::vector<WarningNote> warnings) {
    for (WarningNote& warning : warnings) report_.warnings.push_back(std::move(warning));
  }

 private:
  struct QueuedRequest {
    Action origin;
    std::string typed;
  };

  void Edit(const Action& action) {
    const bool leaves = action.kind == Action::Kind::Leave || action.leave_after;
    const Field& field = calculator_[action.field];
    std::string left_text;
    try {
      if (action.kind == Action::Kind::Type) {
        calculator_.Type(action.field, action.text);
        typed_by_[action.field] = PlaceOf(action);
      }
      left_text = field.Text();
      if (action.kind == Action::Kind::Select) calculator_.Select(action.item_index);
      if (leaves) calculator_.Leave(action.field);
    } catch (const ArithmeticFault& fault) {
      // Overflow while a field writes its value: ends this action only.
      report_.errors.push_back({PlaceOf(action), fault.what()});
    }
    if (leaves && field.Text() != left_text && IsOutsideRange(field, left_text)) {
      report_.warnings.push_back(
          ClampedWarning(PlaceOf(action), action.field, left_text, field.Text()));
    }
    FollowQueue(action, left_text);
  }

  // A request that leaves the queue other than by a run is stale: a later
  // edit of its group superseded it.
  void FollowQueue(const Action& action, const std::string& typed) {
    const auto& queue = calculator_.ChangeQueue();
    const auto is_queued = [&](FieldId id) {
      return std::find(queue.begin(), queue.end(), id) != queue.end();
    };
    for (auto entry = queued_.begin(); entry != queued_.end();) {
      const bool retyped = entry->first == action.field && action.kind == Action::Kind::Type &&
                           entry->second.typed != action.text;
      if (is_queued(entry->first) && !retyped) {
        ++entry;
        continue;
      }
      report_.warnings.push_back(
          SupersededWarning(entry->second.origin, PlaceOf(action), action.field));
      entry = queued_.erase(entry);
    }
    if (IsRequestField(action.field) && is_queued(action.field) &&
        queued_.count(action.field) == 0) {
      queued_.emplace(action.field, QueuedRequest{action, typed});
    }
  }

  void Calculate(const ActionPlace& place) {
    const std::map<FieldId, QueuedRequest> requests = queued_;
    try {
      calculator_.PressCalculate();
    } catch (const ArithmeticFault& fault) {
      report_.errors.push_back({place, ExplainFault(fault, calculator_, typed_by_)});
    }
    // A run that faulted still reports the searches it finished.
    for (const UnreachedRequest& request : calculator_.Unreached()) {
      const auto origin = requests.find(request.field);
      const std::string typed = origin == requests.end() ? "" : origin->second.typed;
      report_.warnings.push_back(
          UnreachedWarning(place, request, typed, calculator_.Fields().DecimalSeparator()));
    }
    // The entries behind a fault stay queued; the others were taken by the run.
    const auto& queue = calculator_.ChangeQueue();
    std::erase_if(queued_, [&](const auto& entry) {
      return std::find(queue.begin(), queue.end(), entry.first) == queue.end();
    });
  }

  Calculator& calculator_;
  RunReport report_;
  std::map<FieldId, QueuedRequest> queued_;
  std::map<FieldId, ActionPlace> typed_by_;
};

}  // namespace

RunReport RunActions(const std::vector<Action>& actions, Calculator& calculator) {
  OrderedActions ordered = OrderActions(actions);
  Runner runner(calculator);
  runner.AddWarnings(std::move(ordered.superseded));
  for (const Action& action : ordered.actions) runner.Apply(action);
  if (actions.empty() || actions.back().kind != Action::Kind::Calculate) {
    Action final_run;
    final_run.position = static_cast<int>(actions.size()) + 1;
    final_run.spelling = kFinalRunSpelling;
    runner.Apply(final_run);
  }
  return runner.TakeReport();
}

}  // namespace zorvex::cli
