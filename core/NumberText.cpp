// SPDX-License-Identifier: MIT
#include "NumberText.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <limits>

namespace zorvex {

std::string IntegerText(std::int64_t n) { return std::to_string(n); }

namespace {

constexpr int kImageDigits = 18;

// A magnitude as 0.d1d2d3... times 10^exponent; no digits means zero. The
// digits live in place: every field write of every run forms them.
struct DecimalDigits {
  std::array<char, kImageDigits> buffer{};
  int count = 0;
  int exponent = 0;
  std::string_view Digits() const { return {buffer.data(), static_cast<std::size_t>(count)}; }
};

// Writes the n decimal digits of value, leading zeros included, two at a time.
void WriteDigits(char* out, std::uint32_t value, int n) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  for (int i = n; i >= 2; i -= 2) {
    const std::size_t pair = 2 * static_cast<std::size_t>(value % 100);
    value /= 100;
    out[i - 1] = kPairs[pair + 1];
    out[i - 2] = kPairs[pair];
  }
  if (n % 2 != 0) out[0] = static_cast<char>('0' + value);
}

// The exact binary value correctly rounded to 18 significant digits, written
// as two halves of nine.
DecimalDigits DecimalImage(Extended magnitude) {
  const Extended::DecimalImage image = magnitude.Image();
  constexpr std::uint64_t kHalf = 1000000000;  // 10^9
  DecimalDigits digits;
  WriteDigits(digits.buffer.data(), static_cast<std::uint32_t>(image.digits / kHalf), 9);
  WriteDigits(digits.buffer.data() + 9, static_cast<std::uint32_t>(image.digits % kHalf), 9);
  digits.count = kImageDigits;
  digits.exponent = image.exponent;
  return digits;
}

// Keeps the first `keep` digits, half up with carry on the first digit cut;
// trailing zeros are dropped. Keeping none or fewer leaves zero or one unit.
DecimalDigits CutHalfUp(DecimalDigits value, int keep) {
  if (keep >= value.count) {
  } else if (keep < 0) {
    value.count = 0;
  } else {
    const bool round_up = value.buffer[static_cast<std::size_t>(keep)] >= '5';
    value.count = keep;
    if (round_up) {
      int i = keep - 1;
      while (i >= 0 && value.buffer[static_cast<std::size_t>(i)] == '9') {
        value.buffer[static_cast<std::size_t>(i)] = '0';
        --i;
      }
      if (i >= 0) {
        ++value.buffer[static_cast<std::size_t>(i)];
      } else {  // all nines (or nothing kept): one unit a place higher
        value.buffer[0] = '1';
        value.count = 1;
        ++value.exponent;
      }
    }
  }
  while (value.count > 0 && value.buffer[static_cast<std::size_t>(value.count - 1)] == '0') {
    --value.count;
  }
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

namespace {

// The general number text of digits already cut to `digits` places.
std::string GeneralText(const DecimalDigits& value, bool negative, std::string_view separator,
                        int digits) {
  const std::string_view d = value.Digits();
  const int e = value.exponent;
  const int count = static_cast<int>(d.size());
  // Appended in place: this text is written for every field of every run.
  std::string text;
  text.reserve(static_cast<std::size_t>(std::max(count, e) + std::max(-e, 0)) + separator.size() +
               8);
  if (negative) text += '-';
  const auto zeros = [&text](int n) { text.append(static_cast<std::size_t>(std::max(n, 0)), '0'); };
  if (e >= -3 && e <= digits) {
    if (e <= 0) {
      text += '0';
      text += separator;
      zeros(-e);
      text += d;
    } else {
      text += d.substr(0, static_cast<std::size_t>(std::min(e, count)));
      zeros(e - count);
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
    text += 'E';
    if (e - 1 < 0) text += '-';
    text += std::to_string(std::abs(e - 1));
  }
  return text;
}

// The powers of ten a double holds exactly.
constexpr int kExactPowers = 22;
constexpr std::array<double, kExactPowers + 1> kPowersOfTen = [] {
  std::array<double, kExactPowers + 1> powers{};
  double power = 1;
  for (double& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// The digits' value correctly rounded to double. Up to 15 digits are an
// exact double, and so is 10^k up to 10^22: one multiplication or division
// then rounds once, as a parse of the text does. Other values are parsed.
double ValueOf(const DecimalDigits& value, bool negative) {
  const int scale = value.exponent - value.count;
  // (Where doubles are computed in a wider format, the one rounding is not
  // assured: parse there.)
  if (FLT_EVAL_METHOD != 0 || value.count > 15 || scale > kExactPowers || scale < -kExactPowers) {
    const auto parsed = ParseReal(GeneralText(value, negative, ".", value.count));
    if (parsed) return *parsed;
    return negative ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
  }
  std::uint64_t integer = 0;
  for (const char digit : value.Digits())
    integer = integer * 10 + static_cast<unsigned>(digit - '0');
  const auto exact = static_cast<double>(integer);
  const double magnitude = scale >= 0 ? exact * kPowersOfTen[static_cast<std::size_t>(scale)]
                                      : exact / kPowersOfTen[static_cast<std::size_t>(-scale)];
  return negative ? -magnitude : magnitude;
}

}  // namespace

std::string GeneralNumberText(Extended x, std::string_view separator, int digits) {
  if (!x.IsFinite()) return NonFiniteText(x);
  if (x == 0) return "0";
  return GeneralText(CutHalfUp(DecimalImage(x.Abs()), digits), x.SignBit(), separator, digits);
}

GeneralNumber GeneralNumberOf(Extended x, std::string_view separator, int digits) {
  if (!x.IsFinite()) return {NonFiniteText(x), static_cast<double>(x)};
  if (x == 0) return {"0", 0.0};
  const DecimalDigits value = CutHalfUp(DecimalImage(x.Abs()), digits);
  return {GeneralText(value, x.SignBit(), separator, digits), ValueOf(value, x.SignBit())};
}

std::string FixedNumberText(Extended x, std::string_view separator) {
  constexpr int kSignificant = 12;
  constexpr int kDecimals = 6;
  if (!x.IsFinite()) return NonFiniteText(x);
  std::string zero = "0" + std::string(separator) + Zeros(kDecimals);
  if (x == 0) return zero;
  DecimalDigits image = DecimalImage(x.Abs());
  const DecimalDigits value = CutHalfUp(image, std::min(kSignificant, image.exponent + kDecimals));
  if (value.count == 0) return zero;
  const int e = value.exponent;
  if (e > kSignificant) return GeneralNumberText(x, separator, kSignificant);
  const std::string d(value.Digits());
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
