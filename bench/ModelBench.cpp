// Speed of reading, saving and slicing the benchmark model; loading, and measuring the
// loaded model, on one thread and on every thread OpenMP is set to (BM_LoadBenchy/threads:1
// and /threads:0, BM_MeasureBenchy likewise); saving it as the window's STL and AMF:
//   build/bin/bench_model [--benchmark_filter=...]
// The model is the benchmark model (BenchModel.h: benchy.stl, binary STL of
// 225,154 facets, beside the project, else the fluted vase the build makes).
#include "common/Diagnostics.h"
#include "engine/SliceLayer.h"
#include "engine/Slicer.h"
#include "model/ModelIO.h"
#include "model/Volume.h"
#include "tools/bench-model/BenchModel.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <omp.h>

#include <sys/resource.h>

namespace {


double peakResidentMegabytes()
{
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The readers report what they load; keep the benchmark table readable.
bool loadQuietly(std::vector<Volume>& volumes)
{
  ScopedDiagnosticStream quiet(nullptr);
  return ModelIO().loadModel(benchModel().localPath().constData(), volumes);
}

// Read, weld, find the face neighbours and check the model, as loading a file does.
void BM_LoadBenchy(benchmark::State& state)
{
  const int allThreads = omp_get_max_threads();
  const int threads = state.range(0) > 0 ? static_cast<int>(state.range(0)) : allThreads;
  omp_set_num_threads(threads);
  for (auto _ : state) {
    std::vector<Volume> volumes;
    if (!loadQuietly(volumes)) {
      omp_set_num_threads(allThreads);
      state.SkipWithError("the benchmark model is missing or unreadable");
      return;
    }
    benchmark::DoNotOptimize(volumes.front().faces.data());
  }
  omp_set_num_threads(allThreads);
  state.counters["peak_rss_MB"] = peakResidentMegabytes();
  state.counters["threads"] = threads;
}
BENCHMARK(BM_LoadBenchy)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The model, loaded once; null, with the benchmark skipped, when it cannot be read.
Volume* slicedModel(benchmark::State& state)
{
  static std::vector<Volume> volumes;
  if (volumes.empty() && !loadQuietly(volumes)) {
    state.SkipWithError("the benchmark model is missing or unreadable");
    return nullptr;
  }
  Volume* volume = &volumes.front();
  volume->init();
  volume->min();
  volume->max();
  return volume;
}

// What runs between loading and slicing: the view's binding (centre and placed box), the
// boxes of both positions and the signed volume.
void BM_MeasureBenchy(benchmark::State& state)
{
  Volume* volume = slicedModel(state);
  if (!volume) return;
  const int allThreads = omp_get_max_threads();
  const int threads = state.range(0) > 0 ? static_cast<int>(state.range(0)) : allThreads;
  omp_set_num_threads(threads);
  for (auto _ : state) {
    volume->init();
    benchmark::DoNotOptimize(volume->minF());
    benchmark::DoNotOptimize(volume->maxF());
    benchmark::DoNotOptimize(volume->min());
    benchmark::DoNotOptimize(volume->max());
    benchmark::DoNotOptimize(ModelIO::calcVolume(volume));
  }
  omp_set_num_threads(allThreads);
  state.counters["threads"] = threads;
}
BENCHMARK(BM_MeasureBenchy)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Saving the placed model as one ASCII STL file, or as AMF, as File > Save model does: world
// positions, text and the file's replacement, into a fresh folder beside the build.
void BM_SaveBenchy(benchmark::State& state)
{
  Volume* volume = slicedModel(state);
  if (!volume) return;
  const bool amf = state.range(0) == 1;
  const QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/bench-save-XXXXXX"));
  const QByteArray path =
      (folder.path() + (amf ? QStringLiteral("/benchy.amf") : QStringLiteral("/benchy.stl"))).toUtf8();
  std::list<Volume> scene{*volume};
  scene.front().init();
  for (auto _ : state) {
    const bool written = amf ? ModelIO::writeVolumeAMF(path.constData(), scene)
                             : ModelIO::writeVolumeSTL_globalCoordinate(path.constData(), &scene.front());
    if (!written) {
      state.SkipWithError("cannot write the saved model");
      return;
    }
  }
  state.counters["file_MB"] = static_cast<double>(QFileInfo(QString::fromUtf8(path)).size()) / 1e6;
}
BENCHMARK(BM_SaveBenchy)->ArgName("amf")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Cutting into 0.2 mm planes and chaining each plane's polygons.
void BM_SliceBenchy(benchmark::State& state)
{
  Volume* volume = slicedModel(state);
  if (!volume) return;
  // The slicer reports its layer count at every run.
  ScopedDiagnosticStream quiet(nullptr);
  for (auto _ : state) {
    volume->slicer.run(100, 200, false, false, true);
    benchmark::DoNotOptimize(volume->slicer.layers.data());
  }
  state.counters["planes"] = static_cast<double>(volume->slicer.layers.size());
}
BENCHMARK(BM_SliceBenchy)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same plus the islands of every layer, as the engine's slicing stage does.
void BM_SliceBenchyWithParts(benchmark::State& state)
{
  Volume* volume = slicedModel(state);
  if (!volume) return;
  ScopedDiagnosticStream quiet(nullptr);
  for (auto _ : state) {
    volume->slicer.run(100, 200, false, false, true);
    std::vector<SliceLayer> layers(volume->slicer.layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i)
      Slicer::createLayerWithParts(layers[i], &volume->slicer.layers[i], 0);
    benchmark::DoNotOptimize(layers.data());
  }
}
BENCHMARK(BM_SliceBenchyWithParts)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
