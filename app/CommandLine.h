// SPDX-License-Identifier: MIT
// What the program is asked on its command line.
//
// Three kinds of option share it: the program's own (--help, --version), read
// here; the values to open the window with, the command-line companion's
// friendly options (--clock=16000000, --rpm 300), read by its own parser with
// its rules, or one link of the web page (an argument holding "#"); and the
// toolkit's (-platform offscreen, -style fusion, ...), which the application
// object reads again and takes out. Anything else is refused, so that a typo
// never silently opens the window.
//
// A new option of the program's own is one entry in OwnOptions() and one
// member here.
#pragma once

#include <QString>
#include <QStringList>

#include "WindowPrefill.h"

namespace command_line {

enum class Request {
  Window,   // open the window
  Help,     // print HelpText()
  Version,  // print the name and the version
  Refused,  // print `error` and the hint to --help
};

struct CommandLine {
  Request request = Request::Window;
  QString error;         // for Refused: what is wrong, as a sentence
  bool details = false;  // --details: the Details window opens beside the calculator
  // The toolkit options the display depends on, as given (last one wins);
  // empty where not given.
  QString platform;
  QString display;
  // For Window: the values to fill the fields with; empty: none.
  window_prefill::Settings prefill;
};

// arguments: the program's arguments without the program itself;
// separator: the window's decimal separator, for the options' real numbers.
CommandLine Read(const QStringList& arguments, const QString& separator);

// The help text, under 80 columns, naming the program by `name`.
QString HelpText(const QString& name);

}  // namespace command_line
