#include "JsonWriter.h"

#include <nlohmann/json.hpp>

namespace zorvex::cli {

namespace {

// Keys keep the window's field order.
using Json = nlohmann::ordered_json;

Json Fields(const Calculator& calculator) {
  Json fields = Json::object();
  for (const FieldSpec& spec : FieldSpecs()) fields[spec.name] = calculator.Text(spec.id);
  return fields;
}

Json Place(const ActionPlace& place) {
  return {{"position", place.position}, {"action", place.spelling}};
}

Json Warnings(const RunReport& report) {
  Json warnings = Json::array();
  for (const UnreachedNote& note : report.warnings) {
    Json warning = Place(note.place);
    warning["field"] = SpecOf(note.request.field).name;
    warning["requested"] = note.request.requested;
    warning["largest"] = static_cast<double>(note.request.largest);
    warning["message"] = note.message;
    warnings.push_back(std::move(warning));
  }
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

void WriteJson(const Calculator& calculator, const RunReport& report, std::ostream& out) {
  const Json document{
      {"fields", Fields(calculator)}, {"warnings", Warnings(report)}, {"errors", Errors(report)}};
  out << document.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace zorvex::cli
