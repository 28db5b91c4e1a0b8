// SPDX-License-Identifier: MIT
// The software extended type against the x87 hardware, bit for bit.
//
// The input is read as records of two operands; every operation of the type
// runs on each pair and must give the pattern the hardware gives (any NaN
// for a NaN), the same fault kind through the checked operations, the same
// comparisons, and, for the first operand, the square root and the decimal
// image the C++ library's correctly rounded to_chars gives. An operand is a
// random pattern with its exponent drawn from the whole range, from around
// one or from the denormal and overflow ends; a chosen edge (zeros, the
// extreme normals and denormals, the doubles' extremes, integers near 2^53,
// 2^63 and 2^64) or its neighbour; a double or 64-bit integer as the type
// takes them; or a partner of the first operand that puts the exact sum or
// product halfway between two neighbours.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "Arithmetic.h"
#include "FuzzCheck.h"
#include "HardwareExtended.h"

using namespace zorvex;
using namespace zorvex::fuzz;

namespace {

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

// Operations compared, reported when the run ends.
struct Counter {
  std::uint64_t operations = 0;
  ~Counter() {
    std::fprintf(stderr, "extended_fuzzer: %llu operations compared\n",
                 static_cast<unsigned long long>(operations));
  }
} counter;

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  std::uint64_t Bytes(int n) {
    std::uint64_t value = 0;
    for (int i = 0; i < n; ++i) value |= std::uint64_t{at_ < size_ ? data_[at_++] : 0u} << (8 * i);
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// A valid pattern: the integer bit set exactly for nonzero exponents.
Extended Canonical(bool negative, int field, std::uint64_t significand) {
  field &= 0x7FFF;
  significand = field == 0 ? significand & ~kIntegerBit : significand | kIntegerBit;
  return Extended::FromBits(static_cast<std::uint16_t>(field | (negative ? 0x8000 : 0)),
                            significand);
}

Extended FromDoubleBits(std::uint64_t bits) {
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return Extended(d);
}

const Extended kEdges[] = {
    Extended(0),
    -Extended(0),
    Extended(1),
    Extended(0.5),
    Extended(2.5),
    Extended(3.5),
    Extended::FromBits(0, 1),                                      // smallest denormal
    Extended::FromBits(0, kIntegerBit - 1),                        // largest denormal
    Extended::FromBits(1, kIntegerBit),                            // smallest normal
    Extended::FromBits(0x7FFE, ~std::uint64_t{0}),                 // largest normal
    Extended::FromBits(0x7FFF, kIntegerBit),                       // infinity
    Extended::FromBits(0x7FFF, kIntegerBit | (kIntegerBit >> 1)),  // NaN
    Extended(std::int64_t{1} << 53),
    Extended((std::int64_t{1} << 53) + 1),
    Extended((std::int64_t{1} << 53) - 1),
    Extended(std::numeric_limits<std::int64_t>::max()),
    Extended(std::numeric_limits<std::int64_t>::min()),
    Extended(std::numeric_limits<std::uint64_t>::max()),  // 2^64 - 1
    Extended::PowerOfTwo(64),
    Extended(std::numeric_limits<double>::max()),
    Extended::FromBits(0x43FE, ~std::uint64_t{0} << 10),  // DBL_MAX plus half its unit
    Extended(std::numeric_limits<double>::min()),
    Extended(std::numeric_limits<double>::denorm_min()),
    Extended::FromBits(0x3BCC, kIntegerBit),  // half the smallest double
    Extended(16000000),
    Extended(2047),
    Extended(65536),
    Extended(60),
};
constexpr int kEdgeCount = sizeof kEdges / sizeof kEdges[0];

// One ulp up or down, across exponents and into or out of the denormals.
Extended Neighbour(Extended x, bool up) {
  if (!x.IsFinite()) return x;
  return ToExtended(std::nextafter(ToLongDouble(x), up ? HUGE_VALL : -HUGE_VALL));
}

Extended Operand(Reader& in) {
  const auto selector = static_cast<int>(in.Bytes(1));
  const std::uint64_t bits = in.Bytes(8);
  const auto exponent_bits = static_cast<int>(in.Bytes(2));
  const bool negative = (selector & 0x80) != 0;
  switch (selector & 7) {
    case 0:  // anywhere
      return Canonical(negative, exponent_bits, bits);
    case 1:  // around one
      return Canonical(negative, 16383 - 80 + exponent_bits % 161, bits);
    case 2:  // the denormal end or the overflow end
      return Canonical(negative,
                       exponent_bits & 1 ? 0x7FFE - exponent_bits % 80 : exponent_bits % 80, bits);
    case 3: {
      const Extended edge = kEdges[bits % kEdgeCount];
      return negative ? -edge : edge;
    }
    case 4:
      return Neighbour(kEdges[bits % kEdgeCount], negative);
    case 5:
      return FromDoubleBits(bits);
    case 6: {  // integers, often near a power of two
      const int power = exponent_bits % 66;
      const auto offset = static_cast<std::int64_t>(static_cast<std::int8_t>(bits));
      if ((selector & 0x40) == 0) return Extended(static_cast<std::int64_t>(bits));
      if (power >= 64) return Extended(std::numeric_limits<std::uint64_t>::max() - (bits & 0xFF));
      const std::uint64_t base = std::uint64_t{1} << power;
      return Extended(static_cast<std::int64_t>(base + static_cast<std::uint64_t>(offset)));
    }
    default:  // a number at a simple magnitude, few significant bits
      return Canonical(negative, 16383 + static_cast<std::int8_t>(exponent_bits),
                       bits & ~std::uint64_t{0} << (bits & 63));
  }
}

// A second operand that makes the exact result of one operation with `a`
// fall halfway between two neighbours.
Extended TiePartner(Extended a, Reader& in) {
  const std::uint64_t bits = in.Bytes(8);
  const int field = a.SignExponent() & 0x7FFF;
  if (!a.IsFinite() || field < 66) return Extended(0.5);
  if (bits & 1) {
    // Half a unit of a's last place: a + b lies halfway.
    return Extended::FromBits(static_cast<std::uint16_t>((bits & 2 ? 0x8000 : 0) | (field - 64)),
                              kIntegerBit);
  }
  // 1.5 * 2^k times an odd significand below 4/3 * 2^63 ends in one set bit
  // just below the kept ones.
  return Canonical((bits & 2) != 0, 16383 + static_cast<std::int8_t>(bits >> 8),
                   kIntegerBit | (kIntegerBit >> 1));
}

bool SameBits(Extended x, long double hardware) {
  if (std::isnan(hardware)) return x.IsNaN();
  const Extended h = ToExtended(hardware);
  return x.SignExponent() == h.SignExponent() && x.Significand() == h.Significand();
}

std::string Describe(const char* op, long double a, long double b) {
  char text[160];
  std::snprintf(text, sizeof text, "%s %La %La", op, a, b);
  return text;
}

// The checked operations as they were written for the hardware type: the
// fault each raises, none for a value.
using Outcome = std::optional<FaultKind>;

Outcome HardwareOutcome(char op, long double a, long double b) {
  if (std::isnan(a) || std::isnan(b)) return FaultKind::InvalidOperation;
  if (op == '/' && b == 0) return a == 0 ? FaultKind::InvalidOperation : FaultKind::DivisionByZero;
  const long double r = op == '+' ? a + b : op == '-' ? a - b : op == '*' ? a * b : a / b;
  if (std::isnan(r)) return FaultKind::InvalidOperation;
  if (std::isinf(r)) return FaultKind::Overflow;
  return std::nullopt;
}

template <typename Operation>
Outcome SoftwareOutcome(Operation operation) {
  try {
    operation();
  } catch (const ArithmeticFault& fault) {
    return fault.Kind();
  }
  return std::nullopt;
}

void CheckBinary(Extended a, Extended b) {
  const long double x = ToLongDouble(a), y = ToLongDouble(b);
  Check(SameBits(a + b, x + y), "sum", Describe("+", x, y));
  Check(SameBits(a - b, x - y), "difference", Describe("-", x, y));
  Check(SameBits(a * b, x * y), "product", Describe("*", x, y));
  Check(SameBits(a / b, x / y), "quotient", Describe("/", x, y));
  Check(SoftwareOutcome([&] { Add(a, b); }) == HardwareOutcome('+', x, y), "Add fault",
        Describe("+", x, y));
  Check(SoftwareOutcome([&] { Sub(a, b); }) == HardwareOutcome('-', x, y), "Sub fault",
        Describe("-", x, y));
  Check(SoftwareOutcome([&] { Mul(a, b); }) == HardwareOutcome('*', x, y), "Mul fault",
        Describe("*", x, y));
  Check(SoftwareOutcome([&] { Div(a, b); }) == HardwareOutcome('/', x, y), "Div fault",
        Describe("/", x, y));
  Check((a < b) == (x < y) && (a <= b) == (x <= y) && (a > b) == (x > y) && (a >= b) == (x >= y) &&
            (a == b) == (x == y) && (a != b) == (x != y),
        "comparison", Describe("<=>", x, y));
  counter.operations += 14;
}

std::optional<Extended::DecimalImage> LibraryImage(long double magnitude) {
  char text[64];
  const auto result =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 17);
  if (result.ec != std::errc()) return std::nullopt;
  // "d.ddddddddddddddddde+XX"
  Extended::DecimalImage image{0, 0};
  const char* p = text;
  for (; *p != 'e'; ++p) {
    if (*p != '.') image.digits = image.digits * 10 + static_cast<std::uint64_t>(*p - '0');
  }
  ++p;
  if (*p == '+') ++p;
  std::from_chars(p, result.ptr, image.exponent);
  ++image.exponent;
  return image;
}

void CheckUnary(Extended a, std::int64_t integer) {
  const long double x = ToLongDouble(a);
  const std::string what = Describe("unary", x, 0);
  Check(SameBits(-a, -x), "negation", what);
  Check(SameBits(a.Abs(), std::fabs(x)), "absolute value", what);
  Check(SameBits(a.Trunc(), std::trunc(x)), "truncation", what);
  Check(SameBits(a.RoundHalfEven(), std::nearbyint(x)), "rounding halves to even", what);
  Check(SameBits(a.Sqrt(), std::sqrt(x)), "square root", what);
  const Outcome sqrt = std::isnan(std::sqrt(x))   ? Outcome(FaultKind::InvalidOperation)
                       : std::isinf(std::sqrt(x)) ? Outcome(FaultKind::Overflow)
                                                  : std::nullopt;
  Check(SoftwareOutcome([&] { Sqrt(a); }) == sqrt, "Sqrt fault", what);
  const double d = static_cast<double>(a), hardware_d = static_cast<double>(x);
  Check(std::isnan(hardware_d) ? std::isnan(d) : std::memcmp(&d, &hardware_d, sizeof d) == 0,
        "to double", what);
  const Outcome to_double = std::isnan(x) ? Outcome(FaultKind::InvalidOperation)
                            : std::isinf(static_cast<double>(x)) ? Outcome(FaultKind::Overflow)
                                                                 : std::nullopt;
  Check(SoftwareOutcome([&] { ToDouble(a); }) == to_double, "ToDouble fault", what);
  Check(SameBits(Extended(integer), static_cast<long double>(integer)), "from an integer",
        std::to_string(integer));
  const std::int64_t exponent = integer % 17000;
  const long double power =
      exponent > 16383 ? HUGE_VALL : std::ldexp(1.0L, static_cast<int>(exponent));
  Check(SameBits(Extended::PowerOfTwo(exponent), power), "power of two", std::to_string(exponent));
  counter.operations += 10;
  if (a.IsFinite() && a != 0) {
    const auto library = LibraryImage(std::fabs(x));
    const Extended::DecimalImage image = a.Image();
    Check(library && library->digits == image.digits && library->exponent == image.exponent,
          "decimal image",
          what + " " + std::to_string(image.digits) + "E" + std::to_string(image.exponent));
    ++counter.operations;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Reader in(data, size);
  while (!in.Empty()) {
    const std::uint64_t mode = in.Bytes(1);
    const Extended a = Operand(in);
    const Extended b = (mode & 3) == 0 ? TiePartner(a, in) : Operand(in);
    CheckBinary(a, b);
    CheckBinary(b, a);
    CheckUnary(a, static_cast<std::int64_t>(in.Bytes(8)));
    const double d = static_cast<double>(b);
    Check(SameBits(Extended(d), static_cast<long double>(d)), "from a double",
          Describe("double", d, 0));
    ++counter.operations;
  }
  return 0;
}
