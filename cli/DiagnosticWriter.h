// SPDX-License-Identifier: MIT
// The run's faults and unreached requests as lines for stderr.
#pragma once

#include <ostream>

#include "RunReport.h"

namespace zorvex::cli {

void WriteDiagnostics(const RunReport& report, std::ostream& err);

}  // namespace zorvex::cli
