// SPDX-License-Identifier: MIT
// A field a Calculate run read whose text is not a number, and what the run
// used in its place (the field's minimum).
#pragma once

#include <string>
#include <string_view>

#include "FieldModel.h"

namespace zorvex {

struct UnparsedRead {
  FieldId field;
  std::string text;        // the text as the run found it
  std::string value_used;  // the value the run used, as the field writes it ("1")

  // The sentence that tells the user, naming the field by its label and
  // quoting the text (see QuoteText):
  //   Clock Frequency [Hz] holds "abc", which is not an integer; the
  //   calculation used 1.
  //   Revolutions per min. holds "300,5", which is not a number (decimal
  //   separator "."); the calculation used 0.
  //   Clock Frequency [Hz] is empty; the calculation used 1.
  std::string Describe(std::string_view separator = ".") const;
};

}  // namespace zorvex
