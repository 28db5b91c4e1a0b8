// SPDX-License-Identifier: MIT
// The general and fixed number texts, on any double or extended bit pattern.
//
// Byte 0 chooses double or extended (bit 0), the separator (bits 1-2) and
// the general text's digit count (bits 3-7: mostly 15, else 1 to 18); the
// next 8 or 10 bytes are the value's bits. Properties, for finite values:
//  1. Both texts have the written form: sign, digits, separator, exponent,
//     fixed or scientific notation as the decimal exponent decides, and no
//     more significant digits than the format keeps.
//  2. Both equal a reference built on the C library's correctly rounded
//     18-digit image, cut half up with carry.
//  3. The text reads back within half a unit of its last place of the
//     value, plus the half unit of the 18th digit that rounding through the
//     18-digit image may add, so no digit is wrong even where 1 and 2 share
//     a misreading.
// Extended patterns that are no valid number (unnormals, pseudo-infinities)
// never come out of arithmetic; they are only required not to crash.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "HardwareExtended.h"
#include "NumberText.h"
#include "ReferenceNumberText.h"

using namespace zorvex;
using namespace zorvex::fuzz;

namespace {

constexpr std::string_view kSeparators[] = {".", ",", "\xD9\xAB", "."};

struct Input {
  long double value = 0;
  bool valid = true;
  std::string_view separator;
  int digits = 15;
};

// An 80-bit pattern is a valid number when its explicit integer bit is set
// exactly for nonzero exponents.
bool IsValidExtended(const std::uint8_t* bytes) {
  const int exponent = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
  const bool integer_bit = (bytes[7] & 0x80) != 0;
  return exponent == 0 ? !integer_bit : integer_bit;
}

Input Decode(const std::uint8_t* data, std::size_t size) {
  Input input;
  const std::uint8_t mode = data[0];
  input.separator = kSeparators[(mode >> 1) & 3];
  const int digit_choice = mode >> 3;
  input.digits = digit_choice < 14 ? 15 : digit_choice - 13;
  std::uint8_t bytes[16] = {};
  std::memcpy(bytes, data + 1, std::min<std::size_t>(size - 1, 10));
  if (mode & 1) {
    static_assert(sizeof(long double) >= 10 && LDBL_MANT_DIG == 64, "x87 extended precision");
    std::memcpy(&input.value, bytes, 10);
    input.valid = IsValidExtended(bytes);
  } else {
    double d;
    std::memcpy(&d, bytes, sizeof d);
    input.value = d;
  }
  return input;
}

// The text as a number, with the separator read as a point.
long double ReadBack(std::string text, std::string_view separator) {
  const auto at = text.find(separator);
  if (at != std::string::npos) text.replace(at, separator.size(), ".");
  return std::strtold(text.c_str(), nullptr);
}

// |text - x| within half of `relative_unit` times |x| (plus half a unit of
// the 18-digit image), or within `absolute`.
void CheckClose(const std::string& text, const Input& in, long double relative_unit,
                long double absolute) {
  if (std::fabs(in.value) < LDBL_MIN) return;  // too few bits for a relative bound
  const long double back = ReadBack(text, in.separator);
  if (std::isinf(back)) return;  // rounded up beyond the extended range
  const long double error = std::fabs(back - in.value);
  const long double image_unit = 1e-17L;
  const long double bound =
      std::max(0.5000001L * (relative_unit + image_unit) * std::fabs(in.value), absolute);
  Check(error <= bound, "text lies within half a unit of the value", text);
}

void CheckNonFinite(const std::string& text, long double x) {
  Check(text == (std::isnan(x) ? "NAN" : x < 0 ? "-INF" : "INF"), "non-finite text", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Input in = Decode(data, size);
  const std::string general = GeneralNumberText(ToExtended(in.value), in.separator, in.digits);
  const std::string fixed = FixedNumberText(ToExtended(in.value), in.separator);
  if (!in.valid) return 0;
  if (!std::isfinite(in.value)) {
    CheckNonFinite(general, in.value);
    CheckNonFinite(fixed, in.value);
    return 0;
  }
  Check(HasGeneralForm(general, in.separator, in.digits), "general text form", general);
  Check(general == ReferenceGeneralText(in.value, in.separator, in.digits), "general text digits",
        general);
  CheckClose(general, in, std::pow(10.0L, 1 - in.digits), 0);

  Check(HasFixedForm(fixed, in.separator), "fixed text form", fixed);
  Check(fixed == ReferenceFixedText(in.value, in.separator), "fixed text digits", fixed);
  CheckClose(fixed, in, 1e-11L, 0.5000001e-6L);
  return 0;
}
