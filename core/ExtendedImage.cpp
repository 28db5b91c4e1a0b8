// SPDX-License-Identifier: MIT
// The 18-digit decimal image of an extended value, from its bits with integer
// arithmetic only: floor(|x| * 10^s) for the s that leaves 18 digits, with
// what the floor drops classed against one half for the rounding.
//
// Magnitudes from 1e-10 to 1e18 take one 64-by-64-bit product; the rest go
// through a small big integer.
#include <bit>
#include <cstdint>
#include <vector>

#include "Extended.h"
#include "ExtendedFormat.h"
#include "ExtendedWide.h"

namespace zorvex {

namespace {

constexpr std::uint64_t kImageLow = 100000000000000000u;  // 10^17
constexpr std::uint64_t kImageHigh = 10 * kImageLow;      // 10^18
constexpr int kFastScaleLimit = 27;                       // 5^27 < 2^63

// How the part a floor dropped compares with one half of a unit.
enum class Tail { Zero, BelowHalf, Half, AboveHalf };

// A quotient's tail: the division left `remainder` of `divisor` over a
// lower tail `below`.
Tail Merge(std::uint64_t remainder, std::uint64_t divisor, Tail below) {
  if (2 * remainder > divisor) return Tail::AboveHalf;
  if (2 * remainder == divisor) return below == Tail::Zero ? Tail::Half : Tail::AboveHalf;
  return remainder == 0 && below == Tail::Zero ? Tail::Zero : Tail::BelowHalf;
}

// The tail of the lowest `bits` bits of a number, given the bit just below
// the floor (`half`) and whether any lower bit is set.
Tail BinaryTail(bool half, bool beyond_half) {
  if (half) return beyond_half ? Tail::AboveHalf : Tail::Half;
  return beyond_half ? Tail::BelowHalf : Tail::Zero;
}

struct Scaled {
  std::uint64_t floor;
  Tail tail;
};

std::uint64_t PowerOfFive(int n) {
  std::uint64_t p = 1;
  while (n-- > 0) p *= 5;
  return p;
}

// floor(significand * 2^shift) and its tail, for a 128-bit significand and
// shift < 0 whose floor fits 64 bits.
Scaled ShiftDown(wide::Uint128 p, int shift) {
  const int n = -shift;
  if (n > 128) return {0, BinaryTail(false, (p.hi | p.lo) != 0)};
  if (n == 128) return {0, BinaryTail((p.hi >> 63) != 0, p.lo != 0 || (p.hi << 1) != 0)};
  bool half, beyond;
  std::uint64_t floor;
  if (n >= 64) {
    const int m = n - 64;
    floor = m == 0 ? p.hi : p.hi >> m;
    half = m == 0 ? (p.lo >> 63) != 0 : ((p.hi >> (m - 1)) & 1) != 0;
    beyond = m == 0 ? (p.lo << 1) != 0 : p.lo != 0 || (m > 1 && (p.hi << (65 - m)) != 0);
  } else {
    floor = (p.lo >> n) | (n == 0 ? 0 : p.hi << (64 - n));
    half = ((p.lo >> (n - 1)) & 1) != 0;
    beyond = n > 1 && (p.lo << (65 - n)) != 0;
  }
  return {floor, BinaryTail(half, beyond)};
}

// A nonnegative big integer in 64-bit limbs, lowest first.
class BigInteger {
 public:
  explicit BigInteger(std::uint64_t n) : limbs_{n} {}

  void Multiply(std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
      const wide::Uint128 product = wide::Multiply(limb, factor);
      limb = product.lo + carry;
      carry = product.hi + (limb < carry);
    }
    if (carry != 0) limbs_.push_back(carry);
  }

  void ShiftLeft(int bits) {
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 64), 0);
    const int rest = bits % 64;
    if (rest == 0) return;
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
      const std::uint64_t next = limb >> (64 - rest);
      limb = (limb << rest) | carry;
      carry = next;
    }
    if (carry != 0) limbs_.push_back(carry);
  }

  // Divides in place; returns the remainder.
  std::uint64_t Divide(std::uint64_t divisor) {
    std::uint64_t remainder = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
      limbs_[i] = wide::Divide(remainder, limbs_[i], divisor, remainder);
    }
    while (limbs_.size() > 1 && limbs_.back() == 0) limbs_.pop_back();
    return remainder;
  }

  bool Bit(std::size_t i) const {
    return i / 64 < limbs_.size() && ((limbs_[i / 64] >> (i % 64)) & 1) != 0;
  }
  bool AnyBitBelow(std::size_t i) const {
    for (std::size_t k = 0; k < i / 64 && k < limbs_.size(); ++k) {
      if (limbs_[k] != 0) return true;
    }
    return i % 64 != 0 && i / 64 < limbs_.size() && (limbs_[i / 64] << (64 - i % 64)) != 0;
  }
  // The value shifted right by `bits`, which must fit 64 bits.
  std::uint64_t Above(std::size_t bits) const {
    const std::size_t k = bits / 64, rest = bits % 64;
    const std::uint64_t low = k < limbs_.size() ? limbs_[k] >> rest : 0;
    const std::uint64_t high =
        rest != 0 && k + 1 < limbs_.size() ? limbs_[k + 1] << (64 - rest) : 0;
    return low | high;
  }
  std::uint64_t Low64() const { return limbs_.front(); }

 private:
  std::vector<std::uint64_t> limbs_;
};

// floor(significand * 2^k * 10^s) and its tail, for a result below 10^19.
Scaled ScaleSlowly(std::uint64_t significand, int k, int s) {
  BigInteger n(significand);
  if (s >= 0) {  // tiny magnitudes: times 5^s, then shift right by -(k + s)
    for (int left = s; left > 0; left -= kFastScaleLimit) {
      n.Multiply(PowerOfFive(left < kFastScaleLimit ? left : kFastScaleLimit));
    }
    const int shift = k + s;
    if (shift >= 0) {
      n.ShiftLeft(shift);
      return {n.Low64(), Tail::Zero};
    }
    const auto bits = static_cast<std::size_t>(-shift);
    return {n.Above(bits), BinaryTail(n.Bit(bits - 1), n.AnyBitBelow(bits - 1))};
  }
  // Huge magnitudes: the integer part, then divided by 10^-s eighteen
  // digits at a time.
  Tail tail = Tail::Zero;
  if (k >= 0) {
    n.ShiftLeft(k);
  } else {
    const auto bits = static_cast<std::size_t>(-k);
    tail = BinaryTail(n.Bit(bits - 1), n.AnyBitBelow(bits - 1));
    n = BigInteger(n.Above(bits));
  }
  for (int left = -s; left > 0; left -= 18) {
    const int digits = left < 18 ? left : 18;
    const std::uint64_t divisor = PowerOfFive(digits) << digits;
    tail = Merge(n.Divide(divisor), divisor, tail);
  }
  return {n.Low64(), tail};
}

// floor(significand * 2^k * 10^s) and its tail, for a result below 10^19.
Scaled Scale(std::uint64_t significand, int k, int s) {
  if (s >= 0 && s <= kFastScaleLimit) {
    const wide::Uint128 p = wide::Multiply(significand, PowerOfFive(s));
    const int shift = k + s;
    if (shift < 0) return ShiftDown(p, shift);
    if (shift < 64 && p.hi == 0 && (p.lo >> (63 - shift)) == 0) return {p.lo << shift, Tail::Zero};
  }
  return ScaleSlowly(significand, k, s);
}

// floor(e * log10(2)), exact for the exponents of the format.
int FloorLog10OfPowerOfTwo(int e) {
  constexpr std::int64_t kLog10Of2 = 84732411018727;  // log10(2) * 2^48, rounded down
  return static_cast<int>((static_cast<std::int64_t>(e) * kLog10Of2) >> 48);
}

}  // namespace

Extended::DecimalImage Extended::Image() const {
  using namespace extended_format;
  const int field = SignExponent() & kInfinityField;
  std::uint64_t significand = Significand();
  int exponent = field == 0 ? kMinExponent : field - kBias;
  const int shift = std::countl_zero(significand);
  significand <<= shift;
  exponent -= shift;
  // |x| lies in [2^exponent, 2^(exponent+1)), so its decimal exponent E is
  // the estimate or one more; scaled by 10^(17 - estimate) it has 18 or 19
  // digits before the point.
  int decimal = FloorLog10OfPowerOfTwo(exponent);
  Scaled scaled = Scale(significand, exponent - extended_format::kFractionBits, 17 - decimal);
  if (scaled.floor >= kImageHigh) {
    scaled.tail = Merge(scaled.floor % 10, 10, scaled.tail);
    scaled.floor /= 10;
    ++decimal;
  }
  if (scaled.tail == Tail::AboveHalf || (scaled.tail == Tail::Half && (scaled.floor & 1) != 0)) {
    if (++scaled.floor == kImageHigh) {
      scaled.floor = kImageLow;
      ++decimal;
    }
  }
  return {scaled.floor, decimal + 1};
}

}  // namespace zorvex
