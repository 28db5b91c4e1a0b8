// SPDX-License-Identifier: MIT
// The chip's settings as shell variable assignments, one KEY=value a line,
// safe to `source` in sh or bash:
//
//   # Zorvex register settings from Zorvex Calculator 1.0.0.
//   ZORVEX_CLOCK_HZ=16000000
//   ...
//   ZORVEX_PDIV=12
//   ZORVEX_MICROSTEP_HZ='1000.40435791016'
//   ...
//
// The nine integers of the C header under the same keys, as plain decimal
// integers, then the eight physical values the registers give as quoted
// decimal texts ("." as the separator). A value that cannot be written
// (RegisterSnapshot.h) is assigned the empty text, after a comment that says
// why, so that sourcing never leaves an earlier value in place. Nothing a
// field's text holds reaches the lines.
#pragma once

#include "RegisterSnapshot.h"

namespace zorvex {

RegisterExport RegistersAsShellVariables(const Calculator& calculator);

}  // namespace zorvex
