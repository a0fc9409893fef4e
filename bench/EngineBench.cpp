// Speed of the slicing stages on the benchmark model, one core:
//   taskset -c 0 build/bin/bench_engine [--benchmark_filter=...]
// The model is ../shared/bench/benchy.stl, placed in the middle of the TP-100's bed and
// sliced with its easy "normal" PLA profile (0.2 mm layers, 20 % infill) and the chosen
// support placement and adhesion (1 skirt, 2 brim, 3 raft). Before the benchmarks the
// program runs the stages once with a skirt and prints each stage's processor time.
#include "bench/QuietStdout.h"
#include "engine/HeadlessHost.h"
#include "engine/FFFProcessor.h"
#include "model/ModelIO.h"
#include "profile/Profile.h"
#include "profile/ProfileControl.h"
#include "profile/ProfileToConfig.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

namespace {

const char* benchyPath() { return TAVIKP_BENCH_DIR "/benchy.stl"; }

// The slicing set-up: printer model, profiles, settings, engine and the placed model.
struct Job {
  HeadlessHost host;
  std::vector<ConfigSettings> configs;
  FFFProcessor processor;
  std::vector<Point3> placed;  // world positions of the model on the bed

  bool prepare(int supportPlacement, int adhesion)
  {
    processor.mainWindow = &host;
    processor.storage = &host.dataStorage;
    Profile::params[1] = QStringLiteral("TP-100");
    std::vector<Volume> volumes;
    {
      QuietStdout quiet;
      ProfileControl control(&host.sliceProfiles, &host.commonProfile, &configs);
      if (!control.loadProfileByMachine(QStringLiteral("easy"), true)) return false;
      if (!ModelIO().loadModel(benchyPath(), volumes) || volumes.empty()) return false;
    }
    host.commonProfile.support_placement.value = supportPlacement;
    host.commonProfile.platform_adhesion.value = adhesion;
    for (std::size_t i = 0; i < configs.size(); ++i)
      ProfileToConfig().ConvertToConfig(&host.sliceProfiles[i], &host.commonProfile, &configs[i]);
    if (!processor.setConfig(configs)) return false;

    host.dataStorage.volumes.push_back(std::move(volumes.front()));
    Volume& model = host.dataStorage.volumes.back();
    model.init();
    for (VolumeVertex& vertex : model.vertices) {
      vertex.worldPos.x += 105000;
      vertex.worldPos.y += 100000;
      placed.push_back(vertex.worldPos);
    }
    return true;
  }

  // Puts the model back where it was placed, as the window does before every slice, and
  // marks it moved so that the support grid is rebuilt too.
  void reset()
  {
    Volume& model = host.dataStorage.volumes.back();
    for (std::size_t i = 0; i < placed.size(); ++i) model.vertices[i].worldPos = placed[i];
    model.changed = true;
    host.dataStorage.updateDataChange();
  }
};

// Placement, support grid, slicing, support layers, raft lift, walls, skins and sparse
// regions, wipe tower, skirt and raft with the bed check: processing as the slice action
// runs it.
void BM_ProcessingBenchy(benchmark::State& state)
{
  Job job;
  if (!job.prepare(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)))) {
    state.SkipWithError("benchy.stl or the TP-100 profiles are missing");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    job.reset();
    state.ResumeTiming();
    QuietStdout quiet;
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
  for (int support : {0, 2}) {
    Job job;
    if (!job.prepare(support, 1)) {
      std::fprintf(stderr, "benchy.stl or the TP-100 profiles are missing\n");
      return 1;
    }
    job.reset();
    std::printf("--- stage times, support placement %d, skirt ---\n", support);
    job.processor.processing(false);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
