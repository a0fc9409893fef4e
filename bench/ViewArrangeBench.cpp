// Placing models on the plate as the window does when it loads them, one core:
//   build/bin/bench_view_arrange [--benchmark_filter=...]
// BM_Arrange20Cubes: twenty 40 mm cubes (the test data's 10 mm cube grown), each parked
// off the plate, dropped onto it and then centred (the first) or put at the free spot
// nearest the centre (the others), on the 210 x 200 mm plate of TP-100. The plate holds
// fewer, so the last ones take the search's slow road (no free spot: least overlap);
// "marked" counts those left overlapping and marked out of range.
// BM_BenchyLoadToPlaced: the benchmark model (BenchModel.h: benchy.stl beside the project,
// else the fluted vase the build makes) read and centred, then a second copy arranged beside it. BM_BenchyPlaced: the same without the file read.
// The view needs no GL context for any of this; it runs on Qt's offscreen platform.
#include "common/Diagnostics.h"
#include "model/ModelIO.h"
#include "model/Volume.h"
#include "profile/MachineProfile.h"
#include "profile/Profile.h"
#include "tests/view/FakeViewerHost.h"
#include "tools/bench-model/BenchModel.h"
#include "view/VboVolume.h"
#include "view/Viewer.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <vector>

namespace {

// The printer model's own machine record, as the window loads it.
bool useTp100()
{
  return MachineProfile().SetMachineDataDefault2(
      TAVIKP_SOURCE_DIR "/resources/profile/TP-100/machine_setting_value.ini", &Profile::machineProfile);
}

// The test data's 10 mm cube, grown to the given side.
Volume cube(double side)
{
  std::vector<Volume> loaded;
  ModelIO reader;
  if (!reader.loadModel(TAVIKP_SOURCE_DIR "/tests/data/model/cube_ascii.stl", loaded) || loaded.empty())
    return Volume();
  loaded.front().scaleOringPts(side / 10.0, side / 10.0, side / 10.0);
  return loaded.front();
}

// A window's scene and its view on the TP-100 bed.
struct Scene {
  FakeViewerHost host;
  Viewer viewer{nullptr};

  Scene()
  {
    viewer.mainWindow = &host;
    viewer.document = &host;
    viewer.setMode(ViewMode::Normal);
    viewer.setMachineSize();
  }

  // Appends a model and places it as the window does after loading it.
  void add(const Volume& model)
  {
    host.dataStorage.volumes.push_back(model);
    host.dataStorage.volumes.back().init();
    const int n = static_cast<int>(host.dataStorage.volumes.size());
    viewer.selectVolume(n - 1);
    VboVolume* view = viewer.getSelectedVolume();
    view->frame.setPosition(-1000, -1000, 0);
    viewer.OnPlatform();
    if (n == 1)
      viewer.BedCenter();
    else
      viewer.arrangeSelectedVolume();
    viewer.OnPlatform();
    view->referenceFrame.setPosition(view->frame.position());
  }
};

void BM_Arrange20Cubes(benchmark::State& state)
{
  const Volume model = cube(40);
  if (model.faces.empty()) {
    state.SkipWithError("tests/data/model/cube_ascii.stl is missing or unreadable");
    return;
  }
  int outOfRange = 0;
  for (auto _ : state) {
    Scene scene;
    for (int i = 0; i < 20; ++i) scene.add(model);
    outOfRange = 0;
    for (const Volume& volume : scene.host.dataStorage.volumes) outOfRange += volume.vbo.outOfRange ? 1 : 0;
  }
  state.counters["marked"] = outOfRange;
}
BENCHMARK(BM_Arrange20Cubes)->Unit(benchmark::kMillisecond)->MinTime(2.0);

const std::vector<Volume>* benchy()
{
  static std::vector<Volume> volumes;
  static bool tried = false;
  if (!tried) {
    tried = true;
    ModelIO reader;
    if (!reader.loadModel(benchModel().localPath().constData(), volumes)) volumes.clear();
  }
  return volumes.empty() ? nullptr : &volumes;
}

void BM_BenchyLoadToPlaced(benchmark::State& state)
{
  if (!benchy()) {
    state.SkipWithError("the benchmark model is missing or unreadable");
    return;
  }
  const QByteArray path = benchModel().localPath();
  for (auto _ : state) {
    Scene scene;
    for (int copy = 0; copy < 2; ++copy) {
      std::vector<Volume> loaded;
      ModelIO reader;
      reader.loadModel(path.constData(), loaded);
      scene.add(loaded.front());
    }
  }
}
BENCHMARK(BM_BenchyLoadToPlaced)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BenchyPlaced(benchmark::State& state)
{
  const std::vector<Volume>* model = benchy();
  if (!model) {
    state.SkipWithError("the benchmark model is missing or unreadable");
    return;
  }
  for (auto _ : state) {
    Scene scene;
    scene.add(model->front());
    scene.add(model->front());
  }
}
BENCHMARK(BM_BenchyPlaced)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!useTp100()) {
    std::fprintf(stderr, "the TP-100 machine record is missing or unreadable\n");
    return 1;
  }
  // The placement tools' progress lines would mix with the table.
  ScopedDiagnosticStream quiet(nullptr);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
