// Speed of the two model analyses on the benchmark model, one core:
//   build/bin/bench_analysis
// the wall-thickness measure (slice, then every corner of every layer) and the
// orientation search (six candidates, each placed, support-estimated, sliced and
// measured). The 3D view's thumbnails are not taken, since no GL context exists here.
#include "bench/BenchyJob.h"

#include "engine/SupportGrid.h"
#include "model/PrintOptimum.h"
#include "model/VolumeAnalysis.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// The window as the analyses see it, with the real slicer and support estimate.
class BenchHost : public PrintOptimum::Host {
public:
  explicit BenchHost(HeadlessHost& window) : window(window) {}

  DataStorage& scene() override { return window.document.dataStorage; }
  SliceProfileForCommon& commonProfile() override { return window.document.commonProfile; }
  SliceProfile& analysisProfile() override { return profile; }
  ConfigSettings& analysisConfig() override { return config; }
  void sliceVolume(Volume& volume, int firstZ, int layerThickness, bool keepOpen, bool stitching, bool,
                   int repairFlags) override
  {
    Slicer::sliceIntoLayers(volume, firstZ, layerThickness, keepOpen, stitching, repairFlags);
  }
  void beginProgress(const QString&, const QString&, int) override {}
  void setProgress(int) override {}
  bool progressCanceled() override { return false; }
  void endProgress() override {}
  double estimateSupport(Volume& volume, int angle, int xy, int z, int expansion, double& overhang) override
  {
    return calSupportVol(window.document.dataStorage.supportStorage, &volume, angle, true, xy, z, expansion, overhang);
  }
  QImage thumbnail(int) override { return QImage(); }
  void placementChanged(int) override {}

private:
  HeadlessHost& window;
  SliceProfile profile;
  ConfigSettings config;
};

}  // namespace

int main(int argc, char** argv)
{
  // The profiles are found beside the program.
  QCoreApplication application(argc, argv);
  BenchyJob job;
  if (!job.prepare()) {
    std::fprintf(stderr, "the benchmark model or the profiles are missing\n");
    return 1;
  }
  ScopedDiagnosticStream quiet(nullptr);
  Volume& model = job.host.document.dataStorage.volumes.back();
  model.vbo.translate(105, 100, 0);
  model.vbo.translate(0, 0, -model.vbo.calc_min_real().z());
  BenchHost host(job.host);

  QElapsedTimer timer;
  timer.start();
  VolumeAnalysis analysis;
  analysis.mainWindow = &host;
  analysis.volume = &model;
  analysis.volumeIndex = 0;
  analysis.slicing();
  const qint64 sliced = timer.elapsed();
  analysis.calcThickness();
  analysis.assignPolygonColor(0.4);
  analysis.initializeOverhang();
  analysis.calcOverhangeRegion(60);
  const qint64 thickness = timer.elapsed();
  std::size_t corners = 0;
  for (const auto& layer : analysis.thickness)
    for (const auto& part : layer)
      for (const auto& polygon : part) corners += polygon.size();

  timer.restart();
  PrintOptimum search;
  const bool searched = search.optimize(&host, 0, job.host.document.commonProfile.support_angle.value,
                                        job.host.document.commonProfile.nozzle_size.value);
  const qint64 orientation = timer.elapsed();

  std::fprintf(stderr, "thickness and overhang analysis: %.3f s (slicing %.3f s, %zu layers, %zu corners)\n",
               thickness / 1000.0, sliced / 1000.0, model.layers.size(), corners);
  std::fprintf(stderr, "orientation search: %.3f s%s\n", orientation / 1000.0, searched ? "" : " (failed)");
  return searched ? 0 : 1;
}
