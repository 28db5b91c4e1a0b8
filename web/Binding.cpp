// SPDX-License-Identifier: MIT
// Hands PageCalculator to the page's script as `Calculator`, and the window's
// description as `windowDescription()`, a JSON text (embind).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "DetailsLabels.h"
#include "PageCalculator.h"
#include "WindowDescription.h"

namespace {

namespace layout = zorvex::window_description;

// The description as a JSON text for the page to parse, written piece by
// piece into one string: lighter on the page than embind's values. A value
// or key that follows another gets its comma.
class JsonText {
 public:
  JsonText& Open(char bracket) {
    Separate();
    text_ += bracket;
    return *this;
  }
  JsonText& Close(char bracket) {
    text_ += bracket;
    return *this;
  }
  JsonText& Key(const char* name) {
    String(name);
    text_ += ':';
    return *this;
  }
  JsonText& String(const char* text) {
    Separate();
    text_ += '"';
    for (const char* c = text; *c != '\0'; ++c) {
      if (*c == '"' || *c == '\\') text_ += '\\';
      text_ += *c;
    }
    text_ += '"';
    return *this;
  }
  // The description's numbers are small and not negative.
  JsonText& Number(int value) {
    Separate();
    const std::size_t at = text_.size();
    do {
      text_.insert(at, 1, static_cast<char>('0' + value % 10));
      value /= 10;
    } while (value > 0);
    return *this;
  }
  // [left, top, width, height]
  JsonText& Box(const layout::Box& box) {
    Open('[').Number(box.left).Number(box.top).Number(box.width).Number(box.height);
    return Close(']');
  }
  const std::string& Text() const { return text_; }

 private:
  void Separate() {
    if (!text_.empty() && text_.back() != '[' && text_.back() != '{' && text_.back() != ':') {
      text_ += ',';
    }
  }

  std::string text_;
};

// Rows are [label id, caption, label box, field id, field box], as the page
// builds a row.
void WriteGroup(JsonText& json, std::size_t index) {
  const layout::Group& group = layout::Groups()[index];
  json.Open('{').Key("id").String(group.name).Key("caption").String(group.caption);
  json.Key("box").Box(group.box).Key("rows").Open('[');
  for (const layout::Row& row : layout::Rows()) {
    if (static_cast<std::size_t>(row.group) != index) continue;
    json.Open('[').String(row.label_name).String(row.caption).Box(row.label_box);
    json.String(zorvex::SpecOf(row.field).name).Box(row.control_box).Close(']');
  }
  json.Close(']').Close('}');
}

// The groups in tab order (the page's document order), the button, the
// client size, the fonts and the spin buttons' repeat.
std::string WindowDescription() {
  JsonText json;
  json.Open('{').Key("groups").Open('[');
  const auto groups = layout::Groups();
  for (int tab = 0; tab < static_cast<int>(groups.size()); ++tab) {
    for (std::size_t index = 0; index < groups.size(); ++index) {
      if (groups[index].tab == tab) WriteGroup(json, index);
    }
  }
  const layout::Button& button = layout::kButton;
  json.Close(']').Key("button").Open('{').Key("id").String(button.name);
  json.Key("caption").String(button.caption).Key("box").Box(button.box);
  json.Key("fontPx").Number(button.font_pixels).Close('}');
  json.Key("width").Number(layout::kClientWidth).Key("height").Number(layout::kClientHeight);
  json.Key("fontPx").Number(layout::kFontPixels);
  json.Key("minFontPx").Number(layout::kMinimumFontPixels);
  json.Key("firstRepeatMs").Number(layout::kFirstRepeatMilliseconds);
  json.Key("repeatMs").Number(layout::kRepeatMilliseconds).Close('}');
  return json.Text();
}

}  // namespace

namespace {

using emscripten::val;

// The details as the page's script reads them: every figure as its text,
// the chart's corners as numbers too.
val Text(const zorvex::Figure& figure) { return val(figure.text); }

val OptionalText(const std::optional<zorvex::Figure>& figure) {
  return figure ? Text(*figure) : val::null();
}

val Units(const zorvex::UnitFigures& figures) {
  val units = val::array();
  for (const zorvex::Figure* figure :
       {&figures.microstep, &figures.fullstep, &figures.per_second, &figures.per_minute}) {
    units.call<void>("push", Text(*figure));
  }
  return units;
}

// One row of a range table: the divider, whether it is the current one, and
// the figures at the smallest and the largest register value.
val RangeRow(int divider, bool current, const zorvex::UnitFigures& low,
             const zorvex::UnitFigures& high) {
  val row = val::object();
  row.set("divider", divider);
  row.set("current", current);
  row.set("low", Units(low));
  row.set("high", Units(high));
  return row;
}

val Ranges(const zorvex::RegisterRanges& ranges) {
  val velocity = val::array();
  for (const zorvex::VelocityRange& range : ranges.velocity) {
    velocity.call<void>("push",
                        RangeRow(range.pulse_div, range.current, range.slowest, range.fastest));
  }
  val acceleration = val::array();
  for (const zorvex::AccelerationRange& range : ranges.acceleration) {
    val row = RangeRow(range.ramp_div, range.current, range.smallest, range.largest);
    row.set("time", OptionalText(range.time_to_velocity));
    acceleration.call<void>("push", row);
  }
  val result = val::object();
  result.set("unavailable", ranges.unavailable);
  result.set("velocity", velocity);
  result.set("acceleration", acceleration);
  return result;
}

val Neighbour(const std::optional<zorvex::NeighbourSetting>& neighbour) {
  if (!neighbour) return val::null();
  val setting = val::object();
  setting.set("register", neighbour->register_value);
  setting.set("value", Text(neighbour->value));
  return setting;
}

val Requests(const zorvex::RequestComparisons& requests) {
  val items = val::array();
  for (const zorvex::RequestComparison& r : requests.requests) {
    val item = val::object();
    item.set("field", std::string(zorvex::SpecOf(r.field).label));
    item.set("requested", Text(r.requested));
    item.set("result", Text(r.result));
    item.set("difference", Text(r.difference));
    item.set("relative", OptionalText(r.relative_percent));
    item.set("dividerField", std::string(zorvex::SpecOf(r.divider_field).label));
    item.set("divider", r.divider);
    item.set("registerField", std::string(zorvex::SpecOf(r.register_field).label));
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

val Phase(const zorvex::ProfilePhase& phase) {
  val result = val::array();
  result.call<void>("push", Text(phase.time));
  result.call<void>("push", Text(phase.distance));
  return result;
}

val Profile(const zorvex::MotionProfile& p) {
  val profile = val::object();
  const bool move =
      p.shape == zorvex::ProfileShape::Trapezoid || p.shape == zorvex::ProfileShape::Triangle;
  profile.set("move", move);
  profile.set("trapezoid", p.shape == zorvex::ProfileShape::Trapezoid);
  profile.set("figures", p.shape != zorvex::ProfileShape::Unavailable &&
                             p.shape != zorvex::ProfileShape::InvalidDistance);
  profile.set("message", p.message);
  profile.set("velocity", Text(p.velocity));
  profile.set("acceleration", Text(p.acceleration));
  profile.set("accelerate", Phase(p.accelerate));
  profile.set("cruise", Phase(p.cruise));
  profile.set("decelerate", Phase(p.decelerate));
  profile.set("totalTime", Text(p.total_time));
  profile.set("peakVelocity", Text(p.peak_velocity));
  val corners = val::array();
  for (const zorvex::ProfilePoint& corner : p.corners) {
    val point = val::object();
    point.set("time", Text(corner.time));
    point.set("velocity", Text(corner.velocity));
    point.set("t", corner.time.value);
    point.set("v", corner.velocity.value);
    corners.call<void>("push", point);
  }
  profile.set("corners", corners);
  return profile;
}

val Linear(const zorvex::LinearAxis& linear) {
  val axis = val::object();
  axis.set("unavailable", linear.unavailable);
  val figures = val::array();
  for (const zorvex::Figure* figure : {&linear.travel, &linear.velocity, &linear.acceleration,
                                       &linear.microsteps_per_mm, &linear.microstep_length}) {
    figures.call<void>("push", Text(*figure));
  }
  axis.set("figures", figures);
  return axis;
}

zorvex::TravelInputs Travel(bool belt, const std::string& lead, const std::string& pitch,
                            const std::string& teeth) {
  return {belt ? zorvex::TravelSource::Belt : zorvex::TravelSource::LeadScrew, lead, pitch, teeth};
}

val DetailsOf(const zorvex::PageCalculator& calculator, const std::string& move, bool belt,
              const std::string& lead, const std::string& pitch, const std::string& teeth) {
  const zorvex::Details details =
      calculator.ComputeDetails({move, Travel(belt, lead, pitch, teeth)});
  val result = val::object();
  result.set("ranges", Ranges(details.ranges));
  result.set("requests", Requests(details.requests));
  result.set("profile", Profile(details.profile));
  result.set("linear", Linear(details.linear));
  return result;
}

std::string TypeLinearRequest(zorvex::PageCalculator& calculator, bool velocity,
                              const std::string& request, bool belt, const std::string& lead,
                              const std::string& pitch, const std::string& teeth) {
  return calculator.TypeLinearRequest(velocity, request, Travel(belt, lead, pitch, teeth));
}

// The details' wording, under the names the page's script uses.
val DetailsLabels() {
  namespace L = zorvex::labels;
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
      {"profileLabel", zorvex::kProfileLabel},
      {"profileNote", zorvex::kProfileNote},
      {"defaultMove", zorvex::kDefaultMoveDistance},
  };
  for (const auto& [name, text] : texts) labels.set(name, std::string(text));
  val units = val::array();
  for (zorvex::FieldId id : {zorvex::FieldId::EditMicrostepFreq, zorvex::FieldId::EditFullstepFreq,
                             zorvex::FieldId::EditRPS, zorvex::FieldId::EditRPM,
                             zorvex::FieldId::EditMicrostepHz_s, zorvex::FieldId::EditFullstepHz_s,
                             zorvex::FieldId::EditRPS_s, zorvex::FieldId::EditRPM_s}) {
    units.call<void>("push", std::string(zorvex::SpecOf(id).label));
  }
  labels.set("units", units);
  return labels;
}

}  // namespace

EMSCRIPTEN_BINDINGS(zorvex_page) {
  using zorvex::PageCalculator;
  emscripten::function("windowDescription", &WindowDescription);
  emscripten::class_<PageCalculator>("Calculator")
      .constructor<const std::string&>()
      .class_function("fieldCount", &PageCalculator::FieldCount)
      .class_function("fieldName", &PageCalculator::FieldName)
      .class_function("fieldKind", &PageCalculator::FieldKind)
      .class_function("choiceItemCount", &PageCalculator::ChoiceItemCount)
      .class_function("choiceItem", &PageCalculator::ChoiceItem)
      .class_function("leftFromPreviousRunNote", &PageCalculator::LeftFromPreviousRunNote)
      .class_function("detailsLabels", &DetailsLabels)
      .function("decimalSeparator", &PageCalculator::DecimalSeparator)
      .function("text", &PageCalculator::Text)
      .function("selectedIndex", &PageCalculator::SelectedIndex)
      .function("type", &PageCalculator::Type)
      .function("leave", &PageCalculator::Leave)
      .function("enter", &PageCalculator::Enter)
      .function("stepUp", &PageCalculator::StepUp)
      .function("stepDown", &PageCalculator::StepDown)
      .function("select", &PageCalculator::Select)
      .function("acceptsTyped", &PageCalculator::AcceptsTyped)
      .function("refusalHint", &PageCalculator::RefusalHint)
      .function("elide", &PageCalculator::Elide)
      .function("calculate", &PageCalculator::Calculate)
      .function("runNotice", &PageCalculator::RunNotice)
      .function("isLeftFromPreviousRun", &PageCalculator::IsLeftFromPreviousRun)
      .function("registers", &PageCalculator::Registers)
      .function("registerNotes", &PageCalculator::RegisterNotes)
      .function("details", &DetailsOf)
      .function("typeLinearRequest", &TypeLinearRequest)
      .function("linkFragment", &PageCalculator::LinkFragment)
      .function("openLink", &PageCalculator::OpenLink);
}
