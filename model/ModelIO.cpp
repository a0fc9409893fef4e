#include "model/ModelIO.h"

#include "common/CLocale.h"
#include "common/PathFinder.h"
#include "model/Volume.h"

#include <QSaveFile>

#include <minizip/unzip.h>
#include <sys/stat.h>
#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <locale.h>
#include <memory>
#include <new>
#include <string>

namespace {

// Coordinates beyond this many millimetres cannot be welded, boxed and sliced in 32-bit
// micrometres without overflow.
constexpr double maxCoordinateMm = 1.0e6;

// strtod in the C locale; *ok tells whether a number was found.
double parseDouble(const char* text, const char** end = nullptr, bool* ok = nullptr)
{
  char* stop = nullptr;
  const double value = strtod_l(text, &stop, cLocale());
  if (end) *end = stop;
  if (ok) *ok = stop != text;
  return value;
}

// atoi without undefined behaviour for numbers out of range.
int parseInt(const char* text)
{
  const long value = std::strtol(text, nullptr, 10);
  return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// One line of a text stream: up to LF, with trailing blanks, tabs, CR and LF removed.
// False at the end of the file when nothing was read.
bool readTextLine(std::FILE* file, std::string& line)
{
  line.clear();
  int c;
  bool any = false;
  while ((c = getc_unlocked(file)) != EOF) {
    any = true;
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r' || line.back() == '\n'))
    line.pop_back();
  return any;
}

std::vector<std::string> splitTokens(const std::string& line, const char* separators)
{
  std::vector<std::string> tokens;
  std::size_t start = 0;
  while (start < line.size()) {
    const std::size_t stop = line.find_first_of(separators, start);
    const std::size_t end = stop == std::string::npos ? line.size() : stop;
    if (end > start) tokens.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return tokens;
}

// Closes a file on every way out of a reader.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Little-endian decoding, independent of the host's byte order.
std::uint32_t le32(const unsigned char* p)
{
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

float leFloat(const unsigned char* p)
{
  const std::uint32_t bits = le32(p);
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

double leDouble(const unsigned char* p)
{
  const std::uint64_t bits = static_cast<std::uint64_t>(le32(p)) | (static_cast<std::uint64_t>(le32(p + 4)) << 32);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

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
    case PlyType::UInt8: return 1;
    case PlyType::Int16:
    case PlyType::UInt16: return 2;
    case PlyType::Int32:
    case PlyType::UInt32:
    case PlyType::Float32: return 4;
    case PlyType::Float64: return 8;
    case PlyType::Unknown: break;
  }
  return 0;
}

// Reads one binary little-endian value; false at the end of the file.
bool readPlyValue(std::FILE* file, PlyType type, double& value)
{
  unsigned char bytes[8];
  const int size = plySize(type);
  if (size == 0 || std::fread(bytes, 1, static_cast<std::size_t>(size), file) != static_cast<std::size_t>(size)) return false;
  switch (type) {
    case PlyType::Int8: value = static_cast<signed char>(bytes[0]); break;
    case PlyType::UInt8: value = bytes[0]; break;
    case PlyType::Int16: value = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8)); break;
    case PlyType::UInt16: value = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)); break;
    case PlyType::Int32: value = static_cast<std::int32_t>(le32(bytes)); break;
    case PlyType::UInt32: value = le32(bytes); break;
    case PlyType::Float32: value = leFloat(bytes); break;
    case PlyType::Float64: value = leDouble(bytes); break;
    case PlyType::Unknown: return false;
  }
  return true;
}

struct PlyProperty {
  std::string name;           // last token of the property line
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
  bool complete = false;  // "end_header" was found
  int vertexElement = -1; // last element named "vertex"
  int faceElement = -1;   // last element named "face"
};

// Adds one header line to the header; true once the line is "end_header".
bool parsePlyHeaderLine(const std::string& line, PlyHeader& header)
{
  const std::vector<std::string> tokens = splitTokens(line, " :,\t\r");
  if (tokens.empty()) return false;
  if (tokens[0] == "end_header") return true;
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

bool isCoordinateName(const std::string& name, int& axis)
{
  if (name == "x") axis = 0;
  else if (name == "y") axis = 1;
  else if (name == "z") axis = 2;
  else return false;
  return true;
}

double& coordinate(FPoint3& p, int axis) { return axis == 0 ? p.x : (axis == 1 ? p.y : p.z); }

}  // namespace

ModelIO::ModelIO(QObject* parent) : QObject(parent) {}

ModelIO::~ModelIO() = default;

const char* ModelIO::formatName(Format format)
{
  switch (format) {
    case Format::StlBinary: return "stl-binary";
    case Format::StlAscii: return "stl-ascii";
    case Format::PlyBinary: return "ply-binary";
    case Format::PlyAscii: return "ply-ascii";
    case Format::Obj: return "obj";
    case Format::Amf: return "amf";
    case Format::AmfZipped: return "amf-zip";
    case Format::None: break;
  }
  return "none";
}

void ModelIO::LoadCancel() { cancelRequested = true; }

bool ModelIO::fail(const QString& message, bool telling)
{
  // The first telling message wins; a fallback reader's complaints about data that was
  // never meant for it would only hide it.
  if ((telling && !errorIsTelling) || error.isEmpty()) {
    error = message;
    errorIsTelling = telling;
  }
  return false;
}

bool ModelIO::reportProgress(std::int64_t position)
{
  const double share = static_cast<double>(position) * fileSizeInverse;
  progressValue = static_cast<int>(readProgressMax * std::clamp(share, 0.0, 1.0));
  if (progressValue > progressShown) {
    progressShown = progressValue;
    emit fileCurrentLocate(progressValue);
  }
  return !cancelRequested;
}

bool ModelIO::acceptCoordinate(double value) { return std::isfinite(value) && std::fabs(value) <= maxCoordinateMm; }

bool ModelIO::acceptPoint(const FPoint3& p)
{
  if (acceptCoordinate(p.x) && acceptCoordinate(p.y) && acceptCoordinate(p.z)) return true;
  fail(QStringLiteral("coordinate (%1, %2, %3) is not a number or lies beyond %4 mm")
           .arg(p.x).arg(p.y).arg(p.z).arg(maxCoordinateMm, 0, 'f', 0));
  return false;
}

int ModelIO::stringcasecompare(const char* a, const char* b)
{
  while (*a && *b) {
    const int ca = std::tolower(static_cast<unsigned char>(*a));
    const int cb = std::tolower(static_cast<unsigned char>(*b));
    if (ca != cb) return ca - cb;
    ++a;
    ++b;
  }
  return static_cast<unsigned char>(*a) - static_cast<unsigned char>(*b);
}

char* fgets_meshmodel(char* buffer, int n, std::FILE* file)
{
  for (int i = 0; i < n; ++i) {
    const int c = getc_unlocked(file);
    if (c == EOF) return nullptr;
    if (c == '\n' || c == '\r') {
      buffer[i] = '\0';
      return buffer + i;
    }
    buffer[i] = static_cast<char>(c);
  }
  return nullptr;
}

bool ModelIO::loadModel(const char* path, std::vector<Volume>& volumes)
{
  cancelRequested = false;
  error.clear();
  errorIsTelling = false;
  format = Format::None;
  if (!path) return fail(QStringLiteral("no file given"));

  FileHandle handle(std::fopen(path, "r"));
  std::FILE* file = handle.get();
  if (!file) {
    std::puts("Wrong file path");
    return fail(QStringLiteral("cannot open %1").arg(QString::fromUtf8(path)));
  }
  struct stat info;
  if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
    std::puts("Wrong file path");
    return fail(QStringLiteral("%1 is not a file").arg(QString::fromUtf8(path)));
  }
  std::fseek(file, 0, SEEK_END);
  fileSize = std::ftell(file);
  std::fclose(handle.release());
  if (fileSize <= 0) {
    std::printf("%s is empty\n", path);
    return fail(QStringLiteral("%1 is empty").arg(QString::fromUtf8(path)));
  }
  fileSizeInverse = 1.0 / static_cast<double>(fileSize);

  emit fileLoadingState(tr("File Loading.."));
  emit fileMaxSize(progressMax);
  progressValue = 0;
  progressShown = 0;

  const char* dot = std::strrchr(path, '.');
  const char* extension = dot ? dot : "";
  if (stringcasecompare(extension, ".amf") == 0) {
    // Every object is assembled apart from the caller's list, which takes them all or none.
    std::vector<Volume> models;
    const bool loaded = loadModelAMF(path, models);
    currentVolume = nullptr;
    vertexCellMap.clear();
    if (!loaded) {
      std::printf("%s is not loaded: %s\n", path, error.toUtf8().constData());
      return false;
    }
    error.clear();
    for (Volume& model : models) volumes.push_back(std::move(model));
    currentVolume = &volumes[volumes.size() - models.size()];
    return true;
  }
  // The model is assembled apart from the caller's list, so that a failed or cancelled
  // load leaves the list exactly as it was.
  Volume volume;
  currentVolume = &volume;
  bool loaded;
  if (stringcasecompare(extension, ".stl") == 0) {
    loaded = loadModelSTL(path);
  } else if (stringcasecompare(extension, ".ply") == 0) {
    loaded = loadModelPLY(path);
  } else if (stringcasecompare(extension, ".obj") == 0) {
    loaded = loadModelOBJ(path);
  } else {
    loaded = fail(QStringLiteral("%1 is not an STL, PLY, OBJ or AMF file").arg(QString::fromUtf8(path)));
  }
  if (!loaded) {
    currentVolume = nullptr;
    vertexCellMap.clear();
    std::printf("%s is not loaded: %s\n", path, error.toUtf8().constData());
    return false;
  }

  VolumePart part;
  part.faceEnd = static_cast<std::int32_t>(volume.faces.size());
  volume.parts.push_back(part);
  loadCondition(path);
  error.clear();
  volumes.push_back(std::move(volume));
  currentVolume = &volumes.back();
  return true;
}

std::FILE* ModelIO::beginReading(const char* path, const char* mode, bool wrongPathLine)
{
  // A cancel also stops the fallback reader of the same format.
  if (cancelRequested) {
    fail(QStringLiteral("loading cancelled"));
    return nullptr;
  }
  std::FILE* file = std::fopen(path, mode);
  if (!file) {
    if (wrongPathLine) std::puts("Wrong file path");
    fail(QStringLiteral("cannot open %1").arg(QString::fromUtf8(path)));
  }
  return file;
}

bool ModelIO::loadModelSTL(const char* path)
{
  if (isBinarySTL(path)) return loadVolumeSTL_binary_new(path) || loadVolumeSTL_ascii_new(path);
  return loadVolumeSTL_ascii_new(path) || loadVolumeSTL_binary_new(path);
}

bool ModelIO::loadModelPLY(const char* path)
{
  if (isBinaryPLY(path)) return loadVolumePLY_binary(path) || loadVolumePLY_ascii(path);
  return loadVolumePLY_ascii(path) || loadVolumePLY_binary(path);
}

bool ModelIO::loadModelOBJ(const char* path) { return loadVolumeOBJ_ascii(path); }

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
  char buffer[1024];
  FPoint3 corners[3];
  int corner = 0;
  while (fgets_meshmodel(buffer, static_cast<int>(sizeof buffer), file)) {
    // " vertex %lf %lf %lf", in the C locale.
    const char* p = buffer;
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
  if (!finish()) return false;
  format = Format::StlAscii;
  return true;
}

bool ModelIO::isBinaryPLY(const char* path)
{
  const FileHandle handle(std::fopen(path, "r"));
  std::FILE* file = handle.get();
  if (!file) {
    std::puts("Wrong file path");
    return false;
  }
  std::string word;
  std::string previous;
  bool binary = false;
  int c;
  // Whitespace-separated words, up to the format word or the end of the header.
  while (true) {
    word.clear();
    while ((c = getc_unlocked(file)) != EOF && std::isspace(c)) {}
    while (c != EOF && !std::isspace(c)) {
      if (word.size() < 64) word.push_back(static_cast<char>(c));
      c = getc_unlocked(file);
    }
    if (word.empty()) break;
    if (previous == "format" && word == "ascii") break;
    if ((previous == "format" && word == "binary_little_endian") || word == "end_header") {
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
  char buffer[1024];
  while (char* end = fgets_meshmodel(buffer, static_cast<int>(sizeof buffer), file)) {
    if (parsePlyHeaderLine(std::string(buffer, static_cast<std::size_t>(end - buffer)), header)) {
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
  if (!header.complete) {
    return fail(QStringLiteral("PLY header has no end_header line"), false);
  }
  findPlyElements(header);
  if (header.vertexElement < 0 || header.faceElement < 0) {
    return fail(QStringLiteral("PLY file has no vertex or no face element"), false);
  }

  // The counts may lie: every item needs at least its scalar bytes (a list at least its
  // count), so the file's size bounds how many there can be.
  const std::int64_t dataStart = std::ftell(file);
  long double needed = 0;
  for (const PlyElement& element : header.elements) {
    if (element.count < 0) {
      return fail(QStringLiteral("PLY element %1 has a negative count").arg(QString::fromStdString(element.name)));
    }
    int itemBytes = 0;
    for (const PlyProperty& property : element.properties) {
      const int size = plySize(property.isList ? property.countType : property.type);
      if (size == 0 || (property.isList && plySize(property.type) == 0)) {
        return fail(QStringLiteral("PLY property %1 has a type this reader does not know")
                        .arg(QString::fromStdString(property.name)));
      }
      itemBytes += size;
    }
    needed += static_cast<long double>(element.count) * itemBytes;
  }
  const PlyElement& vertexElement = header.elements[static_cast<std::size_t>(header.vertexElement)];
  const PlyElement& faceElement = header.elements[static_cast<std::size_t>(header.faceElement)];
  if (vertexElement.properties.empty() || faceElement.properties.empty()) {
    return fail(QStringLiteral("PLY vertex or face element without properties"));
  }
  if (needed > static_cast<long double>(fileSize - dataStart) || vertexElement.count > INT_MAX ||
      faceElement.count > INT_MAX) {
    return fail(QStringLiteral("PLY header announces %1 vertices and %2 faces, more than the file holds")
                    .arg(vertexElement.count).arg(faceElement.count));
  }

  std::vector<VolumeVertex>& vertices = currentVolume->vertices;
  std::vector<VolumeFace>& faces = currentVolume->faces;
  vertices.assign(static_cast<std::size_t>(vertexElement.count), VolumeVertex());
  faces.assign(static_cast<std::size_t>(faceElement.count), VolumeFace());

  const auto truncated = [&]() {
    return fail(QStringLiteral("PLY data ends before all announced elements are read"));
  };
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
          if (!readPlyValue(file, property.type, value)) return truncated();
          int axis;
          if (isVertex && isCoordinateName(property.name, axis))
            coordinate(vertices[static_cast<std::size_t>(item)].loadedPos, axis) = value;
          continue;
        }
        if (!readPlyValue(file, property.countType, value)) return truncated();
        if (value < 0 || value > INT_MAX) {
          return fail(QStringLiteral("PLY list of %1 entries").arg(value));
        }
        const int entries = static_cast<int>(value);
        double indices[3] = {0.0, 0.0, 0.0};
        for (int k = 0; k < entries; ++k) {
          if (!readPlyValue(file, property.type, value)) return truncated();
          if (k < 3) indices[k] = value;
        }
        // The first list of a face holds its corners; faces other than triangles keep
        // the zero record, as in ASCII files.
        if (isFace && !faceTaken && entries == 3) {
          VolumeFace& face = faces[static_cast<std::size_t>(item)];
          for (int k = 0; k < 3; ++k) {
            face.vertexIdx[k] = static_cast<std::int32_t>(std::clamp(indices[k], -1.0, static_cast<double>(INT_MAX)));
          }
        }
        faceTaken = true;
      }
      if (isVertex && !acceptPoint(vertices[static_cast<std::size_t>(item)].loadedPos)) {
        return false;
      }
    }
    if (!reportProgress(std::ftell(file))) {
      return fail(QStringLiteral("loading cancelled"));
    }
  }
  if (!linkFacesToVertices()) return false;
  if (!finish()) return false;
  format = Format::PlyBinary;
  return true;
}

bool ModelIO::linkFacesToVertices()
{
  std::vector<VolumeVertex>& vertices = currentVolume->vertices;
  const std::vector<VolumeFace>& faces = currentVolume->faces;
  for (std::size_t f = 0; f < faces.size(); ++f) {
    for (int k = 0; k < 3; ++k) {
      const std::int32_t v = faces[f].vertexIdx[k];
      if (v < 0 || v >= static_cast<std::int32_t>(vertices.size()))
        return fail(QStringLiteral("face %1 refers to vertex %2, but there are %3").arg(f).arg(v).arg(vertices.size()));
      vertices[static_cast<std::size_t>(v)].vertexFaces.push_back(static_cast<std::uint32_t>(f));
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
  while (readTextLine(file, line)) {
    if (parsePlyHeaderLine(line, header)) {
      header.complete = true;
      break;
    }
  }
  findPlyElements(header);
  if (header.vertexElement < 0 || header.faceElement < 0) {
    return fail(QStringLiteral("PLY file has no vertex or no face element"), false);
  }
  const PlyElement& vertexElement = header.elements[static_cast<std::size_t>(header.vertexElement)];
  const PlyElement& faceElement = header.elements[static_cast<std::size_t>(header.faceElement)];
  // Every item is one line of at least one character and a line end.
  long double lines = 0;
  for (const PlyElement& element : header.elements) lines += element.count < 0 ? 0 : element.count;
  const std::int64_t dataStart = std::ftell(file);
  if (vertexElement.count < 0 || faceElement.count < 0 || lines * 2 > static_cast<long double>(fileSize - dataStart) + 1) {
    return fail(QStringLiteral("PLY header announces %1 vertices and %2 faces, more than the file holds")
                    .arg(vertexElement.count).arg(faceElement.count));
  }

  std::vector<VolumeVertex>& vertices = currentVolume->vertices;
  std::vector<VolumeFace>& faces = currentVolume->faces;
  vertices.assign(static_cast<std::size_t>(vertexElement.count), VolumeVertex());
  faces.assign(static_cast<std::size_t>(faceElement.count), VolumeFace());

  for (std::size_t e = 0; e < header.elements.size(); ++e) {
    const PlyElement& element = header.elements[e];
    const bool isVertex = static_cast<int>(e) == header.vertexElement;
    const bool isFace = static_cast<int>(e) == header.faceElement;
    for (long long item = 0; item < element.count; ++item) {
      if (!readTextLine(file, line)) {
        return fail(QStringLiteral("PLY data ends after %1 of %2 %3 lines")
                        .arg(item).arg(element.count).arg(QString::fromStdString(element.name)));
      }
      if (isVertex) {
        const std::vector<std::string> tokens = splitTokens(line, " :,\t\r");
        VolumeVertex& vertex = vertices[static_cast<std::size_t>(item)];
        for (std::size_t k = 0; k < element.properties.size(); ++k) {
          int axis;
          if (!isCoordinateName(element.properties[k].name, axis)) continue;
          if (k >= tokens.size()) {
            return fail(QStringLiteral("PLY vertex %1 has %2 values, fewer than its %3 properties")
                            .arg(item).arg(tokens.size()).arg(element.properties.size()));
          }
          coordinate(vertex.loadedPos, axis) = parseDouble(tokens[k].c_str());
        }
        if (!acceptPoint(vertex.loadedPos)) {
          return false;
        }
      } else if (isFace) {
        const std::vector<std::string> tokens = splitTokens(line, " :,\t\r");
        // Faces other than triangles keep the zero record.
        if (!tokens.empty() && tokens[0] == "3") {
          if (tokens.size() < 4) {
            return fail(QStringLiteral("PLY face %1 names fewer than three corners").arg(item));
          }
          VolumeFace& face = faces[static_cast<std::size_t>(item)];
          for (int k = 0; k < 3; ++k) face.vertexIdx[k] = parseInt(tokens[static_cast<std::size_t>(k) + 1].c_str());
        }
      }
      if (!reportProgress(std::ftell(file))) {
        return fail(QStringLiteral("loading cancelled"));
      }
    }
  }
  if (!linkFacesToVertices()) return false;
  if (!finish()) return false;
  format = Format::PlyAscii;
  return true;
}

double ModelIO::getAngle(int a, int b, int c, const std::vector<FPoint3>& points)
{
  const FPoint3& pa = points[static_cast<std::size_t>(a - 1)];
  const FPoint3& pb = points[static_cast<std::size_t>(b - 1)];
  const FPoint3& pc = points[static_cast<std::size_t>(c - 1)];
  const auto distance = [](const FPoint3& p, const FPoint3& q) {
    return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z));
  };
  if (distance(pa, pb) == 0.0 || distance(pa, pc) == 0.0) return 0.0;
  return std::fabs((std::atan2(pc.y - pa.y, pc.x - pa.x) - std::atan2(pb.y - pa.y, pb.x - pa.x)) * 180.0 / M_PI);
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
  std::vector<int> polygon;
  long long lineNumber = 0;
  while (readTextLine(file, line)) {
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
        int index = parseInt(tokens[t].c_str());
        // Negative indices count back from the last point read so far.
        if (index < 0) index = pointCount + index + 1;
        if (index < 1 || index > pointCount) {
          return fail(QStringLiteral("line %1: face corner %2 names no point (there are %3)")
                          .arg(lineNumber).arg(QString::fromStdString(tokens[t])).arg(pointCount));
        }
        polygon.push_back(index);
      }
      // Ear by ear: cut off the corner with the smallest angle first.
      while (polygon.size() >= 3) {
        const std::size_t n = polygon.size();
        float smallest = std::numeric_limits<float>::max();
        std::size_t best = n;
        for (std::size_t j = 0; j < n; ++j) {
          const double angle = getAngle(polygon[j], polygon[(j + 1) % n], polygon[(j + n - 1) % n], points);
          if (std::isnan(angle)) continue;
          if (angle < smallest) {
            smallest = static_cast<float>(angle);
            best = j;
          }
        }
        VolumeFace face;
        if (best == n) {
          for (int k = 0; k < 3; ++k) face.vertexIdx[k] = polygon[static_cast<std::size_t>(k)] - 1;
          faces.push_back(face);
          polygon.clear();
          break;
        }
        face.vertexIdx[0] = polygon[best] - 1;
        face.vertexIdx[1] = polygon[(best + 1) % n] - 1;
        face.vertexIdx[2] = polygon[(best + n - 1) % n] - 1;
        faces.push_back(face);
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(best));
      }
    }
    if (!reportProgress(std::ftell(file))) {
      return fail(QStringLiteral("loading cancelled"));
    }
  }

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
      vertices[static_cast<std::size_t>(v)].vertexFaces.push_back(static_cast<std::uint32_t>(f));
    }
  }
  if (!finish()) return false;
  format = Format::Obj;
  return true;
}

std::uint32_t ModelIO::findIndexOfVertex(const FPoint3& p) { return findIndexOfVertex(p, currentVolume, vertexCellMap); }

std::uint32_t ModelIO::findIndexOfVertex(const FPoint3& p, Volume* volume, VertexCellMap& cells)
{
  const std::int64_t mx = static_cast<std::int64_t>(p.x * 1000.0);
  const std::int64_t my = static_cast<std::int64_t>(p.y * 1000.0);
  const std::int64_t mz = static_cast<std::int64_t>(p.z * 1000.0);
  const std::int32_t qx = static_cast<std::int32_t>((mx + 15) / 30);
  const std::int32_t qy = static_cast<std::int32_t>((my + 15) / 30);
  const std::int32_t qz = static_cast<std::int32_t>((mz + 15) / 30);
  const std::uint32_t key = static_cast<std::uint32_t>(qx) ^ (static_cast<std::uint32_t>(qy) << 10) ^
                            (static_cast<std::uint32_t>(qz) << 20);
  const std::uint32_t found = cells.find(key, [&](std::uint32_t index) {
    const FPoint3& q = volume->vertices[index].loadedPos;
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    const double dz = q.z - p.z;
    return dx * dx + dy * dy + dz * dz <= 8.999999999999999e-10;
  });
  if (found != VertexCellMap::none) return found;
  const std::uint32_t index = static_cast<std::uint32_t>(volume->vertices.size());
  volume->vertices.emplace_back();
  VolumeVertex& vertex = volume->vertices.back();
  vertex.loadedPos = p;
  vertex.worldPos = Point3(static_cast<std::int32_t>(mx), static_cast<std::int32_t>(my), static_cast<std::int32_t>(mz));
  cells.insert(key, index);
  return index;
}

std::uint32_t ModelIO::findIndexOfVertex(const Point3& p)
{
  const std::uint32_t key = static_cast<std::uint32_t>((p.x + 15) / 30) ^ (static_cast<std::uint32_t>((p.y + 15) / 30) << 10) ^
                            (static_cast<std::uint32_t>((p.z + 15) / 30) << 20);
  const std::uint32_t found = vertexCellMap.find(key, [&](std::uint32_t index) {
    const Point3& q = currentVolume->vertices[index].worldPos;
    const std::int64_t dx = static_cast<std::int64_t>(q.x) - p.x;
    const std::int64_t dy = static_cast<std::int64_t>(q.y) - p.y;
    const std::int64_t dz = static_cast<std::int64_t>(q.z) - p.z;
    return std::abs(dx) <= 30 && std::abs(dy) <= 30 && std::abs(dz) <= 30 && dx * dx + dy * dy + dz * dz <= 900;
  });
  if (found != VertexCellMap::none) return found;
  const std::uint32_t index = static_cast<std::uint32_t>(currentVolume->vertices.size());
  currentVolume->vertices.emplace_back();
  VolumeVertex& vertex = currentVolume->vertices.back();
  vertex.loadedPos = FPoint3(p.x / 1000.0, p.y / 1000.0, p.z / 1000.0);
  vertex.worldPos = p;
  vertexCellMap.insert(key, index);
  return index;
}

namespace {

void appendFace(Volume* volume, std::uint32_t i1, std::uint32_t i2, std::uint32_t i3)
{
  if (i1 == i2 || i2 == i3 || i1 == i3) return;
  const std::uint32_t faceIndex = static_cast<std::uint32_t>(volume->faces.size());
  VolumeFace face;
  face.vertexIdx[0] = static_cast<std::int32_t>(i1);
  face.vertexIdx[1] = static_cast<std::int32_t>(i2);
  face.vertexIdx[2] = static_cast<std::int32_t>(i3);
  volume->faces.push_back(face);
  volume->vertices[i1].vertexFaces.push_back(faceIndex);
  volume->vertices[i2].vertexFaces.push_back(faceIndex);
  volume->vertices[i3].vertexFaces.push_back(faceIndex);
}

}  // namespace

void ModelIO::addFace(const FPoint3& p1, const FPoint3& p2, const FPoint3& p3)
{
  addFace(p1, p2, p3, currentVolume, vertexCellMap);
}

void ModelIO::addFace(const FPoint3& p1, const FPoint3& p2, const FPoint3& p3, Volume* volume, VertexCellMap& cells)
{
  const std::uint32_t i1 = findIndexOfVertex(p1, volume, cells);
  const std::uint32_t i2 = findIndexOfVertex(p2, volume, cells);
  const std::uint32_t i3 = findIndexOfVertex(p3, volume, cells);
  appendFace(volume, i1, i2, i3);
}

void ModelIO::addFace(const Point3& p1, const Point3& p2, const Point3& p3)
{
  const std::uint32_t i1 = findIndexOfVertex(p1);
  const std::uint32_t i2 = findIndexOfVertex(p2);
  const std::uint32_t i3 = findIndexOfVertex(p3);
  appendFace(currentVolume, i1, i2, i3);
}

bool ModelIO::finish()
{
  cancelRequested = false;
  emit fileLoadingState(tr("Post Processing.."));
  emit fileCurrentLocate(readProgressMax);
  vertexCellMap.clear();
  progressValue = readProgressMax;
  progressShown = readProgressMax;

  std::vector<VolumeFace>& faces = currentVolume->faces;
  if (!faces.empty()) {
    const double step = static_cast<double>(progressMax - readProgressMax) / static_cast<double>(faces.size());
    for (std::size_t j = 0; j < faces.size(); ++j) {
      VolumeFace& face = faces[j];
      const int f = static_cast<int>(j);
      face.neighborIdx[0] = getFaceIdxWithPoints(face.vertexIdx[0], face.vertexIdx[1], f);
      face.neighborIdx[1] = getFaceIdxWithPoints(face.vertexIdx[1], face.vertexIdx[2], f);
      face.neighborIdx[2] = getFaceIdxWithPoints(face.vertexIdx[2], face.vertexIdx[0], f);
      progressValue = static_cast<int>(readProgressMax + static_cast<double>(j) * step);
      if (progressValue > progressShown) {
        progressShown = progressValue;
        emit fileCurrentLocate(progressValue);
      }
      if (cancelRequested) return fail(QStringLiteral("loading cancelled"));
    }
  }
  emit fileCurrentLocate(progressMax);
  if (currentVolume->vertices.empty() || faces.empty()) return fail(QStringLiteral("the file holds no triangles"), false);
  return true;
}

int ModelIO::getFaceIdxWithPoints(int a, int b, int f) { return getFaceIdxWithPoints(a, b, f, currentVolume); }

int ModelIO::getFaceIdxWithPoints(int a, int b, int f, const Volume* volume)
{
  const std::vector<VolumeFace>& faces = volume->faces;
  const std::vector<VolumeVertex>& vertices = volume->vertices;
  const auto otherCorner = [](const VolumeFace& face, int a, int b) {
    for (int k = 0; k < 3; ++k) {
      if (face.vertexIdx[k] != a && face.vertexIdx[k] != b) return face.vertexIdx[k];
    }
    return -1;
  };

  int candidates[2] = {-1, -1};
  int candidateCount = 0;
  const std::vector<std::uint32_t>& around = vertices[static_cast<std::size_t>(a)].vertexFaces;
  for (const std::uint32_t g : around) {
    if (static_cast<int>(g) == f) continue;
    const VolumeFace& face = faces[g];
    if (face.vertexIdx[0] != b && face.vertexIdx[1] != b && face.vertexIdx[2] != b) continue;
    if (candidateCount < 2) candidates[candidateCount] = static_cast<int>(g);
    ++candidateCount;
  }
  if (candidateCount == 0) return -1;
  if (candidateCount == 1) return candidates[0];

  // Several faces on one edge: take the one reached first when turning about the edge
  // from this face's own side.
  const int o = otherCorner(faces[static_cast<std::size_t>(f)], a, b);
  if (o < 0) return -1;
  struct Vec {
    double x, y, z;
  };
  const auto toVec = [&](int v) {
    const Point3& p = vertices[static_cast<std::size_t>(v)].worldPos;
    return Vec{p.x * 0.001, p.y * 0.001, p.z * 0.001};
  };
  const auto sub = [](Vec p, Vec q) { return Vec{p.x - q.x, p.y - q.y, p.z - q.z}; };
  const auto cross = [](Vec p, Vec q) { return Vec{p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x}; };
  const auto dot = [](Vec p, Vec q) { return p.x * q.x + p.y * q.y + p.z * q.z; };
  const auto length = [&](Vec p) { return std::sqrt(dot(p, p)); };

  const Vec pa = toVec(a);
  const Vec e = sub(toVec(b), pa);
  const double eLength = length(e);
  const Vec u{e.x / eLength, e.y / eLength, e.z / eLength};
  const Vec n0 = cross(sub(toVec(o), pa), e);

  int result = -1;
  double bound = 1000.0;
  for (const std::uint32_t g : around) {
    if (static_cast<int>(g) == f) continue;
    const VolumeFace& face = faces[g];
    if (face.vertexIdx[0] != b && face.vertexIdx[1] != b && face.vertexIdx[2] != b) continue;
    const int d = otherCorner(face, a, b);
    if (d < 0) continue;
    const Vec n1 = cross(sub(toVec(d), pa), e);
    double angle = std::atan2(static_cast<float>(dot(cross(n0, n1), u)), static_cast<float>(dot(n0, n1)));
    if (angle < 0) angle += 2.0 * M_PI;
    if (std::isnan(angle)) continue;
    if (angle == 0.0) std::cerr << length(u) << "; " << length(n1) << ";" << length(n0) << std::endl;
    if (angle < bound) {
      bound = angle;
      result = static_cast<int>(g);
    }
  }
  return result;
}

void ModelIO::updateFaceTouching(Volume* volume)
{
  for (std::size_t j = 0; j < volume->faces.size(); ++j) {
    VolumeFace& face = volume->faces[j];
    const int f = static_cast<int>(j);
    face.neighborIdx[0] = getFaceIdxWithPoints(face.vertexIdx[0], face.vertexIdx[1], f, volume);
    face.neighborIdx[1] = getFaceIdxWithPoints(face.vertexIdx[1], face.vertexIdx[2], f, volume);
    face.neighborIdx[2] = getFaceIdxWithPoints(face.vertexIdx[2], face.vertexIdx[0], f, volume);
  }
}

bool ModelIO::hasHole(const Volume* volume)
{
  for (const VolumeFace& face : volume->faces) {
    if (face.neighborIdx[0] == -1 || face.neighborIdx[1] == -1 || face.neighborIdx[2] == -1) return true;
  }
  return false;
}

double ModelIO::calcVolume(const Volume* volume)
{
  double total = 0.0;
  for (const VolumeFace& face : volume->faces) {
    const FPoint3& p0 = volume->vertices[static_cast<std::size_t>(face.vertexIdx[0])].loadedPos;
    const FPoint3& p1 = volume->vertices[static_cast<std::size_t>(face.vertexIdx[1])].loadedPos;
    const FPoint3& p2 = volume->vertices[static_cast<std::size_t>(face.vertexIdx[2])].loadedPos;
    const auto side = [](const FPoint3& a, const FPoint3& b) {
      return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
    };
    const double l01 = side(p0, p1);
    const double l12 = side(p1, p2);
    const double l20 = side(p2, p0);
    const double h = (l01 + l12 + l20) / 2.0;
    const double area2 = (h - l01) * (h - l12) * (h - l20) * h;
    if (area2 < 0.0) continue;
    const double sign = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x) > 0.0 ? 1.0 : -1.0;
    total += sign * std::sqrt(area2) * (p0.z + p1.z + p2.z) / 3.0;
  }
  return total;
}

void ModelIO::flipFaceNormal(Volume* volume)
{
  for (VolumeFace& face : volume->faces) {
    std::swap(face.vertexIdx[1], face.vertexIdx[2]);
    std::swap(face.neighborIdx[0], face.neighborIdx[2]);
  }
}

bool ModelIO::loadCondition(const char* path)
{
  if (hasHole(currentVolume)) {
    std::printf("%s has hole\n", path);
  } else if (calcVolume(currentVolume) < 0.0) {
    flipFaceNormal(currentVolume);
  }
  std::printf("%s is loaded\n", path);
  return true;
}

// AMF reading.

namespace {

constexpr char amfWorkFileName[] = "result.txt";

// Colour fractions are written with six decimals. A component whose product with 255 falls
// short of a whole number by no more than that rounding error is taken as that number, so
// that a colour this program wrote reads back unchanged.
constexpr double colourTolerance = 1.0 / 4096.0;

int colourComponent(const char* text)
{
  const double value = parseDouble(text) * 255.0 + colourTolerance;
  if (!(value > 0.0)) return 0;
  if (value >= 255.0) return 255;
  return static_cast<int>(value);
}

// Marks a corner whose text is not a number.
constexpr std::int32_t notANumber = INT32_MIN;

// A corner index as the file gives it, truncated.
std::int32_t cornerIndex(const char* text)
{
  bool ok = false;
  const double value = parseDouble(text, nullptr, &ok);
  if (!ok || std::isnan(value)) return notANumber;
  return static_cast<std::int32_t>(std::clamp(value, -2147483647.0, 2147483647.0));
}

bool named(const TiXmlNode* node, const char* name) { return node && std::strcmp(node->Value(), name) == 0; }

// The deepest element nesting of an XML text, counted the way TinyXML descends: an element
// starts at "<" followed by a letter, '_' or a byte above 126, quoted attribute values
// follow an '=', comments, CDATA sections and other markup end where the parser ends them.
// Counting stops once the depth passes limit.
int xmlNestingDepth(const std::string& text, int limit)
{
  const std::size_t n = text.size();
  const auto skipPast = [&](std::size_t from, const char* end) {
    const std::size_t found = text.find(end, from);
    return found == std::string::npos ? n : found + std::strlen(end);
  };
  int depth = 0;
  int deepest = 0;
  std::size_t i = 0;
  while (i < n && (i = text.find('<', i)) != std::string::npos) {
    const unsigned char next = i + 1 < n ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (text.compare(i, 4, "<!--") == 0) {
      i = skipPast(i + 4, "-->");
    } else if (text.compare(i, 9, "<![CDATA[") == 0) {
      i = skipPast(i + 9, "]]>");
    } else if (next == '/') {
      --depth;
      i = skipPast(i + 2, ">");
    } else if (!(std::isalpha(next) || next == '_' || next >= 127)) {
      i = skipPast(i + 1, ">");
    } else {
      std::size_t j = i + 1;
      while (j < n && text[j] != '>') {
        if (text[j] == '=') {
          ++j;
          while (j < n && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
          if (j < n && (text[j] == '"' || text[j] == '\'')) j = text.find(text[j], j + 1);
          if (j == std::string::npos) return deepest;
        }
        ++j;
      }
      if (j >= n) break;
      if (text[j - 1] != '/' && ++depth > deepest) {
        deepest = depth;
        if (deepest > limit) break;
      }
      i = j + 1;
    }
  }
  return deepest;
}

QString sizeText(std::int64_t bytes)
{
  constexpr std::int64_t mebibyte = std::int64_t(1) << 20;
  if (bytes >= mebibyte && bytes % mebibyte == 0) return QStringLiteral("%1 MiB").arg(bytes / mebibyte);
  return QStringLiteral("%1 bytes").arg(bytes);
}

// Closes a minizip archive on every way out.
struct ArchiveCloser {
  void operator()(void* archive) const { unzClose(archive); }
};

}  // namespace

int getAttribute(const TiXmlElement* element)
{
  const TiXmlAttribute* attribute = element ? element->FirstAttribute() : nullptr;
  int value = 0;
  if (!attribute || attribute->QueryIntValue(&value) != TIXML_SUCCESS) return 0;
  return value;
}

namespace {

// The zip signature a file starts with: 4 for a local file header, 6 for the end record
// that an archive without entries starts with, 8 for a spanned archive's marker; else 0.
int zipSignature(const char* path)
{
  const FileHandle handle(std::fopen(path, "rb"));
  unsigned char magic[4];
  if (!handle || std::fread(magic, 1, 4, handle.get()) != 4 || magic[0] != 'P' || magic[1] != 'K') return 0;
  if ((magic[2] == 3 && magic[3] == 4) || (magic[2] == 5 && magic[3] == 6) || (magic[2] == 7 && magic[3] == 8))
    return magic[3];
  return 0;
}

}  // namespace

bool ModelIO::isZippedAMF(const char* path) { return zipSignature(path) != 0; }

bool ModelIO::toTextAMF(const char* path, std::string& text)
{
  text.clear();
  const FileHandle handle(std::fopen(path, "rb"));
  std::FILE* file = handle.get();
  if (!file) return fail(QStringLiteral("cannot open %1").arg(QString::fromUtf8(path)));
  std::fseek(file, 0, SEEK_END);
  const std::int64_t size = std::ftell(file);
  if (size > amfLimit) {
    return fail(QStringLiteral("the AMF text is larger than %1, the most this program reads").arg(sizeText(amfLimit)));
  }
  std::rewind(file);
  text.resize(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)));
  if (std::fread(&text[0], 1, text.size(), file) != text.size()) {
    text.clear();
    return fail(QStringLiteral("cannot read %1").arg(QString::fromUtf8(path)));
  }
  return true;
}

bool ModelIO::unzipAMF(const char* archive, std::string& text)
{
  text.clear();
  const std::unique_ptr<void, ArchiveCloser> handle(unzOpen64(archive));
  unzFile zip = handle.get();
  if (!zip) {
    // minizip refuses an archive without entries, which starts with its end record.
    if (zipSignature(archive) == 6) return fail(QStringLiteral("the zip archive holds no model file"));
    return fail(QStringLiteral("%1 is neither AMF text nor a readable zip archive").arg(QString::fromUtf8(archive)));
  }
  unz_global_info64 global;
  if (unzGetGlobalInfo64(zip, &global) != UNZ_OK) return fail(QStringLiteral("the zip archive is damaged"));

  // The first entry that is a file; folders hold no model.
  unz_file_info64 info{};
  char name[4096] = "";
  bool found = false;
  for (ZPOS64_T i = 0; i < global.number_entry && !found; ++i) {
    const int status = i == 0 ? unzGoToFirstFile(zip) : unzGoToNextFile(zip);
    if (status == UNZ_END_OF_LIST_OF_FILE) break;
    if (status != UNZ_OK || unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
      return fail(QStringLiteral("the zip archive is damaged"));
    const std::size_t length = std::min<std::size_t>(info.size_filename, sizeof name - 1);
    name[length] = '\0';
    const bool folder = info.size_filename < sizeof name && length > 0 && (name[length - 1] == '/' || name[length - 1] == '\\');
    found = !folder;
  }
  if (!found) return fail(QStringLiteral("the zip archive holds no model file"));
  const QString entry = QString::fromUtf8(name);
  if (info.flag & 1) return fail(QStringLiteral("%1 in the zip archive is encrypted").arg(entry));
  if (unzOpenCurrentFile(zip) != UNZ_OK) {
    return fail(QStringLiteral("%1 in the zip archive cannot be unpacked (method %2)").arg(entry).arg(info.compression_method));
  }
  // The sizes in the archive's headers are not trusted: the limit holds for what is unpacked.
  text.reserve(static_cast<std::size_t>(std::min<ZPOS64_T>(info.uncompressed_size, static_cast<ZPOS64_T>(std::max<std::int64_t>(amfLimit, 0)))));
  std::vector<char> piece(std::size_t(1) << 16);
  int read;
  while ((read = unzReadCurrentFile(zip, piece.data(), static_cast<unsigned>(piece.size()))) > 0) {
    if (static_cast<std::int64_t>(text.size()) + read > amfLimit) {
      unzCloseCurrentFile(zip);
      text.clear();
      return fail(QStringLiteral("%1 in the zip archive unpacks to more than %2, the most this program reads")
                      .arg(entry).arg(sizeText(amfLimit)));
    }
    text.append(piece.data(), static_cast<std::size_t>(read));
  }
  if (read < 0) {
    std::printf("error %d\n", read);
    unzCloseCurrentFile(zip);
    text.clear();
    return fail(QStringLiteral("%1 in the zip archive is damaged (error %2)").arg(entry).arg(read));
  }
  if (unzCloseCurrentFile(zip) != UNZ_OK) {
    text.clear();
    return fail(QStringLiteral("%1 in the zip archive is damaged (checksum)").arg(entry));
  }
  return true;
}

void ModelIO::writeAmfWorkFile(const std::string& text)
{
  const QString path = PathFinder::FilePathInApplictionDataLocationDirectory(QString::fromLatin1(amfWorkFileName));
  QSaveFile file(path);
  const qint64 size = static_cast<qint64>(text.size());
  if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), size) != size || !file.flush() || file.size() != size ||
      !file.commit()) {
    std::printf("cannot write %s\n", path.toUtf8().constData());
  }
}

bool ModelIO::loadModelAMF(const char* path, std::vector<Volume>& volumes)
{
  std::string text;
  const bool zipped = isZippedAMF(path);
  const bool read = zipped ? unzipAMF(path, text) : toTextAMF(path, text);
  // The work file never keeps an earlier load's text.
  writeAmfWorkFile(read ? text : std::string());
  if (!read) return false;
  const std::size_t first = volumes.size();
  if (!loadVolumeAMF(text, volumes)) return false;
  for (std::size_t i = first; i < volumes.size(); ++i) {
    currentVolume = &volumes[i];
    loadCondition(path);
  }
  format = zipped ? Format::AmfZipped : Format::Amf;
  return true;
}

bool ModelIO::loadVolumeAMF(const std::string& text, std::vector<Volume>& volumes)
{
  if (cancelRequested) return fail(QStringLiteral("loading cancelled"));
  const QByteArray workPath =
      PathFinder::FilePathInApplictionDataLocationDirectory(QString::fromLatin1(amfWorkFileName)).toUtf8();
  materialColors.clear();
  materialIds.clear();
  objectColors.clear();
  workColor = QColor();
  std::vector<Volume> models;
  std::vector<std::vector<FPoint3>> pointLists;
  try {
    if (xmlNestingDepth(text, maxXmlDepth) > maxXmlDepth) {
      std::printf("Failed to parse file \"%s\"\n", workPath.constData());
      return fail(QStringLiteral("the AMF text nests its elements deeper than %1 levels").arg(maxXmlDepth));
    }
    TiXmlDocument document;
    document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    if (document.Error()) {
      std::printf("Failed to parse file \"%s\"\n", workPath.constData());
      return fail(QStringLiteral("the AMF text is not well-formed XML: %1 (line %2, column %3)")
                      .arg(QString::fromUtf8(document.ErrorDesc()))
                      .arg(document.ErrorRow())
                      .arg(document.ErrorCol()));
    }
    std::printf("\nStart Parsing %s:\n", workPath.constData());
    parseXML(&document, 0, models, pointLists);
  } catch (const std::bad_alloc&) {
    return fail(QStringLiteral("not enough memory to parse the AMF text"));
  }
  if (pointLists.empty()) return fail(QStringLiteral("the AMF text holds no object"));

  // Objects are finished from the last to the first.
  for (std::size_t k = pointLists.size(); k-- > 0;) {
    Volume& model = models[k];
    if (!buildAmfObject(k, model, pointLists[k])) return false;
    currentVolume = &model;
    if (!finish()) return false;
    std::puts("111111dslfdsf");
  }
  currentVolume = nullptr;
  for (Volume& model : models) volumes.push_back(std::move(model));
  return true;
}

void ModelIO::parseXML(const TiXmlNode* node, int depth, std::vector<Volume>& volumes,
                       std::vector<std::vector<FPoint3>>& pointLists)
{
  if (!node || depth > maxXmlDepth + 1) return;
  if (const TiXmlElement* element = node->ToElement()) {
    parseAmfElement(element, volumes, pointLists);
  } else if (node->ToText()) {
    parseAmfText(node, volumes, pointLists);
  }
  // Texture data is long and holds nothing of the mesh.
  if (named(node, "texture")) return;
  for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling())
    parseXML(child, depth + 1, volumes, pointLists);
}

void ModelIO::parseAmfElement(const TiXmlElement* element, std::vector<Volume>& volumes,
                              std::vector<std::vector<FPoint3>>& pointLists)
{
  if (named(element, "amf")) {
    // Objects and their colours are counted from the start of the document's amf element.
    volumes.clear();
    pointLists.clear();
    objectColors.clear();
    materialColors.clear();
    materialIds.clear();
  } else if (named(element, "object")) {
    volumes.emplace_back();
    pointLists.emplace_back();
    objectColors.append(QColor(255, 255, 255, 0));
  } else if (named(element, "volume")) {
    if (volumes.empty()) return;
    Volume& model = volumes.back();
    if (!model.parts.empty()) model.parts.back().faceEnd = static_cast<std::int32_t>(model.faces.size());
    VolumePart part;
    // A volume without any attribute names no material.
    part.materialId = element->FirstAttribute() ? getAttribute(element) : -1;
    part.color = QColor(255, 255, 255, 0);
    model.parts.push_back(part);
  } else if (named(element, "material")) {
    materialIds.append(getAttribute(element));
    materialColors.append(QColor(0, 0, 0, 0));
  }
}

void ModelIO::parseAmfText(const TiXmlNode* text, std::vector<Volume>& volumes,
                           std::vector<std::vector<FPoint3>>& pointLists)
{
  const TiXmlNode* element = text->Parent();
  if (!element) return;
  const char* name = element->Value();
  const char* value = text->Value();
  if (name[0] != '\0' && name[1] == '\0') {
    switch (name[0]) {
      case 'x':
        if (!pointLists.empty()) pointLists.back().emplace_back(parseDouble(value), 0.0, 0.0);
        return;
      case 'y':
      case 'z':
        if (pointLists.empty() || pointLists.back().empty()) return;
        (name[0] == 'y' ? pointLists.back().back().y : pointLists.back().back().z) = parseDouble(value);
        return;
      case 'r':
      case 'g':
      case 'b': {
        if (!workColor.isValid()) workColor = QColor(0, 0, 0);
        const int component = colourComponent(value);
        if (name[0] == 'r') workColor.setRed(component);
        else if (name[0] == 'g') workColor.setGreen(component);
        else workColor.setBlue(component);
        workColor.setAlpha(255);
        if (name[0] != 'b') return;
        // A colour is stored when its blue is read, by the element that holds it.
        const TiXmlNode* colour = element->Parent();
        const TiXmlNode* holder = colour ? colour->Parent() : nullptr;
        if (named(holder, "material") && !materialColors.isEmpty()) {
          materialColors.last() = QColor(workColor.red(), workColor.green(), workColor.blue(), 255);
        } else if (named(holder, "volume") && !volumes.empty() && !volumes.back().parts.empty()) {
          volumes.back().parts.back().color = workColor;
        } else if (named(holder, "object") && !objectColors.isEmpty()) {
          objectColors.last() = workColor;
        }
        return;
      }
      default: return;
    }
  }
  if (name[0] == 'v' && name[1] >= '1' && name[1] <= '3' && name[2] == '\0' && named(element->Parent(), "triangle")) {
    if (volumes.empty()) return;
    std::vector<VolumeFace>& faces = volumes.back().faces;
    if (name[1] == '1') faces.emplace_back();
    else if (faces.empty()) return;
    faces.back().vertexIdx[name[1] - '1'] = cornerIndex(value);
  }
}

bool ModelIO::buildAmfObject(std::size_t k, Volume& volume, const std::vector<FPoint3>& points)
{
  const int object = static_cast<int>(k) + 1;
  std::vector<VolumeFace>& faces = volume.faces;
  if (points.empty() || faces.empty()) return fail(QStringLiteral("AMF object %1 holds no triangles").arg(object));
  // Triangles outside any volume element still form a part.
  if (volume.parts.empty()) volume.parts.emplace_back();
  volume.parts.back().faceEnd = static_cast<std::int32_t>(faces.size());

  // A volume's own colour comes first, then its object's, then its material's.
  const QColor objectColor = objectColors.value(static_cast<int>(k), QColor(255, 255, 255, 0));
  for (VolumePart& part : volume.parts) {
    if (part.color.alpha() == 0) part.color = objectColor;
  }
  for (int m = 0; m < materialColors.size(); ++m) {
    // A material without a colour leaves its parts to their cartridge's colour.
    const QColor& colour = materialColors[m];
    if (colour.alpha() == 0) continue;
    for (VolumePart& part : volume.parts) {
      if (part.materialId == materialIds[m] && part.color.alpha() == 0)
        part.color = QColor(colour.red(), colour.green(), colour.blue(), 255);
    }
  }

  for (const FPoint3& p : points) {
    if (!acceptPoint(p)) return false;
  }
  // Vertices are used as the file numbers them, without welding.
  std::vector<VolumeVertex>& vertices = volume.vertices;
  vertices.assign(points.size(), VolumeVertex());
  for (std::size_t i = 0; i < points.size(); ++i) vertices[i].loadedPos = points[i];
  for (std::size_t f = 0; f < faces.size(); ++f) {
    for (int c = 0; c < 3; ++c) {
      const std::int32_t v = faces[f].vertexIdx[c];
      if (v < 0 || static_cast<std::size_t>(v) >= vertices.size()) {
        return fail(QStringLiteral("AMF object %1: triangle %2 names vertex %3, but the object has %4 vertices")
                        .arg(object).arg(f + 1).arg(v == notANumber ? QStringLiteral("that is no number") : QString::number(v))
                        .arg(vertices.size()));
      }
      vertices[static_cast<std::size_t>(v)].vertexFaces.push_back(static_cast<std::uint32_t>(f));
    }
  }
  return true;
}

// Mesh file writing.

namespace {

// A text file written in the C locale. The text goes to a temporary file beside the target,
// which replaces the target only when everything was written.
class TextFileWriter {
public:
  explicit TextFileWriter(const char* path) : file(QString::fromUtf8(path))
  {
    ok = file.open(QIODevice::WriteOnly);
    if (!ok) std::printf("cannot create %s\n", path);
    buffer.reserve(flushSize + 1024);
  }
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  bool isOpen() const { return ok; }

  __attribute__((format(printf, 2, 3))) void print(const char* format, ...)
  {
    if (!ok) return;
    char line[256];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (length < 0) {
      ok = false;
      return;
    }
    if (static_cast<std::size_t>(length) < sizeof line) {
      buffer.append(line, static_cast<std::size_t>(length));
    } else {
      std::vector<char> longer(static_cast<std::size_t>(length) + 1);
      va_start(args, format);
      std::vsnprintf(longer.data(), longer.size(), format, args);
      va_end(args);
      buffer.append(longer.data(), static_cast<std::size_t>(length));
    }
    if (buffer.size() >= flushSize) flush();
  }

  // True when the whole text reached the file.
  bool commit()
  {
    flush();
    // QSaveFile::commit() does not notice a short write (a full disk) on its own: the
    // file's own buffer is flushed here and the size it reached is checked.
    if (ok && (!file.flush() || file.size() != written)) ok = false;
    if (!ok) file.cancelWriting();
    if (ok && file.commit()) return true;
    std::printf("cannot write %s\n", file.fileName().toUtf8().constData());
    return false;
  }

private:
  void flush()
  {
    const qint64 size = static_cast<qint64>(buffer.size());
    if (ok && size > 0 && file.write(buffer.data(), size) != size) ok = false;
    written += size;
    buffer.clear();
  }

  static constexpr std::size_t flushSize = std::size_t(1) << 20;
  QSaveFile file;
  ScopedCLocale numbersWithPoint;
  std::string buffer;
  qint64 written = 0;  // bytes handed to the file
  bool ok = false;
};

// The path inside the "solid" lines, which must stay one line each.
std::string oneLine(const char* text)
{
  std::string line(text ? text : "");
  std::replace(line.begin(), line.end(), '\n', ' ');
  std::replace(line.begin(), line.end(), '\r', ' ');
  return line;
}

// The facets of one model at the given positions, one per vertex; false when there are
// not as many positions as vertices.
bool printStlFacets(TextFileWriter& out, const Volume& volume, const std::vector<FPoint3>& positions)
{
  if (positions.size() != volume.vertices.size()) {
    std::printf("the model has %zu vertices but %zu positions\n", volume.vertices.size(), positions.size());
    return false;
  }
  for (const VolumeFace& face : volume.faces) {
    const FPoint3& p0 = positions[static_cast<std::size_t>(face.vertexIdx[0])];
    const FPoint3& p1 = positions[static_cast<std::size_t>(face.vertexIdx[1])];
    const FPoint3& p2 = positions[static_cast<std::size_t>(face.vertexIdx[2])];
    const FPoint3 a(p1.x - p0.x, p1.y - p0.y, p1.z - p0.z);
    const FPoint3 b(p2.x - p0.x, p2.y - p0.y, p2.z - p0.z);
    FPoint3 n(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    // A face without area has no direction: its normal prints as not-a-number.
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    n = FPoint3(n.x / length, n.y / length, n.z / length);
    out.print("\t%s %lf %lf %lf\n", "facet normal", n.x, n.y, n.z);
    out.print("\t\t%s\n", "outer loop");
    for (const FPoint3* p : {&p0, &p1, &p2}) out.print("\t\t\t%s %lf %lf %lf\n", "vertex", p->x, p->y, p->z);
    out.print("\t\t%s\n", "endloop");
    out.print("\t%s\n", "endfacet");
  }
  return true;
}

std::vector<FPoint3> loadedPositions(const Volume& volume)
{
  std::vector<FPoint3> positions;
  positions.reserve(volume.vertices.size());
  for (const VolumeVertex& v : volume.vertices) positions.push_back(v.loadedPos);
  return positions;
}

bool writeStl(const char* path, const std::list<const Volume*>& volumes, bool world)
{
  // Positions first, so that nothing is created for a model that cannot be placed.
  std::vector<std::vector<FPoint3>> positions;
  for (const Volume* volume : volumes)
    positions.push_back(world ? ModelIO::worldPositions(*volume) : loadedPositions(*volume));
  TextFileWriter out(path);
  if (!out.isOpen()) return false;
  const std::string name = oneLine(path);
  out.print("%s %s\n", "solid", name.c_str());
  auto position = positions.begin();
  for (const Volume* volume : volumes) {
    if (!printStlFacets(out, *volume, *position++)) return false;
  }
  out.print("%s %s\n", "endsolid", name.c_str());
  return out.commit();
}

}  // namespace

std::vector<FPoint3> ModelIO::worldPositions(const Volume& volume)
{
  const VboVolume* view = &volume.vbo;
  VboVolume bound(volume.vbo);
  if (volume.vbo.parent != &volume) {
    // Only read through the pointer: the points and their box centre.
    bound.parent = const_cast<Volume*>(&volume);
    bound.calcCOG_fromOringPoints();
    view = &bound;
  }
  const std::vector<QVector3D> points = view->getPtsAfterScale_fromParent();
  std::vector<FPoint3> world;
  world.reserve(points.size());
  for (const QVector3D& p : points) {
    const qglviewer::Vec w = view->frame.inverseCoordinatesOf(qglviewer::Vec(p.x(), p.y(), p.z()));
    world.emplace_back(w.x, w.y, w.z);
  }
  return world;
}

bool ModelIO::writeVolumeSTL_globalCoordinate(const char* path, const Volume* volume)
{
  return volume && writeStl(path, {volume}, true);
}

bool ModelIO::writeVolumeSTL(const char* path, const Volume* volume) { return volume && writeStl(path, {volume}, false); }

bool ModelIO::writeVolumeSTL_globalCoordinate_All(const char* path, const std::list<Volume>& volumes)
{
  std::list<const Volume*> models;
  for (const Volume& volume : volumes) models.push_back(&volume);
  return writeStl(path, models, true);
}

bool ModelIO::writeVolumeAMF(const char* path, const std::list<Volume>& volumes)
{
  std::vector<std::vector<FPoint3>> positions;
  for (const Volume& volume : volumes) {
    positions.push_back(worldPositions(volume));
    if (positions.back().size() != volume.vertices.size()) {
      std::printf("the model has %zu vertices but %zu positions\n", volume.vertices.size(), positions.back().size());
      return false;
    }
  }
  TextFileWriter out(path);
  if (!out.isOpen()) return false;
  out.print("<?xml version=\"1.0\"?>\n");
  out.print("<amf>\n");
  // Material ids run 0, 1, 2 over every coloured part of the file, so that the parts of
  // two models never share an id by accident.
  QList<QColor> materials;
  auto position = positions.begin();
  for (const Volume& volume : volumes) {
    out.print("  <object>\n");
    out.print("    <mesh>\n");
    out.print("      <vertices>\n");
    for (const FPoint3& p : *position++) {
      out.print("        <vertex>\n");
      out.print("          <coordinates>\n");
      out.print("            <x>%f</x>\n", p.x);
      out.print("            <y>%f</y>\n", p.y);
      out.print("            <z>%f</z>\n", p.z);
      out.print("          </coordinates>\n");
      out.print("        </vertex>\n");
    }
    out.print("      </vertices>\n");
    // Every face is written: a model without part records gets one plain volume, and the
    // last volume also takes faces that lie past the recorded part ends.
    const std::vector<VolumePart> parts = volume.parts.empty() ? std::vector<VolumePart>(1) : volume.parts;
    std::size_t begin = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
      const VolumePart& part = parts[k];
      if (part.materialId != -1 && part.color.alpha() != 0) {
        out.print("      <volume materialid = \"%d\">\n", materials.size());
        materials.append(part.color);
      } else {
        out.print("      <volume>\n");
      }
      const std::size_t end = k + 1 == parts.size()
                                  ? volume.faces.size()
                                  : std::min(static_cast<std::size_t>(std::max(part.faceEnd, 0)), volume.faces.size());
      for (std::size_t f = begin; f < end; ++f) {
        const VolumeFace& face = volume.faces[f];
        out.print("        <triangle>\n");
        out.print("          <v1>%d</v1>\n", face.vertexIdx[0]);
        out.print("          <v2>%d</v2>\n", face.vertexIdx[1]);
        out.print("          <v3>%d</v3>\n", face.vertexIdx[2]);
        out.print("        </triangle>\n");
      }
      begin = std::max(begin, end);
      out.print("      </volume>\n");
    }
    out.print("    </mesh>\n");
    out.print("  </object>\n");
  }
  for (int i = 0; i < materials.size(); ++i) {
    const QColor& colour = materials[i];
    out.print("  <material id= \"%d\">\n", i);
    out.print("    <color><r>%f</r><g>%f</g><b>%f</b></color>\n", colour.redF(), colour.greenF(), colour.blueF());
    out.print("  </material>\n");
  }
  out.print("</amf>\n");
  return out.commit();
}

bool ModelIO::writeVolumePly(const char* path, const Volume* volume)
{
  if (!volume) return false;
  TextFileWriter out(path);
  if (!out.isOpen()) return false;
  out.print("ply\n");
  out.print("format ascii 1.0\n");
  out.print("comment VCGLIB generated\n");
  out.print("element vertex %zu\n", volume->vertices.size());
  out.print("property float x\n");
  out.print("property float y\n");
  out.print("property float z\n");
  out.print("element face %zu\n", volume->faces.size());
  out.print("property list uchar int vertex_indices\n");
  out.print("end_header\n");
  for (const VolumeVertex& v : volume->vertices) out.print("%lf %lf %lf\n", v.loadedPos.x, v.loadedPos.y, v.loadedPos.z);
  for (const VolumeFace& face : volume->faces)
    out.print("3 %d %d %d\n", face.vertexIdx[0], face.vertexIdx[1], face.vertexIdx[2]);
  return out.commit();
}
