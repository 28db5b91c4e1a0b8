// SPDX-License-Identifier: MIT
// The real-number parse of float fields, in two steps: a scan that checks
// the text's form and finds its parts, and a correctly rounded conversion of
// those parts to a double.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvex {

// The parts of a real-number text, as views into the scanned text.
struct RealTextParts {
  bool negative = false;
  std::string_view sign;             // "+", "-" or empty, as written
  std::string_view integer_digits;   // before the separator, possibly empty
  std::string_view fraction_digits;  // after the separator, possibly empty
  bool has_exponent = false;         // "E" or "e" is written
  std::string_view exponent_digits;  // as written, possibly empty
  // 0 when the text has none; an exponent of more than 15 digits reads as
  // 10^15, which no text of digits can bring back into the double range.
  std::int64_t exponent = 0;
  std::string_view number;  // the text without the blanks around it
};

// Blanks, an optional sign, digits with at most one separator (at least one
// digit or the separator), optionally "E" or "e" with an optional sign and
// any number of digits, blanks, nothing else. Empty when the text does not
// have that form.
std::optional<RealTextParts> ScanRealText(std::string_view text, std::string_view separator);

// A number read from a text. A text whose value lies beyond the range of the
// type read (32-bit integer or double) reads as the nearer end of that range,
// and says so: a field takes it as out of range even where that end is its
// maximum.
struct ParsedNumber {
  double value = 0;
  bool beyond_range = false;
};

// The parts' value correctly rounded to double (to nearest, ties to even).
// A value beyond the double range gives the largest finite double with its
// sign; one too small for a double gives zero or a denormal; zero keeps its
// sign.
ParsedNumber ConvertRealParts(const RealTextParts& parts);

// Both steps: empty only when the text is not such a number.
std::optional<ParsedNumber> ParseRealText(std::string_view text, std::string_view separator);

// The value alone: beyond the double range the largest finite double with
// its sign.
std::optional<double> ParseReal(std::string_view text, std::string_view separator = ".");

}  // namespace zorvex
