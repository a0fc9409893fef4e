// The view's placement slots (move, drop, centre, rotate, scale and their resets) and the
// printable-area check that every placement runs.
#include "view/Viewer.h"

#include "common/Diagnostics.h"
#include "model/FitToVolume.h"
#include "model/Volume.h"
#include "profile/Profile.h"
#include "view/VboVolume.h"
#include "engine/JobDocument.h"
#include "view/ViewerHost.h"

#include <QGLViewer/camera.h>

#include <algorithm>
#include <cmath>

namespace {

// A move may take a model at most this far outside the printable area, mm.
constexpr double kMoveLimit = 100.0;

// Whether a move by `move` keeps a placement coordinate within the move limit.
bool withinMoveLimit(double position, double move, double bedSize)
{
  const double target = position + move;
  return target >= -kMoveLimit && target <= bedSize + kMoveLimit;
}

// The part of a move along one axis that stays within the move limit.
double clampedMove(double position, double move, double bedSize)
{
  if (withinMoveLimit(position, move, bedSize)) return move;
  if (move < 0) return -(position + kMoveLimit);
  return bedSize + kMoveLimit - position;
}

}  // namespace

// --- Selection targets ---

std::vector<VboVolume*> Viewer::placementTargets(bool withMembers)
{
  std::vector<VboVolume*> targets;
  VboVolume* selected = getSelectedVolume();
  if (!selected) return targets;
  targets.push_back(selected);
  if (!withMembers || multiSelection.size() < 2) return targets;
  for (int index : multiSelection) {
    if (index == selectedVolume) continue;
    if (VboVolume* member = getVolume(index)) targets.push_back(member);
  }
  return targets;
}

int Viewer::indexOf(const VboVolume* volume) const
{
  if (!mainWindow || !volume) return -1;
  int index = 0;
  for (const Volume& model : document->dataStorage.volumes) {
    if (&model.vbo == volume) return index;
    ++index;
  }
  return -1;
}

bool Viewer::dropOntoPlate(VboVolume* volume) { return volume->translate(0.0, 0.0, -volume->calc_min_real().z()); }

QPointF Viewer::bedTarget() const
{
  double x = bedBoxCenter[0];
  // Replication printing prints a copy on the right half, so models go to the left half.
  if (mainWindow && mainWindow->replicationPrintChecked()) x /= 2.0;
  return QPointF(x, bedBoxCenter[1]);
}

// --- Moving ---

void Viewer::SelectedVolumeTranslate(double x, double y, double z)
{
  const std::vector<VboVolume*> targets = placementTargets(true);
  if (targets.empty()) return;
  VboVolume* selected = targets.front();
  const qglviewer::Vec p = selected->frame.position();
  // The limit is tested on the selected model alone and refuses the whole move, so that
  // a multi-selection keeps its layout.
  if (!withinMoveLimit(p.x, x, bedWidth) || !withinMoveLimit(p.y, y, bedDepth)) return;
  for (VboVolume* volume : targets) {
    if (!volume->translate(x, y, z)) continue;
    checkVolumeRange(volume);
    if (volume == selected) camera()->setPivotPoint(selected->frame.position());
  }
}

bool Viewer::checkAvailableMove(double x, double y, double z, qglviewer::Vec* out)
{
  Q_UNUSED(z);
  const VboVolume* selected = getSelectedVolume();
  if (!selected) return false;
  const qglviewer::Vec p = selected->frame.position();
  if (!out) return withinMoveLimit(p.x, x, bedWidth) && withinMoveLimit(p.y, y, bedDepth);
  // A model already outside the limit that is not moved along an axis keeps that
  // component as the caller set it.
  if (x != 0.0 || withinMoveLimit(p.x, 0.0, bedWidth)) out->x = clampedMove(p.x, x, bedWidth);
  if (y != 0.0 || withinMoveLimit(p.y, 0.0, bedDepth)) out->y = clampedMove(p.y, y, bedDepth);
  return out->x != 0.0 || out->y != 0.0;
}

void Viewer::OnPlatform()
{
  const std::vector<VboVolume*> targets = placementTargets(true);
  for (VboVolume* volume : targets) {
    if (!dropOntoPlate(volume)) continue;
    checkVolumeRange(volume);
    if (volume == targets.front()) camera()->setPivotPoint(volume->frame.position());
  }
}

void Viewer::ResetPosition()
{
  VboVolume* selected = getSelectedVolume();
  if (!selected || !selected->resetPosition()) return;
  checkVolumeRange(selected);
  camera()->setPivotPoint(selected->frame.position());
}

void Viewer::BedCenter()
{
  VboVolume* selected = getSelectedVolume();
  if (!selected) return;
  QVector3D low;
  QVector3D high;
  selected->calc_min_max_real(low, high);
  const QPointF target = bedTarget();
  SelectedVolumeTranslate(target.x() - (low.x() + high.x()) / 2.0, target.y() - (low.y() + high.y()) / 2.0, 0.0);
  update();
  updateCurrentState();
  update();
  modelCollisionAvoidance();
}

// --- Rotating ---

void Viewer::ResetOrientation()
{
  const std::vector<VboVolume*> targets = placementTargets(true);
  for (VboVolume* volume : targets) {
    if (!volume->resetOrientation()) continue;
    checkVolumeRange(volume);
    if (volume == targets.front()) diagnostic(lcView(), "reset orientation\n");
  }
}

void Viewer::SelectedVolumeRotate(double degree, double axis_x, double axis_y, double axis_z)
{
  const std::vector<VboVolume*> targets = placementTargets(true);
  for (VboVolume* volume : targets) {
    if (!volume->rotate_global(degree, axis_x, axis_y, axis_z)) continue;
    checkVolumeRange(volume);
    if (volume == targets.front())
      diagnostic(lcView(), "volume rotated (%f : %f,%f,%f)\n", degree, axis_x, axis_y, axis_z);
  }
}

void Viewer::SelectedVolumeRotate_X(double degree) { SelectedVolumeRotate(degree, 1.0, 0.0, 0.0); }

void Viewer::SelectedVolumeRotate_Y(double degree) { SelectedVolumeRotate(degree, 0.0, 1.0, 0.0); }

void Viewer::SelectedVolumeRotate_Z(double degree) { SelectedVolumeRotate(degree, 0.0, 0.0, 1.0); }

// --- Scaling ---

void Viewer::ResetScale()
{
  VboVolume* selected = getSelectedVolume();
  if (!selected) return;
  const bool rescaled = selected->resetScale();
  const bool turned = selected->resetOrientation();
  if (rescaled || turned) checkVolumeRange(selected);
  showFrontUpperRegion = false;
}

void Viewer::SelectedVolumeScale(double scale_x, double scale_y, double scale_z)
{
  for (VboVolume* volume : placementTargets(true)) {
    if (!volume->setScale(scale_x, scale_y, scale_z)) continue;
    checkVolumeRange(volume);
    showFrontUpperRegion = false;
  }
}

void Viewer::SelectedVolumeScale_mm(double scale_x_mm, double scale_y_mm, double scale_z_mm)
{
  VboVolume* selected = getSelectedVolume();
  if (!selected || !selected->setScale_mm(scale_x_mm, scale_y_mm, scale_z_mm)) return;
  checkVolumeRange(selected);
  showFrontUpperRegion = false;
}

void Viewer::SelectedVolumeScale2(double scale, int dim, bool isUniform)
{
  for (VboVolume* volume : placementTargets(true)) {
    if (!volume->setScale2(scale, dim, isUniform)) continue;
    checkVolumeRange(volume);
    showFrontUpperRegion = false;
  }
}

void Viewer::SelectedVolumeScale2_mm(double scale_mm, int dim, bool isUniform)
{
  VboVolume* selected = getSelectedVolume();
  if (!selected || !selected->setScale2_mm(scale_mm, dim, isUniform)) return;
  checkVolumeRange(selected);
  showFrontUpperRegion = false;
}

// --- Printable area ---

int Viewer::checkVolumeRange(VboVolume* volume)
{
  if (!volume) return 0;
  const std::vector<ConfigSettings> noSettings;
  const std::vector<ConfigSettings>& configs = document ? document->configs : noSettings;
  const double margin = sideMargin(configs);  // mm
  const double zTop = calculateZmargin(configs);
  const MachineData machine = Profile::machineProfile;
  const double xLow = margin + bedOffsetX;
  const double yLow = margin + bedOffsetY;
  int widthLimit = machine.machine_width.value + 2 * bedOffsetX;
  if (mainWindow && mainWindow->replicationPrintChecked()) widthLimit /= 2;
  const int depthLimit = machine.machine_depth.value + 2 * bedOffsetY;
  const int heightLimit = machine.machine_height.value;

  QVector3D low;
  QVector3D high;
  volume->calc_min_max_real(low, high);
  int result = insidePrintableBox(low, high, xLow, yLow, widthLimit, depthLimit, heightLimit, zTop) ? 1 : 0;

  // The footprint images are drawn only for a box that reaches near a region: a
  // millimetre of slack covers the pixel grid, so the shortcut changes no result.
  const FootprintModel tested{volume, std::max(indexOf(volume), 0)};
  if (result == 1 && machine.restrict_rearQuadRegion_enabled.value) {
    // Each rear corner is at least as large as the margin the model must keep anyway.
    const int cornerWidth = std::max(static_cast<int>(rearRegionWidth), static_cast<int>(std::ceil(xLow)));
    const int cornerDepth = std::max(static_cast<int>(rearRegionDepth), static_cast<int>(std::ceil(yLow)));
    const bool nearCorner = high.y() > plateDepth - cornerDepth - 1 &&
                            (low.x() < cornerWidth + 1 || high.x() > plateWidth - cornerWidth - 1);
    if (nearCorner && coversRearCorners(plateTopView({tested}), cornerWidth, cornerDepth)) result = -1;
  }
  if (result == 1 && machine.restrict_frontUpperRegion_enabled.value) {
    const bool nearRegion = low.y() < frontUpperRegionDepth + 1 && high.z() > plateHeight - frontUpperRegionHeight - 1;
    if (nearRegion && coversFrontUpperRegion(plateSideView({tested}), static_cast<int>(frontUpperRegionDepth),
                                             static_cast<int>(frontUpperRegionHeight)))
      result = -2;
  }
  volume->outOfRange = result != 1;
  return result;
}
