// SPDX-License-Identifier: MIT
#include "CalculationOrder.h"

#include <algorithm>

namespace zorvex::cli {

namespace {

using Role = Action::Role;

bool IsFriendly(const Action& action) { return action.role != Role::Window; }

bool IsRequest(const Action& action) {
  return action.role == Role::VelocityRequest || action.role == Role::AccelerationRequest;
}

bool SameGroup(FieldId a, FieldId b) {
  return (IsInVelocityGroup(a) && IsInVelocityGroup(b)) ||
         (IsInAccelerationGroup(a) && IsInAccelerationGroup(b));
}

// Whether `later` makes the value `earlier` gives stale, as the window's change
// queue would: a request yields to any later edit of its group, a register
// value to a later request of its group.
bool Supersedes(const Action& later, const Action& earlier) {
  if (later.field == earlier.field) return true;
  if (!SameGroup(later.field, earlier.field)) return false;
  return IsRequest(earlier) || IsRequest(later);
}

// One stretch of actions that ends before a window --calculate (or at the end).
void OrderSegment(std::vector<Action>::const_iterator begin,
                  std::vector<Action>::const_iterator end, OrderedActions& ordered) {
  std::vector<Action> kept;
  for (auto action = begin; action != end; ++action) {
    if (!IsFriendly(*action)) continue;
    const auto later = std::find_if(action + 1, end, [&](const Action& other) {
      return IsFriendly(other) && Supersedes(other, *action);
    });
    if (later == end) {
      kept.push_back(*action);
    } else {
      ordered.superseded.push_back(SupersededWarning(*action, PlaceOf(*later), later->field));
    }
  }
  std::stable_sort(kept.begin(), kept.end(),
                   [](const Action& a, const Action& b) { return a.role < b.role; });

  bool block_placed = false;
  for (auto action = begin; action != end; ++action) {
    if (!IsFriendly(*action)) {
      ordered.actions.push_back(*action);
    } else if (!block_placed) {
      ordered.actions.insert(ordered.actions.end(), kept.begin(), kept.end());
      block_placed = true;
    }
  }
}

}  // namespace

OrderedActions OrderActions(const std::vector<Action>& typed) {
  OrderedActions ordered;
  auto segment_begin = typed.begin();
  for (auto action = typed.begin(); action != typed.end(); ++action) {
    if (action->kind == Action::Kind::Calculate) {
      OrderSegment(segment_begin, action, ordered);
      ordered.actions.push_back(*action);
      segment_begin = action + 1;
    }
  }
  OrderSegment(segment_begin, typed.end(), ordered);
  return ordered;
}

}  // namespace zorvex::cli
