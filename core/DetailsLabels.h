// SPDX-License-Identifier: MIT
// The wording every face uses for the details, so that the window, the page
// and the command line name each figure alike. The units of the register
// ranges and of a request are the fields' own labels (SpecOf(id).label).
#pragma once

#include <string_view>

namespace zorvex::labels {

// Holds fixed captions in four groups, each opened by its section title, with units written into
// the text. A figure whose unit or scale changes therefore needs its caption changed too. The
// constants are views of string literals, so they need no set-up at run time and stay valid for
// the whole program.
inline constexpr std::string_view kDetailsTitle = "Details";

inline constexpr std::string_view kRangesTitle = "Register ranges";
inline constexpr std::string_view kPulseDiv = "Pulse_Div";
inline constexpr std::string_view kRampDiv = "Ramp_Div";
// The rate is proportional to the register, so the value at 1 is also the gap between neighbouring
// settings.
inline constexpr std::string_view kSlowest = "Slowest (Velocity 1), also the step";
inline constexpr std::string_view kFastest = "Fastest (Velocity 2047)";
inline constexpr std::string_view kSmallest = "Smallest (AMax 1)";
inline constexpr std::string_view kLargest = "Largest (AMax 2047)";
inline constexpr std::string_view kTimeAtLargest = "Time to velocity at the largest [s]";
inline constexpr std::string_view kCurrentRow = "current";
inline constexpr std::string_view kNotReached = "not reached";  // no time to velocity

inline constexpr std::string_view kRequestsTitle = "Request against result";
inline constexpr std::string_view kNoRequests =
    "The last Calculate had no velocity or acceleration request.";
inline constexpr std::string_view kRequested = "Requested";
inline constexpr std::string_view kResult = "Result";
inline constexpr std::string_view kDifference = "Difference";
inline constexpr std::string_view kRelativeDifference = "Relative difference [%]";
inline constexpr std::string_view kOneBelow = "One register step below";
inline constexpr std::string_view kOneAbove = "One register step above";
inline constexpr std::string_view kLargestReachable = "Largest reachable";

inline constexpr std::string_view kProfileTitle = "Motion profile";
inline constexpr std::string_view kDistance = "Distance [rev]";
inline constexpr std::string_view kVelocity = "Velocity [rev/s]";
// In UTF-8 the ² takes two bytes: size() gives 22 for 21 visible characters, which matters when
// padding columns.
inline constexpr std::string_view kAcceleration = "Acceleration [rev/s²]";
inline constexpr std::string_view kTrapezoid = "Trapezoid";
// A move too short to reach the set velocity: at 2 rev/s and 4 rev/s² each ramp takes 0.5 rev, so
// anything under 1 rev peaks lower.
inline constexpr std::string_view kTriangle = "Triangle";
inline constexpr std::string_view kAccelerate = "Accelerate";
inline constexpr std::string_view kCruise = "Cruise";
inline constexpr std::string_view kDecelerate = "Decelerate";
inline constexpr std::string_view kPhaseTime = "Time [s]";
// Same text as kDistance, but for one phase rather than the whole move; changing one leaves the
// other as it was.
inline constexpr std::string_view kPhaseDistance = "Distance [rev]";
inline constexpr std::string_view kTotalTime = "Total time [s]";
inline constexpr std::string_view kPeakVelocity = "Peak velocity [rev/s]";

inline constexpr std::string_view kLinearTitle = "Linear axis";
inline constexpr std::string_view kLead = "Lead [mm/rev]";
inline constexpr std::string_view kBeltPitch = "Belt pitch [mm]";
inline constexpr std::string_view kPulleyTeeth = "Pulley teeth";
inline constexpr std::string_view kTravel = "Travel per revolution [mm]";
inline constexpr std::string_view kLinearVelocity = "Velocity [mm/s]";
inline constexpr std::string_view kLinearAcceleration = "Acceleration [mm/s²]";
inline constexpr std::string_view kMicrostepsPerMm = "Microsteps per mm";
// The reciprocal of the figure above, in thousandths of a millimetre: 80 microsteps per mm make
// 12.5 µm each.
inline constexpr std::string_view kMicrostepLength = "One microstep [µm]";

}  // namespace zorvex::labels
