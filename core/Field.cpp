// SPDX-License-Identifier: MIT
#include "Field.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "Arithmetic.h"
#include "NumberText.h"

namespace zorvex {

// The index is the exponent: 0 gives "1" and 3 gives "8". It must lie from 0 to 30 for the shift
// to stay within an int.
std::string ChoiceItemText(int index) { return std::to_string(1 << index); }

std::string ChoiceItemList(std::string_view between) {
  std::string list;
  for (int i = 0; i < Field::kChoiceItemCount; ++i) {
    if (i > 0) list += between;
    list += ChoiceItemText(i);
  }
  return list;
}

Field::Field(FieldKind kind, std::string name, double min_value, double max_value,
             std::string initial_text)
    : kind_(kind),
      name_(std::move(name)),
      min_value_(min_value),
      max_value_(max_value),
      text_(std::move(initial_text)),
      separator_(std::make_shared<const std::string>(".")) {
  if (kind_ == FieldKind::Choice) {
    for (int i = 0; i < kChoiceItemCount; ++i) {
      if (ChoiceItemText(i) == text_) selected_index_ = i;
    }
  }
}

// The pointer must not be null, as reading and writing dereference it. The text stays as it is and
// no listener is called.
void Field::ShareDecimalSeparator(std::shared_ptr<const std::string> separator) {
  separator_ = std::move(separator);
}

void Field::SetText(std::string_view text) {
  if (kind_ == FieldKind::Choice) {
    // Only the exact text of an item selects it; any other text leaves the choice unchanged.
    for (int i = 0; i < kChoiceItemCount; ++i) {
      if (ChoiceItemText(i) == text) Select(i);
    }
    return;
  }
  ReplaceText(std::string(text));
}

FieldReading Field::Reading() const {
  // The shared separator can change without a call to this field, so the one used for the cached
  // reading is kept and compared. Changes of the text reset the cache themselves.
  if (cached_reading_ && cached_separator_ == *separator_) return *cached_reading_;
  cached_reading_ = ReadingOf(text_);
  cached_separator_ = *separator_;
  return *cached_reading_;
}

FieldReading Field::ReadingOf(std::string_view text) const {
  return ReadFieldText(kind_, min_value_, max_value_, text, *separator_);
}

double Field::ReadFloat() const {
  if (kind_ == FieldKind::Float) return Reading().value;
  // The cache holds the reading under the field's own kind, so other kinds are parsed afresh here.
  return ReadFieldText(FieldKind::Float, min_value_, max_value_, text_, *separator_).value;
}

void Field::WriteFloat(Extended x) { ReplaceText(PreviewFloat(x).text); }

GeneralNumber Field::PreviewFloat(Extended x) const {
  // Clamped as doubles: ClampValue's order of tests, at a fraction of its cost.
  double value = ToDouble(x);
  // Equal bounds mean no range. With a range of 0 to 10, 12.5 becomes 10; a NaN fails both tests
  // and passes through.
  if (min_value_ != max_value_) {
    if (value < min_value_) {
      value = min_value_;
    } else if (value > max_value_) {
      value = max_value_;
    }
  }
  GeneralNumber shown = GeneralNumberOf(value, *separator_);
  // A separator that could be read as part of a number reads the text
  // otherwise than its digits: then read it as ReadFloat does.
  if (separator_->find_first_of("0123456789eE+- ") != std::string::npos) {
    const auto read = ParseReal(shown.text, *separator_);
    shown.value = read ? *read : min_value_;
  }
  return shown;
}

std::int32_t Field::ReadInteger() const {
  if (kind_ == FieldKind::Integer) return static_cast<std::int32_t>(Reading().value);
  const auto value = ParseInteger(text_);
  // A text that does not parse reads as the minimum, cut toward zero.
  return value ? *value : static_cast<std::int32_t>(min_value_);
}

void Field::WriteInteger(Extended n) {
  // Clamped as a real first, so that no out-of-range value is ever converted;
  // a field without a range still holds a 32-bit value.
  const Extended clamped = std::clamp(ClampValue(n), Extended(INT32_MIN), Extended(INT32_MAX));
  // The fraction is dropped, not rounded: 7.9 gives 7 and -7.9 gives -7.
  ReplaceText(IntegerText(static_cast<std::int32_t>(static_cast<double>(clamped.Trunc()))));
}

// Unlike ReplaceText, this notifies even when the item was already selected. An index beyond
// either end takes the nearest item.
void Field::Select(int index) {
  selected_index_ = std::clamp(index, 0, kChoiceItemCount - 1);
  text_ = ChoiceItemText(selected_index_);
  cached_reading_.reset();
  Notify();
}

Extended Field::ClampValue(Extended x) const {
  if (max_value_ == min_value_) return x;
  if (x < min_value_) return min_value_;
  if (x > max_value_) return max_value_;
  return x;
}

void Field::Leave() {
  if (kind_ == FieldKind::Float) {
    // Writing the value back clamps it and puts the text in standard form; listeners hear of it
    // only if the text changes.
    WriteFloat(ReadFloat());
  } else if (kind_ == FieldKind::Integer) {
    const FieldReading reading = Reading();
    // An integer within its range keeps its text as typed.
    if (!reading.IsInRange()) WriteInteger(reading.clamped);
  }
}

void Field::Enter() {
  if (kind_ == FieldKind::Float) Leave();
}

void Field::StepUp() {
  if (kind_ == FieldKind::Float) WriteFloat(Extended(ReadFloat()) + increment_);
  // The sum is taken as an Extended, so a step from the largest 32-bit value cannot overflow;
  // WriteInteger clamps it back.
  if (kind_ == FieldKind::Integer) WriteInteger(Extended(ReadInteger()) + 1);
}

void Field::StepDown() {
  if (kind_ == FieldKind::Float) WriteFloat(Extended(ReadFloat()) - increment_);
  if (kind_ == FieldKind::Integer) WriteInteger(Extended(ReadInteger()) - 1);
}

Field::Subscription Field::Subscribe(Listener listener) {
  const ListenerId id = next_listener_id_++;
  listeners_.push_back({id, std::move(listener)});
  // The subscription points to this field, which must stay alive at the same address until the
  // subscription is reset.
  return Subscription(this, id);
}

Field::Subscription::Subscription(Subscription&& other) noexcept
    : field_(std::exchange(other.field_, nullptr)), id_(std::exchange(other.id_, 0)) {}

Field::Subscription& Field::Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    // Drops the listener held so far before taking over the other one.
    Reset();
    field_ = std::exchange(other.field_, nullptr);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void Field::Subscription::Reset() {
  if (field_) field_->RemoveListener(id_);
  // Makes a second Reset do nothing.
  field_ = nullptr;
  id_ = 0;
}

void Field::RemoveListener(ListenerId id) {
  for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
    if (it->id != id) continue;
    // A listener being called must outlive its call: only mark it.
    if (delivering_ > 0) {
      it->id = 0;
    } else {
      listeners_.erase(it);
    }
    return;
  }
}

void Field::ReplaceText(std::string text) {
  // An unchanged text calls no listener, so one that writes the same text back does not recurse
  // endlessly.
  if (text == text_) return;
  text_ = std::move(text);
  cached_reading_.reset();
  if (kind_ != FieldKind::Result) Notify();
}

void Field::Notify() {
  // Listeners may change the field and so re-enter Notify. The count tracks that nesting, and
  // marked entries are erased only when the outermost delivery ends, even if a listener throws.
  struct Delivery {
    Field& field;
    explicit Delivery(Field& f) : field(f) { ++field.delivering_; }
    ~Delivery() {
      if (--field.delivering_ == 0) {
        field.listeners_.remove_if([](const ListenerEntry& e) { return e.id == 0; });
      }
    }
  } delivery(*this);
  // A listener added during the delivery joins the end of the list and is still called in this
  // pass.
  for (auto& entry : listeners_) {
    if (entry.id != 0) entry.listener(*this);
  }
}

}  // namespace zorvex
