// SPDX-License-Identifier: MIT
#include "LinkOpening.h"

#include "LinkKeys.h"
#include "NumberText.h"
#include "QuotedText.h"

namespace zorvex {

namespace {

using Reason = LinkNotice::Reason;

// Whether the text is a number to the field, as the calculation reads it.
bool IsNumber(const Field& field, const std::string& text) {
  // Integer fields are parsed without a separator; only real ones depend on the calculator's
  // decimal separator.
  if (field.Kind() == FieldKind::Integer) return ParseInteger(text).has_value();
  return ParseReal(text, field.DecimalSeparator()).has_value();
}

std::string MinimumText(const Field& field) {
  // An integer field is asked what it reads now, so this must be called while the refused text is
  // still in it; a real field's minimum is taken from its limits.
  if (field.Kind() == FieldKind::Integer) return IntegerText(field.ReadInteger());
  return GeneralNumberText(field.MinValue(), field.DecimalSeparator());
}

// What typing and leaving did to an edit's text.
std::optional<LinkNotice> TypedNotice(const Field& field, const LinkEdit& edit) {
  if (!IsNumber(field, edit.text)) {
    return LinkNotice{Reason::NotANumber, edit.field,
                      LinkKeyName(edit.field) + ": " + QuoteText(edit.text) +
                          " is not a number; the calculation reads it as " + MinimumText(field) +
                          "."};
  }
  // Values are compared, not texts, so a field that merely rewrites a number on leaving, such as
  // "1e3" as "1000", raises no notice. The edit's text is known to parse here, so two failed
  // readings cannot pass as equal.
  const bool same_value = field.Kind() == FieldKind::Integer
                              ? ParseInteger(field.Text()) == ParseInteger(edit.text)
                              : ParseReal(field.Text(), field.DecimalSeparator()) ==
                                    ParseReal(edit.text, field.DecimalSeparator());
  if (same_value) return std::nullopt;
  return LinkNotice{Reason::ChangedOnLeaving, edit.field,
                    LinkKeyName(edit.field) + ": " + QuoteText(edit.text) +
                        " lies outside the field's range; leaving the field made it " +
                        QuoteText(field.Text()) + "."};
}

bool ShowsValue(const Field& field, const std::string& text) {
  // Identical texts count as shown even when they are not numbers.
  if (field.Text() == text) return true;
  const auto shown = ParseReal(field.Text(), field.DecimalSeparator());
  if (!shown) return false;
  for (const std::string_view separator :
       {std::string_view(field.DecimalSeparator()), std::string_view("."), std::string_view(",")}) {
    // A text that does not parse with one separator gives an empty result, which never equals the
    // shown value. With 2.5 shown, a link's "2,5" matches through the "," reading.
    if (ParseReal(text, separator) == shown) return true;
  }
  return false;
}

}  // namespace

std::vector<LinkNotice> ApplyLink(Calculator& calculator, const ParsedLink& link) {
  if (link.microsteps_index) calculator.Select(*link.microsteps_index);
  std::vector<LinkNotice> notices;
  for (const LinkEdit& edit : link.edits) {
    calculator.Type(edit.field, edit.text);
    calculator.Leave(edit.field);
    // Checked right after leaving, before the next edit can touch the fields, so the notice
    // describes this edit alone.
    if (auto notice = TypedNotice(calculator.Fields()[edit.field], edit)) {
      notices.push_back(std::move(*notice));
    }
  }
  return notices;
}

std::vector<LinkNotice> LinkValuesNotShown(const Calculator& calculator, const ParsedLink& link) {
  std::vector<LinkNotice> notices;
  // Call this only after the Calculate run: before it, the physical fields do not yet show what
  // the link's deciding values give.
  for (const WithheldValue& value : link.withheld) {
    const Field& field = calculator.Fields()[value.field];
    if (ShowsValue(field, value.text)) continue;
    notices.push_back({Reason::NotShown, value.field,
                       LinkKeyName(value.field) + ": the link's " + QuoteText(value.text) +
                           " is not used, as the link's " + SpecOf(value.decided_by).label +
                           " decides it; the field shows " + QuoteText(field.Text()) + "."});
  }
  return notices;
}

}  // namespace zorvex
