// SPDX-License-Identifier: MIT
// What a section of the details shows in place of its figures when the
// fields as they stand make one of its formulas fault (a full-steps text of
// "0" not yet left, say): the fault named, never a half-filled section.
#pragma once

#include <string>

#include "Arithmetic.h"

namespace zorvex {

inline std::string NotAvailableNote(const ArithmeticFault& fault) {
  return std::string("Not available with the fields as they are: ") + fault.what() + ".";
}

}  // namespace zorvex
