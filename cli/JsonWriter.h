// SPDX-License-Identifier: MIT
// The fields and the run's messages as one JSON object, for scripts:
// {"fields": {name: text, ...}, "values": {key: number or null, ...},
//  "warnings": [...], "errors": [...]}.
#pragma once

#include <ostream>

#include "Calculator.h"
#include "Details.h"
#include "RunReport.h"

namespace zorvex::cli {

// With `details`, the object holds a "details" object too (DetailsWriter.h).
void WriteJson(const Calculator& calculator, const RunReport& report, std::ostream& out,
               const Details* details = nullptr);

}  // namespace zorvex::cli
