#include "ReferenceNumberText.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zorvex::fuzz {

namespace {

bool AllDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view DigitRun(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  return text.substr(from, end - from);
}

std::string_view WithoutLeadingZeros(std::string_view s) {
  const auto first = s.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view{} : s.substr(first);
}

// The exponent digits are read until their value reaches 500; a digit left
// over spoils the text. Without leading zeros that means: up to three
// digits, or four whose first three are below 500.
std::optional<long> ExponentValue(std::string_view digits) {
  const std::string_view significant = WithoutLeadingZeros(digits);
  if (significant.size() > 4) return std::nullopt;
  if (significant.size() == 4 && std::stol(std::string(significant.substr(0, 3))) >= 500) {
    return std::nullopt;
  }
  return significant.empty() ? 0 : std::stol(std::string(significant));
}

// The exact value rounded to 18 significant digits by the C library:
// the digits and the exponent E of 0.digits times 10^E.
std::pair<std::string, int> EighteenDigitImage(long double magnitude) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);  // d.ddddddddddddddddde+XX
  std::string digits(1, buffer[0]);
  digits.append(buffer + 2, 17);
  return {digits, std::atoi(buffer + 20) + 1};
}

// Keeps `keep` digits and adds one in the last kept place when the first
// digit dropped is 5 or more; an overflowing carry moves the exponent.
std::pair<std::string, int> RoundHalfUp(std::string digits, int exponent, int keep) {
  if (keep < 0) return {"", exponent};
  const bool up = keep < static_cast<int>(digits.size()) && digits[static_cast<std::size_t>(keep)] >= '5';
  digits.resize(std::min(digits.size(), static_cast<std::size_t>(keep)));
  if (up) {
    std::string bumped = "0" + digits;  // room for the carry
    for (auto it = bumped.rbegin(); it != bumped.rend(); ++it) {
      if (*it != '9') {
        ++*it;
        break;
      }
      *it = '0';
    }
    if (bumped.front() == '1') {
      ++exponent;
      digits = bumped.substr(0, std::max(keep, 1));
    } else {
      digits = bumped.substr(1);
    }
  }
  digits.erase(digits.find_last_not_of('0') + 1);
  return {digits, exponent};
}

std::string NonFinite(long double x) {
  if (std::isnan(x)) return "NAN";
  return x < 0 ? "-INF" : "INF";
}

}  // namespace

std::optional<Decimal> ReadRealForm(std::string_view text, std::string_view separator) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  Decimal result;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) result.negative = text[i++] == '-';
  const std::string_view integer_part = DigitRun(text, i);
  i += integer_part.size();
  std::string_view fraction_part;
  bool separator_seen = false;
  if (!separator.empty() && text.substr(i, separator.size()) == separator) {
    separator_seen = true;
    fraction_part = DigitRun(text, i + separator.size());
    i += separator.size() + fraction_part.size();
  }
  if (integer_part.empty() && fraction_part.empty() && !separator_seen) return std::nullopt;
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negative_exponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative_exponent = text[i++] == '-';
    const std::string_view digits = DigitRun(text, i);
    i += digits.size();
    const auto value = ExponentValue(digits);
    if (!value) return std::nullopt;
    exponent = negative_exponent ? -*value : *value;
  }
  if (text.substr(i).find_first_not_of(' ') != std::string_view::npos) return std::nullopt;

  const std::string all = std::string(integer_part) + std::string(fraction_part);
  const auto first = all.find_first_not_of('0');
  if (first == std::string::npos) return result;  // zero, keeping its sign
  result.digits = all.substr(first);
  result.digits.erase(result.digits.find_last_not_of('0') + 1);
  result.exponent = static_cast<long>(integer_part.size()) - static_cast<long>(first) + exponent;
  return result;
}

std::optional<double> ReferenceToDouble(const Decimal& decimal) {
  std::string text = decimal.negative ? "-" : "";
  text += decimal.digits.empty() ? "0" : "0." + decimal.digits + "e" + std::to_string(decimal.exponent);
  const double value = std::strtod(text.c_str(), nullptr);
  if (std::isinf(value)) return std::nullopt;
  return value;
}

std::string ReferenceGeneralText(long double x, std::string_view separator, int digits) {
  if (!std::isfinite(x)) return NonFinite(x);
  if (x == 0) return "0";
  const auto [image, image_exponent] = EighteenDigitImage(std::fabs(x));
  const auto [d, e] = RoundHalfUp(image, image_exponent, digits);
  const int count = static_cast<int>(d.size());
  std::string text = x < 0 ? "-" : "";
  const std::string sep(separator);
  if (e >= -3 && e <= digits) {
    if (e <= 0) return text + "0" + sep + std::string(static_cast<std::size_t>(-e), '0') + d;
    std::string integer = d.substr(0, static_cast<std::size_t>(std::min(e, count)));
    integer.resize(static_cast<std::size_t>(e), '0');
    text += integer;
    if (count > e) text += sep + d.substr(static_cast<std::size_t>(e));
    return text;
  }
  text += d.substr(0, 1);
  if (count > 1) text += sep + d.substr(1);
  return text + "E" + std::to_string(e - 1);
}

std::string ReferenceFixedText(long double x, std::string_view separator) {
  if (!std::isfinite(x)) return NonFinite(x);
  const std::string sep(separator);
  const std::string zero = "0" + sep + "000000";
  if (x == 0) return zero;
  const auto [image, image_exponent] = EighteenDigitImage(std::fabs(x));
  const auto [d, e] = RoundHalfUp(image, image_exponent, std::min(12, image_exponent + 6));
  if (d.empty()) return zero;
  if (e > 12) return ReferenceGeneralText(x, separator, 12);
  std::string integer = "0";
  std::string fraction;
  if (e <= 0) {
    fraction = std::string(static_cast<std::size_t>(-e), '0') + d;
  } else {
    integer = d.substr(0, static_cast<std::size_t>(std::min<int>(e, static_cast<int>(d.size()))));
    integer.resize(static_cast<std::size_t>(e), '0');
    if (static_cast<int>(d.size()) > e) fraction = d.substr(static_cast<std::size_t>(e));
  }
  fraction.resize(6, '0');
  return (x < 0 ? "-" : "") + integer + sep + fraction;
}

bool HasGeneralForm(std::string_view text, std::string_view separator, int digits) {
  if (text == "0") return true;
  if (text.starts_with('-')) text.remove_prefix(1);
  const auto e_at = text.find('E');
  if (e_at != std::string_view::npos) {
    std::string_view mantissa = text.substr(0, e_at);
    std::string_view exponent = text.substr(e_at + 1);
    if (exponent.starts_with('-')) exponent.remove_prefix(1);
    if (exponent.empty() || !AllDigits(exponent) || exponent.front() == '0') return false;
    const long e = std::stol(std::string(text.substr(e_at + 1))) + 1;
    if (e >= -3 && e <= digits) return false;  // belongs in fixed notation
    if (mantissa.empty() || mantissa.front() < '1' || mantissa.front() > '9') return false;
    mantissa.remove_prefix(1);
    if (mantissa.empty()) return true;
    if (!mantissa.starts_with(separator)) return false;
    mantissa.remove_prefix(separator.size());
    return !mantissa.empty() && AllDigits(mantissa) && mantissa.back() != '0' &&
           static_cast<int>(mantissa.size()) + 1 <= digits;
  }
  const auto sep_at = separator.empty() ? std::string_view::npos : text.find(separator);
  const std::string_view integer = text.substr(0, sep_at);
  const std::string_view fraction =
      sep_at == std::string_view::npos ? std::string_view{} : text.substr(sep_at + separator.size());
  if (integer.empty() || !AllDigits(integer) || !AllDigits(fraction)) return false;
  if (sep_at != std::string_view::npos && (fraction.empty() || fraction.back() == '0')) return false;
  if (integer == "0") {
    const auto zeros = fraction.find_first_not_of('0');
    if (zeros == std::string_view::npos || zeros > 3) return false;  // E below -3
    return static_cast<int>(fraction.size() - zeros) <= digits;
  }
  if (integer.front() == '0' || static_cast<int>(integer.size()) > digits) return false;
  std::string all = std::string(integer) + std::string(fraction);
  all.erase(all.find_last_not_of('0') + 1);
  return static_cast<int>(all.size()) <= digits;
}

bool HasFixedForm(std::string_view text, std::string_view separator) {
  if (text.find('E') != std::string_view::npos) {
    std::string_view magnitude = text.starts_with('-') ? text.substr(1) : text;
    const auto exponent = std::stol(std::string(magnitude.substr(magnitude.find('E') + 1)));
    return exponent >= 12 && HasGeneralForm(text, separator, 12);
  }
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  const auto sep_at = text.find(separator);
  if (separator.empty() || sep_at == std::string_view::npos) return false;
  const std::string_view integer = text.substr(0, sep_at);
  const std::string_view fraction = text.substr(sep_at + separator.size());
  if (integer.empty() || !AllDigits(integer) || fraction.size() != 6 || !AllDigits(fraction)) {
    return false;
  }
  if (integer.size() > 1 && integer.front() == '0') return false;
  if (integer.size() > 12) return false;
  const std::string all = std::string(WithoutLeadingZeros(std::string(integer) + std::string(fraction)));
  if (negative && all.empty()) return false;  // no "-0.000000"
  const auto last = all.find_last_not_of('0');
  return all.empty() || last + 1 <= 12;
}

std::optional<std::int32_t> ReferenceParseInteger(std::string_view text) {
  const auto start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);
  std::string_view hex;
  bool is_hex = true;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    hex = text.substr(2);
  } else if (text.front() == '$' || text.front() == 'x' || text.front() == 'X') {
    hex = text.substr(1);
  } else {
    is_hex = false;
  }
  if (is_hex) {
    const bool all_hex = std::all_of(hex.begin(), hex.end(),
                                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (hex.empty() || !all_hex || WithoutLeadingZeros(hex).size() > 8) return std::nullopt;
    const auto pattern = static_cast<std::uint32_t>(std::strtoul(std::string(hex).c_str(), nullptr, 16));
    return static_cast<std::int32_t>(pattern);
  }
  std::string_view digits = text;
  if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
  if (digits.empty() || !AllDigits(digits) || WithoutLeadingZeros(digits).size() > 10) return std::nullopt;
  const long long value = std::strtoll(std::string(text).c_str(), nullptr, 10);
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace zorvex::fuzz
