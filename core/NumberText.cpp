// SPDX-License-Identifier: MIT
#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace zorvex {

std::string IntegerText(std::int64_t n) { return std::to_string(n); }

namespace {

// A magnitude as 0.d1d2d3... times 10^exponent; no digits means zero.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

constexpr int kImageDigits = 18;

// The exact binary value correctly rounded to 18 significant digits.
DecimalDigits DecimalImage(Extended magnitude) {
  const Extended::DecimalImage image = magnitude.Image();
  DecimalDigits digits;
  digits.digits.resize(kImageDigits);
  std::to_chars(digits.digits.data(), digits.digits.data() + kImageDigits, image.digits);
  digits.exponent = image.exponent;
  return digits;
}

// Keeps the first `keep` digits, half up with carry on the first digit cut;
// trailing zeros are dropped. Keeping none or fewer leaves zero or one unit.
DecimalDigits CutHalfUp(DecimalDigits value, int keep) {
  if (keep >= static_cast<int>(value.digits.size())) {
  } else if (keep < 0) {
    value.digits.clear();
  } else {
    const bool round_up = value.digits[static_cast<std::size_t>(keep)] >= '5';
    value.digits.resize(static_cast<std::size_t>(keep));
    if (round_up) {
      int i = keep - 1;
      while (i >= 0 && value.digits[static_cast<std::size_t>(i)] == '9') {
        value.digits[static_cast<std::size_t>(i)] = '0';
        --i;
      }
      if (i >= 0) {
        ++value.digits[static_cast<std::size_t>(i)];
      } else {  // all nines (or nothing kept): one unit a place higher
        value.digits.insert(value.digits.begin(), '1');
        value.digits.pop_back();
        if (keep == 0) value.digits = "1";
        ++value.exponent;
      }
    }
  }
  while (!value.digits.empty() && value.digits.back() == '0') value.digits.pop_back();
  return value;
}

std::string NonFiniteText(Extended x) {
  if (x.IsNaN()) return "NAN";
  return x.SignBit() ? "-INF" : "INF";
}

std::string Zeros(int count) {
  return std::string(static_cast<std::size_t>(std::max(count, 0)), '0');
}

}  // namespace

std::string GeneralNumberText(Extended x, std::string_view separator, int digits) {
  if (!x.IsFinite()) return NonFiniteText(x);
  if (x == 0) return "0";
  const DecimalDigits value = CutHalfUp(DecimalImage(x.Abs()), digits);
  const std::string& d = value.digits;
  const int e = value.exponent;
  const int count = static_cast<int>(d.size());
  std::string text = x.SignBit() ? "-" : "";
  if (e >= -3 && e <= digits) {
    if (e <= 0) {
      text += "0";
      text += separator;
      text += Zeros(-e) + d;
    } else {
      text += d.substr(0, static_cast<std::size_t>(std::min(e, count))) + Zeros(e - count);
      if (count > e) {
        text += separator;
        text += d.substr(static_cast<std::size_t>(e));
      }
    }
  } else {
    text += d.front();
    if (count > 1) {
      text += separator;
      text += d.substr(1);
    }
    text += "E";
    if (e - 1 < 0) text += "-";
    text += std::to_string(std::abs(e - 1));
  }
  return text;
}

std::string FixedNumberText(Extended x, std::string_view separator) {
  constexpr int kSignificant = 12;
  constexpr int kDecimals = 6;
  if (!x.IsFinite()) return NonFiniteText(x);
  std::string zero = "0" + std::string(separator) + Zeros(kDecimals);
  if (x == 0) return zero;
  DecimalDigits image = DecimalImage(x.Abs());
  const DecimalDigits value = CutHalfUp(image, std::min(kSignificant, image.exponent + kDecimals));
  if (value.digits.empty()) return zero;
  const int e = value.exponent;
  if (e > kSignificant) return GeneralNumberText(x, separator, kSignificant);
  const std::string& d = value.digits;
  const int count = static_cast<int>(d.size());
  std::string text = x.SignBit() ? "-" : "";
  if (e <= 0) {
    text += "0";
    text += separator;
    text += (Zeros(-e) + d + Zeros(kDecimals)).substr(0, kDecimals);
  } else {
    text += d.substr(0, static_cast<std::size_t>(std::min(e, count))) + Zeros(e - count);
    text += separator;
    const std::string fraction = count > e ? d.substr(static_cast<std::size_t>(e)) : "";
    text += (fraction + Zeros(kDecimals)).substr(0, kDecimals);
  }
  return text;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipBlanks(std::string_view text, std::size_t i) {
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The 32-bit pattern of at most 8 significant digits: never beyond the range.
std::optional<ParsedNumber> ParseHex(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t value = 0;
  int significant = 0;
  for (char c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    if (value != 0 || digit != 0) ++significant;
    if (significant > 8) return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return ParsedNumber{static_cast<double>(static_cast<std::int32_t>(value))};
}

// Beyond 32 bits a decimal reads as the nearer end.
std::optional<ParsedNumber> ParseDecimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  constexpr std::int64_t kLimit = std::int64_t{1} << 32;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = std::min(value * 10 + (c - '0'), kLimit);
  }
  if (negative) value = -value;
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  return ParsedNumber{static_cast<double>(std::clamp(value, kMin, kMax)),
                      value < kMin || value > kMax};
}

}  // namespace

std::optional<ParsedNumber> ParseIntegerText(std::string_view text) {
  text.remove_prefix(SkipBlanks(text, 0));
  if (text.starts_with("0x") || text.starts_with("0X")) return ParseHex(text.substr(2));
  if (!text.empty() && (text.front() == '$' || text.front() == 'x' || text.front() == 'X')) {
    return ParseHex(text.substr(1));
  }
  return ParseDecimal(text);
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  const auto parsed = ParseIntegerText(text);
  if (!parsed) return std::nullopt;
  return static_cast<std::int32_t>(parsed->value);
}

}  // namespace zorvex
