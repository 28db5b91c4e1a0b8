// SPDX-License-Identifier: MIT
// The fields as the window shows them, for people: group by group, each
// field's label and text in aligned columns.
#pragma once

#include <ostream>

#include "Calculator.h"

namespace zorvex::cli {

void WriteTable(const Calculator& calculator, std::ostream& out);

}  // namespace zorvex::cli
