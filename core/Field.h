// SPDX-License-Identifier: MIT
// One field of the calculator: its text is its value.
//
// A field is read by parsing its text and written by formatting a number into
// it. Writes clamp to MinValue..MaxValue unless the two are equal; reads are
// never clamped. Whenever the text of an input field changes, its listeners
// hear of it (the change notice); writing the text it already holds is silent.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Extended.h"
#include "FieldKind.h"
#include "FieldReading.h"
#include "NumberText.h"

namespace zorvex {

class Field {
 public:
  using Listener = std::function<void(Field&)>;
  using ListenerId = int;

  // The items of the microsteps choice.
  static constexpr int kChoiceItemCount = 7;

  Field(FieldKind kind, std::string name, double min_value, double max_value,
        std::string initial_text);

  FieldKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  const std::string& Text() const { return text_; }

  double MinValue() const { return min_value_; }
  double MaxValue() const { return max_value_; }
  double Increment() const { return increment_; }
  // Plain stored values: setting them never touches the text.
  void SetMinValue(double v) {
    min_value_ = v;
    cached_reading_.reset();
  }
  void SetMaxValue(double v) {
    max_value_ = v;
    cached_reading_.reset();
  }
  void SetIncrement(double v) { increment_ = v; }

  const std::string& DecimalSeparator() const { return *separator_; }
  // Fields of one model share one separator setting.
  void ShareDecimalSeparator(std::shared_ptr<const std::string> separator);

  // Replaces the whole text, as typing or pasting does. For the choice the
  // text must name an item ("16"); anything else is ignored.
  void SetText(std::string_view text);

  // What the field reads from its text (see FieldReading.h), and what it
  // would read from another text.
  FieldReading Reading() const;
  FieldReading ReadingOf(std::string_view text) const;

  // Float field: the text parsed as a double, MinValue when it does not
  // parse. Beyond the double range the largest double, with its sign.
  double ReadFloat() const;
  // Float field: rounds x to double (overflow is a fault), clamps, writes
  // the general number text.
  void WriteFloat(Extended x);
  // Float field, without touching it: the text WriteFloat(x) would write
  // and the value ReadFloat would then read.
  GeneralNumber PreviewFloat(Extended x) const;

  // Integer field: the text parsed as a 32-bit integer, MinValue when it does
  // not parse. Not clamped; a decimal beyond 32 bits reads as the nearer end.
  std::int32_t ReadInteger() const;
  // Integer field: n (a whole number, possibly far outside 32 bits) clamped
  // and written as integer text.
  void WriteInteger(Extended n);

  // Choice: the selected item index 0..6, its item value 2^index.
  int SelectedIndex() const { return selected_index_; }
  int Microsteps() const { return 1 << selected_index_; }
  // Selecting raises the change notice every time, even for the same item.
  void Select(int index);

  // Focus loss: the field shows the value a calculation will use. A float
  // field always rewrites its value in normal form, clamped; an integer field
  // whose text is not a number inside its range writes the clamped value it
  // reads (MinValue for a text that is not a number), and keeps any other
  // text as typed ("$10", "007").
  void Leave();
  // The Enter key in the field: a float field writes its value back in
  // normal form, clamped, as leaving does; an integer field keeps its text.
  // Either way the key is then refused as a character (see KeyFilter.h).
  void Enter();
  // One step of the spin buttons or arrow keys: read, add or subtract the
  // increment (1 for integer fields), write.
  void StepUp();
  void StepDown();

  // x clamped to MinValue..MaxValue, unless they are equal.
  Extended ClampValue(Extended x) const;

  // Listening lasts as long as the subscription: it unsubscribes itself when
  // destroyed or reset. It must not outlive its field.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }
    void Reset();

   private:
    friend class Field;
    Subscription(Field* field, ListenerId id) : field_(field), id_(id) {}
    Field* field_ = nullptr;
    ListenerId id_ = 0;
  };

  [[nodiscard]] Subscription Subscribe(Listener listener);

 private:
  void RemoveListener(ListenerId id);
  void ReplaceText(std::string text);
  void Notify();

  FieldKind kind_;
  std::string name_;
  double min_value_;
  double max_value_;
  double increment_ = 1;
  std::string text_;
  int selected_index_ = 0;
  std::shared_ptr<const std::string> separator_;
  // A list keeps every listener in place while the notice is being delivered,
  // even if a listener adds or removes listeners meanwhile.
  struct ListenerEntry {
    ListenerId id;  // 0 once removed during a delivery
    Listener listener;
  };
  std::list<ListenerEntry> listeners_;
  ListenerId next_listener_id_ = 1;
  int delivering_ = 0;
  // The last reading, kept until the text, the range or the separator
  // changes: the searches read the same field many times over.
  mutable std::optional<FieldReading> cached_reading_;
  mutable std::string cached_separator_;
};

// The item texts of the microsteps choice, "1" to "64".
std::string ChoiceItemText(int index);
// All of them in order, `between` each two: "1, 2, 4, 8, 16, 32, 64" for ", ".
std::string ChoiceItemList(std::string_view between);

}  // namespace zorvex
