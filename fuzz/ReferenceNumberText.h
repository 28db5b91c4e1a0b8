// SPDX-License-Identifier: MIT
// Independent reference implementations of the number text rules, written
// differently from the core's: the text forms are anchored regular
// expressions around the escaped separator, the values come from the C
// library's conversions, so that the fuzz targets can compare the two on
// any input. std::regex recurses once per character: texts of up to a few
// thousand characters only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvex::fuzz {

// A decimal number as 0.digits times 10^exponent; the digits carry no
// leading or trailing zeros, and none at all means zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  long exponent = 0;
  bool operator==(const Decimal&) const = default;
};

// The decimal a real-number text stands for, if the whole text matches the
// form a float field accepts (regardless of whether the value fits a double).
std::optional<Decimal> ReadRealForm(std::string_view text, std::string_view separator);

// The decimal correctly rounded to double by the C library; beyond the
// double range (where the library gives an infinity) the largest finite
// double with the sign.
double ReferenceToDouble(const Decimal& decimal);
bool ReferenceBeyondDoubleRange(const Decimal& decimal);

// The general and fixed number texts, built on the C library's correctly
// rounded 18-digit image of the value.
std::string ReferenceGeneralText(long double x, std::string_view separator, int digits);
std::string ReferenceFixedText(long double x, std::string_view separator);

// Whether a text matches the written forms: sign, digits, separator,
// exponent, digit count and the choice of notation.
bool HasGeneralForm(std::string_view text, std::string_view separator, int digits);
bool HasFixedForm(std::string_view text, std::string_view separator);

// The integer field's reading of a text, by the C library's conversions; a
// decimal beyond 32 bits reads as the nearer end of the 32-bit range.
struct ReferenceInteger {
  std::int32_t value;
  bool beyond_range;  // a decimal beyond 32 bits
};
std::optional<ReferenceInteger> ReferenceParseInteger(std::string_view text);

}  // namespace zorvex::fuzz
