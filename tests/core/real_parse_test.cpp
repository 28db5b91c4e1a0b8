// SPDX-License-Identifier: MIT
// The float fields' parse: the scan finds the parts, the conversion rounds
// them correctly however many digits the text has.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "RealParse.h"

using namespace zorvex;

namespace {

struct ScanCase {
  const char* text;
  const char* separator;
  bool negative;
  const char* integer_digits;
  const char* fraction_digits;
  std::int64_t exponent;
};

TEST(ScanRealText, FindsSignDigitsAndExponent) {
  const ScanCase cases[] = {
      {" -12,5e-3 ", ",", true, "12", "5", -3},
      {"+.5E+2", ".", false, "", "5", 2},
      {"7.", ".", false, "7", "", 0},
      {"1e", ".", false, "1", "", 0},
      {"3e0499", ".", false, "3", "", 499},
      {"2e-500", ".", false, "2", "", -500},
      {"0e00000000000000007", ".", false, "0", "", 7},
      // Any number of exponent digits; the value stops at 10^15.
      {"1e5000", ".", false, "1", "", 5000},
      {"1e-5010", ".", false, "1", "", -5010},
      {"1e123456789012345678901", ".", false, "1", "", 1'000'000'000'000'000},
      {"4\xD9\xAB"
       "25",
       "\xD9\xAB", false, "4", "25", 0},  // a two-byte separator
  };
  for (const auto& c : cases) {
    const auto parts = ScanRealText(c.text, c.separator);
    ASSERT_TRUE(parts.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(parts->negative, c.negative) << c.text;
    EXPECT_EQ(parts->integer_digits, c.integer_digits) << c.text;
    EXPECT_EQ(parts->fraction_digits, c.fraction_digits) << c.text;
    EXPECT_EQ(parts->exponent, c.exponent) << c.text;
  }
}

TEST(ScanRealText, RejectsTextsOfAnotherForm) {
  for (const char* text :
       {"e5", "-", "1e5000x", "1e-50 10", "1 .5", "1.5 x", "1e+-2", "++1", "1,5"}) {
    EXPECT_FALSE(ScanRealText(text, ".").has_value()) << '"' << text << '"';
  }
  EXPECT_FALSE(ScanRealText("1.5", "").has_value());
}

struct ConvertCase {
  const char* text;
  std::optional<double> value;
};

// Cases where a conversion that is not correctly rounded goes wrong: ties,
// digits far beyond the 17th that decide a tie, and both ends of the range.
TEST(ParseReal, RoundsCorrectlyToDouble) {
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kTrueMin = std::numeric_limits<double>::denorm_min();
  const ConvertCase cases[] = {
      {"9007199254740993", 9007199254740992.0},  // tie, to even
      {"9007199254740995", 9007199254740996.0},  // tie, to even
      {"9007199254740993.00000000000000000000000000000000000001", 9007199254740994.0},
      {"0.000000000000000000000000000000009007199254740993e48", 9007199254740992.0},
      {"2.2250738585072011e-308", 2.2250738585072009e-308},
      {"1.7976931348623158079e308", kMax},    // just below the midpoint to 2^1024
      {"1.7976931348623158080e308", kMax},    // just above it: beyond, read as the largest
      {"2.4703282292062328e-324", kTrueMin},  // just above half the smallest denormal
      {"2.4703282292062327e-324", 0.0},       // just below it
      {"0.1e-322", 9.8813129168249309e-324},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseReal(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseReal, ZeroKeepsItsSign) {
  const auto negative = ParseReal("-0,000e-7", ",");
  ASSERT_TRUE(negative.has_value());
  EXPECT_TRUE(std::signbit(*negative));
  const auto tiny = ParseReal("-1e-400");
  ASSERT_TRUE(tiny.has_value());
  EXPECT_TRUE(std::signbit(*tiny));
  EXPECT_EQ(*tiny, 0.0);
}

}  // namespace
