// SPDX-License-Identifier: MIT
#include "FaultReporting.h"

#include <QApplication>
#include <QMessageBox>
#include <stdexcept>

namespace fault_reporting {

// With no active window the parent is null and the box opens on its own.
void ShowFault(const QString& message) {
  QMessageBox::critical(QApplication::activeWindow(), QGuiApplication::applicationDisplayName(),
                        message, QMessageBox::Ok);
}

QString FaultMessage(const std::exception_ptr& fault) {
  try {
    // Rethrowing is how the type behind the pointer is recovered; the pointer must not be null.
    std::rethrow_exception(fault);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    // Something thrown that is not a std::exception carries no readable text.
    return QStringLiteral("An unexpected error occurred.");
  }
}

void ReportFault(const std::exception_ptr& fault) { ShowFault(FaultMessage(fault)); }

}  // namespace fault_reporting
