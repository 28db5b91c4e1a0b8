// SPDX-License-Identifier: MIT
// The details sections as the command line prints them: aligned tables after
// the window's fields, or the "details" object of the JSON output.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>

#include "Details.h"

namespace zorvex::cli {

void WriteDetailsTable(const Details& details, std::ostream& out);

// Numbers as JSON numbers (the doubles their texts stand for), words as
// strings, under stable snake_case keys; null where a section has no figure.
nlohmann::ordered_json DetailsJson(const Details& details);

}  // namespace zorvex::cli
