// The PLY readers of ModelIO: an ASCII or binary (either byte order) header of elements and
// properties, vertices used as the file numbers them, and faces of any number of corners
// split into triangles.
#include "model/ModelIO.h"

#include "common/CLocale.h"
#include "common/Diagnostics.h"
#include "model/MeshFileReading.h"
#include "model/MeshTopology.h"
#include "model/Volume.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

using MeshFileReading::FileHandle;
using MeshFileReading::le32;
using MeshFileReading::leDouble;
using MeshFileReading::leFloat;
using MeshFileReading::parseCoordinate;
using MeshFileReading::splitTokens;

namespace {

// PLY scalar types and their byte sizes; 0 for a type this reader does not know.
enum class PlyType { Unknown, Int8, UInt8, Int16, UInt16, Int32, UInt32, Float32, Float64 };

PlyType plyType(const std::string& name)
{
  if (name == "char" || name == "int8") return PlyType::Int8;
  if (name == "uchar" || name == "uint8") return PlyType::UInt8;
  if (name == "short" || name == "int16") return PlyType::Int16;
  if (name == "ushort" || name == "uint16") return PlyType::UInt16;
  if (name == "int" || name == "int32") return PlyType::Int32;
  if (name == "uint" || name == "uint32") return PlyType::UInt32;
  if (name == "float" || name == "float32") return PlyType::Float32;
  if (name == "double" || name == "float64") return PlyType::Float64;
  return PlyType::Unknown;
}

int plySize(PlyType type)
{
  switch (type) {
    case PlyType::Int8:
    case PlyType::UInt8:
      return 1;
    case PlyType::Int16:
    case PlyType::UInt16:
      return 2;
    case PlyType::Int32:
    case PlyType::UInt32:
    case PlyType::Float32:
      return 4;
    case PlyType::Float64:
      return 8;
    case PlyType::Unknown:
      break;
  }
  return 0;
}

// Reads one binary value in the file's byte order; false at the end of the file.
bool readPlyValue(std::FILE* file, PlyType type, bool bigEndian, double& value)
{
  unsigned char bytes[8];
  const int size = plySize(type);
  if (size == 0 || std::fread(bytes, 1, static_cast<std::size_t>(size), file) != static_cast<std::size_t>(size))
    return false;
  if (bigEndian) std::reverse(bytes, bytes + size);
  switch (type) {
    case PlyType::Int8:
      value = static_cast<signed char>(bytes[0]);
      break;
    case PlyType::UInt8:
      value = bytes[0];
      break;
    case PlyType::Int16:
      value = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
      break;
    case PlyType::UInt16:
      value = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
      break;
    case PlyType::Int32:
      value = static_cast<std::int32_t>(le32(bytes));
      break;
    case PlyType::UInt32:
      value = le32(bytes);
      break;
    case PlyType::Float32:
      value = leFloat(bytes);
      break;
    case PlyType::Float64:
      value = leDouble(bytes);
      break;
    case PlyType::Unknown:
      return false;
  }
  return true;
}

struct PlyProperty {
  std::string name;  // last token of the property line
  bool isList = false;
  PlyType type = PlyType::Unknown;       // scalar type, or the item type of a list
  PlyType countType = PlyType::Unknown;  // type of a list's count
};

struct PlyElement {
  std::string name;
  long long count = 0;
  std::vector<PlyProperty> properties;
};

struct PlyHeader {
  std::vector<PlyElement> elements;
  bool complete = false;   // "end_header" was found
  int vertexElement = -1;  // last element named "vertex"
  int faceElement = -1;    // last element named "face"
  bool bigEndian = false;  // binary data with the most significant byte first
};

// The corners of every face item in file order: item i has corners[start[i]] up to
// corners[start[i + 1]].
struct PlyFaceList {
  std::vector<std::int32_t> corners;
  std::vector<std::size_t> start{0};

  void endFace() { start.push_back(corners.size()); }
  // A face the readers cannot use (fewer than three corners, or none given) keeps the zero
  // record, as it always did.
  void addZeroFace()
  {
    corners.insert(corners.end(), 3, 0);
    endFace();
  }
};

// Adds one header line to the header; true once the line is "end_header".
bool parsePlyHeaderLine(const std::string& line, PlyHeader& header)
{
  const std::vector<std::string> tokens = splitTokens(line, " :,\t\r");
  if (tokens.empty()) return false;
  if (tokens[0] == "end_header") return true;
  if (tokens[0] == "format" && tokens.size() >= 2) header.bigEndian = tokens[1] == "binary_big_endian";
  if (tokens[0] == "element" && tokens.size() >= 2) {
    PlyElement element;
    element.name = tokens[1];
    element.count = tokens.size() >= 3 ? std::strtoll(tokens[2].c_str(), nullptr, 10) : 0;
    header.elements.push_back(element);
  } else if (tokens[0] == "property" && !header.elements.empty()) {
    PlyProperty property;
    property.name = tokens.back();
    if (tokens.size() >= 5 && tokens[1] == "list") {
      property.isList = true;
      property.countType = plyType(tokens[2]);
      property.type = plyType(tokens[3]);
    } else if (tokens.size() >= 2) {
      property.type = plyType(tokens[1]);
    }
    header.elements.back().properties.push_back(property);
  }
  return false;
}

void findPlyElements(PlyHeader& header)
{
  for (std::size_t i = 0; i < header.elements.size(); ++i) {
    if (header.elements[i].name == "vertex") header.vertexElement = static_cast<int>(i);
    if (header.elements[i].name == "face") header.faceElement = static_cast<int>(i);
  }
}

// Why a header, read up to its end_header line or to the end of the file, cannot lead the
// reading of the data; no key when it can. Its elements are found (findPlyElements).
struct PlyRefusal {
  const char* key = nullptr;
  QStringList arguments;
  bool telling = true;
};
PlyRefusal plyHeaderRefusal(PlyHeader& header)
{
  findPlyElements(header);
  if (header.vertexElement < 0 || header.faceElement < 0) return {"ModelMsg_PlyNoElements", {}, false};
  if (!header.complete) return {"ModelMsg_PlyNoEndHeader", {}, false};
  for (const PlyElement& element : header.elements)
    if (element.count < 0) return {"ModelMsg_PlyNegativeCount", {QString::fromStdString(element.name)}};
  return {};
}

bool isCoordinateName(const std::string& name, int& axis)
{
  if (name == "x")
    axis = 0;
  else if (name == "y")
    axis = 1;
  else if (name == "z")
    axis = 2;
  else
    return false;
  return true;
}

double& coordinate(FPoint3& p, int axis) { return axis == 0 ? p.x : (axis == 1 ? p.y : p.z); }

// The corner count that starts an ASCII face line: "3", or a whole number of 4 or more;
// 0 for anything else, which leaves the zero record.
std::size_t faceCornerCount(const std::string& token)
{
  if (token == "3") return 3;
  if (token.empty() || token.size() > 9 ||
      !std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  const std::size_t count = static_cast<std::size_t>(std::strtol(token.c_str(), nullptr, 10));
  return count >= 4 ? count : 0;
}

}  // namespace

bool ModelIO::loadModelPLY(const char* path)
{
  if (isBinaryPLY(path)) return loadVolumePLY_binary(path) || loadVolumePLY_ascii(path);
  return loadVolumePLY_ascii(path) || loadVolumePLY_binary(path);
}

bool ModelIO::isBinaryPLY(const char* path)
{
  const FileHandle handle(std::fopen(path, "r"));
  std::FILE* file = handle.get();
  if (!file) {
    diagnostic(lcModel(), "Wrong file path\n");
    return false;
  }
  std::string word;
  std::string previous;
  bool binary = false;
  int c;
  // Bytes since the last line end: a header line longer than a reader takes ends the
  // search (the reader then refuses it) instead of running through a file without line ends.
  std::int64_t lineLength = 0;
  const auto next = [&]() {
    const int read = getc_unlocked(file);
    lineLength = read == '\n' || read == '\r' ? 0 : lineLength + 1;
    return lineLength > lineLimit ? EOF : read;
  };
  // Whitespace-separated words, up to the format word or the end of the header.
  while (true) {
    word.clear();
    while ((c = next()) != EOF && std::isspace(c)) {
    }
    while (c != EOF && !std::isspace(c)) {
      if (word.size() < 64) word.push_back(static_cast<char>(c));
      c = next();
    }
    if (word.empty()) break;
    if (previous == "format" && word == "ascii") break;
    if ((previous == "format" && (word == "binary_little_endian" || word == "binary_big_endian")) ||
        word == "end_header") {
      binary = true;
      break;
    }
    previous.swap(word);
  }
  return binary;
}

bool ModelIO::loadVolumePLY_binary(const char* path)
{
  const FileHandle handle(beginReading(path, "rb", true));
  std::FILE* file = handle.get();
  if (!file) return false;
  PlyHeader header;
  std::string line;
  while (readLine(file, line, true)) {
    if (parsePlyHeaderLine(line, header)) {
      header.complete = true;
      // A header written with CR LF line ends leaves the LF before the data.
      std::fseek(file, -1, SEEK_CUR);
      if (getc_unlocked(file) == '\r') {
        const int next = getc_unlocked(file);
        if (next != '\n' && next != EOF) ungetc(next, file);
      }
      break;
    }
  }
  if (lineRefused) return false;
  if (const PlyRefusal refusal = plyHeaderRefusal(header); refusal.key)
    return fail(refusal.key, refusal.arguments, refusal.telling);

  // The counts may lie: every item needs at least its scalar bytes (a list at least its
  // count), so the file's size bounds how many there can be.
  const std::int64_t dataStart = std::ftell(file);
  long double needed = 0;
  for (const PlyElement& element : header.elements) {
    int itemBytes = 0;
    for (const PlyProperty& property : element.properties) {
      const int size = plySize(property.isList ? property.countType : property.type);
      if (size == 0 || (property.isList && plySize(property.type) == 0)) {
        return fail("ModelMsg_PlyUnknownType", {QString::fromStdString(property.name)});
      }
      itemBytes += size;
    }
    needed += static_cast<long double>(element.count) * itemBytes;
  }
  const PlyElement& vertexElement = header.elements[static_cast<std::size_t>(header.vertexElement)];
  const PlyElement& faceElement = header.elements[static_cast<std::size_t>(header.faceElement)];
  if (vertexElement.properties.empty() || faceElement.properties.empty()) {
    return fail("ModelMsg_PlyNoProperties");
  }
  if (needed > static_cast<long double>(fileSize - dataStart) || vertexElement.count > INT_MAX ||
      faceElement.count > INT_MAX) {
    return fail("ModelMsg_PlyCountTooLarge", {QString::number(vertexElement.count), QString::number(faceElement.count)});
  }

  std::vector<VolumeVertex>& vertices = currentVolume->vertices;
  vertices.assign(static_cast<std::size_t>(vertexElement.count), VolumeVertex());
  PlyFaceList faceList;
  faceList.start.reserve(static_cast<std::size_t>(faceElement.count) + 1);
  faceList.corners.reserve(3 * static_cast<std::size_t>(faceElement.count));

  const auto truncated = [&]() { return fail("ModelMsg_PlyTruncated"); };
  for (std::size_t e = 0; e < header.elements.size(); ++e) {
    const PlyElement& element = header.elements[e];
    const bool isVertex = static_cast<int>(e) == header.vertexElement;
    const bool isFace = static_cast<int>(e) == header.faceElement;
    // An element without properties has no bytes to read, however many it announces.
    if (element.properties.empty()) continue;
    for (long long item = 0; item < element.count; ++item) {
      bool faceTaken = false;
      for (const PlyProperty& property : element.properties) {
        double value = 0.0;
        if (!property.isList) {
          if (!readPlyValue(file, property.type, header.bigEndian, value)) return truncated();
          int axis;
          if (isVertex && isCoordinateName(property.name, axis))
            coordinate(vertices[static_cast<std::size_t>(item)].loadedPos, axis) = value;
          continue;
        }
        if (!readPlyValue(file, property.countType, header.bigEndian, value)) return truncated();
        // Written so that NaN is refused too.
        if (!(value >= 0 && value <= INT_MAX)) {
          return fail("ModelMsg_PlyBadList", {QString::number(value)});
        }
        const int entries = static_cast<int>(value);
        // The first list of a face holds its corners.
        const bool corners = isFace && !faceTaken && entries >= 3;
        for (int k = 0; k < entries; ++k) {
          if (!readPlyValue(file, property.type, header.bigEndian, value)) return truncated();
          // A NaN corner becomes -1, which the face check refuses like any index out of range.
          if (corners)
            faceList.corners.push_back(
                std::isnan(value) ? -1
                                  : static_cast<std::int32_t>(std::clamp(value, -1.0, static_cast<double>(INT_MAX))));
        }
        if (isFace && !faceTaken) {
          if (corners)
            faceList.endFace();
          else
            faceList.addZeroFace();
        }
        faceTaken = true;
      }
      if (isFace && !faceTaken) faceList.addZeroFace();
      if (isVertex && !acceptPoint(vertices[static_cast<std::size_t>(item)].loadedPos)) {
        return false;
      }
    }
    if (!reportProgress(std::ftell(file))) {
      return fail("ModelMsg_Cancelled");
    }
  }
  if (!splitPlyFaces(faceList.corners, faceList.start) || !checkFaceCorners()) return false;
  if (!finish()) return false;
  format = Format::PlyBinary;
  return true;
}

bool ModelIO::splitPlyFaces(const std::vector<std::int32_t>& corners, const std::vector<std::size_t>& start)
{
  std::vector<VolumeFace>& faces = currentVolume->faces;
  const std::vector<VolumeVertex>& vertices = currentVolume->vertices;
  faces.clear();
  faces.reserve(start.size() - 1);
  std::vector<FPoint3> positions;  // of every vertex, once a face needs splitting
  std::vector<std::int32_t> polygon;
  for (std::size_t item = 0; item + 1 < start.size(); ++item) {
    const std::size_t begin = start[item];
    const std::size_t end = start[item + 1];
    for (std::size_t k = begin; k < end; ++k) {
      const std::int32_t v = corners[k];
      if (v < 0 || v >= static_cast<std::int32_t>(vertices.size()))
        return fail("ModelMsg_PlyBadCorner", {QString::number(item), QString::number(v), QString::number(vertices.size())});
    }
    if (end - begin == 3) {
      VolumeFace face;
      for (int k = 0; k < 3; ++k) face.vertexIdx[k] = corners[begin + static_cast<std::size_t>(k)];
      faces.push_back(face);
      continue;
    }
    if (positions.empty()) {
      positions.reserve(vertices.size());
      for (const VolumeVertex& vertex : vertices) positions.push_back(vertex.loadedPos);
    }
    polygon.assign(corners.begin() + static_cast<std::ptrdiff_t>(begin),
                   corners.begin() + static_cast<std::ptrdiff_t>(end));
    MeshTopology::splitPolygon(polygon, positions, faces);
  }
  return true;
}

bool ModelIO::checkFaceCorners()
{
  const std::vector<VolumeVertex>& vertices = currentVolume->vertices;
  const std::vector<VolumeFace>& faces = currentVolume->faces;
  for (std::size_t f = 0; f < faces.size(); ++f) {
    for (int k = 0; k < 3; ++k) {
      const std::int32_t v = faces[f].vertexIdx[k];
      if (v < 0 || v >= static_cast<std::int32_t>(vertices.size()))
        return fail("ModelMsg_PlyBadCorner", {QString::number(f), QString::number(v), QString::number(vertices.size())});
    }
  }
  return true;
}

bool ModelIO::loadVolumePLY_ascii(const char* path)
{
  const FileHandle handle(beginReading(path, "r", true));
  std::FILE* file = handle.get();
  if (!file) return false;
  PlyHeader header;
  std::string line;
  while (readLine(file, line, false)) {
    if (parsePlyHeaderLine(line, header)) {
      header.complete = true;
      break;
    }
  }
  if (lineRefused) return false;
  if (const PlyRefusal refusal = plyHeaderRefusal(header); refusal.key)
    return fail(refusal.key, refusal.arguments, refusal.telling);
  const PlyElement& vertexElement = header.elements[static_cast<std::size_t>(header.vertexElement)];
  const PlyElement& faceElement = header.elements[static_cast<std::size_t>(header.faceElement)];
  // Every item is one line of at least one character and a line end.
  long double lines = 0;
  for (const PlyElement& element : header.elements) lines += element.count;
  const std::int64_t dataStart = std::ftell(file);
  if (lines * 2 > static_cast<long double>(fileSize - dataStart) + 1) {
    return fail("ModelMsg_PlyCountTooLarge", {QString::number(vertexElement.count), QString::number(faceElement.count)});
  }

  std::vector<VolumeVertex>& vertices = currentVolume->vertices;
  vertices.assign(static_cast<std::size_t>(vertexElement.count), VolumeVertex());
  PlyFaceList faceList;
  faceList.start.reserve(static_cast<std::size_t>(faceElement.count) + 1);
  faceList.corners.reserve(3 * static_cast<std::size_t>(faceElement.count));

  std::vector<std::string> tokens;    // of the line, kept from line to line
  std::int64_t position = dataStart;  // in the file, bytes
  for (std::size_t e = 0; e < header.elements.size(); ++e) {
    const PlyElement& element = header.elements[e];
    const bool isVertex = static_cast<int>(e) == header.vertexElement;
    const bool isFace = static_cast<int>(e) == header.faceElement;
    for (long long item = 0; item < element.count; ++item) {
      if (!readLine(file, line, false, &position)) {
        if (lineRefused) return false;
        return fail("ModelMsg_PlyLinesMissing", {QString::number(item), QString::number(element.count), QString::fromStdString(element.name)});
      }
      if (isVertex) {
        splitTokens(line, " :,\t\r", tokens);
        VolumeVertex& vertex = vertices[static_cast<std::size_t>(item)];
        for (std::size_t k = 0; k < element.properties.size(); ++k) {
          int axis;
          if (!isCoordinateName(element.properties[k].name, axis)) continue;
          if (k >= tokens.size()) {
            return fail("ModelMsg_PlyFewValues", {QString::number(item), QString::number(tokens.size()), QString::number(element.properties.size())});
          }
          coordinate(vertex.loadedPos, axis) = parseCoordinate(tokens[k].c_str());
        }
        if (!acceptPoint(vertex.loadedPos)) {
          return false;
        }
      } else if (isFace) {
        splitTokens(line, " :,\t\r", tokens);
        const std::size_t count = tokens.empty() ? 0 : faceCornerCount(tokens[0]);
        if (count == 0) {
          faceList.addZeroFace();
        } else {
          if (tokens.size() <= count) {
            return fail("ModelMsg_PlyFewCorners", {QString::number(item), QString::number(count)});
          }
          for (std::size_t k = 1; k <= count; ++k) faceList.corners.push_back(leadingInt(tokens[k].c_str()));
          faceList.endFace();
        }
      }
      if (!reportProgress(position)) {
        return fail("ModelMsg_Cancelled");
      }
    }
  }
  if (!splitPlyFaces(faceList.corners, faceList.start) || !checkFaceCorners()) return false;
  if (!finish()) return false;
  format = Format::PlyAscii;
  return true;
}
