// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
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
  throw UsageProblem{raw.option + ": " + QuoteText(raw.value) +
                     " is not one of 1, 2, 4, 8, 16, 32, 64"};
}

Action SelectAction(const RawAction& raw) {
  constexpr double kLastItem = Field::kChoiceItemCount - 1;
  const FieldReading index = ReadFieldText(FieldKind::Integer, 0, kLastItem, raw.value, ".");
  if (!index.IsInRange()) {
    throw UsageProblem{raw.option + ": " + QuoteText(raw.value) +
                       " is not an item index from 0 to 6"};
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
    return "--format takes table or json";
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

class ArgumentParser {
 public:
  explicit ArgumentParser(std::string_view locale_separator)
      : app_("", "zorvexcalc-cli"), separator_(locale_separator) {
    app_.formatter(std::make_shared<HelpFormatter>());
    app_.set_version_flag("--version", std::string("zorvexcalc-cli ") + ZORVEX_VERSION);
    AddSettings();
    AddActions();
  }

  ParseOutcome Parse(const std::vector<std::string>& arguments) {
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
    return Resolved();
  }

 private:
  void AddSettings() {
    app_.allow_extras();  // reported in this program's terms, see Unexpected
    option_names_ = {"--help", "--version", "--format", "--decimal", "--as-typed", "--calculate"};
    app_.add_option("--format", format_)
        ->check(CLI::IsMember({"table", "json"}))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app_.add_option("--decimal", separator_)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app_.add_flag("--as-typed", as_typed_)->disable_flag_override();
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
    app_.add_option_function<std::string>(name,
                                          [this, name](const std::string& value) {
                                            raw_actions_.push_back({name, value});
                                          })
        ->trigger_on_parse()
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  }

  ParseOutcome Resolved() const {
    if (!IsUsableDecimalSeparator(separator_)) {
      const std::string whose =
          app_.count("--decimal") > 0 ? "--decimal: " : "the locale's decimal separator ";
      return UsageError{whose + QuoteText(separator_) +
                        " cannot be a decimal separator: " + kDecimalSeparatorRule};
    }
    CommandLine command_line;
    command_line.format = format_ == "json" ? OutputFormat::Json : OutputFormat::Table;
    command_line.decimal_separator = separator_;
    try {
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

  CLI::App app_;
  std::string format_ = "table";
  std::string separator_;
  bool as_typed_ = false;
  std::vector<RawAction> raw_actions_;
  std::vector<std::string> option_names_;  // for suggestions
  DetailsOptions details_options_;
};

}  // namespace

ParseOutcome ParseCommandLine(const std::vector<std::string>& arguments,
                              std::string_view locale_separator) {
  ArgumentParser parser(locale_separator);
  return parser.Parse(arguments);
}

}  // namespace zorvex::cli
