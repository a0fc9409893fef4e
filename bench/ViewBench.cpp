// Drawing speed of the 3D view with Mesa's software renderer, run by hand:
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1600x1200x24" build/bin/bench_view
// The model is the benchmark model (BenchModel.h: benchy.stl beside the project, else the
// fluted vase the build makes). Each timed step ends with glFinish, so the figures hold the rendering, not just the submission.
//
// camera:1 turns the camera a little before every frame, as dragging with the right
// button does, so nothing drawn before can be reused; camera:0 repaints a still scene.
// --save-frames=FOLDER writes the boat's frames as PNG files instead of timing anything.
//
// BM_BenchyPass times each pass of a turning frame on its own (scene: plate and models;
// picking: the colour-coded image; outline: the selection outline post-process;
// overlays: corner axis and file names).
#include "bench/BenchyJob.h"
#include "common/Diagnostics.h"
#include "engine/SliceSequence.h"
#include "model/ModelIO.h"
#include "model/Volume.h"
#include "profile/Profile.h"
#include "tests/view/FakeViewerHost.h"
#include "tools/bench-model/BenchModel.h"
#include "view/Viewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGLViewer/manipulatedCameraFrame.h>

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

  // One pass of a normal-mode frame, with the matrices a frame gives it.
  enum class Pass { Scene, Picking, Outline, Overlays, LayerScene };
  void pass(Pass which, benchmark::State& state)
  {
    makeCurrent();
    preDraw();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    switch (which) {
      case Pass::Scene:
        drawGridBox();
        drawMeshs();
        break;
      case Pass::Picking:
        draw_FBO();
        break;
      case Pass::Outline: {
        // The scene pass leaves the mask in the stencil; it is timed as the scene.
        const bool maskInStencil = framebufferHasStencil();
        state.PauseTiming();
        drawMeshs(maskInStencil ? outlinedVolumes() : std::vector<VboVolume*>());
        glFinish();
        state.ResumeTiming();
        drawOutline2(maskInStencil);
        break;
      }
      case Pass::Overlays:
        drawCornerAxis();
        break;
      case Pass::LayerScene:
        drawGridBox();
        drawLayerMode();
        break;
    }
    glPopMatrix();
    glPopAttrib();
    if (which == Pass::Overlays) drawFileNameList();
    glFinish();
    doneCurrent();
  }

  // A small turn of the camera about its pivot, back and forth, as a drag makes.
  void turnCamera()
  {
    turnedLeft = !turnedLeft;
    const qglviewer::Quaternion turn(qglviewer::Vec(0, 0, 1), turnedLeft ? 0.01 : -0.01);
    camera()->frame()->rotateAroundPoint(turn, camera()->pivotPoint());
  }

  // Vertex buffer names of every model, to see that frames do not rebuild them.
  std::vector<GLuint> bufferIds() const
  {
    std::vector<GLuint> ids;
    for (const Volume& volume : document->dataStorage.volumes) ids.push_back(volume.vbo.vertexBuffer.bufferId());
    return ids;
  }

private:
  bool turnedLeft = false;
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
    viewer.document = &host;
    viewer.setMode(ViewMode::Normal);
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
  if (!ModelIO().loadModel(benchModel().localPath().constData(), volumes)) volumes.clear();
  return volumes;
}

// Built on first use and dropped before the application object goes.
std::unique_ptr<Scene> benchy;
std::unique_ptr<Scene> hundredModels;

// The boat alone in the middle of the plate; null when its file is missing.
std::unique_ptr<Scene> newBenchyScene()
{
  std::vector<Volume> volumes = loadBenchy();
  if (volumes.empty()) return nullptr;
  volumes.resize(1);
  return std::make_unique<Scene>(std::move(volumes), std::vector<qglviewer::Vec>{{105, 100, 24}});
}

Scene* benchyScene()
{
  if (!benchy) benchy = newBenchyScene();
  return benchy.get();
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

// Benchy in the layer view with its whole tool-path preview shown, above the grid and
// under its own ghost.
std::unique_ptr<Scene> benchyLayers;

Scene* benchyLayerScene()
{
  std::unique_ptr<Scene>& scene = benchyLayers;
  if (!scene) {
    scene = newBenchyScene();
    if (!scene) return nullptr;
    BenchyJob job;
    if (!job.prepare()) {
      scene.reset();
      return nullptr;
    }
    job.processor.gcode.setPreviewSink(&scene->viewer.vboPath);
    {
      ScopedDiagnosticStream quiet(nullptr);
      if (!SliceSequence(job.host, job.host.document, job.processor).run(job.configs)) {
        scene.reset();
        return nullptr;
      }
    }
    job.processor.gcode.setPreviewSink(nullptr);
    scene->host.commonProfile.layer_height.value = job.host.document.commonProfile.layer_height.value;
    scene->viewer.setMachineSize();
    scene->viewer.calc_PathOffset();
    scene->viewer.setMode(ViewMode::Layer);
    scene->viewer.layerNr = static_cast<int>(scene->viewer.vboPath.layers.size());
    scene->viewer.grabFramebuffer();
  }
  return scene.get();
}

enum BenchView { NormalView, SelectedView, LayerView };

Scene* benchySceneFor(int view)
{
  Scene* scene = view == LayerView ? benchyLayerScene() : benchyScene();
  if (scene && view != LayerView) scene->viewer.selectVolume(view == SelectedView ? 0 : -1);
  return scene;
}

// Whole frames: view 0 normal, 1 the boat selected (outline passes too), 2 the layer
// view with every layer of the preview; camera 0 still, 1 turning.
void BM_FrameBenchy(benchmark::State& state)
{
  Scene* scene = benchySceneFor(static_cast<int>(state.range(0)));
  if (!scene) {
    state.SkipWithError("the benchmark model or the TP-100 profiles are missing");
    return;
  }
  const bool turning = state.range(1) != 0;
  const std::vector<GLuint> buffers = scene->viewer.bufferIds();
  for (auto _ : state) {
    if (turning) scene->viewer.turnCamera();
    scene->viewer.frame();
  }
  reportRebuilds(state, buffers, scene->viewer);
}
BENCHMARK(BM_FrameBenchy)
    ->ArgNames({"view", "camera"})
    ->ArgsProduct({{NormalView, SelectedView, LayerView}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

// One pass of a frame while the camera turns: 0 scene, 1 picking image, 2 selection
// outline, 3 overlays, 4 the layer view's scene (preview and ghost); selected 0 or 1.
void BM_BenchyPass(benchmark::State& state)
{
  const auto pass = static_cast<TimedViewer::Pass>(state.range(0));
  const bool layers = pass == TimedViewer::Pass::LayerScene;
  Scene* scene = benchySceneFor(layers ? LayerView : state.range(1) ? SelectedView : NormalView);
  if (!scene) {
    state.SkipWithError("the benchmark model or the TP-100 profiles are missing");
    return;
  }
  for (auto _ : state) {
    scene->viewer.turnCamera();
    scene->viewer.pass(pass, state);
  }
}
BENCHMARK(BM_BenchyPass)
    ->ArgNames({"pass", "selected"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({3, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({3, 1})
    ->Args({4, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

void BM_PickingHundredModels(benchmark::State& state)
{
  Scene* scene = hundredModelScene();
  if (!scene) {
    state.SkipWithError("the benchmark model is missing or unreadable");
    return;
  }
  const std::vector<GLuint> buffers = scene->viewer.bufferIds();
  for (auto _ : state) {
    // Turned, so that each image is drawn anew.
    scene->viewer.turnCamera();
    scene->viewer.picking();
  }
  reportRebuilds(state, buffers, scene->viewer);
}
BENCHMARK(BM_PickingHundredModels)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_FrameHundredModels(benchmark::State& state)
{
  Scene* scene = hundredModelScene();
  if (!scene) {
    state.SkipWithError("the benchmark model is missing or unreadable");
    return;
  }
  const std::vector<GLuint> buffers = scene->viewer.bufferIds();
  for (auto _ : state) scene->viewer.frame();
  reportRebuilds(state, buffers, scene->viewer);
}
BENCHMARK(BM_FrameHundredModels)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Writes the boat's frames (normal, selected, layer view) as PNG files into folder, so
// that two builds can be compared pixel by pixel; false when one is missing.
bool saveFrames(const QString& folder)
{
  const std::pair<int, const char*> views[] = {
      {NormalView, "normal"}, {SelectedView, "selected"}, {LayerView, "layers"}};
  for (const auto& [view, name] : views) {
    Scene* scene = benchySceneFor(view);
    if (!scene || !scene->viewer.grabFramebuffer().save(folder + QStringLiteral("/benchy-%1.png").arg(name)))
      return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::fprintf(stderr, "bench_view needs a display: run it under xvfb-run\n");
    return 2;
  }
  QApplication app(argc, argv);
  // bench_view --save-frames=FOLDER: the frames only, no timing.
  const QString saveOption = QStringLiteral("--save-frames=");
  for (int i = 1; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    if (!argument.startsWith(saveOption)) continue;
    const bool saved = saveFrames(argument.mid(saveOption.size()));
    benchy.reset();
    benchyLayers.reset();
    return saved ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  benchy.reset();
  benchyLayers.reset();
  hundredModels.reset();
  return 0;
}
