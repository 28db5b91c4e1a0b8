// SPDX-License-Identifier: MIT
// The calculator's version ("1.0.0"), for the texts it writes for others to
// keep: the build passes in the project's version.
#pragma once

#include <string_view>

namespace zorvex {

std::string_view CalculatorVersion();

}  // namespace zorvex
