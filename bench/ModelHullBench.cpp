// Speed of the hulls and of the overlap check on the benchmark model, one core:
//   build/bin/bench_model_hulls [--benchmark_filter=...]
// The model is the benchmark model (BenchModel.h: benchy.stl, binary STL of
// 225,154 facets, beside the project, else the fluted vase the build makes). The table goes to
// standard error; what the hull and the mesh reader report at every run is dropped.
#include "common/Diagnostics.h"
#include "model/ConvexHull2D.h"
#include "model/Convex_Hull.h"
#include "model/ModelIO.h"
#include "model/OctreeNode.h"
#include "model/StaticChull.h"
#include "model/Volume.h"
#include "tools/bench-model/BenchModel.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <list>

namespace {

const float kUp[3] = {0.0f, 0.0f, 1.0f};

// Loaded once; null when the file is missing.
Volume* benchy()
{
  static std::vector<Volume> volumes;
  static bool tried = false;
  if (!tried) {
    tried = true;
    ModelIO reader;
    if (reader.loadModel(benchModel().localPath().constData(), volumes)) volumes.front().init();
  }
  return volumes.empty() ? nullptr : &volumes.front();
}

// The model placed as loaded and moved by dx along x, with its world points written as
// the main window writes them before the check.
Volume placedCopy(const Volume& model, double dx)
{
  Volume copy = model;
  copy.worldPoints.clear();
  copy.worldPoints.reserve(copy.vertices.size());
  for (const VolumeVertex& v : copy.vertices)
    copy.worldPoints.emplace_back(v.loadedPos.x + dx, v.loadedPos.y, v.loadedPos.z);
  return copy;
}

// Lay-flat request: hull of the as-loaded points, ranking, rotation of the best facet.
void BM_StaticChullBenchy(benchmark::State& state)
{
  Volume* model = benchy();
  if (!model) {
    state.SkipWithError("the benchmark model is missing or unreadable");
    return;
  }
  std::size_t facets = 0;
  for (auto _ : state) {
    StaticChull hull;
    hull.model = model;
    float rotation[4];
    hull.run(rotation, kUp);
    facets = hull.facetList.size();
    benchmark::DoNotOptimize(rotation);
  }
  state.counters["points"] = static_cast<double>(model->vertices.size());
  state.counters["facets"] = static_cast<double>(facets);
}
BENCHMARK(BM_StaticChullBenchy)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The incremental hull: at most 100 iterations, each scanning every point per new face.
void BM_IncrementalHullBenchy(benchmark::State& state)
{
  Volume* model = benchy();
  if (!model) {
    state.SkipWithError("the benchmark model is missing or unreadable");
    return;
  }
  for (auto _ : state) {
    Convex_Hull hull;
    hull.model = model;
    float rotation[4];
    hull.run(rotation, kUp);
    benchmark::DoNotOptimize(rotation);
  }
}
BENCHMARK(BM_IncrementalHullBenchy)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FootprintBenchy(benchmark::State& state)
{
  Volume* model = benchy();
  if (!model) {
    state.SkipWithError("the benchmark model is missing or unreadable");
    return;
  }
  for (auto _ : state) {
    const std::vector<QVector2D> ring = ConvexHull2D().getConvexHull2D(model);
    benchmark::DoNotOptimize(ring.data());
  }
}
BENCHMARK(BM_FootprintBenchy)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The slice command's overlap check between two copies, the second moved along x by the
// argument in millimetres: 65 leaves a 5 mm gap, 20 makes the hulls cross, 0 puts one
// copy exactly on the other (every surface box is refined to the deepest level).
void BM_OverlapTwoBenchies(benchmark::State& state)
{
  Volume* model = benchy();
  if (!model) {
    state.SkipWithError("the benchmark model is missing or unreadable");
    return;
  }
  std::list<Volume> scene;
  scene.push_back(placedCopy(*model, 0.0));
  scene.push_back(placedCopy(*model, static_cast<double>(state.range(0))));
  std::size_t critical = 0;
  for (auto _ : state) {
    OctreeNode root;
    root.setModels_maxError(scene, 1.0, true);
    root.buildTree();
    root.getCriticalNodes();
    critical = root.criticalNodes.size();
  }
  state.counters["critical_nodes"] = static_cast<double>(critical);
}
BENCHMARK(BM_OverlapTwoBenchies)->Arg(65)->Arg(20)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  setDiagnosticStream(nullptr);
  benchmark::ConsoleReporter table;
  table.SetOutputStream(&std::cerr);
  table.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  return 0;
}
