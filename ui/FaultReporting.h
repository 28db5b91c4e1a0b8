// SPDX-License-Identifier: MIT
// The program's top-level fault handler.
//
// An exception that ends an event handler, such as an arithmetic fault of a
// Calculate run, is shown in a modal error box (stop icon, OK button, the
// application title as caption) and the program returns to its event loop.
// No exception is allowed to unwind through Qt's own frames: Qt Widgets is
// built without exception support, so its clean-ups would be skipped.
#pragma once

#include <QString>
#include <exception>

namespace fault_reporting {

// The error box for one fault. Blocks until the user closes it.
void ShowFault(const QString& message);

// The message an exception shows: its own description.
QString FaultMessage(const std::exception_ptr& fault);

// ShowFault with the fault's own message.
void ReportFault(const std::exception_ptr& fault);

// Runs work; an exception that escapes it is shown by ShowFault and ends
// there. Returns what work returned, false after a fault. A template, as it
// wraps the delivery of every event.
template <typename Work>
bool RunReportingFaults(Work&& work) {
  std::exception_ptr fault;
  try {
    return work();
  } catch (...) {
    fault = std::current_exception();
  }
  // The box runs its own event loop; it opens outside the catch block so that
  // no exception is still in flight while events are delivered.
  ReportFault(fault);
  return false;
}

}  // namespace fault_reporting
