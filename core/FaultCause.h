// SPDX-License-Identifier: MIT
// Why a Calculate run faulted, in the user's terms.
//
// A fault's own description ("Invalid floating point operation") says what
// the arithmetic met, not which input led to it. The causes name the input:
// a setting the run divides by that reads as 0, or a request far beyond its
// range calculated as typed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Arithmetic.h"
#include "Calculator.h"

namespace zorvex {

struct FaultCause {
  FieldId field;         // the field whose value leads to the fault
  std::string sentence;  // "the clock frequency is 0 Hz"
};

// The causes the fields show after a run that `fault` ended, in window order;
// none when the fields show no cause.
std::vector<FaultCause> FaultCauses(const ArithmeticFault& fault, const Calculator& calculator);

// The fault's own description, then each cause after a "; ":
// "Invalid floating point operation; the clock frequency is 0 Hz".
std::string DescribeFault(const ArithmeticFault& fault, const Calculator& calculator);

// The same, each cause followed by what `annotate` adds to it, such as
// where its value came from: "...; the clock frequency is 0 Hz (--clock=0)".
std::string DescribeFault(const ArithmeticFault& fault, const Calculator& calculator,
                          const std::function<std::string(const FaultCause&)>& annotate);

}  // namespace zorvex
