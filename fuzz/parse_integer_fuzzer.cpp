// SPDX-License-Identifier: MIT
// The integer parse of the integer fields, on any bytes. Properties:
//  1. It agrees with an independent reading by the C library's strtoll and
//     strtoul: decimal within 32 bits, or a "$", "x", "X", "0x", "0X"
//     hexadecimal of at most 8 significant digits taken as the bit pattern.
//  2. The integer text of the value reads back as the same value, so an
//     integer field the program writes always reads as what it wrote.
//  3. An integer field holding the text reads the value, or its MinValue
//     when there is none; leaving it leaves a text that reads inside its
//     range, unless the text did not parse (then it is left as typed).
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
  Check(parsed == expected, "integer value", text);
  if (parsed) {
    Check(ParseInteger(IntegerText(*parsed)) == parsed, "integer text round trip", text);
  }

  static FieldModel model;
  for (const FieldId id : {FieldId::EditFClk, FieldId::EditZvxPulseDiv, FieldId::EditZvxAMax}) {
    Field& field = model[id];
    field.SetText(text);
    const auto minimum = static_cast<std::int32_t>(field.MinValue());
    Check(field.ReadInteger() == parsed.value_or(minimum), "field reading", text);
    field.Leave();
    if (!parsed) {
      Check(field.Text() == text, "unparsable text is left as typed", text);
      continue;
    }
    const auto left = ParseInteger(field.Text());
    Check(left.has_value() && *left >= field.MinValue() && *left <= field.MaxValue(),
          "left field lies in its range", field.Text());
  }
  return 0;
}
