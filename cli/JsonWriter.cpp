// SPDX-License-Identifier: MIT
#include "JsonWriter.h"

#include "DetailsWriter.h"
#include "FieldKeys.h"
#include "FieldNumber.h"
#include "JsonAnswer.h"

namespace zorvex::cli {

namespace {

// Keys keep the window's field order.
using Json = nlohmann::ordered_json;

Json Fields(const Calculator& calculator) {
  Json fields = Json::object();
  for (const FieldSpec& spec : FieldSpecs()) fields[spec.name] = calculator.Text(spec.id);
  return fields;
}

Json ToJson(const FieldNumber& number) {
  if (const auto* integer = std::get_if<std::int64_t>(&number)) return *integer;
  if (const auto* real = std::get_if<double>(&number)) return *real;
  return nullptr;
}

Json Values(const Calculator& calculator) {
  Json values = Json::object();
  const std::string& separator = calculator.Fields().DecimalSeparator();
  for (const FieldKey& key : FieldKeys()) {
    values[key.value_key] = ToJson(NumberOfText(key.field, calculator.Text(key.field), separator));
  }
  return values;
}

Json Place(const ActionPlace& place) {
  return {{"position", place.position}, {"action", place.spelling}};
}

const char* KindName(WarningNote::Kind kind) {
  switch (kind) {
    case WarningNote::Kind::Unreached:
      return "unreached";
    case WarningNote::Kind::Superseded:
      return "superseded";
    case WarningNote::Kind::Clamped:
      return "clamped";
    case WarningNote::Kind::Unparsed:
      return "unparsed";
  }
  return "";
}

Json Warning(const WarningNote& note) {
  Json warning = Place(note.place);
  warning["kind"] = KindName(note.kind);
  warning["field"] = SpecOf(note.field).name;
  switch (note.kind) {
    case WarningNote::Kind::Unreached:
      warning["typed"] = note.typed;
      warning["requested"] = *note.requested;
      warning["largest"] = static_cast<double>(note.request->largest);
      break;
    case WarningNote::Kind::Superseded:
      warning["by"] = Place(note.by);
      break;
    case WarningNote::Kind::Clamped:
    case WarningNote::Kind::Unparsed:
      warning["typed"] = note.typed;
      warning["used"] = note.used;
      break;
  }
  warning["message"] = note.message;
  return warning;
}

Json Warnings(const RunReport& report) {
  Json warnings = Json::array();
  for (const WarningNote& note : report.warnings) warnings.push_back(Warning(note));
  return warnings;
}

Json Errors(const RunReport& report) {
  Json errors = Json::array();
  for (const FaultNote& note : report.errors) {
    Json error = Place(note.place);
    error["message"] = note.message;
    errors.push_back(std::move(error));
  }
  return errors;
}

}  // namespace

nlohmann::ordered_json AnswerJson(const Calculator& calculator, const RunReport& report,
                                  const Details* details) {
  Json answer{{"fields", Fields(calculator)}, {"values", Values(calculator)}};
  if (details) answer["details"] = DetailsJson(*details);
  answer["warnings"] = Warnings(report);
  answer["errors"] = Errors(report);
  return answer;
}

std::string JsonText(const nlohmann::ordered_json& json, int indent) {
  return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

void WriteJson(const Calculator& calculator, const RunReport& report, std::ostream& out,
               const Details* details) {
  out << JsonText(AnswerJson(calculator, report, details), 2) << '\n';
}

}  // namespace zorvex::cli
