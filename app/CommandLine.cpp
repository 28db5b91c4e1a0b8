// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <array>
#include <vector>

namespace command_line {
namespace {

// The toolkit's options as the application object reads them: the name after
// one dash (a second dash is allowed), and the value as the next argument.
constexpr std::array<const char*, 15> kToolkitValueOptions = {"platform",
                                                              "platformpluginpath",
                                                              "platformtheme",
                                                              "plugin",
                                                              "qwindowgeometry",
                                                              "geometry",
                                                              "qwindowtitle",
                                                              "title",
                                                              "qwindowicon",
                                                              "icon",
                                                              "session",
                                                              "display",
                                                              "name",
                                                              "style",
                                                              "stylesheet"};
constexpr std::array<const char*, 5> kToolkitFlags = {"reverse", "widgetcount", "testability",
                                                      "nograb", "dograb"};
// The only ones that also take their value after "=".
constexpr std::array<const char*, 3> kToolkitAssignedOptions = {"style", "stylesheet",
                                                                "qmljsdebugger"};

template <std::size_t N>
bool Among(const std::array<const char*, N>& names, const QString& name) {
  for (const char* known : names)
    if (name == QLatin1String(known)) return true;
  return false;
}

// "-platform" or "--platform" as "platform"; empty for anything else.
QString ToolkitName(const QString& argument) {
  if (!argument.startsWith('-') || argument.startsWith("---")) return {};
  return argument.mid(argument.startsWith("--") ? 2 : 1);
}

struct OwnOption {
  QStringList names;
  const char* description;
  Request request;
};

// The program's own options, in the order the help lists them.
const std::vector<OwnOption>& OwnOptions() {
  static const std::vector<OwnOption> options = {
      {{"h", "?", "help"}, "Shows this help.", Request::Help},
      {{"v", "version"}, "Shows the program's version.", Request::Version},
      {{"details"}, "Opens the Details window beside the calculator.", Request::Window},
  };
  return options;
}

void AddOwnOptions(QCommandLineParser& parser) {
  for (const OwnOption& option : OwnOptions())
    parser.addOption(QCommandLineOption(option.names, option.description));
}

CommandLine Refused(const QString& error) { return {Request::Refused, error, false, {}, {}}; }

}  // namespace

CommandLine Read(const QStringList& arguments) {
  CommandLine read;
  QStringList own{"ZorvexCalc"};  // the parser skips the first entry
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == "--") {
      own += arguments.mid(i);
      break;
    }
    const QString name = ToolkitName(argument);
    if (Among(kToolkitFlags, name)) continue;
    if (Among(kToolkitAssignedOptions, name.section('=', 0, 0)) && name.contains('=')) continue;
    if (Among(kToolkitValueOptions, name)) {
      if (++i == arguments.size())
        return Refused(QString("option %1 needs a value.").arg(argument));
      if (name == "platform") read.platform = arguments[i];
      if (name == "display") read.display = arguments[i];
      continue;
    }
    if (Among(kToolkitValueOptions, name.section('=', 0, 0))) {
      return Refused(QString("option %1 takes its value as the next argument: %2 %3.")
                         .arg(argument, argument.section('=', 0, 0), argument.section('=', 1)));
    }
    own += argument;
  }

  QCommandLineParser parser;
  AddOwnOptions(parser);
  if (!parser.parse(own)) {
    QString error = parser.errorText();
    if (!error.isEmpty()) error[0] = error[0].toLower();
    return Refused(error);
  }
  if (!parser.positionalArguments().isEmpty()) {
    return Refused(
        QString("unexpected argument '%1': the program takes no files or values, only options.")
            .arg(parser.positionalArguments().constFirst()));
  }
  read.details = parser.isSet("details");
  for (const OwnOption& option : OwnOptions()) {
    if (option.request != Request::Window && parser.isSet(option.names.constLast())) {
      read.request = option.request;
      break;
    }
  }
  return read;
}

QString HelpText(const QString& name) {
  QCommandLineParser parser;
  AddOwnOptions(parser);
  // The parser wraps the options' descriptions; the description is written
  // to fit 80 columns as it stands.
  parser.setApplicationDescription(
      "Register calculator for the Zorvex stepper-motor controller: converts\n"
      "between the chip's register values and physical units (step frequencies,\n"
      "revolutions per second and minute, accelerations) in a desktop window.\n"
      "\n"
      "Qt's own options are accepted too, such as -platform offscreen\n"
      "(no display needed) or -style fusion.");
  // The usage line names the program, not the path it was started by.
  const QString text = parser.helpText();
  return QString("Usage: %1 [options]").arg(name) + text.mid(text.indexOf('\n'));
}

}  // namespace command_line
