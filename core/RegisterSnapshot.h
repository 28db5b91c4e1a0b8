// SPDX-License-Identifier: MIT
// The chip's settings as the calculation reads them, checked for writing out
// as text to paste into firmware or a script.
//
// A value is written only when it is what the calculation uses and what the
// chip can hold:
// - an integer field is read as the calculation reads it; a text that is not
//   a number reads as the field's minimum, which is written, with a note;
// - a value outside the field's range (typed but not yet left, so not yet
//   clamped) is not written, with a note: the chip cannot hold it, and a
//   clamped value would not be what the calculation used;
// - PMul and PDiv follow from Pulse_Div, Ramp_Div and AMax, and are written
//   only when those three are;
// - the physical values are those the written registers give, in the digits
//   the fields show them, with "." as the decimal separator whatever the
//   locale; they are given only when every register is written. Where the
//   window shows other values (edits since the last Calculate), a note says so.
// No field's text is ever copied into the written forms.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Calculator.h"

namespace zorvex {

// Something the person copying the registers must be told.
struct ExportNote {
  enum class Kind {
    NotANumber,  // the field's text is not a number: its minimum is written
    OutOfRange,  // the value lies outside the field's range: not written
    NotShown,    // the window shows other values than the registers give
    Fault,       // the registers' physical values end in an arithmetic fault
  };
  Kind kind;
  FieldId field;
  std::string message;  // one sentence for the notice; may quote the field's text
};

// One of the nine integers written: the clock, the microsteps, the full
// steps, the six registers of the chip.
struct ExportedInteger {
  std::string name;                   // "PULSE_DIV": the key after the prefix "ZORVEX_"
  FieldId field;                      // the field it comes from (StaticPMul for PMul)
  std::optional<std::int64_t> value;  // empty: not written
  std::string why_not;  // when not written: why, with numbers only, never a field's text
};

// One of the eight physical values the registers give.
struct ExportedFigure {
  std::string name;  // "MICROSTEP_HZ"
  FieldId field;     // the field that shows it, whose label gives the unit
  // General number text with "." as the separator; empty when the integers
  // do not all hold values the chip can take.
  std::optional<std::string> text;
};

struct RegisterSnapshot {
  // In this order: CLOCK_HZ, MICROSTEPS, FULL_STEPS, PULSE_DIV, VELOCITY,
  // RAMP_DIV, AMAX, PMUL, PDIV.
  std::vector<ExportedInteger> integers;
  // In window order: MICROSTEP_HZ, FULLSTEP_HZ, RPS, RPM, MICROSTEP_HZ_PER_S,
  // FULLSTEP_HZ_PER_S, RPS_PER_S, RPM_PER_S.
  std::vector<ExportedFigure> figures;
  std::vector<ExportNote> notes;

  // Every integer and every physical value written.
  bool Complete() const;
};

RegisterSnapshot TakeRegisterSnapshot(const Calculator& calculator);

// A written form and what to tell the person who asked for it.
struct RegisterExport {
  std::string text;
  std::vector<ExportNote> notes;
  bool complete = false;  // every value written
};

}  // namespace zorvex
