// SPDX-License-Identifier: MIT
// What opening a link tells the person: each value of the link that was not
// used, or not used as given, and why.
#pragma once

#include <optional>
#include <string>

#include "FieldModel.h"

namespace zorvex {

struct LinkNotice {
  enum class Reason {
    // Found by reading the link; the pair is not used.
    NoSettings,     // a whole link with nothing after "#"
    MalformedPair,  // no "=" in it
    BadEncoding,    // a "%" without two hexadecimal digits after it
    NotText,        // the value is not UTF-8 text, or holds a control character
    UnknownKey,     // no field has that key
    RepeatedKey,    // the key was given before; the first value is used
    TooLong,        // the value is longer than a field's text may be here
    NotAnItem,      // the microsteps value is not one of the choice's items
    More,           // the count of further pairs not used, past the listed ones
    // Found by typing the values: the field holds or reads something else.
    NotANumber,        // the text is not a number: the calculation reads the minimum
    ChangedOnLeaving,  // leaving the field clamped the value
    // Found after the Calculate run.
    NotShown,  // a value of the link that another of its values decided
  };
  Reason reason;
  std::optional<FieldId> field;  // the field concerned, when a key named one
  std::string message;           // one sentence; quotes the link's text shortened
};

}  // namespace zorvex
