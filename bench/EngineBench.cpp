// Speed of the slicing stages on the benchmark model, one core:
//   taskset -c 0 build/bin/bench_engine [--benchmark_filter=...]
// The model is the benchmark model (BenchModel.h), placed in the middle of the TP-100's bed and
// sliced with its easy "normal" PLA profile (0.2 mm layers, 20 % infill) and the chosen
// support placement and adhesion (1 skirt, 2 brim, 3 raft). Before the benchmarks the
// program runs the stages once with a skirt and prints each stage's processor time.
#include "bench/BenchyJob.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Placement, support grid, slicing, support layers, raft lift, walls, skins and sparse
// regions, wipe tower, skirt and raft with the bed check: processing as the slice action
// runs it.
void BM_ProcessingBenchy(benchmark::State& state)
{
  BenchyJob job;
  if (!job.prepare(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)))) {
    state.SkipWithError("the benchmark model or the TP-100 profiles are missing");
    return;
  }
  // The stages report their times at every run; the table is what counts here.
  ScopedDiagnosticStream quiet(nullptr);
  for (auto _ : state) {
    state.PauseTiming();
    job.reset();
    state.ResumeTiming();
    if (!job.processor.processing(false)) {
      state.SkipWithError("processing failed");
      return;
    }
  }
  state.counters["layers"] = job.processor.layerCount;
}
BENCHMARK(BM_ProcessingBenchy)
    ->ArgNames({"support", "adhesion"})
    ->Args({0, 1})
    ->Args({2, 1})
    ->Args({0, 2})
    ->Args({0, 3})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(5.0);

}  // namespace

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  for (int support : {codeOf(SupportPlacement::None), codeOf(SupportPlacement::Everywhere)}) {
    BenchyJob job;
    if (!job.prepare(support, codeOf(AdhesionType::Skirt))) {
      std::fprintf(stderr, "the benchmark model or the TP-100 profiles are missing\n");
      return 1;
    }
    std::printf("--- stage times, support placement %d, skirt ---\n", support);
    job.processor.processing(false);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
