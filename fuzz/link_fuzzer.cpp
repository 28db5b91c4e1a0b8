// SPDX-License-Identifier: MIT
// Links as anyone may paste them: the input is the link, byte for byte.
//
// Properties: reading never throws; the edits name input fields other than
// the microsteps (which comes as an item index), each field at most once
// among the edits and the withheld values, in the order settings, velocity,
// acceleration; every value is UTF-8 text without control characters and at
// most kLinkValueLimit characters; the notices are few and one line each.
// Formatting what was read and reading it again gives the same values with
// no notice, and the same fragment again. Opening the link in a calculator
// and calculating lets out nothing but an arithmetic fault; when the run
// completes, that calculator's own link, opened in a fresh calculator and
// calculated, gives back the text of every field.
#include <algorithm>
#include <string>
#include <string_view>

#include "Arithmetic.h"
#include "FuzzCheck.h"
#include "LinkOpening.h"
#include "NumberElision.h"
#include "Utf8Text.h"

using namespace zorvex;
using namespace zorvex::fuzz;

namespace {

using F = FieldId;

bool IsSingleLineText(std::string_view text) {
  return IsUtf8(text) && std::none_of(text.begin(), text.end(), [](char c) {
           const auto byte = static_cast<unsigned char>(c);
           return byte < 0x20 || byte == 0x7F;
         });
}

// Where an edit's field comes in the order of application.
int Stage(FieldId field) {
  switch (GroupOf(field)) {
    case FieldGroup::Clock:
      return 0;
    case FieldGroup::FullSteps:
      return 1;
    case FieldGroup::Velocity:
      return 2;
    case FieldGroup::Acceleration:
      return 3;
    default:
      Fail("an edit names a field that is not typed", SpecOf(field).name);
  }
}

void CheckParsed(const ParsedLink& parsed) {
  std::vector<bool> seen(kFieldCount, false);
  const auto check_value = [&seen](FieldId field, const std::string& text) {
    const auto index = static_cast<std::size_t>(field);
    Check(!seen[index], "a field given twice", SpecOf(field).name);
    seen[index] = true;
    Check(IsSingleLineText(text), "a value a field cannot hold", text);
    Check(CharacterCount(text) <= kLinkValueLimit, "a value over the limit", text);
  };
  int stage = 0;
  for (const LinkEdit& edit : parsed.edits) {
    check_value(edit.field, edit.text);
    Check(Stage(edit.field) >= stage, "edits out of order", SpecOf(edit.field).name);
    stage = Stage(edit.field);
  }
  for (const WithheldValue& value : parsed.withheld) {
    check_value(value.field, value.text);
    Check(IsVelocityField(value.field) || IsAccelerationField(value.field),
          "a withheld value that no other value decides", SpecOf(value.field).name);
    Check(GroupOf(value.decided_by) == GroupOf(value.field), "decided by another group");
  }
  if (parsed.microsteps_index) {
    Check(*parsed.microsteps_index >= 0 && *parsed.microsteps_index < Field::kChoiceItemCount,
          "a microsteps index that is no item");
  }
  Check(parsed.unused.size() <= kListedLinkNotices + 1, "too many notices");
  for (const LinkNotice& notice : parsed.unused) {
    Check(IsSingleLineText(notice.message), "a notice that is not one line", notice.message);
  }
}

void CheckFormattedAgain(const ParsedLink& parsed) {
  const std::string fragment = FormatLinkFragment(parsed.Values());
  const ParsedLink again = ParseLink("#" + fragment);
  Check(again.unused.empty(), "a formatted link with notices", fragment);
  Check(again.Values() == parsed.Values(), "formatted values read back otherwise", fragment);
  Check(FormatLinkFragment(again.Values()) == fragment, "formatting is not stable", fragment);
}

// Opens the link as a face does; false when the run ends in a fault.
bool Open(Calculator& calc, const ParsedLink& parsed) {
  ApplyLink(calc, parsed);
  try {
    calc.PressCalculate();
  } catch (const ArithmeticFault&) {
    return false;
  }
  for (const LinkNotice& notice : LinkValuesNotShown(calc, parsed)) {
    Check(IsSingleLineText(notice.message), "a notice that is not one line", notice.message);
  }
  return true;
}

void CheckRoundTrip(const ParsedLink& parsed, std::string_view separator) {
  Calculator source;
  source.Fields().SetDecimalSeparator(std::string(separator));
  if (!Open(source, parsed)) return;
  const std::string fragment = FormatLinkFragment(source);
  Calculator opened;
  opened.Fields().SetDecimalSeparator(std::string(separator));
  Check(Open(opened, ParseLink(fragment)), "a calculated state's link faults", fragment);
  for (const FieldSpec& spec : FieldSpecs()) {
    Check(opened.Text(spec.id) == source.Text(spec.id), "a field differs after the round trip",
          std::string(spec.name) + ": " + fragment);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view link(reinterpret_cast<const char*>(data), size);
  const ParsedLink parsed = ParseLink(link);
  CheckParsed(parsed);
  CheckFormattedAgain(parsed);
  CheckRoundTrip(parsed, size % 2 == 0 ? "." : ",");
  return 0;
}
