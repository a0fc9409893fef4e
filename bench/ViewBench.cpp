// Drawing speed of the 3D view with Mesa's software renderer, run by hand:
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1600x1200x24" build/bin/bench_view
// The model is ../shared/bench/benchy.stl (225,154 facets). Each timed step ends with
// glFinish, so the figures hold the rendering, not just the submission.
#include "common/Diagnostics.h"
#include "model/ModelIO.h"
#include "model/Volume.h"
#include "profile/Profile.h"
#include "tests/view/FakeViewerHost.h"
#include "view/Viewer.h"

#include <QApplication>
#include <QElapsedTimer>

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <numeric>
#include <vector>

namespace {

// The view with its frame and its picking image callable one at a time.
class TimedViewer : public Viewer {
public:
  using Viewer::Viewer;

  // One frame as the widget paints it: background, plate, models, picking image,
  // outline, corner axis and names.
  void frame()
  {
    makeCurrent();
    paintGL();
    glFinish();
    doneCurrent();
  }

  // The picking image alone, with the camera of a frame.
  void picking()
  {
    makeCurrent();
    preDraw();
    draw_FBO();
    glFinish();
    doneCurrent();
  }

  // Vertex buffer names of every model, to see that frames do not rebuild them.
  std::vector<GLuint> bufferIds() const
  {
    std::vector<GLuint> ids;
    for (const Volume& volume : mainWindow->dataStorage.volumes) ids.push_back(volume.vbo.vertexBuffer.bufferId());
    return ids;
  }
};

// A shown view of the TP-100's plate holding the given models.
struct Scene {
  FakeViewerHost host;
  TimedViewer viewer{nullptr};

  explicit Scene(std::vector<Volume> models, const std::vector<qglviewer::Vec>& centres)
  {
    MachineData& machine = Profile::machineProfile;
    machine.machine_width.value = 210;
    machine.machine_depth.value = 200;
    machine.machine_height.value = 195;
    machine.default_cam_distance.value = 420;
    for (std::size_t i = 0; i < models.size(); ++i) {
      host.dataStorage.volumes.push_back(std::move(models[i]));
      Volume& volume = host.dataStorage.volumes.back();
      volume.init();
      volume.vbo.translate(centres[i].x, centres[i].y, centres[i].z);
    }
    viewer.mainWindow = &host;
    viewer.setMachineSize();
    viewer.resize(800, 600);
    viewer.show();
    // The first frame makes the context and uploads the models' buffers.
    viewer.grabFramebuffer();
  }
};

std::vector<Volume> loadBenchy()
{
  std::vector<Volume> volumes;
  ScopedDiagnosticStream quiet(nullptr);
  if (!ModelIO().loadModel(TAVIKP_BENCH_DIR "/benchy.stl", volumes)) volumes.clear();
  return volumes;
}

// Built on first use and dropped before the application object goes.
std::unique_ptr<Scene> benchy;
std::unique_ptr<Scene> hundredModels;

Scene* benchyScene()
{
  std::unique_ptr<Scene>& scene = benchy;
  if (!scene) {
    std::vector<Volume> volumes = loadBenchy();
    if (volumes.empty()) return nullptr;
    volumes.resize(1);
    scene = std::make_unique<Scene>(std::move(volumes), std::vector<qglviewer::Vec>{{105, 100, 24}});
  }
  return scene.get();
}

// The boat cut into 100 models of consecutive facets, on a 10 x 10 grid: the facet count
// of one benchy spread over a full plate of small models.
Scene* hundredModelScene()
{
  std::unique_ptr<Scene>& scene = hundredModels;
  if (!scene) {
    std::vector<Volume> volumes = loadBenchy();
    if (volumes.empty()) return nullptr;
    const Volume& boat = volumes.front();
    const int count = 100;
    const int facets = static_cast<int>(boat.faces.size());
    std::vector<Volume> pieces;
    std::vector<qglviewer::Vec> centres;
    for (int i = 0; i < count; ++i) {
      std::vector<int> faces(static_cast<std::size_t>(facets / count));
      std::iota(faces.begin(), faces.end(), i * (facets / count));
      pieces.push_back(boat.getPart(faces, 0));
      centres.emplace_back(15 + (i % 10) * 20, 15 + (i / 10) * 19, 10);
    }
    scene = std::make_unique<Scene>(std::move(pieces), centres);
  }
  return scene.get();
}

void reportRebuilds(benchmark::State& state, const std::vector<GLuint>& before, const TimedViewer& viewer)
{
  state.counters["buffers_rebuilt"] = before == viewer.bufferIds() ? 0 : 1;
}

void BM_FrameBenchy(benchmark::State& state)
{
  Scene* scene = benchyScene();
  if (!scene) {
    state.SkipWithError("benchy.stl is missing or unreadable");
    return;
  }
  scene->viewer.selectVolume(state.range(0) ? 0 : -1);
  const std::vector<GLuint> buffers = scene->viewer.bufferIds();
  for (auto _ : state) scene->viewer.frame();
  reportRebuilds(state, buffers, scene->viewer);
}
// 0: nothing selected; 1: the boat selected, so the outline passes run as well.
BENCHMARK(BM_FrameBenchy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_PickingHundredModels(benchmark::State& state)
{
  Scene* scene = hundredModelScene();
  if (!scene) {
    state.SkipWithError("benchy.stl is missing or unreadable");
    return;
  }
  const std::vector<GLuint> buffers = scene->viewer.bufferIds();
  for (auto _ : state) scene->viewer.picking();
  reportRebuilds(state, buffers, scene->viewer);
}
BENCHMARK(BM_PickingHundredModels)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_FrameHundredModels(benchmark::State& state)
{
  Scene* scene = hundredModelScene();
  if (!scene) {
    state.SkipWithError("benchy.stl is missing or unreadable");
    return;
  }
  const std::vector<GLuint> buffers = scene->viewer.bufferIds();
  for (auto _ : state) scene->viewer.frame();
  reportRebuilds(state, buffers, scene->viewer);
}
BENCHMARK(BM_FrameHundredModels)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::fprintf(stderr, "bench_view needs a display: run it under xvfb-run\n");
    return 2;
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  benchy.reset();
  hundredModels.reset();
  return 0;
}
