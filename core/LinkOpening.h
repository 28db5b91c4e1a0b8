// SPDX-License-Identifier: MIT
// Opening a link: its values typed into the fields as the person would type
// them, and what to tell them afterwards. A face opens a link with
//
//   ParsedLink link = ParseLink(text);           // link.unused: not used
//   auto typed = ApplyLink(calculator, link);    // changed when typed
//   calculator.PressCalculate();
//   auto shown = LinkValuesNotShown(calculator, link);
//
// and shows the three lists' messages in one notice.
#pragma once

#include <vector>

#include "Calculator.h"
#include "LinkFragment.h"

namespace zorvex {

// Selects the link's microsteps item, then types and leaves each edit in
// order. Notes the edits whose text is not a number (the calculation reads
// the field's minimum) and those that leaving the field clamped.
std::vector<LinkNotice> ApplyLink(Calculator& calculator, const ParsedLink& link);

// After the Calculate run: the withheld values the fields do not show. A
// value counts as shown when its text, read with the calculator's decimal
// separator or with "." or ",", is the value the field shows, so that a link
// made where the separator is another one is not reported for that.
std::vector<LinkNotice> LinkValuesNotShown(const Calculator& calculator, const ParsedLink& link);

}  // namespace zorvex
