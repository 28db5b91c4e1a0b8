// SPDX-License-Identifier: MIT
#include "DetailsValues.h"

#include "DetailsLabels.h"

namespace zorvex {

namespace {

using emscripten::val;

// The details as the page's script reads them: every figure as its text,
// the chart's corners as numbers too.
val Text(const Figure& figure) { return val(figure.text); }

// A missing figure becomes null, not an empty text, so the script can tell "no such figure" from a
// figure whose text it should show.
val OptionalText(const std::optional<Figure>& figure) {
  return figure ? Text(*figure) : val::null();
}

// The array carries no unit names: the script gets microsteps, full steps, per second and per
// minute by position. The "units" list in DetailsLabels must keep the same order, or figures would
// appear under the wrong unit.
val Units(const UnitFigures& figures) {
  val units = val::array();
  for (const Figure* figure :
       {&figures.microstep, &figures.fullstep, &figures.per_second, &figures.per_minute}) {
    units.call<void>("push", Text(*figure));
  }
  return units;
}

// One row of a range table: the divider, whether it is the current one, and
// the figures at the smallest and the largest register value.
val RangeRow(int divider, bool current, const UnitFigures& low, const UnitFigures& high) {
  val row = val::object();
  row.set("divider", divider);
  row.set("current", current);
  row.set("low", Units(low));
  row.set("high", Units(high));
  return row;
}

// Both tables share the RangeRow shape, with slowest and fastest, or smallest and largest, stored
// as "low" and "high". The rows are converted whatever "unavailable" holds, so the script has to
// look at that entry itself.
val Ranges(const RegisterRanges& ranges) {
  val velocity = val::array();
  for (const VelocityRange& range : ranges.velocity) {
    velocity.call<void>("push",
                        RangeRow(range.pulse_div, range.current, range.slowest, range.fastest));
  }
  val acceleration = val::array();
  for (const AccelerationRange& range : ranges.acceleration) {
    val row = RangeRow(range.ramp_div, range.current, range.smallest, range.largest);
    // Only acceleration rows get this key. It is null where the range has no time, whereas on a
    // velocity row the key is absent and reads as undefined.
    row.set("time", OptionalText(range.time_to_velocity));
    acceleration.call<void>("push", row);
  }
  val result = val::object();
  result.set("unavailable", ranges.unavailable);
  result.set("velocity", velocity);
  result.set("acceleration", acceleration);
  return result;
}

// The null return comes before any access because the optional may be empty. The script then gets
// null in place of the whole object, never an object with empty entries.
val Neighbour(const std::optional<NeighbourSetting>& neighbour) {
  if (!neighbour) return val::null();
  val setting = val::object();
  setting.set("register", neighbour->register_value);
  setting.set("value", Text(neighbour->value));
  return setting;
}

// Each comparison becomes one object, in the order given. The entries "relative", "below", "above"
// and "largest" may be null, so the script must test them before use; the others are set for each
// request.
val Requests(const RequestComparisons& requests) {
  val items = val::array();
  for (const RequestComparison& r : requests.requests) {
    val item = val::object();
    item.set("field", std::string(SpecOf(r.field).label));
    item.set("requested", Text(r.requested));
    item.set("result", Text(r.result));
    item.set("difference", Text(r.difference));
    item.set("relative", OptionalText(r.relative_percent));
    item.set("dividerField", std::string(SpecOf(r.divider_field).label));
    item.set("divider", r.divider);
    item.set("registerField", std::string(SpecOf(r.register_field).label));
    item.set("register", r.register_value);
    item.set("below", Neighbour(r.below));
    item.set("above", Neighbour(r.above));
    item.set("largest", OptionalText(r.largest_reachable));
    item.set("unreached", r.unreached_message);
    items.call<void>("push", item);
  }
  val result = val::object();
  result.set("unavailable", requests.unavailable);
  result.set("items", items);
  return result;
}

// A pair by position, time first and distance second, without names. Swapping the two pushes would
// swap the columns on the page.
val Phase(const ProfilePhase& phase) {
  val result = val::array();
  result.call<void>("push", Text(phase.time));
  result.call<void>("push", Text(phase.distance));
  return result;
}

// The shape reaches the script as three flags instead of an enum value. A trapezoid sets "move",
// "trapezoid" and "figures"; a triangle sets "move" and "figures"; Unavailable and InvalidDistance
// set none. Any other shape sets "figures" alone. The remaining entries are filled in for every
// shape, so the flags, not the presence of a key, tell what is worth showing.
val Profile(const MotionProfile& p) {
  val profile = val::object();
  const bool move = p.shape == ProfileShape::Trapezoid || p.shape == ProfileShape::Triangle;
  profile.set("move", move);
  profile.set("trapezoid", p.shape == ProfileShape::Trapezoid);
  profile.set("figures",
              p.shape != ProfileShape::Unavailable && p.shape != ProfileShape::InvalidDistance);
  profile.set("message", p.message);
  profile.set("velocity", Text(p.velocity));
  profile.set("acceleration", Text(p.acceleration));
  profile.set("accelerate", Phase(p.accelerate));
  profile.set("cruise", Phase(p.cruise));
  profile.set("decelerate", Phase(p.decelerate));
  profile.set("totalTime", Text(p.total_time));
  profile.set("peakVelocity", Text(p.peak_velocity));
  val corners = val::array();
  for (const ProfilePoint& corner : p.corners) {
    val point = val::object();
    // The long names hold the texts to show, and "t" and "v" below hold the plain numbers, so the
    // script can place a corner without parsing a display text. The corners keep the order of the
    // profile.
    point.set("time", Text(corner.time));
    point.set("velocity", Text(corner.velocity));
    point.set("t", corner.time.value);
    point.set("v", corner.velocity.value);
    corners.call<void>("push", point);
  }
  profile.set("corners", corners);
  return profile;
}

// The five figures go by position, in the same order as the travel, linearVelocity,
// linearAcceleration, microstepsPerMm and microstepLength labels below. A figure added in the
// middle would shift those after it.
val Linear(const LinearAxis& linear) {
  val axis = val::object();
  axis.set("unavailable", linear.unavailable);
  val figures = val::array();
  for (const Figure* figure : {&linear.travel, &linear.velocity, &linear.acceleration,
                               &linear.microsteps_per_mm, &linear.microstep_length}) {
    figures.call<void>("push", Text(*figure));
  }
  axis.set("figures", figures);
  return axis;
}

// Only the flag picks the source; the texts of both sources are passed on unparsed. With belt
// false and a lead of "8", the source is LeadScrew, and pitch and teeth still travel along. The
// values are matched to the members of TravelInputs by position.
TravelInputs TravelOf(bool belt, const std::string& lead, const std::string& pitch,
                      const std::string& teeth) {
  return {belt ? TravelSource::Belt : TravelSource::LeadScrew, lead, pitch, teeth};
}

}  // namespace

// All four sections come from one ComputeDetails result, so they describe the same state of the
// fields. The calculator is const here: asking for the details changes no field and starts no run.
val DetailsOf(const PageCalculator& calculator, const std::string& move, bool belt,
              const std::string& lead, const std::string& pitch, const std::string& teeth) {
  const Details details = calculator.ComputeDetails({move, TravelOf(belt, lead, pitch, teeth)});
  val result = val::object();
  result.set("ranges", Ranges(details.ranges));
  result.set("requests", Requests(details.requests));
  result.set("profile", Profile(details.profile));
  result.set("linear", Linear(details.linear));
  return result;
}

// Packs the separate travel arguments into the TravelInputs the member takes, and hands back its
// answer: empty when the request was typed, otherwise the reason it was not.
std::string TypeLinearRequest(PageCalculator& calculator, bool velocity, const std::string& request,
                              bool belt, const std::string& lead, const std::string& pitch,
                              const std::string& teeth) {
  return calculator.TypeLinearRequest(velocity, request, TravelOf(belt, lead, pitch, teeth));
}

// The details' wording, under the names the page's script uses.
val DetailsLabels() {
  namespace L = labels;
  val labels = val::object();
  const std::pair<const char*, std::string_view> texts[] = {
      {"title", L::kDetailsTitle},
      {"ranges", L::kRangesTitle},
      {"pulseDiv", L::kPulseDiv},
      {"rampDiv", L::kRampDiv},
      {"slowest", L::kSlowest},
      {"fastest", L::kFastest},
      {"smallest", L::kSmallest},
      {"largest", L::kLargest},
      {"timeAtLargest", L::kTimeAtLargest},
      {"current", L::kCurrentRow},
      {"notReached", L::kNotReached},
      {"requests", L::kRequestsTitle},
      {"noRequests", L::kNoRequests},
      {"requested", L::kRequested},
      {"result", L::kResult},
      {"difference", L::kDifference},
      {"relative", L::kRelativeDifference},
      {"oneBelow", L::kOneBelow},
      {"oneAbove", L::kOneAbove},
      {"largestReachable", L::kLargestReachable},
      {"profile", L::kProfileTitle},
      {"distance", L::kDistance},
      {"velocity", L::kVelocity},
      {"acceleration", L::kAcceleration},
      {"trapezoid", L::kTrapezoid},
      {"triangle", L::kTriangle},
      {"accelerate", L::kAccelerate},
      {"cruise", L::kCruise},
      {"decelerate", L::kDecelerate},
      {"phaseTime", L::kPhaseTime},
      {"phaseDistance", L::kPhaseDistance},
      {"totalTime", L::kTotalTime},
      {"peakVelocity", L::kPeakVelocity},
      {"linear", L::kLinearTitle},
      {"lead", L::kLead},
      {"beltPitch", L::kBeltPitch},
      {"pulleyTeeth", L::kPulleyTeeth},
      {"travel", L::kTravel},
      {"linearVelocity", L::kLinearVelocity},
      {"linearAcceleration", L::kLinearAcceleration},
      {"microstepsPerMm", L::kMicrostepsPerMm},
      {"microstepLength", L::kMicrostepLength},
      {"profileLabel", kProfileLabel},
      {"profileNote", kProfileNote},
      {"defaultMove", kDefaultMoveDistance},
  };
  // Each view is copied into a std::string, which embind converts to a JavaScript string.
  for (const auto& [name, text] : texts) labels.set(name, std::string(text));
  val units = val::array();
  // Eight labels in two runs of four: the first four match the positions Units pushes for
  // velocities, the last four the same positions for accelerations. The per-minute acceleration
  // label is thus at index 7.
  for (FieldId id : {FieldId::EditMicrostepFreq, FieldId::EditFullstepFreq, FieldId::EditRPS,
                     FieldId::EditRPM, FieldId::EditMicrostepHz_s, FieldId::EditFullstepHz_s,
                     FieldId::EditRPS_s, FieldId::EditRPM_s}) {
    units.call<void>("push", std::string(SpecOf(id).label));
  }
  labels.set("units", units);
  return labels;
}

}  // namespace zorvex
