// SPDX-License-Identifier: MIT
// Turns the program's arguments into settings and an ordered list of actions.
//
// Every argument is checked before anything runs, so a usage error leaves
// stdout untouched.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Action.h"
#include "DetailsOptions.h"

namespace zorvex::cli {

enum class OutputFormat {
  Table,           // every field, aligned, for people
  Json,            // every field, the warnings and the errors, for programs
  Csv,             // a sweep's rows
  CHeader,         // the registers as a C header (c)
  ShellVariables,  // the registers as KEY=value lines (env)
};

struct CommandLine {
  OutputFormat format = OutputFormat::Table;
  std::string decimal_separator;
  std::vector<Action> actions;
  bool as_typed = false;
  bool batch = false;                // --batch: the calculations come on standard input
  std::optional<std::string> sweep;  // --sweep's value, checked by PlanSweep (Sweep.h)
  DetailsSettings details;
};

// --help or --version: print this text and end with status 0.
struct InformationRequest {
  std::string text;
};

struct UsageError {
  std::string message;  // one line, without the hint to --help
};

using ParseOutcome = std::variant<CommandLine, InformationRequest, UsageError>;

// `arguments` excludes the program name; `locale_separator` is the decimal
// separator used when --decimal is not given.
ParseOutcome ParseCommandLine(const std::vector<std::string>& arguments,
                              std::string_view locale_separator);

// The action a friendly option ("--rpm") with `value` stands for, as it
// would be on the command line; nothing but a message when the value does
// not suit the option.
std::variant<Action, UsageError> FriendlyAction(std::string_view option, const std::string& value,
                                                bool as_typed, std::string_view separator);

}  // namespace zorvex::cli
