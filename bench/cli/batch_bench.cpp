// SPDX-License-Identifier: MIT
// The parts of a batch line and of a sweep row: reading the arguments, the
// calculation, and the answer as one JSON line; then whole lines and rows.
// The goal, about 30 us a line output included, is measured end to end by
// batch_bench.py; these show where the time goes.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "Batch.h"
#include "Calculation.h"
#include "CommandLine.h"
#include "JsonAnswer.h"
#include "Sweep.h"

using namespace zorvex;
using namespace zorvex::cli;

namespace {

const std::vector<std::string> kArguments{"--rpm=551", "--rpm-s=4663"};

CommandLine Parsed(const std::vector<std::string>& arguments) {
  return std::get<CommandLine>(ParseCommandLine(arguments, "."));
}

}  // namespace

static void BM_ParseArguments(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ParseCommandLine(kArguments, "."));
}
BENCHMARK(BM_ParseArguments);

static void BM_Calculate(benchmark::State& state) {
  const CommandLine command_line = Parsed(kArguments);
  for (auto _ : state) {
    Calculator calculator;
    benchmark::DoNotOptimize(Calculate(command_line, calculator));
  }
}
BENCHMARK(BM_Calculate);

static void BM_AnswerAsJsonLine(benchmark::State& state) {
  const CommandLine command_line = Parsed(kArguments);
  Calculator calculator;
  const RunReport report = Calculate(command_line, calculator);
  std::string line;
  for (auto _ : state) {
    line.clear();
    JsonStream json(line);
    OpenAnswer(json, calculator, report);
    json.CloseObject();
    benchmark::DoNotOptimize(line.data());
  }
}
BENCHMARK(BM_AnswerAsJsonLine);

static void BM_BatchLine(benchmark::State& state) {
  std::string input;
  for (int i = 0; i < 1000; ++i) {
    input += "[\"--rpm=" + std::to_string(1 + i % 3000) +
             "\",\"--rpm-s=" + std::to_string(1 + (i * 7) % 5000) + "\"]\n";
  }
  for (auto _ : state) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    RunBatch(in, out, err, ".");
    benchmark::DoNotOptimize(out.str());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_BatchLine)->Unit(benchmark::kMillisecond);

static void BM_SweepRow(benchmark::State& state) {
  const CommandLine command_line =
      Parsed({"--sweep=rpm:1:3000:3", "--rpm-s=1000", "--format=json"});
  for (auto _ : state) {
    std::ostringstream out;
    std::ostringstream err;
    benchmark::DoNotOptimize(RunSweep(command_line, out, err));
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_SweepRow)->Unit(benchmark::kMillisecond);

static void BM_NewWindow(benchmark::State& state) {
  for (auto _ : state) {
    Calculator calculator;
    benchmark::DoNotOptimize(&calculator);
  }
}
BENCHMARK(BM_NewWindow);
