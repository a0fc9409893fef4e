#include "model/DataStorage.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

// The corner that takes, per axis, pick of the two points' values.
template <typename Pick>
Point3 extreme(const Point3& a, const Point3& b, Pick pick)
{
  return Point3(pick(a.x, b.x), pick(a.y, b.y), pick(a.z, b.z));
}

}  // namespace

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
      volume.changed = false;
      volume.vbo.moved = false;
      volume.vbo.rotated = false;
      volume.vbo.scaled = false;
    }
  }
  max();
  min();
  sceneSize = Point3(boxMax.x - boxMin.x, boxMax.y - boxMin.y, boxMax.z - boxMin.z);
}

Point3 DataStorage::max()
{
  if (volumes.empty()) return boxMax;
  boxMax = volumes.front().boxMax;
  for (const Volume& volume : volumes)
    boxMax = extreme(boxMax, volume.boxMax, [](std::int32_t a, std::int32_t b) { return std::max(a, b); });
  return boxMax;
}

Point3 DataStorage::min()
{
  if (volumes.empty()) return boxMin;
  boxMin = volumes.front().boxMin;
  for (const Volume& volume : volumes)
    boxMin = extreme(boxMin, volume.boxMin, [](std::int32_t a, std::int32_t b) { return std::min(a, b); });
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
