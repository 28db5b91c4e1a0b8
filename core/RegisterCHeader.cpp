// SPDX-License-Identifier: MIT
#include "RegisterCHeader.h"

#include <algorithm>

#include "CalculatorVersion.h"
#include "NumberText.h"

namespace zorvex {

namespace {

// Turns a register snapshot into the text of a C header: a comment block with the physical values,
// then one line per integer inside an include guard. The snapshot is taken once, so both parts
// describe the same registers.
constexpr std::size_t kLabelColumn = 28;

// The physical values in the comment, one per line under the field's label.
std::string FiguresComment(const RegisterSnapshot& snapshot) {
  // Past this check every figure holds a text, which the dereference below relies on.
  if (!snapshot.Complete())
    return " *\n * No physical values: not every setting could be written.\n";
  std::string comment = " *\n * What these registers give:\n";
  for (const ExportedFigure& figure : snapshot.figures) {
    std::string label = SpecOf(figure.field).label;
    // Pads to 28 columns but keeps at least one blank: a 20-character label grows to 28, a
    // 30-character one to 31.
    label.resize(std::max(label.size() + 1, kLabelColumn), ' ');
    comment += " *   " + label + *figure.text + "\n";
  }
  return comment;
}

std::string Definition(const ExportedInteger& integer) {
  const std::string name = std::string("ZORVEX_") + integer.name;
  if (integer.value) return "#define " + name + " " + IntegerText(*integer.value) + "\n";
  return "#error \"" + name + " is not written: " + integer.why_not + "\"\n";
}

}  // namespace

RegisterExport RegistersAsCHeader(const Calculator& calculator) {
  RegisterSnapshot snapshot = TakeRegisterSnapshot(calculator);
  std::string text = "/* Zorvex register settings from Zorvex Calculator ";
  text += CalculatorVersion();
  text += ".\n" + FiguresComment(snapshot) + " */\n";
  text += "#ifndef ZORVEX_REGISTERS_H\n#define ZORVEX_REGISTERS_H\n\n";
  for (const ExportedInteger& integer : snapshot.integers) text += Definition(integer);
  text += "\n#endif /* ZORVEX_REGISTERS_H */\n";
  // Moving the notes out first does not affect Complete(), which reads only the integers and
  // figures.
  return {std::move(text), std::move(snapshot.notes), snapshot.Complete()};
}

}  // namespace zorvex
