// SPDX-License-Identifier: MIT
#include "DisplayCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace display_check {
namespace {

QString Environment(const char* name) { return qEnvironmentVariable(name); }

// The platforms the toolkit tries, in order: the -platform option, else
// QT_QPA_PLATFORM, else its default (the X11 one, Wayland in a Wayland
// session), each without its ":options".
QStringList Platforms(const command_line::CommandLine& command_line) {
  QString names = command_line.platform;
  if (names.isEmpty()) names = Environment("QT_QPA_PLATFORM");
  if (names.isEmpty()) {
    names = Environment("XDG_SESSION_TYPE") == "wayland" ? "wayland;xcb" : "xcb";
  }
  QStringList platforms;
  for (const QString& name : names.split(';', Qt::SkipEmptyParts))
    platforms += name.section(':', 0, 0);
  return platforms;
}

bool WaylandSocketExists() {
  QString socket = Environment("WAYLAND_DISPLAY");
  if (socket.isEmpty()) socket = "wayland-0";
  if (QDir::isAbsolutePath(socket)) return QFileInfo::exists(socket);
  const QString runtime = Environment("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QFileInfo::exists(runtime + '/' + socket);
}

// Why platform cannot have a display, nothing where it may. Platforms that
// draw without a display server (offscreen, minimal, vnc, a frame buffer)
// always may.
std::optional<QString> MissingFor(const QString& platform,
                                  const command_line::CommandLine& command_line) {
  if (platform == "xcb") {
    if (!command_line.display.isEmpty() || !Environment("DISPLAY").isEmpty()) return std::nullopt;
    return QString("DISPLAY is not set");
  }
  if (platform.startsWith("wayland")) {
    if (WaylandSocketExists()) return std::nullopt;
    return QString("no Wayland display is running");
  }
  return std::nullopt;
}

// The toolkit's messages held back while the guard lives, and the first of
// them, which names the cause ("could not connect to display :9").
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
QByteArray held_back;
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
QString first_held_back;

void HoldBackOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    const QString cause = first_held_back.isEmpty() ? message : first_held_back;
    ReportNoDisplay(cause.section('\n', 0, 0).trimmed());
    std::_Exit(kNoDisplay);
  }
  if (first_held_back.isEmpty()) first_held_back = message;
  held_back += qFormatLogMessage(type, context, message).toLocal8Bit() + '\n';
}

}  // namespace

std::optional<QString> MissingDisplay(const command_line::CommandLine& command_line) {
  const QStringList platforms = Platforms(command_line);
  if (platforms.isEmpty()) return std::nullopt;
  QStringList reasons;
  for (const QString& platform : platforms) {
    const std::optional<QString> missing = MissingFor(platform, command_line);
    if (!missing) return std::nullopt;
    if (!reasons.contains(*missing)) reasons += *missing;
  }
  return reasons.join(", ");
}

void ReportNoDisplay(const QString& reason) {
  std::fprintf(stderr,
               "ZorvexCalc: no display could be opened (%s); run it on a desktop, under "
               "xvfb-run, or with -platform offscreen\n",
               qPrintable(reason));
}

FatalMessageGuard::FatalMessageGuard() : previous_(qInstallMessageHandler(HoldBackOrEnd)) {}

FatalMessageGuard::~FatalMessageGuard() {
  qInstallMessageHandler(previous_);
  std::fputs(held_back.constData(), stderr);
  held_back.clear();
  first_held_back.clear();
}

}  // namespace display_check
