// SPDX-License-Identifier: MIT
// The values a sweep steps through, from its FROM:TO:STEP, each written as
// an exact decimal text: 100:3000:100 gives 100, 200, ..., 3000, and
// 0.1:0.3:0.1 gives 0.1, 0.2, 0.3, never 0.30000000000000004.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace zorvex::cli {

inline constexpr std::size_t kMostSweepRows = 1'000'000;

class SweepValues {
 public:
  std::size_t Count() const { return count_; }
  // The value of row `row` (from 0), with `separator` as its decimal separator.
  std::string Text(std::size_t row, std::string_view separator) const;

 private:
  friend std::variant<SweepValues, std::string> ReadSweepValues(std::string_view from,
                                                                std::string_view to,
                                                                std::string_view step,
                                                                std::string_view separator);
  // Every value is a whole number of 10^-scale_.
  std::int64_t first_ = 0;
  std::int64_t step_ = 0;  // added per row, or the factor per row
  bool multiplies_ = false;
  int scale_ = 0;
  std::size_t count_ = 0;
};

// FROM and TO are decimal numbers with `separator` as their decimal
// separator, at most 18 digits each; STEP is one too, not 0, leading from
// FROM towards TO, or "xN", N a whole number from 2, for FROM, FROM*N,
// FROM*N*N, ... up to TO (FROM above 0). Too many rows (kMostSweepRows)
// are refused. On a mistake: what is wrong, for a message.
std::variant<SweepValues, std::string> ReadSweepValues(std::string_view from, std::string_view to,
                                                       std::string_view step,
                                                       std::string_view separator);

}  // namespace zorvex::cli
