// SPDX-License-Identifier: MIT
#include "Calculator.h"

#include <utility>

namespace zorvex {

// Drops the queued fields of the stale group, then adds the sender at the back, so the latest
// change is handled last. A sender that belongs to that group itself is queued once, however often
// its text changes.
template <FieldGroup stale, Calculator::DuringRun during_run>
void Calculator::Requeue(FieldId sender) {
  // The run's own writes change field texts and so call the handlers too. Without this return they
  // would queue new requests for the loop that is making them.
  if (calculating_ && during_run == DuringRun::Ignored) return;
  std::erase_if(change_queue_, [](FieldId id) { return GroupOf(id) == stale; });
  change_queue_.push_back(sender);
}

// What each handler makes stale. Only the registers the acceleration search
// writes queue during a run, and the same run takes them.
using C = Calculator;
using G = FieldGroup;
const C::Handler C::EditFClkChange = &C::Requeue<G::Clock, DuringRun::Ignored>;
const C::Handler C::EditMotorFullStepsChange = &C::Requeue<G::FullSteps, DuringRun::Ignored>;
const C::Handler C::EditPulseDivChange = &C::Requeue<G::Velocity, DuringRun::Ignored>;
const C::Handler C::EditMicrostepFreqChange = &C::Requeue<G::Velocity, DuringRun::Ignored>;
const C::Handler C::EditRPS_sChange = &C::Requeue<G::Acceleration, DuringRun::Ignored>;
const C::Handler C::EditZvxRampDivChange = &C::Requeue<G::Acceleration, DuringRun::Queued>;

Calculator::Calculator() { ConnectHandlers(); }

// Connected once the fields hold their initial texts, so that setting them up
// queues nothing.
void Calculator::ConnectHandlers() {
  // Several fields share one handler, which tells them apart by the sender. The five result fields
  // have no entry, so writing them queues nothing.
  const std::pair<FieldId, Handler> wiring[] = {
      {FieldId::EditFClk, EditFClkChange},
      {FieldId::EditMotorFullSteps, EditMotorFullStepsChange},
      {FieldId::EditZvxPulseDiv, EditPulseDivChange},
      {FieldId::EditZvxVelocity, EditPulseDivChange},
      {FieldId::CbZvxMicrosteps, EditPulseDivChange},
      {FieldId::EditZvxRampDiv, EditZvxRampDivChange},
      {FieldId::EditZvxAMax, EditZvxRampDivChange},
      {FieldId::EditMicrostepFreq, EditMicrostepFreqChange},
      {FieldId::EditFullstepFreq, EditMicrostepFreqChange},
      {FieldId::EditRPS, EditMicrostepFreqChange},
      {FieldId::EditRPM, EditMicrostepFreqChange},
      {FieldId::EditMicrostepHz_s, EditRPS_sChange},
      {FieldId::EditFullstepHz_s, EditRPS_sChange},
      {FieldId::EditRPS_s, EditRPS_sChange},
      {FieldId::EditRPM_s, EditRPS_sChange},
  };
  for (const auto& [id, handler] : wiring) {
    // The callback holds `this`, so the calculator must stay at its address while subscribed; its
    // copy operations are deleted.
    subscriptions_.push_back(fields_[id].Subscribe([this, id = id, handler = handler](Field&) {
      // Only a change outside a run counts as the user's edit. The flag is set whatever the
      // handler then does with the queue.
      if (!calculating_) edited_[static_cast<std::size_t>(id)] = true;
      (this->*handler)(id);
    }));
  }
}

void Calculator::Type(FieldId id, std::string_view text) { fields_[id].SetText(text); }

void Calculator::Leave(FieldId id) { fields_[id].Leave(); }

void Calculator::Enter(FieldId id) { fields_[id].Enter(); }

void Calculator::Select(int item_index) { fields_[FieldId::CbZvxMicrosteps].Select(item_index); }

// Works off the queued requests first, since the searches settle the registers, and then brings
// the other fields up to date from them. The closing steps run even when the queue is empty.
void Calculator::BtnCalculateClick() {
  // Cleared however the run ends: a run stopped by a fault must not leave the
  // handlers ignoring every later edit.
  struct ClearOnExit {
    bool& flag;
    ~ClearOnExit() { flag = false; }
  } clear_on_exit{calculating_};
  calculating_ = true;
  // A fault leaves by exception and skips the reset at the end, so the flag stays true without a
  // catch here. The records cleared below describe one run only; edited_ is left alone because it
  // spans runs.
  last_run_faulted_ = true;  // until the run gets to its end
  unreached_.clear();
  requests_.clear();
  unparsed_reads_.clear();
  written_.fill(false);

  // Tested anew on each pass, because a search may add entries while the loop runs.
  while (!change_queue_.empty()) {
    // The entry is removed before it is handled. After a fault the failing field is therefore no
    // longer queued but still named by active_field_, while entries behind it wait for the next
    // run.
    active_field_ = change_queue_.front();
    change_queue_.pop_front();
    if (IsVelocityField(active_field_)) {
      HandleRequest(&Calculator::VelocitySearch);
    } else if (IsAccelerationField(active_field_)) {
      HandleRequest(&Calculator::AccelerationSearch);
    }
  }
  ForwardConversion();
  UpdateRampFigures();
  WritePMulPDiv();
  last_run_faulted_ = false;
}

double Calculator::ReadFloat(FieldId id) {
  NoteReading(id);
  return fields_[id].ReadFloat();
}

std::int32_t Calculator::ReadInteger(FieldId id) {
  NoteReading(id);
  return fields_[id].ReadInteger();
}

// Called before each read of the run. It keeps a field's first unreadable text together with the
// value used in its place, and later reads of the same field add nothing.
void Calculator::NoteReading(FieldId id) {
  const Field& field = fields_[id];
  const FieldReading reading = field.Reading();
  if (reading.IsNumber()) return;
  for (const UnparsedRead& read : unparsed_reads_) {
    if (read.field == id) return;
  }
  unparsed_reads_.push_back(
      {id, field.Text(), FieldValueText(field.Kind(), reading.value, field.DecimalSeparator())});
}

// The mark follows the write, so a write that throws leaves the field unmarked. The same order
// holds in the two writers below.
void Calculator::WriteFloat(FieldId id, Extended x) {
  fields_[id].WriteFloat(x);
  MarkWritten(id);
}

void Calculator::WriteInteger(FieldId id, Extended n) {
  fields_[id].WriteInteger(n);
  MarkWritten(id);
}

void Calculator::WriteResult(FieldId id, const std::string& text) {
  fields_[id].SetText(text);
  MarkWritten(id);
}

// Clearing the edit flag matters for later runs: if the next one faults before it writes this
// field, the text counts as left over.
void Calculator::MarkWritten(FieldId id) {
  written_[static_cast<std::size_t>(id)] = true;
  edited_[static_cast<std::size_t>(id)] = false;
}

// Registers and choices are excluded because a completed run need not write them. If a fault comes
// after RPS is written but before RPM, only RPM counts as left over, and not even that if the user
// had just typed it.
bool Calculator::IsLeftFromPreviousRun(FieldId id) const {
  const FieldKind kind = SpecOf(id).kind;
  const bool always_written = kind == FieldKind::Float || kind == FieldKind::Result;
  return last_run_faulted_ && always_written && !At(written_, id) && !At(edited_, id);
}

std::vector<FieldId> Calculator::LeftFromPreviousRun() const {
  std::vector<FieldId> left;
  for (const FieldSpec& spec : FieldSpecs()) {
    if (IsLeftFromPreviousRun(spec.id)) left.push_back(spec.id);
  }
  return left;
}

// Records the request before its search, which may report it unreached.
void Calculator::HandleRequest(Search search) {
  const Field& typed = fields_[active_field_];
  // Reads the field directly rather than through the calculator's own ReadFloat, so taking this
  // copy records no unparsed read.
  requests_.push_back({active_field_, typed.Text(), typed.ReadFloat(), std::nullopt});
  // A larger count after the search means that this search reported its request unreached, and the
  // last entry is the one to attach. If the search throws, the request stays recorded without one.
  const std::size_t unreached_before = unreached_.size();
  (this->*search)();
  if (unreached_.size() > unreached_before) requests_.back().unreached = unreached_.back();
  // Done after each search as well as at the end of the run, so a fault in a later request still
  // leaves the figures written for this one.
  WritePMulPDiv();
}

}  // namespace zorvex
