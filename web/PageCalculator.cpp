// SPDX-License-Identifier: MIT
#include "PageCalculator.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Arithmetic.h"
#include "FaultCause.h"
#include "KeyFilter.h"
#include "LeftFromPreviousRun.h"
#include "LinkFragment.h"
#include "LinkOpening.h"
#include "NumberElision.h"
#include "RegisterCHeader.h"
#include "RegisterShellVariables.h"
#include "RunNotice.h"

namespace zorvex {

// Turns the page's calls, which name fields by text and choices by index, into actions on one
// Calculator, and returns plain texts. Actions pass through InputField, which drops names that
// cannot be edited, while reads look the name up directly. Calculate and OpenLink share Run, which
// turns exceptions into a message. The link notices kept between calls belong to the latest of
// those two, and RunNotice joins them with what the calculator says of its run.
PageCalculator::PageCalculator(const std::string& separator) {
  calculator_.Fields().SetDecimalSeparator(separator);
}

int PageCalculator::FieldCount() { return kFieldCount; }

std::string PageCalculator::FieldName(int index) {
  // The check must come before the cast: -1 as a std::size_t would be a huge index.
  if (index < 0 || index >= kFieldCount) return {};
  return FieldSpecs()[static_cast<std::size_t>(index)].name;
}

std::string PageCalculator::FieldKind(int index) {
  // The kinds as the page's script names them.
  constexpr std::pair<zorvex::FieldKind, const char*> kKindNames[] = {
      {FieldKind::Integer, "integer"},
      {FieldKind::Float, "float"},
      {FieldKind::Choice, "choice"},
      {FieldKind::Result, "result"},
  };
  if (index < 0 || index >= kFieldCount) return {};
  const zorvex::FieldKind kind = FieldSpecs()[static_cast<std::size_t>(index)].kind;
  for (const auto& [named, name] : kKindNames) {
    if (named == kind) return name;
  }
  // Reached only by a kind missing from the table above, so a new kind needs a row there.
  return {};
}

int PageCalculator::ChoiceItemCount() { return Field::kChoiceItemCount; }

std::string PageCalculator::ChoiceItem(int index) { return ChoiceItemText(index); }

std::string PageCalculator::DecimalSeparator() const {
  return calculator_.Fields().DecimalSeparator();
}

std::string PageCalculator::Text(const std::string& name) const {
  const auto id = FindField(name);
  // An unknown name gives the same empty text as a blank field.
  return id ? calculator_.Text(*id) : std::string();
}

int PageCalculator::SelectedIndex() const {
  return calculator_.Fields()[FieldId::CbZvxMicrosteps].SelectedIndex();
}

// The gate for the editing actions: unknown names and result fields both give nullopt, so the
// script cannot write over a calculated value.
std::optional<FieldId> PageCalculator::InputField(const std::string& name) const {
  const auto id = FindField(name);
  if (!id || SpecOf(*id).kind == FieldKind::Result) return std::nullopt;
  return id;
}

void PageCalculator::Type(const std::string& name, const std::string& text) {
  if (const auto id = InputField(name)) calculator_.Type(*id, text);
}

void PageCalculator::Leave(const std::string& name) {
  if (const auto id = InputField(name)) calculator_.Leave(*id);
}

void PageCalculator::Enter(const std::string& name) {
  if (const auto id = InputField(name)) calculator_.Enter(*id);
}

void PageCalculator::StepUp(const std::string& name) {
  if (const auto id = InputField(name)) calculator_[*id].StepUp();
}

void PageCalculator::StepDown(const std::string& name) {
  if (const auto id = InputField(name)) calculator_[*id].StepDown();
}

void PageCalculator::Select(int index) {
  // An index outside the list is ignored, including the -1 that an HTML select reports when
  // nothing is selected.
  if (index >= 0 && index < Field::kChoiceItemCount) calculator_.Select(index);
}

bool PageCalculator::AcceptsTyped(const std::string& text) const {
  return AcceptsTypedText(text, DecimalSeparator());
}

std::string PageCalculator::RefusalHint(const std::string& typed) const {
  const std::string separator = DecimalSeparator();
  return IsOtherDecimalSeparator(typed, separator) ? DecimalSeparatorHint(separator)
                                                   : std::string();
}

std::string PageCalculator::Elide(const std::string& text, int max_chars) const {
  // A negative limit is raised to 0 first, since the cast would turn -1 into an enormous limit and
  // nothing would be shortened.
  return ElideNumberText(text, static_cast<std::size_t>(std::max(max_chars, 0)),
                         DecimalSeparator());
}

std::string PageCalculator::Calculate() {
  // Notices from an earlier link would otherwise reappear beside a run the user started by hand.
  link_notices_.clear();
  return Run();
}

std::string PageCalculator::Run() {
  try {
    calculator_.PressCalculate();
  } catch (const ArithmeticFault& fault) {
    return DescribeFault(fault, calculator_);
  } catch (const std::exception& fault) {
    return fault.what();
  }
  return {};
}

// Link messages are joined by single line breaks and set apart from the run's text by a blank
// line. Messages "A" and "B" with run text "C" give "A\nB\n\nC"; if either part is empty, no
// separator is added.
std::string PageCalculator::RunNotice() const {
  std::string link;
  for (const LinkNotice& notice : link_notices_) {
    link += (link.empty() ? "" : "\n") + notice.message;
  }
  const std::string run = RunNoticeText(calculator_);
  if (link.empty() || run.empty()) return link + run;
  return link + "\n\n" + run;
}

std::string PageCalculator::LinkFragment() const { return FormatLinkFragment(calculator_); }

// The order matters. Applying the link fills the fields, the run then works from them, and only
// afterwards can LinkValuesNotShown compare the link with what the fields show. It calls Run, not
// Calculate, which would clear the notices gathered so far. The last check is made even when the
// run returned a fault.
std::string PageCalculator::OpenLink(const std::string& link) {
  const ParsedLink parsed = ParseLink(link);
  link_notices_ = parsed.unused;
  for (LinkNotice& notice : ApplyLink(calculator_, parsed)) {
    link_notices_.push_back(std::move(notice));
  }
  std::string fault = Run();
  for (LinkNotice& notice : LinkValuesNotShown(calculator_, parsed)) {
    link_notices_.push_back(std::move(notice));
  }
  return fault;
}

bool PageCalculator::IsLeftFromPreviousRun(const std::string& name) const {
  const auto id = FindField(name);
  return id && calculator_.IsLeftFromPreviousRun(*id);
}

std::string PageCalculator::LeftFromPreviousRunNote() {
  return std::string(kLeftFromPreviousRunNote);
}

namespace {

// The one place that knows the form names, so the text and its notes accept the same ones.
std::optional<RegisterExport> RegistersIn(const std::string& form, const Calculator& calculator) {
  if (form == "c") return RegistersAsCHeader(calculator);
  if (form == "env") return RegistersAsShellVariables(calculator);
  return std::nullopt;
}

}  // namespace

std::string PageCalculator::Registers(const std::string& form) const {
  const auto written = RegistersIn(form, calculator_);
  return written ? written->text : std::string();
}

// The export is made afresh on each call, so the notes match the text from Registers only if no
// field changed in between.
std::string PageCalculator::RegisterNotes(const std::string& form) const {
  const auto written = RegistersIn(form, calculator_);
  std::string notes;
  if (!written) return notes;
  for (const ExportNote& note : written->notes) {
    notes += (notes.empty() ? "" : "\n\n") + note.message;
  }
  return notes;
}

Details PageCalculator::ComputeDetails(const DetailsInputs& inputs) const {
  // The qualifier is needed: inside the class the plain name finds this member, which hides the
  // free function.
  return zorvex::ComputeDetails(calculator_, inputs);
}

std::string PageCalculator::TypeLinearRequest(bool velocity, const std::string& request,
                                              const TravelInputs& travel) {
  const std::string& separator = calculator_.Fields().DecimalSeparator();
  const LinearRequestEdit edit = velocity ? VelocityRequestEdit(request, travel, separator)
                                          : AccelerationRequestEdit(request, travel, separator);
  // A problem returns before anything is typed, so the field keeps its text.
  if (!edit.problem.empty()) return edit.problem;
  calculator_.Type(edit.field, edit.text);
  calculator_.Leave(edit.field);
  return {};
}

}  // namespace zorvex
