// SPDX-License-Identifier: MIT
// Checked extended-precision arithmetic for the conversions.
//
// The calculations run in the extended type. A division by zero, an invalid
// operation (0/0) or an overflow ends the run with an ArithmeticFault; an
// underflow quietly gives zero or a denormal. Faults are found by explicit
// checks on operands and results rather than by floating-point status flags,
// which the optimiser is free to reorder or drop.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "Extended.h"

namespace zorvex {

enum class FaultKind { DivisionByZero, InvalidOperation, Overflow };

class ArithmeticFault : public std::runtime_error {
 public:
  explicit ArithmeticFault(FaultKind kind);
  FaultKind Kind() const { return kind_; }

 private:
  FaultKind kind_;
};

// The message a fault of this kind shows ("Floating point division by zero").
std::string FaultMessage(FaultKind kind);

Extended Add(Extended a, Extended b);
Extended Sub(Extended a, Extended b);
Extended Mul(Extended a, Extended b);
Extended Div(Extended a, Extended b);
// The square root of a negative value is an invalid operation.
Extended Sqrt(Extended x);

// Rounds to double; a result beyond the double range is an overflow.
double ToDouble(Extended x);

// Round to the nearest integer, halves to even (the value stays a real).
Extended RoundHalfEven(Extended x);

// 2^n as the 32-bit signed value 1 shifted left by (n mod 32): only the low
// five bits of n count, for negative n too, so 31 and -1 both give INT32_MIN.
std::int32_t PowerOfTwo(std::int64_t n);

// 2^e as a real with an integer exponent that may be negative. Beyond the
// extended range it is an overflow; below it, zero.
Extended RealPowerOfTwo(std::int64_t e);

}  // namespace zorvex
