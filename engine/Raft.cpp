/*
 * Unites the grown first-layer outlines of the models, the support and the wipe tower into the one
 * raft outline kept in the scene's storage.
 */
#include "engine/Raft.h"

#include "model/Polygons.h"
#include "engine/SupportPolyGenerator.h"
#include "model/DataStorage.h"
#include "profile/ConfigSettings.h"

bool raftPresent(const ConfigSettings& settings)
{
  return settings.raftBaseThickness > 0 && settings.raftInterfaceThickness > 0;
}

void generateRaft(DataStorage* storage, int margin, int lineWidth, int wipeTowerMargin)
{
  engine::Polygons& outline = storage->raftOutline;
  outline.clear();
  for (const Volume& volume : storage->volumes) {
    // Calling front() on a volume without layers would be undefined.
    if (volume.layers.empty()) continue;
    for (const SliceLayerPart& part : volume.layers.front().parts)
      outline = outline.unionPolygons(part.outline.offset(margin));
  }
  // Opening by three line widths drops support too narrow to need a raft under it.
  const engine::Polygons support = SupportPolyGenerator(storage->supportStorage, 0).polygons;
  // With 400 micrometre lines, support under 2400 wide vanishes in the inward offset; margin is
  // added last, so it cannot rescue such strips.
  if (!support.empty())
    outline = outline.unionPolygons(support.offset(-3 * lineWidth).offset(3 * lineWidth).offset(margin));
  if (!storage->wipeTowerLayers.empty())
    outline = outline.unionPolygons(storage->wipeTowerLayers.front().outerRing.offset(wipeTowerMargin));
}
