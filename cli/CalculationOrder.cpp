// SPDX-License-Identifier: MIT
#include "CalculationOrder.h"

#include <algorithm>

namespace zorvex::cli {

namespace {

bool IsFriendly(const Action& action) { return action.role != Action::Role::Window; }

// One stretch of actions that ends before a window --calculate (or at the end).
void OrderSegment(std::vector<Action>::const_iterator begin,
                  std::vector<Action>::const_iterator end, std::vector<Action>& ordered) {
  std::vector<Action> friendly;
  std::copy_if(begin, end, std::back_inserter(friendly), IsFriendly);
  // The roles are declared in calculation order.
  std::stable_sort(friendly.begin(), friendly.end(),
                   [](const Action& a, const Action& b) { return a.role < b.role; });
  // The sorted options go in whole at the first friendly one; the later ones are skipped, being
  // placed already. Typed as VelocityRequest, Window, Setting, the stretch becomes Setting,
  // VelocityRequest, Window.
  bool placed = false;
  for (auto action = begin; action != end; ++action) {
    if (!IsFriendly(*action)) {
      ordered.push_back(*action);
    } else if (!placed) {
      ordered.insert(ordered.end(), friendly.begin(), friendly.end());
      placed = true;
    }
  }
}

}  // namespace

std::vector<Action> InCalculationOrder(const std::vector<Action>& typed) {
  std::vector<Action> ordered;
  auto segment_begin = typed.begin();
  for (auto action = typed.begin(); action != typed.end(); ++action) {
    // The Calculate is copied here and kept out of both stretches, so no option moves across a
    // run.
    if (action->kind == Action::Kind::Calculate) {
      OrderSegment(segment_begin, action, ordered);
      ordered.push_back(*action);
      segment_begin = action + 1;
    }
  }
  // What follows the last Calculate; the range is empty, and adds nothing, when the list ends with
  // one.
  OrderSegment(segment_begin, typed.end(), ordered);
  return ordered;
}

}  // namespace zorvex::cli
