// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <algorithm>
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "FriendlyOptionParsing.h"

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

CommandLine Refused(const QString& error) { return {Request::Refused, error, false, {}, {}, {}}; }

// The arguments that give the window's values: the friendly options with
// their values, and links.
struct ValueArguments {
  std::vector<std::string> options;
  QStringList links;
};

// Takes the argument at `i` (and its value after it) when it gives a value.
bool TakeValueArgument(const QStringList& arguments, qsizetype& i, ValueArguments& values) {
  const QString& argument = arguments[i];
  if (!argument.startsWith('-')) {
    if (!argument.contains('#')) return false;
    values.links += argument;
    return true;
  }
  if (!zorvex::cli::IsFriendlyOptionName(argument.section('=', 0, 0).toStdString())) return false;
  values.options.push_back(argument.toStdString());
  // "--rpm 300": the value is the next argument, unless that is an option.
  const bool bare = !argument.contains('=');
  if (bare && i + 1 < arguments.size() && !arguments[i + 1].startsWith("--")) {
    values.options.push_back(arguments[++i].toStdString());
  }
  return true;
}

// The values read by the command-line companion's parser, with its rules.
QString ReadValues(const ValueArguments& values, const QString& separator,
                   window_prefill::Settings& prefill) {
  if (values.links.size() > 1) return "give one link at most.";
  if (!values.links.isEmpty() && !values.options.empty()) {
    return "give either a link or options such as --rpm, not both.";
  }
  if (!values.links.isEmpty()) prefill.link = values.links.constFirst().toStdString();
  if (values.options.empty()) return {};
  zorvex::cli::FriendlyOptionsRead read =
      zorvex::cli::ReadFriendlyOptions(values.options, separator.toStdString());
  prefill.actions = std::move(read.actions);
  return QString::fromStdString(read.error);
}

}  // namespace

CommandLine Read(const QStringList& arguments, const QString& separator) {
  CommandLine read;
  QStringList own{"ZorvexCalc"};  // the parser skips the first entry
  ValueArguments values;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == "--") {
      own += arguments.mid(i);
      break;
    }
    if (TakeValueArgument(arguments, i, values)) continue;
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
        QString("unexpected argument '%1': the program takes options and a link of its web "
                "page, no files or other values.")
            .arg(parser.positionalArguments().constFirst()));
  }
  read.details = parser.isSet("details");
  for (const OwnOption& option : OwnOptions()) {
    if (option.request != Request::Window && parser.isSet(option.names.constLast())) {
      read.request = option.request;
      return read;
    }
  }
  if (const QString error = ReadValues(values, separator, read.prefill); !error.isEmpty()) {
    return Refused(error);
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
      "The window can open with values typed in and calculated: give the options\n"
      "of zorvexcalc-cli that describe a calculation (--clock, --microsteps,\n"
      "--rpm, ...; see zorvexcalc-cli --help), or a link of the calculator's web\n"
      "page (its part from \"#\" on is enough). What was not used as given is\n"
      "said in a notice.\n"
      "\n"
      "Qt's own options are accepted too, such as -platform offscreen\n"
      "(no display needed) or -style fusion.");
  // The usage line names the program, not the path it was started by.
  const QString text = parser.helpText();
  return QString("Usage: %1 [options] [link]").arg(name) + text.mid(text.indexOf('\n'));
}

}  // namespace command_line
