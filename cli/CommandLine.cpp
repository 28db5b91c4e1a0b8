// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>

#include "DecimalSeparatorRule.h"
#include "DetailsOptions.h"
#include "Field.h"
#include "FieldReading.h"
#include "FriendlyOptions.h"
#include "HelpText.h"
#include "NearestNames.h"
#include "QuotedText.h"

#ifndef ZORVEX_VERSION
#define ZORVEX_VERSION "unknown"
#endif

namespace zorvex::cli {

namespace {

// An action option as it appeared, before the whole command line is known
// (--decimal and --as-typed may follow the actions they affect).
struct RawAction {
  std::string option;
  std::string value;
  std::string Spelling() const { return value.empty() ? option : option + "=" + value; }
};

// Thrown while resolving the raw actions; caught in ParseCommandLine.
struct UsageProblem {
  std::string message;
};

// Shows the help text that lists the fields and exit statuses.
class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_help(const CLI::App*, std::string, CLI::AppFormatMode) const override {
    return HelpText();
  }
};

std::vector<std::string> InputFieldNames() {
  std::vector<std::string> names;
  for (FieldId id : InputFields()) names.emplace_back(SpecOf(id).name);
  return names;
}

FieldId InputFieldNamed(std::string_view name, const std::string& option) {
  const std::optional<FieldId> field = FindField(name);
  if (!field) {
    const std::string suggestion = DidYouMean(NearestNames(name, InputFieldNames()));
    throw UsageProblem{option + ": unknown field name " + QuoteText(name) +
                       (suggestion.empty() ? "" : "; " + suggestion)};
  }
  if (SpecOf(*field).kind == FieldKind::Result) {
    throw UsageProblem{option + ": " + std::string(name) + " is a read-only result field"};
  }
  return *field;
}

// The friendly options take the decimal numbers of their field's kind: any
// number the field reads, even one outside its range (leaving the field
// clamps it, with a warning), but no hexadecimal pattern, which a careless
// "0xFFFFFFFF" would turn into -1.
Action TypedAction(const RawAction& raw, const FriendlyOption& option, bool as_typed,
                   std::string_view separator) {
  const FieldKind kind = SpecOf(option.field).kind;
  if (!ReadFieldText(SpecOf(option.field), raw.value, separator).IsNumber()) {
    const char* what = kind == FieldKind::Integer ? "an integer" : "a number";
    throw UsageProblem{raw.option + ": " + QuoteText(raw.value) + " is not " + what +
                       (kind == FieldKind::Float
                            ? " (decimal separator " + QuoteText(separator) + ")"
                            : std::string())};
  }
  // An integer text that reads as a number but holds a letter or "$" is
  // hexadecimal.
  if (kind == FieldKind::Integer && raw.value.find_first_of("$xX") != std::string::npos) {
    throw UsageProblem{raw.option + ": " + QuoteText(raw.value) + " is not a decimal integer; " +
                       raw.option + " takes decimal numbers only (--set=" +
                       SpecOf(option.field).name + "=TEXT types any text)"};
  }
  return {.kind = Action::Kind::Type,
          .role = option.role,
          .field = option.field,
          .text = raw.value,
          .leave_after = !as_typed};
}

Action SetAction(const RawAction& raw) {
  const std::size_t equals = raw.value.find('=');
  if (equals == std::string::npos) {
    throw UsageProblem{QuoteText(raw.Spelling()) +
                       ": missing \"=\" between field name and text (--set=FIELD=TEXT)"};
  }
  const std::string name = raw.value.substr(0, equals);
  const FieldId field = InputFieldNamed(name, raw.option);
  if (SpecOf(field).kind == FieldKind::Choice) {
    throw UsageProblem{raw.option + ": " + name + " takes no typing; use --microsteps or --select"};
  }
  return {.kind = Action::Kind::Type, .field = field, .text = raw.value.substr(equals + 1)};
}

Action MicrostepsAction(const RawAction& raw) {
  for (int index = 0; index < Field::kChoiceItemCount; ++index) {
    if (raw.value == ChoiceItemText(index)) {
      return {.kind = Action::Kind::Select,
              .role = Action::Role::Setting,
              .field = FieldId::CbZvxMicrosteps,
              .item_index = index};
    }
  }
  throw UsageProblem{raw.option + ": " + QuoteText(raw.value) + " is not one of " +
                     ChoiceItemList(", ")};
}

Action SelectAction(const RawAction& raw) {
  constexpr int kLastItem = Field::kChoiceItemCount - 1;
  const FieldReading index = ReadFieldText(FieldKind::Integer, 0, kLastItem, raw.value, ".");
  if (!index.IsInRange()) {
    throw UsageProblem{raw.option + ": " + QuoteText(raw.value) +
                       " is not an item index from 0 to " + std::to_string(kLastItem)};
  }
  return {.kind = Action::Kind::Select,
          .field = FieldId::CbZvxMicrosteps,
          .item_index = static_cast<int>(index.value)};
}

Action Resolve(const RawAction& raw, bool as_typed, std::string_view separator) {
  // The parser takes the next argument as the value even when it is an option.
  if (raw.value.rfind("--", 0) == 0) throw UsageProblem{raw.option + " needs a value"};
  if (raw.option == "--microsteps") return MicrostepsAction(raw);
  for (const FriendlyOption& option : FriendlyOptions()) {
    if (raw.option == option.name) return TypedAction(raw, option, as_typed, separator);
  }
  if (raw.option == "--set") return SetAction(raw);
  if (raw.option == "--leave") {
    return {.kind = Action::Kind::Leave, .field = InputFieldNamed(raw.value, raw.option)};
  }
  if (raw.option == "--select") return SelectAction(raw);
  return {.kind = Action::Kind::Calculate};
}

// CLI11's messages, said in the terms of this program's options.
std::string InUserTerms(const CLI::ParseError& error) {
  std::string message = error.what();
  const std::string option = message.substr(0, message.find(':'));
  const auto code = static_cast<CLI::ExitCodes>(error.get_exit_code());
  if (const auto override = message.find(" was given a disallowed flag override");
      override != std::string::npos) {
    return "--" + message.substr(0, override) + " takes no value";
  }
  if (code == CLI::ExitCodes::ArgumentMismatch && option.rfind("--", 0) == 0) {
    return option + " needs a value";
  }
  if (code == CLI::ExitCodes::ValidationError && option == "--format") {
    return "--format takes table, json, csv, c or env";
  }
  // Whatever else the parser says may hold typed text: quoted, it stays on
  // its line.
  return "cannot read the command line: " + QuoteText(message);
}

// An argument that no option took: an option unknown, or a stray value.
std::string Unexpected(const std::string& argument, const std::vector<std::string>& options) {
  const bool is_option = argument.size() > 1 && argument.front() == '-';
  const std::string suggestion =
      DidYouMean(NearestNames(argument.substr(0, argument.find('=')), options));
  std::string message = is_option ? "unknown option " + QuoteText(argument)
                                  : "unexpected argument " + QuoteText(argument) +
                                        ": every value follows its option (--rpm=300)";
  return suggestion.empty() ? message : message + "; " + suggestion;
}

OutputFormat FormatNamed(const std::string& name) {
  if (name == "json") return OutputFormat::Json;
  if (name == "c") return OutputFormat::CHeader;
  if (name == "env") return OutputFormat::ShellVariables;
  return OutputFormat::Table;
}

class ArgumentParser {
 public:
  ArgumentParser() : app_("", "zorvexcalc-cli") {
    app_.formatter(std::make_shared<HelpFormatter>());
    app_.set_version_flag("--version", std::string("zorvexcalc-cli ") + ZORVEX_VERSION);
    AddSettings();
    AddActions();
  }

  // The parser is made once and serves every command line of a batch: each
  // parse starts from the settings' defaults.
  ParseOutcome Parse(const std::vector<std::string>& arguments, std::string_view locale_separator) {
    app_.clear();
    format_.clear();
    separator_ = locale_separator;
    decimal_given_ = false;
    as_typed_ = false;
    batch_ = false;
    sweeps_.clear();
    raw_actions_.clear();
    details_options_.Clear();
    if (PlainActions(arguments)) return Resolved();
    // "--" ends the options; the program takes no other arguments.
    const auto end = std::find(arguments.begin(), arguments.end(), "--");
    if (end != arguments.end() && end + 1 != arguments.end()) {
      return UsageError{"unexpected argument " + QuoteText(*(end + 1)) +
                        " after \"--\": zorvexcalc-cli takes options only"};
    }
    // The parser takes the arguments last first.
    std::vector<std::string> reversed(std::make_reverse_iterator(end), arguments.rend());
    try {
      app_.parse(reversed);
    } catch (const CLI::ParseError& error) {
      if (error.get_exit_code() != static_cast<int>(CLI::ExitCodes::Success)) {
        return UsageError{InUserTerms(error)};
      }
      std::ostringstream out;
      std::ostringstream err;
      app_.exit(error, out, err);
      return InformationRequest{out.str()};
    }
    if (const std::vector<std::string> extras = app_.remaining(); !extras.empty()) {
      return UsageError{Unexpected(extras.front(), option_names_)};
    }
    decimal_given_ = app_.count("--decimal") > 0;
    return Resolved();
  }

 private:
  // A command line of action options, each with its value after "=", and
  // nothing else, as most lines of a batch are: the parser would record each
  // action in its place and leave every setting as it is, which is done here
  // without it, many times faster. Anything else is left to the parser.
  bool PlainActions(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
      const std::size_t equals = argument.find('=');
      if (equals == std::string::npos || equals + 1 == argument.size()) return false;
      const std::string_view name = std::string_view(argument).substr(0, equals);
      if (std::find(action_names_.begin(), action_names_.end(), name) == action_names_.end()) {
        return false;
      }
    }
    for (const std::string& argument : arguments) {
      const std::size_t equals = argument.find('=');
      raw_actions_.push_back({argument.substr(0, equals), argument.substr(equals + 1)});
    }
    return true;
  }

  void AddSettings() {
    app_.allow_extras();  // reported in this program's terms, see Unexpected
    option_names_ = {"--help",     "--version",   "--format", "--decimal",
                     "--as-typed", "--calculate", "--batch",  "--sweep"};
    app_.add_option("--format", format_)
        ->check(CLI::IsMember({"table", "json", "csv", "c", "env"}))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app_.add_option("--decimal", separator_)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app_.add_flag("--as-typed", as_typed_)->disable_flag_override();
    app_.add_flag("--batch", batch_)->disable_flag_override();
    app_.add_option("--sweep", sweeps_);
  }

  void AddActions() {
    for (const FriendlyOption& option : FriendlyOptions()) AddAction(option.name);
    for (const char* name : {"--set", "--leave", "--select"}) AddAction(name);
    details_options_.AddTo(app_, option_names_,
                           [this](const std::string& name) { AddAction(name); });
    app_.add_flag_callback("--calculate",
                           [this] {
                             raw_actions_.push_back({"--calculate", {}});
                           })
        ->disable_flag_override()
        ->trigger_on_parse()
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  }

  // Each occurrence is recorded as it is parsed, so repeats and the order
  // among different options survive.
  void AddAction(const std::string& name) {
    option_names_.push_back(name);
    action_names_.push_back(name);
    app_.add_option_function<std::string>(name,
                                          [this, name](const std::string& value) {
                                            raw_actions_.push_back({name, value});
                                          })
        ->trigger_on_parse()
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  }

  ParseOutcome Resolved() const {
    if (!IsUsableDecimalSeparator(separator_)) {
      const std::string whose = decimal_given_ ? "--decimal: " : "the locale's decimal separator ";
      return UsageError{whose + QuoteText(separator_) +
                        " cannot be a decimal separator: " + kDecimalSeparatorRule};
    }
    CommandLine command_line;
    command_line.decimal_separator = separator_;
    command_line.as_typed = as_typed_;
    command_line.batch = batch_;
    if (!sweeps_.empty()) command_line.sweep = sweeps_.back();
    try {
      command_line.format = ManyCalculationsFormat();
      command_line.details = details_options_.Resolve(separator_);
      for (const RawAction& raw : raw_actions_) {
        Action action =
            DetailsOptions::IsLinearRequest(raw.option)
                ? DetailsOptions::LinearRequest(raw.option, raw.value, command_line.details,
                                                as_typed_, separator_)
                : Resolve(raw, as_typed_, separator_);
        action.position = static_cast<int>(command_line.actions.size()) + 1;
        action.spelling = raw.Spelling();
        command_line.actions.push_back(std::move(action));
      }
    } catch (const UsageProblem& problem) {
      return UsageError{problem.message};
    } catch (const DetailsOptionProblem& problem) {
      return UsageError{problem.message};
    }
    return command_line;
  }

  // The format, checked against --batch and --sweep, which answer many
  // calculations: a batch in JSON Lines, a sweep as a CSV table by default.
  OutputFormat ManyCalculationsFormat() const {
    if (batch_ && (!sweeps_.empty() || !raw_actions_.empty() || as_typed_)) {
      throw UsageProblem{
          "--batch reads every calculation from standard input: it takes no other options "
          "than --decimal and --format=json"};
    }
    if (sweeps_.size() > 1) throw UsageProblem{"--sweep given twice: a sweep steps one option"};
    if (batch_ && !format_.empty() && format_ != "json") {
      throw UsageProblem{"--batch writes JSON Lines: --format=" + format_ + " has no meaning"};
    }
    if (!sweeps_.empty()) {
      if (!format_.empty() && format_ != "csv" && format_ != "json") {
        throw UsageProblem{"--sweep writes --format=csv or --format=json"};
      }
      return format_ == "json" ? OutputFormat::Json : OutputFormat::Csv;
    }
    if (format_ == "csv") throw UsageProblem{"--format=csv needs --sweep"};
    return batch_ ? OutputFormat::Json : FormatNamed(format_);
  }

  CLI::App app_;
  std::string format_;  // empty: not given
  std::string separator_;
  bool decimal_given_ = false;
  bool as_typed_ = false;
  bool batch_ = false;
  std::vector<std::string> sweeps_;
  std::vector<RawAction> raw_actions_;
  std::vector<std::string> option_names_;  // for suggestions
  std::vector<std::string> action_names_;  // the options recorded as actions
  DetailsOptions details_options_;
};

}  // namespace

ParseOutcome ParseCommandLine(const std::vector<std::string>& arguments,
                              std::string_view locale_separator) {
  // Set up once in a while: the parser's many options cost more than a
  // parse. CLI11 keeps a list of every option it parsed, which clear() does
  // not empty; a new parser now and then keeps a long batch's memory flat.
  constexpr int kParsesPerParser = 4096;
  static std::unique_ptr<ArgumentParser> parser;
  static int parses = 0;
  if (!parser || ++parses % kParsesPerParser == 0) parser = std::make_unique<ArgumentParser>();
  return parser->Parse(arguments, locale_separator);
}

std::variant<Action, UsageError> FriendlyAction(std::string_view option, const std::string& value,
                                                bool as_typed, std::string_view separator) {
  const auto& options = FriendlyOptions();
  if (std::none_of(options.begin(), options.end(),
                   [&](const FriendlyOption& known) { return option == known.name; })) {
    return UsageError{"unknown option " + QuoteText(option)};
  }
  try {
    return Resolve({std::string(option), value}, as_typed, separator);
  } catch (const UsageProblem& problem) {
    return UsageError{problem.message};
  }
}

}  // namespace zorvex::cli
