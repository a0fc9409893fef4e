#pragma once

#include <QVector2D>

#include <vector>

class Volume;

// A model's footprint: the convex hull of its placed points projected on the bed, in
// millimetres. Used for the extent of all models and to push a dropped model off others.
class ConvexHull2D {
public:
  ConvexHull2D() = default;
  ~ConvexHull2D() = default;

  // The hull vertices counterclockwise, then the first vertex once more. Empty when the
  // model has no points, or when a placed point is not a finite number (a broken placement
  // has no footprint to avoid).
  std::vector<QVector2D> getConvexHull2D(const Volume* model) const;
  // The same vertices without the closing repeat, written into hull after emptying it.
  // With no model or a model without points hull is left as it was.
  void getConvexHull2D(const Volume* model, std::vector<QVector2D>& hull) const;
};
