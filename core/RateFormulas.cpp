// SPDX-License-Identifier: MIT
#include "RateFormulas.h"

#include "Arithmetic.h"

namespace zorvex {

using F = FieldId;

// Turns the register fields into velocity and acceleration figures, each in four units. The
// settings are read once, then each figure passes through the show function, which returns the
// field's text with the value its digits stand for. Later units are computed from that shown
// value, not from the unrounded result, so their order matters.
Extended VelocityDivider(std::int64_t pulse_div) {
  return Mul(Mul(PowerOfTwo(pulse_div), 2048), 32);
}

Extended AccelerationDivider(std::int64_t divider_sum) {
  return Mul(Mul(Mul(PowerOfTwo(divider_sum), 2048), 32), 32);
}

RateSetting ReadRateSetting(const FieldModel& f) {
  // Matched by position: the order here must follow the members of RateSetting.
  return {f[F::EditFClk].ReadInteger(),        f[F::EditMotorFullSteps].ReadInteger(),
          f[F::CbZvxMicrosteps].Microsteps(),  f[F::EditZvxPulseDiv].ReadInteger(),
          f[F::EditZvxVelocity].ReadInteger(), f[F::EditZvxRampDiv].ReadInteger(),
          f[F::EditZvxAMax].ReadInteger()};
}

ShowInField PreviewIn(const FieldModel& fields) {
  // Captures the fields by reference, so the returned function must not outlive them.
  return [&fields](FieldId id, Extended x) {
    GeneralNumber shown = fields[id].PreviewFloat(x);
    return Figure{shown.value, std::move(shown.text)};
  };
}

UnitFigures VelocityUnits(const RateSetting& s, std::int64_t velocity, std::int64_t pulse_div,
                          const ShowInField& show) {
  const Extended fclk = s.fclk, microsteps = s.microsteps;
  UnitFigures u;
  u.microstep = show(F::EditMicrostepFreq, Div(Mul(fclk, velocity), VelocityDivider(pulse_div)));
  // With 16 microsteps and 200 full steps, 3200 microsteps/s give 200 full steps/s, 1 rev/s and 60
  // rev/min.
  u.fullstep = show(F::EditFullstepFreq, Div(u.microstep.value, microsteps));
  u.per_second = show(F::EditRPS, Div(u.fullstep.value, s.full_steps));
  u.per_minute = show(F::EditRPM, Mul(u.per_second.value, 60));
  return u;
}

UnitFigures AccelerationUnits(const RateSetting& s, std::int64_t amax, std::int64_t divider_sum,
                              const ShowInField& show) {
  const Extended fclk = s.fclk, microsteps = s.microsteps;
  UnitFigures u;
  u.microstep = show(F::EditMicrostepHz_s,
                     Div(Div(Mul(Mul(fclk, fclk), amax), 256), AccelerationDivider(divider_sum)));
  u.fullstep = show(F::EditFullstepHz_s, Div(u.microstep.value, microsteps));
  // The revolutions from the microstep value, over the product of the two.
  u.per_second = show(F::EditRPS_s, Div(u.microstep.value, Mul(microsteps, s.full_steps)));
  // Starts from the shown per-second figure, so any rounding there carries over sixtyfold.
  u.per_minute = show(F::EditRPM_s, Mul(u.per_second.value, 60));
  return u;
}

RegisterUnits PreviewRegisterUnits(const FieldModel& fields) {
  const RateSetting s = ReadRateSetting(fields);
  const ShowInField show = PreviewIn(fields);
  // The sum is formed in 64 bits, so two large settings cannot overflow a 32-bit addition.
  return {VelocityUnits(s, s.velocity, s.pulse_div, show),
          AccelerationUnits(s, s.amax, static_cast<std::int64_t>(s.pulse_div) + s.ramp_div, show)};
}

// Microsteps/s over microsteps/s^2 leaves seconds: 51200 over 25600 is 2 s.
Extended TimeToVelocity(double microstep_frequency, double microstep_acceleration) {
  return Div(microstep_frequency, microstep_acceleration);
}

}  // namespace zorvex
