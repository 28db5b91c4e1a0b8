// SPDX-License-Identifier: MIT
// The calculator's logic: the change queue, the six change handlers and the
// Calculate run over the field model.
//
// The window and the command-line companion drive it the same way: Type
// (the whole text replaced), Leave (focus loss), Select (a microsteps item)
// and PressCalculate.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "FieldModel.h"
#include "UnparsedRead.h"

namespace zorvex {

// A requested velocity or acceleration that no register setting reaches.
struct UnreachedRequest {
  FieldId field;     // the field the user typed into
  double requested;  // its value as read
  Extended largest;  // the largest value reachable, in that field's unit
  std::string text;  // the field's text as the search read it, as typed
  // The largest value the message quotes: at most 15 significant digits,
  // rounded down so that typing it into the same field reaches it.
  double QuotedLargest() const;
  // The request as typed: its number text, or the text itself, quoted, where
  // the user typed something else ("1e9").
  std::string RequestAsTyped(std::string_view separator = ".") const;
  std::string Describe(std::string_view separator = ".") const;
};

// A velocity or acceleration request that a run handled: what the user had
// typed, taken before the search and the forward conversion overwrite it.
struct HandledRequest {
  FieldId field;                              // the field the user typed into
  std::string text;                           // its text as typed
  double value;                               // its value as read
  std::optional<UnreachedRequest> unreached;  // when no register setting reaches it
};

class Calculator {
 public:
  Calculator();
  Calculator(const Calculator&) = delete;
  Calculator& operator=(const Calculator&) = delete;

  FieldModel& Fields() { return fields_; }
  const FieldModel& Fields() const { return fields_; }
  Field& operator[](FieldId id) { return fields_[id]; }
  const std::string& Text(FieldId id) const { return fields_[id].Text(); }

  // The surface a user's actions come through.
  void Type(FieldId id, std::string_view text);
  void Leave(FieldId id);
  void Enter(FieldId id);  // the Enter key in the field (see Field::Enter)
  void Select(int item_index);
  // The Calculate run. An ArithmeticFault ends it where it happens and
  // propagates; Calculating is cleared however the run ends.
  void PressCalculate() { BtnCalculateClick(); }

  // State of the run.
  const std::deque<FieldId>& ChangeQueue() const { return change_queue_; }
  bool Calculating() const { return calculating_; }
  // The field the run took from the queue last: after a fault, the one being handled.
  FieldId ActiveField() const { return active_field_; }
  // The requests the last run could not reach, in the order it met them.
  const std::vector<UnreachedRequest>& Unreached() const { return unreached_; }
  // The velocity and acceleration requests the last run took from the queue,
  // in order (at most one of each); a run ended by a fault keeps those it met.
  const std::vector<HandledRequest>& Requests() const { return requests_; }
  // The fields the last run read whose text is not a number, once each, in
  // the order it met them; kept after a run that a fault ended, too.
  const std::vector<UnparsedRead>& UnparsedReads() const { return unparsed_reads_; }

  // How the last run ended: false before the first run and after a run that
  // went through to its end. The faces ask IsLeftFromPreviousRun instead;
  // this is for the tests and the session fuzzer.
  bool LastRunFaulted() const { return last_run_faulted_; }
  // Whether the last run wrote the field, whether or not its text changed.
  bool WrittenByLastRun(FieldId id) const { return At(written_, id); }
  // After a run that a fault ended: whether the field is one that every
  // completed run writes (the eight physical fields and the five results)
  // whose text this run did not write and the user has not edited since an
  // earlier run wrote it. Its text is left from before this run (the initial
  // text, if no run wrote it yet). False after a completed run; an edit of
  // the field makes it false too, so ask again on its change notice.
  bool IsLeftFromPreviousRun(FieldId id) const;
  // All such fields, in window order.
  std::vector<FieldId> LeftFromPreviousRun() const;

 private:
  // A change handler, called with the field whose text changed: it replaces
  // the queued entries of the group the change makes stale by that field.
  enum class DuringRun { Ignored, Queued };
  using Handler = void (Calculator::*)(FieldId sender);
  template <FieldGroup stale, DuringRun during_run>
  void Requeue(FieldId sender);
  // The window's change handlers.
  static const Handler EditFClkChange, EditMotorFullStepsChange, EditPulseDivChange,
      EditMicrostepFreqChange, EditRPS_sChange, EditZvxRampDivChange;

  void BtnCalculateClick();
  using Search = void (Calculator::*)();
  void HandleRequest(Search search);

  // The run's reads and writes: a read of a text that is not a number is
  // recorded, a write marks its field as written by the run.
  double ReadFloat(FieldId id);
  std::int32_t ReadInteger(FieldId id);
  void NoteReading(FieldId id);
  void WriteFloat(FieldId id, Extended x);
  void WriteInteger(FieldId id, Extended n);
  void WriteResult(FieldId id, const std::string& text);
  void MarkWritten(FieldId id);

  // The run's steps.
  struct UnitFields;
  static const UnitFields kVelocity, kAcceleration;
  void BringIntoLine(const UnitFields& quantity, bool microstep_from_revolutions);
  void ReportUnreached(const UnitFields& quantity, Extended largest_microstep);
  void ForwardConversion();
  void VelocitySearch();
  void AccelerationSearch();
  void UpdateRampFigures();
  void WritePMulPDiv();

  void ConnectHandlers();

  FieldModel fields_;
  std::deque<FieldId> change_queue_;
  FieldId active_field_ = FieldId::EditFClk;
  bool calculating_ = false;
  bool last_run_faulted_ = false;
  std::vector<UnreachedRequest> unreached_;
  std::vector<HandledRequest> requests_;
  std::vector<UnparsedRead> unparsed_reads_;
  std::array<bool, kFieldCount> written_{};  // by the last run
  std::array<bool, kFieldCount> edited_{};   // by the user since a run wrote it
  static bool At(const std::array<bool, kFieldCount>& flags, FieldId id) {
    return flags[static_cast<std::size_t>(id)];
  }
  std::vector<Field::Subscription> subscriptions_;  // after the fields: ends first
};

struct PMulPDiv {
  std::int32_t pmul;
  std::int32_t pdiv;
};

PMulPDiv ComputePMulPDiv(std::int32_t amax, std::int32_t ramp_div, std::int32_t pulse_div);

}  // namespace zorvex
