// SPDX-License-Identifier: MIT
#include "RequestComparison.h"

#include <algorithm>

#include "Arithmetic.h"
#include "NotAvailable.h"
#include "RateFormulas.h"

namespace zorvex {

namespace {

using F = FieldId;

// Significant digits of the relative difference: a request of 1000 that gives 1000.40435791016 is
// off by 0.040435791016 %, shown as 0.0404.
constexpr int kRelativeDigits = 3;

// The figure of the field's unit among the four.
const Figure& InUnitOf(FieldId field, const UnitFigures& units) {
  // The velocity and acceleration fields of a unit share a case, so the caller must pass the
  // UnitFigures of the matching quantity. The default takes in both per-minute fields.
  switch (field) {
    case F::EditMicrostepFreq:
    case F::EditMicrostepHz_s:
      return units.microstep;
    case F::EditFullstepFreq:
    case F::EditFullstepHz_s:
      return units.fullstep;
    case F::EditRPS:
    case F::EditRPS_s:
      return units.per_second;
    default:
      return units.per_minute;
  }
}

// One of the two rate formulas with its registers.
struct Quantity {
  // The divider stays fixed while `units` is called with other register values, which is how the
  // neighbours are worked out.
  FieldId divider_field, register_field;
  std::int32_t divider, register_value;
  // The four units for another value of the register.
  std::function<UnitFigures(std::int32_t)> units;
};

// The lambdas hold `setting` and `show` by reference, so both must outlive the returned Quantity.
// Compare keeps them as locals declared before it.
Quantity QuantityOf(FieldId field, const RateSetting& setting, const ShowInField& show) {
  if (IsVelocityField(field)) {
    return {F::EditZvxPulseDiv, F::EditZvxVelocity, setting.pulse_div, setting.velocity,
            [&setting, &show](std::int32_t velocity) {
              return VelocityUnits(setting, velocity, setting.pulse_div, show);
            }};
  }
  return {F::EditZvxRampDiv, F::EditZvxAMax, setting.ramp_div, setting.amax,
          [&setting, &show](std::int32_t amax) {
            // The acceleration depends on the sum of both dividers, although only Ramp_Div is
            // reported as its divider. The sum is formed in 64 bits because the registers are read
            // unclamped.
            return AccelerationUnits(
                setting, amax, static_cast<std::int64_t>(setting.pulse_div) + setting.ramp_div,
                show);
          }};
}

// The range is checked on the 64-bit value before it is narrowed. With a maximum of 2047, the
// upper neighbour of 2047 is 2048 and gives none.
std::optional<NeighbourSetting> Neighbour(const FieldModel& fields, const Quantity& quantity,
                                          FieldId field, std::int64_t register_value) {
  const Field& reg = fields[quantity.register_field];
  if (register_value < reg.MinValue() || register_value > reg.MaxValue()) return std::nullopt;
  const auto value = static_cast<std::int32_t>(register_value);
  return NeighbourSetting{value, InUnitOf(field, quantity.units(value))};
}

// Sets what was typed against what the registers found for it give, in the unit of the request,
// and adds the settings one register step below and above. `current` must belong to the same
// fields as the calculator.
RequestComparison Compare(const Calculator& calculator, const HandledRequest& request,
                          const RegisterUnits& current) {
  const FieldModel& fields = calculator.Fields();
  const std::string& separator = fields.DecimalSeparator();
  const RateSetting setting = ReadRateSetting(fields);
  const ShowInField show = PreviewIn(fields);
  const Quantity quantity = QuantityOf(request.field, setting, show);

  RequestComparison c;
  c.field = request.field;
  c.typed = request.text;
  c.requested = MakeFigure(request.value, separator);
  c.result = InUnitOf(request.field,
                      IsVelocityField(request.field) ? current.velocity : current.acceleration);
  // Result minus request, so a positive difference means the registers give more than was asked
  // for.
  c.difference =
      MakeSumFigure(Sub(c.result.value, c.requested.value),
                    std::min(LastDecimalPlace(c.result), LastDecimalPlace(c.requested)), separator);
  // A request of 0 has no relative difference; the division is skipped and the percentage stays
  // empty.
  if (c.requested.value != 0) {
    // Rounded to three significant digits, then written as any figure is
    // (1360, not 1.36E3).
    const Extended percent = Mul(Div(c.difference.value, c.requested.value), 100);
    c.relative_percent = MakeFigure(MakeFigure(percent, ".", kRelativeDigits).value, separator);
  }
  c.divider_field = quantity.divider_field;
  c.register_field = quantity.register_field;
  c.divider = quantity.divider;
  c.register_value = quantity.register_value;
  // Held in 64 bits so that one step below or above cannot overflow, whatever was typed into the
  // register field.
  const std::int64_t found = quantity.register_value;
  c.below = Neighbour(fields, quantity, request.field, found - 1);
  c.above = Neighbour(fields, quantity, request.field, found + 1);
  if (request.unreached) {
    c.largest_reachable = MakeFigure(request.unreached->QuotedLargest(), separator);
    c.unreached_message = request.unreached->Describe(separator);
  }
  return c;
}

}  // namespace

// One fault discards every comparison, including those already finished, so the caller gets either
// the full list or the reason.
RequestComparisons CompareRequests(const Calculator& calculator, const RegisterUnits& current) {
  RequestComparisons comparisons;
  try {
    for (const HandledRequest& request : calculator.Requests()) {
      comparisons.requests.push_back(Compare(calculator, request, current));
    }
  } catch (const ArithmeticFault& fault) {
    comparisons.requests.clear();
    comparisons.unavailable = NotAvailableNote(fault);
  }
  return comparisons;
}

RequestComparisons CompareRequests(const Calculator& calculator) {
  // Without requests nothing is previewed, so a fault in the current fields is not reported here.
  if (calculator.Requests().empty()) return {};
  try {
    // The try is needed for the preview, which runs before the other overload and its own handler.
    return CompareRequests(calculator, PreviewRegisterUnits(calculator.Fields()));
  } catch (const ArithmeticFault& fault) {
    RequestComparisons none;
    none.unavailable = NotAvailableNote(fault);
    return none;
  }
}

}  // namespace zorvex
