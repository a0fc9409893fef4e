// The reader object of ModelIO: the choice of reader by extension, progress and cancel,
// failure reasons, and the post-processing and checks every reader ends with.
#include "model/ModelIO.h"

#include "common/Diagnostics.h"
#include "common/ProgramEnd.h"
#include "common/UserMessage.h"
#include "model/LoaderThreads.h"
#include "model/MeshFileReading.h"
#include "model/MeshTopology.h"
#include "model/Volume.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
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

namespace {

// Each reason a load fails for, with its English text; the window shows the translation
// of the key.
const char* englishReason(const char* key)
{
  static const std::pair<const char*, const char*> reasons[] = {
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_LineTooLong"), "a line is longer than %1 bytes, the most this program reads"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_BadCoordinate"), "coordinate (%1, %2, %3) is not a number or lies beyond %4 mm"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_NoFile"), "no file given"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_CannotOpen"), "cannot open %1"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_NotAFile"), "%1 is not a file"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_Empty"), "%1 is empty"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_UnknownFormat"), "%1 is not an STL, PLY, OBJ or AMF file"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_NoMemory"), "not enough memory to read %1"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_Cancelled"), "loading cancelled"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_NoTriangles"), "the file holds no triangles"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_AmfTooLarge"), "the AMF text is larger than %1, the most this program reads"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_CannotRead"), "cannot read %1"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_ZipNoModel"), "the zip archive holds no model file"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_NotAmfOrZip"), "%1 is neither AMF text nor a readable zip archive"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_ZipDamaged"), "the zip archive is damaged"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_ZipEncrypted"), "%1 in the zip archive is encrypted"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_ZipMethod"), "%1 in the zip archive cannot be unpacked (method %2)"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_ZipTooLarge"), "%1 in the zip archive unpacks to more than %2, the most this program reads"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_ZipEntryDamaged"), "%1 in the zip archive is damaged (error %2)"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_ZipChecksum"), "%1 in the zip archive is damaged (checksum)"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_AmfTooDeep"), "the AMF text nests its elements deeper than %1 levels"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_AmfObjectEmpty"), "AMF object %1 holds no triangles"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_AmfNotXml"), "the AMF text is not well-formed XML (line %1, column %2)"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_AmfNoMemory"), "not enough memory to parse the AMF text"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_AmfNoObject"), "the AMF text holds no object"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_AmfBadCorner"), "AMF object %1: triangle %2 names vertex %3, but the object has %4 vertices"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_AmfCornerNotNumber"), "AMF object %1: triangle %2 names vertex that is no number, but the object has %3 vertices"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_ObjBadCorner"), "line %1: face corner %2 names no point (there are %3)"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_PlyNoEndHeader"), "PLY header has no end_header line"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_PlyNoElements"), "PLY file has no vertex or no face element"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_PlyNegativeCount"), "PLY element %1 has a negative count"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_PlyUnknownType"), "PLY property %1 has a type this reader does not know"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_PlyNoProperties"), "PLY vertex or face element without properties"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_PlyCountTooLarge"), "PLY header announces %1 vertices and %2 faces, more than the file holds"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_PlyTruncated"), "PLY data ends before all announced elements are read"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_PlyBadList"), "PLY list of %1 entries"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_PlyBadCorner"), "face %1 refers to vertex %2, but there are %3"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_PlyLinesMissing"), "PLY data ends after %1 of %2 %3 lines"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_PlyFewValues"), "PLY vertex %1 has %2 values, fewer than its %3 properties"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_PlyFewCorners"), "PLY face %1 names fewer than its %2 corners"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_StlTooShort"), "too short for a binary STL (%1 bytes)"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_StlEndsEarly"), "binary STL ends after %1 of the %2 triangles its header announces"},
    {QT_TRANSLATE_NOOP("ModelIO", "ModelMsg_ReadStopped"), "reading %1 stopped after %2 of its %3 bytes"},
  };
  for (const auto& reason : reasons)
    if (std::strcmp(reason.first, key) == 0) return reason.second;
  return key;
}

}  // namespace

namespace {

// Tells the diagnostics that the file was not loaded, and why. A load the program's end
// stopped did not fail: the program says why it ends.
void sayNotLoaded(const char* path, const QString& reason)
{
  if (!ProgramEnd::ending()) diagnosticError("%s is not loaded: %s\n", path, reason.toUtf8().constData());
}

}  // namespace

bool ModelIO::fail(const char* key, const QStringList& arguments, bool telling)
{
  // The first telling message wins; a fallback reader's complaints about data that was
  // never meant for it would only hide it.
  if ((telling && !errorIsTelling) || !errorKey) {
    errorKey = key;
    errorArguments = arguments;
    errorIsTelling = telling;
    errorCause = 0;
  }
  return false;
}

bool ModelIO::failOpen(const char* path, int cause)
{
  const bool taken = !errorKey || !errorIsTelling;
  fail("ModelMsg_CannotOpen", {QString::fromUtf8(path)});
  if (taken) errorCause = cause;
  return false;
}

QString ModelIO::reasonText(bool translated) const
{
  if (!errorKey) return QString();
  const char* english = englishReason(errorKey);
  QString text = translated ? translatedOr("ModelIO", errorKey, english) : QString::fromUtf8(english);
  // The system's own words for why a file could not be opened, untranslated, where the
  // command line and the logs say it.
  if (!translated && errorCause != 0) text += QStringLiteral(": ") + QString::fromUtf8(::strerrordesc_np(errorCause));
  // In one pass, so that a file name holding "%2" stays as it is.
  switch (errorArguments.size()) {
    case 0:
      return text;
    case 1:
      return text.arg(errorArguments.at(0));
    case 2:
      return text.arg(errorArguments.at(0), errorArguments.at(1));
    case 3:
      return text.arg(errorArguments.at(0), errorArguments.at(1), errorArguments.at(2));
    default:
      return text.arg(errorArguments.at(0), errorArguments.at(1), errorArguments.at(2), errorArguments.at(3));
  }
}

void ModelIO::clearError()
{
  errorKey = nullptr;
  errorArguments.clear();
  errorIsTelling = false;
  errorCause = 0;
}

QString ModelIO::errorString() const { return reasonText(false); }

QString ModelIO::translatedError() const { return reasonText(true); }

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
  return fail("ModelMsg_LineTooLong", {QString::number(lineLimit)});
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
  fail("ModelMsg_BadCoordinate", {QString::number(p.x), QString::number(p.y), QString::number(p.z), QString::number(maxCoordinateMm, 'f', 0)});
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
  clearError();
  format = Format::None;
  if (!path) return fail("ModelMsg_NoFile");

  FileHandle handle(std::fopen(path, "r"));
  std::FILE* file = handle.get();
  if (!file) {
    const int cause = errno;
    diagnostic(lcModel(), "Wrong file path\n");
    return failOpen(path, cause);
  }
  struct stat info;
  if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
    diagnostic(lcModel(), "Wrong file path\n");
    return fail("ModelMsg_NotAFile", {QString::fromUtf8(path)});
  }
  std::fseek(file, 0, SEEK_END);
  fileSize = std::ftell(file);
  std::fclose(handle.release());
  if (fileSize <= 0) {
    diagnostic(lcModel(), "%s is empty\n", path);
    return fail("ModelMsg_Empty", {QString::fromUtf8(path)});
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
      if (!failureToldByCaller) sayNotLoaded(path, errorString());
      return false;
    }
    clearError();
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
      loaded = fail("ModelMsg_UnknownFormat", {QString::fromUtf8(path)});
    }
  } catch (const std::bad_alloc&) {
    // Lines of any length are read whole, so a damaged text file can ask for more memory
    // than there is.
    loaded = fail("ModelMsg_NoMemory", {QString::fromUtf8(path)});
  }
  if (!loaded) {
    currentVolume = nullptr;
    vertexCellMap.clear();
    if (!failureToldByCaller) sayNotLoaded(path, errorString());
    return false;
  }

  VolumePart part;
  part.faceEnd = static_cast<std::int32_t>(volume.faces.size());
  volume.parts.push_back(part);
  loadCondition(path);
  clearError();
  volumes.push_back(std::move(volume));
  currentVolume = &volumes.back();
  return true;
}

std::FILE* ModelIO::beginReading(const char* path, const char* mode, bool wrongPathLine)
{
  // A cancel also stops the fallback reader of the same format.
  if (stopAsked()) {
    fail("ModelMsg_Cancelled");
    return nullptr;
  }
  std::FILE* file = std::fopen(path, mode);
  if (!file) {
    const int cause = errno;
    if (wrongPathLine) diagnostic(lcModel(), "Wrong file path\n");
    failOpen(path, cause);
  }
  return file;
}

bool ModelIO::finish()
{
  // A cancel that came while the file was read stops the load here at the latest.
  if (stopAsked()) return fail("ModelMsg_Cancelled");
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
      if (stopAsked()) return fail("ModelMsg_Cancelled");
    }
  }
  emit fileCurrentLocate(progressMax);
  if (currentVolume->vertices.empty() || faces.empty())
    return fail("ModelMsg_NoTriangles", {}, false);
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
