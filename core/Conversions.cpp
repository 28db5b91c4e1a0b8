// SPDX-License-Identifier: MIT
// The run's conversions: registers to physical units, the two searches that
// invert the chip's rate formulas, PMul/PDiv and the ramp figures.
//
// Every step reads its inputs from the fields' texts and writes its results
// into fields, so each intermediate value passes through its text form.
#include <optional>

#include "Arithmetic.h"
#include "Calculator.h"
#include "NumberText.h"
#include "QuotedText.h"
#include "RateFormulas.h"

namespace zorvex {

namespace {

using F = FieldId;
using Real = Extended;

// The error a candidate must beat. A request so far below zero that every
// error exceeds it (-1e300 typed and not left) finds no register setting.
constexpr double kSearchStart = 3.4e38;
constexpr Real kRegisterLimit = 2047;
constexpr int kDividerCount = 16;  // Pulse_Div and Ramp_Div run 0..15

// 0.95 to the extended precision: the quotient is correctly rounded.
Real NinetyFivePercent() { return Real(95) / Real(100); }

// 10^n, exact up to 10^27 and correctly rounded down to 10^-27.
Real PowerOfTen(int n) {
  Real power = 1;
  for (int i = 0; i < (n < 0 ? -n : n); ++i) power *= 10;
  return n < 0 ? 1 / power : power;
}

// A search's choice: the divider and the register value rounded to it.
struct Choice {
  int divider;
  Real register_value;
};

// The divider (0..15) whose scale lies nearest to 1 while the register value
// stays <= 2047: register_for(d) is the exact register value at divider d,
// back_for(d, r) the request that register value r gives back at d. None
// when no error beats the search's start.
template <class RegisterFor, class BackFor>
std::optional<Choice> NearestScale(RegisterFor register_for, BackFor back_for) {
  double best = kSearchStart;
  std::optional<Choice> chosen;
  for (int d = 0; d < kDividerCount; ++d) {
    const double value = register_for(d);
    if (value > kRegisterLimit) continue;
    const double err = ToDouble(Sub(value, back_for(d, value)).Abs());
    if (err < best) {
      best = err;
      chosen = Choice{d, RoundHalfEven(value)};
    }
  }
  return chosen;
}

}  // namespace

void Calculator::ForwardConversion() {
  // The inputs' readings noted in window order, so that texts that are not
  // numbers are reported in that order; then the two rate formulas, each
  // value written into its field and read back.
  for (const FieldId id : {F::EditFClk, F::EditMotorFullSteps, F::EditZvxPulseDiv,
                           F::EditZvxVelocity, F::EditZvxRampDiv, F::EditZvxAMax}) {
    NoteReading(id);
  }
  const RateSetting setting = ReadRateSetting(fields_);
  const ShowInField write = [this](FieldId id, Extended x) {
    WriteFloat(id, x);
    const Field& field = fields_[id];
    return Figure{field.ReadFloat(), field.Text()};
  };
  VelocityUnits(setting, setting.velocity, setting.pulse_div, write);
  AccelerationUnits(setting, setting.amax,
                    static_cast<std::int64_t>(setting.pulse_div) + setting.ramp_div, write);
}

// The four fields of one physical quantity: in microsteps, in full steps, in
// revolutions per second and per minute.
struct Calculator::UnitFields {
  FieldId microstep, fullstep, per_second, per_minute;
};

const Calculator::UnitFields Calculator::kVelocity{F::EditMicrostepFreq, F::EditFullstepFreq,
                                                   F::EditRPS, F::EditRPM};
const Calculator::UnitFields Calculator::kAcceleration{F::EditMicrostepHz_s, F::EditFullstepHz_s,
                                                       F::EditRPS_s, F::EditRPM_s};

// Brings the other three fields of a quantity into line with the typed one.
void Calculator::BringIntoLine(const UnitFields& q, bool microstep_from_revolutions) {
  const Real n = fields_[F::CbZvxMicrosteps].Microsteps();
  const Real typed = ReadFloat(active_field_);  // read first: the request comes first
  const Real full_steps = ReadInteger(F::EditMotorFullSteps);
  if (active_field_ == q.microstep || active_field_ == q.fullstep) {
    if (active_field_ == q.microstep) {
      WriteFloat(q.fullstep, Div(typed, n));
    } else {
      WriteFloat(q.microstep, Mul(typed, n));
    }
    WriteFloat(q.per_second, Div(ReadFloat(q.fullstep), full_steps));
    WriteFloat(q.per_minute, Mul(ReadFloat(q.per_second), 60));
  }
  if (active_field_ == q.per_second || active_field_ == q.per_minute) {
    if (active_field_ == q.per_second) {
      WriteFloat(q.per_minute, Mul(typed, 60));
    } else {
      WriteFloat(q.per_second, Div(typed, 60));
    }
    WriteFloat(q.fullstep, Mul(ReadFloat(q.per_second), full_steps));
    const Real fullstep = microstep_from_revolutions ? Mul(ReadFloat(q.per_second), full_steps)
                                                     : ReadFloat(q.fullstep);
    WriteFloat(q.microstep, Mul(fullstep, n));
  }
}

// Reports the typed request as out of reach; `largest_microstep` is the
// largest value the registers reach, in microsteps.
void Calculator::ReportUnreached(const UnitFields& q, Real largest_microstep) {
  Real largest = largest_microstep;
  if (active_field_ != q.microstep) largest /= fields_[F::CbZvxMicrosteps].Microsteps();
  if (active_field_ == q.per_second || active_field_ == q.per_minute) {
    largest /= Real(ReadInteger(F::EditMotorFullSteps));
  }
  if (active_field_ == q.per_minute) largest *= 60;
  unreached_.push_back(
      {active_field_, ReadFloat(active_field_), largest, fields_[active_field_].Text()});
}

void Calculator::VelocitySearch() {
  BringIntoLine(kVelocity, false);

  const double fclk = ReadInteger(F::EditFClk);

  // The Pulse_Div for Velocity.
  const auto chosen = NearestScale(
      [&](int pd) {
        const Real freq = ReadFloat(F::EditMicrostepFreq);
        return ToDouble(Div(Mul(freq, VelocityDivider(pd)), fclk));
      },
      [&](int pd, double v) { return Div(Mul(fclk, v), VelocityDivider(pd)); });
  if (!chosen) return ReportUnreached(kVelocity, static_cast<Real>(fclk) * kRegisterLimit / 65536);
  WriteInteger(F::EditZvxVelocity, chosen->register_value);
  WriteInteger(F::EditZvxPulseDiv, chosen->divider);
}

void Calculator::AccelerationSearch() {
  // The microstep value from the revolutions, not from the full-step text.
  BringIntoLine(kAcceleration, true);

  // The Ramp_Div for AMax.
  const double fclk = ReadInteger(F::EditFClk);
  auto divider = [this](int rd) {
    return AccelerationDivider(static_cast<std::int64_t>(ReadInteger(F::EditZvxPulseDiv)) + rd);
  };
  const auto chosen = NearestScale(
      [&](int rd) {
        const Real accel = ReadFloat(F::EditMicrostepHz_s);
        return ToDouble(Div(Mul(Mul(accel, divider(rd)), 256), Mul(fclk, fclk)));
      },
      [&](int rd, double a) { return Div(Div(Mul(Mul(fclk, fclk), a), 256), divider(rd)); });
  if (!chosen) {
    return ReportUnreached(kAcceleration,
                           kRegisterLimit * static_cast<Real>(fclk) * fclk / 256 / divider(0));
  }
  WriteInteger(F::EditZvxRampDiv, chosen->divider);
  WriteInteger(F::EditZvxAMax, chosen->register_value);
}

PMulPDiv ComputePMulPDiv(std::int32_t amax, std::int32_t ramp_div, std::int32_t pulse_div) {
  const Real scale = RealPowerOfTwo(static_cast<std::int64_t>(ramp_div) - pulse_div);
  const double p = ToDouble(Mul(Div(amax, Mul(scale, 128)), NinetyFivePercent()));
  PMulPDiv result{128, 0};
  for (int i = 0; i <= 13; ++i) {
    const Real q = Mul(RealPowerOfTwo(i + 3), p).Trunc();
    if (q >= 128 && q <= 255) result = {static_cast<std::int32_t>(static_cast<double>(q)), i};
  }
  return result;
}

void Calculator::WritePMulPDiv() {
  const std::int32_t pulse_div = ReadInteger(F::EditZvxPulseDiv);
  const std::int32_t ramp_div = ReadInteger(F::EditZvxRampDiv);
  const std::int32_t amax = ReadInteger(F::EditZvxAMax);
  const PMulPDiv pair = ComputePMulPDiv(amax, ramp_div, pulse_div);
  WriteResult(F::StaticPMul, IntegerText(pair.pmul));
  WriteResult(F::StaticPDiv, IntegerText(pair.pdiv));
}

void Calculator::UpdateRampFigures() {
  const std::string& separator = fields_.DecimalSeparator();
  const double t =
      ToDouble(TimeToVelocity(ReadFloat(F::EditMicrostepFreq), ReadFloat(F::EditMicrostepHz_s)));
  WriteResult(F::StaticTimeToVelocity, FixedNumberText(t, separator));
  const double s = ToDouble(Mul(Mul(Mul(ReadFloat(F::EditFullstepHz_s), 0.5), t), t));
  WriteResult(F::StaticFullstepsToVelocity, FixedNumberText(s, separator));
  const Real microsteps = fields_[F::CbZvxMicrosteps].Microsteps();
  WriteResult(F::StaticMicrostepsToVelocity, FixedNumberText(Mul(microsteps, s), separator));
}

double UnreachedRequest::QuotedLargest() const {
  // Rounded down, so that the value quoted can itself be reached. A value
  // typed into any other field than the microstep one reaches the search
  // through up to three more 15-digit texts, each of which may round it up
  // by half a unit of its last digit: the quote keeps clear of that.
  const bool searched_as_typed = field == F::EditMicrostepFreq || field == F::EditMicrostepHz_s;
  const Real quotable =
      searched_as_typed ? largest : largest * (1 - Real(2) / Real(100000000000000));
  auto quoted = ParseReal(GeneralNumberText(quotable));
  if (quoted && *quoted > quotable && quotable > 0) {
    // Half a unit of the 15th significant digit below: rounds to its floor.
    const Real half_unit = Real(0.5) * PowerOfTen(quotable.Image().exponent - 15);
    quoted = ParseReal(GeneralNumberText(quotable - half_unit));
  }
  return quoted.value_or(0);
}

// The request as the user typed it: its number text where the text is just
// that, otherwise the text itself, quoted ("1e9", a paste, a text read as 0).
std::string UnreachedRequest::RequestAsTyped(std::string_view separator) const {
  const std::string number = GeneralNumberText(requested, separator);
  return text.empty() || text == number ? number : QuoteText(text);
}

std::string UnreachedRequest::Describe(std::string_view separator) const {
  const std::string reach = requested < 0 ? "the registers reach no value below 0"
                                          : "the largest value the registers reach is " +
                                                GeneralNumberText(QuotedLargest(), separator);
  return std::string("The requested ") + SpecOf(field).label + " of " + RequestAsTyped(separator) +
         " cannot be reached; " + reach + ". The registers were left unchanged.";
}

}  // namespace zorvex
