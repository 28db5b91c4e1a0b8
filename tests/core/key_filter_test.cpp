// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "KeyFilter.h"

using zorvex::AcceptsTypedChar;
using zorvex::AcceptsTypedText;

// Checks the filter for typed characters in three steps: one character, a whole text, and the hint
// for a separator of another locale. The separator in force is passed in with each call, so the
// same character can be accepted in one row and refused in the next.
TEST(KeyFilter, AcceptsSignsDigitsTheSeparatorAndControlsButEnter) {
  struct Case {
    std::string typed;
    std::string separator;
    bool accepted;
  };
  const Case cases[] = {
      {"+", ".", true},           {"-", ".", true},   {"0", ".", true},
      {"9", ".", true},           {".", ".", true},   {",", ",", true},
      {",", ".", false},          {".", ",", false},  {"e", ".", false},
      {"E", ".", false},          {" ", ".", false},  {"\b", ".", true},
      {"\t", ".", true},          {"\r", ".", false}, {"\x7f", ".", false},
      {"\u066b", "\u066b", true},  // a separator of two bytes
      {"\u0663", ".", false},      // a digit of another script
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AcceptsTypedChar(c.typed, c.separator), c.accepted)
        << "'" << c.typed << "' with separator '" << c.separator << "'";
  }
}

TEST(KeyFilter, TextIsAcceptedOnlyWhenEveryCharacterIs) {
  EXPECT_TRUE(AcceptsTypedText("-12,5", ","));
  EXPECT_TRUE(AcceptsTypedText("1\u066b5", "\u066b"));
  // An empty text holds no character to refuse.
  EXPECT_TRUE(AcceptsTypedText("", "."));
  EXPECT_FALSE(AcceptsTypedText("1e5", "."));
  EXPECT_FALSE(AcceptsTypedText("12.5", ","));
  EXPECT_FALSE(AcceptsTypedText("\xC3", "."));  // a sequence cut short
  EXPECT_FALSE(AcceptsTypedText("\x80", "."));  // no lead byte
}

TEST(KeyFilter, NamesTheOtherLocalesDecimalSeparators) {
  struct Case {
    std::string typed;
    std::string separator;
    bool other;
  };
  // Only a single separator other than the one in force counts. The apostrophe, the blank, the
  // empty text and the pair ",." do not, and neither does the separator in force itself.
  const Case cases[] = {
      {",", ".", true},  {".", ",", true},  {"\u066b", ".", true}, {".", "\u066b", true},
      {".", ".", false}, {",", ",", false}, {"e", ".", false},     {"'", ".", false},
      {" ", ",", false}, {"", ".", false},  {",.", ".", false},    {"5", ",", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(zorvex::IsOtherDecimalSeparator(c.typed, c.separator), c.other)
        << "'" << c.typed << "' with separator '" << c.separator << "'";
    // The hint explains a refusal: what it names is never accepted.
    if (c.other) {
      EXPECT_FALSE(zorvex::AcceptsTypedChar(c.typed, c.separator)) << c.typed;
    }
  }
  EXPECT_EQ(zorvex::DecimalSeparatorHint(","), "Decimal separator here is \",\"");
  EXPECT_EQ(zorvex::DecimalSeparatorHint("\u066b"), "Decimal separator here is \"\u066b\"");
}
