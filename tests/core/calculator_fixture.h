// SPDX-License-Identifier: MIT
// A calculator at its initial state, with shorthand for the user's actions.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Calculator.h"

namespace zorvex::testing {

using F = FieldId;

class CalculatorTest : public ::testing::Test {
 protected:
  // Types the text and leaves the field, as a user tabbing on does.
  void Enter(FieldId id, const std::string& text) {
    calc.Type(id, text);
    calc.Leave(id);
  }
  std::string T(FieldId id) const { return calc.Text(id); }
  std::vector<FieldId> Queue() const {
    return {calc.ChangeQueue().begin(), calc.ChangeQueue().end()};
  }

  // Records every text a field shows, in order (only input fields notify).
  void Record(FieldId id) {
    subscriptions.push_back(
        calc[id].Subscribe([this, id](Field& f) { history[id].push_back(f.Text()); }));
  }

  Calculator calc;
  std::map<FieldId, std::vector<std::string>> history;
  std::vector<Field::Subscription> subscriptions;  // after calc: ends first
};

}  // namespace zorvex::testing
