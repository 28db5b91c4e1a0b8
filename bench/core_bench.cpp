// Speed of the calculation core: field reads and writes, and a whole run.
#include <benchmark/benchmark.h>

#include "Calculator.h"

using namespace zorvex;

static void BM_WriteFloatField(benchmark::State& state) {
  FieldModel model;
  Field& field = model[FieldId::EditMicrostepFreq];
  double value = 1000.40435791015625;
  for (auto _ : state) {
    field.WriteFloat(value);
    value = value == 1000.40435791015625 ? 62.525272369384766 : 1000.40435791015625;
  }
}
BENCHMARK(BM_WriteFloatField);

// A read of a text not read before (a repeated read of the same text is cached).
static void BM_ReadFloatField(benchmark::State& state) {
  FieldModel model;
  Field& field = model[FieldId::EditMicrostepFreq];
  const char* texts[] = {"1000.40435791016", "62.525272369385"};
  int i = 0;
  for (auto _ : state) {
    field.SetText(texts[i ^= 1]);
    benchmark::DoNotOptimize(field.ReadFloat());
  }
}
BENCHMARK(BM_ReadFloatField);

// A velocity and an acceleration typed, then Calculate.
static void BM_CalculateRunWithBothSearches(benchmark::State& state) {
  Calculator calc;
  const char* velocities[] = {"1000", "100000"};
  int i = 0;
  for (auto _ : state) {
    // Typing costs little next to the run; pausing the clock would cost more.
    calc.Type(FieldId::EditMicrostepFreq, velocities[i ^= 1]);
    calc.Type(FieldId::EditMicrostepHz_s, "1000");
    calc.PressCalculate();
  }
}
BENCHMARK(BM_CalculateRunWithBothSearches)->Repetitions(5)->ReportAggregatesOnly(true);
