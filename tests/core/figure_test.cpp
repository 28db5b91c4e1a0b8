// SPDX-License-Identifier: MIT
#include "Figure.h"

#include <gtest/gtest.h>

#include "Arithmetic.h"
#include "RealParse.h"
#include "case_name.h"

using namespace zorvex;
using namespace zorvex::testing;

namespace {

// Checks that a figure's text and value agree: the value is what the rounded text says, not the
// unrounded number behind it. The sum tests build on this, since rounding a sum at the last
// decimal place of its terms removes binary noise that the texts never showed.
Figure Of(double x) { return MakeFigure(x, "."); }

TEST(Figure, ValueIsWhatTheTextStandsFor) {
  const Figure third = MakeFigure(Extended(1) / 3, ",");
  EXPECT_EQ(third.text, "0,333333333333333");
  EXPECT_EQ(third.value, 0.333333333333333);
  EXPECT_EQ(MakeFigure(2.0 / 3, ".", 3).text, "0.667");
  EXPECT_EQ(MakeFigure(2.0 / 3, ".", 3).value, 0.667);
}

TEST(Figure, LastDecimalPlaceOfTheText) {
  // The place is the power of ten of the last digit written: eleven decimals give -11, and 1.5e-19
  // ends in a 5 worth 5e-20, so -20.
  EXPECT_EQ(LastDecimalPlace(Of(1000.40435791016)), -11);
  EXPECT_EQ(LastDecimalPlace(Of(1000)), 0);
  EXPECT_EQ(LastDecimalPlace(Of(1.5e-19)), -20);
  EXPECT_EQ(LastDecimalPlace(Of(1.16415321826935e-6)), -20);
  EXPECT_EQ(LastDecimalPlace(Of(1e20)), 20);
}

struct SumCase {
  const char* name;
  Extended sum;  // of figures' values, before rounding
  int place;
  const char* expected;
};

// The place limits the digits, and so does the cap of fifteen: in WideSpanKeepsFifteenDigits the
// place is -17, yet only six decimals follow the nine digits before the separator.
const SumCase kSumCases[] = {
    // The double nearest 1000.40435791016 lies above it: 0.404357910160002 unrounded.
    {"DifferenceOfTexts", Sub(1000.40435791016, 1000), -11, "0.40435791016"},
    {"SumOfTexts", Add(0.1, 0.2), -1, "0.3"},
    {"JustBelowAPowerOfTenRoundsUpToIt", Sub(1, 0.9), -1, "0.1"},
    {"SmallestStep", Sub(1, 0.999999999999999), -15, "1E-15"},
    {"NoiseBelowThePlaceIsZero", Sub(Sub(0.3, 0.1), 0.2), -1, "0"},
    {"WideSpanKeepsFifteenDigits", Sub(1e9, 0.00745058059692383), -17, "999999999.992549"},
    {"Negative", Sub(999.45068359375, 1000), -11, "-0.54931640625"},
};

class SumTable : public ::testing::TestWithParam<SumCase> {};

TEST_P(SumTable, ExactDecimalSum) {
  const Figure sum = MakeSumFigure(GetParam().sum, GetParam().place, ".");
  EXPECT_EQ(sum.text, GetParam().expected);
  EXPECT_EQ(sum.value, *ParseReal(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(, SumTable, ::testing::ValuesIn(kSumCases), CaseName());

}  // namespace
