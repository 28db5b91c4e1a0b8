// SPDX-License-Identifier: MIT
// The JSON object --format=json prints, written member by member: the answers
// of a batch and a sweep are this object and a few more members, one a line.
#pragma once

#include "Calculator.h"
#include "Details.h"
#include "FieldNumber.h"
#include "JsonStream.h"
#include "RunReport.h"

namespace zorvex::cli {

// Opens the object on `json` and writes its members, "fields", "values",
// "details" with `details`, "warnings" and "errors"; whoever called adds
// members of its own and closes it.
void OpenAnswer(JsonStream& json, const Calculator& calculator, const RunReport& report,
                const Details* details = nullptr);

// A field's number as the "values" object holds it; nothing for null.
void AppendFieldNumber(std::string& text, const FieldNumber& number);

}  // namespace zorvex::cli
