/*
 * Tries six fixed turns of one model and leaves costs and pictures in parallel vectors, indexed by
 * candidate, without picking a winner itself. optimize saves the orientation in the model's vbo
 * and the data a measurement overwrites in a SearchBackup; then for each candidate it turns,
 * places, estimates support, slices and sums thin regions. The steps pass results on through the
 * model, so their order matters: calcThickness reads the layers left by the latest slicing.
 * rotateModelSelected works on the model and the saved orientation that optimize left behind.
 */
#include "model/PrintOptimum.h"

#include "common/AppInfo.h"
#include "common/Diagnostics.h"
#include "model/DataStorage.h"
#include "model/Volume.h"
#include "profile/ConfigSettings.h"
#include "profile/ProfileToConfig.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

// What a search overwrites besides the placement: the model's world positions, box and
// layers, and the scene's support grid, which may hold the user's own support edits.
struct SearchBackup {
  std::vector<Point3> worldPositions;
  Point3 boxMin;
  Point3 boxMax;
  std::vector<SliceLayer> layers;
  std::vector<SlicerLayer> slicerLayers;
  SupportStorage supportGrid;

  SearchBackup(const Volume& volume, const DataStorage& scene)
      : boxMin(volume.boxMin),
        boxMax(volume.boxMax),
        layers(volume.layers),
        slicerLayers(volume.slicer.layers),
        supportGrid(scene.supportStorage)
  {
    worldPositions.reserve(volume.vertices.size());
    for (const VolumeVertex& vertex : volume.vertices) worldPositions.push_back(vertex.worldPos);
  }

  // Moves the layers and the grid out of the backup, so it serves one restore; optimize calls it
  // once on either way out.
  void restore(Volume& volume, DataStorage& scene)
  {
    for (std::size_t i = 0; i < worldPositions.size() && i < volume.vertices.size(); ++i)
      volume.vertices[i].worldPos = worldPositions[i];
    volume.boxMin = boxMin;
    volume.boxMax = boxMax;
    volume.layers = std::move(layers);
    volume.slicer.layers = std::move(slicerLayers);
    scene.supportStorage = std::move(supportGrid);
  }
};

// Shifts by minus the lowest z: a lowest point at -3 goes up by 3, one at 5 comes down by 5.
void dropOntoPlate(VolumePlacement& placement) { placement.translate(0.0, 0.0, -placement.calc_min_real().z()); }

}  // namespace

// Angle and axis belong together by index: candidate 0 turns by nothing, 1 to 3 about x, 4 and 5
// about y. The result vectors get their full size here because optimize assigns to them by index.
PrintOptimum::PrintOptimum()
    : rotationAngles{0, 180, 90, -90, 90, -90},
      rotationAxes{{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}},
      cost_supportFilamentLength(candidateCount, 0.0),
      cost_overhangLength(candidateCount, 0.0),
      cost_thicknessRigionLength(candidateCount, 0.0),
      thumbnails(candidateCount)
{
}

bool PrintOptimum::optimize(Host* window, int index, double supportAngle, double /*nozzleSize*/)
{
  if (!window) return false;
  Volume* target = window->scene().getVolume(index);
  if (!target) return false;
  mainWindow = window;
  volume = target;
  volumeIndex = index;
  DataStorage& scene = window->scene();

  ConfigSettings& config = window->analysisConfig();
  ProfileToConfig().ConvertToConfig(&window->analysisProfile(), &window->commonProfile(), &config);

  // applyCandidate goes back to this orientation before turning, so the turns do not add up.
  volume->vbo.saveCurrentOrientation();
  SearchBackup backup(*volume, scene);
  QElapsedTimer timer;
  timer.start();

  window->beginProgress(AppInfo::getAppName(),
                        QCoreApplication::translate("PrintOptimum", "Optimized Print Direction Calculating.."),
                        candidateCount + 1);
  window->setProgress(0);

  // The fraction is cut off and 0 becomes 1: 45.7 gives 45, 0.9 gives 1.
  const int angle = static_cast<int>(supportAngle) == 0 ? 1 : static_cast<int>(supportAngle);
  auto stop = [&] {
    diagnostic(lcModel(), "canceled!\n");
    volume->changed = true;
    scene.changed = true;
    backup.restore(*volume, scene);
    window->endProgress();
    return false;
  };

  for (int i = 0; i < candidateCount; ++i) {
    applyCandidate(i);
    orienting();
    // estimateSupport adds to its last argument, so the measure has to start from 0 for each
    // candidate.
    double overhang = 0;
    cost_supportFilamentLength[i] = window->estimateSupport(
        *volume, angle, config.supportXYDistance, config.supportZDistance, config.supportHorizontalExpansion, overhang);
    cost_overhangLength[i] = overhang;
    // Asking here as well as after slicing spares the slicing once the user has cancelled.
    if (window->progressCanceled()) return stop();

    slicing();
    cost_thicknessRigionLength[i] = calcThickness();
    if (window->progressCanceled()) return stop();

    window->placementChanged(index);
    thumbnails[i] = window->thumbnail(index);
    window->setProgress(i + 1);
  }

  diagnostic(lcModel(), "PRINT OPTIMUM DURATION: %lf\n", timer.elapsed() / 1000.0);
  volume->changed = true;
  scene.changed = true;
  backup.restore(*volume, scene);
  volume->vbo.loadOrientation();
  dropOntoPlate(volume->vbo);
  window->placementChanged(index);
  window->endProgress();
  return true;
}

void PrintOptimum::applyCandidate(int candidate)
{
  if (!volume || candidate < 0 || candidate >= candidateCount) return;
  VboVolume& placement = volume->vbo;
  placement.loadOrientation();
  const QVector3D& axis = rotationAxes[candidate];
  placement.rotate_global(rotationAngles[candidate], axis.x(), axis.y(), axis.z());
  // The drop comes last because the turn changes which point is lowest.
  dropOntoPlate(placement);
}

void PrintOptimum::rotateModelSelected(int candidate)
{
  if (!mainWindow || !volume) return;
  applyCandidate(candidate);
  mainWindow->placementChanged(volumeIndex);
}

void PrintOptimum::orienting()
{
  if (!volume) return;
  if (VolumeAnalysis::placeInWorld(*volume) != 0) diagnostic(lcModel(), "auto On Platform\n");
}

void PrintOptimum::slicing()
{
  if (!mainWindow || !volume) return;
  VolumeAnalysis::sliceWithConfig(*mainWindow, *volume, mainWindow->analysisConfig());
}

// A strip 300 wide vanishes when both sides move in by 200, so its whole area counts. One 1000
// wide shrinks to 600, grows to 1100 and leaves nothing when subtracted from the outline.
double PrintOptimum::calcThickness()
{
  if (!volume) return 0;
  double total = 0;
  for (const SliceLayer& layer : volume->layers) {
    double area = 0;
    for (const SliceLayerPart& part : layer.parts) {
      // Shrinking by 200 and growing by 250 gives back everything at least 400 wide;
      // what is left over is the thin region.
      const engine::Polygons kept = part.outline.offset(-200, ClipperLib::jtMiter).offset(250, ClipperLib::jtMiter);
      const engine::Polygons thin = part.outline.difference(kept);
      // ClipperLib::Area is signed by orientation, so a hole inside a thin region takes its area
      // off the sum.
      for (const ClipperLib::Path& path : thin.paths) area += ClipperLib::Area(path);
    }
    total += area;
  }
  return total;
}
