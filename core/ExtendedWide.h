// SPDX-License-Identifier: MIT
// 64-by-64-bit products and 128-by-64-bit quotients for the extended type's
// software arithmetic: the compiler's 128-bit integer where it has one, plain
// 32-bit halves elsewhere.
#pragma once

#include <bit>
#include <cstdint>

namespace zorvex::wide {

struct Uint128 {
  std::uint64_t hi = 0;
  std::uint64_t lo = 0;
};

#ifdef __SIZEOF_INT128__
__extension__ using NativeUint128 = unsigned __int128;

inline Uint128 Multiply(std::uint64_t a, std::uint64_t b) {
  const NativeUint128 p = static_cast<NativeUint128>(a) * b;
  return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
}

// (hi:lo) / d and its remainder; hi < d, so the quotient fits 64 bits.
inline std::uint64_t Divide(std::uint64_t hi, std::uint64_t lo, std::uint64_t d,
                            std::uint64_t& remainder) {
  const NativeUint128 n = (static_cast<NativeUint128>(hi) << 64) | lo;
  remainder = static_cast<std::uint64_t>(n % d);
  return static_cast<std::uint64_t>(n / d);
}

#else

inline Uint128 Multiply(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
  const std::uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFFu)};
}

// (hi:lo) / d and its remainder; hi < d, so the quotient fits 64 bits.
// Long division in 32-bit digits after normalising d (Knuth's algorithm D).
inline std::uint64_t Divide(std::uint64_t hi, std::uint64_t lo, std::uint64_t d,
                            std::uint64_t& remainder) {
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  const int shift = std::countl_zero(d);
  d <<= shift;
  if (shift != 0) {
    hi = (hi << shift) | (lo >> (64 - shift));
    lo <<= shift;
  }
  const std::uint64_t d1 = d >> 32, d0 = d & 0xFFFFFFFFu;
  const std::uint64_t n1 = lo >> 32, n0 = lo & 0xFFFFFFFFu;
  auto digit = [&](std::uint64_t top, std::uint64_t next) {
    std::uint64_t q = top / d1;
    std::uint64_t r = top - q * d1;
    while (q >= kBase || q * d0 > ((r << 32) | next)) {
      --q;
      r += d1;
      if (r >= kBase) break;
    }
    return q;
  };
  const std::uint64_t q1 = digit(hi, n1);
  const std::uint64_t rest = ((hi << 32) | n1) - q1 * d;
  const std::uint64_t q0 = digit(rest, n0);
  remainder = (((rest << 32) | n0) - q0 * d) >> shift;
  return (q1 << 32) | q0;
}

#endif

}  // namespace zorvex::wide
