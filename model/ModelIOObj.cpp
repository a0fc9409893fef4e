// The OBJ reader of ModelIO: "v" points and "f" polygons, split into triangles ear by ear;
// vertices numbered by first use, without welding.
#include "model/ModelIO.h"

#include "common/CLocale.h"
#include "model/LoaderThreads.h"
#include "model/MeshFileReading.h"
#include "model/MeshTopology.h"
#include "model/Volume.h"

#include <algorithm>
#include <string>

using MeshFileReading::FileHandle;
using MeshFileReading::parseCoordinate;
using MeshFileReading::splitTokens;

namespace {

// The length of a usual point line ("v -12.345678 5.678901 12.000000") and of a usual
// triangle line, in bytes.
constexpr std::size_t pointLineBytes = 32;
constexpr std::size_t faceLineBytes = 20;

}  // namespace

bool ModelIO::loadModelOBJ(const char* path) { return loadVolumeOBJ_ascii(path); }

double ModelIO::getAngle(int a, int b, int c, const std::vector<FPoint3>& points)
{
  return MeshTopology::cornerAngle(points[static_cast<std::size_t>(a - 1)], points[static_cast<std::size_t>(b - 1)],
                                   points[static_cast<std::size_t>(c - 1)]);
}

bool ModelIO::loadVolumeOBJ_ascii(const char* path)
{
  std::vector<VolumeFace>& faces = currentVolume->faces;
  faces.clear();
  std::vector<FPoint3> points;
  const FileHandle handle(beginReading(path, "r", false));
  std::FILE* file = handle.get();
  if (!file) return false;

  // Room for the points and faces of a file of usual lines, so that the lists are not
  // copied as they grow, nor their fresh memory touched twice; a file of shorter lines
  // grows them as it goes.
  const std::size_t usual = static_cast<std::size_t>(std::max<std::int64_t>(fileSize, 0));
  LoaderThreads::reserveLarge(points, usual / pointLineBytes);
  LoaderThreads::reserveLarge(faces, usual / faceLineBytes);

  std::string line;
  std::vector<std::string> tokens;    // of the line, kept from line to line
  std::vector<std::int32_t> polygon;  // point indices from 0
  long long lineNumber = 0;
  std::int64_t position = 0;  // in the file, bytes
  while (readLine(file, line, false, &position)) {
    ++lineNumber;
    splitTokens(line, " ", tokens);
    if (tokens.empty()) continue;
    if (tokens[0] == "v") {
      FPoint3 p;
      if (tokens.size() > 1) p.x = parseCoordinate(tokens[1].c_str());
      if (tokens.size() > 2) p.y = parseCoordinate(tokens[2].c_str());
      if (tokens.size() > 3) p.z = parseCoordinate(tokens[3].c_str());
      if (!acceptPoint(p)) {
        return false;
      }
      LoaderThreads::growLarge(points, points.size() + 1);
      points.push_back(p);
    } else if (tokens[0] == "f") {
      polygon.clear();
      const int pointCount = static_cast<int>(points.size());
      for (std::size_t t = 1; t < tokens.size(); ++t) {
        if (tokens[t] == "\n" || tokens[t] == "\r") continue;
        int index = leadingInt(tokens[t].c_str());
        // Negative indices count back from the last point read so far.
        if (index < 0) index = pointCount + index + 1;
        if (index < 1 || index > pointCount) {
          return fail("ModelMsg_ObjBadCorner", {QString::number(lineNumber), QString::fromStdString(tokens[t]), QString::number(pointCount)});
        }
        polygon.push_back(index - 1);
      }
      LoaderThreads::growLarge(faces, faces.size() + polygon.size());
      MeshTopology::splitPolygon(polygon, points, faces);
    }
    if (!reportProgress(position)) {
      return fail("ModelMsg_Cancelled");
    }
  }

  if (lineRefused) return false;

  // Vertices numbered by first use; points no face uses are dropped.
  std::vector<VolumeVertex>& vertices = currentVolume->vertices;
  vertices.clear();
  LoaderThreads::reserveLarge(vertices, points.size());
  std::vector<std::int32_t> vertexOfPoint(points.size(), -1);
  for (std::size_t f = 0; f < faces.size(); ++f) {
    for (int k = 0; k < 3; ++k) {
      std::int32_t& v = vertexOfPoint[static_cast<std::size_t>(faces[f].vertexIdx[k])];
      if (v < 0) {
        v = static_cast<std::int32_t>(vertices.size());
        vertices.emplace_back();
        vertices.back().loadedPos = points[static_cast<std::size_t>(faces[f].vertexIdx[k])];
      }
      faces[f].vertexIdx[k] = v;
    }
  }
  if (!finish()) return false;
  format = Format::Obj;
  return true;
}
