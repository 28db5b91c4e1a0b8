// SPDX-License-Identifier: MIT
// The calculator as the browser page drives it: the user's actions on fields
// named as in the window ("EditFClk"), and the texts they leave.
//
// Plain C++ over the core; web/Binding.cpp hands it to the page's script.
// The script holds no number rule of its own: every text it shows comes from
// here, and every key it lets through was asked of AcceptsTyped.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Calculator.h"
#include "Details.h"
#include "LinkNotice.h"

namespace zorvex {

class PageCalculator {
 public:
  // `separator`: the decimal separator of the browser's language.
  explicit PageCalculator(const std::string& separator);

  // The twenty fields in window order, and what kind each is: "integer",
  // "float", "choice" or "result".
  static int FieldCount();
  static std::string FieldName(int index);
  static std::string FieldKind(int index);
  // The microsteps choice's item texts, "1" to "64".
  static int ChoiceItemCount();
  static std::string ChoiceItem(int index);

  std::string DecimalSeparator() const;
  std::string Text(const std::string& name) const;
  int SelectedIndex() const;

  // The user's actions. Names that are not input fields are ignored.
  void Type(const std::string& name, const std::string& text);
  void Leave(const std::string& name);
  // The Enter key in the field, as the window takes it (Field::Enter); the
  // page then refuses the key as a character.
  void Enter(const std::string& name);
  void StepUp(const std::string& name);
  void StepDown(const std::string& name);
  void Select(int index);
  bool AcceptsTyped(const std::string& text) const;
  // What the field says beside its refusal of `typed`: the separator hint
  // where the refused key is the other usual decimal separator, else empty.
  std::string RefusalHint(const std::string& typed) const;
  // A number text shortened to at most `max_chars` characters for showing,
  // keeping its sign, leading digits, separator's place and exponent.
  std::string Elide(const std::string& text, int max_chars) const;

  // The Calculate run. Returns the fault's description followed by its
  // causes in the user's terms, empty when it completed; the fields written
  // before a fault keep their texts either way.
  std::string Calculate();
  // What the last run has to tell, one paragraph each: after OpenLink, the
  // link's values that were not used as given, one a line; the fields it
  // read as their minimum because their text is not a number; the requests
  // it could not reach. Empty when there is nothing to say.
  std::string RunNotice() const;

  // The page's link fragment (without "#") of the input fields as they stand.
  std::string LinkFragment() const;
  // Opens a link (a fragment with or without "#", or a whole address): types
  // its values into the fields as the person would, then runs Calculate.
  // Returns what Calculate returns.
  std::string OpenLink(const std::string& link);
  // After a run that a fault ended: whether the field shows a text left from
  // before that run, which it did not reach. Edits clear it, so ask again
  // after each action.
  bool IsLeftFromPreviousRun(const std::string& name) const;
  // What such a field says of itself, in the window's words.
  static std::string LeftFromPreviousRunNote();

  // The chip's settings ready to paste: form "c" a C header, "env" shell
  // KEY=value lines (any other form: empty). The notes say what the person
  // must be told, one paragraph each: values not written, or other than the
  // page shows.
  std::string Registers(const std::string& form) const;
  std::string RegisterNotes(const std::string& form) const;
  // The details of the fields as they stand and of the last run.
  Details ComputeDetails(const DetailsInputs& inputs) const;
  // A request in mm/s (or mm/s² when not `velocity`) typed into Revolutions
  // per sec. (or Acceleration [RPS/s]) and left, as the user types it: the
  // next Calculate searches for it. Returns why it could not be typed, or
  // empty.
  std::string TypeLinearRequest(bool velocity, const std::string& request,
                                const TravelInputs& travel);

 private:
  std::optional<FieldId> InputField(const std::string& name) const;
  std::string Run();

  Calculator calculator_;
  std::vector<LinkNotice> link_notices_;  // from the link the last run opened
};

}  // namespace zorvex
