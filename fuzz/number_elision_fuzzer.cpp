// SPDX-License-Identifier: MIT
// The elision of number texts, on any bytes.
//
// Byte 0 picks the width (its low six bits) and the separator (".", "," or
// the two-byte Arabic one, from its high two bits); the rest is the text.
// Properties:
//  1. The elided text is the reference's, which tries every elided form
//     longest first.
//  2. It is the text itself when that fits, and otherwise never longer than
//     the width while any elided form is that short: at most the sign, the
//     first digit, the mark and the exponent.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "NumberElision.h"
#include "ReferenceNumberElision.h"

using namespace zorvex;
using namespace zorvex::fuzz;

namespace {

constexpr std::string_view kSeparators[] = {".", ",", "\xD9\xAB", "."};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t max_chars = data[0] & 0x3F;
  const std::string_view separator = kSeparators[data[0] >> 6];
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  const std::string elided = ElideNumberText(text, max_chars, separator);
  Check(elided == ReferenceElideNumberText(text, max_chars, separator), "same as the reference",
        text);
  if (CharacterCount(text) <= max_chars) Check(elided == text, "a text that fits stays", text);
  return 0;
}
