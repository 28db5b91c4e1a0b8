// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "NumberText.h"

using namespace zorvex;

// Checks the conversions between numbers and the texts of the fields, in both directions.
// GeneralNumberText and FixedNumberText write a value, ParseReal and ParseInteger read one, and
// ParseNumberText's cases also ask whether a text lay beyond the range. GeneralNumberOf gives text
// and value together, and its value is held against a parse of its text. Most tests walk a table
// of literals whose exact digits matter, since rounding and the choice of notation are what they
// pin down.
struct GeneralCase {
  Extended value;
  const char* text;
};

TEST(GeneralNumberText, WritesFifteenDigitsHalfUpThroughTheEighteenDigitImage) {
  // The notation is chosen after rounding: 0.000099999999999999999 becomes 0.0001 and stays plain,
  // while 0.00009 turns into 9E-5. At the upper end 1e14 still fits in 15 digits, and 1e15 needs
  // 16 and takes an exponent.
  const GeneralCase cases[] = {
      {0, "0"},
      {10, "10"},
      {0.0001, "0.0001"},
      {0.00009, "9E-5"},
      {0.000012, "1.2E-5"},
      {476837.158203125, "476837.158203125"},
      {29802.322387695312, "29802.3223876953"},
      {1000.40435791015625, "1000.40435791016"},
      // The double nearest to 118561.3558728715 lies below it, but its
      // 18-digit image ends in 500 and so rounds up.
      {118561.3558728715, "118561.355872872"},
      {-5, "-5"},
      {499755.859375, "499755.859375"},
      {2.77555756156289135e-5, "2.77555756156289E-5"},
      {1e14, "100000000000000"},
      {1e15, "1E15"},
      {1e16, "1E16"},
      {1.5e300, "1.5E300"},
      {Extended(999999999999999999) / 1e18, "1"},  // carry past all nines
      {Extended(99999999999999999) / 1e21, "0.0001"},
      {123456789012345678, "1.23456789012346E17"},
  };
  // The cast is only for the failure output; the text is made from the uncast value.
  for (const auto& c : cases)
    EXPECT_EQ(GeneralNumberText(c.value), c.text) << static_cast<double>(c.value);
}

TEST(GeneralNumberText, UsesTheGivenSeparatorAndDigitCount) {
  EXPECT_EQ(GeneralNumberText(1000.40435791015625, ","), "1000,40435791016");
  // No separator is written when no fraction digit follows.
  EXPECT_EQ(GeneralNumberText(0.00009, ","), "9E-5");
  EXPECT_EQ(GeneralNumberText(1.25e-7, ","), "1,25E-7");
  // Fourteen integer digits exceed the 12 asked for, so the exponent form is used; the next line's
  // twelve just fit.
  EXPECT_EQ(GeneralNumberText(12345678901234.0, ".", 12), "1.23456789012E13");
  EXPECT_EQ(GeneralNumberText(123456789012.0, ".", 12), "123456789012");
}

TEST(FixedNumberText, CutsOnceAtTwelveSignificantDigitsOrSixDecimals) {
  // The coarser of the two limits applies, and zeros fill up to six decimals: 1234567.891234567
  // keeps twelve digits, 1234567.89123, and is written 1234567.891230. Rounding happens once, so
  // 0.00000049 gives zero instead of passing through 0.0000005 to 0.000001. 999999999999.6 rounds
  // up to 13 integer digits and so moves to the exponent form.
  const GeneralCase cases[] = {
      {0, "0.000000"},
      {0.5370880, "0.537088"},
      {16.7907872, "16.790787"},
      {1234567.891234567, "1234567.891230"},
      {549487378432.0, "549487378432.000000"},
      {0.0000004, "0.000000"},
      {Extended(5) / 10000000, "0.000001"},
      {0.00000049, "0.000000"},
      {Extended(9999999999996) / 10, "1E12"},  // 13 integer digits after rounding
      {12345678901234.0, "1.23456789012E13"},
      {2.5, "2.500000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FixedNumberText(c.value), c.text) << static_cast<double>(c.value);
  EXPECT_EQ(FixedNumberText(16.7907872, ","), "16,790787");
}

struct ParseCase {
  const char* text;
  // Empty when the text is not a number, which is distinct from reading as 0.
  std::optional<double> value;
};

TEST(ParseReal, AcceptsTheNumberFormAndNothingElse) {
  // Spaces may surround the number, but a tab may not. An "e" without digits counts as exponent 0,
  // and a lone separator reads as 0, while a lone sign or exponent is refused.
  const ParseCase cases[] = {
      {"abc", {}},
      {"", {}},
      {"+", {}},
      {"1.2.3", {}},
      {"1e", 1.0},
      {" 2.5 ", 2.5},
      {".", 0.0},
      {"-.5", -0.5},
      {"5.", 5.0},
      {"e5", {}},
      {"1e+3", 1000.0},
      {"1E-3", 0.001},
      {"\t1", {}},
      {"1 2", {}},
      {"1,5", {}},
      {"--1", {}},
      {"1.7976931348623158e308", 1.7976931348623158e308},
      {"0e999", 0.0},
      {"1e-400", 0.0},
      {"4e-324", 4.9406564584124654e-324},
      {"1e0000000000002", 100.0},
      {"0.1", 0.1},
      {"118561.3558728715", 118561.3558728715},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseReal(c.text), c.value) << '"' << c.text << '"';
}

// A number beyond the double range is a number all the same: it reads as
// the largest double with its sign, and a field clamps it like any other.
TEST(ParseReal, ReadsBeyondTheDoubleRangeAsTheLargestDouble) {
  constexpr double kMax = DBL_MAX;
  const std::string many_digits(10000, '9');
  const std::string many_zeros(10000, '0');
  // In the last cases digits and exponent offset each other: after 10000 zeros the 1 stands at
  // 10^-10001, and e10101 lifts it to 1e100. Judging the range by the exponent alone would give
  // the wrong value.
  const struct {
    std::string text;
    double value;
  } cases[] = {
      {"1.8e308", kMax},
      {"1e309", kMax},
      {"-1e400", -kMax},
      {"1e500", kMax},
      {"1e5000", kMax},
      {"1e99999999999999999999999", kMax},
      {many_digits, kMax},
      {"-" + many_digits + ".5", -kMax},
      // Underflow is quiet, at any exponent.
      {"1e-5000", 0.0},
      {"1e-99999999999999999999999", 0.0},
      {"0e5000", 0.0},
      // The digits move the point back into the range.
      {"0." + many_zeros + "1e10101", 1e100},
      {"1" + many_zeros.substr(0, 400) + "e-500", 1e-100},
      {"1" + many_zeros + "e-10000", 1.0},
  };
  for (const auto& c : cases) {
    // Cut to 40 characters, as some texts run to ten thousand.
    EXPECT_EQ(ParseReal(c.text), c.value) << '"' << c.text.substr(0, 40) << '"';
  }
}

// Whether the value read is a range's end or stands for a text beyond it.
TEST(ParseNumberText, SaysWhenTheTextLiesBeyondTheRange) {
  // An end of the range that is written out is not beyond it; one step further gives the same
  // value with the flag set. "$FFFFFFFF" is a 32-bit pattern, hence -1 and in range, and underflow
  // to 0 does not count as beyond.
  const struct {
    std::optional<ParsedNumber> parsed;
    double value;
    bool beyond_range;
  } cases[] = {
      {ParseIntegerText("2147483647"), INT32_MAX, false},
      {ParseIntegerText("2147483648"), INT32_MAX, true},
      {ParseIntegerText("-2147483648"), INT32_MIN, false},
      {ParseIntegerText("-2147483649"), INT32_MIN, true},
      {ParseIntegerText("$FFFFFFFF"), -1, false},
      {ParseRealText("1.7976931348623157e308", "."), DBL_MAX, false},
      {ParseRealText("1e309", "."), DBL_MAX, true},
      {ParseRealText("-1e309", "."), -DBL_MAX, true},
      {ParseRealText("1e-400", "."), 0, false},
  };
  for (const auto& c : cases) {
    // Stops the test before an empty optional is dereferenced below.
    ASSERT_TRUE(c.parsed.has_value()) << c.value;
    EXPECT_EQ(c.parsed->value, c.value);
    EXPECT_EQ(c.parsed->beyond_range, c.beyond_range) << c.value;
  }
  // A ninth hexadecimal digit makes the text unreadable; it is not clamped like a decimal.
  EXPECT_FALSE(ParseIntegerText("0x100000000").has_value());
}

TEST(ParseReal, ReadsTheLocaleSeparator) {
  EXPECT_EQ(ParseReal("1,5", ","), 1.5);
  // The given separator replaces the point and is not accepted alongside it.
  EXPECT_EQ(ParseReal("1.5", ","), std::nullopt);
  EXPECT_EQ(ParseReal(" -2,25e1 ", ","), -22.5);
}

struct IntegerCase {
  const char* text;
  std::optional<std::int32_t> value;
};

TEST(ParseInteger, ReadsDecimalAndHexadecimalPatterns) {
  // Leading spaces are skipped, but a trailing one is refused, unlike in ParseReal. A sign cannot
  // stand before a hexadecimal prefix. Leading zeros do not count towards the 8 hexadecimal
  // digits, so "$000000010" is 16 and "$123456789" is refused.
  const IntegerCase cases[] = {
      {"abc", {}},
      {"12 ", {}},
      {"-$10", {}},
      {"$10", 16},
      {"  40", 40},
      {"+7", 7},
      {"-2147483648", INT32_MIN},
      // Beyond 32 bits a decimal reads as the nearer end; a hexadecimal
      // pattern has at most 8 digits.
      {"2147483648", INT32_MAX},
      {"16000000000", INT32_MAX},
      {"-2147483649", INT32_MIN},
      {"-99999999999999999999999999", INT32_MIN},
      {"0x100000000", {}},
      {"0x7FFFFFFF", INT32_MAX},
      {"$FFFFFFFF", -1},
      {"x1f", 31},
      {"X1F", 31},
      {"0X10", 16},
      {"$000000010", 16},
      {"$123456789", {}},
      {"$", {}},
      {"0x", {}},
      {"", {}},
      {"-", {}},
      {"1.5", {}},
      {"99999999999999999999", INT32_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(ParseInteger(std::string(10000, '9')), INT32_MAX);
  // Ten thousand leading zeros must not be taken for a large number.
  EXPECT_EQ(ParseInteger("+" + std::string(10000, '0') + "7"), 7);
}

TEST(ParseReal, RoundTripsTheGeneralText) {
  for (double x : {1000.40435791015625, 0.1, 1e-310, 123.456, 976085662.841796875}) {
    const auto parsed = ParseReal(GeneralNumberText(x));
    ASSERT_TRUE(parsed.has_value());
    // Texts are compared, not doubles: 1000.40435791015625 is written as 1000.40435791016, which
    // reads as a different double but gives the same text again.
    EXPECT_EQ(GeneralNumberText(*parsed), GeneralNumberText(x));
  }
}

// The value comes from the digits without a parse; it must be the one the
// parse of the text gives, at both ends of the exact powers of ten and
// beyond them.
TEST(GeneralNumberOf, ValueIsWhatTheTextReadsAs) {
  const Extended values[] = {1000.40435791015625,
                             -0.007450580596923828125,
                             118561.3558728715,
                             1e22 / 3,
                             1e23 / 3,
                             2.5e-7 / 3,
                             1e-300 / 3,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max(),
                             Extended(1) / 3};
  for (const Extended& x : values) {
    // With 3 digits the text differs clearly from x, so a value taken from x itself would show:
    // 1000.40435791015625 becomes "1E3", which reads as 1000.
    for (const int digits : {3, 15}) {
      const GeneralNumber number = GeneralNumberOf(x, ",", digits);
      EXPECT_EQ(number.text, GeneralNumberText(x, ",", digits));
      // Needs the separator the text was written with, or a fraction would not be read.
      const auto parsed = ParseReal(number.text, ",");
      if (parsed) {
        EXPECT_EQ(number.value, *parsed) << number.text;
      } else {  // rounded up beyond the largest double
        EXPECT_EQ(number.value, std::numeric_limits<double>::infinity()) << number.text;
      }
    }
  }
  // The sign of a negative zero is dropped from the text.
  EXPECT_EQ(GeneralNumberOf(-0.0).text, "0");
  // Denormals are so coarse here that the double nearest to 1e-320 has these 15 digits.
  EXPECT_EQ(GeneralNumberOf(1e-320).value, 9.99988671826831E-321);
}
