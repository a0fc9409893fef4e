#include "engine/Skin.h"

#include "engine/SliceLayer.h"
#include "engine/SupportLayer.h"
#include "model/DataStorage.h"
#include "model/Volume.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

using ClipperLib::IntPoint;

namespace {

// Touching boxes overlap.
bool boxesOverlap(const SliceLayerPart::Box& a, const SliceLayerPart::Box& b)
{
  return a.max.X >= b.min.X && b.max.X >= a.min.X && a.max.Y >= b.min.Y && b.max.Y >= a.min.Y;
}

// Drops, one polygon at a time (holes too), every polygon under minimumArea square
// millimetres.
void removeSmallPolygons(engine::Polygons& polygons, double minimumArea)
{
  for (std::size_t i = 0; i < polygons.size();) {
    if (std::fabs(polygons[i].area()) / 1000.0 / 1000.0 < minimumArea)
      polygons.remove(i);
    else
      ++i;
  }
}

// Removes from region what the parts of the other layer that overlap box cover: their
// innermost wall, or with oneWallOut the wall one further out. A part without walls
// prints nothing and so covers nothing.
template <typename Layer>
void subtractCovered(engine::Polygons& region, const Layer& other, const SliceLayerPart::Box& box, bool oneWallOut)
{
  for (const auto& part : other.parts) {
    // Nothing is left to remove from: every further difference would be empty too.
    if (region.empty()) return;
    if (part.insets.empty() || !boxesOverlap(part.box, box)) continue;
    const std::size_t count = part.insets.size();
    const engine::Polygons& wall = oneWallOut && count >= 2 ? part.insets[count - 2] : part.insets.back();
    region = region.difference(wall);
  }
}

template <typename Layer>
int bridgeAngleOver(const engine::Polygons& skinPart, const Layer& layerBelow)
{
  const SliceLayerPart::Box box = skinPart.boundingBox();
  engine::Polygons islands;
  for (const auto& part : layerBelow.parts) {
    if (!boxesOverlap(part.box, box)) continue;
    islands.add(skinPart.intersection(part.outline));
  }
  if (islands.empty() || islands.size() > 5) return -1;

  double area1 = 0, area2 = 0;
  int idx1 = -1, idx2 = -1;
  for (std::size_t i = 0; i < islands.size(); ++i) {
    if (!islands[i].orientation()) continue;  // a hole
    const double area = std::fabs(islands[i].area());
    if (area > area1) {
      if (area1 > area2) {
        area2 = area1;
        idx2 = idx1;
      }
      area1 = area;
      idx1 = static_cast<int>(i);
    } else if (area > area2) {
      area2 = area;
      idx2 = static_cast<int>(i);
    }
  }
  if (idx1 < 0 || idx2 < 0) return -1;

  auto centre = [&islands](int index) {
    const engine::ConstPolygonRef polygon = islands[static_cast<std::size_t>(index)];
    double sx = 0, sy = 0;
    IntPoint previous = polygon.back();
    for (const IntPoint& next : polygon) {
      const std::int64_t c = previous.X * next.Y - next.X * previous.Y;
      sx += static_cast<double>(previous.X + next.X) * static_cast<double>(c);
      sy += static_cast<double>(previous.Y + next.Y) * static_cast<double>(c);
      previous = next;
    }
    const double area = polygon.area();
    return IntPoint(static_cast<std::int64_t>(sx / 6 / area), static_cast<std::int64_t>(sy / 6 / area));
  };
  const IntPoint c1 = centre(idx1);
  const IntPoint c2 = centre(idx2);
  // The X difference comes first: the angle is measured from the Y axis.
  // In extended precision throughout: with a double pi, straight angles come out a hair
  // short and truncate to one degree less.
  const long double pi = std::acos(-1.0L);
  long double angle =
      std::atan2(static_cast<long double>(c2.X - c1.X), static_cast<long double>(c2.Y - c1.Y)) / pi * 180;
  if (angle < 0) angle += 360;
  return static_cast<int>(angle);
}

// The region inside a part's innermost wall, half a line in: where skin and sparse lie.
template <typename Part>
engine::Polygons innerRegion(const Part& part, int w)
{
  return part.insets.back().offset(-(w / 2));
}

// inner, when given, receives each part's inner region (by part index) for the sparse
// regions of the same layer and line width.
template <typename Layer>
void skinsOfLayer(std::vector<Layer>& layers, int layerNr, int w, int downSkinCount, int upSkinCount, int infillOverlap,
                  std::vector<engine::Polygons>* inner = nullptr)
{
  if (layerNr < 0 || layerNr >= static_cast<int>(layers.size())) return;
  const int layerTotal = static_cast<int>(layers.size());
  const double minimumArea = 2 * M_PI * (w / 1000.0) * (w / 1000.0) * 0.3;
  auto& parts = layers[static_cast<std::size_t>(layerNr)].parts;
  if (inner) inner->assign(parts.size(), engine::Polygons());
  for (std::size_t p = 0; p < parts.size(); ++p) {
    auto& part = parts[p];
    part.skinOutline.clear();
    part.skinParts.clear();
    part.bridgeAngles.clear();
    if (part.insets.empty()) continue;

    engine::Polygons up = innerRegion(part, w);
    if (inner) (*inner)[p] = up;
    if (part.insets.size() >= 2) {
      // The thin strip between the first and second wall is filled as skin.
      const engine::Polygons gap =
          part.insets[0].offset(-(w / 2) - (w * infillOverlap / 100)).difference(part.insets[1].offset(w * 6 / 10));
      up.add(gap);
    }
    engine::Polygons down = up;
    if (layerNr - downSkinCount >= 0)
      subtractCovered(down, layers[static_cast<std::size_t>(layerNr - downSkinCount)], part.box, false);
    if (static_cast<long long>(layerNr) + upSkinCount < layerTotal)
      subtractCovered(up, layers[static_cast<std::size_t>(layerNr + upSkinCount)], part.box, false);

    part.skinOutline = up.unionPolygons(down);
    removeSmallPolygons(part.skinOutline, minimumArea);
    part.skinParts = part.skinOutline.splitIntoParts(false);
    part.bridgeAngles.reserve(part.skinParts.size());
    for (const engine::PolygonsPart& skinPart : part.skinParts) {
      if (layerNr == 0)
        part.bridgeAngles.push_back(-1);
      else
        part.bridgeAngles.push_back(bridgeAngleOver(skinPart, layers[static_cast<std::size_t>(layerNr - 1)]));
    }
  }
}

// inner, when given, holds each part's inner region as skinsOfLayer left it.
template <typename Layer>
void sparseOfLayer(std::vector<Layer>& layers, int layerNr, int w, int downSkinCount, int upSkinCount,
                   std::vector<engine::Polygons>* inner = nullptr)
{
  if (layerNr < 0 || layerNr >= static_cast<int>(layers.size())) return;
  const int layerTotal = static_cast<int>(layers.size());
  auto& parts = layers[static_cast<std::size_t>(layerNr)].parts;
  for (std::size_t p = 0; p < parts.size(); ++p) {
    auto& part = parts[p];
    part.sparseOutline.clear();
    if (part.insets.empty()) continue;

    const engine::Polygons region = inner ? std::move((*inner)[p]) : innerRegion(part, w);
    engine::Polygons up = region;
    engine::Polygons down = region;
    if (layerNr - downSkinCount >= 0)
      subtractCovered(down, layers[static_cast<std::size_t>(layerNr - downSkinCount)], part.box, true);
    if (static_cast<long long>(layerNr) + upSkinCount < layerTotal)
      subtractCovered(up, layers[static_cast<std::size_t>(layerNr + upSkinCount)], part.box, true);

    engine::Polygons solid = up.unionPolygons(down);
    removeSmallPolygons(solid, 3.0);
    part.sparseOutline = region.difference(solid);
  }
}

// skinsOfLayer then sparseOfLayer, growing each part's inner region once for both.
template <typename Layer>
void skinsAndSparseOfLayer(std::vector<Layer>& layers, int layerNr, int w, int downSkinCount, int upSkinCount,
                           int infillOverlap)
{
  std::vector<engine::Polygons> inner;
  skinsOfLayer(layers, layerNr, w, downSkinCount, upSkinCount, infillOverlap, &inner);
  sparseOfLayer(layers, layerNr, w, downSkinCount, upSkinCount, &inner);
}
}  // namespace

void generateSkins(int layerNr, Volume* volume, int extrusionWidth, int downSkinCount, int upSkinCount,
                   int infillOverlap)
{
  skinsOfLayer(volume->layers, layerNr, extrusionWidth, downSkinCount, upSkinCount, infillOverlap);
}

void generateSparse(int layerNr, Volume* volume, int extrusionWidth, int downSkinCount, int upSkinCount)
{
  sparseOfLayer(volume->layers, layerNr, extrusionWidth, downSkinCount, upSkinCount);
}

void generateSupportSkins(int layerNr, DataStorage* storage, int extrusionWidth, int downSkinCount, int upSkinCount,
                          int infillOverlap)
{
  skinsOfLayer(storage->supportLayers, layerNr, extrusionWidth, downSkinCount, upSkinCount, infillOverlap);
}

void generateSupportSparse(int layerNr, DataStorage* storage, int extrusionWidth, int downSkinCount, int upSkinCount)
{
  sparseOfLayer(storage->supportLayers, layerNr, extrusionWidth, downSkinCount, upSkinCount);
}

void generateSkinsAndSparse(int layerNr, Volume* volume, int extrusionWidth, int downSkinCount, int upSkinCount,
                            int infillOverlap)
{
  skinsAndSparseOfLayer(volume->layers, layerNr, extrusionWidth, downSkinCount, upSkinCount, infillOverlap);
}

void generateSupportSkinsAndSparse(int layerNr, DataStorage* storage, int extrusionWidth, int downSkinCount,
                                   int upSkinCount, int infillOverlap)
{
  skinsAndSparseOfLayer(storage->supportLayers, layerNr, extrusionWidth, downSkinCount, upSkinCount, infillOverlap);
}

int bridgeAngle(engine::Polygons skinPart, SliceLayer* layerBelow) { return bridgeAngleOver(skinPart, *layerBelow); }

int bridgeAngle(engine::Polygons skinPart, SupportLayer* layerBelow) { return bridgeAngleOver(skinPart, *layerBelow); }
