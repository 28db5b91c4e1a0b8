// SPDX-License-Identifier: MIT
// The bits of the 80-bit extended format: the sign and a 15-bit biased
// exponent in the high 16 bits, then a 64-bit significand whose top bit is
// the explicit integer bit.
#pragma once

#include <cstdint>

namespace zorvex::extended_format {

inline constexpr std::uint16_t kSign = 0x8000;
// The exponent's bits; all set, an infinity or a NaN.
inline constexpr std::uint16_t kInfinityField = 0x7FFF;
inline constexpr int kBias = 16383;
// The significand's bits below its integer bit: a finite value is
// significand * 2^(exponent - kFractionBits).
inline constexpr int kFractionBits = 63;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << kFractionBits;
inline constexpr std::uint64_t kQuietBit = kIntegerBit >> 1;  // of a NaN
inline constexpr int kMinExponent = 1 - kBias;  // of the smallest normals and of all denormals
inline constexpr int kMaxExponent = kBias;

}  // namespace zorvex::extended_format
