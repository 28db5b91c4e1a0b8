// The program: one calculator window, shown until the user closes it.
#include "FaultReportingApplication.h"
#include "ZorvexCalcMain.h"

int main(int argc, char** argv) {
  FaultReportingApplication application(argc, argv);
  FaultReportingApplication::setApplicationDisplayName(TFormZorvexCalc::kTitle);
  TFormZorvexCalc FormZorvexCalc;
  FormZorvexCalc.show();
  return FaultReportingApplication::exec();
}
