/*
 * Keeps the scene's models, box and slice data in step. Removing models flags the scene as changed
 * and frees the slice data, while updateDataChange gathers the models' change flags and rebuilds
 * the boxes from the models up to the scene.
 */
#include "model/DataStorage.h"

#include <cstdint>
#include <iterator>

void DataStorage::clear()
{
  supportStorage.clearGrid();
  supportLayers.clear();
  skirt.clear();
  raftOutline.clear();
  wipeTowerLayers.clear();
}

bool DataStorage::deleteVolume(int index)
{
  if (index < 0 || index >= static_cast<int>(volumes.size())) return false;
  // Destroys the model, so pointers to it from getVolume end here, and later models move down:
  // without index 1, the former 2 becomes 1.
  volumes.erase(std::next(volumes.begin(), index));
  changed = true;
  clear();
  return true;
}

bool DataStorage::deleteVolumeAll()
{
  volumes.clear();
  changed = true;
  clear();
  return true;
}

void DataStorage::updateDataChange()
{
  for (Volume& volume : volumes) {
    if (volume.vbo.moved || volume.vbo.rotated || volume.vbo.scaled) volume.changed = true;
    volume.max();
    volume.min();
    if (volume.changed) {
      changed = true;
      // Cleared once passed on, so the next call does not report the same change again.
      volume.changed = false;
      volume.vbo.moved = false;
      volume.vbo.rotated = false;
      volume.vbo.scaled = false;
    }
  }
  // Both read the models' stored boxes, so they follow the loop.
  max();
  min();
  sceneSize = Point3(boxMax.x - boxMin.x, boxMax.y - boxMin.y, boxMax.z - boxMin.z);
}

Point3 DataStorage::max()
{
  if (volumes.empty()) return boxMax;
  // Starting from a model instead of the old corner lets the box shrink.
  boxMax = volumes.front().boxMax;
  for (const Volume& volume : volumes) boxMax = upperCorner(boxMax, volume.boxMax);
  return boxMax;
}

Point3 DataStorage::min()
{
  if (volumes.empty()) return boxMin;
  boxMin = volumes.front().boxMin;
  for (const Volume& volume : volumes) boxMin = lowerCorner(boxMin, volume.boxMin);
  return boxMin;
}

Volume* DataStorage::getVolume(int index)
{
  if (index < 0 || index >= static_cast<int>(volumes.size())) return nullptr;
  return &*std::next(volumes.begin(), index);
}

QString DataStorage::getFullFileName() const
{
  if (volumes.empty() || volumes.front().parts.empty()) return QString();
  return volumes.front().parts.back().fileName;
}
