// SPDX-License-Identifier: MIT
// A configuration given as the texts a user enters, in order: each typed and
// left, the microsteps choice selected by its item text.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Calculator.h"

namespace zorvex::testing {

using EnteredTexts = std::vector<std::pair<FieldId, std::string>>;

inline void EnterTexts(Calculator& calc, const EnteredTexts& texts) {
  for (const auto& [field, text] : texts) {
    calc.Type(field, text);
    calc.Leave(field);
  }
}

// Types without leaving: texts a field may hold before it is clamped.
inline void TypeTexts(Calculator& calc, const EnteredTexts& texts) {
  for (const auto& [field, text] : texts) calc.Type(field, text);
}

}  // namespace zorvex::testing
