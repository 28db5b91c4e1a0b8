// SPDX-License-Identifier: MIT
// The exit statuses of zorvexcalc-cli, with the meanings its --help lists.
#pragma once

#include <array>

namespace zorvex::cli {

enum class ExitStatus {
  Success = 0,
  ArithmeticFault = 1,  // a fault ended a Calculate run
  UsageError = 2,       // the command line was not understood; nothing ran
  Warning = 3,          // an answer differs from the question: see the warnings
  InternalError = 70,   // a fault of the program itself (sysexits' EX_SOFTWARE)
  OutputError = 74,     // standard output could not be written, or a batch's input
                        // could not be read (sysexits' EX_IOERR)
};

struct ExitStatusMeaning {
  ExitStatus status;
  const char* meaning;
};

inline constexpr std::array<ExitStatusMeaning, 6> kExitStatusMeanings{{
    {ExitStatus::Success, "success"},
    {ExitStatus::ArithmeticFault, "an arithmetic fault ended a Calculate run"},
    {ExitStatus::UsageError, "usage error: nothing was calculated"},
    {ExitStatus::Warning,
     "a warning: a value clamped, not a number or not used; a request unreached"},
    {ExitStatus::InternalError, "internal error"},
    {ExitStatus::OutputError,
     "standard output could not be written in full, or --batch's input not read"},
}};

constexpr int Code(ExitStatus status) { return static_cast<int>(status); }

}  // namespace zorvex::cli
