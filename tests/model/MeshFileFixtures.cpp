/*
 * Builds and reads back the files and models that the mesh tests share. The zip writers hold the
 * archive in a handle that closes it on scope exit, and pass each entry through the same open,
 * write and close steps, stopping at the first failure. Failures come back as false or an empty
 * array, so callers have to check the results. The box is assembled with the program's own welding
 * and neighbour code, while the AMF text is a fixed literal.
 */
#include "tests/model/MeshFileFixtures.h"

#include "model/ModelIO.h"
#include "model/VertexCellMap.h"
#include "tests/support/TestSupport.h"

#include <QFile>

#include <minizip/zip.h>

#include <memory>

namespace modeltest {

namespace {

struct ZipCloser {
  // Closing writes the zip's central directory, so the archive is complete only once the handle
  // has gone out of scope, after the writer's return value is settled.
  void operator()(void* zip) const { zipClose(zip, nullptr); }
};
using ZipHandle = std::unique_ptr<void, ZipCloser>;

// Method and level 0 store the data as it is. The final 1 turns on zip64, which an entry needs to
// grow past 4 GiB.
bool openEntry(void* zip, const QByteArray& name, bool deflate)
{
  zip_fileinfo info{};
  return zipOpenNewFileInZip64(zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, deflate ? Z_DEFLATED : 0,
                               deflate ? Z_DEFAULT_COMPRESSION : 0, 1) == ZIP_OK;
}

// Empty data counts as written without a call to the library.
bool writeEntry(void* zip, const QByteArray& data)
{
  return data.isEmpty() || zipWriteInFileInZip(zip, data.constData(), static_cast<unsigned>(data.size())) == ZIP_OK;
}

}  // namespace

QString fixture(const char* name) { return tavikp::test::dataDir() + "/model/" + name; }

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray readFile(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& data)
{
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Counts per face side: a lone triangle gives 3, a closed mesh 0.
int openEdges(const Volume& volume)
{
  int count = 0;
  for (const VolumeFace& face : volume.faces) {
    for (int k = 0; k < 3; ++k) count += face.neighborIdx[k] == -1 ? 1 : 0;
  }
  return count;
}

bool writeZip(const QString& path, const QList<QPair<QByteArray, QByteArray>>& entries, bool deflate)
{
  const ZipHandle zip(zipOpen64(path.toUtf8().constData(), APPEND_STATUS_CREATE));
  if (!zip) return false;
  for (const auto& entry : entries) {
    if (!openEntry(zip.get(), entry.first, deflate) || !writeEntry(zip.get(), entry.second) ||
        zipCloseFileInZip(zip.get()) != ZIP_OK)
      return false;
  }
  return true;
}

bool writeZipOfSpaces(const QString& path, const QByteArray& head, qint64 fillerBytes)
{
  const ZipHandle zip(zipOpen64(path.toUtf8().constData(), APPEND_STATUS_CREATE));
  if (!zip || !openEntry(zip.get(), "model.amf", true) || !writeEntry(zip.get(), head)) return false;
  const QByteArray piece(1 << 20, ' ');
  // For 2.5 MiB this writes two whole pieces and a half one; left then turns negative and ends the
  // loop.
  for (qint64 left = fillerBytes; left > 0; left -= piece.size()) {
    if (!writeEntry(zip.get(), left >= piece.size() ? piece : piece.left(static_cast<int>(left)))) return false;
  }
  return zipCloseFileInZip(zip.get()) == ZIP_OK;
}

Volume boxModel(const FPoint3& low, const FPoint3& high)
{
  Volume box;
  VertexCellMap cells;
  // Corner i has x from bit 0, y from bit 1 and z from bit 2.
  const auto corner = [&](int i) {
    return FPoint3(i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z);
  };
  // Two triangles per side, counter-clockwise seen from outside. Corner 5, binary 101, is high x,
  // low y, high z.
  static const int faces[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                                   {2, 6, 7}, {2, 7, 3}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};
  for (const auto& f : faces) ModelIO::addFace(corner(f[0]), corner(f[1]), corner(f[2]), &box, cells);
  // Neighbours are searched once all faces are in and share welded vertices through cells.
  ModelIO::updateFaceTouching(&box);
  VolumePart part;
  part.faceEnd = static_cast<std::int32_t>(box.faces.size());
  box.parts.push_back(part);
  return box;
}

QByteArray tetrahedronAmf()
{
  return "<?xml version=\"1.0\"?>\n"
         "<amf unit=\"millimeter\">\n"
         " <object id=\"1\">\n"
         "  <mesh>\n"
         "   <vertices>\n"
         "    <vertex><coordinates><x>0</x><y>0</y><z>0</z></coordinates></vertex>\n"
         "    <vertex><coordinates><x>5</x><y>0</y><z>0</z></coordinates></vertex>\n"
         "    <vertex><coordinates><x>0</x><y>5</y><z>0</z></coordinates></vertex>\n"
         "    <vertex><coordinates><x>0</x><y>0</y><z>5</z></coordinates></vertex>\n"
         "   </vertices>\n"
         "   <volume materialid=\"1\">\n"
         "    <triangle><v1>0</v1><v2>2</v2><v3>1</v3></triangle>\n"
         "    <triangle><v1>0</v1><v2>1</v2><v3>3</v3></triangle>\n"
         "    <triangle><v1>0</v1><v2>3</v2><v3>2</v3></triangle>\n"
         "    <triangle><v1>1</v1><v2>2</v2><v3>3</v3></triangle>\n"
         "   </volume>\n"
         "  </mesh>\n"
         " </object>\n"
         "</amf>\n";
}

}  // namespace modeltest
