// SPDX-License-Identifier: MIT
#include "FaultCause.h"

#include <array>
#include <optional>
#include <utility>

#include "NumberText.h"
#include "QuotedText.h"

namespace zorvex {

namespace {

// An input the run divides by, paired with the sentence that becomes the cause when it reads as 0.
struct Divisor {
  FieldId field;
  const char* when_zero;
};

// The inputs the run divides by, directly or through a quantity they scale.
constexpr std::array<Divisor, 3> kDivisors{{
    {FieldId::EditFClk, "the clock frequency is 0 Hz"},
    {FieldId::EditMotorFullSteps, "the motor has 0 full steps per revolution"},
    {FieldId::EditZvxAMax, "AMax is 0, so the acceleration is 0"},
}};

// A velocity or acceleration request outside its field's range, searched as
// typed: its values in the other units can lie beyond the double range.
std::optional<FaultCause> RequestOutOfRange(const Calculator& calculator) {
  const FieldId request = calculator.ActiveField();
  if (!IsVelocityField(request) && !IsAccelerationField(request)) return std::nullopt;
  const Field& field = calculator.Fields()[request];
  // A text that is no number has no value to set against the range, and a request within its range
  // does not explain an overflow, so neither gives a cause.
  if (!field.Reading().IsNumber() || field.Reading().IsInRange()) return std::nullopt;
  // The bounds are written with the field's own separator, so they match the quoted text.
  const std::string& separator = field.DecimalSeparator();
  return FaultCause{request, std::string("the requested ") + SpecOf(request).label + " " +
                                 QuoteText(field.Text()) + " lies outside its range " +
                                 GeneralNumberText(field.MinValue(), separator) + " to " +
                                 GeneralNumberText(field.MaxValue(), separator)};
}

}  // namespace

std::vector<FaultCause> FaultCauses(const ArithmeticFault& fault, const Calculator& calculator) {
  std::vector<FaultCause> causes;
  for (const Divisor& divisor : kDivisors) {
    // Checked for every kind of fault, since a zero divisor can end a run in more than one way:
    // 1/0 and 0/0 are different faults. Several zero settings give several causes, in the order of
    // the table.
    if (calculator.Fields()[divisor.field].ReadInteger() == 0) {
      causes.push_back({divisor.field, divisor.when_zero});
    }
  }
  if (fault.Kind() == FaultKind::Overflow) {
    if (auto cause = RequestOutOfRange(calculator)) causes.push_back(std::move(*cause));
  }
  return causes;
}

std::string DescribeFault(const ArithmeticFault& fault, const Calculator& calculator) {
  // An empty annotation leaves each sentence as it is, so both overloads share one format.
  return DescribeFault(fault, calculator, [](const FaultCause&) { return std::string(); });
}

std::string DescribeFault(const ArithmeticFault& fault, const Calculator& calculator,
                          const std::function<std::string(const FaultCause&)>& annotate) {
  std::string description = fault.what();
  // The causes are read from the fields at the time of this call, so an edit made since the run
  // can change them. With at least one cause, an empty `annotate` throws std::bad_function_call.
  for (const FaultCause& cause : FaultCauses(fault, calculator)) {
    description += "; " + cause.sentence + annotate(cause);
  }
  return description;
}

}  // namespace zorvex
