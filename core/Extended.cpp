// SPDX-License-Identifier: MIT
// The extended format in software: each operation forms its exact result, or
// enough of it plus a sticky bit, in integers and rounds it once.
#include "Extended.h"

#include <bit>
#include <cstring>
#include <utility>

#include "ExtendedFormat.h"
#include "ExtendedWide.h"

namespace zorvex {

namespace {

using namespace extended_format;

// A finite nonzero value as significand * 2^(exponent - kFractionBits), the significand
// shifted up until its top bit is set (denormals get exponents below the
// format's least).
struct Normalized {
  bool negative;
  int exponent;
  std::uint64_t significand;
};

// The operand kinds the special cases are decided on.
enum class Kind { Zero, Finite, Infinite, NaN };

}  // namespace

// The patterns without a number read as the quiet NaN the hardware makes of
// them; a pseudo-denormal is the normal of the same value.
Extended Extended::FromBits(std::uint16_t sign_exponent, std::uint64_t significand) {
  const std::uint16_t field = sign_exponent & kInfinityField;
  const bool integer_bit = (significand & kIntegerBit) != 0;
  if (field != 0 && !integer_bit) {
    sign_exponent |= kInfinityField;
    significand = kIntegerBit | kQuietBit;
  } else if (field == 0 && integer_bit) {
    sign_exponent |= 1;
  }
  Extended x;
  x.sign_exponent_ = sign_exponent;
  x.significand_ = significand;
  return x;
}

std::uint16_t Extended::SignExponent() const { return sign_exponent_; }
std::uint64_t Extended::Significand() const { return significand_; }

bool Extended::IsNaN() const {
  return (sign_exponent_ & kInfinityField) == kInfinityField && (significand_ << 1) != 0;
}

bool Extended::IsInf() const {
  return (sign_exponent_ & kInfinityField) == kInfinityField && (significand_ << 1) == 0;
}

namespace {

Kind KindOf(Extended x) {
  if ((x.SignExponent() & kInfinityField) == kInfinityField) {
    return x.IsNaN() ? Kind::NaN : Kind::Infinite;
  }
  return x.Significand() == 0 ? Kind::Zero : Kind::Finite;
}

Normalized Normalize(Extended x) {
  const int field = x.SignExponent() & kInfinityField;
  Normalized n{x.SignBit(), field == 0 ? kMinExponent : field - kBias, x.Significand()};
  const int shift = std::countl_zero(n.significand);
  n.significand <<= shift;
  n.exponent -= shift;
  return n;
}

Extended Signed(bool negative, std::uint16_t field, std::uint64_t significand) {
  return Extended::FromBits(static_cast<std::uint16_t>((negative ? kSign : 0) | field),
                            significand);
}

Extended Zero(bool negative) { return Signed(negative, 0, 0); }
Extended Infinity(bool negative) { return Signed(negative, kInfinityField, kIntegerBit); }
// The NaN an invalid operation gives.
Extended Indefinite() { return Signed(true, kInfinityField, kIntegerBit | kQuietBit); }

// A NaN operand passes through quieted; of two, the larger significand.
Extended PropagateNaN(Extended a, Extended b) {
  Extended nan = a;
  if (!a.IsNaN() || (b.IsNaN() && b.Significand() > a.Significand())) nan = b;
  return Extended::FromBits(nan.SignExponent(), nan.Significand() | kQuietBit);
}

// Shifts (hi:lo) right, keeping whether any bit fell out in the lowest bit.
void ShiftRightSticky(std::uint64_t& hi, std::uint64_t& lo, int shift) {
  if (shift == 0) return;
  if (shift >= 128) {
    lo = (hi | lo) != 0;
    hi = 0;
  } else if (shift >= 64) {
    const bool lost = lo != 0 || (shift > 64 && (hi << (128 - shift)) != 0);
    lo = (shift == 64 ? hi : hi >> (shift - 64)) | lost;
    hi = 0;
  } else {
    const bool lost = (lo << (64 - shift)) != 0;
    lo = (lo >> shift) | (hi << (64 - shift)) | lost;
    hi >>= shift;
  }
}

// Rounds (significand + extra / 2^64) * 2^(exponent - 63), significand
// normalized, to the format: to nearest, ties to even, at the precision the
// exponent leaves (denormals have fewer bits); beyond the range, infinity.
Extended Round(bool negative, int exponent, std::uint64_t significand, std::uint64_t extra) {
  if (exponent < kMinExponent) {
    ShiftRightSticky(significand, extra,
                     kMinExponent - exponent < 200 ? kMinExponent - exponent : 200);
    exponent = kMinExponent;
  }
  const bool half = (extra >> 63) != 0;
  const bool beyond_half = (extra << 1) != 0;
  if (half && (beyond_half || (significand & 1) != 0)) {
    if (++significand == 0) {
      significand = kIntegerBit;
      ++exponent;
    }
  }
  if (exponent > kMaxExponent) return Infinity(negative);
  const int field = (significand & kIntegerBit) != 0 ? exponent + kBias : 0;
  return Signed(negative, static_cast<std::uint16_t>(field), significand);
}

// Finite nonzero operands of the same sign, or of opposite signs with
// |a| > |b|: the sum, signed like a.
Extended AddFinite(Normalized a, Normalized b, bool subtract) {
  const int distance = a.exponent - b.exponent;
  std::uint64_t hi = a.significand, lo = 0;
  std::uint64_t b_hi = b.significand, b_lo = 0;
  ShiftRightSticky(b_hi, b_lo, distance < 200 ? distance : 200);
  int exponent = a.exponent;
  if (!subtract) {
    lo += b_lo;
    const std::uint64_t carry_in = lo < b_lo;
    const std::uint64_t sum = hi + b_hi + carry_in;
    const bool carry_out = sum < hi || (carry_in != 0 && sum == hi);
    hi = sum;
    if (carry_out) {
      ShiftRightSticky(hi, lo, 1);
      hi |= kIntegerBit;
      ++exponent;
    }
  } else {
    const std::uint64_t borrow = lo < b_lo;
    lo -= b_lo;
    hi -= b_hi + borrow;
    if (hi == 0) {
      hi = lo;
      lo = 0;
      exponent -= 64;
    }
    const int shift = std::countl_zero(hi);
    if (shift != 0) {
      hi = (hi << shift) | (lo >> (64 - shift));
      lo <<= shift;
      exponent -= shift;
    }
  }
  return Round(a.negative, exponent, hi, lo);
}

}  // namespace

Extended::Extended(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  const bool negative = (bits >> 63) != 0;
  const int field = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (field == 0x7FF) {
    *this = fraction == 0
                ? Infinity(negative)
                : Signed(negative, kInfinityField, kIntegerBit | kQuietBit | (fraction << 11));
    return;
  }
  if (field == 0 && fraction == 0) {
    *this = Zero(negative);
    return;
  }
  int exponent = field - 1023;
  std::uint64_t significand = (fraction | (std::uint64_t{1} << 52)) << 11;
  if (field == 0) {  // a double denormal is a normal here
    const int shift = std::countl_zero(fraction);
    significand = fraction << shift;
    exponent = -1074 + kFractionBits - shift;
  }
  *this = Signed(negative, static_cast<std::uint16_t>(exponent + kBias), significand);
}

Extended Extended::PowerOfTwo(std::int64_t e) {
  if (e > kMaxExponent) return Infinity(false);
  if (e < kMinExponent - kFractionBits) return Zero(false);
  if (e >= kMinExponent) return Signed(false, static_cast<std::uint16_t>(e + kBias), kIntegerBit);
  return Signed(false, 0, std::uint64_t{1} << (e - (kMinExponent - kFractionBits)));
}

Extended Extended::operator-() const {
  return FromBits(static_cast<std::uint16_t>(sign_exponent_ ^ kSign), significand_);
}

Extended Extended::Abs() const {
  return FromBits(static_cast<std::uint16_t>(sign_exponent_ & ~kSign), significand_);
}

Extended operator+(Extended a, Extended b) {
  const Kind ka = KindOf(a), kb = KindOf(b);
  if (ka == Kind::NaN || kb == Kind::NaN) return PropagateNaN(a, b);
  if (ka == Kind::Infinite)
    return kb == Kind::Infinite && a.SignBit() != b.SignBit() ? Indefinite() : a;
  if (kb == Kind::Infinite) return b;
  if (ka == Kind::Zero) return kb == Kind::Zero ? Zero(a.SignBit() && b.SignBit()) : b;
  if (kb == Kind::Zero) return a;
  Normalized na = Normalize(a), nb = Normalize(b);
  const bool subtract = na.negative != nb.negative;
  if (na.exponent < nb.exponent ||
      (na.exponent == nb.exponent && na.significand < nb.significand)) {
    std::swap(na, nb);
  }
  if (subtract && na.exponent == nb.exponent && na.significand == nb.significand)
    return Zero(false);
  return AddFinite(na, nb, subtract);
}

Extended operator-(Extended a, Extended b) { return a + -b; }

Extended operator*(Extended a, Extended b) {
  const Kind ka = KindOf(a), kb = KindOf(b);
  const bool negative = a.SignBit() != b.SignBit();
  if (ka == Kind::NaN || kb == Kind::NaN) return PropagateNaN(a, b);
  if (ka == Kind::Infinite || kb == Kind::Infinite) {
    return ka == Kind::Zero || kb == Kind::Zero ? Indefinite() : Infinity(negative);
  }
  if (ka == Kind::Zero || kb == Kind::Zero) return Zero(negative);
  const Normalized na = Normalize(a), nb = Normalize(b);
  wide::Uint128 p = wide::Multiply(na.significand, nb.significand);
  int exponent = na.exponent + nb.exponent + 1;
  if ((p.hi & kIntegerBit) == 0) {
    p.hi = (p.hi << 1) | (p.lo >> 63);
    p.lo <<= 1;
    --exponent;
  }
  return Round(negative, exponent, p.hi, p.lo);
}

Extended operator/(Extended a, Extended b) {
  const Kind ka = KindOf(a), kb = KindOf(b);
  const bool negative = a.SignBit() != b.SignBit();
  if (ka == Kind::NaN || kb == Kind::NaN) return PropagateNaN(a, b);
  if (ka == Kind::Infinite) return kb == Kind::Infinite ? Indefinite() : Infinity(negative);
  if (kb == Kind::Infinite) return Zero(negative);
  if (kb == Kind::Zero) return ka == Kind::Zero ? Indefinite() : Infinity(negative);
  if (ka == Kind::Zero) return Zero(negative);
  const Normalized na = Normalize(a), nb = Normalize(b);
  // The quotient's first 64 bits, then 64 more for rounding, then whether
  // anything remains.
  int exponent = na.exponent - nb.exponent;
  std::uint64_t hi = na.significand, lo = 0;
  if (na.significand >= nb.significand) {
    lo = hi << 63;
    hi >>= 1;
  } else {
    --exponent;
  }
  std::uint64_t remainder;
  const std::uint64_t quotient = wide::Divide(hi, lo, nb.significand, remainder);
  const std::uint64_t next = wide::Divide(remainder, 0, nb.significand, remainder);
  return Round(negative, exponent, quotient, next | (remainder != 0));
}

namespace {

// floor(sqrt(hi:lo)) for hi >= 2^62, digit by digit, two bits of the radicand
// per root bit; `beyond_half` tells whether the root lies above floor + 1/2.
// (It never lies exactly there: that would make the radicand a quarter
// more than an integer.)
std::uint64_t IntegerSqrt(std::uint64_t hi, std::uint64_t lo, bool& inexact, bool& beyond_half) {
  std::uint64_t root = 0;
  wide::Uint128 remainder;  // < 2 * root + 1, so at most 66 bits
  for (int i = 0; i < 64; ++i) {
    remainder.hi = (remainder.hi << 2) | (remainder.lo >> 62);
    remainder.lo = (remainder.lo << 2) | (hi >> 62);
    hi = (hi << 2) | (lo >> 62);
    lo <<= 2;
    // The trial subtrahend 4 * root + 1, where root < 2^63 until the last step.
    const wide::Uint128 trial{root >> 62, (root << 2) | 1};
    const bool fits = remainder.hi != trial.hi ? remainder.hi > trial.hi : remainder.lo >= trial.lo;
    root <<= 1;
    if (fits) {
      remainder.hi -= trial.hi + (remainder.lo < trial.lo);
      remainder.lo -= trial.lo;
      root |= 1;
    }
  }
  inexact = remainder.hi != 0 || remainder.lo != 0;
  // sqrt > root + 1/2 exactly when the remainder exceeds root.
  beyond_half = remainder.hi != 0 || remainder.lo > root;
  return root;
}

}  // namespace

Extended Extended::Sqrt() const {
  switch (KindOf(*this)) {
    case Kind::NaN:
      return PropagateNaN(*this, *this);
    case Kind::Zero:
      return *this;
    case Kind::Infinite:
      return SignBit() ? Indefinite() : *this;
    case Kind::Finite:
      break;
  }
  if (SignBit()) return Indefinite();
  const Normalized n = Normalize(*this);
  // The value is significand * 2^(exponent - 63). Radicand significand *
  // 2^63, or * 2^64 for an odd exponent, has a root in [2^63, 2^64) that
  // stands for 2^floor(exponent / 2).
  const bool odd = (n.exponent & 1) != 0;
  const std::uint64_t hi = odd ? n.significand : n.significand >> 1;
  const std::uint64_t lo = odd ? 0 : n.significand << 63;
  bool inexact = false, beyond_half = false;
  const std::uint64_t root = IntegerSqrt(hi, lo, inexact, beyond_half);
  const int exponent = (n.exponent - (odd ? 1 : 0)) / 2;
  const std::uint64_t extra = beyond_half ? kIntegerBit | 1 : (inexact ? 1 : 0);
  return Round(false, exponent, root, extra);
}

bool operator==(Extended a, Extended b) { return (a <=> b) == std::partial_ordering::equivalent; }

std::partial_ordering operator<=>(Extended a, Extended b) {
  const Kind ka = KindOf(a), kb = KindOf(b);
  if (ka == Kind::NaN || kb == Kind::NaN) return std::partial_ordering::unordered;
  if (ka == Kind::Zero && kb == Kind::Zero) return std::partial_ordering::equivalent;
  if (a.SignBit() != b.SignBit()) {
    return a.SignBit() ? std::partial_ordering::less : std::partial_ordering::greater;
  }
  // Same sign: the pattern without its sign orders the magnitudes.
  const auto magnitude = [](Extended x) {
    return std::pair(x.SignExponent() & kInfinityField, x.Significand());
  };
  // Member by member: emscripten's C++ library has no <=> for std::pair.
  // Negative magnitudes order the other way round.
  const auto [exponent_a, significand_a] = magnitude(a.SignBit() ? b : a);
  const auto [exponent_b, significand_b] = magnitude(a.SignBit() ? a : b);
  return exponent_a != exponent_b ? exponent_a <=> exponent_b : significand_a <=> significand_b;
}

Extended Extended::Trunc() const {
  if (KindOf(*this) != Kind::Finite) return *this;
  const int exponent = (sign_exponent_ & kInfinityField) - kBias;
  if (exponent >= kFractionBits) return *this;
  if (exponent < 0) return Zero(SignBit());
  const std::uint64_t fraction_mask = (std::uint64_t{1} << (kFractionBits - exponent)) - 1;
  return FromBits(sign_exponent_, significand_ & ~fraction_mask);
}

Extended Extended::RoundHalfEven() const {
  if (KindOf(*this) != Kind::Finite) return *this;
  const int exponent = (sign_exponent_ & kInfinityField) - kBias;
  if (exponent >= kFractionBits) return *this;
  if (exponent < -1) return Zero(SignBit());
  if (exponent == -1) {  // [0.5, 1): one half goes to the even 0
    return significand_ == kIntegerBit ? Zero(SignBit()) : Signed(SignBit(), kBias, kIntegerBit);
  }
  const int fraction_bits = kFractionBits - exponent;
  std::uint64_t integer = significand_ >> fraction_bits;
  const std::uint64_t fraction = significand_ & ((std::uint64_t{1} << fraction_bits) - 1);
  const std::uint64_t half = std::uint64_t{1} << (fraction_bits - 1);
  if (fraction > half || (fraction == half && (integer & 1) != 0)) ++integer;
  if (integer >> (exponent + 1) != 0) {  // carried into the next power of two
    return Signed(SignBit(), static_cast<std::uint16_t>(exponent + 1 + kBias), kIntegerBit);
  }
  return FromBits(sign_exponent_, integer << fraction_bits);
}

Extended::operator double() const {
  const Kind kind = KindOf(*this);
  const std::uint64_t sign = SignBit() ? std::uint64_t{1} << 63 : 0;
  std::uint64_t bits = sign;
  if (kind == Kind::NaN) {
    bits |= (std::uint64_t{0x7FF} << 52) | (std::uint64_t{1} << 51) |
            ((significand_ >> 11) & ((std::uint64_t{1} << 52) - 1));
  } else if (kind == Kind::Infinite) {
    bits |= std::uint64_t{0x7FF} << 52;
  } else if (kind == Kind::Finite) {
    const Normalized n = Normalize(*this);
    // 53 bits for normal doubles, fewer for denormals; none below half the
    // smallest denormal.
    const int shift = n.exponent >= -1022 ? 11 : 11 + (-1022 - n.exponent);
    std::uint64_t mantissa = 0;
    bool half = false, beyond_half = false;
    if (shift < 64) {
      mantissa = n.significand >> shift;
      half = ((n.significand >> (shift - 1)) & 1) != 0;
      beyond_half = (n.significand << (65 - shift)) != 0;
    } else if (shift == 64) {
      half = true;  // the top bit is set
      beyond_half = (n.significand << 1) != 0;
    }
    if (half && (beyond_half || (mantissa & 1) != 0)) ++mantissa;
    if (n.exponent >= -1022) {
      int exponent = n.exponent;
      if (mantissa >> 53 != 0) {
        mantissa >>= 1;
        ++exponent;
      }
      if (exponent > 1023) {
        bits |= std::uint64_t{0x7FF} << 52;
      } else {
        bits |= (static_cast<std::uint64_t>(exponent + 1023) << 52) |
                (mantissa & ((std::uint64_t{1} << 52) - 1));
      }
    } else {
      bits |= mantissa;  // a carry to 2^52 is the smallest normal
    }
  }
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

}  // namespace zorvex
