// SPDX-License-Identifier: MIT
// The Details window brought up to date by a Calculate: from pressing
// Calculate to the calculator and the Details window repainted, against the
// same without the Details window open. Headless unless a platform is given.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "DetailsWindow.h"
#include "ZorvexCalcMain.h"

namespace {

using zorvex::FieldId;

// Each run alternates between two velocity requests, so that every figure,
// the marked rows and the chart change.
void CalculateToDetailsRepainted(benchmark::State& state) {
  const bool with_details = state.range(0) != 0;
  TFormZorvexCalc window;
  window.show();
  DetailsWindow* details = with_details ? window.OpenDetails() : nullptr;
  if (details) details->findChild<QLineEdit*>("DetailsLead")->setText("5");
  QCoreApplication::processEvents();
  auto* button = window.findChild<QPushButton*>("BtnCalculate");
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    window.Calc().Type(FieldId::EditRPS, run++ % 2 ? "1" : "25");
    window.Calc().Leave(FieldId::EditRPS);
    window.Calc().Type(FieldId::EditRPS_s, run % 2 ? "3" : "700");
    window.Calc().Leave(FieldId::EditRPS_s);
    window.repaint();
    if (details) details->repaint();
    state.ResumeTiming();
    button->click();
    window.repaint();
    if (details) details->repaint();
  }
}
BENCHMARK(CalculateToDetailsRepainted)
    ->ArgName("details")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
