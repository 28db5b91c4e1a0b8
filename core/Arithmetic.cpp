#include "Arithmetic.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace zorvex {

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
  return "Floating point error";
}

namespace {

// Every operand is finite (reads give doubles, results are checked), so a
// NaN result can only come from an invalid operation and an infinite one
// from an overflow.
long double Checked(long double result) {
  if (std::isnan(result)) throw ArithmeticFault(FaultKind::InvalidOperation);
  if (std::isinf(result)) throw ArithmeticFault(FaultKind::Overflow);
  return result;
}

void CheckOperand(long double x) {
  if (std::isnan(x)) throw ArithmeticFault(FaultKind::InvalidOperation);
}

}  // namespace

long double Add(long double a, long double b) {
  CheckOperand(a);
  CheckOperand(b);
  return Checked(a + b);
}

long double Sub(long double a, long double b) {
  CheckOperand(a);
  CheckOperand(b);
  return Checked(a - b);
}

long double Mul(long double a, long double b) {
  CheckOperand(a);
  CheckOperand(b);
  return Checked(a * b);
}

long double Div(long double a, long double b) {
  CheckOperand(a);
  CheckOperand(b);
  if (b == 0) {
    throw ArithmeticFault(a == 0 ? FaultKind::InvalidOperation : FaultKind::DivisionByZero);
  }
  return Checked(a / b);
}

double ToDouble(long double x) {
  CheckOperand(x);
  const double d = static_cast<double>(x);
  if (std::isinf(d)) throw ArithmeticFault(FaultKind::Overflow);
  return d;
}

long double RoundHalfEven(long double x) {
  // nearbyint follows the current rounding mode, which is round-to-nearest-even
  // throughout this program.
  return std::nearbyintl(x);
}

std::int32_t PowerOfTwo(std::int64_t n) {
  const auto shift = static_cast<std::uint32_t>(static_cast<std::uint64_t>(n) & 31u);
  return static_cast<std::int32_t>(std::uint32_t{1} << shift);
}

long double RealPowerOfTwo(std::int64_t e) {
  constexpr std::int64_t kMaxExponent = LDBL_MAX_EXP - 1;                   // 16383
  constexpr std::int64_t kMinExponent = LDBL_MIN_EXP - LDBL_MANT_DIG - 1;  // below the smallest denormal
  if (e > kMaxExponent) throw ArithmeticFault(FaultKind::Overflow);
  if (e <= kMinExponent) return 0.0L;
  return std::ldexp(1.0L, static_cast<int>(e));
}

}  // namespace zorvex
