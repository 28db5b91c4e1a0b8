// SPDX-License-Identifier: MIT
// Opening the window needs a display: where there is none, the program says
// so in one line, with how to run it, and ends with kNoDisplay, instead of
// the toolkit's abort (and core dump).
//
// Two checks: before the application object is made, whether the platforms
// the toolkit will try can have a display at all (DISPLAY or a Wayland
// socket); while it is made, a fatal message from the toolkit (a display
// named but not there) ends the program the same way.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "CommandLine.h"

namespace display_check {

inline constexpr int kNoDisplay = 1;

// Why no display can be opened ("DISPLAY is not set"), nothing where one may.
std::optional<QString> MissingDisplay(const command_line::CommandLine& command_line);

// Prints the one line for reason to standard error.
void ReportNoDisplay(const QString& reason);

// While it lives, a fatal toolkit message ends the program with kNoDisplay
// after the one line, and the toolkit's other messages are held back: they
// are printed when it ends, unless the program ended before.
class FatalMessageGuard {
 public:
  FatalMessageGuard();
  ~FatalMessageGuard();
  FatalMessageGuard(const FatalMessageGuard&) = delete;
  FatalMessageGuard& operator=(const FatalMessageGuard&) = delete;

 private:
  QtMessageHandler previous_;
};

}  // namespace display_check
