#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <utility>

#include "Field.h"
#include "NumberText.h"

#ifndef ZORVEX_VERSION
#define ZORVEX_VERSION "unknown"
#endif

namespace zorvex::cli {

namespace {

struct TypedOption {
  const char* name;
  FieldId field;
};

// The options that type a number into one field and leave it.
constexpr std::array<TypedOption, 14> kTypedOptions{{
    {"--clock", FieldId::EditFClk},
    {"--full-steps", FieldId::EditMotorFullSteps},
    {"--pulse-div", FieldId::EditZvxPulseDiv},
    {"--velocity", FieldId::EditZvxVelocity},
    {"--ramp-div", FieldId::EditZvxRampDiv},
    {"--amax", FieldId::EditZvxAMax},
    {"--microstep-freq", FieldId::EditMicrostepFreq},
    {"--fullstep-freq", FieldId::EditFullstepFreq},
    {"--rps", FieldId::EditRPS},
    {"--rpm", FieldId::EditRPM},
    {"--microstep-accel", FieldId::EditMicrostepHz_s},
    {"--fullstep-accel", FieldId::EditFullstepHz_s},
    {"--rps-s", FieldId::EditRPS_s},
    {"--rpm-s", FieldId::EditRPM_s},
}};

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

const char* kDescription =
    "Zorvex Calculator for scripts and terminals.\n\n"
    "The actions are applied first to last, as a user does them in the calculator's\n"
    "window. Unless the last action is --calculate, one Calculate run follows them.\n"
    "Then every field is printed with its label and its text.";

const char* kFooter =
    "Examples:\n"
    "  zorvexcalc-cli --microstep-freq=1000\n"
    "      registers for 1000 microsteps per second at 16 MHz (Pulse_Div 8, Velocity 1049)\n"
    "  zorvexcalc-cli --format=json --pulse-div=8 --microstep-accel=1000\n"
    "  zorvexcalc-cli --set=EditFClk=0 --calculate --leave=EditFClk\n\n"
    "Exit status: 0 success, 1 an arithmetic fault ended a Calculate run,\n"
    "2 usage error, 3 a requested velocity or acceleration is out of reach.";

// Shows the real synopsis instead of the generic "[OPTIONS]".
class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_usage(const CLI::App*, std::string) const override {
    return "\nUsage: zorvexcalc-cli [--format=table|json] [--decimal=SEP] [--as-typed] "
           "ACTION...\n";
  }
};

std::string QuoteText(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool IsNumberOfKind(FieldKind kind, std::string_view text, std::string_view separator) {
  if (kind == FieldKind::Integer) return ParseInteger(text).has_value();
  return ParseReal(text, separator).has_value();
}

FieldId InputFieldNamed(std::string_view name, const std::string& option) {
  const std::optional<FieldId> field = FindField(name);
  if (!field) throw UsageProblem{option + ": unknown field name " + QuoteText(name)};
  if (SpecOf(*field).kind == FieldKind::Result) {
    throw UsageProblem{option + ": " + std::string(name) + " is a read-only result field"};
  }
  return *field;
}

Action TypedAction(const RawAction& raw, FieldId field, bool as_typed, std::string_view separator) {
  const FieldKind kind = SpecOf(field).kind;
  if (!IsNumberOfKind(kind, raw.value, separator)) {
    const char* what = kind == FieldKind::Integer ? "an integer" : "a number";
    throw UsageProblem{raw.option + ": " + QuoteText(raw.value) + " is not " + what +
                       (kind == FieldKind::Float
                            ? " (decimal separator " + QuoteText(separator) + ")"
                            : std::string())};
  }
  return {Action::Kind::Type, field, raw.value, !as_typed, 0, raw.Spelling()};
}

Action SetAction(const RawAction& raw) {
  const std::size_t equals = raw.value.find('=');
  if (equals == std::string::npos) {
    throw UsageProblem{raw.Spelling() +
                       ": missing \"=\" between field name and text (--set=FIELD=TEXT)"};
  }
  const std::string name = raw.value.substr(0, equals);
  const FieldId field = InputFieldNamed(name, raw.option);
  if (SpecOf(field).kind == FieldKind::Choice) {
    throw UsageProblem{raw.option + ": " + name + " takes no typing; use --microsteps or --select"};
  }
  return {Action::Kind::Type, field, raw.value.substr(equals + 1), false, 0, raw.Spelling()};
}

Action MicrostepsAction(const RawAction& raw) {
  for (int index = 0; index < Field::kChoiceItemCount; ++index) {
    if (raw.value == ChoiceItemText(index)) {
      return {Action::Kind::Select, FieldId::CbZvxMicrosteps, {}, false, index, raw.Spelling()};
    }
  }
  throw UsageProblem{raw.option + ": " + QuoteText(raw.value) +
                     " is not one of 1, 2, 4, 8, 16, 32, 64"};
}

Action SelectAction(const RawAction& raw) {
  const std::optional<std::int32_t> index = ParseInteger(raw.value);
  if (!index || *index < 0 || *index >= Field::kChoiceItemCount) {
    throw UsageProblem{raw.option + ": " + QuoteText(raw.value) +
                       " is not an item index from 0 to 6"};
  }
  return {Action::Kind::Select, FieldId::CbZvxMicrosteps, {}, false, *index, raw.Spelling()};
}

Action Resolve(const RawAction& raw, bool as_typed, std::string_view separator) {
  for (const TypedOption& typed : kTypedOptions) {
    if (raw.option == typed.name) return TypedAction(raw, typed.field, as_typed, separator);
  }
  if (raw.option == "--set") return SetAction(raw);
  if (raw.option == "--leave") {
    return {Action::Kind::Leave, InputFieldNamed(raw.value, raw.option), {}, false, 0,
            raw.Spelling()};
  }
  if (raw.option == "--microsteps") return MicrostepsAction(raw);
  if (raw.option == "--select") return SelectAction(raw);
  return {Action::Kind::Calculate, FieldId::EditFClk, {}, false, 0, raw.option};
}

// A separator must not be confused with the other parts of a number.
bool IsUsableSeparator(std::string_view separator) {
  return !separator.empty() &&
         separator.find_first_of("0123456789+-eE \t") == std::string_view::npos;
}

class ArgumentParser {
 public:
  explicit ArgumentParser(std::string_view locale_separator)
      : app_(kDescription, "zorvexcalc-cli"), separator_(locale_separator) {
    app_.formatter(std::make_shared<HelpFormatter>());
    app_.footer(kFooter);
    app_.set_version_flag("--version", std::string("zorvexcalc-cli ") + ZORVEX_VERSION,
                          "Print the version and exit");
    AddSettings();
    AddActions();
  }

  ParseOutcome Parse(const std::vector<std::string>& arguments) {
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
      app_.parse(reversed);
    } catch (const CLI::ParseError& error) {
      if (error.get_exit_code() != static_cast<int>(CLI::ExitCodes::Success)) {
        return UsageError{error.what()};
      }
      std::ostringstream out;
      std::ostringstream err;
      app_.exit(error, out, err);
      return InformationRequest{out.str()};
    }
    return Resolved();
  }

 private:
  void AddSettings() {
    app_.add_option("--format", format_, "Output: table (aligned, for people) or json")
        ->type_name("table|json")
        ->check(CLI::IsMember({"table", "json"}).description(""))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app_.add_option("--decimal", separator_,
                    "Decimal separator for reading and writing real numbers "
                    "(default: the locale's)")
        ->type_name("SEP")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app_.add_flag("--as-typed", as_typed_,
                  "Do not leave the fields typed into, so Calculate reads them as typed");
  }

  void AddActions() {
    for (const TypedOption& typed : kTypedOptions) {
      AddAction(typed.name, "T",
                "Type T into " + std::string(SpecOf(typed.field).label) + " and leave it");
    }
    AddAction("--microsteps", "N", "Select N microsteps: 1, 2, 4, 8, 16, 32 or 64");
    AddAction("--set", "FIELD=T", "Type any text T into FIELD (e.g. EditFClk) without leaving it");
    AddAction("--leave", "FIELD", "Leave FIELD, as moving the focus away does");
    AddAction("--select", "I", "Select item index I (0 to 6) of the microsteps choice");
    app_.add_flag_callback(
            "--calculate",
            [this] {
              raw_actions_.push_back({"--calculate", {}});
            },
            "Press Calculate")
        ->group("Actions")
        ->trigger_on_parse()
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  }

  void AddAction(const std::string& name, const std::string& value_name,
                 const std::string& description) {
    app_.add_option_function<std::string>(
            name,
            [this, name](const std::string& value) {
              raw_actions_.push_back({name, value});
            },
            description)
        ->type_name(value_name)
        ->group("Actions")
        ->trigger_on_parse()
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  }

  ParseOutcome Resolved() const {
    if (!IsUsableSeparator(separator_)) {
      return UsageError{"--decimal: " + QuoteText(separator_) + " cannot be a decimal separator"};
    }
    CommandLine command_line;
    command_line.format = format_ == "json" ? OutputFormat::Json : OutputFormat::Table;
    command_line.decimal_separator = separator_;
    try {
      for (const RawAction& raw : raw_actions_) {
        command_line.actions.push_back(Resolve(raw, as_typed_, separator_));
      }
    } catch (const UsageProblem& problem) {
      return UsageError{problem.message};
    }
    return command_line;
  }

  CLI::App app_;
  std::string format_ = "table";
  std::string separator_;
  bool as_typed_ = false;
  std::vector<RawAction> raw_actions_;
};

}  // namespace

ParseOutcome ParseCommandLine(const std::vector<std::string>& arguments,
                              std::string_view locale_separator) {
  ArgumentParser parser(locale_separator);
  return parser.Parse(arguments);
}

}  // namespace zorvex::cli
