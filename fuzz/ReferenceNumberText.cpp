// SPDX-License-Identifier: MIT
#include "ReferenceNumberText.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <regex>

namespace zorvex::fuzz {

namespace {

bool AllDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view WithoutLeadingZeros(std::string_view s) {
  const auto first = s.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view{} : s.substr(first);
}

// Every byte of the separator as a \xHH escape, so that any separator is
// matched literally; no separator matches nothing.
std::string Escaped(std::string_view separator) {
  if (separator.empty()) return "(?!)";
  std::string escaped;
  char hex[8];
  for (unsigned char c : separator) {
    std::snprintf(hex, sizeof hex, "\\x%02X", c);
    escaped += hex;
  }
  return escaped;
}

// The anchored forms, built around one escaped separator S.
struct SeparatorPatterns {
  // Blanks, sign, digits, S and digits, exponent of any number of digits,
  // blanks.
  std::regex real;
  std::regex general_small;       // -0S000ddd
  std::regex general_large;       // -ddd or -dddSddd
  std::regex general_scientific;  // -dSdddE-dd
  std::regex fixed;               // -dddSdddddd

  explicit SeparatorPatterns(const std::string& s)
      : real("^ *([+-]?)([0-9]*)(?:(" + s + ")([0-9]*))?(?:[eE]([+-]?)0*([0-9]*))? *$"),
        general_small("^-?0" + s + "0{0,3}([1-9](?:[0-9]*[1-9])?)$"),
        general_large("^-?([1-9][0-9]*)(?:" + s + "([0-9]*[1-9]))?$"),
        general_scientific("^-?[1-9](?:" + s + "([0-9]*[1-9]))?E(-)?([1-9][0-9]*)$"),
        fixed("^(-)?(0|[1-9][0-9]{0,11})" + s + "([0-9]{6})$") {}
};

// Compiled once per separator; the fuzz targets use only a few at a time.
const SeparatorPatterns& Patterns(std::string_view separator) {
  static std::map<std::string, std::unique_ptr<SeparatorPatterns>, std::less<>> cache;
  if (cache.size() > 256) cache.clear();
  auto it = cache.find(separator);
  if (it == cache.end()) {
    it = cache.emplace(separator, std::make_unique<SeparatorPatterns>(Escaped(separator))).first;
  }
  return *it->second;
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
  const bool up =
      keep < static_cast<int>(digits.size()) && digits[static_cast<std::size_t>(keep)] >= '5';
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
  std::match_results<std::string_view::const_iterator> m;
  if (!std::regex_match(text.begin(), text.end(), m, Patterns(separator).real)) return std::nullopt;
  const std::string integer = m[2].str();
  const bool has_separator = m[3].matched;
  if (integer.empty() && !has_separator) return std::nullopt;

  Decimal result;
  result.negative = m[1].str() == "-";
  // An exponent of more than 17 digits is far beyond any that a text's
  // digits can bring back into the double range: 10^17 stands for it.
  const std::string exponent_digits = m[6].str();
  const long exponent = exponent_digits.empty()       ? 0
                        : exponent_digits.size() > 17 ? 100000000000000000L
                                                      : std::stol(exponent_digits);
  // The number is 0.<integer><fraction> times 10^(integer length + exponent);
  // leading zeros move the point, trailing ones do not count.
  std::string digits = integer + m[4].str();
  const std::size_t leading = std::min(digits.find_first_not_of('0'), digits.size());
  digits.erase(0, leading);
  digits.erase(digits.find_last_not_of('0') + 1);
  if (digits.empty()) return result;  // zero, keeping its sign
  result.digits = digits;
  result.exponent = static_cast<long>(integer.size()) - static_cast<long>(leading) +
                    (m[5].str() == "-" ? -exponent : exponent);
  return result;
}

namespace {

double LibraryDouble(const Decimal& decimal) {
  std::string text = decimal.negative ? "-" : "";
  text +=
      decimal.digits.empty() ? "0" : "0." + decimal.digits + "e" + std::to_string(decimal.exponent);
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace

double ReferenceToDouble(const Decimal& decimal) {
  const double value = LibraryDouble(decimal);
  if (std::isinf(value)) return std::copysign(DBL_MAX, value);
  return value;
}

bool ReferenceBeyondDoubleRange(const Decimal& decimal) {
  return std::isinf(LibraryDouble(decimal));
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
  const SeparatorPatterns& patterns = Patterns(separator);
  std::match_results<std::string_view::const_iterator> m;
  if (std::regex_match(text.begin(), text.end(), m, patterns.general_small)) {
    return m.length(1) <= digits;  // 0.000ddd: the digits after the zeros
  }
  if (std::regex_match(text.begin(), text.end(), m, patterns.general_large)) {
    return m.length(1) <= digits && m.length(1) + m.length(2) <= digits;
  }
  if (std::regex_match(text.begin(), text.end(), m, patterns.general_scientific)) {
    // Scientific only where fixed notation does not apply: 10^-5 and below,
    // 10^digits and above.
    const long exponent = std::stol(m[3].str());
    const bool outside_fixed = m[2].matched ? exponent >= 5 : exponent >= digits;
    return outside_fixed && 1 + m.length(1) <= digits;
  }
  return false;
}

bool HasFixedForm(std::string_view text, std::string_view separator) {
  if (text.find('E') != std::string_view::npos) {
    // Beyond 12 integer digits: the general text with 12 digits, which is
    // then always scientific with an exponent of at least 12.
    return text.find("E-") == std::string_view::npos && HasGeneralForm(text, separator, 12);
  }
  std::match_results<std::string_view::const_iterator> m;
  if (!std::regex_match(text.begin(), text.end(), m, Patterns(separator).fixed)) return false;
  std::string significant = m[2].str() + m[3].str();
  significant.erase(0, std::min(significant.find_first_not_of('0'), significant.size()));
  if (significant.empty()) return !m[1].matched;  // zero has no sign
  significant.erase(significant.find_last_not_of('0') + 1);
  return significant.size() <= 12;
}

std::optional<ReferenceInteger> ReferenceParseInteger(std::string_view text) {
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
    const bool all_hex = std::all_of(hex.begin(), hex.end(), [](char c) {
      return std::isxdigit(static_cast<unsigned char>(c));
    });
    if (hex.empty() || !all_hex || WithoutLeadingZeros(hex).size() > 8) return std::nullopt;
    const auto pattern =
        static_cast<std::uint32_t>(std::strtoul(std::string(hex).c_str(), nullptr, 16));
    return ReferenceInteger{static_cast<std::int32_t>(pattern), false};
  }
  std::string_view digits = text;
  if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
  if (digits.empty() || !AllDigits(digits)) return std::nullopt;
  const bool negative = text.front() == '-';
  if (WithoutLeadingZeros(digits).size() > 10) {
    return ReferenceInteger{negative ? INT32_MIN : INT32_MAX, true};
  }
  const long long value = std::strtoll(std::string(text).c_str(), nullptr, 10);
  return ReferenceInteger{
      static_cast<std::int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX)),
      value < INT32_MIN || value > INT32_MAX};
}

}  // namespace zorvex::fuzz
