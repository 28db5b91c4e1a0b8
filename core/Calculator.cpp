#include "Calculator.h"

#include <utility>

namespace zorvex {

Calculator::Calculator() { ConnectHandlers(); }

// Connected once the fields hold their initial texts, so that setting them up
// queues nothing.
void Calculator::ConnectHandlers() {
  using Handler = void (Calculator::*)(FieldId);
  const std::pair<FieldId, Handler> wiring[] = {
      {FieldId::EditFClk, &Calculator::EditFClkChange},
      {FieldId::EditMotorFullSteps, &Calculator::EditMotorFullStepsChange},
      {FieldId::EditZvxPulseDiv, &Calculator::EditPulseDivChange},
      {FieldId::EditZvxVelocity, &Calculator::EditPulseDivChange},
      {FieldId::CbZvxMicrosteps, &Calculator::EditPulseDivChange},
      {FieldId::EditZvxRampDiv, &Calculator::EditZvxRampDivChange},
      {FieldId::EditZvxAMax, &Calculator::EditZvxRampDivChange},
      {FieldId::EditMicrostepFreq, &Calculator::EditMicrostepFreqChange},
      {FieldId::EditFullstepFreq, &Calculator::EditMicrostepFreqChange},
      {FieldId::EditRPS, &Calculator::EditMicrostepFreqChange},
      {FieldId::EditRPM, &Calculator::EditMicrostepFreqChange},
      {FieldId::EditMicrostepHz_s, &Calculator::EditRPS_sChange},
      {FieldId::EditFullstepHz_s, &Calculator::EditRPS_sChange},
      {FieldId::EditRPS_s, &Calculator::EditRPS_sChange},
      {FieldId::EditRPM_s, &Calculator::EditRPS_sChange},
  };
  for (const auto& [id, handler] : wiring) {
    fields_[id].AddListener([this, id = id, handler = handler](Field&) { (this->*handler)(id); });
  }
}

void Calculator::Type(FieldId id, std::string_view text) { fields_[id].SetText(text); }

void Calculator::Leave(FieldId id) { fields_[id].Leave(); }

void Calculator::Select(int item_index) { fields_[FieldId::CbZvxMicrosteps].Select(item_index); }

// A change replaces the queued entries of its stale group by the sender.
void Calculator::Requeue(FieldId sender, FieldGroup stale, DuringRun during_run) {
  if (calculating_ && during_run == DuringRun::Ignored) return;
  std::erase_if(change_queue_, [stale](FieldId id) { return GroupOf(id) == stale; });
  change_queue_.push_back(sender);
}

// What each handler makes stale. Only the registers the acceleration search
// writes queue during a run, and the same run takes them.
void Calculator::EditFClkChange(FieldId sender) {
  Requeue(sender, FieldGroup::Clock, DuringRun::Ignored);
}
void Calculator::EditMotorFullStepsChange(FieldId sender) {
  Requeue(sender, FieldGroup::FullSteps, DuringRun::Ignored);
}
void Calculator::EditPulseDivChange(FieldId sender) {
  Requeue(sender, FieldGroup::Velocity, DuringRun::Ignored);
}
void Calculator::EditMicrostepFreqChange(FieldId sender) {
  Requeue(sender, FieldGroup::Velocity, DuringRun::Ignored);
}
void Calculator::EditRPS_sChange(FieldId sender) {
  Requeue(sender, FieldGroup::Acceleration, DuringRun::Ignored);
}
void Calculator::EditZvxRampDivChange(FieldId sender) {
  Requeue(sender, FieldGroup::Acceleration, DuringRun::Queued);
}

void Calculator::BtnCalculateClick() {
  // Cleared however the run ends: a run stopped by a fault must not leave the
  // handlers ignoring every later edit.
  struct ClearOnExit {
    bool& flag;
    ~ClearOnExit() { flag = false; }
  } clear_on_exit{calculating_};
  calculating_ = true;
  unreached_.clear();

  while (!change_queue_.empty()) {
    active_field_ = change_queue_.front();
    change_queue_.pop_front();
    if (IsVelocityField(active_field_)) {
      VelocitySearch();
      WritePMulPDiv();
    } else if (IsAccelerationField(active_field_)) {
      AccelerationSearch();
      WritePMulPDiv();
    }
  }
  ForwardConversion();
  UpdateRampFigures();
  WritePMulPDiv();
}

}  // namespace zorvex
