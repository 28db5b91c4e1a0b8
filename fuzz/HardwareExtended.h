// The extended type and the x87 long double of x86-64, bit pattern for bit
// pattern: the targets compare the core's arithmetic with the hardware's.
#pragma once

#include <cfloat>
#include <cstdint>
#include <cstring>

#include "Extended.h"

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "the comparison needs long double in the 80-bit extended format");

namespace zorvex::fuzz {

inline Extended ToExtended(long double x) {
  unsigned char bytes[sizeof x];
  std::memcpy(bytes, &x, sizeof x);
  std::uint64_t significand;
  std::uint16_t sign_exponent;
  std::memcpy(&significand, bytes, sizeof significand);
  std::memcpy(&sign_exponent, bytes + sizeof significand, sizeof sign_exponent);
  return Extended::FromBits(sign_exponent, significand);
}

inline long double ToLongDouble(Extended x) {
  unsigned char bytes[sizeof(long double)] = {};
  const std::uint64_t significand = x.Significand();
  const std::uint16_t sign_exponent = x.SignExponent();
  std::memcpy(bytes, &significand, sizeof significand);
  std::memcpy(bytes + sizeof significand, &sign_exponent, sizeof sign_exponent);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

}  // namespace zorvex::fuzz
