// SPDX-License-Identifier: MIT
// The calculator's start-up, as the program does it, until the window is on
// screen.
#include "FaultReportingApplication.h"
#include "ShownProbe.h"
#include "ZorvexCalcMain.h"

int main(int argc, char** argv) {
  FaultReportingApplication application(argc, argv);
  FaultReportingApplication::setApplicationDisplayName(TFormZorvexCalc::kTitle);
  TFormZorvexCalc window;
  ShownProbe probe(window);
  window.show();
  return FaultReportingApplication::exec();
}
