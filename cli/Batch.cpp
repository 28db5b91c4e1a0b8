// SPDX-License-Identifier: MIT
#include "Batch.h"

#include <array>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "Calculation.h"
#include "CommandLine.h"
#include "DiagnosticWriter.h"
#include "ExitStatus.h"
#include "JsonAnswer.h"

namespace zorvex::cli {

namespace {

using Json = nlohmann::json;

// Options that say how the whole program runs, not what one calculation is.
constexpr std::array<std::string_view, 6> kWholeRunOptions{
    {"--batch", "--sweep", "--format", "--help", "-h", "--version"}};

struct LineError {
  std::string message;
};

std::variant<std::vector<std::string>, LineError> ArgumentsOf(const std::string& line) {
  Json json;
  try {
    json = Json::parse(line);
  } catch (const Json::parse_error& error) {
    return LineError{"not JSON: syntax error at byte " + std::to_string(error.byte) +
                     " (a line is a JSON array of argument strings)"};
  } catch (const Json::out_of_range&) {
    // A number such as 1E999 is valid JSON, but no double holds it.
    return LineError{
        "not JSON this program can read: a number too large for it (a line is a JSON array of "
        "argument strings)"};
  }
  if (!json.is_array()) {
    return LineError{std::string("a JSON ") + json.type_name() +
                     ", not an array of argument strings"};
  }
  std::vector<std::string> arguments;
  arguments.reserve(json.size());
  for (Json& argument : json) {
    if (!argument.is_string()) {
      // The count of strings taken so far plus one is the 1-based place of the bad one: in
      // ["--rpm=300", 5] one string is taken, so the message names argument 2.
      return LineError{"argument " + std::to_string(arguments.size() + 1) + " is a JSON " +
                       argument.type_name() + ", not a string"};
    }
    arguments.push_back(std::move(argument.get_ref<std::string&>()));
  }
  return arguments;
}

// The first option of the line that has no meaning for one calculation.
std::optional<std::string_view> WholeRunOption(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--") break;
    // Without a "=", find gives npos and substr keeps the whole argument; "--format=csv" is
    // compared as "--format".
    const std::string_view name = std::string_view(argument).substr(0, argument.find('='));
    for (std::string_view option : kWholeRunOptions) {
      // The view returned refers to a literal of the constant table, not to the arguments, so it
      // stays valid after they are gone.
      if (name == option) return option;
    }
  }
  return std::nullopt;
}

// "\r" counts as blank, so an empty line from a file with CRLF line ends is skipped rather than
// refused as bad JSON.
bool IsBlank(const std::string& line) {
  return line.find_first_not_of(" \t\r") == std::string::npos;
}

// Answers one line at a time, reusing its buffer. It holds the streams by reference, so they must
// outlive it, and Answer must set context_ before any message is written.
class LineAnswerer {
 public:
  LineAnswerer(std::ostream& out, std::ostream& err, std::string_view default_separator)
      : out_(out), err_(err), default_separator_(default_separator) {}

  void Answer(const std::string& line, long number) {
    context_ = "line " + std::to_string(number);
    auto arguments = ArgumentsOf(line);
    if (const auto* error = std::get_if<LineError>(&arguments)) {
      return Refuse(error->message, number);
    }
    const auto& list = std::get<std::vector<std::string>>(arguments);
    // Has to come before the parser, which accepts options such as --format=json and would let the
    // line through.
    if (const auto option = WholeRunOption(list)) {
      return Refuse(std::string(*option) + " has no meaning on a batch line", number);
    }
    try {
      const ParseOutcome outcome = ParseCommandLine(list, default_separator_);
      if (const auto* error = std::get_if<UsageError>(&outcome)) {
        return Refuse(error->message, number);
      }
      // The check above compares whole names only. Should the parser still see a request for help
      // or the version, std::get below would throw std::bad_variant_access and the line would end
      // as an internal error.
      if (std::holds_alternative<InformationRequest>(outcome)) {
        return Refuse("--help and --version have no meaning on a batch line", number);
      }
      Run(std::get<CommandLine>(outcome), number);
    } catch (const std::exception& unexpected) {
      // Ends this line only. Write clears the buffer first, so a half-built answer is not sent.
      Write(ExitStatus::InternalError, "internal_error",
            "internal error: " + std::string(unexpected.what()), number);
    }
  }

 private:
  void Run(const CommandLine& command_line, long number) {
    // A new calculator for each line, so no field or queued change carries over from the line
    // before.
    Calculator calculator;
    const RunReport report = Calculate(command_line, calculator);
    if (!report.warnings.empty() || !report.errors.empty()) {
      std::ostringstream diagnostics;
      WriteDiagnostics(report, diagnostics, context_);
      err_ << diagnostics.str();
    }
    std::optional<Details> details;
    if (command_line.details.shown)
      details = ComputeDetails(calculator, command_line.details.inputs);
    answer_.clear();
    JsonStream json(answer_);
    // OpenAnswer leaves the object open for Close to add the last members; a null pointer stands
    // for details not asked for.
    OpenAnswer(json, calculator, report, details ? &*details : nullptr);
    Close(json, StatusOf(report), number);
  }

  void Refuse(const std::string& message, long number) {
    Write(ExitStatus::UsageError, "usage_error", message, number);
  }

  void Write(ExitStatus status, const char* key, const std::string& message, long number) {
    const std::string said = context_ + ": " + message;
    err_ << "zorvexcalc-cli: " + said + "\n";
    answer_.clear();
    JsonStream json(answer_);
    json.OpenObject();
    json.Key(key);
    json.String(said);
    Close(json, status, number);
  }

  // The members every answer ends with; the line goes out whole.
  void Close(JsonStream& json, ExitStatus status, long number) {
    json.Key("exit");
    json.Integer(Code(status));
    json.Key("line");
    json.Integer(number);
    json.CloseObject();
    answer_ += '\n';
    out_.write(answer_.data(), static_cast<std::streamsize>(answer_.size()));
  }

  std::ostream& out_;
  std::ostream& err_;
  std::string default_separator_;
  std::string context_;
  std::string answer_;  // the line being written, its room kept from line to line
};

}  // namespace

void RunBatch(std::istream& in, std::ostream& out, std::ostream& err,
              std::string_view default_separator) {
  LineAnswerer answerer(out, err, default_separator);
  std::string line;
  for (long number = 1; out && std::getline(in, line); ++number) {
    if (!IsBlank(line)) answerer.Answer(line, number);
  }
}

}  // namespace zorvex::cli
