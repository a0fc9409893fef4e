// Fitting a model to the largest size the printer can take: the printable volume less
// the adhesion and support margins and the raft, kept clear of the forbidden regions.
// The geometry is in model/FitToVolume.h; these members apply it to the scene.
#include "view/Viewer.h"

#include "common/Messages.h"
#include "model/FitToVolume.h"
#include "profile/Profile.h"
#include "profile/ProfileToConfig.h"
#include "view/VboVolume.h"
#include "engine/JobDocument.h"
#include "view/ViewerHost.h"

#include <algorithm>
#include <cmath>

namespace {

// Each attempt fixes what the last range check found; a model that still fails after
// this many is not going to fit.
constexpr int kFitAttempts = 22;

}  // namespace

// Brings the engine settings in line with the profiles, one entry per slice profile at the same
// index. Without a window nothing is converted and the settings stay as they were.
void Viewer::refreshConfigs()
{
  if (!mainWindow) return;
  std::vector<ConfigSettings>& configs = document->configs;
  // Resizing first drops settings of profiles that are gone and makes room for new ones, so that
  // the loop may take the address of each entry.
  configs.resize(document->sliceProfiles.size());
  for (std::size_t i = 0; i < configs.size(); ++i)
    ProfileToConfig().ConvertToConfig(&document->sliceProfiles[i], &document->commonProfile, &configs[i]);
}

// --- Margins and room ---

double Viewer::sideMargin(const std::vector<ConfigSettings>& configs) const
{
  return adhesionMargin(configs);
}

double Viewer::calculateXmargin(const std::vector<ConfigSettings>& configs) { return sideMargin(configs); }

double Viewer::calculateYmargin(const std::vector<ConfigSettings>& configs) { return sideMargin(configs); }

double Viewer::calculateZmargin(const std::vector<ConfigSettings>& configs) { return raftHeight(configs); }

QVector3D Viewer::calculateMaxSizeFromMachine(QVector3D xzyMargin, int offset_w, int offset_d, int)
{
  const MachineData& machine = Profile::machineProfile;
  // Without a window, replication printing counts as off.
  const bool replication = mainWindow && mainWindow->replicationPrintChecked();
  return roomForModel({machine.machine_width.value, machine.machine_depth.value, machine.machine_height.value, offset_w,
                       offset_d, replication},
                      xzyMargin);
}

// --- Fitting ---

QVector3D Viewer::fitLimits()
{
  // The margins below are derived from these settings, so they have to match the current profiles
  // before anything is measured.
  refreshConfigs();
  const std::vector<ConfigSettings> noSettings;
  const std::vector<ConfigSettings>& configs = document ? document->configs : noSettings;
  const double margin = calculateXmargin(configs);
  // The bed offsets widen the side margins here and are also handed on separately to the room
  // calculation; the z margin is the raft height alone.
  const QVector3D margins(static_cast<float>(margin + bedOffsetX), static_cast<float>(margin + bedOffsetY),
                          static_cast<float>(calculateZmargin(configs)));
  return calculateMaxSizeFromMachine(margins, bedOffsetX, bedOffsetY, 0);
}

// Scales in one of two ways and returns whether the volume call reported a change. With
// deformOrigin the ratio is applied equally to x, y and z; otherwise the limiting axis is set to
// its limit in millimetres, and the ratio only serves as the check that there is something to fit.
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

// Scales once to the theoretical limits, drops the model onto the plate, then alternates range
// checks with single corrections until a check passes. A ratio of exactly 1.0 means the size
// already matches, and the model is not touched. When the attempts run out, scale and orientation
// are reset and the user is warned.
void Viewer::MaxSize(VboVolume* vol, bool deformOrigin)
{
  if (!vol) return;
  const QVector3D limits = fitLimits();
  int axis = 0;
  const double ratio = fitRatio(limits, vol->calc_size(), &axis);
  if (ratio == 1.0) return;
  fitScale(vol, limits, axis, ratio, deformOrigin);
  dropOntoPlate(vol);
  // The range is checked anew before each correction, so success always rests on the model's state
  // after the previous one.
  for (int attempt = 0; attempt < kFitAttempts; ++attempt)
    if (maxSizeSubFunction2(vol, checkVolumeRange(vol), deformOrigin)) return;

  if (VboVolume* selected = getSelectedVolume()) {
    const bool rescaled = selected->resetScale();
    const bool turned = selected->resetOrientation();
    if (rescaled || turned) checkVolumeRange(selected);
  }
  OnPlatform();
  tell(mainWindow ? mainWindow->dialogParent() : this, MessageKind::Warning, tr("MainMsg_cannotMaxSize"));
}

// Makes at most one correction for the given range state and returns true only when none is
// needed, that is for a state of 1 or more. False asks the caller to check again, even after a
// successful correction.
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
      // Distance from the middle of the model's box to the target: a box from x = 10 to 50 has its
      // middle at 30, so a target of 100 gives a dx of 70.
      const double dx = target.x() - (low.x() + high.x()) / 2.0;
      const double dy = target.y() - (low.y() + high.y()) / 2.0;
      // The z step of -low.z() brings the lowest point to height 0 in the same move.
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
  limits.setZ(
      std::min(static_cast<float>(Profile::machineProfile.machine_height.value - frontUpperRegionHeight), limits.z()));
  int axis = 0;
  // Measured against the lowered z limit: with a machine height of 200 and a strip of 15, z may be
  // at most 185, or less if the raft already leaves less room.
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
  const std::vector<ConfigSettings>& configs = document ? document->configs : noSettings;
  const double marginX = calculateXmargin(configs) + bedOffsetX;
  const double marginY = calculateYmargin(configs) + bedOffsetY;
  // Returns the ratio together with the axis and the limits it was worked out for; a ratio of 1.0
  // means that moving the model is enough.
  const CornerFit fit = rearCornerFit(limits, selected->calc_size(), marginX, marginY, bedOffsetX, bedOffsetY,
                                      rearRegionWidth, rearRegionDepth);
  if (fit.ratio == 1.0) {
    // It fits as it is: only move it forward, clear of the corners.
    QVector3D low;
    QVector3D high;
    selected->calc_min_max_real(low, high);
    // Aims the middle of the model half the region's depth in front of the bed's middle: with the
    // bed's middle at y = 100 and a depth of 20, the target is y = 90. The height stays as it is.
    selected->translate(bedBoxCenter[0] - (low.x() + high.x()) / 2.0,
                        bedBoxCenter[1] - rearRegionDepth / 2.0 - (low.y() + high.y()) / 2.0, 0.0);
    return;
  }
  // The axis belongs to fit.limits, not to the limits computed above, so the two must be passed
  // together.
  fitScale(selected, fit.limits, fit.axis, fit.ratio, deformOrigin);
  showFrontUpperRegion = !deformOrigin;
  dropOntoPlate(selected);
}
