// SPDX-License-Identifier: MIT
#include "ActionRunner.h"

#include <algorithm>
#include <map>
#include <utility>

#include "Arithmetic.h"
#include "CalculationOrder.h"
#include "FaultExplanation.h"

namespace zorvex::cli {

namespace {

bool IsRequestField(FieldId id) { return IsVelocityField(id) || IsAccelerationField(id); }

bool IsRegisterField(FieldId id) {
  return id == FieldId::EditZvxPulseDiv || id == FieldId::EditZvxVelocity ||
         id == FieldId::EditZvxRampDiv || id == FieldId::EditZvxAMax;
}

// What an action gives its field: the text typed, or the item selected.
bool GivesTheSame(const Action& a, const Action& b) {
  return a.kind == b.kind && a.text == b.text && a.item_index == b.item_index;
}

// Follows the actions through the calculator and keeps what the report needs:
// the values given since the last run, which action queued each request
// still waiting for a run, and which action last typed into each field.
class Runner {
 public:
  Runner(Calculator& calculator, std::function<void()> press_calculate)
      : calculator_(calculator), press_calculate_(std::move(press_calculate)) {}

  void Apply(const Action& action) {
    if (action.kind == Action::Kind::Calculate) {
      Calculate(PlaceOf(action));
    } else {
      Edit(action);
    }
  }

  void Finish(int position) {
    ActionPlace place{position, kFinalRunSpelling, false};
    Calculate(place);
  }

  RunReport TakeReport() { return std::move(report_); }

 private:
  struct QueuedRequest {
    Action origin;
    std::string typed;
  };

  void Edit(const Action& action) {
    const bool leaves = action.kind == Action::Kind::Leave || action.leave_after;
    const Field& field = calculator_[action.field];
    NoteGivenAgain(action);
    std::string left_text = field.Text();
    try {
      if (action.kind == Action::Kind::Type) {
        calculator_.Type(action.field, action.text);
        typed_by_[action.field] = PlaceOf(action);
      }
      left_text = field.Text();
      FollowQueue(action, left_text);  // what the typing made stale comes first
      if (action.kind == Action::Kind::Select) calculator_.Select(action.item_index);
      if (leaves) calculator_.Leave(action.field);
    } catch (const ArithmeticFault& fault) {
      // Overflow while a field writes its value: ends this action only.
      report_.errors.push_back({PlaceOf(action), fault.what()});
    }
    if (leaves) NoteLeaving(action, left_text);
    FollowQueue(action, left_text);
  }

  // A value typed or selected again before a run replaces the one given
  // earlier: that one is not used.
  void NoteGivenAgain(const Action& action) {
    if (action.kind != Action::Kind::Type && action.kind != Action::Kind::Select) return;
    const auto earlier = given_.find(action.field);
    if (earlier != given_.end() && !GivesTheSame(earlier->second, action)) {
      report_.warnings.push_back(SupersededWarning(earlier->second, PlaceOf(action), action.field));
      queued_.erase(action.field);  // said here, not again as a stale request
    }
    given_[action.field] = action;
  }

  // Leaving a field whose text is not a number inside its range writes the
  // value it reads, clamped.
  void NoteLeaving(const Action& action, const std::string& left_text) {
    const Field& field = calculator_[action.field];
    const FieldReading reading = field.ReadingOf(left_text);
    if (field.Text() == left_text || reading.IsInRange()) return;
    report_.warnings.push_back(ClampedWarning(PlaceOf(action), action.field, left_text, reading,
                                              field.Text(), field.DecimalSeparator()));
  }

  // A request that leaves the queue other than by a run is stale: a later
  // edit of its group superseded it.
  void FollowQueue(const Action& action, const std::string& typed) {
    const auto& queue = calculator_.ChangeQueue();
    const auto is_queued = [&](FieldId id) {
      return std::find(queue.begin(), queue.end(), id) != queue.end();
    };
    for (auto entry = queued_.begin(); entry != queued_.end();) {
      if (is_queued(entry->first)) {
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
    std::map<FieldId, Action> given;
    given.swap(given_);
    try {
      press_calculate_();
    } catch (const ArithmeticFault& fault) {
      report_.errors.push_back({place, ExplainFault(fault, calculator_, typed_by_)});
    }
    // A run that faulted still reports what it did before.
    NoteReplacedRegisters(given, requests, place);
    const std::string& separator = calculator_.Fields().DecimalSeparator();
    for (const UnparsedRead& read : calculator_.UnparsedReads()) {
      report_.warnings.push_back(UnparsedWarning(place, read, separator));
    }
    for (const UnreachedRequest& request : calculator_.Unreached()) {
      const auto origin = requests.find(request.field);
      const std::string typed = origin == requests.end() ? "" : origin->second.typed;
      report_.warnings.push_back(UnreachedWarning(place, request, typed, separator));
    }
    // The entries behind a fault stay queued; the others were taken by the run.
    const auto& queue = calculator_.ChangeQueue();
    std::erase_if(queued_, [&](const auto& entry) {
      return std::find(queue.begin(), queue.end(), entry.first) == queue.end();
    });
  }

  // A register value given before the run that the run's search wrote over.
  void NoteReplacedRegisters(const std::map<FieldId, Action>& given,
                             const std::map<FieldId, QueuedRequest>& requests,
                             const ActionPlace& run) {
    std::vector<Action> replaced;
    for (const auto& [field, action] : given) {
      if (IsRegisterField(field) && calculator_.WrittenByLastRun(field)) replaced.push_back(action);
    }
    std::sort(replaced.begin(), replaced.end(),
              [](const Action& a, const Action& b) { return a.position < b.position; });
    for (const Action& action : replaced) {
      for (const HandledRequest& request : calculator_.Requests()) {
        if (GroupOf(request.field) != GroupOf(action.field)) continue;
        const auto origin = requests.find(request.field);
        const ActionPlace by = origin == requests.end() ? run : PlaceOf(origin->second.origin);
        report_.warnings.push_back(ReplacedWarning(action, by, request.field));
      }
    }
  }

  Calculator& calculator_;
  std::function<void()> press_calculate_;
  RunReport report_;
  std::map<FieldId, Action> given_;
  std::map<FieldId, QueuedRequest> queued_;
  std::map<FieldId, ActionPlace> typed_by_;
};

}  // namespace

RunReport RunActions(const std::vector<Action>& actions, Calculator& calculator) {
  return RunActions(actions, calculator, [&calculator] { calculator.PressCalculate(); });
}

RunReport RunActions(const std::vector<Action>& actions, Calculator& calculator,
                     const std::function<void()>& press_calculate) {
  Runner runner(calculator, press_calculate);
  for (const Action& action : InCalculationOrder(actions)) runner.Apply(action);
  if (actions.empty() || actions.back().kind != Action::Kind::Calculate) {
    runner.Finish(static_cast<int>(actions.size()) + 1);
  }
  return runner.TakeReport();
}

}  // namespace zorvex::cli
