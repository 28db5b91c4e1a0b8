// SPDX-License-Identifier: MIT
// Speed of the calculation core: field reads and writes, a whole run, the
// details of a run, and the extended type's operations.
#include <benchmark/benchmark.h>

#include "Calculator.h"
#include "Details.h"
#include "Extended.h"
#include "LinkFragment.h"
#include "RegisterCHeader.h"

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

// Reading a pasted link of n bytes: pairs not used, repeated keys and
// encoded texts, the worst the notices and the decoding meet. The time
// grows linearly with n.
static void BM_ParseLongLink(benchmark::State& state) {
  std::string link = "file:///usr/share/zorvexcalc/index.html#";
  while (link.size() < static_cast<std::size_t>(state.range(0))) {
    link += "bogus=1&v=%31%30%34%39&uhz=1000%2C4&&x&";
  }
  for (auto _ : state) benchmark::DoNotOptimize(ParseLink(link));
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * link.size()));
}
BENCHMARK(BM_ParseLongLink)->RangeMultiplier(16)->Range(1 << 8, 1 << 20)->Complexity(benchmark::oN);

// The page's link after a Calculate, written and read back.
static void BM_LinkOfACalculatedState(benchmark::State& state) {
  Calculator calc;
  calc.Type(FieldId::EditMicrostepFreq, "1000");
  calc.Type(FieldId::EditMicrostepHz_s, "1000");
  calc.PressCalculate();
  for (auto _ : state) benchmark::DoNotOptimize(ParseLink(FormatLinkFragment(calc)));
}
BENCHMARK(BM_LinkOfACalculatedState);

// The C header, with the run that gives the physical values of its registers.
static void BM_RegistersAsCHeader(benchmark::State& state) {
  Calculator calc;
  calc.Type(FieldId::EditMicrostepFreq, "1000");
  calc.Type(FieldId::EditMicrostepHz_s, "1000");
  calc.PressCalculate();
  for (auto _ : state) benchmark::DoNotOptimize(RegistersAsCHeader(calc));
}
BENCHMARK(BM_RegistersAsCHeader);

// Every section of the details of a run with both searches, a linear axis
// included: what the faces compute after each Calculate.
static void BM_DetailsOfARun(benchmark::State& state) {
  Calculator calc;
  calc.Type(FieldId::EditMicrostepFreq, "1000");
  calc.Type(FieldId::EditMicrostepHz_s, "1000");
  calc.PressCalculate();
  DetailsInputs inputs;
  inputs.travel.lead = "8";
  for (auto _ : state) benchmark::DoNotOptimize(ComputeDetails(calc, inputs));
}
BENCHMARK(BM_DetailsOfARun)->Repetitions(5)->ReportAggregatesOnly(true);

static void BM_ExtendedSqrt(benchmark::State& state) {
  Extended x = 2;
  for (auto _ : state) x = (x + 1).Sqrt();
  benchmark::DoNotOptimize(x);
}
BENCHMARK(BM_ExtendedSqrt);

// The extended type's operations, on operands of the run's magnitudes.
// Each step depends on the last, so the figures are latencies.
static void BM_ExtendedAdd(benchmark::State& state) {
  Extended x = 1000.40435791015625, step = 0.0625;
  for (auto _ : state) {
    x = x + step;
    step = -step;
  }
  benchmark::DoNotOptimize(x);
}
BENCHMARK(BM_ExtendedAdd);

static void BM_ExtendedMultiply(benchmark::State& state) {
  Extended x = 1000.40435791015625, factor = 1.0000001;
  for (auto _ : state) x = x * factor;
  benchmark::DoNotOptimize(x);
}
BENCHMARK(BM_ExtendedMultiply);

static void BM_ExtendedDivide(benchmark::State& state) {
  Extended x = 1000.40435791015625, divisor = 1.0000001;
  for (auto _ : state) x = x / divisor;
  benchmark::DoNotOptimize(x);
}
BENCHMARK(BM_ExtendedDivide);

static void BM_ExtendedToDouble(benchmark::State& state) {
  Extended x = Extended(1000.40435791015625) / 3;
  for (auto _ : state) benchmark::DoNotOptimize(static_cast<double>(x));
}
BENCHMARK(BM_ExtendedToDouble);

static void BM_ExtendedDecimalImage(benchmark::State& state) {
  Extended x = Extended(1000.40435791015625) / 3;
  for (auto _ : state) benchmark::DoNotOptimize(x.Image());
}
BENCHMARK(BM_ExtendedDecimalImage);

// Magnitudes beyond 1e18 and below 1e-10 take the big-integer path.
static void BM_ExtendedDecimalImageOfATinyValue(benchmark::State& state) {
  Extended x = Extended(1e-300) / 3;
  for (auto _ : state) benchmark::DoNotOptimize(x.Image());
}
BENCHMARK(BM_ExtendedDecimalImageOfATinyValue);
