// The AMF reader of ModelIO: plain XML text or a zip archive holding it, one model per
// object element, parts and colours from volume, object and material elements.
#include "model/ModelIO.h"

#include "common/Diagnostics.h"
#include "common/PathFinder.h"
#include "common/Utilities.h"
#include "model/MeshFileReading.h"
#include "model/Volume.h"

#include <minizip/unzip.h>
#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

using MeshFileReading::FileHandle;
using MeshFileReading::parseCoordinate;
using MeshFileReading::parseDouble;

namespace {

constexpr char amfWorkFileName[] = "result.txt";

// A place in a text, counted from 1 as an editor counts it.
struct TextPlace {
  int line;
  int column;
};

// Where the text ends: its last line, one past its last character.
TextPlace endOfText(const std::string& text)
{
  const std::size_t lastBreak = text.rfind('\n');
  const auto lines = std::count(text.begin(), text.end(), '\n');
  const std::size_t lastLine = lastBreak == std::string::npos ? text.size() : text.size() - lastBreak - 1;
  return {static_cast<int>(lines) + 1, static_cast<int>(lastLine) + 1};
}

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
// Marks a corner beyond what an index holds, whose text the reader keeps (farCorners).
constexpr std::int32_t farCorner = INT32_MIN + 1;

// A corner index as the file gives it, truncated.
std::int32_t cornerIndex(const char* text)
{
  bool ok = false;
  const double value = parseDouble(text, nullptr, &ok);
  if (!ok || std::isnan(value)) return notANumber;
  if (value <= -2147483647.0 || value >= 2147483648.0) return farCorner;
  return static_cast<std::int32_t>(value);
}

bool named(const TiXmlNode* node, const char* name) { return node && std::strcmp(node->Value(), name) == 0; }

// What a look over an AMF text finds before it is parsed: how deep its elements nest,
// and the first object element that closes without a triangle element in it (counted
// from 1 from the start of the last amf element before it; 0 when there is none). The
// parser would build a document node and the reader a model for every object, so a text
// of empty objects is refused here, before any memory goes to them.
struct AmfOutline {
  int deepest = 0;
  int emptyObject = 0;
};

// Walks the elements the way TinyXML descends: an element starts at "<" followed by a
// letter, '_' or a byte above 126, quoted attribute values follow an '=', comments, CDATA
// sections and other markup end where the parser ends them. The walk stops once the
// depth passes limit or an empty object is found.
AmfOutline outlineAmf(const std::string& text, int limit)
{
  const std::size_t n = text.size();
  const auto skipPast = [&](std::size_t from, const char* end) {
    const std::size_t found = text.find(end, from);
    return found == std::string::npos ? n : found + std::strlen(end);
  };
  // Whether the element name at position i is exactly name.
  const auto nameIs = [&](std::size_t i, const char* name) {
    const std::size_t length = std::strlen(name);
    if (text.compare(i, length, name) != 0) return false;
    const unsigned char after = i + length < n ? static_cast<unsigned char>(text[i + length]) : 0;
    return after == 0 || after == '>' || after == '/' || std::isspace(after);
  };
  AmfOutline outline;
  int depth = 0;
  int objectDepth = 0;  // depth of the open object element; 0 outside one
  bool triangleSeen = false;
  int objects = 0;
  std::size_t i = 0;
  while (i < n && (i = text.find('<', i)) != std::string::npos) {
    const unsigned char next = i + 1 < n ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (text.compare(i, 4, "<!--") == 0) {
      i = skipPast(i + 4, "-->");
    } else if (text.compare(i, 9, "<![CDATA[") == 0) {
      i = skipPast(i + 9, "]]>");
    } else if (next == '/') {
      if (objectDepth != 0 && depth == objectDepth) {
        objectDepth = 0;
        if (!triangleSeen) {
          outline.emptyObject = objects;
          return outline;
        }
      }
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
          if (j == std::string::npos) return outline;
        }
        ++j;
      }
      if (j >= n) break;
      const bool closed = text[j - 1] == '/';
      if (nameIs(i + 1, "amf")) {
        objects = 0;
      } else if (nameIs(i + 1, "object") && objectDepth == 0) {
        ++objects;
        if (closed) {
          outline.emptyObject = objects;
          return outline;
        }
        objectDepth = depth + 1;
        triangleSeen = false;
      } else if (nameIs(i + 1, "triangle")) {
        triangleSeen = true;
      }
      if (!closed && ++depth > outline.deepest) {
        outline.deepest = depth;
        if (outline.deepest > limit) break;
      }
      i = j + 1;
    }
  }
  return outline;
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
  if (!file) return failOpen(path, errno);
  std::fseek(file, 0, SEEK_END);
  const std::int64_t size = std::ftell(file);
  if (size > amfLimit) {
    return fail("ModelMsg_AmfTooLarge", {sizeText(amfLimit)});
  }
  std::rewind(file);
  text.resize(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)));
  if (std::fread(&text[0], 1, text.size(), file) != text.size()) {
    text.clear();
    return fail("ModelMsg_CannotRead", {QString::fromUtf8(path)});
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
    if (zipSignature(archive) == 6) return fail("ModelMsg_ZipNoModel");
    return fail("ModelMsg_NotAmfOrZip", {QString::fromUtf8(archive)});
  }
  unz_global_info64 global;
  if (unzGetGlobalInfo64(zip, &global) != UNZ_OK) return fail("ModelMsg_ZipDamaged");

  // The first entry that is a file; folders hold no model.
  unz_file_info64 info{};
  char name[4096] = "";
  bool found = false;
  for (ZPOS64_T i = 0; i < global.number_entry && !found; ++i) {
    const int status = i == 0 ? unzGoToFirstFile(zip) : unzGoToNextFile(zip);
    if (status == UNZ_END_OF_LIST_OF_FILE) break;
    if (status != UNZ_OK || unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
      return fail("ModelMsg_ZipDamaged");
    const std::size_t length = std::min<std::size_t>(info.size_filename, sizeof name - 1);
    name[length] = '\0';
    const bool folder =
        info.size_filename < sizeof name && length > 0 && (name[length - 1] == '/' || name[length - 1] == '\\');
    found = !folder;
  }
  if (!found) return fail("ModelMsg_ZipNoModel");
  const QString entry = QString::fromUtf8(name);
  if (info.flag & 1) return fail("ModelMsg_ZipEncrypted", {entry});
  if (unzOpenCurrentFile(zip) != UNZ_OK) {
    return fail("ModelMsg_ZipMethod", {entry, QString::number(info.compression_method)});
  }
  // The sizes in the archive's headers are not trusted: the limit holds for what is unpacked.
  text.reserve(static_cast<std::size_t>(
      std::min<ZPOS64_T>(info.uncompressed_size, static_cast<ZPOS64_T>(std::max<std::int64_t>(amfLimit, 0)))));
  std::vector<char> piece(std::size_t(1) << 16);
  int read;
  while ((read = unzReadCurrentFile(zip, piece.data(), static_cast<unsigned>(piece.size()))) > 0) {
    if (static_cast<std::int64_t>(text.size()) + read > amfLimit) {
      unzCloseCurrentFile(zip);
      text.clear();
      return fail("ModelMsg_ZipTooLarge", {entry, sizeText(amfLimit)});
    }
    text.append(piece.data(), static_cast<std::size_t>(read));
  }
  if (read < 0) {
    diagnosticError("error %d\n", read);
    unzCloseCurrentFile(zip);
    text.clear();
    return fail("ModelMsg_ZipEntryDamaged", {entry, QString::number(read)});
  }
  if (unzCloseCurrentFile(zip) != UNZ_OK) {
    text.clear();
    return fail("ModelMsg_ZipChecksum", {entry});
  }
  return true;
}

void ModelIO::writeAmfWorkFile(const std::string& text)
{
  // The data folder exists only once something made it; a first read in a fresh home
  // may come before the log's first line.
  try {
    PathFinder::CreateApplicationLocationDirectory();
  } catch (const std::runtime_error&) {
    // The write below fails and says so.
  }
  const QString path = PathFinder::FilePathInApplictionDataLocationDirectory(QString::fromLatin1(amfWorkFileName));
  if (!Utilities::WriteWholeFile(path, text.data(), static_cast<qint64>(text.size()))) {
    diagnosticError("cannot write %s\n", path.toUtf8().constData());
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
  if (stopAsked()) return fail("ModelMsg_Cancelled");
  const QByteArray workPath =
      PathFinder::FilePathInApplictionDataLocationDirectory(QString::fromLatin1(amfWorkFileName)).toUtf8();
  materialColors.clear();
  materialIds.clear();
  objectColors.clear();
  farCorners.clear();
  workColor = QColor();
  std::vector<Volume> models;
  std::vector<std::vector<FPoint3>> pointLists;
  try {
    const AmfOutline outline = outlineAmf(text, maxXmlDepth);
    if (outline.deepest > maxXmlDepth) {
      return fail("ModelMsg_AmfTooDeep", {QString::number(maxXmlDepth)});
    }
    if (outline.emptyObject != 0)
      return fail("ModelMsg_AmfObjectEmpty", {QString::number(outline.emptyObject)});
    TiXmlDocument document;
    document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    if (document.Error()) {
      // The XML reader's own description is English only: the place is told in every
      // language, and the reason names the user's file, never the work file.
      diagnostic(lcModel(), "AMF text not parsed: %s\n", document.ErrorDesc());
      // A text that ends before its elements do has no place of its own: it is its end.
      const TextPlace place =
          document.ErrorRow() > 0 ? TextPlace{document.ErrorRow(), document.ErrorCol()} : endOfText(text);
      return fail("ModelMsg_AmfNotXml", {QString::number(place.line), QString::number(place.column)});
    }
    diagnostic(lcModel(), "\nStart Parsing %s:\n", workPath.constData());
    parseXML(&document, 0, models, pointLists);
  } catch (const std::bad_alloc&) {
    return fail("ModelMsg_AmfNoMemory");
  }
  if (pointLists.empty()) return fail("ModelMsg_AmfNoObject");

  // Objects are finished from the last to the first.
  for (std::size_t k = pointLists.size(); k-- > 0;) {
    Volume& model = models[k];
    if (!buildAmfObject(k, model, pointLists[k])) return false;
    currentVolume = &model;
    if (!finish()) return false;
    diagnostic(lcModel(), "111111dslfdsf\n");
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
        if (!pointLists.empty()) pointLists.back().emplace_back(parseCoordinate(value), 0.0, 0.0);
        return;
      case 'y':
      case 'z':
        if (pointLists.empty() || pointLists.back().empty()) return;
        (name[0] == 'y' ? pointLists.back().back().y : pointLists.back().back().z) = parseCoordinate(value);
        return;
      case 'r':
      case 'g':
      case 'b': {
        if (!workColor.isValid()) workColor = QColor(0, 0, 0);
        const int component = colourComponent(value);
        if (name[0] == 'r')
          workColor.setRed(component);
        else if (name[0] == 'g')
          workColor.setGreen(component);
        else
          workColor.setBlue(component);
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
      default:
        return;
    }
  }
  if (name[0] == 'v' && name[1] >= '1' && name[1] <= '3' && name[2] == '\0' && named(element->Parent(), "triangle")) {
    if (volumes.empty()) return;
    std::vector<VolumeFace>& faces = volumes.back().faces;
    if (name[1] == '1')
      faces.emplace_back();
    else if (faces.empty())
      return;
    const std::int32_t corner = cornerIndex(value);
    faces.back().vertexIdx[name[1] - '1'] = corner;
    // The reason names it as written, not as an index holds it.
    while (farCorners.size() < static_cast<int>(volumes.size())) farCorners.append(QString());
    if (corner == farCorner && farCorners.last().isEmpty()) farCorners.last() = QString::fromUtf8(value).trimmed();
  }
}

bool ModelIO::buildAmfObject(std::size_t k, Volume& volume, const std::vector<FPoint3>& points)
{
  const int object = static_cast<int>(k) + 1;
  std::vector<VolumeFace>& faces = volume.faces;
  if (points.empty() || faces.empty()) return fail("ModelMsg_AmfObjectEmpty", {QString::number(object)});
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
        const QString written = v == farCorner ? farCorners.value(static_cast<int>(k)) : QString::number(v);
        return fail(v == notANumber ? "ModelMsg_AmfCornerNotNumber" : "ModelMsg_AmfBadCorner", v == notANumber ? QStringList{QString::number(object), QString::number(f + 1), QString::number(vertices.size())} : QStringList{QString::number(object), QString::number(f + 1), written, QString::number(vertices.size())});
      }
    }
  }
  return true;
}
