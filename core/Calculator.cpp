// SPDX-License-Identifier: MIT
#include "Calculator.h"

#include <algorithm>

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
    subscriptions_.push_back(fields_[id].Subscribe(
        [this, id = id, handler = handler](Field&) { (this->*handler)(id); }));
  }
}

void Calculator::Type(FieldId id, std::string_view text) { fields_[id].SetText(text); }

void Calculator::Leave(FieldId id) { fields_[id].Leave(); }

void Calculator::Select(int item_index) { fields_[FieldId::CbZvxMicrosteps].Select(item_index); }

void Calculator::RemoveFromQueue(FieldId id) {
  const auto it = std::find(change_queue_.begin(), change_queue_.end(), id);
  if (it != change_queue_.end()) change_queue_.erase(it);
}

void Calculator::RequeueAfter(std::initializer_list<FieldId> stale, FieldId sender) {
  for (FieldId id : stale) RemoveFromQueue(id);
  change_queue_.push_back(sender);
}

void Calculator::EditFClkChange(FieldId sender) {
  if (calculating_) return;
  RequeueAfter({FieldId::EditFClk}, sender);
}

void Calculator::EditMotorFullStepsChange(FieldId sender) {
  if (calculating_) return;
  RequeueAfter({FieldId::EditMotorFullSteps}, sender);
}

void Calculator::EditPulseDivChange(FieldId sender) {
  if (calculating_) return;
  RequeueAfter({FieldId::EditZvxPulseDiv, FieldId::EditZvxVelocity, FieldId::EditMicrostepFreq,
                FieldId::EditFullstepFreq, FieldId::EditRPS, FieldId::EditRPM},
               sender);
}

void Calculator::EditMicrostepFreqChange(FieldId sender) {
  if (calculating_) return;
  RequeueAfter({FieldId::EditMicrostepFreq, FieldId::EditFullstepFreq, FieldId::EditRPS,
                FieldId::EditRPM, FieldId::EditZvxPulseDiv, FieldId::EditZvxVelocity},
               sender);
}

void Calculator::EditRPS_sChange(FieldId sender) {
  if (calculating_) return;
  RequeueAfter({FieldId::EditMicrostepHz_s, FieldId::EditFullstepHz_s, FieldId::EditRPS_s,
                FieldId::EditRPM_s, FieldId::EditZvxRampDiv, FieldId::EditZvxAMax},
               sender);
}

// Acts during a run too: the acceleration search's register writes queue here.
void Calculator::EditZvxRampDivChange(FieldId sender) {
  RequeueAfter({FieldId::EditZvxRampDiv, FieldId::EditZvxAMax, FieldId::EditMicrostepHz_s,
                FieldId::EditFullstepHz_s, FieldId::EditRPS_s, FieldId::EditRPM_s},
               sender);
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
