// SPDX-License-Identifier: MIT
// The integer parse of the integer fields, on any bytes. Properties:
//  1. It agrees with an independent reading by the C library's strtoll and
//     strtoul: decimal, beyond 32 bits the nearer end of the 32-bit range
//     (and said to be beyond it), or a "$", "x", "X", "0x", "0X"
//     hexadecimal of at most 8 significant digits taken as the bit pattern.
//  2. The integer text of the value reads back as the same value, so an
//     integer field the program writes always reads as what it wrote.
//  3. An integer field holding the text reads the value, or its MinValue
//     when there is none. Leaving it keeps a text that reads inside its
//     range as typed; any other text gives way to the integer text of the
//     value read, clamped to the range.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "FieldModel.h"
#include "FuzzCheck.h"
#include "NumberText.h"
#include "ReferenceNumberText.h"

using namespace zorvex;
using namespace zorvex::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = ParseInteger(text);
  const auto expected = ReferenceParseInteger(text);
  Check(parsed.has_value() == expected.has_value(), "integer acceptance", text);
  if (parsed) {
    Check(*parsed == expected->value, "integer value", text);
    Check(ParseIntegerText(text)->beyond_range == expected->beyond_range, "beyond 32 bits", text);
    Check(ParseInteger(IntegerText(*parsed)) == parsed, "integer text round trip", text);
  }

  static FieldModel model;
  for (const FieldId id : {FieldId::EditFClk, FieldId::EditZvxPulseDiv, FieldId::EditZvxAMax}) {
    Field& field = model[id];
    field.SetText(text);
    const auto minimum = static_cast<std::int32_t>(field.MinValue());
    const std::int32_t read = parsed.value_or(minimum);
    Check(field.ReadInteger() == read, "field reading", text);
    field.Leave();
    const bool inside =
        expected && !expected->beyond_range && read >= field.MinValue() && read <= field.MaxValue();
    const auto clamped =
        std::clamp<std::int32_t>(read, minimum, static_cast<std::int32_t>(field.MaxValue()));
    Check(field.Text() == (inside ? std::string(text) : IntegerText(clamped)),
          "leaving shows the value a calculation uses", text);
  }
  return 0;
}
