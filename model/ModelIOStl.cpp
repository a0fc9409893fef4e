// The STL readers of ModelIO: binary records and ASCII "vertex" lines, each corner welded
// into the shared vertices as it is read.
#include "model/ModelIO.h"

#include "model/MeshFileReading.h"
#include "model/Volume.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

using MeshFileReading::FileHandle;
using MeshFileReading::le32;
using MeshFileReading::leFloat;
using MeshFileReading::parseDouble;

bool ModelIO::loadModelSTL(const char* path)
{
  if (isBinarySTL(path)) return loadVolumeSTL_binary_new(path) || loadVolumeSTL_ascii_new(path);
  return loadVolumeSTL_ascii_new(path) || loadVolumeSTL_binary_new(path);
}

bool ModelIO::isBinarySTL(const char* path)
{
  const FileHandle handle(std::fopen(path, "rb"));
  std::FILE* file = handle.get();
  if (!file) return false;
  std::fseek(file, 0, SEEK_END);
  const long long size = std::ftell(file);
  unsigned char count[4];
  const bool read = std::fseek(file, 80, SEEK_SET) == 0 && std::fread(count, 1, 4, file) == 4;
  return read && size == 84 + 50LL * le32(count);
}

bool ModelIO::loadVolumeSTL_binary_new(const char* path)
{
  currentVolume->vertices.clear();
  currentVolume->faces.clear();
  vertexCellMap.clear();
  const FileHandle handle(beginReading(path, "rb", false));
  std::FILE* file = handle.get();
  if (!file) return false;
  unsigned char header[84];
  if (std::fread(header, 1, 84, file) != 84) {
    return fail(QStringLiteral("too short for a binary STL (%1 bytes)").arg(fileSize), false);
  }
  const std::uint32_t count = le32(header + 80);
  // The count may lie; the file's size bounds what can be there.
  const std::uint64_t room = static_cast<std::uint64_t>(std::max<std::int64_t>(fileSize - 84, 0)) / 50;
  const std::size_t reserve = static_cast<std::size_t>(std::min<std::uint64_t>(count, room));
  currentVolume->faces.reserve(reserve);
  currentVolume->vertices.reserve(reserve);
  // A closed mesh has about half as many vertices as faces.
  vertexCellMap.reserve(reserve / 2 + 1);

  unsigned char record[50];
  for (std::uint32_t i = 0; i < count; ++i) {
    if (std::fread(record, 1, 50, file) != 50) {
      return fail(QStringLiteral("binary STL ends after %1 of the %2 triangles its header announces").arg(i).arg(count),
                  i > 0 || room > 0);
    }
    FPoint3 corners[3];
    for (int c = 0; c < 3; ++c) {
      const unsigned char* p = record + 12 + 12 * c;
      corners[c] = FPoint3(leFloat(p), leFloat(p + 4), leFloat(p + 8));
      if (!acceptPoint(corners[c])) {
        return false;
      }
    }
    addFace(corners[0], corners[1], corners[2]);
    if (!reportProgress(84 + 50LL * (i + 1))) {
      return fail(QStringLiteral("loading cancelled"));
    }
  }
  if (!finish()) return false;
  format = Format::StlBinary;
  return true;
}

bool ModelIO::loadVolumeSTL_ascii_new(const char* path)
{
  currentVolume->vertices.clear();
  currentVolume->faces.clear();
  vertexCellMap.clear();
  const FileHandle handle(beginReading(path, "r", false));
  std::FILE* file = handle.get();
  if (!file) return false;
  std::string line;
  FPoint3 corners[3];
  int corner = 0;
  while (MeshFileReading::readRawLine(file, line)) {
    // " vertex %lf %lf %lf", in the C locale.
    const char* p = line.c_str();
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    if (std::strncmp(p, "vertex", 6) != 0) continue;
    p += 6;
    double values[3];
    bool ok = true;
    for (double& value : values) {
      if (ok) value = parseDouble(p, &p, &ok);
    }
    if (!ok) continue;
    corners[corner] = FPoint3(values[0], values[1], values[2]);
    if (!acceptPoint(corners[corner])) {
      return false;
    }
    if (++corner == 3) {
      addFace(corners[0], corners[1], corners[2]);
      corner = 0;
    }
    if (!reportProgress(std::ftell(file))) {
      return fail(QStringLiteral("loading cancelled"));
    }
  }
  // A model read from part of the file would pass for the whole one.
  const std::int64_t reached = std::ftell(file);
  if (std::ferror(file) || reached < fileSize) {
    return fail(QStringLiteral("reading %1 stopped after %2 of its %3 bytes")
                    .arg(QString::fromUtf8(path)).arg(std::max<std::int64_t>(reached, 0)).arg(fileSize));
  }
  if (!finish()) return false;
  format = Format::StlAscii;
  return true;
}
