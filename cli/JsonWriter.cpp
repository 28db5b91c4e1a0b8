// SPDX-License-Identifier: MIT
#include "JsonWriter.h"

#include "DetailsWriter.h"
#include "FieldKeys.h"
#include "FieldNumber.h"
#include "JsonAnswer.h"

namespace zorvex::cli {

namespace {

// Turns a finished calculation into one JSON object, written member by member onto the end of a
// string through JsonStream. OpenAnswer puts down the field texts, the numbers read from them, the
// details if given, then the warnings and errors, and leaves the object open. WriteJson closes it
// at once, while a sweep first adds members of its own. Each helper writes exactly one value after
// its caller's Key(), except WritePlace, which adds two members to an object already open.
void WriteFields(JsonStream& json, const Calculator& calculator) {
  json.OpenObject();
  for (const FieldSpec& spec : FieldSpecs()) {
    json.Key(spec.name);
    json.String(calculator.Text(spec.id));
  }
  json.CloseObject();
}

// Integers and reals stay apart because JsonStream writes them differently: an integer 1 comes out
// as 1, a double as 1.0. A number holding neither becomes null, so the key is still present.
void WriteNumber(JsonStream& json, const FieldNumber& number) {
  if (const auto* integer = std::get_if<std::int64_t>(&number)) return json.Integer(*integer);
  if (const auto* real = std::get_if<double>(&number)) return json.Real(*real);
  json.Null();
}

// The separator has to be the calculator's own, since the field texts are parsed back into numbers
// here.
void WriteValues(JsonStream& json, const Calculator& calculator) {
  json.OpenObject();
  const std::string& separator = calculator.Fields().DecimalSeparator();
  for (const FieldKey& key : FieldKeys()) {
    json.Key(key.value_key);
    WriteNumber(json, NumberOfText(key.field, calculator.Text(key.field), separator));
  }
  json.CloseObject();
}

// The members that say where a message came from.
void WritePlace(JsonStream& json, const ActionPlace& place) {
  json.Key("position");
  json.Integer(place.position);
  json.Key("action");
  json.String(place.spelling);
}

// These strings are part of the output that scripts read. A new Kind needs a case here and in the
// switch of WriteWarning.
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

void WriteWarning(JsonStream& json, const WarningNote& note) {
  json.OpenObject();
  WritePlace(json, note.place);
  json.Key("kind");
  json.String(KindName(note.kind));
  json.Key("field");
  json.String(SpecOf(note.field).name);
  switch (note.kind) {
    case WarningNote::Kind::Unreached:
      json.Key("typed");
      json.String(note.typed);
      json.Key("requested");
      // Both optionals are dereferenced unchecked: a note of kind Unreached must carry `requested`
      // and `request`, as UnreachedWarning fills them in.
      json.Real(*note.requested);
      json.Key("largest");
      json.Real(static_cast<double>(note.request->largest));
      break;
    case WarningNote::Kind::Superseded:
      json.Key("by");
      json.OpenObject();
      WritePlace(json, note.by);
      json.CloseObject();
      break;
    case WarningNote::Kind::Clamped:
    case WarningNote::Kind::Unparsed:
      json.Key("typed");
      json.String(note.typed);
      json.Key("used");
      json.String(note.used);
      break;
  }
  json.Key("message");
  json.String(note.message);
  json.CloseObject();
}

void WriteWarnings(JsonStream& json, const RunReport& report) {
  json.OpenArray();
  for (const WarningNote& note : report.warnings) WriteWarning(json, note);
  json.CloseArray();
}

void WriteErrors(JsonStream& json, const RunReport& report) {
  json.OpenArray();
  for (const FaultNote& note : report.errors) {
    json.OpenObject();
    WritePlace(json, note.place);
    json.Key("message");
    json.String(note.message);
    json.CloseObject();
  }
  json.CloseArray();
}

}  // namespace

// The caller must call CloseObject() itself, after adding any further members.
void OpenAnswer(JsonStream& json, const Calculator& calculator, const RunReport& report,
                const Details* details) {
  json.OpenObject();
  json.Key("fields");
  WriteFields(json, calculator);
  json.Key("values");
  WriteValues(json, calculator);
  if (details) {
    json.Key("details");
    json.Document(DetailsJson(*details));
  }
  json.Key("warnings");
  WriteWarnings(json, report);
  json.Key("errors");
  WriteErrors(json, report);
}

// Unlike WriteNumber, this appends nothing when there is no number, which leaves an empty cell in
// a CSV row.
void AppendFieldNumber(std::string& text, const FieldNumber& number) {
  if (const auto* integer = std::get_if<std::int64_t>(&number)) {
    text += std::to_string(*integer);
  } else if (const auto* real = std::get_if<double>(&number)) {
    AppendJsonReal(text, *real);
  }
}

void WriteJson(const Calculator& calculator, const RunReport& report, std::ostream& out,
               const Details* details) {
  std::string text;
  JsonStream json(text, 2);
  OpenAnswer(json, calculator, report, details);
  json.CloseObject();
  out << text << '\n';
}

}  // namespace zorvex::cli
