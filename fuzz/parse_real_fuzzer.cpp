// SPDX-License-Identifier: MIT
// The real-number parse of the float fields, on any bytes.
//
// The first byte picks the decimal separator: "." and "," stand for
// themselves; a byte n from 1 to 7 takes the next n bytes as the separator,
// as the command line's --decimal may (only separators without digits,
// signs, "e", "E" or blanks are usable); other bytes choose among ".", ","
// and the two-byte Arabic one. The rest is the text: ",1,5" reads "1,5". Properties:
//  1. The parse agrees with an independent reading of the text form and
//     with the C library's correctly rounded strtod on the same decimal:
//     the same acceptance (texts beyond the double range read as the
//     largest double with their sign, underflow gives zero or a denormal)
//     and the same double, bit for bit.
//  2. What a field then shows, the general number text of the value, has
//     the written form and parses back to a double whose text is the same
//     text again: leaving a field twice changes nothing the second time.
//     A 15-digit text cannot always reproduce the double it came from, so
//     this idempotence, not a bitwise round trip, is the property. The one
//     exception is a value within half a 15th-digit unit of the largest
//     double, whose text rounds beyond the double range.
//  3. A typed number of at most 15 significant digits in the normal double
//     range is shown back as the same decimal number: a double holds 15
//     digits exactly, so nothing the user typed is silently changed.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "NumberText.h"
#include "ReferenceNumberText.h"

using namespace zorvex;
using namespace zorvex::fuzz;

namespace {

constexpr std::string_view kSeparators[] = {".", ",", "\xD9\xAB"};

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// 15 significant digits of the largest double round up beyond the range.
bool TextRoundsBeyondRange(double x) { return std::fabs(x) >= 1.797693134862315e308; }

void CheckShownText(double x, const Decimal& typed, std::string_view separator) {
  const std::string shown = GeneralNumberText(x, separator);
  Check(HasGeneralForm(shown, separator, 15), "general text form", shown);
  Check(shown == ReferenceGeneralText(x, separator, 15), "general text digits", shown);
  if (TextRoundsBeyondRange(x)) return;

  const auto reread = ParseReal(shown, separator);
  Check(reread.has_value(), "shown text parses", shown);
  Check(GeneralNumberText(*reread, separator) == shown, "shown text is stable", shown);

  if (typed.digits.empty()) {
    Check(shown == "0", "zero is shown as 0 whatever its sign", shown);
  } else if (typed.digits.size() <= 15 && std::fabs(x) >= DBL_MIN) {
    Check(ReadRealForm(shown, separator) == typed, "typed digits are shown back", shown);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string_view separator = kSeparators[data[0] % std::size(kSeparators)];
  std::string_view text = input.substr(1);
  if (data[0] == '.' || data[0] == ',') {
    separator = input.substr(0, 1);
  } else if (data[0] >= 1 && data[0] <= 7) {
    separator = text.substr(0, data[0]);
    text.remove_prefix(separator.size());
    if (separator.empty() ||
        separator.find_first_of("0123456789+-eE \t") != std::string_view::npos) {
      return 0;
    }
  }

  const auto parsed = ParseRealText(text, separator);
  const auto form = ReadRealForm(text, separator);
  Check(parsed.has_value() == form.has_value(), "acceptance", text);
  if (!parsed) return 0;
  Check(SameBits(parsed->value, ReferenceToDouble(*form)), "value", text);
  Check(parsed->beyond_range == ReferenceBeyondDoubleRange(*form), "beyond the range", text);
  Check(std::isfinite(parsed->value), "finite", text);
  CheckShownText(parsed->value, *form, separator);
  return 0;
}
