// SPDX-License-Identifier: MIT
#include "RegisterSnapshot.h"

#include <algorithm>
#include <array>

#include "Arithmetic.h"
#include "FieldKeys.h"
#include "NumberText.h"
#include "QuotedText.h"

namespace zorvex {

namespace {

using F = FieldId;

// The integer fields, in the order they are written; the microsteps and
// PMul/PDiv take their places between them.
constexpr std::array<FieldId, 6> kIntegerFields{
    F::EditFClk,        F::EditMotorFullSteps, F::EditZvxPulseDiv,
    F::EditZvxVelocity, F::EditZvxRampDiv,     F::EditZvxAMax,
};

// Velocity units first, then acceleration units. This order carries over to the snapshot's figures
// and to the labels listed in the NotShown note.
constexpr std::array<FieldId, 8> kFigureFields{
    F::EditMicrostepFreq, F::EditFullstepFreq, F::EditRPS,   F::EditRPM,
    F::EditMicrostepHz_s, F::EditFullstepHz_s, F::EditRPS_s, F::EditRPM_s,
};

std::string Label(FieldId field) { return SpecOf(field).label; }

// The limits are cast to integers so that they print without decimals, as in "0..15"; meant for
// integer fields only.
std::string RangeText(FieldId field) {
  const FieldSpec& spec = SpecOf(field);
  return IntegerText(static_cast<std::int64_t>(spec.min_value)) + ".." +
         IntegerText(static_cast<std::int64_t>(spec.max_value));
}

// An integer field as the calculation reads it, and whether it can be written.
ExportedInteger ReadIntegerField(const Calculator& calculator, FieldId id,
                                 std::vector<ExportNote>& notes) {
  const Field& field = calculator.Fields()[id];
  const FieldReading reading = field.Reading();
  const std::int64_t value = field.ReadInteger();
  // Starts out as written with the value the calculation reads; only the out-of-range branch takes
  // it back. A text that is not a number therefore keeps its value and merely adds a note.
  ExportedInteger exported{WrittenNameOf(id), id, value, {}};
  if (!reading.IsNumber()) {
    notes.push_back({ExportNote::Kind::NotANumber, id,
                     Label(id) + ": " + QuoteText(field.Text()) +
                         " is not a number; the calculation reads it as " + IntegerText(value) +
                         ", which is written."});
  } else if (!reading.IsInRange()) {
    exported.value.reset();
    // This reason ends up in the exported text, so it holds the label and numbers only. The
    // field's own text is quoted just in the note. With a range of 0 to 15, a typed 20 gives
    // "reads as 20, outside 0..15".
    exported.why_not = Label(id) + " reads as " + IntegerText(value) + ", outside " + RangeText(id);
    notes.push_back({ExportNote::Kind::OutOfRange, id,
                     Label(id) + ": " + QuoteText(field.Text()) + " reads as " +
                         IntegerText(value) + ", outside " + RangeText(id) +
                         ", and is not written; leaving the field brings it into range."});
  }
  return exported;
}

// The field must be in the list: the result of the search is dereferenced without a check.
const ExportedInteger& Find(const std::vector<ExportedInteger>& integers, FieldId field) {
  return *std::find_if(integers.begin(), integers.end(),
                       [field](const ExportedInteger& i) { return i.field == field; });
}

// PMul and PDiv of the registers read, when all three they follow from are written.
void AddPMulPDiv(std::vector<ExportedInteger>& integers) {
  // These are references into the vector, so they must not be used after the push_back calls at
  // the end, which may reallocate it.
  const auto& pulse_div = Find(integers, F::EditZvxPulseDiv).value;
  const auto& ramp_div = Find(integers, F::EditZvxRampDiv).value;
  const auto& amax = Find(integers, F::EditZvxAMax).value;
  ExportedInteger pmul{WrittenNameOf(F::StaticPMul), F::StaticPMul, std::nullopt, {}};
  ExportedInteger pdiv{WrittenNameOf(F::StaticPDiv), F::StaticPDiv, std::nullopt, {}};
  if (pulse_div && ramp_div && amax) {
    // All three values have passed their range checks here, so narrowing them to 32 bits loses
    // nothing.
    const PMulPDiv pair =
        ComputePMulPDiv(static_cast<std::int32_t>(*amax), static_cast<std::int32_t>(*ramp_div),
                        static_cast<std::int32_t>(*pulse_div));
    pmul.value = pair.pmul;
    pdiv.value = pair.pdiv;
  } else {
    // Both share one reason; the notes already name the register that is out of range.
    pmul.why_not = pdiv.why_not = "PMul and PDiv follow from Pulse_Div, Ramp_Div and AMax";
  }
  integers.push_back(std::move(pmul));
  integers.push_back(std::move(pdiv));
}

std::vector<ExportedInteger> ReadIntegers(const Calculator& calculator,
                                          std::vector<ExportNote>& notes) {
  std::vector<ExportedInteger> integers;
  for (const FieldId id : kIntegerFields) {
    integers.push_back(ReadIntegerField(calculator, id, notes));
    // The microsteps take second place, right after the clock. They come from a selection rather
    // than typed text, so they have a value without a range check.
    if (id == F::EditFClk) {
      integers.push_back({WrittenNameOf(F::CbZvxMicrosteps),
                          F::CbZvxMicrosteps,
                          calculator.Fields()[F::CbZvxMicrosteps].Microsteps(),
                          {}});
    }
  }
  // Must come after the loop, because it looks up Pulse_Div, Ramp_Div and AMax in the finished
  // list.
  AddPMulPDiv(integers);
  return integers;
}

// Result fields must match as text. Other fields are compared as numbers, each read with its own
// calculator's separator, so "1000,5" matches "1000.5" where the comma is the separator. A text
// that does not parse counts as not shown.
bool Shows(const Calculator& calculator, FieldId field, const Calculator& fresh) {
  const std::string& text = calculator.Text(field);
  if (SpecOf(field).kind == FieldKind::Result) return text == fresh.Text(field);
  const auto shown = ParseReal(text, calculator.Fields().DecimalSeparator());
  return shown && *shown == fresh.Fields()[field].ReadFloat();
}

// Where the window shows other values than the registers give: the fields
// changed since the last Calculate, or it has not run yet.
void NoteWhatIsNotShown(const Calculator& calculator, const Calculator& fresh,
                        std::vector<ExportNote>& notes) {
  std::vector<FieldId> differing;
  for (const FieldId figure : kFigureFields) {
    if (!Shows(calculator, figure, fresh)) differing.push_back(figure);
  }
  for (const FieldId result : {F::StaticPMul, F::StaticPDiv}) {
    if (!Shows(calculator, result, fresh)) differing.push_back(result);
  }
  if (differing.empty()) return;
  std::string labels;
  for (const FieldId field : differing) labels += (labels.empty() ? "" : ", ") + Label(field);
  // The note is attached to the first differing field, in window order; the return above ensures
  // there is one.
  notes.push_back({ExportNote::Kind::NotShown, differing.front(),
                   "The window shows other values than these registers give (" + labels +
                       "); Calculate brings it into line."});
}

// The physical values the written integers give: a calculator that holds
// nothing else, calculated.
void AddFigures(const Calculator& calculator, RegisterSnapshot& snapshot) {
  // All eight entries are added before anything can return early, so the exports still get every
  // key, only without a text.
  for (const FieldId figure : kFigureFields) {
    snapshot.figures.push_back({WrittenNameOf(figure), figure, std::nullopt});
  }
  for (const ExportedInteger& integer : snapshot.integers) {
    // One missing integer leaves all figures empty: a calculation without it would describe other
    // registers.
    if (!integer.value) return;
  }
  // A separate calculator keeps the caller's fields untouched and ignores edits to its unit fields
  // that have not been calculated.
  Calculator fresh;
  for (const ExportedInteger& integer : snapshot.integers) {
    // Only fields of the Integer kind are typed in. The microsteps are set through their selection
    // index below, and PMul and PDiv are left to the calculation.
    if (SpecOf(integer.field).kind == FieldKind::Integer) {
      fresh.Type(integer.field, IntegerText(*integer.value));
    }
  }
  fresh.Select(calculator.Fields()[F::CbZvxMicrosteps].SelectedIndex());
  try {
    fresh.PressCalculate();
  } catch (const ArithmeticFault& fault) {
    // The fault concerns the whole calculation, so the note is attached to the first figure field.
    // The figures keep no text, which makes Complete() false.
    snapshot.notes.push_back({ExportNote::Kind::Fault, F::EditMicrostepFreq,
                              std::string("The physical values of these registers end in a "
                                          "fault (") +
                                  fault.what() + ") and are not written."});
    return;
  }
  for (ExportedFigure& figure : snapshot.figures) figure.text = fresh.Text(figure.field);
  NoteWhatIsNotShown(calculator, fresh, snapshot.notes);
}

}  // namespace

// Notes do not count: a snapshot with a NotANumber or NotShown note can still be complete, while
// an out-of-range value or a fault makes it incomplete.
bool RegisterSnapshot::Complete() const {
  return std::all_of(integers.begin(), integers.end(),
                     [](const ExportedInteger& i) { return i.value.has_value(); }) &&
         std::all_of(figures.begin(), figures.end(),
                     [](const ExportedFigure& f) { return f.text.has_value(); });
}

RegisterSnapshot TakeRegisterSnapshot(const Calculator& calculator) {
  RegisterSnapshot snapshot;
  // The integers come first because AddFigures calculates from them; their notes therefore precede
  // those about the figures.
  snapshot.integers = ReadIntegers(calculator, snapshot.notes);
  AddFigures(calculator, snapshot);
  return snapshot;
}

}  // namespace zorvex
