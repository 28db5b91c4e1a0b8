// SPDX-License-Identifier: MIT
// Speed of the calculation core: field reads and writes, a whole run, the
// details of a run, the link and the C header, the extended type's
// operations and the elision of long number texts.
#include <benchmark/benchmark.h>

#include <string>

#include "Calculator.h"
#include "Details.h"
#include "Extended.h"
#include "LinkFragment.h"
#include "NumberElision.h"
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

// Eliding a number text to a field's width: every text the fields can show
// is at most 40 characters, but a paste can be any length. The texts are of
// the shapes that make the search longest: all digits, a long fraction, and
// a fraction with an exponent.
static std::string LongNumberText(std::size_t length, int shape) {
  switch (shape) {
    case 0:
      return std::string(length, '9');
    case 1:
      return "1." + std::string(length - 2, '3');
    default:
      return "-0.0" + std::string(length - 8, '7') + "E-12";
  }
}

static void BM_ElideFortyCharacters(benchmark::State& state) {
  const std::string text = LongNumberText(40, static_cast<int>(state.range(0)));
  const auto max_chars = static_cast<std::size_t>(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(ElideNumberText(text, max_chars));
}
BENCHMARK(BM_ElideFortyCharacters)
    ->ArgsProduct({{0, 1, 2}, {2, 12, 39}})
    ->Unit(benchmark::kMicrosecond);

static void BM_ElideLongText(benchmark::State& state) {
  const std::string text =
      LongNumberText(static_cast<std::size_t>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(ElideNumberText(text, 12));
}
BENCHMARK(BM_ElideLongText)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);
