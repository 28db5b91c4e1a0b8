// SPDX-License-Identifier: MIT
// The extended type on the hardware, where long double is the 80-bit
// extended format (GCC and Clang on x86-64): every operation is the
// machine's own, inline. Included by Extended.h only.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstring>

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "ZORVEX_HARDWARE_EXTENDED needs long double in the 80-bit extended format");

namespace zorvex {

inline Extended::Extended(double x) : value_(x) {}

inline Extended Extended::FromBits(std::uint16_t sign_exponent, std::uint64_t significand) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &significand, sizeof significand);
  std::memcpy(bytes + sizeof significand, &sign_exponent, sizeof sign_exponent);
  Extended x;
  std::memcpy(&x.value_, bytes, sizeof bytes);
  return x;
}

inline std::uint64_t Extended::Significand() const {
  std::uint64_t significand;
  std::memcpy(&significand, &value_, sizeof significand);
  return significand;
}

inline std::uint16_t Extended::SignExponent() const {
  std::uint16_t sign_exponent;
  std::memcpy(&sign_exponent, reinterpret_cast<const unsigned char*>(&value_) + 8,
              sizeof sign_exponent);
  return sign_exponent;
}

inline Extended Extended::PowerOfTwo(std::int64_t e) {
  Extended x;
  if (e > LDBL_MAX_EXP - 1) {
    x.value_ = HUGE_VALL;
  } else if (e >= LDBL_MIN_EXP - LDBL_MANT_DIG) {
    x.value_ = std::ldexp(1.0L, static_cast<int>(e));
  }
  return x;
}

#define ZORVEX_EXTENDED_OPERATOR(op)                    \
  inline Extended operator op(Extended a, Extended b) { \
    Extended r;                                         \
    r.value_ = a.value_ op b.value_;                    \
    return r;                                           \
  }
ZORVEX_EXTENDED_OPERATOR(+)
ZORVEX_EXTENDED_OPERATOR(-)
ZORVEX_EXTENDED_OPERATOR(*)
ZORVEX_EXTENDED_OPERATOR(/)
#undef ZORVEX_EXTENDED_OPERATOR

inline Extended Extended::operator-() const {
  Extended r;
  r.value_ = -value_;
  return r;
}

// The x87 square root rounds once at the 64-bit precision, as the software does.
inline Extended Extended::Sqrt() const {
  Extended r;
  r.value_ = std::sqrt(value_);
  return r;
}

inline bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }

inline std::partial_ordering operator<=>(Extended a, Extended b) { return a.value_ <=> b.value_; }

inline bool Extended::IsNaN() const { return std::isnan(value_); }
inline bool Extended::IsInf() const { return std::isinf(value_); }

inline Extended Extended::Abs() const {
  Extended r;
  r.value_ = std::fabs(value_);
  return r;
}

inline Extended Extended::Trunc() const {
  Extended r;
  r.value_ = std::trunc(value_);
  return r;
}

// nearbyint follows the rounding mode, which is to nearest, ties to even,
// throughout this program.
inline Extended Extended::RoundHalfEven() const {
  Extended r;
  r.value_ = std::nearbyint(value_);
  return r;
}

inline Extended::operator double() const { return static_cast<double>(value_); }

}  // namespace zorvex
