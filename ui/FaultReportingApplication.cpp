// SPDX-License-Identifier: MIT
#include "FaultReportingApplication.h"

#include "FaultReporting.h"

FaultReportingApplication::FaultReportingApplication(int& argc, char** argv)
    : QApplication(argc, argv) {}

// After a fault the caller gets false, the same value as for an event the receiver did not handle.
bool FaultReportingApplication::notify(QObject* receiver, QEvent* event) {
  return fault_reporting::RunReportingFaults([&] { return QApplication::notify(receiver, event); });
}
