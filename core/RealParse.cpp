#include "RealParse.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <cmath>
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

bool TakeSign(std::string_view text, std::size_t& i) {
  if (i >= text.size() || (text[i] != '+' && text[i] != '-')) return false;
  return text[i++] == '-';
}

// Exponent digits count only until their value reaches 500; a digit after
// that is left in the text, which then does not parse.
long TakeExponentDigits(std::string_view text, std::size_t& i) {
  long value = 0;
  while (i < text.size() && IsDigit(text[i]) && value < 500) value = value * 10 + (text[i++] - '0');
  return value;
}

}  // namespace

std::optional<RealTextParts> ScanRealText(std::string_view text, std::string_view separator) {
  const auto blank = [](char c) { return c == ' '; };
  std::size_t i = 0;
  TakeWhile(text, i, blank);
  RealTextParts parts;
  parts.negative = TakeSign(text, i);
  parts.integer_digits = TakeWhile(text, i, IsDigit);
  const bool has_separator = !separator.empty() && text.substr(i).starts_with(separator);
  if (has_separator) {
    i += separator.size();
    parts.fraction_digits = TakeWhile(text, i, IsDigit);
  }
  if (parts.integer_digits.empty() && !has_separator) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool negative_exponent = TakeSign(text, i);
    const long exponent = TakeExponentDigits(text, i);
    parts.exponent = negative_exponent ? -exponent : exponent;
  }
  TakeWhile(text, i, blank);
  if (i != text.size()) return std::nullopt;
  return parts;
}

std::optional<double> ConvertRealParts(const RealTextParts& parts) {
  // fast_float reads "digits.digitsEexponent" with "." whatever the field's
  // separator is; most texts fit a buffer on the stack.
  const std::string exponent = std::to_string(parts.exponent);
  const std::size_t length =
      parts.integer_digits.size() + parts.fraction_digits.size() + exponent.size() + 3;
  char stack_buffer[128];
  std::string heap_buffer;
  char* normal = stack_buffer;
  if (length > sizeof stack_buffer) {
    heap_buffer.resize(length);
    normal = heap_buffer.data();
  }
  char* out = normal;
  *out++ = '0';  // a digit before the point even for ".5"
  out = std::copy(parts.integer_digits.begin(), parts.integer_digits.end(), out);
  *out++ = '.';
  out = std::copy(parts.fraction_digits.begin(), parts.fraction_digits.end(), out);
  *out++ = 'e';
  out = std::copy(exponent.begin(), exponent.end(), out);

  double value = 0;
  const auto result = fast_float::from_chars(normal, out, value);
  if (result.ec != std::errc() || result.ptr != out || std::isinf(value)) return std::nullopt;
  return parts.negative ? -value : value;
}

std::optional<double> ParseReal(std::string_view text, std::string_view separator) {
  const auto parts = ScanRealText(text, separator);
  if (!parts) return std::nullopt;
  return ConvertRealParts(*parts);
}

}  // namespace zorvex
