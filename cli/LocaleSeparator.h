// SPDX-License-Identifier: MIT
// The decimal separator of the user's locale, as the window uses it.
#pragma once

#include <string>

namespace zorvex::cli {

// Reads LC_NUMERIC from the environment, then puts the C library back to the
// "C" locale so nothing else in the program formats numbers differently.
std::string LocaleDecimalSeparator();

}  // namespace zorvex::cli
