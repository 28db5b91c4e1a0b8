// SPDX-License-Identifier: MIT
// The run's faults and unreached requests as lines for stderr.
#pragma once

#include <ostream>
#include <string_view>

#include "RunReport.h"

namespace zorvex::cli {

// `context` names the calculation among many ("line 3", "rpm=300"); it
// follows the program's name on every line.
void WriteDiagnostics(const RunReport& report, std::ostream& err, std::string_view context = {});

}  // namespace zorvex::cli
