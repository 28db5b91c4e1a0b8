// SPDX-License-Identifier: MIT
#include "MotionProfile.h"

#include <algorithm>
#include <optional>

#include "Arithmetic.h"
#include "NotAvailable.h"
#include "NumberText.h"
#include "QuotedText.h"
#include "RateFormulas.h"

namespace zorvex {

namespace {

// Takes the profile as filled so far, so the caller still gets the velocity, the acceleration and
// any accepted distance beside the message.
MotionProfile Stopped(MotionProfile profile, ProfileShape shape, std::string message) {
  profile.shape = shape;
  profile.message = std::move(message);
  return profile;
}

// The reason a distance text is no distance, if it is none.
std::optional<std::string> DistanceProblem(std::optional<double> distance, std::string_view text,
                                           std::string_view separator) {
  if (!distance) return "The distance is not a number.";
  if (*distance < 0) {
    return "The distance " + GeneralNumberText(*distance, separator) +
           " is negative; a move covers 0 revolutions or more.";
  }
  if (*distance > kLargestMoveDistance) {
    return "The distance " + QuoteText(text) + " is above the largest of " +
           GeneralNumberText(kLargestMoveDistance, separator) + " revolutions.";
  }
  return std::nullopt;
}

// Profile divides by the acceleration and Trapezoid by the velocity, so both must be above 0
// before either runs. The first reason found is the one reported.
std::optional<std::string> NoMotionReason(const MotionProfile& p) {
  if (p.velocity.value <= 0) return "No motion: the velocity is 0.";
  if (p.acceleration.value <= 0) return "No motion: the acceleration is 0.";
  if (p.distance.value == 0) return "No motion: the distance is 0.";
  return std::nullopt;
}

// Fills the phases from the ramp's time and distance, the cruise's, and the
// peak; the corners and the total follow from them.
void Fill(MotionProfile& p, const Figure& ramp_time, const Figure& ramp_distance,
          const Figure& cruise_time, const Figure& cruise_distance, std::string_view separator) {
  // Both ramps use the same acceleration, so slowing down mirrors speeding up. The shape and the
  // peak velocity must be set before this call, as the corners are built from them.
  p.accelerate = p.decelerate = {ramp_time, ramp_distance};
  p.cruise = {cruise_time, cruise_distance};
  const int place = std::min(LastDecimalPlace(ramp_time), LastDecimalPlace(cruise_time));
  const Figure cruise_end =
      MakeSumFigure(Add(ramp_time.value, cruise_time.value), place, separator);
  p.total_time = MakeSumFigure(Add(Mul(ramp_time.value, 2), cruise_time.value), place, separator);
  const Figure zero = MakeFigure(0, separator);
  p.corners = {{zero, zero}, {ramp_time, p.peak_velocity}};
  // Without a cruise this corner would coincide with the peak, so a triangle has three corners and
  // a trapezoid four.
  if (p.shape == ProfileShape::Trapezoid) p.corners.push_back({cruise_end, p.peak_velocity});
  p.corners.push_back({p.total_time, zero});
}

// With v = 2, a = 4 and a distance of 10, each ramp takes 0.5 s and covers 0.5 revolutions; the
// cruise covers 10 - 2 * 0.5 = 9 in 4.5 s, and the move takes 5.5 s.
void Trapezoid(MotionProfile& p, const Figure& ramp_time, const Figure& ramp_distance,
               std::string_view separator) {
  const double v = p.velocity.value;
  p.shape = ProfileShape::Trapezoid;
  p.peak_velocity = p.velocity;
  const Figure cruise_distance = MakeSumFigure(
      Sub(p.distance.value, Mul(ramp_distance.value, 2)),
      std::min(LastDecimalPlace(p.distance), LastDecimalPlace(ramp_distance)), separator);
  const Figure cruise_time = MakeFigure(Div(cruise_distance.value, v), separator);
  Fill(p, ramp_time, ramp_distance, cruise_time, cruise_distance, separator);
}

void Triangle(MotionProfile& p, std::string_view separator) {
  const double a = p.acceleration.value;
  p.shape = ProfileShape::Triangle;
  // Half the distance is spent speeding up, and peak² = 2 * a * (distance / 2) = a * distance.
  // With a = 4 and a distance of 0.25 the peak is 1, each ramp takes 0.25 s and covers 0.125
  // revolutions.
  p.peak_velocity = MakeFigure(Sqrt(Mul(a, p.distance.value)), separator);
  const Figure ramp_time = MakeFigure(Div(p.peak_velocity.value, a), separator);
  const Figure ramp_distance = MakeFigure(Div(p.distance.value, 2), separator);
  const Figure zero = MakeFigure(0, separator);
  Fill(p, ramp_time, ramp_distance, zero, zero, separator);
}

MotionProfile Profile(MotionProfile p, std::string_view separator) {
  const double v = p.velocity.value, a = p.acceleration.value;
  const Figure ramp_time = MakeFigure(Div(v, a), separator);
  // The distance covered while reaching v from rest is v² / (2a).
  const Figure ramp_distance = MakeFigure(Div(Mul(v, v), Mul(a, 2)), separator);
  // The move cruises if both ramps fit into the distance. An exact fit counts as a trapezoid with
  // a cruise of length 0, where the triangle's peak would equal v as well.
  if (Extended(p.distance.value) >= Mul(ramp_distance.value, 2)) {
    Trapezoid(p, ramp_time, ramp_distance, separator);
  } else {
    Triangle(p, separator);
  }
  return p;
}

}  // namespace

MotionProfile ProfileOfMove(const Figure& velocity, const Figure& acceleration,
                            std::string_view distance_text, std::string_view separator) {
  MotionProfile profile;
  profile.velocity = velocity;
  profile.acceleration = acceleration;
  const std::optional<double> distance = ParseReal(distance_text, separator);
  // The distance is judged first, so an unusable one is reported even when the velocity or the
  // acceleration is 0.
  if (auto problem = DistanceProblem(distance, distance_text, separator)) {
    return Stopped(std::move(profile), ProfileShape::InvalidDistance, std::move(*problem));
  }
  try {
    // A distance of "-0" passes the negative check, as -0.0 < 0 is false; it is replaced by plain
    // 0 so that no sign reaches the figure.
    profile.distance = MakeFigure(*distance == 0 ? 0.0 : *distance, separator);
    if (auto reason = NoMotionReason(profile)) {
      return Stopped(std::move(profile), ProfileShape::NoMotion, std::move(*reason));
    }
    // The profile is passed as a copy, not moved: if a step faults, the catch below still has the
    // inputs, without half-filled phases or corners.
    return Profile(profile, separator);
  } catch (const ArithmeticFault& fault) {
    return Stopped(std::move(profile), ProfileShape::Unavailable, NotAvailableNote(fault));
  }
}

MotionProfile ComputeMotionProfile(const FieldModel& fields, std::string_view distance_text) {
  const std::string& separator = fields.DecimalSeparator();
  try {
    const RegisterUnits current = PreviewRegisterUnits(fields);
    return ProfileOfMove(current.velocity.per_second, current.acceleration.per_second,
                         distance_text, separator);
  } catch (const ArithmeticFault& fault) {
    // A fault while working out the registers' units leaves no velocity or acceleration to show,
    // so a fresh profile carries only the shape and the note.
    MotionProfile none;
    none.shape = ProfileShape::Unavailable;
    none.message = NotAvailableNote(fault);
    return none;
  }
}

}  // namespace zorvex
