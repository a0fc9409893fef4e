// The OBJ reader of ModelIO: "v" points and "f" polygons, split into triangles ear by ear;
// vertices numbered by first use, without welding.
#include "model/ModelIO.h"

#include "common/CLocale.h"
#include "model/MeshFileReading.h"
#include "model/MeshTopology.h"
#include "model/Volume.h"

#include <string>

using MeshFileReading::FileHandle;
using MeshFileReading::parseDouble;
using MeshFileReading::splitTokens;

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

  std::string line;
  std::vector<std::int32_t> polygon;  // point indices from 0
  long long lineNumber = 0;
  while (readLine(file, line, false)) {
    ++lineNumber;
    const std::vector<std::string> tokens = splitTokens(line, " ");
    if (tokens.empty()) continue;
    if (tokens[0] == "v") {
      FPoint3 p;
      if (tokens.size() > 1) p.x = parseDouble(tokens[1].c_str());
      if (tokens.size() > 2) p.y = parseDouble(tokens[2].c_str());
      if (tokens.size() > 3) p.z = parseDouble(tokens[3].c_str());
      if (!acceptPoint(p)) {
        return false;
      }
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
          return fail(QStringLiteral("line %1: face corner %2 names no point (there are %3)")
                          .arg(lineNumber)
                          .arg(QString::fromStdString(tokens[t]))
                          .arg(pointCount));
        }
        polygon.push_back(index - 1);
      }
      MeshTopology::splitPolygon(polygon, points, faces);
    }
    if (!reportProgress(std::ftell(file))) {
      return fail(QStringLiteral("loading cancelled"));
    }
  }

  if (lineRefused) return false;

  // Vertices numbered by first use; points no face uses are dropped.
  std::vector<VolumeVertex>& vertices = currentVolume->vertices;
  vertices.clear();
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
