// SPDX-License-Identifier: MIT
// The extended real of the calculations: the 80-bit extended format (64-bit
// significand with explicit integer bit, 15-bit exponent), rounded to nearest
// with ties to even after every operation, the same on every machine.
//
// By default the format is carried out in software with integer arithmetic,
// so that every build computes the same bits. Built with
// ZORVEX_HARDWARE_EXTENDED on a machine whose long double is that format, the
// same interface runs on the hardware instead.
//
// Like the hardware, the operators never fail: an overflow gives an
// infinity, an invalid operation (0/0, inf-inf, 0*inf) a NaN, a division of
// a nonzero value by zero an infinity, an underflow a denormal or zero. The
// checked operations of Arithmetic.h turn those into faults.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>

#include "ExtendedFormat.h"

namespace zorvex {

class Extended {
 public:
  constexpr Extended() = default;  // +0
  // Exact: every double and every 64-bit integer is an extended value.
  Extended(double x);  // NOLINT(google-explicit-constructor): a real widens
  template <std::integral I>
  constexpr Extended(I n);  // NOLINT(google-explicit-constructor)
  // A long double would silently pass through double: not every machine's
  // long double is this format. Use FromBits.
  Extended(long double) = delete;

  // The value of a bit pattern: sign and biased exponent in the 16 high bits,
  // then the significand with its integer bit. Patterns the format holds no
  // number for (an exponent without integer bit) read as a NaN.
  static Extended FromBits(std::uint16_t sign_exponent, std::uint64_t significand);
  std::uint16_t SignExponent() const;
  std::uint64_t Significand() const;

  // 2^e exactly; beyond the range an infinity, below it zero.
  static Extended PowerOfTwo(std::int64_t e);

  friend Extended operator+(Extended a, Extended b);
  friend Extended operator-(Extended a, Extended b);
  friend Extended operator*(Extended a, Extended b);
  friend Extended operator/(Extended a, Extended b);
  Extended operator-() const;
  // Correctly rounded like the four operations: sqrt(-0) is -0, a negative
  // value gives a NaN.
  Extended Sqrt() const;
  Extended& operator+=(Extended b) { return *this = *this + b; }
  Extended& operator-=(Extended b) { return *this = *this - b; }
  Extended& operator*=(Extended b) { return *this = *this * b; }
  Extended& operator/=(Extended b) { return *this = *this / b; }

  // NaN is unordered and unequal to everything; -0 equals +0.
  friend bool operator==(Extended a, Extended b);
  friend std::partial_ordering operator<=>(Extended a, Extended b);

  bool IsNaN() const;
  bool IsInf() const;
  bool IsFinite() const { return !IsNaN() && !IsInf(); }
  bool SignBit() const { return (SignExponent() & extended_format::kSign) != 0; }

  Extended Abs() const;
  // Toward zero; the sign of a zero result is the value's.
  Extended Trunc() const;
  // To the nearest integer, halves to even; the sign of a zero result is
  // the value's.
  Extended RoundHalfEven() const;

  // Rounded once to the nearest double, ties to even; beyond the double
  // range an infinity, below it a denormal or zero.
  explicit operator double() const;

  // The magnitude's exact binary value rounded to 18 significant decimal
  // digits, ties to even: 0.d1d2...d18 times 10^exponent, with `digits`
  // holding d1..d18 (10^17 <= digits < 10^18). For finite nonzero values.
  struct DecimalImage {
    std::uint64_t digits;
    int exponent;
  };
  DecimalImage Image() const;

 private:
#ifdef ZORVEX_HARDWARE_EXTENDED
  long double value_ = 0;
#else
  std::uint64_t significand_ = 0;
  std::uint16_t sign_exponent_ = 0;
#endif
};

#ifdef ZORVEX_HARDWARE_EXTENDED

template <std::integral I>
constexpr Extended::Extended(I n) : value_(n) {}

#else

template <std::integral I>
constexpr Extended::Extended(I n) {
  if (n == 0) return;
  const bool negative = n < 0;
  // The magnitude in 64 bits; the most negative value too.
  const auto magnitude =
      negative ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  namespace format = extended_format;
  int shift = 0;
  while (((magnitude << shift) & format::kIntegerBit) == 0) ++shift;
  significand_ = magnitude << shift;
  sign_exponent_ = static_cast<std::uint16_t>((negative ? format::kSign : 0) + format::kBias +
                                              format::kFractionBits - shift);
}

#endif

}  // namespace zorvex

#ifdef ZORVEX_HARDWARE_EXTENDED
#include "ExtendedHardware.h"
#endif
