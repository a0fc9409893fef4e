// Fitting a model to the largest size the printer can take: the printable volume less
// the adhesion and support margins and the raft, kept clear of the forbidden regions.
#include "view/Viewer.h"

#include "common/commonDialog.h"
#include "profile/Profile.h"
#include "profile/ProfileToConfig.h"
#include "view/VboVolume.h"
#include "view/ViewerHost.h"

#include <algorithm>
#include <cmath>

namespace {

// Each attempt fixes what the last range check found; a model that still fails after
// this many is not going to fit.
constexpr int kFitAttempts = 22;

}  // namespace

void Viewer::refreshConfigs()
{
  if (!mainWindow) return;
  std::vector<ConfigSettings>& configs = mainWindow->configs;
  configs.resize(mainWindow->sliceProfiles.size());
  for (std::size_t i = 0; i < configs.size(); ++i)
    ProfileToConfig().ConvertToConfig(&mainWindow->sliceProfiles[i], &mainWindow->commonProfile, &configs[i]);
}

QVector3D Viewer::fitLimits()
{
  refreshConfigs();
  const std::vector<ConfigSettings> noSettings;
  const std::vector<ConfigSettings>& configs = mainWindow ? mainWindow->configs : noSettings;
  const double margin = calculateXmargin(configs);
  const QVector3D margins(static_cast<float>(margin + bedOffsetX), static_cast<float>(margin + bedOffsetY),
                          static_cast<float>(calculateZmargin(configs)));
  return calculateMaxSizeFromMachine(margins, bedOffsetX, bedOffsetY, 0);
}

double Viewer::fitRatio(const QVector3D& limits, const QVector3D& size, int* axis)
{
  const double rx = static_cast<double>(limits.x()) / size.x();
  const double ry = static_cast<double>(limits.y()) / size.y();
  const double rz = static_cast<double>(limits.z()) / size.z();
  // Ties go to x before y, and to x or y before z.
  if (std::min(rx, ry) > rz) *axis = 2;
  else *axis = rx > ry ? 1 : 0;
  return std::min({rx, ry, rz});
}

bool Viewer::fitScale(VboVolume* volume, const QVector3D& limits, int axis, double ratio, bool deformOrigin)
{
  // A model without extent, or a limit of nothing, has no size to fit.
  if (!std::isfinite(ratio) || ratio <= 0.0) return false;
  if (deformOrigin) return volume->scaleOrigin(ratio, ratio, ratio);
  return volume->setScale2_mm(limits[axis], axis, true);
}

void Viewer::MaxSize(bool deformOrigin)
{
  if (VboVolume* selected = getSelectedVolume()) MaxSize(selected, deformOrigin);
}

void Viewer::MaxSize(VboVolume* vol, bool deformOrigin)
{
  if (!vol) return;
  const QVector3D limits = fitLimits();
  int axis = 0;
  const double ratio = fitRatio(limits, vol->calc_size(), &axis);
  if (ratio == 1.0) return;
  fitScale(vol, limits, axis, ratio, deformOrigin);
  dropOntoPlate(vol);
  for (int attempt = 0; attempt < kFitAttempts; ++attempt)
    if (maxSizeSubFunction2(vol, checkVolumeRange(vol), deformOrigin)) return;

  if (VboVolume* selected = getSelectedVolume()) {
    const bool rescaled = selected->resetScale();
    const bool turned = selected->resetOrientation();
    if (rescaled || turned) checkVolumeRange(selected);
  }
  OnPlatform();
  commonDialog(mainWindow ? mainWindow->dialogParent() : this, tr("MainMsg_cannotMaxSize"), 2, true, false, false,
               false, false, false);
}

bool Viewer::maxSizeSubFunction2(VboVolume* v, int state, bool deformOrigin)
{
  if (state >= 1) return true;
  if (!v) return false;
  switch (state) {
    case 0: {
      QVector3D low;
      QVector3D high;
      v->calc_min_max_real(low, high);
      const QPointF target = bedTarget();
      const double dx = target.x() - (low.x() + high.x()) / 2.0;
      const double dy = target.y() - (low.y() + high.y()) / 2.0;
      if (dx != 0.0 || dy != 0.0) v->translate(dx, dy, -low.z());
      return false;
    }
    case -1:
      MaxSize_XYLimit(deformOrigin);
      return false;
    case -2:
      MaxSize_ZLimit(deformOrigin);
      return false;
    default:
      return false;
  }
}

void Viewer::MaxSize_ZLimit(bool deformOrigin)
{
  VboVolume* selected = getSelectedVolume();
  if (!selected) return;
  QVector3D limits = fitLimits();
  // Stay below the forbidden strip at the top front of the build volume.
  limits.setZ(std::min(static_cast<float>(Profile::machineProfile.machine_height.value - frontUpperRegionHeight),
                       limits.z()));
  int axis = 0;
  const double ratio = fitRatio(limits, selected->calc_size(), &axis);
  if (ratio == 1.0) return;
  fitScale(selected, limits, axis, ratio, deformOrigin);
  showFrontUpperRegion = !deformOrigin;
  dropOntoPlate(selected);
}

void Viewer::MaxSize_XYLimit(bool deformOrigin)
{
  VboVolume* selected = getSelectedVolume();
  if (!selected) return;
  const QVector3D limits = fitLimits();
  const std::vector<ConfigSettings> noSettings;
  const std::vector<ConfigSettings>& configs = mainWindow ? mainWindow->configs : noSettings;
  const double marginX = calculateXmargin(configs) + bedOffsetX;
  const double marginY = calculateYmargin(configs) + bedOffsetY;
  const int cornerX = static_cast<int>(std::ceil(marginX));
  const int cornerY = static_cast<int>(std::ceil(marginY));

  // Either narrower, to pass between the two rear corners, or shorter, to stay in front
  // of them (they are on the rear side only, so the depth loses them once).
  QVector3D narrower = limits;
  if (rearRegionWidth + 1 > cornerX) narrower.setX(limits.x() - 2 * ((rearRegionWidth + 1) - (cornerX + bedOffsetX)));
  QVector3D shorter = limits;
  if (rearRegionDepth + 1 > cornerY) shorter.setY(limits.y() - ((rearRegionDepth + 1) - (cornerY + bedOffsetY)));

  const QVector3D size = selected->calc_size();
  int narrowerAxis = 0;
  int shorterAxis = 0;
  const double narrowerRatio = fitRatio(narrower, size, &narrowerAxis);
  const double shorterRatio = fitRatio(shorter, size, &shorterAxis);
  const bool takeNarrower = narrowerRatio > shorterRatio;
  const QVector3D& chosen = takeNarrower ? narrower : shorter;
  const int axis = takeNarrower ? narrowerAxis : shorterAxis;
  const double ratio = takeNarrower ? narrowerRatio : shorterRatio;

  if (ratio == 1.0) {
    // It fits as it is: only move it forward, clear of the corners.
    QVector3D low;
    QVector3D high;
    selected->calc_min_max_real(low, high);
    selected->translate(bedBoxCenter[0] - (low.x() + high.x()) / 2.0,
                        bedBoxCenter[1] - rearRegionDepth / 2.0 - (low.y() + high.y()) / 2.0, 0.0);
    return;
  }
  fitScale(selected, chosen, axis, ratio, deformOrigin);
  showFrontUpperRegion = !deformOrigin;
  dropOntoPlate(selected);
}
