// SPDX-License-Identifier: MIT
// The time from pressing Calculate to the last field repainted, with results
// that need their font fitted, and the cost of one fitting on its own.
// Runs headless unless a platform is given (QT_QPA_PLATFORM).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include "FittedNumber.h"
#include "ZorvexCalcMain.h"

namespace {

using zorvex::FieldId;

// Pulse_Div 15 and Velocity 1 or 2: the velocity fields get texts such as
// "1.16415321826935E-6", which are drawn fitted, and each run changes them.
void CalculateToRepainted(benchmark::State& state) {
  TFormZorvexCalc window;
  window.show();
  QCoreApplication::processEvents();
  auto* button = window.findChild<QPushButton*>("BtnCalculate");
  window.Calc().Type(FieldId::EditZvxPulseDiv, "15");
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    window.Calc().Type(FieldId::EditZvxVelocity, run++ % 2 ? "1" : "2");
    window.repaint();
    state.ResumeTiming();
    button->click();
    window.repaint();  // paints every control now, the fitted ones included
  }
}
BENCHMARK(CalculateToRepainted)->Unit(benchmark::kMillisecond)->UseRealTime();

void FitOneLongNumber(benchmark::State& state) {
  QFont font("Liberation Sans");
  font.setPixelSize(11);
  for (auto _ : state) {
    benchmark::DoNotOptimize(fitted_number::Fit(font, "1.16415321826935E-6", 82, "."));
  }
}
BENCHMARK(FitOneLongNumber)->Unit(benchmark::kMicrosecond);

}  // namespace
