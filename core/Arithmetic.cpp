// SPDX-License-Identifier: MIT
#include "Arithmetic.h"

#include <cmath>

namespace zorvex {

// The base class carries the text for what(), and the kind is kept beside it so that a handler
// need not compare messages.
ArithmeticFault::ArithmeticFault(FaultKind kind)
    : std::runtime_error(FaultMessage(kind)), kind_(kind) {}

std::string FaultMessage(FaultKind kind) {
  switch (kind) {
    case FaultKind::DivisionByZero:
      return "Floating point division by zero";
    case FaultKind::InvalidOperation:
      return "Invalid floating point operation";
    case FaultKind::Overflow:
      return "Floating point overflow";
  }
  // Reached only by a value that is none of the enumerators.
  return "Floating point error";
}

namespace {

// Every operand is finite (reads give doubles, results are checked), so a
// NaN result can only come from an invalid operation and an infinite one
// from an overflow.
Extended Checked(Extended result) {
  if (result.IsNaN()) throw ArithmeticFault(FaultKind::InvalidOperation);
  if (result.IsInf()) throw ArithmeticFault(FaultKind::Overflow);
  return result;
}

void CheckOperand(Extended x) {
  if (x.IsNaN()) throw ArithmeticFault(FaultKind::InvalidOperation);
}

}  // namespace

Extended Add(Extended a, Extended b) {
  CheckOperand(a);
  CheckOperand(b);
  return Checked(a + b);
}

Extended Sub(Extended a, Extended b) {
  CheckOperand(a);
  CheckOperand(b);
  return Checked(a - b);
}

Extended Mul(Extended a, Extended b) {
  CheckOperand(a);
  CheckOperand(b);
  return Checked(a * b);
}

Extended Div(Extended a, Extended b) {
  CheckOperand(a);
  CheckOperand(b);
  // Zero is tested before dividing because 5/0 would give an infinity, which Checked would report
  // as an overflow. 5/0 is thus a DivisionByZero and 0/0 an InvalidOperation.
  if (b == 0) {
    throw ArithmeticFault(a == 0 ? FaultKind::InvalidOperation : FaultKind::DivisionByZero);
  }
  return Checked(a / b);
}

// Has no test for negative values: it relies on the root of one being NaN, which Checked turns
// into InvalidOperation.
Extended Sqrt(Extended x) {
  CheckOperand(x);
  return Checked(x.Sqrt());
}

double ToDouble(Extended x) {
  CheckOperand(x);
  const double d = static_cast<double>(x);
  // A finite extended value can still exceed the double range of about 1.8e308, so the test has to
  // follow the conversion.
  if (std::isinf(d)) throw ArithmeticFault(FaultKind::Overflow);
  return d;
}

Extended RoundHalfEven(Extended x) { return x.RoundHalfEven(); }

std::int32_t PowerOfTwo(std::int64_t n) {
  // Masking the unsigned value keeps the shift within 0 to 31, where it is defined: 33 gives 1 and
  // so 2, and -2 gives 30.
  const auto shift = static_cast<std::uint32_t>(static_cast<std::uint64_t>(n) & 31u);
  return static_cast<std::int32_t>(std::uint32_t{1} << shift);
}

Extended RealPowerOfTwo(std::int64_t e) {
  const Extended power = Extended::PowerOfTwo(e);
  if (power.IsInf()) throw ArithmeticFault(FaultKind::Overflow);
  return power;
}

}  // namespace zorvex
