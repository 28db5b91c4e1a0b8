// SPDX-License-Identifier: MIT
// The text of zorvexcalc-cli --help, built from the option, field and exit
// status tables so that it cannot drift from them. Every line fits 80 columns.
#pragma once

#include <string>

namespace zorvex::cli {

std::string HelpText();

}  // namespace zorvex::cli
