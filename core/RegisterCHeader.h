// SPDX-License-Identifier: MIT
// The chip's settings as a C header to paste into firmware.
//
//   /* Zorvex register settings from Zorvex Calculator 1.0.0.
//    *
//    * Microstep Freq. [Hz]         1000.40435791016
//    * ...
//    */
//   #ifndef ZORVEX_REGISTERS_H
//   #define ZORVEX_REGISTERS_H
//   #define ZORVEX_CLOCK_HZ 16000000
//   ...
//   #define ZORVEX_PDIV 12
//   #endif /* ZORVEX_REGISTERS_H */
//
// The values are plain decimal integers (C gives 16000000 a long where an int
// is too small). A value that cannot be written (RegisterSnapshot.h) becomes
// an #error line that says why, so that the header never compiles to
// something the calculation did not use.
#pragma once

#include "RegisterSnapshot.h"

namespace zorvex {

RegisterExport RegistersAsCHeader(const Calculator& calculator);

}  // namespace zorvex
