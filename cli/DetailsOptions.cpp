// SPDX-License-Identifier: MIT
#include "DetailsOptions.h"

#include <CLI/CLI.hpp>
#include <cctype>

#include "QuotedText.h"

namespace zorvex::cli {

namespace {

// A sentence of the core as the tail of a one-line message: "the belt pitch
// must be ..." rather than "The belt pitch must be ....".
std::string AsClause(std::string sentence) {
  // Each step tests for emptiness itself, because front() and back() on an empty string are
  // undefined and a sentence of just "." is empty by the time the second test runs.
  if (!sentence.empty() && sentence.back() == '.') sentence.pop_back();
  if (!sentence.empty()) {
    // The cast to unsigned char matters: tolower is undefined for negative values, which bytes
    // above 0x7F can be as plain char.
    sentence.front() =
        static_cast<char>(std::tolower(static_cast<unsigned char>(sentence.front())));
  }
  return sentence;
}

// Gives "option: quoted value: clause", so the message names the option as it was spelled and
// stays on one line.
std::string Problem(const std::string& option, const std::string& value, std::string why) {
  return option + ": " + QuoteText(value) + ": " + AsClause(std::move(why));
}

constexpr const char* kTravelHint =
    "--travel=MM (or --lead=MM), or --belt-pitch=MM with --pulley-teeth=N";

}  // namespace

bool DetailsOptions::IsLinearRequest(std::string_view option) {
  return option == kVelocityRequest || option == kAccelerationRequest;
}

void DetailsOptions::AddSetting(CLI::App& app, std::vector<std::string>& option_names,
                                const char* name, Given& given) {
  // The callback keeps a reference to the member and the bare name pointer, so this object must
  // outlive the parser's use of it and the name must be a literal.
  option_names.emplace_back(name);
  app.add_option_function<std::string>(name,
                                       [&given, name](const std::string& value) {
                                         // Option and value are replaced together. --travel and
                                         // --lead share one Given, and the stored name lets
                                         // messages quote the spelling that was used.
                                         given = {name, value};
                                       })
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

void DetailsOptions::AddTo(CLI::App& app, std::vector<std::string>& option_names,
                           const std::function<void(const std::string& name)>& add_action) {
  // With the override disabled, --details=false is a parse error and cannot switch the flag off.
  option_names.emplace_back("--details");
  app.add_flag("--details", details_)->disable_flag_override();
  AddSetting(app, option_names, "--move", move_);
  AddSetting(app, option_names, "--travel", lead_);
  AddSetting(app, option_names, "--lead", lead_);
  AddSetting(app, option_names, "--belt-pitch", belt_pitch_);
  AddSetting(app, option_names, "--pulley-teeth", pulley_teeth_);
  // The two requests are not stored here; the caller records them and hands their values to
  // LinearRequest once the travel is resolved.
  add_action(kVelocityRequest);
  add_action(kAccelerationRequest);
}

void DetailsOptions::Clear() {
  details_ = false;
  // Assigning keeps the members in place, so the references held by the parser's callbacks stay
  // valid. Without the reset, a --move from one command line would carry over to the next.
  move_ = lead_ = belt_pitch_ = pulley_teeth_ = Given{};
}

void DetailsOptions::CheckTravel(const DetailsSettings& settings,
                                 std::string_view separator) const {
  const Travel travel = TravelPerRevolution(settings.inputs.travel, separator);
  if (travel.millimetres) return;
  // The start of the core's sentence decides which belt option is blamed, so this prefix must
  // change along with that wording. Other belt problems are put on the pitch.
  const bool teeth = travel.problem.rfind("The pulley's", 0) == 0;
  const Given& culprit = settings.inputs.travel.source == TravelSource::LeadScrew ? lead_
                         : teeth                                                  ? pulley_teeth_
                                                                                  : belt_pitch_;
  throw DetailsOptionProblem{Problem(culprit.option, culprit.value, travel.problem)};
}

DetailsSettings DetailsOptions::Resolve(std::string_view separator) const {
  DetailsSettings settings;
  // An option counts as given when its name is stored, even if its value is empty, so an empty
  // value still reaches the checks below.
  const bool belt = !belt_pitch_.option.empty() || !pulley_teeth_.option.empty();
  if (belt && !lead_.option.empty()) {
    throw DetailsOptionProblem{lead_.option +
                               " and --belt-pitch/--pulley-teeth both give the travel per "
                               "revolution; give one of them"};
  }
  // --belt-pitch=5 alone makes belt true while pulley_teeth_.option is empty, which yields
  // "--belt-pitch needs --pulley-teeth=N".
  if (belt && (belt_pitch_.option.empty() || pulley_teeth_.option.empty())) {
    throw DetailsOptionProblem{belt_pitch_.option.empty() ? "--pulley-teeth needs --belt-pitch=MM"
                                                          : "--belt-pitch needs --pulley-teeth=N"};
  }
  settings.shown = details_ || !move_.option.empty() || belt || !lead_.option.empty();
  // Left alone when --move is absent, so the default of DetailsInputs stands.
  if (!move_.option.empty()) settings.inputs.move_distance = move_.value;
  TravelInputs& travel = settings.inputs.travel;
  travel.source = belt ? TravelSource::Belt : TravelSource::LeadScrew;
  travel.lead = lead_.value;
  travel.belt_pitch = belt_pitch_.value;
  travel.pulley_teeth = pulley_teeth_.value;

  // The same checks the core makes while computing, so that a value it
  // could not use is refused before anything runs.
  if (!move_.option.empty()) {
    // Only the distance is on trial: velocity and acceleration are both 1, and shapes other than
    // InvalidDistance pass.
    const Figure one = MakeFigure(1, separator);
    const MotionProfile check = ProfileOfMove(one, one, move_.value, separator);
    if (check.shape == ProfileShape::InvalidDistance) {
      throw DetailsOptionProblem{Problem(move_.option, move_.value, check.message)};
    }
  }
  // Travel that was not given is no error here; LinearRequest refuses it only when a request in
  // millimetres needs it.
  if (belt || !lead_.option.empty()) CheckTravel(settings, separator);
  return settings;
}

Action DetailsOptions::LinearRequest(const std::string& option, const std::string& value,
                                     const DetailsSettings& settings, bool as_typed,
                                     std::string_view separator) {
  const TravelInputs& travel = settings.inputs.travel;
  if (!TravelPerRevolution(travel, separator).millimetres) {
    throw DetailsOptionProblem{option + " needs the travel per revolution: " + kTravelHint};
  }
  // Any other option is treated as the acceleration request, so callers must sort options with
  // IsLinearRequest first.
  const bool velocity = option == kVelocityRequest;
  const LinearRequestEdit edit = velocity ? VelocityRequestEdit(value, travel, separator)
                                          : AccelerationRequestEdit(value, travel, separator);
  if (!edit.problem.empty()) throw DetailsOptionProblem{Problem(option, value, edit.problem)};
  return {.kind = Action::Kind::Type,
          .role = velocity ? Action::Role::VelocityRequest : Action::Role::AccelerationRequest,
          .field = edit.field,
          .text = edit.text,
          .leave_after = !as_typed};
}

}  // namespace zorvex::cli
