// SPDX-License-Identifier: MIT
#include "FriendlyOptions.h"

namespace zorvex::cli {

namespace {

using F = FieldId;
using R = Action::Role;

// Names carry their dashes because IsFriendlyOptionName compares them whole with the part of an
// argument before its "=". The role picks the --help section, and row order is the order within
// it. kInputFieldCount fixes the size: a row too many does not compile, but a row too few does,
// leaving an entry with null texts for the lookup and the help to read.
constexpr std::array<FriendlyOption, kInputFieldCount> kFriendlyOptions{{
    {"--clock", "HZ", F::EditFClk, R::Setting, "chip clock frequency in Hz"},
    {"--full-steps", "N", F::EditMotorFullSteps, R::Setting, "motor full steps per revolution"},
    {"--microsteps", "N", F::CbZvxMicrosteps, R::Setting, "microsteps per full step"},
    {"--pulse-div", "N", F::EditZvxPulseDiv, R::Register, "Pulse_Div"},
    {"--velocity", "N", F::EditZvxVelocity, R::Register, "Velocity"},
    {"--ramp-div", "N", F::EditZvxRampDiv, R::Register, "Ramp_Div"},
    {"--amax", "N", F::EditZvxAMax, R::Register, "AMax"},
    {"--microstep-freq", "HZ", F::EditMicrostepFreq, R::VelocityRequest,
     "microstep frequency in Hz"},
    {"--fullstep-freq", "HZ", F::EditFullstepFreq, R::VelocityRequest, "full-step frequency in Hz"},
    {"--rps", "RPS", F::EditRPS, R::VelocityRequest, "revolutions per second"},
    {"--rpm", "RPM", F::EditRPM, R::VelocityRequest, "revolutions per minute"},
    {"--microstep-accel", "HZ/S", F::EditMicrostepHz_s, R::AccelerationRequest,
     "microstep acceleration in Hz/s"},
    {"--fullstep-accel", "HZ/S", F::EditFullstepHz_s, R::AccelerationRequest,
     "full-step acceleration in Hz/s"},
    {"--rps-s", "RPS/S", F::EditRPS_s, R::AccelerationRequest, "revolutions per second per s"},
    {"--rpm-s", "RPM/S", F::EditRPM_s, R::AccelerationRequest, "revolutions per minute per s"},
}};

}  // namespace

// Returned by reference: IsFriendlyOptionName takes begin() and end() from separate calls, which
// must point into the same array.
const std::array<FriendlyOption, kInputFieldCount>& FriendlyOptions() { return kFriendlyOptions; }

}  // namespace zorvex::cli
