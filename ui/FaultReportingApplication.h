// SPDX-License-Identifier: MIT
// The application object: every event is delivered through the top-level
// fault handler, so an exception escaping any event handler is shown in the
// error box instead of ending the program.
#pragma once

#include <QApplication>

class FaultReportingApplication : public QApplication {
  Q_OBJECT

 public:
  FaultReportingApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};
