// SPDX-License-Identifier: MIT
#include "NearestNames.h"

#include <algorithm>
#include <cctype>

namespace zorvex::cli {

namespace {

// Finds the known names within a few typing slips of a given one and words them as a question.
// NearestNames brings both sides to lower case without leading dashes, measures each pair with
// EditDistance and keeps the closest, which DidYouMean then joins into a sentence.
std::string Comparable(std::string_view name) {
  // For a name of dashes only the search gives npos, which min() cuts to the full length, leaving
  // "".
  name.remove_prefix(std::min(name.find_first_not_of('-'), name.size()));
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The optimal string alignment distance: insertions, deletions,
// substitutions and transpositions of neighbours ("rmp" is one from "rpm").
std::size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      // For "rmp" and "rpm" at i = j = 3 the last two letters are crossed, so the cost is d[1][1]
      // + 1 = 1 instead of 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

std::vector<std::string> NearestNames(std::string_view typed,
                                      const std::vector<std::string>& names) {
  const std::string wanted = Comparable(typed);
  // Longer than any name, the text cannot be a slip; it is not compared.
  constexpr std::size_t kLongestCompared = 64;
  if (wanted.size() > kLongestCompared) return {};
  // Starts as the largest distance allowed and shrinks to the best one found: 5 letters allow 1
  // edit, 6 allow 2. A closer name discards those found so far, an equal one joins them.
  std::size_t nearest = std::max<std::size_t>(1, wanted.size() / 3);
  std::vector<std::string> found;
  for (const std::string& name : names) {
    const std::size_t distance = EditDistance(wanted, Comparable(name));
    if (distance < nearest) found.clear();
    if (distance <= nearest) {
      nearest = distance;
      found.push_back(name);
    }
  }
  return found;
}

std::string DidYouMean(const std::vector<std::string>& names) {
  if (names.empty()) return "";
  std::string text = "did you mean " + names.front();
  for (std::size_t i = 1; i < names.size(); ++i) {
    text += (i + 1 == names.size() ? " or " : ", ") + names[i];
  }
  return text + "?";
}

}  // namespace zorvex::cli
