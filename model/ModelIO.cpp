#include "model/ModelIO.h"

#include "model/Volume.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <locale.h>
#include <memory>
#include <string>

namespace {

// Coordinates beyond this many millimetres cannot be welded, boxed and sliced in 32-bit
// micrometres without overflow.
constexpr double maxCoordinateMm = 1.0e6;

// Numbers in model files use a decimal point whatever the user's locale.
locale_t cLocale()
{
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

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
    loaded = fail(QStringLiteral("%1 is not an STL, PLY or OBJ file").arg(QString::fromUtf8(path)));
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
