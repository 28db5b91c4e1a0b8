// The real-number parse of float fields, in two steps: a scan that checks
// the text's form and finds its parts, and a correctly rounded conversion of
// those parts to a double.
#pragma once

#include <optional>
#include <string_view>

namespace zorvex {

// The parts of a real-number text, as views into the scanned text.
struct RealTextParts {
  bool negative = false;
  std::string_view integer_digits;   // before the separator, possibly empty
  std::string_view fraction_digits;  // after the separator, possibly empty
  long exponent = 0;                 // 0 when the text has none
};

// Blanks, an optional sign, digits with at most one separator (at least one
// digit or the separator), optionally "E" or "e" with an optional sign and
// digits read only until their value reaches 500, blanks, nothing else.
// Empty when the text does not have that form.
std::optional<RealTextParts> ScanRealText(std::string_view text, std::string_view separator);

// The parts' value correctly rounded to double (to nearest, ties to even);
// empty beyond the double range. A value too small for a double gives zero
// or a denormal; zero keeps its sign.
std::optional<double> ConvertRealParts(const RealTextParts& parts);

// Both steps: empty when the text is not such a number or lies beyond the
// double range.
std::optional<double> ParseReal(std::string_view text, std::string_view separator = ".");

}  // namespace zorvex
