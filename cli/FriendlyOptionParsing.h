// SPDX-License-Identifier: MIT
// The friendly options alone (FriendlyOptions.h), as the window's program
// takes them to open with its fields filled: read by this program's own
// parser, with the same rules; any other option is refused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Action.h"

namespace zorvex::cli {

struct FriendlyOptionsRead {
  std::vector<Action> actions;
  std::string error;  // one line when the options cannot be used; empty otherwise
};

// `arguments` holds the options and their values only; `separator` is the
// decimal separator of the real numbers.
FriendlyOptionsRead ReadFriendlyOptions(const std::vector<std::string>& arguments,
                                        std::string_view separator);

// Whether `name` ("--rpm") is a friendly option's.
bool IsFriendlyOptionName(std::string_view name);

}  // namespace zorvex::cli
