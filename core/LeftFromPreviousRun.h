// SPDX-License-Identifier: MIT
// What the window and the page say of a field a faulted run did not write
// (Calculator::IsLeftFromPreviousRun): its text is from before that run.
#pragma once

#include <string_view>

namespace zorvex {

inline constexpr std::string_view kLeftFromPreviousRunNote =
    "Left from the previous run: the last calculation ended in a fault before it updated "
    "this field.";

}  // namespace zorvex
