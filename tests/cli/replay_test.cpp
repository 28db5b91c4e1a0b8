// SPDX-License-Identifier: MIT
// The friendly options are a replay of the window: random sets of them give
// exactly what the same replay gives written as window actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ActionRunner.h"
#include "CommandLine.h"
#include "FriendlyOptions.h"

namespace zorvex::cli {
namespace {

using Arguments = std::vector<std::string>;

// The replay order the window answer is defined by.
int ReplayRank(Action::Role role) {
  switch (role) {
    case Action::Role::Setting:
      return 0;
    case Action::Role::Register:
      return 1;
    case Action::Role::VelocityRequest:
      return 2;
    default:
      return 3;
  }
}

// Draws the options from a fixed seed; mt19937's output is the same
// everywhere, and only its raw output is used.
class OptionDraw {
 public:
  int Below(std::size_t n) { return static_cast<int>(engine_() % n); }
  int Between(int low, int high) { return low + Below(static_cast<std::size_t>(high - low + 1)); }
  template <class T>
  const T& OneOf(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Below(items.size()))];
  }

  // Decimal texts, mostly in range, some out of it, beyond 32 bits or
  // beyond the double range.
  std::string Integer(const FriendlyOption& option) {
    const FieldSpec& spec = SpecOf(option.field);
    if (Below(5) == 0)
      return OneOf<std::string>({"-1", "0", "16000000000", "99999999999999999999"});
    const auto high = static_cast<int>(std::min(spec.max_value, 100000.0));
    return std::to_string(Between(static_cast<int>(spec.min_value) - 2, high + 2));
  }
  std::string Real(const std::string& separator) {
    switch (Below(6)) {
      case 0:
        return OneOf<std::string>({"0", "-5", "1e9", "1e400", "499756", "2" + separator + "5E3"});
      case 1:
        return std::to_string(Between(0, 2000)) + separator + std::to_string(Between(0, 999));
      default:
        return std::to_string(Between(0, 40000));
    }
  }

 private:
  std::mt19937 engine_{20240516};
};

struct Replay {
  Arguments friendly;  // the options, in the order drawn
  Arguments window;    // the same calculations as window actions
};

// One or two calculations of up to six friendly options each.
Replay DrawReplay(OptionDraw& draw) {
  const std::string separator = draw.Below(4) == 0 ? "," : ".";
  const bool as_typed = draw.Below(8) == 0;
  Replay replay;
  for (Arguments* arguments : {&replay.friendly, &replay.window}) {
    arguments->push_back("--decimal=" + separator);
    if (as_typed && arguments == &replay.friendly) arguments->push_back("--as-typed");
  }
  const int calculations = draw.Below(4) == 0 ? 2 : 1;
  for (int calculation = 0; calculation < calculations; ++calculation) {
    std::vector<std::pair<const FriendlyOption*, std::string>> drawn;
    for (int count = draw.Between(1, 6); count > 0; --count) {
      const auto index = static_cast<std::size_t>(draw.Below(FriendlyOptions().size()));
      const FriendlyOption& option = FriendlyOptions()[index];
      const FieldKind kind = SpecOf(option.field).kind;
      const std::string value = kind == FieldKind::Choice    ? std::to_string(1 << draw.Below(7))
                                : kind == FieldKind::Integer ? draw.Integer(option)
                                                             : draw.Real(separator);
      drawn.emplace_back(&option, value);
      replay.friendly.push_back(std::string(option.name) + "=" + value);
    }
    if (calculations == 2) replay.friendly.push_back("--calculate");
    std::stable_sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) {
      return ReplayRank(a.first->role) < ReplayRank(b.first->role);
    });
    for (const auto& [option, value] : drawn) {
      const std::string field = SpecOf(option->field).name;
      if (option->field == FieldId::CbZvxMicrosteps) {
        replay.window.push_back("--select=" + std::to_string(std::countr_zero(
                                                  static_cast<unsigned>(std::stoi(value)))));
        continue;
      }
      replay.window.push_back("--set=" + field + "=" + value);
      if (!as_typed) replay.window.push_back("--leave=" + field);
    }
    replay.window.push_back("--calculate");
  }
  return replay;
}

struct Answer {
  std::vector<std::string> texts;
  std::vector<std::pair<WarningNote::Kind, FieldId>> warnings;
  std::size_t errors = 0;
};

Answer Answered(const Arguments& arguments) {
  const ParseOutcome outcome = ParseCommandLine(arguments, ".");
  if (const auto* error = std::get_if<UsageError>(&outcome)) ADD_FAILURE() << error->message;
  if (!std::holds_alternative<CommandLine>(outcome)) return {};
  const CommandLine& command_line = std::get<CommandLine>(outcome);
  Calculator calculator;
  calculator.Fields().SetDecimalSeparator(command_line.decimal_separator);
  const RunReport report = RunActions(command_line.actions, calculator);
  Answer answer;
  for (const FieldSpec& spec : FieldSpecs()) answer.texts.push_back(calculator.Text(spec.id));
  for (const WarningNote& note : report.warnings)
    answer.warnings.emplace_back(note.kind, note.field);
  answer.errors = report.errors.size();
  return answer;
}

std::string Joined(const Arguments& arguments) {
  std::string line;
  for (const std::string& argument : arguments) line += " " + argument;
  return line;
}

TEST(FriendlyOptions, GiveWhatTheSameReplayGivesInTheWindow) {
  OptionDraw draw;
  for (int round = 0; round < 500; ++round) {
    const Replay replay = DrawReplay(draw);
    const Answer friendly = Answered(replay.friendly);
    const Answer window = Answered(replay.window);
    ASSERT_EQ(friendly.texts, window.texts)
        << "friendly:" << Joined(replay.friendly) << "\nwindow:" << Joined(replay.window);
    // The same warnings, of the same fields, in the same order.
    ASSERT_EQ(friendly.warnings, window.warnings) << Joined(replay.friendly);
    ASSERT_EQ(friendly.errors, window.errors) << Joined(replay.friendly);
  }
}

}  // namespace
}  // namespace zorvex::cli
