// The program: one calculator window, shown until the user closes it.
// --help and --version answer on the command line and need no display.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <optional>

#include "FaultReportingApplication.h"
#include "ZorvexCalcMain.h"

namespace {

// The exit code when the arguments ask for help or the version (after
// printing it), nothing otherwise. Other arguments are left to Qt.
std::optional<int> AnswerCommandLine(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  const QCoreApplication arguments_only(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Register calculator for the Zorvex stepper-motor controller: converts between the "
      "chip's register values and physical units (step frequencies, revolutions per second "
      "and minute, accelerations) in a desktop window.");
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
  parser.parse(QCoreApplication::arguments());
  if (parser.isSet("help-all")) parser.process(arguments_only);  // prints, then exits
  if (parser.isSet(help)) {
    // The usage line names the program, not the path it was started by.
    QString text = parser.helpText();
    const QString started_as = QCoreApplication::arguments().constFirst();
    text.replace(text.indexOf(started_as), started_as.size(), QCoreApplication::applicationName());
    std::fputs(qPrintable(text), stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                qPrintable(QCoreApplication::applicationVersion()));
    return 0;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName("ZorvexCalc");
  QCoreApplication::setApplicationVersion(ZORVEX_VERSION);
  if (const std::optional<int> answered = AnswerCommandLine(argc, argv)) return *answered;

  FaultReportingApplication application(argc, argv);
  FaultReportingApplication::setApplicationDisplayName(TFormZorvexCalc::kTitle);
  FaultReportingApplication::setWindowIcon(TFormZorvexCalc::ApplicationIcon());
  TFormZorvexCalc FormZorvexCalc;
  FormZorvexCalc.show();
  return FaultReportingApplication::exec();
}
