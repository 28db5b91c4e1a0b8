// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "KeyFilter.h"
#include "SeparatorHint.h"

using zorvex::AcceptsTypedChar;
using zorvex::IsOtherDecimalSeparator;
using zorvex::SeparatorHint;

// Runs IsOtherDecimalSeparator over pairs of typed text and separator in use. A lone "." or ","
// that differs from the separator counts; ",." does not, and neither does U+066B typed while "."
// is in use, although both "." and "," count when U+066B is the separator.
TEST(SeparatorHint, OnlyTheOtherUsualSeparatorGetsTheHint) {
  struct Case {
    std::string typed;
    std::string separator;
    bool other;
  };
  const Case cases[] = {
      {",", ".", true},   {".", ",", true},      {".", ".", false},     {",", ",", false},
      {";", ".", false},  {"e", ".", false},     {"5", ",", false},     {"", ".", false},
      {",.", ".", false}, {".", "\u066b", true}, {",", "\u066b", true}, {"\u066b", ".", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsOtherDecimalSeparator(c.typed, c.separator), c.other)
        << "'" << c.typed << "' with separator '" << c.separator << "'";
    // The hint explains a refusal: what it names is never accepted.
    if (c.other) {
      EXPECT_FALSE(AcceptsTypedChar(c.typed, c.separator));
    }
  }
}

// The separator goes into the message as given, between double quotes, be it ASCII or multi-byte.
TEST(SeparatorHint, NamesTheSeparatorQuoted) {
  EXPECT_EQ(SeparatorHint("."), "Decimal separator here is \".\"");
  EXPECT_EQ(SeparatorHint(","), "Decimal separator here is \",\"");
  EXPECT_EQ(SeparatorHint("\u066b"), "Decimal separator here is \"\u066b\"");
}
