// SPDX-License-Identifier: MIT
// The window opened with a configuration: the command-line companion's
// friendly options (--clock, --rpm, ...), or a link of the page.
//
// The values are typed into the window's fields and left, as a person would
// type them, so that their change notices fill the queue; then the window's
// Calculate button runs once. What the person would not see by looking at
// the fields (a value clamped, a request another one replaced, a value of
// the link not used) is said in a notice beside the window.
#pragma once

#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "Action.h"

class QMessageBox;
class TFormZorvexCalc;

namespace window_prefill {

struct Settings {
  std::vector<zorvex::cli::Action> actions;  // the friendly options, as read
  std::optional<std::string> link;           // a link, or only its fragment

  bool Empty() const { return actions.empty() && !link; }
};

// Fills the fields and presses Calculate. Returns the sentences to tell the
// person; the run's own notices (a fault, requests out of reach, a text read
// as the minimum) the window shows itself.
QStringList Prefill(TFormZorvexCalc& window, const Settings& settings);

// The sentences in a notice that does not take the focus; null when there
// is nothing to say.
QMessageBox* ShowNotice(TFormZorvexCalc& window, const QStringList& sentences);

}  // namespace window_prefill
