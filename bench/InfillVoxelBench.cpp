// Cost of the crystal (voxel-plane) infill against line infill on the benchmark model:
//   build/bin/bench_infill_voxel
// The benchmark model (BenchModel.h) is placed on the TP-100's bed and processed with its easy
// "normal" PLA profile. Then every layer part's sparse region is
// filled once with lines (as infill pattern 2 plans them) and once with the crystal fill
// (pattern 4: the volume's walls planned once, then each layer's lines cut out). Wall
// clock times of the best of three runs.
#include "bench/BenchyJob.h"
#include "engine/Infill.h"
#include "engine/InfillVoxel.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

double seconds(std::chrono::steady_clock::time_point since)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  BenchyJob job;
  if (!job.prepare()) {
    std::fprintf(stderr, "the benchmark model or the TP-100 profiles are missing\n");
    return 1;
  }
  FFFProcessor& processor = job.processor;
  Volume& model = job.host.document.dataStorage.volumes.back();

  auto start = std::chrono::steady_clock::now();
  {
    ScopedDiagnosticStream quiet(nullptr);
    if (!processor.processing(false)) return 1;
  }
  const double processing = seconds(start);

  const ConfigSettings& c = processor.configs.front();
  const int spacing = c.sparseInfillLineDistance;
  std::printf("layers %zu, sparse line distance %d um, line width %d um, processing %.3f s\n", model.layers.size(),
              spacing, c.extrusionWidth, processing);
  double bestLine = 1e9, bestPlan = 1e9, bestCut = 1e9;
  std::size_t lineCount = 0, crystalCount = 0;
  for (int run = 0; run < 3; ++run) {
    start = std::chrono::steady_clock::now();
    lineCount = 0;
    for (std::size_t layer = 0; layer < model.layers.size(); ++layer) {
      const int width = layer == 0 ? c.layer0extrusionWidth : c.extrusionWidth;
      for (const SliceLayerPart& part : model.layers[layer].parts) {
        engine::Polygons fill;
        engine::generateLineInfill(part.sparseOutline, fill, width, spacing, c.infillOverlap, layer % 2 ? 135 : 45);
        lineCount += fill.size();
      }
    }
    bestLine = std::min(bestLine, seconds(start));

    InfillVoxel voxel;
    start = std::chrono::steady_clock::now();
    {
      ScopedDiagnosticStream quiet(nullptr);
      voxel.plan(&model, codeOf(InfillPattern::CrystalI), spacing);
    }
    bestPlan = std::min(bestPlan, seconds(start));
    start = std::chrono::steady_clock::now();
    crystalCount = 0;
    for (std::size_t layer = 0; layer < model.layers.size(); ++layer) {
      const int width = layer == 0 ? c.layer0extrusionWidth : c.extrusionWidth;
      const double z = (static_cast<double>(layer) * c.layerThickness + c.initialLayerThickness) * 0.001;
      for (const SliceLayerPart& part : model.layers[layer].parts) {
        engine::Polygons fill;
        voxel.generateInfill(part.sparseOutline, fill, width, c.infillOverlap, z);
        crystalCount += fill.size();
      }
    }
    bestCut = std::min(bestCut, seconds(start));
  }
  std::printf("line infill: %.3f s (%zu lines)\n", bestLine, lineCount);
  std::printf("crystal infill: planning %.3f s + layer lines %.3f s = %.3f s (%zu lines)\n", bestPlan, bestCut,
              bestPlan + bestCut, crystalCount);
  std::printf("processing + infill: lines %.3f s, crystal %.3f s, ratio %.2f\n", processing + bestLine,
              processing + bestPlan + bestCut, (processing + bestPlan + bestCut) / (processing + bestLine));
  return 0;
}
