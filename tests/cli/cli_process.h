// SPDX-License-Identifier: MIT
// Runs the zorvexcalc-cli binary and collects what it printed. The
// environment variable ZORVEX_CLI, when set, is the command that starts it
// (for a cross-built program: its emulator and path).
#pragma once

#include <string>
#include <vector>

#include "ExitStatus.h"

// The exit statuses the tests expect, as the numbers a process returns.
constexpr int kSuccess = zorvex::cli::Code(zorvex::cli::ExitStatus::Success);
constexpr int kFault = zorvex::cli::Code(zorvex::cli::ExitStatus::ArithmeticFault);
constexpr int kUsage = zorvex::cli::Code(zorvex::cli::ExitStatus::UsageError);
constexpr int kWarning = zorvex::cli::Code(zorvex::cli::ExitStatus::Warning);
constexpr int kOutputError = zorvex::cli::Code(zorvex::cli::ExitStatus::OutputError);

// The lines of a program's output, without their line ends.
std::vector<std::string> Lines(const std::string& text);

struct CliResult {
  int status = -1;  // exit status, -1 when it did not exit normally
  std::string out;
  std::string err;
};

// `environment` replaces the inherited one entirely, so the locale is the
// test's choice ("C" unless it says otherwise).
CliResult RunCli(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment = {"LC_ALL=C"});

// Whether the program sees its arguments' bytes as given. Node hands a
// program its arguments decoded as UTF-8, every byte that is not UTF-8
// replaced by U+FFFD, so under Node this is false.
bool ArgumentBytesArriveUnchanged();

// The same with standard output going to the file `stdout_path` (opened for
// writing, "/dev/full" for a full disk); `out` stays empty.
CliResult RunCliWritingTo(const std::string& stdout_path, const std::vector<std::string>& arguments,
                          const std::vector<std::string>& environment = {"LC_ALL=C"});

// The same with standard input read from the file `stdin_path` (a batch's
// lines, or a directory for input that cannot be read).
CliResult RunCliReading(const std::string& stdin_path, const std::vector<std::string>& arguments,
                        const std::vector<std::string>& environment = {"LC_ALL=C"});
CliResult RunCliReadingWritingTo(const std::string& stdin_path, const std::string& stdout_path,
                                 const std::vector<std::string>& arguments,
                                 const std::vector<std::string>& environment = {"LC_ALL=C"});
