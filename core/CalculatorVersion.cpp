// SPDX-License-Identifier: MIT
#include "CalculatorVersion.h"

#ifndef ZORVEX_VERSION
#error "The build defines ZORVEX_VERSION for this file (core/CMakeLists.txt)"
#endif

namespace zorvex {

// Turns the ZORVEX_VERSION macro, which the build must define, into a view without copying.
std::string_view CalculatorVersion() { return ZORVEX_VERSION; }

}  // namespace zorvex
