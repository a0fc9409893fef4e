#pragma once

#include "model/Polygons.h"
#include "engine/SupportLayer.h"
#include "engine/SupportStorage.h"
#include "engine/WipeTowerLayer.h"
#include "model/Point3.h"
#include "model/Volume.h"

#include <QString>

#include <list>
#include <vector>

// The scene: every loaded model, held by value in load order, the scene's box, and the
// slice data that belongs to the whole scene rather than to one model. A model's index
// is its position in the list, counted from 0.
class DataStorage {
public:
  int layerCount = 0;                                  // layers of the last slice: the tallest model's count
  std::list<Volume> volumes;                           // the models; an address stays valid until removed
  SupportStorage supportStorage;                       // the editable support grid
  std::vector<SupportLayer> supportLayers;             // support regions, one per layer
  engine::Polygons skirt;                              // skirt or brim lines
  engine::Polygons raftOutline;                        // the raft outline
  std::vector<WipeTowerLayer> wipeTowerLayers;         // the wipe tower's regions, one per layer
  engine::Polygons wipeTowerFootprint;                 // the wipe tower's outline on the bed
  std::vector<ClipperLib::IntPoint> wipeTowerCorners;  // the wipe tower's corner points
  Point3 sceneSize;                                    // boxMax - boxMin, micrometres
  Point3 boxMin;                                       // minimum corner over all models' boxes, micrometres
  Point3 boxMax;                                       // maximum corner over all models' boxes, micrometres
  bool changed = false;                                // models changed since the support grid was built

  // Frees the slice data: the support grid's points, the support layers, skirt, raft
  // outline and wipe-tower layers. Models, layer count, box, wipe-tower footprint and
  // corners stay.
  void clear();
  // Removes the model at index; false, with nothing changed, when there is none.
  bool deleteVolume(int index);
  bool deleteVolumeAll();
  // Takes note of moved, rotated or scaled models and recomputes every model's box and
  // the scene's box and size.
  void updateDataChange();
  // Recompute and return one corner of the scene's box from the models' stored boxes;
  // the stored corner unchanged when there are no models.
  Point3 max();
  Point3 min();
  // The model at index; null outside 0 .. count - 1.
  Volume* getVolume(int index);
  // The file name of the first model's last part record; empty when there is none.
  QString getFullFileName() const;
};
