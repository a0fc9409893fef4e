// The reader object of ModelIO: the choice of reader by extension, progress and cancel,
// failure reasons, and the post-processing and checks every reader ends with.
#include "model/ModelIO.h"

#include "common/Diagnostics.h"
#include "common/ProgramEnd.h"
#include "model/LoaderThreads.h"
#include "model/MeshFileReading.h"
#include "model/MeshTopology.h"
#include "model/Volume.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <new>

using MeshFileReading::FileHandle;

namespace {

// Files from this size on are read on more than one thread: a binary STL of a few thousand
// triangles, a text file of a few hundred.
constexpr std::size_t parallelFileBytes = std::size_t(256) << 10;

}  // namespace

ModelIO::ModelIO(QObject* parent) : QObject(parent) {}

ModelIO::~ModelIO() = default;

const char* ModelIO::formatName(Format format)
{
  switch (format) {
    case Format::StlBinary:
      return "stl-binary";
    case Format::StlAscii:
      return "stl-ascii";
    case Format::PlyBinary:
      return "ply-binary";
    case Format::PlyAscii:
      return "ply-ascii";
    case Format::Obj:
      return "obj";
    case Format::Amf:
      return "amf";
    case Format::AmfZipped:
      return "amf-zip";
    case Format::None:
      break;
  }
  return "none";
}

void ModelIO::LoadCancel() { cancelRequested = true; }

bool ModelIO::stopAsked() const { return cancelRequested || ProgramEnd::ending(); }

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
  return !stopAsked();
}

bool ModelIO::refuseLongLine()
{
  lineRefused = true;
  return fail(QStringLiteral("a line is longer than %1 bytes, the most this program reads").arg(lineLimit));
}

bool ModelIO::readLine(std::FILE* file, std::string& line, bool raw, std::int64_t* position)
{
  const std::size_t limit = static_cast<std::size_t>(std::max<std::int64_t>(lineLimit, 0));
  const MeshFileReading::LineRead read = raw ? MeshFileReading::readRawLine(file, line, limit, position)
                                             : MeshFileReading::readTextLine(file, line, limit, position);
  if (read == MeshFileReading::LineRead::TooLong) return refuseLongLine();
  lineRefused = false;
  return read == MeshFileReading::LineRead::Line;
}

bool ModelIO::acceptPoint(const FPoint3& p)
{
  if (acceptedPoint(p)) return true;
  fail(QStringLiteral("coordinate (%1, %2, %3) is not a number or lies beyond %4 mm")
           .arg(p.x)
           .arg(p.y)
           .arg(p.z)
           .arg(maxCoordinateMm, 0, 'f', 0));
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
    diagnostic(lcModel(), "Wrong file path\n");
    return fail(QStringLiteral("cannot open %1").arg(QString::fromUtf8(path)));
  }
  struct stat info;
  if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
    diagnostic(lcModel(), "Wrong file path\n");
    return fail(QStringLiteral("%1 is not a file").arg(QString::fromUtf8(path)));
  }
  std::fseek(file, 0, SEEK_END);
  fileSize = std::ftell(file);
  std::fclose(handle.release());
  if (fileSize <= 0) {
    diagnostic(lcModel(), "%s is empty\n", path);
    return fail(QStringLiteral("%1 is empty").arg(QString::fromUtf8(path)));
  }
  fileSizeInverse = 1.0 / static_cast<double>(fileSize);
  // A file this large is read on every thread; their start overlaps with opening it.
  LoaderThreads::prepareHelpers(LoaderThreads::threadsFor(static_cast<std::size_t>(fileSize), parallelFileBytes));
  // The reader's tables, freed once the faces are welded, give their pages to the lists
  // and tables made after them.
  const LoaderThreads::KeepFreedBlocks keepFreed;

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
      diagnosticError("%s is not loaded: %s\n", path, error.toUtf8().constData());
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
  try {
    if (stringcasecompare(extension, ".stl") == 0) {
      loaded = loadModelSTL(path);
    } else if (stringcasecompare(extension, ".ply") == 0) {
      loaded = loadModelPLY(path);
    } else if (stringcasecompare(extension, ".obj") == 0) {
      loaded = loadModelOBJ(path);
    } else {
      loaded = fail(QStringLiteral("%1 is not an STL, PLY, OBJ or AMF file").arg(QString::fromUtf8(path)));
    }
  } catch (const std::bad_alloc&) {
    // Lines of any length are read whole, so a damaged text file can ask for more memory
    // than there is.
    loaded = fail(QStringLiteral("not enough memory to read %1").arg(QString::fromUtf8(path)));
  }
  if (!loaded) {
    currentVolume = nullptr;
    vertexCellMap.clear();
    diagnosticError("%s is not loaded: %s\n", path, error.toUtf8().constData());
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
  if (stopAsked()) {
    fail(QStringLiteral("loading cancelled"));
    return nullptr;
  }
  std::FILE* file = std::fopen(path, mode);
  if (!file) {
    if (wrongPathLine) diagnostic(lcModel(), "Wrong file path\n");
    fail(QStringLiteral("cannot open %1").arg(QString::fromUtf8(path)));
  }
  return file;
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
  MeshTopology::linkVertexFaces(currentVolume);
  if (!faces.empty()) {
    const double step = static_cast<double>(progressMax - readProgressMax) / static_cast<double>(faces.size());
    // A face's neighbours depend only on the face lists, so the faces are shared out over
    // every thread, in two blocks (a few faces on this thread alone); progress and cancel
    // are taken on this thread between blocks.
    const std::size_t block = std::max<std::size_t>(faces.size() / 2 + 1, 1024);
    for (std::size_t first = 0; first < faces.size(); first += block) {
      const std::size_t end = std::min(faces.size(), first + block);
      LoaderThreads::run(LoaderThreads::sharesFor(end - first, 4096), [&](std::size_t piece, std::size_t pieces) {
        const auto [low, high] = LoaderThreads::range(end - first, piece, pieces);
        for (std::size_t j = first + low; j < first + high; ++j) MeshTopology::setFaceNeighbours(j, currentVolume);
      });
      progressValue = static_cast<int>(readProgressMax + static_cast<double>(end - 1) * step);
      if (progressValue > progressShown) {
        progressShown = progressValue;
        emit fileCurrentLocate(progressValue);
      }
      if (stopAsked()) return fail(QStringLiteral("loading cancelled"));
    }
  }
  emit fileCurrentLocate(progressMax);
  if (currentVolume->vertices.empty() || faces.empty())
    return fail(QStringLiteral("the file holds no triangles"), false);
  return true;
}

bool ModelIO::loadCondition(const char* path)
{
  if (hasHole(currentVolume)) {
    diagnostic(lcModel(), "%s has hole\n", path);
  } else if (calcVolume(currentVolume) < 0.0) {
    flipFaceNormal(currentVolume);
  }
  diagnostic(lcModel(), "%s is loaded\n", path);
  return true;
}

// The mesh operations under the names the readers' callers know.

std::uint32_t ModelIO::findIndexOfVertex(const FPoint3& p)
{
  return MeshTopology::findIndexOfVertex(p, currentVolume, vertexCellMap);
}

std::uint32_t ModelIO::findIndexOfVertex(const FPoint3& p, Volume* volume, VertexCellMap& cells)
{
  return MeshTopology::findIndexOfVertex(p, volume, cells);
}

std::uint32_t ModelIO::findIndexOfVertex(const Point3& p)
{
  return MeshTopology::findIndexOfVertex(p, currentVolume, vertexCellMap);
}

void ModelIO::addFace(const FPoint3& p1, const FPoint3& p2, const FPoint3& p3)
{
  MeshTopology::addFace(p1, p2, p3, currentVolume, vertexCellMap);
}

void ModelIO::addFace(const FPoint3& p1, const FPoint3& p2, const FPoint3& p3, Volume* volume, VertexCellMap& cells)
{
  MeshTopology::addFace(p1, p2, p3, volume, cells);
}

void ModelIO::addFace(const Point3& p1, const Point3& p2, const Point3& p3)
{
  MeshTopology::addFace(p1, p2, p3, currentVolume, vertexCellMap);
}

int ModelIO::getFaceIdxWithPoints(int a, int b, int f)
{
  return MeshTopology::getFaceIdxWithPoints(a, b, f, currentVolume);
}

int ModelIO::getFaceIdxWithPoints(int a, int b, int f, const Volume* volume)
{
  return MeshTopology::getFaceIdxWithPoints(a, b, f, volume);
}

void ModelIO::updateFaceTouching(Volume* volume) { MeshTopology::updateFaceTouching(volume); }

bool ModelIO::hasHole(const Volume* volume) { return MeshTopology::hasHole(volume); }

double ModelIO::calcVolume(const Volume* volume) { return MeshTopology::calcVolume(volume); }

void ModelIO::flipFaceNormal(Volume* volume) { MeshTopology::flipFaceNormal(volume); }
