// SPDX-License-Identifier: MIT
// Turns the program's arguments into settings and an ordered list of actions.
//
// Every argument is checked before anything runs, so a usage error leaves
// stdout untouched.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Action.h"
#include "DetailsOptions.h"

namespace zorvex::cli {

enum class OutputFormat { Table, Json };

struct CommandLine {
  OutputFormat format = OutputFormat::Table;
  std::string decimal_separator;
  std::vector<Action> actions;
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

}  // namespace zorvex::cli
