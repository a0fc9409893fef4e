/*
 * Takes a model's scaled points through its frame into world coordinates, drops z and lets CGAL
 * find the hull. The returning overload calls the filling one and then closes the ring.
 */
#include "model/ConvexHull2D.h"

#include "model/Volume.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/convex_hull_2.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Point_2 = Kernel::Point_2;

}  // namespace

std::vector<QVector2D> ConvexHull2D::getConvexHull2D(const Volume* model) const
{
  std::vector<QVector2D> ring;
  getConvexHull2D(model, ring);
  // An empty ring has no front to repeat.
  if (!ring.empty()) ring.push_back(ring.front());
  return ring;
}

void ConvexHull2D::getConvexHull2D(const Volume* model, std::vector<QVector2D>& hull) const
{
  if (!model) return;
  const std::vector<QVector3D> scaled = model->vbo.getPtsAfterScale_fromParent();
  if (scaled.empty()) return;
  // Emptied only after the checks above, so those returns keep the caller's contents, while a
  // coordinate that is not finite leaves hull empty.
  hull.clear();

  std::vector<Point_2> placed;
  placed.reserve(scaled.size());
  const std::size_t count = std::min(scaled.size(), model->vertices.size());
  for (std::size_t i = 0; i < count; ++i) {
    const QVector3D& p = scaled[i];
    const qglviewer::Vec world = model->vbo.frame.inverseCoordinatesOf(qglviewer::Vec(p.x(), p.y(), p.z()));
    // The exact predicates cannot order NaN or infinite coordinates; CGAL would assert.
    if (!std::isfinite(world.x) || !std::isfinite(world.y)) return;
    placed.emplace_back(world.x, world.y);
  }

  std::vector<Point_2> extreme;
  CGAL::convex_hull_2(placed.begin(), placed.end(), std::back_inserter(extreme));
  // The spare slot lets the other overload append the closing vertex without a reallocation.
  hull.reserve(extreme.size() + 1);
  for (const Point_2& p : extreme) hull.emplace_back(static_cast<float>(p.x()), static_cast<float>(p.y()));
}
