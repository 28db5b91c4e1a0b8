// SPDX-License-Identifier: MIT
// The JSON object --format=json prints, as an object to add to: the answers
// of a batch and a sweep are this object and a few more members, one a line.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "Calculator.h"
#include "Details.h"
#include "RunReport.h"

namespace zorvex::cli {

// With `details`, the object holds a "details" object too (DetailsWriter.h).
nlohmann::ordered_json AnswerJson(const Calculator& calculator, const RunReport& report,
                                  const Details* details = nullptr);

// `json` as text: on one line with an `indent` of -1, else spread over lines;
// bytes of text that are not UTF-8 replaced by U+FFFD.
std::string JsonText(const nlohmann::ordered_json& json, int indent);

}  // namespace zorvex::cli
