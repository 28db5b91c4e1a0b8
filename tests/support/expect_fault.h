// SPDX-License-Identifier: MIT
// Expects an action to end in the arithmetic fault of the given kind, with
// that kind's message.
#pragma once

#include <gtest/gtest.h>

#include "Arithmetic.h"

namespace zorvex::testing {

template <class Action>
void ExpectFault(FaultKind kind, Action&& action) {
  try {
    action();
    ADD_FAILURE() << "no fault; expected: " << FaultMessage(kind);
  } catch (const ArithmeticFault& fault) {
    EXPECT_EQ(fault.Kind(), kind) << fault.what();
    EXPECT_EQ(fault.what(), FaultMessage(kind));
  }
}

}  // namespace zorvex::testing
