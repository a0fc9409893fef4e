/*
 * Places the wipe tower beside the scene box and builds its square regions layer by layer.
 * generateWipeTower empties the scene's previous tower, gets one centre from wipeTowerCentre,
 * halves the configured sizes and lays concentric squares around that centre. The results go into
 * the scene's wipeTowerLayers and wipeTowerFootprint.
 */
#include "engine/WipeTower.h"

#include "model/Polygons.h"
#include "model/DataStorage.h"
#include "profile/ConfigSettings.h"

namespace {

// The square of half size r around the centre, counter-clockwise from its lower right.
ClipperLib::Path square(ClipperLib::IntPoint centre, ClipperLib::cInt r)
{
  return {{centre.X + r, centre.Y - r},
          {centre.X + r, centre.Y + r},
          {centre.X - r, centre.Y + r},
          {centre.X - r, centre.Y - r}};
}

// Drops the fraction toward zero, so -2.7 becomes -2.
ClipperLib::cInt truncated(double value) { return static_cast<ClipperLib::cInt>(value); }

}  // namespace

ClipperLib::IntPoint wipeTowerCentre(int position, int baseSize, ClipperLib::IntPoint sceneMin,
                                     ClipperLib::IntPoint sceneMax)
{
  const double half = baseSize * 0.5;
  const double minX = static_cast<double>(sceneMin.X), minY = static_cast<double>(sceneMin.Y);
  const double maxX = static_cast<double>(sceneMax.X), maxY = static_cast<double>(sceneMax.Y);
  // Half a base is added to the 5000 so that the base square's edge, not its centre, keeps the
  // gap. With minX 100000 and baseSize 20000, left is 85000 and the near edge lies at 95000.
  const ClipperLib::cInt left = truncated(minX - 5000 - half);
  const ClipperLib::cInt centre = truncated(static_cast<double>(sceneMax.X - sceneMin.X) * 0.5 + minX);
  const ClipperLib::cInt right = truncated(maxX + 5000 + half);
  const ClipperLib::cInt top = truncated(maxY + 5000 + half);
  const ClipperLib::cInt middle = truncated(static_cast<double>(sceneMax.Y - sceneMin.Y) * 0.5 + minY);
  const ClipperLib::cInt bottom = truncated(minY - 5000 - half);
  switch (position) {
    case codeOf(WipeTowerPosition::RearLeft):
      return {left, top};
    case codeOf(WipeTowerPosition::RearCentre):
      return {centre, top};
    case codeOf(WipeTowerPosition::RearRight):
      return {right, top};
    case codeOf(WipeTowerPosition::MiddleLeft):
      return {left, middle};
    case codeOf(WipeTowerPosition::MiddleRight):
      return {right, middle};
    case codeOf(WipeTowerPosition::FrontLeft):
      return {left, bottom};
    case codeOf(WipeTowerPosition::FrontCentre):
      return {centre, bottom};
    case codeOf(WipeTowerPosition::FrontRight):
      return {right, bottom};
    default:
      return {0, 0};
  }
}

void generateWipeTower(DataStorage& storage, const ConfigSettings& settings, int layerCount,
                       ClipperLib::IntPoint sceneMin, ClipperLib::IntPoint sceneMax)
{
  storage.wipeTowerLayers.clear();
  storage.wipeTowerFootprint.clear();
  if (settings.wipeTowerEnabled == 0) return;

  const ClipperLib::IntPoint centre =
      wipeTowerCentre(settings.wipeTowerPosition, settings.wipeTowerBaseSize, sceneMin, sceneMax);
  const ClipperLib::cInt base = truncated(settings.wipeTowerBaseSize * 0.5);
  const ClipperLib::cInt outer = truncated(settings.wipeTowerOuterSize * 0.5);
  const ClipperLib::cInt inner = truncated(settings.wipeTowerInnerSize * 0.5);
  // Half size of the hole, as the wall is taken off one side only: outer size 16000 and wall 1200
  // give outer 8000 and hole 6800.
  const ClipperLib::cInt hole = outer - settings.wipeTowerOuterWallWidth;
  const ClipperLib::cInt width = settings.extrusionWidth;

  // A negative count converted to size_t would ask for an enormous reservation.
  storage.wipeTowerLayers.reserve(static_cast<std::size_t>(layerCount > 0 ? layerCount : 0));
  // With width 400 and outer 8000, layers 5 to 9 get half sizes 10000, 9600, 9200, 8800 and 8400,
  // and layer 10 onward gets 8000.
  for (int i = 0; i < layerCount; ++i) {
    WipeTowerLayer& layer = storage.wipeTowerLayers.emplace_back();
    // A wide base for adhesion, narrowing by a line width per layer to the outer size.
    const ClipperLib::cInt half = i < 5 ? base : i < 10 ? (10 - i) * width + outer : outer;
    layer.outerRing.add(square(centre, half));
    layer.ringHole.add(square(centre, hole));
    layer.innerCore.add(square(centre, inner));
    // Taken before the hole is cut below, so the footprint is the full base square rather than a
    // ring.
    if (i == 0) storage.wipeTowerFootprint = layer.outerRing;
    // The hole has the same size on each layer, so the wider squares low down become thicker
    // rings.
    layer.outerRing = layer.outerRing.difference(layer.ringHole);
  }
}
