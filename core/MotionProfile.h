// SPDX-License-Identifier: MIT
// The motion of one move at the registers' velocity and acceleration, as an
// ideal uniform ramp: from standstill, constant acceleration a up to the
// velocity v, cruise, the same deceleration back to standstill. A move at
// least two ramps long is a trapezoid; a shorter one a triangle that never
// reaches v.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "FieldModel.h"
#include "Figure.h"

namespace zorvex {

inline constexpr std::string_view kProfileLabel = "Ideal uniform ramp";
inline constexpr std::string_view kProfileNote =
    "Constant acceleration from standstill and the same deceleration back to standstill.";
inline constexpr std::string_view kDefaultMoveDistance = "1";  // revolutions
// Keeps every time and distance of a move within the double range at every
// register setting (the slowest velocity is about 1E-14 rev/s).
inline constexpr double kLargestMoveDistance = 1e12;

enum class ProfileShape {
  Trapezoid,
  Triangle,
  NoMotion,         // v, a or the distance is 0
  InvalidDistance,  // not a number, negative or above the largest
  Unavailable,      // the fields as they stand make a formula fault
};

struct ProfilePhase {
  Figure time;      // s
  Figure distance;  // revolutions
  friend bool operator==(const ProfilePhase&, const ProfilePhase&) = default;
};

struct ProfilePoint {
  Figure time;      // s since the start
  Figure velocity;  // rev/s
};

struct MotionProfile {
  ProfileShape shape = ProfileShape::NoMotion;
  std::string message;  // why there is no motion or no profile; empty for a move
  Figure distance;      // revolutions, as read from its text
  Figure velocity;      // v: the registers' velocity, rev/s
  Figure acceleration;  // a: the registers' acceleration, rev/s^2
  // Each 0 without a move. The deceleration mirrors the acceleration.
  ProfilePhase accelerate, cruise, decelerate;
  Figure total_time;     // s
  Figure peak_velocity;  // rev/s: v for a trapezoid, sqrt(a * distance) for a triangle
  // Velocity over time at its corners, from (0, 0) to (total time, 0); none
  // without a move.
  std::vector<ProfilePoint> corners;
};

// The profile of a move of `distance_text` revolutions, read with the
// separator, at v and a. Never throws.
MotionProfile ProfileOfMove(const Figure& velocity, const Figure& acceleration,
                            std::string_view distance_text, std::string_view separator);

// The same at the velocity and acceleration the registers give (the
// revolutions-per-second fields as the forward conversion would show them).
MotionProfile ComputeMotionProfile(const FieldModel& fields, std::string_view distance_text);

}  // namespace zorvex
