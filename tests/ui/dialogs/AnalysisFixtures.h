#pragma once

#include "engine/Slicer.h"
#include "model/DataStorage.h"
#include "model/Volume.h"
#include "model/VolumeAnalysis.h"
#include "profile/ConfigSettings.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"

#include <QVector3D>

#include <array>
#include <vector>

// Models and a window stand-in for the analysis dialogs' tests.
namespace analysisfixtures {

// A right prism of an outline given in the x-z plane (counter-clockwise seen from the
// front, mm), extruded from y = 0 to y = depth; every face wound outwards, one part.
inline Volume prism(const std::vector<QPointF>& outline, double depth)
{
  Volume volume;
  const int n = static_cast<int>(outline.size());
  for (int side = 0; side < 2; ++side)
    for (const QPointF& p : outline) {
      VolumeVertex vertex;
      vertex.loadedPos = FPoint3(p.x(), side * depth, p.y());
      volume.vertices.push_back(vertex);
    }
  auto corner = [&](int i) {
    const FPoint3& p = volume.vertices[static_cast<std::size_t>(i)].loadedPos;
    return QVector3D(float(p.x), float(p.y), float(p.z));
  };
  // Adds the triangle wound so that its normal points along outward.
  auto add = [&](int a, int b, int c, const QVector3D& outward) {
    const QVector3D normal = QVector3D::crossProduct(corner(b) - corner(a), corner(c) - corner(a));
    VolumeFace face;
    face.vertexIdx[0] = a;
    face.vertexIdx[1] = QVector3D::dotProduct(normal, outward) >= 0 ? b : c;
    face.vertexIdx[2] = QVector3D::dotProduct(normal, outward) >= 0 ? c : b;
    volume.faces.push_back(face);
  };
  // The caps, cut into triangles by clipping ears off the counter-clockwise outline.
  std::vector<int> left(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) left[static_cast<std::size_t>(i)] = i;
  auto cross = [&](int a, int b, int c) {
    const QPointF u = outline[static_cast<std::size_t>(b)] - outline[static_cast<std::size_t>(a)];
    const QPointF v = outline[static_cast<std::size_t>(c)] - outline[static_cast<std::size_t>(b)];
    return u.x() * v.y() - u.y() * v.x();
  };
  while (left.size() > 2) {
    const std::size_t m = left.size();
    std::size_t ear = 0;
    for (; ear < m; ++ear) {
      const int a = left[(ear + m - 1) % m];
      const int b = left[ear];
      const int c = left[(ear + 1) % m];
      if (cross(a, b, c) <= 0) continue;
      bool empty = true;
      for (int other : left)
        if (other != a && other != b && other != c && cross(a, b, other) >= 0 && cross(b, c, other) >= 0 &&
            cross(c, a, other) >= 0)
          empty = false;
      if (empty) break;
    }
    if (ear == m) break;
    const int a = left[(ear + m - 1) % m];
    const int b = left[ear];
    const int c = left[(ear + 1) % m];
    add(a, b, c, QVector3D(0, -1, 0));
    add(n + a, n + b, n + c, QVector3D(0, 1, 0));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const QPointF d = outline[static_cast<std::size_t>(j)] - outline[static_cast<std::size_t>(i)];
    const QVector3D outward(float(d.y()), 0, float(-d.x()));
    add(i, j, n + j, outward);
    add(i, n + j, n + i, outward);
  }
  VolumePart part;
  part.faceEnd = static_cast<int>(volume.faces.size());
  volume.parts.push_back(part);
  volume.updateNeighboringInformation();
  return volume;
}

// An L: a foot 30 mm long and 10 mm high with an upright 10 mm wide and 40 mm high at
// its left end, 10 mm deep.
inline Volume lShape() { return prism({{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 40}, {0, 40}}, 10); }

// What the analyses need of a window, with the real slicer and a progress display that
// never cancels.
class EngineAnalysisHost : public VolumeAnalysis::Host {
public:
  DataStorage* storage = nullptr;
  SliceProfileForCommon* common = nullptr;
  SliceProfile profile;
  ConfigSettings config;

  DataStorage& scene() override { return *storage; }
  SliceProfileForCommon& commonProfile() override { return *common; }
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
};

}  // namespace analysisfixtures
