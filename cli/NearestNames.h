// SPDX-License-Identifier: MIT
// The known names closest to a misspelt one, for "did you mean ...?".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvex::cli {

// The names at the smallest edit distance from `typed` (letters inserted,
// removed, replaced or two neighbours swapped, case and leading dashes
// ignored), in the order given; none when even the nearest lies too far to
// be a slip: more than one edit in three letters of `typed`, at least one.
std::vector<std::string> NearestNames(std::string_view typed,
                                      const std::vector<std::string>& names);

// "did you mean --rpm?", "did you mean --rps or --rpm?"; "" for no names.
std::string DidYouMean(const std::vector<std::string>& names);

}  // namespace zorvex::cli
