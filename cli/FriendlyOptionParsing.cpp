// SPDX-License-Identifier: MIT
#include "FriendlyOptionParsing.h"

#include <algorithm>
#include <variant>

#include "CommandLine.h"
#include "FriendlyOptions.h"
#include "QuotedText.h"

namespace zorvex::cli {

bool IsFriendlyOptionName(std::string_view name) {
  return std::any_of(FriendlyOptions().begin(), FriendlyOptions().end(),
                     [name](const FriendlyOption& option) { return name == option.name; });
}

FriendlyOptionsRead ReadFriendlyOptions(const std::vector<std::string>& arguments,
                                        std::string_view separator) {
  // Every option but the friendly ones is unknown here; a value may follow
  // its option as the next argument ("--rpm -5").
  bool value_follows = false;
  for (const std::string& argument : arguments) {
    const bool is_option = argument.size() > 1 && argument.front() == '-';
    if (is_option && !value_follows &&
        !IsFriendlyOptionName(argument.substr(0, argument.find('=')))) {
      return {{}, "unknown option " + QuoteText(argument)};
    }
    value_follows = !value_follows && IsFriendlyOptionName(argument);
  }
  const ParseOutcome outcome = ParseCommandLine(arguments, separator);
  if (const auto* command_line = std::get_if<CommandLine>(&outcome)) {
    return {command_line->actions, {}};
  }
  if (const auto* error = std::get_if<UsageError>(&outcome)) return {{}, error->message};
  return {{}, "cannot read the options"};  // --help and --version were refused above
}

}  // namespace zorvex::cli
