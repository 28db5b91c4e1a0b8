// SPDX-License-Identifier: MIT
#include "RealParse.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace zorvex {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads from `text` at `i` while the predicate holds; returns what it read.
template <typename Predicate>
std::string_view TakeWhile(std::string_view text, std::size_t& i, Predicate holds) {
  const std::size_t start = i;
  while (i < text.size() && holds(text[i])) ++i;
  return text.substr(start, i - start);
}

// The sign at `i`, if any, as written.
std::string_view TakeSign(std::string_view text, std::size_t& i) {
  if (i >= text.size() || (text[i] != '+' && text[i] != '-')) return {};
  return text.substr(i++, 1);
}

// Exponent digits of any count. Past 10^15 the value stays there: a text
// would need that many digits to move the point back into the double range.
std::int64_t TakeExponentDigits(std::string_view text, std::size_t& i) {
  constexpr std::int64_t kSaturated = 1'000'000'000'000'000;
  std::int64_t value = 0;
  while (i < text.size() && IsDigit(text[i])) {
    value = std::min(value * 10 + (text[i++] - '0'), kSaturated);
  }
  return value;
}

// The decimal exponent m of the value's first significant digit, so that the
// value lies in [10^(m-1), 10^m), and its significant digits; none for zero.
struct Significand {
  std::string_view integer_digits;   // without leading zeros
  std::string_view fraction_digits;  // without leading zeros if the integer has none
  std::int64_t magnitude = 0;
};

std::optional<Significand> SignificandOf(const RealTextParts& parts) {
  Significand s;
  const std::size_t integer_start = parts.integer_digits.find_first_not_of('0');
  if (integer_start != std::string_view::npos) {
    s.integer_digits = parts.integer_digits.substr(integer_start);
    s.fraction_digits = parts.fraction_digits;
    s.magnitude = static_cast<std::int64_t>(s.integer_digits.size()) + parts.exponent;
    return s;
  }
  const std::size_t fraction_start = parts.fraction_digits.find_first_not_of('0');
  if (fraction_start == std::string_view::npos) return std::nullopt;
  s.fraction_digits = parts.fraction_digits.substr(fraction_start);
  s.magnitude = parts.exponent - static_cast<std::int64_t>(fraction_start);
  return s;
}

}  // namespace

std::optional<RealTextParts> ScanRealText(std::string_view text, std::string_view separator) {
  const auto blank = [](char c) { return c == ' '; };
  std::size_t i = 0;
  TakeWhile(text, i, blank);
  const std::size_t start = i;
  RealTextParts parts;
  parts.sign = TakeSign(text, i);
  parts.negative = parts.sign == "-";
  parts.integer_digits = TakeWhile(text, i, IsDigit);
  const bool has_separator = !separator.empty() && text.substr(i).starts_with(separator);
  if (has_separator) {
    i += separator.size();
    parts.fraction_digits = TakeWhile(text, i, IsDigit);
  }
  if (parts.integer_digits.empty() && !has_separator) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    parts.has_exponent = true;
    const bool negative_exponent = TakeSign(text, i) == "-";
    const std::size_t digits_start = i;
    const std::int64_t exponent = TakeExponentDigits(text, i);
    parts.exponent_digits = text.substr(digits_start, i - digits_start);
    parts.exponent = negative_exponent ? -exponent : exponent;
  }
  parts.number = text.substr(start, i - start);
  TakeWhile(text, i, blank);
  if (i != text.size()) return std::nullopt;
  return parts;
}

ParsedNumber ConvertRealParts(const RealTextParts& parts) {
  const double sign = parts.negative ? -1 : 1;
  const ParsedNumber beyond{sign * std::numeric_limits<double>::max(), true};
  const auto significand = SignificandOf(parts);
  if (!significand) return {sign * 0.0};
  // 10^309 and more lie beyond the largest double, below 10^-330 lies
  // nearer to zero than to the smallest denormal.
  if (significand->magnitude > 310) return beyond;
  if (significand->magnitude < -330) return {sign * 0.0};

  // fast_float reads "0.digitsEmagnitude" with "." whatever the field's
  // separator is; most texts fit a buffer on the stack.
  const std::string exponent = std::to_string(significand->magnitude);
  const std::size_t length = significand->integer_digits.size() +
                             significand->fraction_digits.size() + exponent.size() + 3;
  char stack_buffer[128];
  std::string heap_buffer;
  char* normal = stack_buffer;
  if (length > sizeof stack_buffer) {
    heap_buffer.resize(length);
    normal = heap_buffer.data();
  }
  char* out = normal;
  *out++ = '0';
  *out++ = '.';
  out = std::copy(significand->integer_digits.begin(), significand->integer_digits.end(), out);
  out = std::copy(significand->fraction_digits.begin(), significand->fraction_digits.end(), out);
  *out++ = 'e';
  out = std::copy(exponent.begin(), exponent.end(), out);

  double value = 0;
  fast_float::from_chars(normal, out, value);  // the form is known to be valid
  if (std::isinf(value)) return beyond;
  return {sign * value};
}

std::optional<ParsedNumber> ParseRealText(std::string_view text, std::string_view separator) {
  const auto parts = ScanRealText(text, separator);
  if (!parts) return std::nullopt;
  return ConvertRealParts(*parts);
}

std::optional<double> ParseReal(std::string_view text, std::string_view separator) {
  const auto parsed = ParseRealText(text, separator);
  if (!parsed) return std::nullopt;
  return parsed->value;
}

}  // namespace zorvex
