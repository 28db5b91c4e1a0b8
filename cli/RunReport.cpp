#include "RunReport.h"

namespace zorvex::cli {

int ExitStatus(const RunReport& report) {
  if (!report.errors.empty()) return 1;
  if (!report.warnings.empty()) return 3;
  return 0;
}

}  // namespace zorvex::cli
