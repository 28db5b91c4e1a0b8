// SPDX-License-Identifier: MIT
// Many calculations in one run, for programs: each line read is one JSON
// array of the arguments a run takes, and each is answered by one line, the
// JSON object --format=json prints for them with the run's exit status.
#pragma once

#include <istream>
#include <ostream>
#include <string_view>

namespace zorvex::cli {

// Answers every line of `in` on `out`, in order, blank lines skipped; warnings
// and errors go to `err` as well, after the line's number. A line that is not
// a JSON array of strings, or that a run would not take, is answered with its
// error and the usage error status; the batch goes on. Each line's arguments
// are read with `default_separator` standing for the locale's. Stops early
// once `out` fails.
//
// A line's object: "fields", "values", "warnings", "errors" as a single run's,
// then "exit", the status that run would have ended with, and "line", the
// line's number. A line not run: "usage_error" (the message, which starts
// with "line N: "), "exit" and "line".
void RunBatch(std::istream& in, std::ostream& out, std::ostream& err,
              std::string_view default_separator);

}  // namespace zorvex::cli
