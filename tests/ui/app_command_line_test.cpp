// SPDX-License-Identifier: MIT
// The program on the command line: --help and --version answer without a
// display and fail loudly when their answer cannot be written; anything else
// it does not understand is refused before a window opens; without a display
// it says so in one line instead of aborting.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

// What one finished process left behind. exit_code means something only when exit_status is
// NormalExit, so tests where a crash is conceivable check both.
struct Answer {
  int exit_code;
  QProcess::ExitStatus exit_status;
  QString output;
  QString errors;
};

// Started with no display at all, unless the environment names one.
QProcessEnvironment NoDisplay() {
  // Starting from the system environment keeps what the program needs to load, such as library
  // paths; just the variables that could lead Qt to a display or platform are taken out.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
    environment.remove(name);
  return environment;
}

// Runs the program to its end and collects both streams. With output_file set, standard output
// goes to that file and Answer.output stays empty.
Answer RunProgram(const QStringList& arguments, QProcessEnvironment environment = NoDisplay(),
                  const QString& output_file = {}) {
  QProcess program;
  program.setProcessEnvironment(environment);
  if (!output_file.isEmpty()) program.setStandardOutputFile(output_file);
  program.start(ZORVEX_APP, arguments);
  // A non-fatal check, since gtest's ASSERT macros cannot be used in a function that returns a
  // value. After a timeout the failure is recorded and an Answer is still returned.
  EXPECT_TRUE(program.waitForFinished(10000)) << arguments.join(' ').toStdString();
  return {program.exitCode(), program.exitStatus(),
          QString::fromUtf8(program.readAllStandardOutput()),
          QString::fromUtf8(program.readAllStandardError())};
}

// Started with these arguments: still running a while later, without a word
// of its own on standard error (the window is open).
void ExpectWindowOpens(const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(ZORVEX_APP, arguments);
  // In a helper an ASSERT returns from the helper alone; the calling test goes on to its next
  // line.
  ASSERT_TRUE(program.waitForStarted());
  // The wait is meant to time out: false after 1.5 seconds means the process is still running. If
  // it ended early, its exit code and errors go into the failure message.
  EXPECT_FALSE(program.waitForFinished(1500))
      << arguments.join(' ').toStdString() << ": exit " << program.exitCode() << " "
      << program.readAllStandardError().toStdString();
  // The window would stay open for good, so the process is killed. Waiting again reaps it before
  // QProcess is destroyed and lets the rest of standard error arrive before it is read.
  program.kill();
  program.waitForFinished();
  // The toolkit may warn about the environment; the program says nothing.
  EXPECT_FALSE(program.readAllStandardError().contains("ZorvexCalc:"));
}

}  // namespace

TEST(ZorvexCalcCommandLine, VersionPrintsTheProjectVersion) {
  for (const char* option : {"--version", "-v"}) {
    const Answer answer = RunProgram({option});
    EXPECT_EQ(answer.exit_code, 0) << option;
    EXPECT_EQ(answer.output, QString("ZorvexCalc %1\n").arg(ZORVEX_VERSION)) << option;
  }
}

// The listed texts are samples of the help, not its whole wording. "web\npage" pins a line break
// inside a sentence, so rewrapping that paragraph means changing this test.
TEST(ZorvexCalcCommandLine, HelpDescribesTheProgramInEightyColumns) {
  const Answer answer = RunProgram({"--help"});
  EXPECT_EQ(answer.exit_code, 0);
  EXPECT_TRUE(answer.output.startsWith("Usage: ZorvexCalc [options] [link]\n"))
      << answer.output.toStdString();
  for (const char* text : {"Zorvex stepper-motor controller", "--help", "--version",
                           "-platform offscreen", "--rpm", "zorvexcalc-cli --help", "web\npage"}) {
    EXPECT_TRUE(answer.output.contains(text)) << text;
  }
  // The usage line carries the fixed program name, never the path the program was started from.
  EXPECT_FALSE(answer.output.contains(ZORVEX_APP));
  for (const QString& line : answer.output.split('\n'))
    EXPECT_LE(line.size(), 80) << line.toStdString();
}

TEST(ZorvexCalcCommandLine, HelpNamesTheProgramHoweverItWasStarted) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // A symbolic link gives the process another name and folder in its first argument; neither the
  // usage line nor the rest of the help may pick that folder up.
  const QString link = folder.filePath("calc-under-another-name");
  ASSERT_TRUE(QFile::link(ZORVEX_APP, link));
  QProcess program;
  program.setProcessEnvironment(NoDisplay());
  program.start(link, {"--help"});
  ASSERT_TRUE(program.waitForFinished(10000));
  const QString output = QString::fromUtf8(program.readAllStandardOutput());
  EXPECT_TRUE(output.startsWith("Usage: ZorvexCalc [options] [link]\n")) << output.toStdString();
  EXPECT_FALSE(output.contains(folder.path()));
}

TEST(ZorvexCalcCommandLine, AnAnswerThatCannotBeWrittenFailsLoudly) {
  for (const char* option : {"--help", "--version"}) {
    // On Linux /dev/full opens normally and fails each write with "no space left". Output is
    // usually buffered, so the program must check the flush as well as the print to notice.
    const Answer answer = RunProgram({option}, NoDisplay(), "/dev/full");
    EXPECT_EQ(answer.exit_status, QProcess::NormalExit) << option;
    // A failed write has its own exit code, apart from 2 for a refused command line and 1 for a
    // missing display.
    EXPECT_EQ(answer.exit_code, 74) << option;
    EXPECT_EQ(answer.errors,
              "ZorvexCalc: cannot write to standard output: No space left on device\n")
        << option;
  }
}

TEST(ZorvexCalcCommandLine, RefusesWhatItDoesNotUnderstandWithoutOpeningTheWindow) {
  struct Case {
    QStringList arguments;
    const char* said;
  };
  // Some rows fix precedence. A stray argument beats --help, "--" turns a following --help into a
  // plain argument, and "--rpm --clock=1" reports a missing value instead of taking the next
  // option as the number. A link excludes options and a second link.
  const Case cases[] = {
      {{"--bogus"}, "unknown option 'bogus'"},
      {{"-x"}, "unknown option 'x'"},
      {{"settings.txt"}, "unexpected argument 'settings.txt'"},
      {{"--help", "settings.txt"}, "unexpected argument 'settings.txt'"},
      {{"--", "--help"}, "unexpected argument '--help'"},
      {{"-platform", "offscreen", "--bogus"}, "unknown option 'bogus'"},
      {{"-platform"}, "option -platform needs a value"},
      {{"-platform=offscreen"},
       "option -platform=offscreen takes its value as the next argument: -platform offscreen"},
      {{"--version=2"}, "unexpected value after '--version'"},
      // The companion's options that describe a calculation, and only those,
      // read by its parser with its rules.
      {{"--format=json"}, "unknown option 'format'"},
      {{"--rpm=300", "--calculate"}, "unknown option 'calculate'"},
      {{"--rpm=fast"}, "--rpm: \"fast\" is not a number (decimal separator \".\")"},
      {{"--full-steps=0xFF"}, "--full-steps: \"0xFF\" is not a decimal integer"},
      {{"--microsteps=3"}, "--microsteps: \"3\" is not one of 1, 2, 4, 8, 16, 32, 64"},
      {{"--rpm"}, "--rpm needs a value"},
      {{"--rpm", "--clock=1"}, "--rpm needs a value"},
      {{"#clock=1", "--rpm=3"}, "give either a link or options"},
      {{"#clock=1", "#clock=2"}, "give one link at most"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    // A display would be there: the window is never the answer.
    QProcessEnvironment environment = NoDisplay();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    const Answer answer = RunProgram(c.arguments, environment);
    EXPECT_EQ(answer.exit_status, QProcess::NormalExit);
    // Each refusal ends with the same code, whatever its reason, and leaves standard output empty
    // so that a pipe receives nothing.
    EXPECT_EQ(answer.exit_code, 2);
    EXPECT_EQ(answer.output, "");
    // Only the start and the end of the message are compared, so a row in the table may give just
    // the beginning of what is said.
    EXPECT_TRUE(answer.errors.startsWith(QString("ZorvexCalc: ") + c.said))
        << answer.errors.toStdString();
    EXPECT_TRUE(answer.errors.endsWith("Try 'ZorvexCalc --help' for more information.\n"))
        << answer.errors.toStdString();
  }
}

TEST(ZorvexCalcCommandLine, WithoutADisplayItSaysSoInOneLine) {
  struct Case {
    const char* display;  // DISPLAY, when set
    const char* cause;
  };
  // No display named, and one named where none runs.
  const Case cases[] = {{nullptr, "(DISPLAY is not set)"},
                        {":4093", "could not connect to display :4093"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cause);
    QProcessEnvironment environment = NoDisplay();
    // A null display leaves DISPLAY unset, as NoDisplay() made it; that is a different cause from
    // a display that is named but does not answer.
    if (c.display) environment.insert("DISPLAY", c.display);
    const Answer answer = RunProgram({}, environment);
    EXPECT_EQ(answer.exit_status, QProcess::NormalExit);  // no abort, no core dump
    EXPECT_EQ(answer.exit_code, 1);
    // One newline in all of standard error also means that no warnings of the toolkit's own get
    // through beside the program's line.
    EXPECT_EQ(answer.errors.count('\n'), 1) << answer.errors.toStdString();
    EXPECT_TRUE(answer.errors.startsWith("ZorvexCalc: no display could be opened"))
        << answer.errors.toStdString();
    // Besides the cause, the line has to name two ways out: xvfb-run and the offscreen platform.
    for (const char* text : {c.cause, "xvfb-run", "-platform offscreen"})
      EXPECT_TRUE(answer.errors.contains(text)) << text << " in " << answer.errors.toStdString();
  }
}

TEST(ZorvexCalcCommandLine, ThePlatformOptionAndVariableStillOpenTheWindowWithoutADisplay) {
  // The platform may be given with one dash, with two, or through QT_QPA_PLATFORM. Each has to be
  // honoured before the program decides that there is no display.
  ExpectWindowOpens({"-platform", "offscreen"}, NoDisplay());
  ExpectWindowOpens({"--platform", "offscreen", "-style=fusion"}, NoDisplay());
  QProcessEnvironment offscreen = NoDisplay();
  offscreen.insert("QT_QPA_PLATFORM", "offscreen");
  ExpectWindowOpens({}, offscreen);
}

TEST(ZorvexCalcCommandLine, OptionsAndLinksOpenTheWindowFilled) {
  QProcessEnvironment offscreen = NoDisplay();
  offscreen.insert("QT_QPA_PLATFORM", "offscreen");
  // Values are taken both as the next argument and after "=", and Qt's own -style may stand among
  // the calculator's options.
  ExpectWindowOpens({"--rpm", "300", "--microsteps=8"}, offscreen);
  ExpectWindowOpens({"--clock=20000000", "-style", "fusion"}, offscreen);
  ExpectWindowOpens({"file:///tmp/site/index.html#clock=8000000&ms=32"}, offscreen);
  // A link with nothing usable in it still opens the window, unlike an unknown option, which is
  // refused.
  ExpectWindowOpens({"#nonsense"}, offscreen);
}

TEST(ZorvexCalcCommandLine, DetailsOpensTheWindowsWithoutAWord) {
  ExpectWindowOpens({"--details", "-platform", "offscreen"}, NoDisplay());
}
