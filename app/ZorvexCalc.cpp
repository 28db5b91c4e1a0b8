// SPDX-License-Identifier: MIT
// The program: one calculator window, shown until the user closes it, with
// the values the command line gives typed in and calculated.
// --help and --version answer on the command line and need no display;
// anything it does not understand is refused before a window opens.
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <cstdio>
#include <optional>
#include <utility>

#include "CommandLine.h"
#include "DisplayCheck.h"
#include "FaultReportingApplication.h"
#include "StandardOutput.h"
#include "WindowPrefill.h"
#include "ZorvexCalcMain.h"

namespace {

constexpr const char* kName = "ZorvexCalc";
// The exit status for a command line the program does not understand.
constexpr int kUsageError = 2;

QStringList Arguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments += QString::fromLocal8Bit(argv[i]);
  return arguments;
}

int Refuse(const QString& error) {
  std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", kName, qPrintable(error),
               kName);
  return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(kName);
  QCoreApplication::setApplicationVersion(ZORVEX_VERSION);
  const command_line::CommandLine command_line =
      command_line::Read(Arguments(argc, argv), QLocale().decimalPoint());
  switch (command_line.request) {
    case command_line::Request::Help:
      return standard_output::Write(command_line::HelpText(kName).toLocal8Bit());
    case command_line::Request::Version:
      return standard_output::Write(QByteArray(kName) + ' ' + ZORVEX_VERSION + '\n');
    case command_line::Request::Refused:
      return Refuse(command_line.error);
    case command_line::Request::Window:
      break;
  }
  if (const std::optional<QString> missing = display_check::MissingDisplay(command_line)) {
    display_check::ReportNoDisplay(*missing);
    return display_check::kNoDisplay;
  }

  std::optional<display_check::FatalMessageGuard> guard(std::in_place);
  FaultReportingApplication application(argc, argv);
  guard.reset();
  FaultReportingApplication::setApplicationDisplayName(TFormZorvexCalc::kTitle);
  FaultReportingApplication::setWindowIcon(TFormZorvexCalc::ApplicationIcon());
  TFormZorvexCalc FormZorvexCalc;
  FormZorvexCalc.show();
  if (command_line.details) FormZorvexCalc.OpenDetails();
  if (!command_line.prefill.Empty()) {
    window_prefill::ShowNotice(FormZorvexCalc,
                               window_prefill::Prefill(FormZorvexCalc, command_line.prefill));
  }
  return FaultReportingApplication::exec();
}
