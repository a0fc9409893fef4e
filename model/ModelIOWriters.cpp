// The writers of ModelIO: ASCII STL, AMF and ASCII PLY text in the C locale, each file
// replaced only once it was written whole.
#include "model/ModelIO.h"

#include "common/CLocale.h"
#include "common/Diagnostics.h"
#include "common/Utilities.h"
#include "model/Volume.h"

#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

// A text file written in the C locale. The text goes to a temporary file beside the target,
// which replaces the target only when everything was written.
class TextFileWriter {
public:
  explicit TextFileWriter(const char* path) : file(QString::fromUtf8(path))
  {
    ok = file.open(QIODevice::WriteOnly);
    if (!ok) diagnosticError("cannot create %s\n", path);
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
    if (!ok)
      file.cancelWriting();
    else if (Utilities::CommitWhole(file, written))
      return true;
    diagnosticError("cannot write %s\n", file.fileName().toUtf8().constData());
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

// The facets of one model at the given positions, one per vertex; false when there are
// not as many positions as vertices.
bool printStlFacets(TextFileWriter& out, const Volume& volume, const std::vector<FPoint3>& positions)
{
  if (positions.size() != volume.vertices.size()) {
    diagnosticError("the model has %zu vertices but %zu positions\n", volume.vertices.size(), positions.size());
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
  // The path names the solid; its lines must stay one line each.
  const std::string name = Utilities::OneLine(std::string(path));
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

bool ModelIO::writeVolumeSTL(const char* path, const Volume* volume)
{
  return volume && writeStl(path, {volume}, false);
}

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
      diagnosticError("the model has %zu vertices but %zu positions\n", volume.vertices.size(),
                      positions.back().size());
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
  for (const VolumeVertex& v : volume->vertices)
    out.print("%lf %lf %lf\n", v.loadedPos.x, v.loadedPos.y, v.loadedPos.z);
  for (const VolumeFace& face : volume->faces)
    out.print("3 %d %d %d\n", face.vertexIdx[0], face.vertexIdx[1], face.vertexIdx[2]);
  return out.commit();
}
