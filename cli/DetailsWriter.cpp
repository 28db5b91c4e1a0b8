// SPDX-License-Identifier: MIT
#include "DetailsWriter.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "DetailsLabels.h"
#include "Utf8Text.h"

namespace zorvex::cli {

namespace {

namespace L = labels;
using Row = std::vector<std::string>;

// Characters, not bytes: the labels hold "²" and "µ".
std::size_t Width(std::string_view text) {
  // Counts sequences, not bytes: "µm" takes three bytes in UTF-8 but gives 2. The step is at least
  // 1, so a sequence length of 0 cannot stall the loop.
  std::size_t width = 0;
  for (std::size_t at = 0; at < text.size();
       at += std::max<std::size_t>(1, Utf8SequenceLength(text.substr(at)))) {
    ++width;
  }
  return width;
}

// Rows in columns, each as wide as its widest cell, indented by `indent`.
void WriteColumns(const std::vector<Row>& rows, std::ostream& out, int indent = 2) {
  // Two passes are needed, since no line can be padded before the widest cell of each column is
  // known.
  std::vector<std::size_t> widths;
  for (const Row& row : rows) {
    // Rows may differ in length. The max keeps resize from dropping columns found in an earlier,
    // longer row, and new columns start at width 0.
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Width(row[c]));
  }
  for (const Row& row : rows) {
    std::string line(indent, ' ');
    for (std::size_t c = 0; c < row.size(); ++c) {
      line += row[c];
      // Pads to the column width plus a gap of two: a cell of width 3 in a column of width 5 gets
      // 4 spaces. The subtraction cannot wrap, because the first pass made the width at least that
      // of this cell. A row's last cell gets no padding.
      if (c + 1 < row.size()) line += std::string(widths[c] - Width(row[c]) + 2, ' ');
    }
    // An empty last cell, such as the mark of a row that is not current, leaves padding behind it,
    // which goes here. On a line of spaces only, find_last_not_of gives npos, npos + 1 is 0, and
    // the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
  }
}

std::string LabelOf(FieldId id) { return SpecOf(id).label; }

// Headings and figures are matched by position alone: this order must stay that of Append, which
// is microstep, fullstep, per second, per minute.
constexpr FieldId kVelocityUnits[] = {FieldId::EditMicrostepFreq, FieldId::EditFullstepFreq,
                                      FieldId::EditRPS, FieldId::EditRPM};
constexpr FieldId kAccelerationUnits[] = {FieldId::EditMicrostepHz_s, FieldId::EditFullstepHz_s,
                                          FieldId::EditRPS_s, FieldId::EditRPM_s};

// Taking the array by reference with its size makes a list of any length but four a compile error,
// in step with the four figures of Append.
Row UnitHeadings(std::string_view first, const FieldId (&units)[4]) {
  Row row{std::string(first)};
  for (FieldId id : units) row.push_back(LabelOf(id));
  return row;
}

// Adds the formatted texts in the order of the kVelocityUnits and kAccelerationUnits headings;
// reordering one without the other would put figures under the wrong unit.
void Append(Row& row, const UnitFigures& figures) {
  for (const Figure* figure :
       {&figures.microstep, &figures.fullstep, &figures.per_second, &figures.per_minute}) {
    row.push_back(figure->text);
  }
}

// The empty text still takes a cell, whose padding WriteColumns trims away.
std::string Marked(bool current) { return current ? "(" + std::string(L::kCurrentRow) + ")" : ""; }

// Serves both kinds of range: `pick` chooses which end of the range to print and `divider_of`
// reads the value for the first column. `divider` and `units` are only headings, so the caller
// must pass ones that suit the range.
template <typename Range, typename Pick>
void WriteRangeTable(std::string_view caption, std::string_view divider, const FieldId (&units)[4],
                     const std::vector<Range>& ranges, Pick pick, int divider_of(const Range&),
                     bool with_time, std::ostream& out) {
  out << "  " << caption << '\n';
  Row headings = UnitHeadings(divider, units);
  if (with_time) headings.emplace_back(L::kTimeAtLargest);
  std::vector<Row> rows{headings};
  for (const Range& range : ranges) {
    Row row{std::to_string(divider_of(range))};
    Append(row, pick(range));
    // A plain `if` would have to compile for VelocityRange too; this way only AccelerationRange
    // needs a time_to_velocity. The runtime flag then leaves the column out of the table of
    // smallest accelerations.
    if constexpr (std::is_same_v<Range, AccelerationRange>) {
      if (with_time) {
        row.push_back(range.time_to_velocity ? range.time_to_velocity->text
                                             : std::string(L::kNotReached));
      }
    }
    // The mark has no heading, so these rows are one cell longer than the heading row, which
    // WriteColumns allows.
    row.push_back(Marked(range.current));
    rows.push_back(std::move(row));
  }
  WriteColumns(rows, out, 4);
}

int PulseDivOf(const VelocityRange& range) { return range.pulse_div; }
int RampDivOf(const AccelerationRange& range) { return range.ramp_div; }

void WriteRanges(const RegisterRanges& ranges, std::ostream& out) {
  out << L::kRangesTitle << '\n';
  // The reason takes the place of all four tables, while the title stays so that the section is
  // still recognisable.
  if (!ranges.unavailable.empty()) {
    out << "  " << ranges.unavailable << '\n';
    return;
  }
  const auto slowest = [](const VelocityRange& r) { return r.slowest; };
  const auto fastest = [](const VelocityRange& r) { return r.fastest; };
  const auto smallest = [](const AccelerationRange& r) { return r.smallest; };
  const auto largest = [](const AccelerationRange& r) { return r.largest; };
  // Each end of the ranges gets its own table with one row per divider. Only the last call asks
  // for the time column, since the heading speaks of the largest acceleration.
  WriteRangeTable(L::kSlowest, L::kPulseDiv, kVelocityUnits, ranges.velocity, slowest, PulseDivOf,
                  false, out);
  WriteRangeTable(L::kFastest, L::kPulseDiv, kVelocityUnits, ranges.velocity, fastest, PulseDivOf,
                  false, out);
  WriteRangeTable(L::kSmallest, L::kRampDiv, kAccelerationUnits, ranges.acceleration, smallest,
                  RampDivOf, false, out);
  WriteRangeTable(L::kLargest, L::kRampDiv, kAccelerationUnits, ranges.acceleration, largest,
                  RampDivOf, true, out);
}

std::string Labelled(std::string_view label) { return std::string(label) + ":"; }

// Gives "label value", used for both the divider and the register that produce a result.
std::string Setting(FieldId field, std::int32_t value) {
  return LabelOf(field) + " " + std::to_string(value);
}

// One block per typed field: what was asked, what the registers give, and how far apart the two
// are. Without a relative difference the row stays and shows "-".
void WriteRequest(const RequestComparison& request, std::ostream& out) {
  out << "  " << LabelOf(request.field) << '\n';
  std::vector<Row> rows{
      {Labelled(L::kRequested), request.requested.text},
      {Labelled(L::kResult), request.result.text + " (" +
                                 Setting(request.divider_field, request.divider) + ", " +
                                 Setting(request.register_field, request.register_value) + ")"},
      {Labelled(L::kDifference), request.difference.text},
      {Labelled(L::kRelativeDifference),
       request.relative_percent ? request.relative_percent->text : "-"}};
  // The pairs hold pointers, so the optionals are not copied. A missing neighbour gets no row at
  // all, unlike the relative difference above.
  for (const auto& [label, neighbour] :
       {std::pair{L::kOneBelow, &request.below}, std::pair{L::kOneAbove, &request.above}}) {
    if (*neighbour) {
      rows.push_back({Labelled(label),
                      (*neighbour)->value.text + " (" +
                          Setting(request.register_field, (*neighbour)->register_value) + ")"});
    }
  }
  if (request.largest_reachable) {
    rows.push_back({Labelled(L::kLargestReachable), request.largest_reachable->text});
  }
  WriteColumns(rows, out, 4);
  // Printed after the columns and not as a row, so a long sentence does not widen them.
  if (!request.unreached_message.empty()) out << "    " << request.unreached_message << '\n';
}

void WriteRequests(const RequestComparisons& requests, std::ostream& out) {
  out << L::kRequestsTitle << '\n';
  // The reason for having no comparisons goes before the plain note that there are no requests, so
  // only one of the two is printed.
  if (!requests.unavailable.empty()) {
    out << "  " << requests.unavailable << '\n';
  } else if (requests.requests.empty()) {
    out << "  " << L::kNoRequests << '\n';
  }
  for (const RequestComparison& request : requests.requests) WriteRequest(request, out);
}

// Only these two shapes have phases, a total time and a peak velocity. The table and the JSON both
// ask here, so they agree on when those figures are shown.
bool HasMove(const MotionProfile& profile) {
  return profile.shape == ProfileShape::Trapezoid || profile.shape == ProfileShape::Triangle;
}

void WriteProfile(const MotionProfile& profile, std::ostream& out) {
  out << L::kProfileTitle << ": " << kProfileLabel << '\n' << "  " << kProfileNote << '\n';
  // Distance must stay the first row, because the erase below removes it by position.
  std::vector<Row> inputs{{Labelled(L::kDistance), profile.distance.text},
                          {Labelled(L::kVelocity), profile.velocity.text},
                          {Labelled(L::kAcceleration), profile.acceleration.text}};
  // An unusable distance has no figure to show, but velocity and acceleration are still printed.
  // For Unavailable none of the three is.
  if (profile.shape == ProfileShape::InvalidDistance) inputs.erase(inputs.begin());
  if (profile.shape != ProfileShape::Unavailable) WriteColumns(inputs, out);
  // NoMotion, InvalidDistance and Unavailable end here with their message in place of the phases.
  if (!HasMove(profile)) {
    out << "  " << profile.message << '\n';
    return;
  }
  out << "  " << (profile.shape == ProfileShape::Trapezoid ? L::kTrapezoid : L::kTriangle) << '\n';
  // The empty first heading sits above the phase names, keeping the time and distance headings
  // over their own columns.
  std::vector<Row> phases{{"", std::string(L::kPhaseTime), std::string(L::kPhaseDistance)}};
  // A triangle gets the same three rows as a trapezoid, cruise included.
  for (const auto& [label, phase] :
       {std::pair{L::kAccelerate, &profile.accelerate}, std::pair{L::kCruise, &profile.cruise},
        std::pair{L::kDecelerate, &profile.decelerate}}) {
    phases.push_back({std::string(label), phase->time.text, phase->distance.text});
  }
  WriteColumns(phases, out, 4);
  WriteColumns({{Labelled(L::kTotalTime), profile.total_time.text},
                {Labelled(L::kPeakVelocity), profile.peak_velocity.text}},
               out);
}

void WriteLinear(const LinearAxis& linear, std::ostream& out) {
  out << L::kLinearTitle << '\n';
  // With a reason set, none of the linear figures is printed; LinearJson makes the same test and
  // writes null for them.
  if (!linear.unavailable.empty()) {
    out << "  " << linear.unavailable << '\n';
    return;
  }
  WriteColumns({{Labelled(L::kTravel), linear.travel.text},
                {Labelled(L::kLinearVelocity), linear.velocity.text},
                {Labelled(L::kLinearAcceleration), linear.acceleration.text},
                {Labelled(L::kMicrostepsPerMm), linear.microsteps_per_mm.text},
                {Labelled(L::kMicrostepLength), linear.microstep_length.text}},
               out);
}

// ---- JSON ----------------------------------------------------------------

using Json = nlohmann::ordered_json;

// JSON takes the figure's value where the table prints its text, so the chosen decimal separator
// plays no part in it.
Json Number(const Figure& figure) { return figure.value; }

// Works for any optional whose content has a `value`. Both branches are wrapped in Json because
// the conditional needs one common type.
template <typename T>
Json NumberOr(const std::optional<T>& figure) {
  return figure ? Json(figure->value) : Json(nullptr);
}

// An empty message means there is none, and null says so more clearly to a program than "".
Json TextOr(const std::string& text) { return text.empty() ? Json(nullptr) : Json(text); }

Json VelocityUnits(const UnitFigures& f) {
  // A braced list whose items are all pairs starting with a string becomes a JSON object; an item
  // of another form would turn the whole list into an array.
  return {{"microstep_hz", f.microstep.value},
          {"fullstep_hz", f.fullstep.value},
          {"rps", f.per_second.value},
          {"rpm", f.per_minute.value}};
}

// Separate from VelocityUnits because the keys carry the unit, though both read the same four
// members.
Json AccelerationUnits(const UnitFigures& f) {
  return {{"microstep_hz_per_s", f.microstep.value},
          {"fullstep_hz_per_s", f.fullstep.value},
          {"rps_per_s", f.per_second.value},
          {"rpm_per_s", f.per_minute.value}};
}

Json RangesJson(const RegisterRanges& ranges) {
  // Created as arrays explicitly, so that without ranges the output holds [] and not null.
  Json velocity = Json::array(), acceleration = Json::array();
  for (const VelocityRange& r : ranges.velocity) {
    velocity.push_back({{"pulse_div", r.pulse_div},
                        {"current", r.current},
                        {"slowest", VelocityUnits(r.slowest)},
                        {"fastest", VelocityUnits(r.fastest)}});
  }
  for (const AccelerationRange& r : ranges.acceleration) {
    acceleration.push_back({{"ramp_div", r.ramp_div},
                            {"current", r.current},
                            {"smallest", AccelerationUnits(r.smallest)},
                            {"largest", AccelerationUnits(r.largest)},
                            {"time_to_velocity_s", NumberOr(r.time_to_velocity)}});
  }
  return {{"unavailable", TextOr(ranges.unavailable)},
          {"velocity", velocity},
          {"acceleration", acceleration}};
}

Json Neighbour(const std::optional<NeighbourSetting>& neighbour) {
  // The key is kept with null, where the table drops the row.
  if (!neighbour) return nullptr;
  return {{"register", neighbour->register_value}, {"value", neighbour->value.value}};
}

// Fields are identified by their SpecOf name, and the label shown to people goes under "unit".
// Absent figures, neighbours and messages become null, so the set of keys is the same for each
// request.
Json RequestJson(const RequestComparison& r) {
  return {{"field", SpecOf(r.field).name},
          {"unit", SpecOf(r.field).label},
          {"typed", r.typed},
          {"requested", Number(r.requested)},
          {"result", Number(r.result)},
          {"difference", Number(r.difference)},
          {"relative_difference_percent", NumberOr(r.relative_percent)},
          {"divider_field", SpecOf(r.divider_field).name},
          {"divider", r.divider},
          {"register_field", SpecOf(r.register_field).name},
          {"register", r.register_value},
          {"one_below", Neighbour(r.below)},
          {"one_above", Neighbour(r.above)},
          {"largest_reachable", NumberOr(r.largest_reachable)},
          {"unreached_message", TextOr(r.unreached_message)}};
}

Json RequestsJson(const RequestComparisons& requests) {
  // An empty list is still written as [], so a reader can loop over "requests" without testing for
  // null.
  Json items = Json::array();
  for (const RequestComparison& request : requests.requests) items.push_back(RequestJson(request));
  return {{"unavailable", TextOr(requests.unavailable)}, {"requests", items}};
}

const char* ShapeName(ProfileShape shape) {
  // With no default case, the compiler can warn when a new ProfileShape lacks a name. These
  // strings are output that programs read, so renaming one changes the format.
  switch (shape) {
    case ProfileShape::Trapezoid:
      return "trapezoid";
    case ProfileShape::Triangle:
      return "triangle";
    case ProfileShape::NoMotion:
      return "no_motion";
    case ProfileShape::InvalidDistance:
      return "invalid_distance";
    case ProfileShape::Unavailable:
      return "unavailable";
  }
  // Reached only by a value outside the cases above; it also keeps every path returning a string.
  return "";
}

Json PhaseJson(const ProfilePhase& phase, bool move) {
  // The whole phase becomes null, not an object of nulls, when the profile has no move.
  if (!move) return nullptr;
  return {{"time_s", phase.time.value}, {"distance_rev", phase.distance.value}};
}

Json ProfileJson(const MotionProfile& p) {
  // Two conditions decide which figures are real. For InvalidDistance `inputs` is true and `move`
  // false: velocity and acceleration are numbers, while the distance, the three phases, the total
  // time and the peak velocity are null.
  const bool move = HasMove(p);
  const bool inputs = p.shape != ProfileShape::Unavailable;
  // Written as the profile holds them, without a test of the shape; a profile without corners
  // gives [].
  Json corners = Json::array();
  for (const ProfilePoint& corner : p.corners) {
    corners.push_back({{"time_s", corner.time.value}, {"velocity_rps", corner.velocity.value}});
  }
  const auto figure = [](bool known, const Figure& f) {
    return known ? Json(f.value) : Json(nullptr);
  };
  return {{"label", kProfileLabel},
          {"shape", ShapeName(p.shape)},
          {"message", TextOr(p.message)},
          {"distance_rev", figure(inputs && p.shape != ProfileShape::InvalidDistance, p.distance)},
          {"velocity_rps", figure(inputs, p.velocity)},
          {"acceleration_rps_per_s", figure(inputs, p.acceleration)},
          {"accelerate", PhaseJson(p.accelerate, move)},
          {"cruise", PhaseJson(p.cruise, move)},
          {"decelerate", PhaseJson(p.decelerate, move)},
          {"total_time_s", figure(move, p.total_time)},
          {"peak_velocity_rps", figure(move, p.peak_velocity)},
          {"corners", corners}};
}

Json LinearJson(const LinearAxis& linear) {
  // The same flag governs all five figures, so a reader finds either numbers or a reason under
  // "unavailable" with null for each figure.
  const bool known = linear.unavailable.empty();
  const auto figure = [known](const Figure& f) { return known ? Json(f.value) : Json(nullptr); };
  return {{"unavailable", TextOr(linear.unavailable)},
          {"travel_mm", figure(linear.travel)},
          {"velocity_mm_s", figure(linear.velocity)},
          {"acceleration_mm_s2", figure(linear.acceleration)},
          {"microsteps_per_mm", figure(linear.microsteps_per_mm)},
          {"microstep_um", figure(linear.microstep_length)}};
}

}  // namespace

void WriteDetailsTable(const Details& details, std::ostream& out) {
  // The leading blank line sets the details apart from whatever was written to the stream before,
  // and the sections follow in the order DetailsJson uses.
  out << '\n' << L::kDetailsTitle << "\n\n";
  WriteRanges(details.ranges, out);
  out << '\n';
  WriteRequests(details.requests, out);
  out << '\n';
  WriteProfile(details.profile, out);
  out << '\n';
  WriteLinear(details.linear, out);
}

// ordered_json keeps keys in the order they are inserted, so the output follows the order written
// here; the default json type would sort them by name.
nlohmann::ordered_json DetailsJson(const Details& details) {
  return {{"register_ranges", RangesJson(details.ranges)},
          {"requests", RequestsJson(details.requests)},
          {"motion_profile", ProfileJson(details.profile)},
          {"linear_axis", LinearJson(details.linear)}};
}

}  // namespace zorvex::cli
