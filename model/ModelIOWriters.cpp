// The writers of ModelIO: ASCII STL, AMF and ASCII PLY text, each file replaced only once
// it was written whole.
#include "model/ModelIO.h"

#include "common/Diagnostics.h"
#include "common/FileReplacement.h"
#include "common/Utilities.h"
#include "model/PlacedMesh.h"
#include "model/Volume.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace {

// A text file. The text goes to a temporary file beside the target, which replaces the
// target only at commit(), when everything was written. Numbers are formatted without
// printf: a saved model holds millions of them, and printf's locale-aware conversion
// costs several times the rest of the save; the text is the same byte for byte.
class TextFileWriter {
public:
  explicit TextFileWriter(const std::string& path, const FileReplacement::Answer* answer = nullptr)
      : file(QString::fromStdString(path), FileReplacement::Fallback::None, answer)
  {
    ok = file.open();
    if (!ok) diagnosticError("cannot create %s\n", path.c_str());
    buffer.reserve(flushSize + 1024);
  }
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  bool isOpen() const { return ok; }

  TextFileWriter& operator<<(std::string_view text)
  {
    buffer.append(text);
    if (buffer.size() >= flushSize) flush();
    return *this;
  }

  // As printf's "%f" and "%lf" in the C locale: six digits after the point.
  TextFileWriter& operator<<(double value)
  {
    char digits[400];  // the longest double in fixed notation: 309 digits, a sign and 7
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 6);
    return *this << std::string_view(digits, static_cast<std::size_t>(end.ptr - digits));
  }

  // As printf's "%d".
  TextFileWriter& operator<<(long long value)
  {
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    return *this << std::string_view(digits, static_cast<std::size_t>(end.ptr - digits));
  }
  TextFileWriter& operator<<(int value) { return *this << static_cast<long long>(value); }
  TextFileWriter& operator<<(std::size_t value) { return *this << static_cast<long long>(value); }

  // Writes what is left, lets go of the buffer and closes the temporary file; true when
  // the whole text reached the disk, so that a full disk shows here, before any file of a
  // save replaces its target. A finished file holds no descriptor while it waits.
  bool finish()
  {
    flush();
    buffer = std::string();
    ok = ok && file.finish();
    return ok;
  }

  // Renames the temporary file over the target; true when the whole text is there.
  // Without it the temporary file is removed and the target stays as it was.
  bool commit()
  {
    if (finish() && file.commit()) return true;
    file.discard();
    diagnosticError("cannot write %s\n", file.target().toUtf8().constData());
    return false;
  }

  // Why the file could not be written, when it could not.
  FileFailure failure() const { return {file.target(), file.errorCode(), {}}; }

  // The file it replaces, for a save that replaces several at once.
  FileReplacement& replacement() { return file; }

private:
  void flush()
  {
    if (ok && !buffer.empty()) ok = file.write(buffer.data(), static_cast<qint64>(buffer.size()));
    buffer.clear();
  }

  static constexpr std::size_t flushSize = std::size_t(1) << 20;
  FileReplacement file;
  std::string buffer;
  bool ok = false;
};

// Counts written faces and vertices against the whole and keeps `percent` at the share
// done, for a caller on another thread.
class Progress {
public:
  Progress(std::atomic<int>* percent, std::int64_t total) : percent(percent), total(std::max<std::int64_t>(total, 1))
  {
    if (percent) percent->store(0, std::memory_order_relaxed);
  }
  void add(std::int64_t units)
  {
    done += units;
    if (percent && (done >= next || done >= total)) {
      percent->store(static_cast<int>(std::min<std::int64_t>(100, done * 100 / total)), std::memory_order_relaxed);
      next = done + total / 200 + 1;
    }
  }

private:
  std::atomic<int>* percent;
  std::int64_t total;
  std::int64_t done = 0;
  std::int64_t next = 0;
};

// False, with a word on standard error, when a face names a vertex the mesh does not have.
bool facesInRange(const PlacedMesh& mesh)
{
  const auto count = static_cast<std::int64_t>(mesh.positions.size());
  for (const auto& face : mesh.faces)
    for (const std::int32_t corner : face)
      if (corner < 0 || corner >= count) {
        diagnosticError("a face names vertex %d of %lld\n", corner, static_cast<long long>(count));
        return false;
      }
  return true;
}

void printStlFacets(TextFileWriter& out, const PlacedMesh& mesh, Progress& progress)
{
  for (const auto& face : mesh.faces) {
    const FPoint3& p0 = mesh.positions[static_cast<std::size_t>(face[0])];
    const FPoint3& p1 = mesh.positions[static_cast<std::size_t>(face[1])];
    const FPoint3& p2 = mesh.positions[static_cast<std::size_t>(face[2])];
    const FPoint3 a(p1.x - p0.x, p1.y - p0.y, p1.z - p0.z);
    const FPoint3 b(p2.x - p0.x, p2.y - p0.y, p2.z - p0.z);
    FPoint3 n(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    // A face without area has no direction: its normal prints as not-a-number.
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    n = FPoint3(n.x / length, n.y / length, n.z / length);
    out << "\tfacet normal " << n.x << " " << n.y << " " << n.z << "\n\t\touter loop\n";
    for (const FPoint3* p : {&p0, &p1, &p2}) out << "\t\t\tvertex " << p->x << " " << p->y << " " << p->z << "\n";
    out << "\t\tendloop\n\tendfacet\n";
    progress.add(1);
  }
}

// One ASCII STL file of the meshes, uncommitted; false when it could not be written.
bool printStl(TextFileWriter& out, const std::string& path, const std::vector<const PlacedMesh*>& meshes,
              Progress& progress)
{
  if (!out.isOpen()) return false;
  // The path names the solid; its lines must stay one line each.
  const std::string name = Utilities::OneLine(path);
  out << "solid " << name << "\n";
  for (const PlacedMesh* mesh : meshes) printStlFacets(out, *mesh, progress);
  out << "endsolid " << name << "\n";
  return out.finish();
}

bool writeStl(const std::string& path, const std::vector<const PlacedMesh*>& meshes)
{
  for (const PlacedMesh* mesh : meshes)
    if (!facesInRange(*mesh)) return false;
  TextFileWriter out(path);
  Progress progress(nullptr, 0);
  return printStl(out, path, meshes, progress) && out.commit();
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
  if (!volume) return false;
  const PlacedMesh mesh = PlacedMesh::world(*volume);
  return writeStl(path, {&mesh});
}

bool ModelIO::writeVolumeSTL(const char* path, const Volume* volume)
{
  if (!volume) return false;
  const PlacedMesh mesh = PlacedMesh::loaded(*volume);
  return writeStl(path, {&mesh});
}

bool ModelIO::writeVolumeSTL_globalCoordinate_All(const char* path, const std::list<Volume>& volumes)
{
  std::vector<PlacedMesh> meshes;
  std::vector<const PlacedMesh*> order;
  meshes.reserve(volumes.size());
  for (const Volume& volume : volumes) meshes.push_back(PlacedMesh::world(volume));
  for (const PlacedMesh& mesh : meshes) order.push_back(&mesh);
  return writeStl(path, order);
}

bool ModelIO::writePlacedSTL(const std::vector<std::string>& paths, const std::vector<PlacedMesh>& meshes,
                             std::atomic<int>* percent, FileFailure* failure,
                             const std::vector<FileReplacement::Answer>* answers)
{
  if (paths.size() != meshes.size() || (answers && answers->size() != paths.size())) return false;
  std::int64_t faces = 0;
  for (std::size_t i = 0; i < meshes.size(); ++i) {
    if (!facesInRange(meshes[i])) {
      if (failure) *failure = {QString::fromStdString(paths[i]), EINVAL, {}};
      return false;
    }
    faces += static_cast<std::int64_t>(meshes[i].faces.size());
  }
  // Two names that lead to one file would each replace it, and one model would be lost.
  QStringList targets;
  for (const std::string& path : paths) targets << QString::fromStdString(path);
  const int shared = FileReplacement::firstSharedEnd(targets);
  if (shared >= 0) {
    if (failure) *failure = {targets.at(shared), FileReplacement::SameFile, {}};
    return false;
  }
  Progress progress(percent, faces);
  // Every file is written before any replaces its target, so that a failure part way
  // through the writing leaves all of the user's files as they were.
  std::vector<std::unique_ptr<TextFileWriter>> files;
  const auto failed = [&](const TextFileWriter& file) {
    if (failure) *failure = file.failure();
    return false;
  };
  for (std::size_t i = 0; i < paths.size(); ++i) {
    files.push_back(std::make_unique<TextFileWriter>(paths[i], answers ? &answers->at(i) : nullptr));
    if (!printStl(*files.back(), paths[i], {&meshes[i]}, progress)) return failed(*files.back());
  }
  // Each rename may still fail (another file put under a name meanwhile): the user is
  // told which files were replaced by then.
  std::vector<FileReplacement*> replacements;
  for (const auto& file : files) replacements.push_back(&file->replacement());
  if (FileReplacement::commitAll(replacements, failure)) return true;
  diagnosticError("cannot write %s\n", failure ? failure->file.toUtf8().constData() : "a file of the save");
  return false;
}

bool ModelIO::writeVolumeAMF(const char* path, const std::list<Volume>& volumes)
{
  std::vector<PlacedMesh> meshes;
  meshes.reserve(volumes.size());
  for (const Volume& volume : volumes) meshes.push_back(PlacedMesh::world(volume));
  return writePlacedAMF(path, meshes);
}

bool ModelIO::writePlacedAMF(const std::string& path, const std::vector<PlacedMesh>& meshes, std::atomic<int>* percent,
                             FileFailure* failure, const FileReplacement::Answer* answer)
{
  std::int64_t units = 0;
  for (const PlacedMesh& mesh : meshes) {
    if (!facesInRange(mesh)) {
      if (failure) *failure = {QString::fromStdString(path), EINVAL, {}};
      return false;
    }
    units += static_cast<std::int64_t>(mesh.positions.size() + mesh.faces.size());
  }
  Progress progress(percent, units);
  TextFileWriter out(path, answer);
  const auto failed = [&] {
    if (failure) *failure = out.failure();
    return false;
  };
  if (!out.isOpen()) return failed();
  out << "<?xml version=\"1.0\"?>\n<amf>\n";
  // Material ids run 0, 1, 2 over every coloured part of the file, so that the parts of
  // two models never share an id by accident.
  std::vector<QColor> materials;
  for (const PlacedMesh& mesh : meshes) {
    out << "  <object>\n    <mesh>\n      <vertices>\n";
    for (const FPoint3& p : mesh.positions) {
      out << "        <vertex>\n          <coordinates>\n";
      out << "            <x>" << p.x << "</x>\n";
      out << "            <y>" << p.y << "</y>\n";
      out << "            <z>" << p.z << "</z>\n";
      out << "          </coordinates>\n        </vertex>\n";
      progress.add(1);
    }
    out << "      </vertices>\n";
    // Every face is written: a model without part records gets one plain volume, and the
    // last volume also takes faces that lie past the recorded part ends.
    const std::vector<VolumePart> parts = mesh.parts.empty() ? std::vector<VolumePart>(1) : mesh.parts;
    std::size_t begin = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
      const VolumePart& part = parts[k];
      if (part.materialId != -1 && part.color.alpha() != 0) {
        out << "      <volume materialid = \"" << materials.size() << "\">\n";
        materials.push_back(part.color);
      } else {
        out << "      <volume>\n";
      }
      const std::size_t end = k + 1 == parts.size()
                                  ? mesh.faces.size()
                                  : std::min(static_cast<std::size_t>(std::max(part.faceEnd, 0)), mesh.faces.size());
      for (std::size_t f = begin; f < end; ++f) {
        const auto& face = mesh.faces[f];
        out << "        <triangle>\n";
        out << "          <v1>" << face[0] << "</v1>\n";
        out << "          <v2>" << face[1] << "</v2>\n";
        out << "          <v3>" << face[2] << "</v3>\n";
        out << "        </triangle>\n";
        progress.add(1);
      }
      begin = std::max(begin, end);
      out << "      </volume>\n";
    }
    out << "    </mesh>\n  </object>\n";
  }
  for (std::size_t i = 0; i < materials.size(); ++i) {
    const QColor& colour = materials[i];
    out << "  <material id= \"" << i << "\">\n";
    out << "    <color><r>" << colour.redF() << "</r><g>" << colour.greenF() << "</g><b>" << colour.blueF()
        << "</b></color>\n";
    out << "  </material>\n";
  }
  out << "</amf>\n";
  return out.commit() || failed();
}

bool ModelIO::writeVolumePly(const char* path, const Volume* volume)
{
  if (!volume) return false;
  TextFileWriter out(path);
  if (!out.isOpen()) return false;
  out << "ply\nformat ascii 1.0\ncomment VCGLIB generated\n";
  out << "element vertex " << volume->vertices.size() << "\n";
  out << "property float x\nproperty float y\nproperty float z\n";
  out << "element face " << volume->faces.size() << "\n";
  out << "property list uchar int vertex_indices\nend_header\n";
  for (const VolumeVertex& v : volume->vertices)
    out << v.loadedPos.x << " " << v.loadedPos.y << " " << v.loadedPos.z << "\n";
  for (const VolumeFace& face : volume->faces)
    out << "3 " << face.vertexIdx[0] << " " << face.vertexIdx[1] << " " << face.vertexIdx[2] << "\n";
  return out.commit();
}
