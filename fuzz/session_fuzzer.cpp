// SPDX-License-Identifier: MIT
// Whole sessions: a sequence of user actions on a fresh calculator, with the
// calculator's invariants checked after every action.
//
// The input is read as lines, one action each (unknown action letters are
// mapped onto the known ones, so every input is a session):
//   T<f><text>  type: the field's whole text replaced
//   E<f><text>  enter: type, then leave the field
//   L<f>        leave the field (focus loss)
//   U<f> / D<f> one step of the spin buttons up / down
//   S<i>        select microsteps item i - '0' (any value, even out of 0..6)
//   C           press Calculate
//   P<s>        switch the locale's decimal separator ("." "," or Arabic)
//   M<k><text>  a details input: k - '0' modulo 5 picks the move distance,
//               the lead, the belt pitch, the pulley teeth, or the travel's
//               source (a belt when the text is not empty)
// <f> is one byte naming an input field: 'A' EditFClk, 'B' EditMotorFullSteps,
// 'C' Pulse_Div, 'D' Velocity, 'E' Ramp_Div, 'F' AMax, 'G' the microsteps
// choice, 'H'..'K' the velocity fields, 'L'..'O' the acceleration fields
// (other bytes wrap around).
//
// Invariants: no edit throws; no run lets out anything but an arithmetic
// fault of the three kinds, and every run ends with Calculating false; the
// queue holds at most one entry per group (and of the clock and the full
// steps). A completed run empties the queue, leaves every float field in
// normal form inside its range, the ramp figures in fixed form and PMul/PDiv
// in range, the registers a search found inside their ranges, the two base
// frequencies exactly what in-range registers give, reports as unreached
// only requests above the largest value it quotes, and that quote is
// reached when typed; run again without edits it changes nothing. A run
// ended by a fault leaves queued only the entries behind the one it was
// handling (and the registers the acceleration search queued), and marks as
// left from before only physical fields and results it did not write. Every
// run records each field it read whose text is not a number once, with the
// field's minimum as the value used. Leaving a field, or stepping it, leaves
// a readable value inside its range.
//
// After every run the details are computed, whatever the fields hold: they
// never throw, every figure's text is the general text of its value, and
// after a completed run every section is there, each request's result is
// what its field shows, and a move's corners run forward in time.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Arithmetic.h"
#include "Calculator.h"
#include "Details.h"
#include "FuzzCheck.h"
#include "NumberText.h"
#include "ReferenceNumberText.h"

using namespace zorvex;
using namespace zorvex::fuzz;

namespace {

constexpr std::size_t kMaxActions = 64;
constexpr std::string_view kSeparators[] = {".", ",", "\xD9\xAB"};
constexpr FieldId kRegisters[] = {FieldId::EditZvxPulseDiv, FieldId::EditZvxVelocity,
                                  FieldId::EditZvxRampDiv, FieldId::EditZvxAMax};

FieldId InputField(char c) {
  const int index = ((static_cast<unsigned char>(c) - 'A') % kInputFieldCount + kInputFieldCount) %
                    kInputFieldCount;
  return InputFields()[static_cast<std::size_t>(index)];
}

char Operation(char c) {
  constexpr std::string_view kOperations = "TELUDSCPM";
  if (kOperations.find(c) != std::string_view::npos) return c;
  return kOperations[static_cast<unsigned char>(c) % kOperations.size()];
}

bool InRange(const Field& field, double value) {
  return value >= field.MinValue() && value <= field.MaxValue();
}

std::string Name(FieldId id) { return SpecOf(id).name; }

struct Line {
  char op;
  FieldId field;
  std::string_view text;
  int item;  // for S
};

Line Decode(std::string_view line) {
  return {Operation(line.front()), InputField(line.size() > 1 ? line[1] : 'A'),
          line.size() > 2 ? line.substr(2) : std::string_view{},
          line.size() > 1 ? static_cast<signed char>(line[1]) : 0};
}

// Performs one action; a Calculate run's arithmetic fault ends only the run.
void Apply(Calculator& calc, const Line& line) {
  switch (line.op) {
    case 'T':
      return calc.Type(line.field, line.text);
    case 'E':
      calc.Type(line.field, line.text);
      return calc.Leave(line.field);
    case 'L':
      return calc.Leave(line.field);
    case 'U':
      return calc[line.field].StepUp();
    case 'D':
      return calc[line.field].StepDown();
    case 'S':
      return calc.Select(line.item - '0');
    case 'P':
      return calc.Fields().SetDecimalSeparator(
          std::string(kSeparators[static_cast<unsigned char>(line.item) % 3]));
    case 'C':
      try {
        calc.PressCalculate();
      } catch (const ArithmeticFault&) {
      }
      return;
  }
}

// The details inputs an M line sets.
void SetDetailsInput(DetailsInputs& inputs, const Line& line) {
  const std::string text(line.text);
  switch (((line.item - '0') % 5 + 5) % 5) {
    case 0:
      inputs.move_distance = text;
      return;
    case 1:
      inputs.travel.lead = text;
      return;
    case 2:
      inputs.travel.belt_pitch = text;
      return;
    case 3:
      inputs.travel.pulley_teeth = text;
      return;
    default:
      inputs.travel.source = text.empty() ? TravelSource::LeadScrew : TravelSource::Belt;
  }
}

class Session {
 public:
  Session() {
    for (FieldId id : kRegisters) {
      subscriptions_.push_back(
          calc_[id].Subscribe([this, id](Field& field) { CheckRegisterWrite(id, field); }));
    }
  }

  void Run(std::string_view text) {
    const Line line = Decode(text);
    history_.push_back(line);
    if (line.op == 'C') return Calculate();
    if (line.op == 'M') return SetDetailsInput(details_inputs_, line);
    previous_run_texts_.reset();
    try {
      Apply(calc_, line);
    } catch (...) {
      Fail("an edit threw", text);
    }
    if (line.op == 'E' || line.op == 'L') CheckLeft(line.field);
    if (line.op == 'U' || line.op == 'D') CheckStepped(line.field);
    CheckQueueShape();
  }

 private:
  const std::string& Separator() const { return calc_.Fields().DecimalSeparator(); }

  // A float field's text in the normal form of a value inside its range.
  void CheckFloatField(FieldId id, std::string_view what) const {
    const Field& field = calc_.Fields()[id];
    const auto value = ParseReal(field.Text(), Separator());
    Check(value.has_value() && InRange(field, *value), what, Name(id) + " " + field.Text());
    Check(GeneralNumberText(*value, Separator()) == field.Text(), what,
          Name(id) + " " + field.Text());
  }

  void CheckIntegerInRange(FieldId id, std::string_view what) const {
    const Field& field = calc_.Fields()[id];
    const auto value = ParseInteger(field.Text());
    Check(value.has_value() && InRange(field, *value), what, Name(id) + " " + field.Text());
  }

  // A float field always rewrites itself in normal form; an integer field
  // shows the value a calculation uses, inside its range.
  void CheckLeft(FieldId id) const {
    const Field& field = calc_.Fields()[id];
    if (field.Kind() == FieldKind::Float) return CheckFloatField(id, "left float field");
    if (field.Kind() == FieldKind::Integer) CheckIntegerInRange(id, "left integer field");
  }

  void CheckStepped(FieldId id) const {
    const Field& field = calc_.Fields()[id];
    if (field.Kind() == FieldKind::Float) CheckFloatField(id, "stepped float field");
    if (field.Kind() == FieldKind::Integer) CheckIntegerInRange(id, "stepped integer field");
  }

  // Whatever a run writes into a register lies in the register's range.
  void CheckRegisterWrite(FieldId id, const Field& field) const {
    if (!calc_.Calculating()) return;
    const auto value = ParseInteger(field.Text());
    Check(value.has_value() && InRange(field, *value), "register written by a run",
          Name(id) + " " + field.Text());
  }

  // The handlers keep at most one entry of each group; only the microsteps
  // choice may be queued repeatedly, and no result is ever queued.
  void CheckQueueShape() const {
    std::map<FieldGroup, int> entries;
    for (FieldId id : calc_.ChangeQueue()) {
      Check(GroupOf(id) != FieldGroup::Result, "only input fields are queued", Name(id));
      if (GroupOf(id) != FieldGroup::Microsteps) ++entries[GroupOf(id)];
    }
    for (const auto& [group, count] : entries) Check(count <= 1, "one queued entry per group");
  }

  std::array<std::string, kFieldCount> Texts() const {
    std::array<std::string, kFieldCount> texts;
    for (const auto& spec : FieldSpecs())
      texts[static_cast<std::size_t>(spec.id)] = calc_.Text(spec.id);
    return texts;
  }

  void Calculate() {
    const std::vector<FieldId> queued(calc_.ChangeQueue().begin(), calc_.ChangeQueue().end());
    const auto before = previous_run_texts_;
    bool faulted = false;
    try {
      calc_.PressCalculate();
    } catch (const ArithmeticFault& fault) {
      faulted = true;
      Check(fault.Kind() == FaultKind::DivisionByZero ||
                fault.Kind() == FaultKind::InvalidOperation || fault.Kind() == FaultKind::Overflow,
            "fault kind");
    } catch (...) {
      Fail("something other than an arithmetic fault escaped the run");
    }
    Check(!calc_.Calculating(), "Calculating cleared after the run");
    Check(calc_.LastRunFaulted() == faulted, "the run's end is known");
    CheckQueueShape();
    CheckUnparsedReads();
    previous_run_texts_.reset();
    CheckDetails(!faulted, queued);
    if (faulted) {
      Check(!before, "a run repeated without edits faulted");
      CheckLeftFromBefore();
      return CheckQueueAfterFault(queued);
    }
    Check(calc_.LeftFromPreviousRun().empty(), "a completed run leaves nothing from before");
    CheckCompletedRun(queued);
    if (before) Check(*before == Texts(), "a run repeated without edits changed a field");
    previous_run_texts_ = Texts();
  }

  // Once per field, an input that reads numbers, its minimum used.
  void CheckUnparsedReads() const {
    std::vector<FieldId> seen;
    for (const UnparsedRead& read : calc_.UnparsedReads()) {
      const Field& field = calc_.Fields()[read.field];
      Check(std::find(seen.begin(), seen.end(), read.field) == seen.end(),
            "an unparsed read recorded twice", Name(read.field));
      seen.push_back(read.field);
      Check(!field.ReadingOf(read.text).IsNumber(), "a recorded text is a number", read.text);
      Check(read.value_used == FieldValueText(field.Kind(), field.MinValue(), Separator()),
            "the value used is the minimum", read.value_used);
      const std::string sentence = read.Describe(Separator());
      Check(std::none_of(sentence.begin(), sentence.end(),
                         [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
            "the sentence stays on its line", sentence);
    }
  }

  // Only what every completed run writes, and this one did not.
  void CheckLeftFromBefore() const {
    for (FieldId id : calc_.LeftFromPreviousRun()) {
      const FieldKind kind = SpecOf(id).kind;
      Check(kind == FieldKind::Float || kind == FieldKind::Result, "an input left from before",
            Name(id));
      Check(!calc_.WrittenByLastRun(id), "a field written by the run left from before", Name(id));
    }
  }

  // The entry being handled has left the queue, those behind it stay; the
  // only newcomers are the registers the acceleration search wrote.
  void CheckQueueAfterFault(std::vector<FieldId> queued) const {
    for (FieldId id : calc_.ChangeQueue()) {
      const auto it = std::find(queued.begin(), queued.end(), id);
      if (it != queued.end()) {
        queued.erase(it);
      } else {
        Check(id == FieldId::EditZvxRampDiv || id == FieldId::EditZvxAMax,
              "a faulted run queued a field", Name(id));
      }
    }
  }

  void CheckCompletedRun(const std::vector<FieldId>& queued) const {
    Check(calc_.ChangeQueue().empty(), "a completed run empties the queue");
    for (FieldId id : InputFields()) {
      if (calc_.Fields()[id].Kind() == FieldKind::Float)
        CheckFloatField(id, "float field after a run");
    }
    for (FieldId id : {FieldId::StaticTimeToVelocity, FieldId::StaticFullstepsToVelocity,
                       FieldId::StaticMicrostepsToVelocity}) {
      Check(HasFixedForm(calc_.Text(id), Separator()), "ramp figure form", calc_.Text(id));
    }
    const auto pmul = ParseInteger(calc_.Text(FieldId::StaticPMul));
    const auto pdiv = ParseInteger(calc_.Text(FieldId::StaticPDiv));
    Check(pmul && pdiv && *pmul >= 128 && *pmul <= 255 && *pdiv >= 0 && *pdiv <= 13, "PMul/PDiv",
          calc_.Text(FieldId::StaticPMul) + "/" + calc_.Text(FieldId::StaticPDiv));
    CheckSearchedRegisters(queued);
    CheckUnreachedReports(queued);
    CheckExactForwardValues();
  }

  // After a search that found its registers, they lie in their ranges.
  void CheckSearchedRegisters(const std::vector<FieldId>& queued) const {
    auto searches = [&](bool (*is_request)(FieldId)) {
      const auto requested = std::count_if(queued.begin(), queued.end(), is_request);
      const auto unreached =
          std::count_if(calc_.Unreached().begin(), calc_.Unreached().end(),
                        [&](const UnreachedRequest& r) { return is_request(r.field); });
      Check(unreached <= requested, "unreached reports match the requests");
      return requested > unreached;
    };
    if (searches(IsVelocityField)) {
      CheckIntegerInRange(FieldId::EditZvxPulseDiv, "Pulse_Div after the velocity search");
      CheckIntegerInRange(FieldId::EditZvxVelocity, "Velocity after the velocity search");
    }
    if (searches(IsAccelerationField)) {
      CheckIntegerInRange(FieldId::EditZvxRampDiv, "Ramp_Div after the acceleration search");
      CheckIntegerInRange(FieldId::EditZvxAMax, "AMax after the acceleration search");
    }
  }

  // A request is out of reach only above the largest value the registers
  // reach (up to the rounding of the texts it passed through), or so far
  // below zero that no search error beats the search's start.
  void CheckUnreachedReports(const std::vector<FieldId>& queued) const {
    for (const auto& report : calc_.Unreached()) {
      Check(std::find(queued.begin(), queued.end(), report.field) != queued.end(),
            "an unreached report names a requested field", Name(report.field));
      Check(report.requested > report.largest * (1 - Extended(1e-9)) || report.requested < 0,
            "an unreached request lies above the largest, or below zero",
            report.Describe(Separator()));
      const std::string message = report.Describe(Separator());
      Check(message.find("INF") == std::string::npos && message.find("NAN") == std::string::npos,
            "unreached message quotes a number", message);
    }
    const auto searches = std::count_if(queued.begin(), queued.end(), [](FieldId id) {
      return IsVelocityField(id) || IsAccelerationField(id);
    });
    if (searches == 1 && calc_.Unreached().size() == 1 &&
        calc_.Unreached().front().requested >= 0) {
      CheckQuotedLargestIsReached();
    }
  }

  // The largest value a report quotes is one the search reaches: typed into
  // the same field of a calculator in the same state, it finds registers.
  // (With a single search in the run, no other search changed that state.)
  void CheckQuotedLargestIsReached() const {
    const UnreachedRequest& report = calc_.Unreached().front();
    const std::string message = report.Describe(Separator());
    const std::string quoted = GeneralNumberText(report.QuotedLargest(), Separator());
    Calculator replay;
    for (const Line& line : history_) Apply(replay, line);
    replay.Type(report.field, quoted);
    try {
      replay.PressCalculate();
    } catch (const ArithmeticFault&) {
      // The registers found may fault later in the run (a Ramp_Div typed
      // beyond its range, say); the search itself ran first.
    }
    Check(replay.Unreached().empty(), "the quoted largest value is reached", message);
  }

  // With every input inside its range the two base frequencies are exact in
  // extended precision, so their texts are known without the core's steps.
  void CheckExactForwardValues() const {
    const auto read = [this](FieldId id) { return ParseInteger(calc_.Text(id)); };
    const auto fclk = read(FieldId::EditFClk), pulse_div = read(FieldId::EditZvxPulseDiv),
               velocity = read(FieldId::EditZvxVelocity), ramp_div = read(FieldId::EditZvxRampDiv),
               amax = read(FieldId::EditZvxAMax);
    for (FieldId id : {FieldId::EditFClk, FieldId::EditZvxPulseDiv, FieldId::EditZvxVelocity,
                       FieldId::EditZvxRampDiv, FieldId::EditZvxAMax}) {
      const auto value = read(id);
      if (!value || !InRange(calc_.Fields()[id], *value)) return;
    }
    const long double f = *fclk;
    const long double microstep_freq = f * *velocity / (std::ldexp(1.0L, *pulse_div) * 65536);
    const long double microstep_accel =
        f * f * *amax / 256 / (std::ldexp(1.0L, *pulse_div + *ramp_div) * 2097152);
    Check(calc_.Text(FieldId::EditMicrostepFreq) ==
              GeneralNumberText(static_cast<double>(microstep_freq), Separator()),
          "microstep frequency from the registers", calc_.Text(FieldId::EditMicrostepFreq));
    Check(calc_.Text(FieldId::EditMicrostepHz_s) ==
              GeneralNumberText(static_cast<double>(microstep_accel), Separator()),
          "microstep acceleration from the registers", calc_.Text(FieldId::EditMicrostepHz_s));
  }

  // A figure's text is the general text of its value, which it stands for.
  void CheckFigure(const Figure& figure, std::string_view what) const {
    const auto read = ParseReal(figure.text, Separator());
    Check(std::isfinite(figure.value) && read && *read == figure.value &&
              GeneralNumberText(figure.value, Separator()) == figure.text,
          what, figure.text);
  }

  void CheckUnits(const UnitFigures& units, std::string_view what) const {
    for (const Figure* f :
         {&units.microstep, &units.fullstep, &units.per_second, &units.per_minute})
      CheckFigure(*f, what);
  }

  void CheckRanges(const RegisterRanges& ranges, bool completed) const {
    Check(ranges.unavailable.empty() == (ranges.velocity.size() == 16) &&
              ranges.acceleration.size() == ranges.velocity.size(),
          "ranges hold every divider or say why not", ranges.unavailable);
    if (completed) Check(ranges.unavailable.empty(), "ranges after a completed run");
    int current = 0;
    for (const auto& row : ranges.velocity) {
      CheckUnits(row.slowest, "slowest velocity");
      CheckUnits(row.fastest, "fastest velocity");
      current += row.current;
    }
    for (const auto& row : ranges.acceleration) {
      CheckUnits(row.smallest, "smallest acceleration");
      CheckUnits(row.largest, "largest acceleration");
      if (row.time_to_velocity) CheckFigure(*row.time_to_velocity, "time to velocity");
    }
    Check(current <= 1, "at most one current Pulse_Div");
  }

  void CheckRequests(const RequestComparisons& comparisons, bool completed,
                     const std::vector<FieldId>& queued) const {
    if (!completed) return;
    const auto requested = std::count_if(queued.begin(), queued.end(), [](FieldId id) {
      return IsVelocityField(id) || IsAccelerationField(id);
    });
    Check(comparisons.unavailable.empty(), "requests after a completed run",
          comparisons.unavailable);
    Check(static_cast<long>(comparisons.requests.size()) == requested, "one comparison a request");
    for (const RequestComparison& r : comparisons.requests) {
      Check(r.result.text == calc_.Text(r.field), "a request's result is what its field shows",
            Name(r.field) + " " + r.result.text);
      for (const Figure* f : {&r.requested, &r.result, &r.difference}) CheckFigure(*f, "request");
      if (r.relative_percent) CheckFigure(*r.relative_percent, "relative difference");
      Check(r.largest_reachable.has_value() != r.unreached_message.empty(),
            "an unreached request quotes the largest reachable");
      for (const auto* n : {&r.below, &r.above}) {
        if (*n) CheckFigure((*n)->value, "neighbour");
      }
    }
  }

  void CheckProfile(const MotionProfile& p, bool completed) const {
    if (completed) Check(p.shape != ProfileShape::Unavailable, "profile after a completed run");
    const bool moves = p.shape == ProfileShape::Trapezoid || p.shape == ProfileShape::Triangle;
    Check(moves == p.message.empty() && moves == !p.corners.empty(), "a profile moves or says why",
          p.message);
    for (const Figure* f :
         {&p.distance, &p.velocity, &p.acceleration, &p.accelerate.time, &p.accelerate.distance,
          &p.cruise.time, &p.cruise.distance, &p.total_time, &p.peak_velocity})
      CheckFigure(*f, "profile");
    double time = 0;
    for (const auto& corner : p.corners) {
      CheckFigure(corner.time, "profile corner");
      Check(corner.time.value >= time, "corners run forward in time", corner.time.text);
      time = corner.time.value;
    }
  }

  void CheckLinear(const LinearAxis& axis, bool completed) const {
    const bool travel =
        TravelPerRevolution(details_inputs_.travel, Separator()).millimetres.has_value();
    if (completed && travel) Check(axis.unavailable.empty(), "linear figures", axis.unavailable);
    if (!travel) Check(!axis.unavailable.empty(), "no linear figures without a travel");
    for (const Figure* f : {&axis.travel, &axis.velocity, &axis.acceleration,
                            &axis.microsteps_per_mm, &axis.microstep_length})
      CheckFigure(*f, "linear");
    const LinearRequestEdit edit =
        VelocityRequestEdit(details_inputs_.move_distance, details_inputs_.travel, Separator());
    Check(edit.text.empty() != edit.problem.empty() &&
              (edit.text.empty() || ParseReal(edit.text, Separator())),
          "a linear request is a text to type or a problem", edit.problem);
  }

  void CheckDetails(bool completed, const std::vector<FieldId>& queued) const {
    Details details;
    try {
      details = ComputeDetails(calc_, details_inputs_);
    } catch (...) {
      Fail("the details threw");
    }
    CheckRanges(details.ranges, completed);
    CheckRequests(details.requests, completed, queued);
    CheckProfile(details.profile, completed);
    CheckLinear(details.linear, completed);
  }

  Calculator calc_;
  DetailsInputs details_inputs_;
  std::vector<Field::Subscription> subscriptions_;  // after the calculator: ends first
  // The texts after the last action, when it was a completed run.
  std::optional<std::array<std::string, kFieldCount>> previous_run_texts_;
  std::vector<Line> history_;  // every action so far, to replay into a twin
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  Session session;
  std::size_t start = 0;
  for (std::size_t actions = 0; start < input.size() && actions < kMaxActions; ++actions) {
    const auto end = std::min(input.find('\n', start), input.size());
    if (end > start) session.Run(input.substr(start, end - start));
    start = end + 1;
  }
  return 0;
}
