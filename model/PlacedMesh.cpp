/*
 * Copies a model's faces, part records and one chosen set of vertex positions into a PlacedMesh;
 * the two factories share a helper and differ only in the positions.
 */
#include "model/PlacedMesh.h"

#include "model/ModelIO.h"
#include "model/Volume.h"

namespace {

PlacedMesh withPositions(const Volume& volume, std::vector<FPoint3> positions)
{
  PlacedMesh mesh;
  mesh.positions = std::move(positions);
  mesh.faces.reserve(volume.faces.size());
  for (const VolumeFace& face : volume.faces)
    mesh.faces.push_back({face.vertexIdx[0], face.vertexIdx[1], face.vertexIdx[2]});
  mesh.parts = volume.parts;
  return mesh;
}

}  // namespace

PlacedMesh PlacedMesh::world(const Volume& volume) { return withPositions(volume, ModelIO::worldPositions(volume)); }

PlacedMesh PlacedMesh::loaded(const Volume& volume)
{
  // Positions follow vertex order, so the face indices are copied without renumbering.
  std::vector<FPoint3> positions;
  positions.reserve(volume.vertices.size());
  for (const VolumeVertex& v : volume.vertices) positions.push_back(v.loadedPos);
  return withPositions(volume, std::move(positions));
}
