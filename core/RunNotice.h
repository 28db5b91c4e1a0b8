// SPDX-License-Identifier: MIT
// What the notice beside the window, or below the page, says after a
// Calculate run: each field the run read as its minimum because its text is
// not a number, then each request no register setting reaches, one sentence
// apiece, in the order the run met them. Empty when there is nothing to say.
#pragma once

#include <string>
#include <vector>

#include "Calculator.h"

namespace zorvex {

std::vector<std::string> RunNoticeSentences(const Calculator& calculator);

// The sentences as the notice shows them: one paragraph each.
std::string RunNoticeText(const Calculator& calculator);

}  // namespace zorvex
