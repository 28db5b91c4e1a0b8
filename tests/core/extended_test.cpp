// SPDX-License-Identifier: MIT
// The extended type rounds like the 80-bit format: exactly 64 significant
// bits, ties to even, gradual underflow, on every machine.
#include "Extended.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>

#include "Arithmetic.h"
#include "NumberText.h"
#include "calculator_fixture.h"
#include "case_name.h"
#include "expect_fault.h"

using namespace zorvex;
using namespace zorvex::testing;

namespace {

// A value by its pattern: sign and biased exponent, then the significand
// with its explicit integer bit.
struct Bits {
  // Bit 15 is the sign, the low 15 bits are the exponent plus 0x3FFF: 0x403E stands for 2^63 and
  // 0xC03E for the same scale, negative.
  std::uint16_t sign_exponent;
  // Counts units of 2^-63 at that exponent, so {0x3FFE, kOne} is 1/2. Exponent field 0 has the
  // same scale as field 1, but without the integer bit.
  std::uint64_t significand;
  Extended Value() const { return Extended::FromBits(sign_exponent, significand); }
};

::testing::AssertionResult HasBits(Extended x, Bits expected) {
  // Compares patterns, not values: == would take -0 for 0 and could never match a NaN.
  if (x.SignExponent() == expected.sign_exponent && x.Significand() == expected.significand) {
    return ::testing::AssertionSuccess();
  }
  char text[96];
  // The longest text has 61 characters, so it fits the buffer. The casts are needed because
  // uint64_t is unsigned long on some platforms and %llX wants unsigned long long.
  std::snprintf(text, sizeof text, "0x%04X 0x%016llX, expected 0x%04X 0x%016llX", x.SignExponent(),
                static_cast<unsigned long long>(x.Significand()), expected.sign_exponent,
                static_cast<unsigned long long>(expected.significand));
  return ::testing::AssertionFailure() << text;
}

constexpr std::uint64_t kOne = std::uint64_t{1} << 63;  // the integer bit alone

// From here up to 2^64 neighbouring values are exactly 1 apart, which makes 1/2 the tie in the
// sums below.
constexpr Bits kTwoTo63{0x403E, kOne};
constexpr Bits kTwoTo64{0x403F, kOne};
constexpr Bits kHalf{0x3FFE, kOne};
constexpr Bits kOnePointFive{0x3FFF, kOne | (kOne >> 1)};
// 2^-16382. Below it the exponent field stays 0 and the significand loses leading bits, down to
// 2^-16445.
constexpr Bits kSmallestNormal{0x0001, kOne};
constexpr Bits kSmallestDenormal{0x0000, 1};
// One unit more gives kOne, which is the smallest normal: the denormals join the normals without a
// gap.
constexpr Bits kLargestDenormal{0x0000, kOne - 1};
constexpr Bits kLargestNormal{0x7FFE, ~std::uint64_t{0}};
// The exponent field is all ones and only the integer bit is set; the NaN expected in the tables
// also has the bit below it, and the sign.
constexpr Bits kInfinity{0x7FFF, kOne};

struct OperationCase {
  const char* name;
  char operation;
  Bits a;
  Bits b;
  Bits result;
};

// The operands are chosen so that the exact result needs more than 64 bits or leaves the normal
// range. In SumJustAboveTheTie, 1/2 + 2^-10 is added to 2^63: the small excess over the tie must
// survive the alignment shift, or the sum would go down to the even 2^63 instead of up to 2^63 +
// 1.
const OperationCase kOperationCases[] = {
    // 2^63 + 1/2 lies halfway between 2^63 and 2^63 + 1: the even one.
    {"SumTieToEvenDown", '+', kTwoTo63, kHalf, kTwoTo63},
    {"SumTieToEvenUp", '+', {0x403E, kOne | 1}, kHalf, {0x403E, kOne | 2}},
    {"SumJustAboveTheTie", '+', kTwoTo63, {0x3FFE, kOne | (kOne >> 9)}, {0x403E, kOne | 1}},
    // 2^64 - 1/2: the tie between 2^64 - 1 and 2^64 carries into the exponent.
    {"DifferenceTieCarriesIntoTheExponent", '-', kTwoTo64, kHalf, kTwoTo64},
    {"DifferenceBelowOneIsExact", '-', {0x3FFF, kOne}, {0x3FBF, kOne}, {0x3FFE, ~std::uint64_t{0}}},
    // (1 + 2^-63) * 1.5 = 1.5 + 2^-63 + 2^-64: a tie, to the even significand.
    {"ProductTieToEven", '*', {0x3FFF, kOne | 1}, kOnePointFive, {0x3FFF, kOne | (kOne >> 1) | 2}},
    {"ProductOverflowsToInfinity", '*', kLargestNormal, {0x4000, kOne}, kInfinity},
    {"ProductIntoTheDenormals", '*', kSmallestNormal, kHalf, {0x0000, kOne >> 1}},
    {"HalfTheSmallestDenormalTiesToZero", '*', kSmallestDenormal, kHalf, {0x0000, 0}},
    {"OneAndAHalfDenormalsTieToTwo", '*', {0x0000, 3}, kHalf, {0x0000, 2}},
    {"DenormalsSumToTheSmallestNormal", '+', kLargestDenormal, kSmallestDenormal, kSmallestNormal},
    {"OneThirdRoundsUp",
     '/',
     {0x3FFF, kOne},
     {0x4000, kOne | (kOne >> 1)},
     {0x3FFD, 0xAAAAAAAAAAAAAAABu}},
    {"TwoThirdsRoundsUp",
     '/',
     {0x4000, kOne},
     {0x4000, kOne | (kOne >> 1)},
     {0x3FFE, 0xAAAAAAAAAAAAAAABu}},
    {"ZeroDividedByZeroIsNaN", '/', {0x0000, 0}, {0x0000, 0}, {0xFFFF, kOne | (kOne >> 1)}},
    {"InfinityMinusInfinityIsNaN", '-', kInfinity, kInfinity, {0xFFFF, kOne | (kOne >> 1)}},
};

class OperationTable : public ::testing::TestWithParam<OperationCase> {};

TEST_P(OperationTable, RoundsOnce) {
  const OperationCase& c = GetParam();
  const Extended a = c.a.Value(), b = c.b.Value();
  // Any character other than +, - and * divides, so a new operation in the table needs a branch
  // here.
  const Extended result = c.operation == '+'   ? a + b
                          : c.operation == '-' ? a - b
                          : c.operation == '*' ? a * b
                                               : a / b;
  EXPECT_TRUE(HasBits(result, c.result));
  // The other order, and the mirrored signs, agree.
  if (c.operation == '+' || c.operation == '*') {
    EXPECT_TRUE(HasBits(c.operation == '+' ? b + a : b * a, c.result));
  }
  // Negating both terms of a sum, or one operand of a product or quotient, must flip the sign bit
  // and nothing else, even for a zero: -2^-16445 * 1/2 gives -0. A NaN is left out because its
  // expected pattern has a fixed sign.
  if (c.operation != '-' && !result.IsNaN()) {
    const Extended mirrored = c.operation == '+' ? -a + -b : c.operation == '*' ? -a * b : -a / b;
    EXPECT_TRUE(HasBits(mirrored, {static_cast<std::uint16_t>(c.result.sign_exponent ^ 0x8000),
                                   c.result.significand}));
  }
}

INSTANTIATE_TEST_SUITE_P(, OperationTable, ::testing::ValuesIn(kOperationCases), CaseName());

struct SqrtCase {
  const char* name;
  Bits value;
  Bits root;
};

// Roots worked out with exact integer square roots of the significands.
const SqrtCase kSqrtCases[] = {
    {"FourIsExact", {0x4001, kOne}, {0x4000, kOne}},
    {"AQuarterIsExact", {0x3FFD, kOne}, kHalf},
    {"ClockIsExact", {0x4016, 0xF424000000000000u}, {0x400A, 0xFA00000000000000u}},
    {"TwoRoundsDown", {0x4000, kOne}, {0x3FFF, 0xB504F333F9DE6484u}},
    {"ThreeRoundsUp", {0x4000, kOne | (kOne >> 1)}, {0x3FFF, 0xDDB3D742C265539Eu}},
    {"OddExponent", {0x3FFF, ~std::uint64_t{0}}, {0x3FFF, 0xB504F333F9DE6484u}},
    // sqrt(4 - 2^-62) lies just below the tie between 2 - 2^-63 and 2.
    {"JustBelowFourStaysBelowTwo", {0x4000, ~std::uint64_t{0}}, {0x3FFF, ~std::uint64_t{0}}},
    {"SmallestDenormal", kSmallestDenormal, {0x1FE0, 0xB504F333F9DE6484u}},
    {"LargestDenormal", kLargestDenormal, {0x1FFF, ~std::uint64_t{0}}},
    {"LargestNormal", kLargestNormal, {0x5FFE, ~std::uint64_t{0}}},
    {"NegativeZeroStays", {0x8000, 0}, {0x8000, 0}},
    {"Infinity", kInfinity, kInfinity},
    {"NegativeIsNaN", {0xBFFF, kOne}, {0xFFFF, kOne | (kOne >> 1)}},
};

class SqrtTable : public ::testing::TestWithParam<SqrtCase> {};

// This member returns NaN for a negative value and does not throw. An odd exponent moves a factor
// 2 into the significand: 2^-16445 is 2 * 2^-16446, so its root is sqrt(2) * 2^-8223, with the
// same significand as the root of 2 and exponent field 0x3FFF - 8223 = 0x1FE0.
TEST_P(SqrtTable, RoundsOnce) {
  EXPECT_TRUE(HasBits(GetParam().value.Value().Sqrt(), GetParam().root));
}

INSTANTIATE_TEST_SUITE_P(, SqrtTable, ::testing::ValuesIn(kSqrtCases), CaseName());

// The free function throws where the member gives NaN, down to the smallest negative denormal, but
// lets -0 through.
TEST(Extended, CheckedSqrtFaultsOnNegativeValues) {
  ExpectFault(FaultKind::InvalidOperation, [] { Sqrt(-1); });
  ExpectFault(FaultKind::InvalidOperation, [] { Sqrt(-kSmallestDenormal.Value()); });
  // Equality ignores the sign of zero; the table above checks that -0 stays -0.
  EXPECT_EQ(Sqrt(-0.0), 0);
}

// Exactly 64 bits: 1 + 2^-63 is a value of its own (a double would lose it),
// 1 + 2^-64 is not (a 113-bit binary128 would keep it).
TEST(Extended, KeepsSixtyFourSignificantBitsAndNoMore) {
  const Extended one = 1;
  EXPECT_NE(one + Extended::PowerOfTwo(-63), one);
  // 1 + 2^-64 is the tie between 1 and 1 + 2^-63 and goes to the even one, 1.
  EXPECT_EQ(one + Extended::PowerOfTwo(-64), one);
  // 1e20 lies between 2^66 and 2^67, where values are 8 apart, so the added 1 is lost. The sum is
  // evaluated from left to right; subtracting first would hide this.
  EXPECT_EQ(Extended(1e20) + 1 - Extended(1e20), 0);
  // 2^63 + 1 uses all 64 bits, so here the 1 survives.
  EXPECT_EQ(Extended(std::uint64_t{1} << 63) + 1 - Extended(std::uint64_t{1} << 63), 1);
}

TEST(Extended, TakesEveryDoubleAndSixtyFourBitIntegerExactly) {
  // The magnitude 2^63 does not fit a signed 64-bit integer, so negating the integer before
  // converting it would overflow.
  EXPECT_TRUE(HasBits(std::numeric_limits<std::int64_t>::min(), {0xC03E, kOne}));
  EXPECT_TRUE(HasBits(std::numeric_limits<std::uint64_t>::max(), {0x403E, ~std::uint64_t{0}}));
  // 2^-1074 is denormal as a double but normal here: the exponent field is 0x3FFF - 1074 = 0x3BCD.
  EXPECT_TRUE(HasBits(std::numeric_limits<double>::denorm_min(), {0x3BCD, kOne}));
  EXPECT_TRUE(HasBits(-0.0, {0x8000, 0}));
  // The 53 one bits of a double sit at the top, with 11 zero bits below them.
  EXPECT_TRUE(HasBits(std::numeric_limits<double>::max(), {0x43FE, ~std::uint64_t{0} << 11}));
}

struct ToDoubleCase {
  const char* name;
  Bits value;
  double expected;
};

// A double keeps the upper 53 of the 64 bits, so bit 10 is half its unit. Shifting all ones left
// by 10 gives the largest double plus half a unit, and one less still rounds down to it. In the
// denormal rows the unit is 2^-1074: 1.5 units is a tie and goes to the even 2.
const ToDoubleCase kToDoubleCases[] = {
    {"TieBelowTwoTo53ToEven", {0x4034, kOne | (1 << 10)}, 0x1p53},                // 2^53 + 1
    {"TieAboveTwoTo53ToEven", {0x4034, kOne | (3 << 10)}, 0x1.0000000000002p53},  // 2^53 + 3
    {"JustBelowTheOverflowTie", {0x43FE, (~std::uint64_t{0} << 10) - 1}, 0x1.fffffffffffffp1023},
    {"HalfTheSmallestDenormalToZero", {0x3BCC, kOne}, 0},
    {"OneAndAHalfDenormalsToTwo", {0x3BCD, kOne | (kOne >> 1)}, 0x0.0000000000002p-1022},
    {"ExtendedDenormalToZero", kLargestDenormal, 0},
};

class ToDoubleTable : public ::testing::TestWithParam<ToDoubleCase> {};

TEST_P(ToDoubleTable, RoundsOnceToEven) {
  const double d = ToDouble(GetParam().value.Value());
  // Comparing bytes also checks the sign of a zero result.
  EXPECT_EQ(std::memcmp(&d, &GetParam().expected, sizeof d), 0) << d;
}

INSTANTIATE_TEST_SUITE_P(, ToDoubleTable, ::testing::ValuesIn(kToDoubleCases), CaseName());

TEST(Extended, FaultsWhereTheHardwareOverflowsOrIsInvalid) {
  // DBL_MAX plus half its unit rounds up, beyond the double range.
  ExpectFault(FaultKind::Overflow,
              [] { ToDouble(Extended::FromBits(0x43FE, ~std::uint64_t{0} << 10)); });
  const Extended largest = kLargestNormal.Value();
  ExpectFault(FaultKind::Overflow, [&] { Add(largest, largest); });
  ExpectFault(FaultKind::Overflow, [&] { Mul(largest, 1.5); });
  // Dividing by 1/4 multiplies by 4, past the largest exponent.
  ExpectFault(FaultKind::Overflow, [&] { Div(largest, Extended::PowerOfTwo(-2)); });
  ExpectFault(FaultKind::DivisionByZero, [] { Div(1, -0.0); });
  // 0 / 0 must count as invalid, not as a division by zero, so the dividend matters too.
  ExpectFault(FaultKind::InvalidOperation, [] { Div(0, 0); });
  ExpectFault(FaultKind::InvalidOperation, [] { Sub(kInfinity.Value(), kInfinity.Value()); });
  // The largest exponent field for a finite value is 0x7FFE, which is 2^16383.
  ExpectFault(FaultKind::Overflow, [] { RealPowerOfTwo(16384); });
  EXPECT_NO_THROW(RealPowerOfTwo(16383));
  // Underflow is quiet.
  EXPECT_TRUE(HasBits(Mul(kSmallestDenormal.Value(), 0.25), {0x0000, 0}));
  EXPECT_TRUE(HasBits(RealPowerOfTwo(-16445), kSmallestDenormal));
  // 2^-16446 is half the smallest denormal, a tie that goes to 0 without a fault.
  EXPECT_TRUE(HasBits(RealPowerOfTwo(-16446), {0x0000, 0}));
}

TEST(Extended, RoundsToIntegersHalvesToEvenAndTruncatesTowardZero) {
  struct Case {
    Extended value, rounded, truncated;
  };
  // 0.49999999999999994 is the largest double below 1/2; adding 0.5 in double arithmetic would
  // round it up to 1. 1e30 has no fraction bits left and must come back unchanged. 2^63 - 1/2
  // rounds up to the even 2^63, which carries into the exponent, while truncation gives 2^63 - 1.
  const Case cases[] = {
      {0.5, 0, 0},
      {1.5, 2, 1},
      {2.5, 2, 2},
      {-2.5, -2, -2},
      {-2.75, -3, -2},
      {0.49999999999999994, 0, 0},
      {1e30, 1e30, 1e30},
      // 2^62 + 1/2 and 2^63 - 1/2: ties at the last bits the format holds.
      {Extended(std::int64_t{1} << 62) + 0.5, Extended(std::int64_t{1} << 62),
       Extended(std::int64_t{1} << 62)},
      {Extended(std::uint64_t{1} << 63) - 0.5, Extended(std::uint64_t{1} << 63),
       Extended((std::uint64_t{1} << 63) - 1)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.RoundHalfEven(), c.rounded) << GeneralNumberText(c.value);
    EXPECT_EQ(c.value.Trunc(), c.truncated) << GeneralNumberText(c.value);
  }
  // The result is -0, which the equality checks above could not tell from 0.
  EXPECT_TRUE(Extended(-0.25).RoundHalfEven().SignBit());
}

struct ImageCase {
  const char* name;
  Extended value;
  // 18 decimal digits read as a fraction: the value is 0.digits * 10^exponent. So 10^18 has the
  // digits 1 and seventeen zeros with exponent 19, and 0.1 has exponent 0.
  std::uint64_t digits;
  int exponent;
};

// The digits show the binary value held, not the decimal literal: 0.1 as a double is
// 0.10000000000000000555..., which ends in 6 at the 18th digit, and the third of 1e-300 ends in
// 342 because 1e-300 is itself inexact.
const ImageCase kImageCases[] = {
    // 10^18 + 5 and 10^18 + 15 hold 19 digits: ties, to the even 18th digit.
    {"TieToEvenDown", Extended(std::int64_t{1000000000000000005}), 100000000000000000u, 19},
    {"TieToEvenUp", Extended(std::int64_t{1000000000000000015}), 100000000000000002u, 19},
    {"DoubleNearestToOneTenth", 0.1, 100000000000000006u, 0},
    {"ExtendedThird", Extended(1) / 3, 333333333333333333u, 0},
    {"TinyDouble", Extended(1e-300) / 3, 333333333333333342u, -300},
    {"LargestDouble", std::numeric_limits<double>::max(), 179769313486231571u, 309},
    {"SmallestDenormal", kSmallestDenormal.Value(), 364519953188247460u, -4950},
    {"LargestNormal", kLargestNormal.Value(), 118973149535723177u, 4933},
};

class ImageTable : public ::testing::TestWithParam<ImageCase> {};

TEST_P(ImageTable, RoundsTo18Digits) {
  const Extended::DecimalImage image = GetParam().value.Image();
  EXPECT_EQ(image.digits, GetParam().digits);
  EXPECT_EQ(image.exponent, GetParam().exponent);
}

INSTANTIATE_TEST_SUITE_P(, ImageTable, ::testing::ValuesIn(kImageCases), CaseName());

// A session whose last digit the binary128 long double of arm64 got wrong.
TEST_F(CalculatorTest, AccelerationInRevolutionsMatchesTheEightyBitFormat) {
  Enter(F::EditFClk, "8000000");
  Enter(F::EditMotorFullSteps, "43427");
  calc.Select(1);
  // The register values are entered directly and no velocity or acceleration is requested, so the
  // run only converts them.
  Enter(F::EditZvxPulseDiv, "15");
  Enter(F::EditZvxVelocity, "1618");
  Enter(F::EditZvxRampDiv, "14");
  Enter(F::EditZvxAMax, "211");
  calc.PressCalculate();
  // The text shows 15 significant digits, so a difference in the last bits of an intermediate
  // result shows only when the value lies close to a rounding boundary, as it does here.
  EXPECT_EQ(T(F::EditRPS_s), "5.39427218541248E-7");
}

}  // namespace
