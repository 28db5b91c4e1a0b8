// The program answers --help and --version on the command line, without a
// display, and does not open its window.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace {

struct Answer {
  int exit_code;
  QString output;
};

Answer RunProgram(const QStringList& arguments) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(name);
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(ZORVEX_APP, arguments);
  EXPECT_TRUE(program.waitForFinished(10000)) << arguments.join(' ').toStdString();
  return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput())};
}

}  // namespace

TEST(ZorvexCalcCommandLine, VersionPrintsTheProjectVersion) {
  for (const char* option : {"--version", "-v"}) {
    const Answer answer = RunProgram({option});
    EXPECT_EQ(answer.exit_code, 0) << option;
    EXPECT_EQ(answer.output, QString("ZorvexCalc %1\n").arg(ZORVEX_VERSION)) << option;
  }
}

TEST(ZorvexCalcCommandLine, HelpDescribesTheProgramAndItsOptions) {
  const Answer answer = RunProgram({"--help"});
  EXPECT_EQ(answer.exit_code, 0);
  EXPECT_TRUE(answer.output.startsWith("Usage: ZorvexCalc [options]\n"))
      << answer.output.toStdString();
  for (const char* text : {"Zorvex stepper-motor controller", "--help", "--version"}) {
    EXPECT_TRUE(answer.output.contains(text)) << text;
  }
}
