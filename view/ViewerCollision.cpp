// Collision avoidance on the models' footprints, and laying models flat on a face of
// their convex hull.
#include "view/Viewer.h"

#include "common/Logger.h"
#include "model/CollisionAvoidance.h"
#include "model/ConvexHull2D.h"
#include "model/StaticChull.h"
#include "model/Volume.h"
#include "view/VboVolume.h"
#include "engine/JobDocument.h"
#include "view/ViewerHost.h"

#include <algorithm>

namespace {

// Pushes one avoidance run may make per model in the scene. Pushes only ever move a model
// away from the one pushing it, but footprints can wedge each other in ways that never
// settle; this keeps the window responsive whatever they do.
constexpr int kPushesPerModel = 50;

// Pushes shorter than the footprints' resolution (one micrometre) are rounding noise.
constexpr float kSmallestPush = 0.001f;

std::vector<QVector2D> footprintOf(const Volume* volume)
{
  std::vector<QVector2D> hull;
  ConvexHull2D().getConvexHull2D(volume, hull);
  return hull;
}

}  // namespace

// --- Collision avoidance ---

void Viewer::modelCollisionAvoidance()
{
  const Volume* selected = volumeAt(selectedVolume);
  if (!selected) return;
  std::vector<Volume*> others;
  for (Volume& volume : document->dataStorage.volumes)
    if (&volume != selected) others.push_back(&volume);
  collisionPushesLeft = kPushesPerModel * volumeCount();
  while (moving(selected, others)) {
  }
  if (collisionPushesLeft == 0)
    Logger::GetInstance() << "Viewer - collision avoidance stopped after " << kPushesPerModel * volumeCount()
                          << " pushes; the models may still be too close" << std::endl;
  collisionPushesLeft = -1;
  OnPlatform();
  update();
}

bool Viewer::moving(const Volume* selected, const std::vector<Volume*>& others)
{
  // Without another model nothing can be pushed: the footprint, a convex hull over every
  // point of the model, is not worth making (for a large model, tens of milliseconds of
  // every load and of every chain's end).
  if (!selected || others.empty()) return false;
  // Called on its own, one pass gets a budget of its own.
  const bool ownRun = collisionPushesLeft < 0;
  if (ownRun) collisionPushesLeft = kPushesPerModel * std::max(volumeCount(), 1);
  const std::vector<QVector2D> hullA = footprintOf(selected);
  bool moved = false;
  if (!hullA.empty()) {
    const ClipperLib::Paths grownA = grownFootprint(hullA, modelGap);
    for (Volume* other : others) {
      if (collisionPushesLeft == 0) break;
      if (!other || other == selected || other->vbo.outOfRange) continue;
      const std::vector<QVector2D> hullB = footprintOf(other);
      if (hullB.empty()) continue;
      if (!footprintReaches(grownA, hullB)) continue;
      const QVector2D push = pushApart(hullA, hullB, modelGap);
      if (push.length() < kSmallestPush || !other->vbo.translate(push.x(), push.y(), 0.0)) continue;
      --collisionPushesLeft;
      checkVolumeRange(&other->vbo);
      // The pushed model pushes what it now touches, but never a model earlier in this
      // chain, so every chain ends.
      std::vector<Volume*> rest;
      rest.reserve(others.size());
      for (Volume* candidate : others)
        if (candidate != other) rest.push_back(candidate);
      while (moving(other, rest)) {
      }
      moved = true;
    }
  }
  if (ownRun) collisionPushesLeft = -1;
  return moved;
}

QVector2D Viewer::getMovingVector(const std::vector<QVector2D>& a, const std::vector<QVector2D>& b)
{
  return pushApart(a, b, modelGap);
}

float Viewer::checkingDirection(const QVector2D& direction, const std::vector<QVector2D>& a,
                                const std::vector<QVector2D>& b)
{
  return pushAlong(direction, a, b, modelGap);
}

ClipperLib::Path Viewer::getClipperPath(const std::vector<QVector2D>& polygon) { return footprintPath(polygon); }

// --- Lay flat ---

void Viewer::LayFlat()
{
  if (!getSelectedVolume()) return;
  if (multiSelection.size() < 2) {
    ConvexHullRotateRun(getSelectedVolume());
  } else {
    for (int index : multiSelection) ConvexHullRotateRun(getVolume(index));
  }
  OnPlatform();
}

void Viewer::ConvexHullRotateRun(VboVolume* volume)
{
  if (!volume || !volume->parent) return;
  StaticChull hull;
  hull.model = volume->parent;
  const qglviewer::Vec upInModel = volume->frame.orientation().inverseRotate(qglviewer::Vec(0.0, 0.0, 1.0));
  const float up[3] = {static_cast<float>(upInModel.x), static_cast<float>(upInModel.y),
                       static_cast<float>(upInModel.z)};
  float rotation[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  hull.run(rotation, up);
  const bool turned = volume->rotate(rotation[0], rotation[1], rotation[2], rotation[3]);
  const bool dropped = dropOntoPlate(volume);
  if (turned || dropped) checkVolumeRange(volume);
}
