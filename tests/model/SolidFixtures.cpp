/*
 * Builds small solids for the mesh tests. The box and the pyramid list their corners and triangles
 * and pass them to mesh, which takes bare vertices from cloud, adds the faces, links neighbours
 * and places the model. Every change of the loaded positions has to be followed by placeAsLoaded,
 * as rotateLoaded does, or the world positions go stale.
 */
#include "tests/model/SolidFixtures.h"

#include <cmath>

namespace fixtures {

Volume mesh(const std::vector<FPoint3>& points, const std::vector<std::array<int, 3>>& triangles)
{
  Volume volume = cloud(points);
  for (const auto& t : triangles) {
    VolumeFace face;
    for (int k = 0; k < 3; ++k) face.vertexIdx[k] = t[static_cast<std::size_t>(k)];
    volume.faces.push_back(face);
  }
  // Has to wait until the last face is added, since neighbours are looked up among the faces.
  volume.updateNeighboringInformation();
  placeAsLoaded(volume);
  return volume;
}

Volume cloud(const std::vector<FPoint3>& points)
{
  Volume volume;
  for (const FPoint3& p : points) {
    volume.vertices.emplace_back();
    volume.vertices.back().loadedPos = p;
  }
  return volume;
}

Volume box(const FPoint3& lo, const FPoint3& hi)
{
  std::vector<FPoint3> corners;
  // Bits 0, 1 and 2 of i choose hi over lo for x, y and z: corner 5 is (hi.x, lo.y, hi.z).
  for (int i = 0; i < 8; ++i) corners.emplace_back(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
  // The triangles face outwards only while lo is below hi on every axis; swapping one axis would
  // turn them inwards.
  return mesh(corners, {{0, 2, 3},
                        {0, 3, 1},
                        {4, 5, 7},
                        {4, 7, 6},
                        {0, 1, 5},
                        {0, 5, 4},
                        {2, 6, 7},
                        {2, 7, 3},
                        {0, 4, 6},
                        {0, 6, 2},
                        {1, 3, 7},
                        {1, 7, 5}});
}

Volume pyramid(double side, double height)
{
  const double h = side / 2.0;
  // Point 4 is the apex, shared by the four sides; the first two triangles form the base and face
  // down.
  return mesh({{-h, -h, 0.0}, {h, -h, 0.0}, {h, h, 0.0}, {-h, h, 0.0}, {0.0, 0.0, height}},
              {{0, 2, 1}, {0, 3, 2}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}});
}

FPoint3 rotated(const FPoint3& p, double degrees, const FPoint3& axis)
{
  // The axis may have any length except zero, as it is divided by its length.
  const double length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
  const double kx = axis.x / length, ky = axis.y / length, kz = axis.z / length;
  const double t = degrees * M_PI / 180.0;
  const double c = std::cos(t), s = std::sin(t);
  const double dot = kx * p.x + ky * p.y + kz * p.z;
  // Rodrigues: p cos t + (k x p) sin t + k (k . p)(1 - cos t)
  return FPoint3(p.x * c + (ky * p.z - kz * p.y) * s + kx * dot * (1.0 - c),
                 p.y * c + (kz * p.x - kx * p.z) * s + ky * dot * (1.0 - c),
                 p.z * c + (kx * p.y - ky * p.x) * s + kz * dot * (1.0 - c));
}

void rotateLoaded(Volume& volume, double degrees, const FPoint3& axis)
{
  for (VolumeVertex& v : volume.vertices) v.loadedPos = rotated(v.loadedPos, degrees, axis);
  placeAsLoaded(volume);
}

void placeAsLoaded(Volume& volume)
{
  // The loop appends, so without this a second placement, as after rotateLoaded, would double the
  // points.
  volume.worldPoints.clear();
  for (VolumeVertex& v : volume.vertices) {
    const FPoint3& p = v.loadedPos;
    // The cast cuts towards zero: -0.0015 mm becomes -1, not -2.
    v.worldPos = Point3(static_cast<std::int32_t>(p.x * 1000.0), static_cast<std::int32_t>(p.y * 1000.0),
                        static_cast<std::int32_t>(p.z * 1000.0));
    volume.worldPoints.push_back(p);
  }
  volume.min();
  volume.max();
}

}  // namespace fixtures
