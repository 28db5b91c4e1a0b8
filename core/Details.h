// SPDX-License-Identifier: MIT
// The engineer's whole picture of the calculator's state, for every face to
// show alike: the register ranges, the last run's requests against their
// results, the profile of a move and the linear axis. Plain data; each
// number is a Figure (a double and its exact text).
#pragma once

#include <string>

#include "Calculator.h"
#include "LinearAxis.h"
#include "MotionProfile.h"
#include "RegisterRanges.h"
#include "RequestComparison.h"

namespace zorvex {

// What the person enters besides the calculator's fields, as texts read
// with the model's decimal separator.
struct DetailsInputs {
  std::string move_distance{kDefaultMoveDistance};  // revolutions
  TravelInputs travel;                              // none entered: no linear figures
};

struct Details {
  RegisterRanges ranges;
  RequestComparisons requests;
  MotionProfile profile;
  LinearAxis linear;
};

// All sections from the fields as they stand and the last run's requests.
// Never throws: a section the fields make fault says so instead.
Details ComputeDetails(const Calculator& calculator, const DetailsInputs& inputs);

}  // namespace zorvex
