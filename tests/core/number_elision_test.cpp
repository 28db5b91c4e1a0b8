// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "NumberElision.h"

using namespace zorvex;

namespace {

// "…" written as "~" in the table, for readable expectations.
std::string Marked(std::string text) {
  for (std::size_t at = text.find('~'); at != std::string::npos; at = text.find('~'))
    text.replace(at, 1, kElisionMark);
  return text;
}

struct ElisionCase {
  const char* text;
  std::size_t max_chars;
  const char* separator;
  const char* elided;
};

}  // namespace

TEST(ElideNumberText, KeepsSignLeadingDigitsSeparatorAndExponent) {
  const ElisionCase cases[] = {
      // Fits: unchanged.
      {"1.16415321826935E-6", 19, ".", "1.16415321826935E-6"},
      {"2147483647", 10, ".", "2147483647"},
      // Fraction digits go, the exponent stays.
      {"1.16415321826935E-6", 18, ".", "1.164153218269~E-6"},
      {"1.16415321826935E-6", 8, ".", "1.16~E-6"},
      {"-1.16415321826935E-6", 9, ".", "-1.16~E-6"},
      {"1000.40435791016", 10, ".", "1000.4043~"},
      {"976085662.841797", 12, ".", "976085662.8~"},
      {"0.0444089209850063", 8, ".", "0.04440~"},
      // Exponent notation where it shows more digits.
      {"0.000444089209850063", 10, ".", "4.4408~E-4"},
      {"0.000444089209850063", 11, ".", "4.44089~E-4"},
      {"549487378432.000000", 15, ".", "549487378432.0~"},
      {"1000,40435791016", 8, ",", "1000,40~"},
      {"-3.5E20", 5, ".", "-3~E20"},
      // The integer digits do not fit: the exponent says their count.
      {"2147483647", 9, ".", "2.1474~E9"},
      {"2147483647", 6, ".", "2.1~E9"},
      {"-2147483647", 6, ".", "-2~E9"},
      {"976085662.841797", 10, ".", "9.76085~E8"},
      {"0.000444089209850063", 7, ".", "4.4~E-4"},
      {"12.5E-7", 4, ".", "1~E-6"},
      // Nothing is that short: the shortest form.
      {"2147483647", 2, ".", "2~E9"},
      {"0.000000", 3, ".", "0"},
      // A tie in significant digits goes to the text's own notation.
      {"0.00123456", 8, ".", "0.00123~"},
      // An own notation showing only zeros says nothing: exponent notation.
      {"0.00000001234", 8, ".", "1.234E-8"},
      // The exponent is written in the field's own form.
      {"12.5e+05", 6, ".", "1.25E6"},
      {"4\xD9\xAB"
       "25000000001e+007",
       10, "\xD9\xAB",
       "4\xD9\xAB"
       "25000~E7"},
      // Not number texts: unchanged.
      {"INF", 1, ".", "INF"},
      {"-NAN", 1, ".", "-NAN"},
      {"12a34", 2, ".", "12a34"},
      // Numbers a field reads but never writes: unchanged too.
      {" 123456789", 5, ".", " 123456789"},
      {".123456789", 5, ".", ".123456789"},
      {"123456789e", 5, ".", "123456789e"},
      {"1.5e1234567", 5, ".", "1.5e1234567"},
  };
  for (const ElisionCase& c : cases) {
    EXPECT_EQ(ElideNumberText(c.text, c.max_chars, c.separator), Marked(c.elided))
        << c.text << " in " << c.max_chars;
  }
}

// A pasted text of ten thousand characters is elided like a short one.
TEST(ElideNumberText, ElidesLongPastes) {
  struct LongCase {
    std::string text;
    std::size_t max_chars;
    const char* elided;
  };
  const LongCase cases[] = {
      {std::string(10000, '9'), 12, "9.9999~E9999"},
      {"-" + std::string(5000, '1') + "." + std::string(5000, '2'), 15, "-1.111111~E4999"},
      {"1." + std::string(9998, '3'), 20, "1.33333333333333333~"},
      {"0." + std::string(9998, '0'), 5, "0"},
  };
  for (const LongCase& c : cases) {
    EXPECT_EQ(ElideNumberText(c.text, c.max_chars), Marked(c.elided)) << c.elided;
  }
}

TEST(ElideNumberText, NeverLongerThanAskedWhileAShortFormExists) {
  const std::string texts[] = {"1.16415321826935E-6", "29985351.5625", "549487378432.000000",
                               "-0.000444089209850063", "2147483647"};
  for (const std::string& text : texts) {
    for (std::size_t max = 6; max < text.size(); ++max) {
      const std::string elided = ElideNumberText(text, max);
      EXPECT_LE(CharacterCount(elided), max) << text << " in " << max;
      EXPECT_EQ(elided.front(), text.front()) << text << " in " << max;
    }
  }
}

TEST(CharacterCount, CountsCodePoints) {
  EXPECT_EQ(CharacterCount(""), 0u);
  EXPECT_EQ(CharacterCount(Marked("1.5~E3")), 6u);
  EXPECT_EQ(CharacterCount("1\xD9\xAB"
                           "5"),
            3u);  // Arabic decimal separator
}
