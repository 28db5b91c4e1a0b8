// SPDX-License-Identifier: MIT
#include "LinearAxis.h"

#include <cmath>

#include "Arithmetic.h"
#include "NotAvailable.h"
#include "NumberText.h"
#include "RateFormulas.h"

namespace zorvex {

namespace {

// Converts between motor revolutions and millimetres of linear travel. The travel per revolution
// comes first, from a belt and pulley or from a lead typed directly. ComputeLinearAxis multiplies
// the current rates by it, while the request edits go the other way and divide a wanted rate in
// millimetres by it, giving the text for a revolutions field. Inputs that cannot be used come back
// as a sentence in the result, and no field is written here.
bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

// Both limits are allowed values. A text that is no number and a number out of range give the same
// nullopt, so one message from LengthRange covers both.
std::optional<double> LengthIn(std::string_view text, std::string_view separator) {
  const auto length = ParseReal(text, separator);
  if (!length || *length < kSmallestTravel || *length > kLargestTravel) return std::nullopt;
  return length;
}

std::string LengthRange(std::string_view what, std::string_view separator) {
  return std::string(what) + " must be a number from " +
         GeneralNumberText(kSmallestTravel, separator) + " to " +
         GeneralNumberText(kLargestTravel, separator) + " mm.";
}

Travel BeltTravel(const TravelInputs& inputs, std::string_view separator) {
  const auto pitch = LengthIn(inputs.belt_pitch, separator);
  if (!pitch) return {std::nullopt, LengthRange("The belt pitch", separator)};
  const auto teeth = ParseReal(inputs.pulley_teeth, separator);
  // Comparing with the truncated value refuses fractions: 20 passes, 20.5 truncates to 20 and
  // fails.
  if (!teeth || *teeth < 1 || *teeth > kLargestPulleyTeeth || std::trunc(*teeth) != *teeth) {
    return {std::nullopt, "The pulley's teeth must be a whole number from 1 to " +
                              IntegerText(kLargestPulleyTeeth) + "."};
  }
  // A pitch of 2 mm and 20 teeth give 40 mm. The pitch is at least kSmallestTravel and the teeth
  // at least 1, so only the upper limit is left to check, and it is checked on the rounded value
  // that later steps use.
  const Figure travel = MakeFigure(Mul(*pitch, *teeth), separator);
  if (travel.value > kLargestTravel) {
    return {std::nullopt, "The belt pitch times the pulley's teeth must not exceed " +
                              GeneralNumberText(kLargestTravel, separator) + " mm."};
  }
  return {travel, ""};
}

// The figures, once the travel is known.
LinearAxis Figures(const FieldModel& fields, const RegisterUnits& current, const Figure& travel) {
  const std::string& separator = fields.DecimalSeparator();
  const RateSetting setting = ReadRateSetting(fields);
  const double v = current.velocity.per_second.value;
  const double a = current.acceleration.per_second.value;
  // Both factors become Extended before the product, which could exceed a 32-bit integer. 16
  // microsteps and 400 full steps give 6400.
  const Extended microsteps_per_revolution =
      Mul(Extended(setting.microsteps), Extended(setting.full_steps));
  LinearAxis axis;
  axis.travel = travel;
  // Revolutions per second times millimetres per revolution: 2.5 at a travel of 40 gives 100 mm/s.
  axis.velocity = MakeFigure(Mul(v, travel.value), separator);
  axis.acceleration = MakeFigure(Mul(a, travel.value), separator);
  axis.microsteps_per_mm = MakeFigure(Div(microsteps_per_revolution, travel.value), separator);
  // The factor 1000 turns millimetres into micrometres: 40 * 1000 / 6400 is 6.25, while the line
  // above gives 6400 / 40 = 160 microsteps per mm.
  axis.microstep_length =
      MakeFigure(Div(Mul(travel.value, 1000), microsteps_per_revolution), separator);
  return axis;
}

LinearRequestEdit RequestEdit(FieldId field, std::string_view what, std::string_view request,
                              const TravelInputs& inputs, std::string_view separator) {
  // The travel is checked before the request, so its problem is the one reported when both are
  // bad.
  const Travel travel = TravelPerRevolution(inputs, separator);
  if (!travel.millimetres) return {field, "", travel.problem};
  const auto value = ParseReal(request, separator);
  if (!value) return {field, "", "The " + std::string(what) + " is not a number."};
  if (*value < 0) return {field, "", "The " + std::string(what) + " must not be negative."};
  try {
    // Divides by the figure's rounded value, the one shown: 100 mm/s at 40 mm gives the text
    // "2.5". The result is not clamped to the field's range here.
    const double revolutions = ToDouble(Div(*value, travel.millimetres->value));
    return {field, GeneralNumberText(revolutions, separator), ""};
  } catch (const ArithmeticFault&) {
    return {field, "", "The " + std::string(what) + " is too large."};
  }
}

}  // namespace

Travel TravelPerRevolution(const TravelInputs& inputs, std::string_view separator) {
  if (inputs.source == TravelSource::Belt) {
    // Only two blank entries count as no travel given. With one filled in, BeltTravel runs and its
    // message names the entry that needs correcting.
    if (IsBlank(inputs.belt_pitch) && IsBlank(inputs.pulley_teeth)) {
      return {std::nullopt, "No travel per revolution given."};
    }
    return BeltTravel(inputs, separator);
  }
  if (IsBlank(inputs.lead)) return {std::nullopt, "No travel per revolution given."};
  const auto lead = LengthIn(inputs.lead, separator);
  if (!lead) return {std::nullopt, LengthRange("The travel per revolution", separator)};
  return {MakeFigure(*lead, separator), ""};
}

namespace {

// The figures for the travel the inputs give, from the register units
// `units` yields; where the inputs give no travel, or the arithmetic faults,
// the note that says why. The units are asked for only once the travel is
// known.
template <class Units>
LinearAxis FiguresOrNote(const FieldModel& fields, const TravelInputs& inputs, Units units) {
  LinearAxis none;
  const Travel travel = TravelPerRevolution(inputs, fields.DecimalSeparator());
  if (!travel.millimetres) {
    none.unavailable = travel.problem;
    return none;
  }
  try {
    // units() is called inside the try, so a fault while previewing the registers also ends as a
    // note instead of reaching the caller.
    return Figures(fields, units(), *travel.millimetres);
  } catch (const ArithmeticFault& fault) {
    none.unavailable = NotAvailableNote(fault);
    return none;
  }
}

}  // namespace

LinearAxis ComputeLinearAxis(const FieldModel& fields, const RegisterUnits& current,
                             const TravelInputs& inputs) {
  // The explicit reference return type avoids copying the caller's units; a plain lambda would
  // return them by value.
  return FiguresOrNote(fields, inputs, [&current]() -> const RegisterUnits& { return current; });
}

LinearAxis ComputeLinearAxis(const FieldModel& fields, const TravelInputs& inputs) {
  // The previewed units are a temporary that lives until Figures returns, and Figures keeps no
  // reference to it.
  return FiguresOrNote(fields, inputs, [&fields] { return PreviewRegisterUnits(fields); });
}

LinearRequestEdit VelocityRequestEdit(std::string_view mm_per_second, const TravelInputs& inputs,
                                      std::string_view separator) {
  // Millimetres per second over millimetres per revolution leaves revolutions per second, hence
  // EditRPS. The acceleration request ends at EditRPS_s for the same reason.
  return RequestEdit(FieldId::EditRPS, "velocity in mm/s", mm_per_second, inputs, separator);
}

LinearRequestEdit AccelerationRequestEdit(std::string_view mm_per_second_squared,
                                          const TravelInputs& inputs, std::string_view separator) {
  return RequestEdit(FieldId::EditRPS_s, "acceleration in mm/s²", mm_per_second_squared, inputs,
                     separator);
}

}  // namespace zorvex
