// SPDX-License-Identifier: MIT
#include "RegisterShellVariables.h"

#include "CalculatorVersion.h"
#include "NumberText.h"

namespace zorvex {

namespace {

// Writes a register snapshot as shell assignments, integers first and physical values after them.
// Each entry gets its line even without a value: the key is then assigned nothing, which
// overwrites what an earlier sourcing set. For an integer, a comment line with the reason comes
// first.
std::string Assignment(const ExportedInteger& integer) {
  const std::string name = std::string("ZORVEX_") + integer.name;
  if (integer.value) return name + "=" + IntegerText(*integer.value) + "\n";
  return "# " + name + " is not written: " + integer.why_not + ".\n" + name + "=\n";
}

// General number texts hold only digits, ".", "E" and "-": nothing to escape.
std::string Assignment(const ExportedFigure& figure) {
  const std::string name = std::string("ZORVEX_") + figure.name;
  // The quotes appear only around an existing text; without one the line ends at "=".
  return name + "=" + (figure.text ? "'" + *figure.text + "'" : "") + "\n";
}

}  // namespace

RegisterExport RegistersAsShellVariables(const Calculator& calculator) {
  RegisterSnapshot snapshot = TakeRegisterSnapshot(calculator);
  std::string text = "# Zorvex register settings from Zorvex Calculator ";
  text += CalculatorVersion();
  text += ".\n";
  for (const ExportedInteger& integer : snapshot.integers) text += Assignment(integer);
  // One comment covers all the figures, since they carry no reasons of their own.
  if (!snapshot.Complete()) text += "# No physical values: not every setting could be written.\n";
  for (const ExportedFigure& figure : snapshot.figures) text += Assignment(figure);
  return {std::move(text), std::move(snapshot.notes), snapshot.Complete()};
}

}  // namespace zorvex
