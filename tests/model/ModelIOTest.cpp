/*
 * Drives ModelIO's readers for STL, OBJ and PLY, plus one AMF file, against small fixtures,
 * generated text and damaged input. Most tests are table-driven: a _data function fills rows, and
 * the matching function writes or picks a file, calls loadModel and checks the return value, the
 * volume list and the error text. A successful load appends one Volume, while a failed or
 * cancelled one must leave the list as it was. The builders at the top make models whose counts,
 * volumes and vertex order can be worked out by hand. Written files share one temporary directory.
 */
#include "tests/support/TestSupport.h"

#include "common/PathFinder.h"
#include "model/ModelIO.h"
#include "model/Volume.h"
#include "tests/model/MeshFileFixtures.h"
#include "tests/support/DiagnosticCapture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>

using modeltest::fixture;
using modeltest::openEdges;
using modeltest::readFile;
using modeltest::writeFile;

namespace {

// Takes nine numbers per triangle, x y z for three corners in turn. The facet normals are written
// as zero, so a reader has only the corner order to go by. Ten significant digits are kept, and a
// NAN value comes out as the text "nan", which the bad-input rows rely on.
QByteArray asciiStl(const QList<QVector<double>>& triangles)
{
  QByteArray text = "solid test\n";
  for (const QVector<double>& t : triangles) {
    text += " facet normal 0 0 0\n  outer loop\n";
    for (int c = 0; c < 3; ++c)
      text += "   vertex " + QByteArray::number(t[3 * c], 'g', 10) + ' ' + QByteArray::number(t[3 * c + 1], 'g', 10) +
              ' ' + QByteArray::number(t[3 * c + 2], 'g', 10) + '\n';
    text += "  endloop\n endfacet\n";
  }
  return text + "endsolid test\n";
}

// The triangles of a closed cube of edge 10, as ASCII STL.
QByteArray cubeStl()
{
  // Takes the corners from loadedPos, the position in millimetres, and not from worldPos, which
  // counts in thousandths. Repeating them for each face gives 36 vertex lines, which the reader
  // has to weld back to 8 vertices.
  const Volume cube = modeltest::boxModel(FPoint3(0, 0, 0), FPoint3(10, 10, 10));
  QList<QVector<double>> triangles;
  for (const VolumeFace& face : cube.faces) {
    QVector<double> t;
    for (int k = 0; k < 3; ++k) {
      const FPoint3& p = cube.vertices[static_cast<std::size_t>(face.vertexIdx[k])].loadedPos;
      t << p.x << p.y << p.z;
    }
    triangles << t;
  }
  return asciiStl(triangles);
}

// A closed cube of edge 10 whose six sides are quads, as PLY in the given format: "ascii",
// "binary_little_endian" or "binary_big_endian".
QByteArray quadCubePly(const QByteArray& format)
{
  // The numbers are vertex indices whose bits choose the corner: bit 0 is x, bit 1 is y, bit 2 is
  // z, so 5 is (10, 0, 10). Each side is listed counter-clockwise as seen from outside. Side {0,
  // 2, 3, 1} runs (0,0), (0,10), (10,10), (10,0) at z = 0 and so faces down. Reordering one side
  // would break the expected volume of 1000.
  static const int sides[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  QByteArray data = "ply\nformat " + format +
                    " 1.0\nelement vertex 8\nproperty float x\nproperty float y\n"
                    "property float z\nelement face 6\nproperty list uchar int vertex_indices\nend_header\n";
  // A format other than "ascii" takes the binary path; only "binary_big_endian" also turns the
  // bytes round.
  const bool ascii = format == "ascii";
  const bool bigEndian = format == "binary_big_endian";
  // Appends a value's bytes as they lie in memory and reverses them only for big-endian output, so
  // the little-endian form depends on a little-endian host. The size has to match the property
  // type named in the header: 4 for float and int, 1 for uchar.
  const auto put = [&](const void* value, int size) {
    QByteArray bytes(static_cast<const char*>(value), size);
    if (bigEndian) std::reverse(bytes.begin(), bytes.end());
    data += bytes;
  };
  for (int i = 0; i < 8; ++i) {
    const float p[3] = {i & 1 ? 10.0f : 0.0f, i & 2 ? 10.0f : 0.0f, i & 4 ? 10.0f : 0.0f};
    if (ascii)
      data += QByteArray::number(p[0]) + ' ' + QByteArray::number(p[1]) + ' ' + QByteArray::number(p[2]) + '\n';
    else
      for (const float& value : p) put(&value, 4);
  }
  for (const auto& side : sides) {
    if (ascii) {
      data += "4";
      for (int v : side) data += ' ' + QByteArray::number(v);
      data += '\n';
    } else {
      // The header declares the list as "uchar int", so the corner count takes one byte and the
      // indices after it take four bytes each.
      const unsigned char count = 4;
      put(&count, 1);
      for (const std::int32_t& v : side) put(&v, 4);
    }
  }
  return data;
}

// One face of `corners` corners on a circle of radius 50 at z = 1, counter-clockwise.
QByteArray circleObj(int corners)
{
  // Writes the coordinates with 17 significant digits, enough to get the same double back, so that
  // the summed triangle areas can be checked closely against a formula.
  QByteArray text;
  // Only a starting size to save reallocations; the array grows by itself if the lines turn out
  // longer.
  text.reserve(corners * 40);
  for (int i = 0; i < corners; ++i) {
    const double a = 2.0 * M_PI * i / corners;
    text += "v " + QByteArray::number(50.0 * std::cos(a), 'g', 17) + ' ' +
            QByteArray::number(50.0 * std::sin(a), 'g', 17) + " 1\n";
  }
  text += "f";
  // OBJ counts points from 1, so the face runs from 1 to `corners` inclusive.
  for (int i = 1; i <= corners; ++i) text += ' ' + QByteArray::number(i);
  return text + '\n';
}

}  // namespace

// QtTest runs the private slots as tests in the order declared, and a slot named X_data supplies
// the rows for X without being a test itself. Renaming one of a pair without the other cuts the
// test off from its table.
class ModelIOTest : public QObject {
  Q_OBJECT

private slots:
  void readsFixtures_data();
  void readsFixtures();
  void choosesReaderByExtension_data();
  void choosesReaderByExtension();
  void weldsCornersWithinOneCell_data();
  void weldsCornersWithinOneCell();
  void badInputFailsAndLeavesTheListAlone_data();
  void badInputFailsAndLeavesTheListAlone();
  void cancelLeavesTheListAlone_data();
  void cancelLeavesTheListAlone();
  void progressRisesToOneHundred_data();
  void progressRisesToOneHundred();
  void readsNumbersWithADecimalPointUnderAnyLocale();
  void turnsAnInwardClosedModelOutward();
  void asciiStlDropsAnUnfinishedTriangle();
  void objSplitsPolygonsAtTheSmallestAngle();
  void plyFacesOfFewerThanThreeCornersKeepTheZeroRecord();
  void readsWhatOnceWasCutShortOrMisread_data();
  void readsWhatOnceWasCutShortOrMisread();
  void asciiStlThatShrinksWhileReadFails();
  void printsItsLinesThroughTheDiagnosticStream_data();
  void printsItsLinesThroughTheDiagnosticStream();
  void threeFacesOnOneEdgeTakeTheNearestByAngle();
  void comparesNamesIgnoringCase();
  void fuzzFindingsEndQuickly_data();
  void fuzzFindingsEndQuickly();
  void readsBenchmarkModel();
  void readsLinesUpToTheBound_data();
  void readsLinesUpToTheBound();

private:
  // One directory for the whole run, removed with the test object. Several rows reuse a name such
  // as bound.stl, so a test must write its file before loading it. No test may create missing.stl
  // here, because two tables count on its absence.
  QTemporaryDir temp;
};

void ModelIOTest::readsFixtures_data()
{
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("format");
  QTest::addColumn<int>("vertices");
  QTest::addColumn<int>("faces");
  QTest::addColumn<int>("open");
  QTest::addColumn<double>("volume");
  // Enum values are stored as int because QFETCH needs a type known to Qt's meta-type system; the
  // test casts loadedFormat() the same way.
  const int stlA = int(ModelIO::Format::StlAscii), stlB = int(ModelIO::Format::StlBinary);
  QTest::newRow("ASCII STL cube") << "cube_ascii.stl" << stlA << 8 << 12 << 0 << 1000.0;
  QTest::newRow("binary STL cube") << "cube_binary.stl" << stlB << 8 << 12 << 0 << 1000.0;
  // Two triangles fewer than the closed cube: one square side is missing, which leaves its 4
  // border edges open. All 8 vertices are still used by the other sides.
  QTest::newRow("cube with a hole") << "cube_open.stl" << stlA << 8 << 10 << 4 << 0.0;
  // Both shells stay in one Volume: 2 × 8 vertices and 2 × 12 faces. The expected 1125 equals 10³
  // + 5³.
  QTest::newRow("two shells") << "two_cubes.stl" << stlB << 16 << 24 << 0 << 1125.0;
  // Six quads have to come out as 12 triangles.
  QTest::newRow("OBJ quads, negative indices")
      << "cube_quads.obj" << int(ModelIO::Format::Obj) << 8 << 12 << 0 << 1000.0;
  QTest::newRow("binary PLY, double x, extra property")
      << "cube_binary.ply" << int(ModelIO::Format::PlyBinary) << 8 << 12 << 0 << 1000.0;
  QTest::newRow("ASCII PLY") << "cube_ascii.ply" << int(ModelIO::Format::PlyAscii) << 8 << 12 << 0 << 1000.0;
}

void ModelIOTest::readsFixtures()
{
  QFETCH(QString, file);
  QFETCH(int, format);
  QFETCH(int, vertices);
  QFETCH(int, faces);
  QFETCH(int, open);
  QFETCH(double, volume);
  std::vector<Volume> volumes;
  ModelIO reader;
  QVERIFY2(reader.loadModel(fixture(file.toUtf8().constData()).toUtf8().constData(), volumes),
           qPrintable(reader.errorString()));
  QCOMPARE(volumes.size(), std::size_t(1));
  const Volume& model = volumes.front();
  QCOMPARE(int(reader.loadedFormat()), format);
  QCOMPARE(int(model.vertices.size()), vertices);
  QCOMPARE(int(model.faces.size()), faces);
  QCOMPARE(openEdges(model), open);
  // QCOMPARE on doubles allows a relative difference of about one part in 10¹², but an expected
  // 0.0, as for the cube with a hole, matches only an exact zero.
  QCOMPARE(ModelIO::calcVolume(&model), volume);
  QCOMPARE(model.maxF().z, 10.0);
  QCOMPARE(model.parts.size(), std::size_t(1));
  // The single part has to end at the last face, so it covers the whole model. A material of -1
  // and a colour with alpha 0 stand for a file that names neither.
  QCOMPARE(model.parts[0].faceEnd, faces);
  QCOMPARE(model.parts[0].materialId, -1);
  QCOMPARE(model.parts[0].color.alpha(), 0);
  // The start table has one entry more than there are vertices, so the last vertex's run has an
  // end too. The list has one entry per face corner: a cube gives 9 starts and 36 entries.
  QCOMPARE(model.vertexFaceStart.size(), model.vertices.size() + 1);
  QCOMPARE(model.vertexFaceList.size(), 3 * model.faces.size());
  for (std::uint32_t f : model.vertexFaceList) QVERIFY(f < model.faces.size());
  QVERIFY(reader.errorString().isEmpty());
}

void ModelIOTest::choosesReaderByExtension_data()
{
  // The last suffix alone decides, compared without regard to case and as a whole, so ".stl2" must
  // not pass as ".stl".
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("loads");
  QTest::newRow("upper case") << "MODEL.STL" << true;
  QTest::newRow("mixed case") << "model.Stl" << true;
  QTest::newRow("longer extension") << "model.stl2" << false;
  QTest::newRow("no dot") << "model" << false;
  QTest::newRow("last suffix counts") << "archive.tar.obj" << true;
}

void ModelIOTest::choosesReaderByExtension()
{
  QFETCH(QString, name);
  QFETCH(bool, loads);
  const QString path = temp.filePath(name);
  // The names that must be refused also get a valid binary STL. Their failure can then come only
  // from the name, not from the content.
  const QByteArray data =
      name.endsWith("obj") ? readFile(fixture("cube_quads.obj")) : readFile(fixture("cube_binary.stl"));
  QVERIFY(writeFile(path, data));
  std::vector<Volume> volumes;
  ModelIO reader;
  QCOMPARE(reader.loadModel(path.toUtf8().constData(), volumes), loads);
  QCOMPARE(volumes.size(), std::size_t(loads ? 1 : 0));
}

void ModelIOTest::weldsCornersWithinOneCell_data()
{
  // Sharing a cell is not enough and being close is not enough. The last pair shares a cell but
  // lies 0.05 mm apart, and the third pair is only 0.00000002 mm apart but on two sides of a
  // border; both stay two vertices. Within a cell the welding distance falls between 0.00002 and
  // 0.00004 mm.
  QTest::addColumn<double>("x1");
  QTest::addColumn<double>("x2");
  QTest::addColumn<bool>("welded");
  QTest::newRow("0.00002 mm apart in one cell") << 5.0 << 5.00002 << true;
  QTest::newRow("0.00004 mm apart") << 5.0 << 5.00004 << false;
  QTest::newRow("either side of a cell border") << 0.01499999 << 0.01500001 << false;
  QTest::newRow("same wide cell 0, far apart") << -0.040 << 0.010 << false;
}

void ModelIOTest::weldsCornersWithinOneCell()
{
  QFETCH(double, x1);
  QFETCH(double, x2);
  QFETCH(bool, welded);
  Volume volume;
  VertexCellMap cells;
  // Both calls must share the same volume and cell map, because the second corner can be found
  // only through what the first call recorded.
  const std::uint32_t a = ModelIO::findIndexOfVertex(FPoint3(x1, 1, 1), &volume, cells);
  const std::uint32_t b = ModelIO::findIndexOfVertex(FPoint3(x2, 1, 1), &volume, cells);
  QCOMPARE(a == b, welded);
  // worldPos is in thousandths of a millimetre and truncated, not rounded: 0.01499999 becomes 14.
  // After a weld, a and b are the same vertex, which keeps the position of the first corner.
  QCOMPARE(volume.vertices[a].worldPos, Point3(static_cast<int>(x1 * 1000), 1000, 1000));
  // A triangle whose corners weld to two vertices is dropped; its new vertex stays.
  ModelIO::addFace(FPoint3(x1, 1, 1), FPoint3(x2, 1, 1), FPoint3(9, 9, 9), &volume, cells);
  // Welded, the triangle has only the corners x1 and (9,9,9), so there are 0 faces and 2 vertices.
  // Otherwise x1, x2 and (9,9,9) make 1 face and 3 vertices.
  QCOMPARE(volume.faces.size(), std::size_t(welded ? 0 : 1));
  QCOMPARE(volume.vertices.size(), std::size_t(welded ? 2 : 3));
}

void ModelIOTest::badInputFailsAndLeavesTheListAlone_data()
{
  // The message column holds just a piece of the expected error text, enough to show that the load
  // failed for the intended reason and not for another one.
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("data");
  QTest::addColumn<QString>("message");

  const QByteArray binary = readFile(fixture("cube_binary.stl"));
  const QByteArray plyBinary = readFile(fixture("cube_binary.ply"));
  const QByteArray plyAscii = readFile(fixture("cube_ascii.ply"));
  const QByteArray obj = readFile(fixture("cube_quads.obj"));

  // A binary STL has an 80-byte header, a 4-byte triangle count at offset 80 and 50-byte records
  // from offset 84. Only the count is changed here, so the 12 records stay intact.
  QByteArray lying = binary;
  const quint32 count = 1000000;
  lying.replace(80, 4, QByteArray(reinterpret_cast<const char*>(&count), 4));
  QByteArray nanBinary = binary;
  const float nan = std::nanf("");
  // Skips the 12 bytes of the first record's normal, so that the NaN lands in the x of its first
  // corner.
  nanBinary.replace(84 + 12, 4, QByteArray(reinterpret_cast<const char*>(&nan), 4));
  // The replaced text stands in the readable header, so the binary data after it keeps its bytes.
  QByteArray plyLying = plyBinary;
  plyLying.replace("element face 12", "element face 999999999");
  QByteArray plyAsciiLying = plyAscii;
  // With one more vertex announced than written, the first face line is taken up as a vertex and
  // the lines run out before the last face.
  plyAsciiLying.replace("element vertex 8", "element vertex 9");
  QByteArray plyAsciiHuge = plyAscii;
  plyAsciiHuge.replace("element face 12", "element face 2000000000");
  QByteArray plyOutOfRange = plyAscii;
  // The file has 8 vertices numbered 0 to 7, so 8 is the smallest index out of range.
  plyOutOfRange.replace("3 0 3 2\n", "3 0 3 8\n");

  QTest::newRow("empty file") << "empty.stl" << QByteArray() << "empty";
  // Keeps five whole records and 20 bytes of the sixth, which must not count as read.
  QTest::newRow("truncated binary STL") << "truncated.stl" << binary.left(84 + 50 * 5 + 20) << "ends after 5 of the 12";
  QTest::newRow("STL face count larger than the file") << "lying.stl" << lying << "ends after 12 of the 1000000";
  // 40 bytes end inside the 80-byte header, before any triangle count.
  QTest::newRow("binary STL shorter than its header") << "short.stl" << binary.left(40) << "no triangles";
  QTest::newRow("NaN in a binary STL") << "nan.stl" << nanBinary << "not a number";
  QTest::newRow("NaN in an ASCII STL") << "nan_ascii.stl" << asciiStl({{0, 0, 0, 1, 0, 0, 0, NAN, 0}})
                                       << "not a number";
  // Coordinates are millimetres, so 2e6 is two kilometres.
  QTest::newRow("coordinate beyond a kilometre") << "far.stl" << asciiStl({{0, 0, 0, 1, 0, 0, 0, 2e6, 0}}) << "beyond";
  QTest::newRow("binary PLY header announces more faces than the file holds")
      << "lying.ply" << plyLying << "more than the file holds";
  QTest::newRow("ASCII PLY header announces more vertices than there are lines")
      << "short_ascii.ply" << plyAsciiLying << "data ends";
  QTest::newRow("ASCII PLY face count beyond any size")
      << "huge_ascii.ply" << plyAsciiHuge << "more than the file holds";
  QTest::newRow("PLY face names a vertex that does not exist") << "range.ply" << plyOutOfRange << "refers to vertex 8";
  QTest::newRow("PLY vertex with NaN") << "nan.ply" << QByteArray(plyAscii).replace("10 10 10\n", "10 nan 10\n")
                                       << "not a number";
  QTest::newRow("ASCII PLY without end_header")
      << "no_end_ascii.ply" << QByteArray(plyAscii).replace("end_header\n", "") << "no end_header";
  QTest::newRow("binary PLY without end_header")
      << "no_end_binary.ply" << plyBinary.left(plyBinary.indexOf("end_header")) << "no end_header";
  QTest::newRow("ASCII PLY negative count")
      << "negative_ascii.ply" << QByteArray(plyAscii).replace("element vertex 8", "element vertex -8")
      << "vertex has a negative count";
  QTest::newRow("binary PLY negative count")
      << "negative_binary.ply" << QByteArray(plyBinary).replace("element face 12", "element face -12")
      << "face has a negative count";
  QTest::newRow("PLY vertex coordinate that is no number")
      << "word.ply" << QByteArray(plyAscii).replace("10 10 10\n", "10 ten 10\n") << "not a number";
  QTest::newRow("OBJ coordinate that is no number")
      << "word.obj" << QByteArray(obj).replace("v 10 10 10", "v 10 ten 10") << "not a number";
  QTest::newRow("ASCII STL coordinate that is no number")
      << "word.stl"
      << QByteArray("solid x\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 one 0\n"
                    "endloop\nendfacet\nendsolid x\n")
      << "not a number";
  // Differs from the row without end_header above: no elements are declared here either, and that
  // is what the error names.
  QTest::newRow("PLY without end_header or elements")
      << "junk.ply" << QByteArray("ply\nformat ascii 1.0\n") << "no vertex or no face";
  // Three points exist, so 4 is one past the last.
  QTest::newRow("OBJ index past the last point")
      << "range.obj" << QByteArray("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n") << "names no point";
  // Negative OBJ indices count back from the latest point: with three points, -1 is the third and
  // -3 the first, so -4 falls before the first.
  QTest::newRow("OBJ negative index before the first point")
      << "negative.obj" << QByteArray("v 0 0 0\nv 1 0 0\nv 0 1 0\nf -1 -2 -4\n") << "names no point";
  QTest::newRow("OBJ index 0") << "zero.obj" << QByteArray("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n") << "names no point";
  QTest::newRow("OBJ with NaN") << "nan.obj" << QByteArray(obj).replace("v 10 10 10", "v 10 nan 10") << "not a number";
  QTest::newRow("OBJ without faces") << "points.obj" << QByteArray("v 0 0 0\nv 1 0 0\n") << "no triangles";
  QTest::newRow("text that is no STL") << "words.stl" << QByteArray("hello world\nno vertices here\n")
                                       << "no triangles";
  // A text line just past the bound, and a file without any line end: refused once the
  // line passes the bound instead of after reading the whole file into memory.
  const QByteArray overLong(int(ModelIO::defaultTextLineLimit) + 1, 'x');
  QTest::newRow("ASCII STL line longer than the bound") << "long_line.stl"
                                                        << "solid x\n" + overLong + "\nendsolid x\n"
                                                        << "longer than";
  QTest::newRow("STL text without line ends") << "no_line_end.stl" << overLong << "longer than";
  QTest::newRow("OBJ line longer than the bound") << "long_line.obj"
                                                  << "v 0 0 0\n" + overLong + '\n'
                                                  << "longer than";
  QTest::newRow("OBJ text without line ends") << "no_line_end.obj" << overLong << "longer than";
  QTest::newRow("PLY header line longer than the bound") << "long_header.ply"
                                                         << "ply\nformat ascii 1.0\ncomment " + overLong + '\n'
                                                         << "longer than";
  QTest::newRow("ASCII PLY data line longer than the bound")
      << "long_data.ply" << QByteArray(plyAscii).replace("10 10 10\n", "10 10 10 " + overLong + '\n') << "longer than";
  QTest::newRow("binary PLY header line longer than the bound")
      << "long_binary_header.ply" << QByteArray(plyBinary).replace("ply\n", "ply\ncomment " + overLong + '\n')
      << "longer than";
  QTest::newRow("PLY text without line ends") << "no_line_end.ply" << overLong << "longer than";
  // These last two rows leave the data empty because the test picks them out by name: folder.stl
  // is made as a directory and missing.stl is not made at all. Renaming them here alone would turn
  // them into ordinary empty files.
  QTest::newRow("a directory") << "folder.stl" << QByteArray() << "not a file";
  QTest::newRow("a missing file") << "missing.stl" << QByteArray() << "cannot open";
}

void ModelIOTest::badInputFailsAndLeavesTheListAlone()
{
  QFETCH(QString, name);
  QFETCH(QByteArray, data);
  QFETCH(QString, message);
  const QString path = temp.filePath(name);
  if (name == "folder.stl") {
    QVERIFY(QDir(temp.path()).mkpath(name));
  } else if (name != "missing.stl") {
    QVERIFY(writeFile(path, data));
  }

  std::vector<Volume> volumes;
  ModelIO first;
  // Starts from a list that already holds a good model, so the checks at the end can tell an
  // untouched list from one that was cleared, extended or half overwritten.
  QVERIFY(first.loadModel(fixture("cube_ascii.stl").toUtf8().constData(), volumes));
  const std::size_t vertexCount = volumes.front().vertices.size();

  // A second reader, so the error text cannot be left over from the load before.
  ModelIO reader;
  QVERIFY(!reader.loadModel(path.toUtf8().constData(), volumes));
  QVERIFY2(reader.errorString().contains(message), qPrintable(reader.errorString()));
  QCOMPARE(volumes.size(), std::size_t(1));
  QCOMPARE(volumes.front().vertices.size(), vertexCount);
  QCOMPARE(volumes.front().faces.size(), std::size_t(12));
}

void ModelIOTest::cancelLeavesTheListAlone_data()
{
  // cancelAt is the progress value from which the test asks for the cancel.
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("cancelAt");
  QTest::newRow("binary STL while reading") << "two_cubes.stl" << 10;
  // Reading ends at 80, so 81 can first be reached in the stage that follows, when the triangles
  // are already in.
  QTest::newRow("binary STL while finding neighbours") << "two_cubes.stl" << 81;
  QTest::newRow("ASCII STL while reading") << "cube_ascii.stl" << 10;
  QTest::newRow("binary PLY") << "cube_binary.ply" << 10;
  QTest::newRow("ASCII PLY") << "cube_ascii.ply" << 10;
  QTest::newRow("OBJ") << "cube_quads.obj" << 10;
}

void ModelIOTest::cancelLeavesTheListAlone()
{
  QFETCH(QString, file);
  QFETCH(int, cancelAt);
  // One empty Volume stands for earlier content. If the cancelled load wrote into it or added its
  // own, the face or size check would show it.
  std::vector<Volume> volumes(1);
  ModelIO reader;
  // The slot runs inside loadModel, on the same thread, so the cancel arrives in the middle of the
  // load. It compares with >= because progress may jump past the exact value. Naming reader as the
  // receiver lets the later disconnect find this lambda.
  connect(&reader, &ModelIO::fileCurrentLocate, &reader, [&](int value) {
    if (value >= cancelAt) reader.LoadCancel();
  });
  QVERIFY(!reader.loadModel(fixture(file.toUtf8().constData()).toUtf8().constData(), volumes));
  QVERIFY(reader.errorString().contains("cancelled"));
  QCOMPARE(volumes.size(), std::size_t(1));
  QVERIFY(volumes.front().faces.empty());
  // The same object loads again without a cancel.
  disconnect(&reader, &ModelIO::fileCurrentLocate, &reader, nullptr);
  QVERIFY(reader.loadModel(fixture(file.toUtf8().constData()).toUtf8().constData(), volumes));
  // The empty Volume from the start plus the one just loaded, which also shows that the cancel
  // request does not carry over to the next load.
  QCOMPARE(volumes.size(), std::size_t(2));
}

// The readers report their place in the file while they read, up to the reading stage's
// end at the file's last byte; the OBJ and ASCII PLY readers count it from the lines read.
void ModelIOTest::progressRisesToOneHundred_data()
{
  QTest::addColumn<QString>("file");
  QTest::newRow("binary STL") << "two_cubes.stl";
  QTest::newRow("OBJ") << "cube_quads.obj";
  QTest::newRow("ASCII PLY") << "cube_ascii.ply";
}

void ModelIOTest::progressRisesToOneHundred()
{
  QFETCH(QString, file);
  std::vector<Volume> volumes;
  ModelIO reader;
  // Progress values per stage, a new stage at every state text.
  QList<QList<int>> stages;
  QStringList states;
  int maximum = 0;
  // Appends to the newest stage, so a state text has to arrive before the first progress value;
  // without one the list would be empty and last() invalid.
  connect(&reader, &ModelIO::fileCurrentLocate, [&](int value) { stages.last() << value; });
  connect(&reader, &ModelIO::fileLoadingState, [&](const QString& state) {
    states << state;
    stages.append(QList<int>());
  });
  connect(&reader, &ModelIO::fileMaxSize, [&](int value) { maximum = value; });
  QVERIFY(reader.loadModel(fixture(file.toUtf8().constData()).toUtf8().constData(), volumes));
  QCOMPARE(maximum, 100);
  QCOMPARE(states, (QStringList{"File Loading..", "Post Processing.."}));
  QCOMPARE(stages.size(), 2);
  // Reading takes the scale up to 80 and the later work from 80 to 100. The second stage repeats
  // the value 80, which is why the strict rise below is checked within a stage and not across
  // both.
  QVERIFY(!stages[0].isEmpty() && stages[0].first() > 0 && stages[0].last() == 80);
  QCOMPARE(stages[1].first(), 80);
  QCOMPARE(stages[1].last(), 100);
  for (const QList<int>& stage : stages) {
    for (int i = 1; i < stage.size(); ++i) QVERIFY2(stage[i] > stage[i - 1], "progress must rise within a stage");
  }
}

void ModelIOTest::readsNumbersWithADecimalPointUnderAnyLocale()
{
  // German uses a decimal comma, so parsing that follows the locale would stop at the point and
  // read 1.25 as 1. asciiStl still writes points, because QByteArray::number ignores the locale.
  tavikp::test::ScopedLocale german("de_DE.UTF-8");
  if (!german.available()) QSKIP("de_DE.UTF-8 is not installed");
  const QString path = temp.filePath("decimals.stl");
  QVERIFY(writeFile(path, asciiStl({{0.5, 1.25, 2.75, 10.5, 0, 0, 0, 10.5, 0}})));
  std::vector<Volume> volumes;
  ModelIO reader;
  QVERIFY2(reader.loadModel(path.toUtf8().constData(), volumes), qPrintable(reader.errorString()));
  QCOMPARE(volumes.front().vertices[0].loadedPos, FPoint3(0.5, 1.25, 2.75));
  // In thousandths of a millimetre, so a lost fraction would show here as well: 1.25 becomes 1250.
  QCOMPARE(volumes.front().vertices[0].worldPos, Point3(500, 1250, 2750));
  QCOMPARE(volumes.front().vertices[1].loadedPos.x, 10.5);

  const QString objPath = temp.filePath("decimals.obj");
  QVERIFY(writeFile(objPath, "v 0.5 1.5 2.5\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"));
  QVERIFY(reader.loadModel(objPath.toUtf8().constData(), volumes));
  // The list already holds the STL, so the OBJ is at the back. Any vertex may match, as the OBJ
  // reader does not promise the file's point order.
  const std::vector<VolumeVertex>& objVertices = volumes.back().vertices;
  QVERIFY(std::any_of(objVertices.begin(), objVertices.end(),
                      [](const VolumeVertex& v) { return v.loadedPos == FPoint3(0.5, 1.5, 2.5); }));
}

void ModelIOTest::turnsAnInwardClosedModelOutward()
{
  // The binary cube with every triangle's corners in the other order.
  QByteArray data = readFile(fixture("cube_binary.stl"));
  for (int i = 0; i < 12; ++i) {
    // In a 50-byte record the normal takes bytes 0 to 11 and the corners start at 12, 24 and 36.
    // Swapping the second and third corners reverses the triangle's turn and keeps its shape.
    char* record = data.data() + 84 + 50 * i;
    char corner[12];
    std::memcpy(corner, record + 24, 12);
    std::memcpy(record + 24, record + 36, 12);
    std::memcpy(record + 36, corner, 12);
  }
  const QString path = temp.filePath("inward.stl");
  QVERIFY(writeFile(path, data));
  std::vector<Volume> volumes;
  ModelIO reader;
  QVERIFY(reader.loadModel(path.toUtf8().constData(), volumes));
  const Volume& volume = volumes.front();
  // The same positive volume as the cube with its corners in the usual order.
  QCOMPARE(ModelIO::calcVolume(&volume), 1000.0);
  // Each neighbour entry still names the face across its own edge.
  for (std::size_t f = 0; f < volume.faces.size(); ++f) {
    const VolumeFace& face = volume.faces[f];
    for (int k = 0; k < 3; ++k) {
      // Entry k belongs to the edge from corner k to corner (k + 1) % 3. Turning a face reorders
      // its corners, so its neighbour entries have to move along with them. In a closed cube no
      // entry should be -1, which is why the value can serve as an index here.
      const VolumeFace& across = volume.faces[static_cast<std::size_t>(face.neighborIdx[k])];
      int shared = 0;
      for (int a = 0; a < 3; ++a) {
        // Adds one for each end of the edge that the neighbour also has as a corner. Two means the
        // whole edge is shared; one would mean the faces only touch at a point.
        for (int b : {face.vertexIdx[k], face.vertexIdx[(k + 1) % 3]}) shared += across.vertexIdx[a] == b ? 1 : 0;
      }
      QCOMPARE(shared, 2);
    }
  }
}

void ModelIOTest::asciiStlDropsAnUnfinishedTriangle()
{
  QByteArray text = asciiStl({{0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 0, 1, 1, 0, 1, 0, 1, 1}});
  // Adds a seventh vertex line after two complete triangles, the start of a third that never gets
  // its other corners.
  text.replace("endsolid", "vertex 5 5 5\r\nendsolid");
  text.replace("\n", "\r\n");
  const QString path = temp.filePath("seven.stl");
  QVERIFY(writeFile(path, text));
  std::vector<Volume> volumes;
  ModelIO reader;
  QVERIFY(reader.loadModel(path.toUtf8().constData(), volumes));
  QCOMPARE(volumes.front().faces.size(), std::size_t(2));
  // Two triangles of three separate corners each. A seventh vertex would mean that the leftover
  // (5,5,5) had got into the model.
  QCOMPARE(volumes.front().vertices.size(), std::size_t(6));
}

void ModelIOTest::objSplitsPolygonsAtTheSmallestAngle()
{
  const QString square = temp.filePath("square.obj");
  QVERIFY(writeFile(square, "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvn 0 0 1\nf 1 2 3 4\n"));
  std::vector<Volume> volumes;
  ModelIO reader;
  QVERIFY(reader.loadModel(square.toUtf8().constData(), volumes));
  // The reference holds only until the next load into the same list, which may move its elements;
  // the later checks go through volumes.back() again.
  const Volume& model = volumes.back();
  QCOMPARE(model.faces.size(), std::size_t(2));
  QCOMPARE(model.vertices[3].loadedPos, FPoint3(1, 1, 0));
  // The first triangle leaves out vertex 3, the point (1,1,0), so the cut runs between (1,0,0) and
  // (0,1,0). Vertices are numbered as the triangles use them, which puts the file's third point
  // last.
  const std::vector<int> expected{0, 1, 2, 1, 3, 2};
  for (int i = 0; i < 6; ++i)
    QCOMPARE(model.faces[static_cast<std::size_t>(i / 3)].vertexIdx[i % 3], expected[static_cast<std::size_t>(i)]);

  const QString slashes = temp.filePath("slashes.obj");
  // Only the first number of a group such as 1/4/7 names a point. Point 4 is there to catch a
  // mix-up: taking the second number would bring (7,7,7) in, while an unused point must not become
  // a vertex.
  QVERIFY(writeFile(slashes, "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 7 7 7\nf 1/4/7 2/5/8 3/6/9\n"));
  QVERIFY(reader.loadModel(slashes.toUtf8().constData(), volumes));
  QCOMPARE(volumes.back().vertices.size(), std::size_t(3));
  QCOMPARE(volumes.back().faces[0].vertexIdx[2], 2);
  // The angle is measured at the first point, with points counted from 1: from (0,0,0) the
  // directions to (1,0,0) and (0,1,0) are 90 degrees apart.
  QCOMPARE(ModelIO::getAngle(1, 2, 4, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), 90.0);
  // Two equal points give a side of length zero, for which the result has to be 0 and not NaN.
  QCOMPARE(ModelIO::getAngle(1, 1, 4, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), 0.0);
}

void ModelIOTest::plyFacesOfFewerThanThreeCornersKeepTheZeroRecord()
{
  QByteArray text = readFile(fixture("cube_ascii.ply"));
  // Turns the first face into one of two corners. The load must still succeed and the face must
  // keep its place in the list.
  text.replace("3 0 3 2\n", "2 3 2\n");
  const QString path = temp.filePath("quad.ply");
  QVERIFY(writeFile(path, text));
  std::vector<Volume> volumes;
  ModelIO reader;
  QVERIFY(reader.loadModel(path.toUtf8().constData(), volumes));
  const VolumeFace& face = volumes.front().faces[0];
  // Vertex indices are not negative, so a sum of 0 means that all three are 0.
  QCOMPARE(face.vertexIdx[0] + face.vertexIdx[1] + face.vertexIdx[2], 0);
}

void ModelIOTest::readsWhatOnceWasCutShortOrMisread_data()
{
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("data");
  QTest::addColumn<int>("format");
  QTest::addColumn<int>("vertices");
  QTest::addColumn<int>("faces");
  QTest::addColumn<int>("open");
  QTest::addColumn<double>("volume");

  // Reading used to end silently at the first line of 1,024 bytes or more.
  QByteArray longNumbers = cubeStl();
  // 1,500 extra zeros cancelled by the exponent -1500 still make 10, so the cube is unchanged
  // while the line grows past 1,500 characters.
  longNumbers.replace("vertex 10 10 10", "vertex 10" + QByteArray(1500, '0') + "e-1500 10 10");
  QByteArray longName = cubeStl();
  // The text also occurs inside "endsolid test", so the first and the last line both become long.
  longName.replace("solid test", "solid " + QByteArray(5000, 'n'));
  const int stlA = int(ModelIO::Format::StlAscii);
  QTest::newRow("ASCII STL with vertex lines of 1,500 characters")
      << "long_numbers.stl" << longNumbers << stlA << 8 << 12 << 0 << 1000.0;
  QTest::newRow("ASCII STL whose solid line has 5,000 characters")
      << "long_name.stl" << longName << stlA << 8 << 12 << 0 << 1000.0;

  // Faces of four corners used to stay zero records, leaving a cube without volume.
  const int plyA = int(ModelIO::Format::PlyAscii), plyB = int(ModelIO::Format::PlyBinary);
  QTest::newRow("ASCII PLY of quads") << "quads_ascii.ply" << quadCubePly("ascii") << plyA << 8 << 12 << 0 << 1000.0;
  QTest::newRow("binary PLY of quads") << "quads_binary.ply" << quadCubePly("binary_little_endian") << plyB << 8 << 12
                                       << 0 << 1000.0;
  // Big-endian data used to be read as little-endian.
  QTest::newRow("big-endian binary PLY") << "quads_big.ply" << quadCubePly("binary_big_endian") << plyB << 8 << 12 << 0
                                         << 1000.0;

  // Splitting took time quadratic in the corners; the triangles must still cover the face
  // once, all turning the face's way, so that their signed areas add up to its area.
  const int corners = 100000;
  // Area of a regular polygon of n corners and radius r: n / 2 · r² · sin(2π / n), here about
  // 7853.98. The face lies at z = 1, so the volume below it has the same number as its area.
  const double area = 0.5 * corners * 50.0 * 50.0 * std::sin(2.0 * M_PI / corners);
  // A polygon of n corners splits into n - 2 triangles, 99,998 here. Only its outline stays open,
  // which gives n open edges.
  QTest::newRow("OBJ face of 100,000 corners")
      << "circle.obj" << circleObj(corners) << int(ModelIO::Format::Obj) << corners << corners - 2 << corners << area;
}

void ModelIOTest::readsWhatOnceWasCutShortOrMisread()
{
  QFETCH(QString, name);
  QFETCH(QByteArray, data);
  QFETCH(int, format);
  QFETCH(int, vertices);
  QFETCH(int, faces);
  QFETCH(int, open);
  QFETCH(double, volume);
  const QString path = temp.filePath(name);
  QVERIFY(writeFile(path, data));
  std::vector<Volume> volumes;
  ModelIO reader;
  QVERIFY2(reader.loadModel(path.toUtf8().constData(), volumes), qPrintable(reader.errorString()));
  const Volume& model = volumes.front();
  QCOMPARE(int(reader.loadedFormat()), format);
  QCOMPARE(int(model.vertices.size()), vertices);
  QCOMPARE(int(model.faces.size()), faces);
  QCOMPARE(openEdges(model), open);
  // A tolerance of one part in 10⁹ leaves room for rounding in a sum over almost 100,000
  // triangles. It scales with the expected volume, so a row expecting 0 would have to match
  // exactly.
  QVERIFY2(std::fabs(ModelIO::calcVolume(&model) - volume) <= 1e-9 * volume,
           qPrintable(
               QString("volume %1, expected %2").arg(ModelIO::calcVolume(&model), 0, 'g', 17).arg(volume, 0, 'g', 17)));
  QCOMPARE(model.maxF().z, name.endsWith(".obj") ? 1.0 : 10.0);
}

void ModelIOTest::asciiStlThatShrinksWhileReadFails()
{
  // A cube with long comment lines after its first facet and before its end: the file is
  // cut in the second one while the reader is past the first.
  QByteArray text = cubeStl();
  // "endfacet" contains "facet" itself; skipping its 8 letters makes the search land on the second
  // facet's opening line.
  const int second = text.indexOf("facet", text.indexOf("endfacet") + 8);
  text.insert(second, QByteArray(60000, 'x') + '\n');
  text.replace("endsolid", QByteArray(60000, 'y') + "\nendsolid");
  const QString path = temp.filePath("shrinking.stl");
  QVERIFY(writeFile(path, text));
  // After the y line come only the 14 bytes of "endsolid test" and its line end, so cutting 30,000
  // bytes from the end falls well inside that line.
  const qint64 cut = text.size() - 30000;

  std::vector<Volume> volumes;
  ModelIO first;
  QVERIFY(first.loadModel(fixture("cube_ascii.stl").toUtf8().constData(), volumes));
  ModelIO reader;
  bool truncated = false;
  connect(&reader, &ModelIO::fileCurrentLocate, &reader, [&](int) {
    // Cuts at the first progress report, which comes from within loadModel. The flag keeps later
    // reports from cutting again, and it is checked afterwards so that the test cannot pass
    // without a cut.
    if (!truncated) truncated = QFile::resize(path, cut);
  });
  QVERIFY(!reader.loadModel(path.toUtf8().constData(), volumes));
  QVERIFY(truncated);
  // The message has to give both the bytes really read and the size the file had when loading
  // began.
  QVERIFY2(reader.errorString().contains(QString("stopped after %1 of its %2 bytes").arg(cut).arg(text.size())),
           qPrintable(reader.errorString()));
  QCOMPARE(volumes.size(), std::size_t(1));
  QCOMPARE(volumes.front().faces.size(), std::size_t(12));
}

void ModelIOTest::printsItsLinesThroughTheDiagnosticStream_data()
{
  QTest::addColumn<QString>("path");
  QTest::addColumn<QByteArray>("expected");
  const QString closed = fixture("cube_ascii.stl");
  const QString open = fixture("cube_open.stl");
  const QString missing = temp.filePath("missing.stl");
  const QString amf = temp.filePath("tetrahedron.amf");
  writeFile(amf, modeltest::tetrahedronAmf());
  // The AMF row expects this path in the output, so it has to agree with the data folder that the
  // test function sets through PathFinder.
  const QByteArray work = temp.filePath("data/result.txt").toUtf8();
  QTest::newRow("closed model") << closed << closed.toUtf8() + " is loaded\n";
  // The report of the hole comes before the line that the model is loaded; the whole text is
  // compared, order included.
  QTest::newRow("model with a hole") << open << open.toUtf8() + " has hole\n" + open.toUtf8() + " is loaded\n";
  QTest::newRow("missing file") << missing << QByteArray("Wrong file path\n");
  QTest::newRow("AMF object") << amf
                              << "\nStart Parsing " + work + ":\n111111dslfdsf\n" + amf.toUtf8() + " is loaded\n";
}

void ModelIOTest::printsItsLinesThroughTheDiagnosticStream()
{
  QFETCH(QString, path);
  QFETCH(QByteArray, expected);
  QVERIFY(QDir(temp.path()).mkpath("data"));
  // Has to be in place before the load, because the AMF path writes its working file name from
  // this folder.
  const PathFinder::ScopedInstance dataFolder(temp.filePath("data"));
  std::vector<Volume> volumes;
  ModelIO reader;
  // Set up just before the load, so that only the load's own lines are compared. The result of
  // loadModel is not checked, since the row with the missing file is meant to fail.
  tavikp::test::DiagnosticCapture capture;
  reader.loadModel(path.toUtf8().constData(), volumes);
  QCOMPARE(capture.text(), expected);
}

void ModelIOTest::threeFacesOnOneEdgeTakeTheNearestByAngle()
{
  // Three triangles on the edge (0,0,0)-(0,0,1): turning from face 0 about the edge, face 2
  // comes before face 1.
  const QString path = temp.filePath("fan.stl");
  // Seen along the edge, the third corners lie at 0 degrees for face 0, about 174 for face 1 and
  // 90 for face 2, counted from x towards y. Face 2 is therefore met first although it comes later
  // in the file.
  QVERIFY(writeFile(
      path, asciiStl({{0, 0, 0, 0, 0, 1, 1, 0, 0}, {0, 0, 1, 0, 0, 0, -1, 0.1, 0}, {0, 0, 1, 0, 0, 0, 0, 1, 0}})));
  std::vector<Volume> volumes;
  ModelIO reader;
  QVERIFY(reader.loadModel(path.toUtf8().constData(), volumes));
  const Volume& stl = volumes.front();
  // Entry 0 is the edge between corners 0 and 1 of face 0, the one that all three triangles share.
  QCOMPARE(stl.faces[0].neighborIdx[0], 2);

  // The same from PLY: no world positions, so the edge stays open.
  const QString ply = temp.filePath("fan.ply");
  QVERIFY(writeFile(ply,
                    "ply\nformat ascii 1.0\nelement vertex 5\nproperty float x\nproperty float y\nproperty float z\n"
                    "element face 3\nproperty list uchar int vertex_indices\nend_header\n"
                    "0 0 0\n0 0 1\n1 0 0\n-1 0.1 0\n0 1 0\n3 0 1 2\n3 1 0 3\n3 1 0 4\n"));
  QVERIFY(reader.loadModel(ply.toUtf8().constData(), volumes));
  QCOMPARE(volumes.back().faces[0].neighborIdx[0], -1);
}

void ModelIOTest::comparesNamesIgnoringCase()
{
  // The result works like strcmp: 0 for equal, otherwise the sign gives the order. A name that
  // continues past the other one, as ".stl2" does, sorts after it.
  QCOMPARE(ModelIO::stringcasecompare(".STL", ".stl"), 0);
  QVERIFY(ModelIO::stringcasecompare(".stl2", ".stl") > 0);
  QVERIFY(ModelIO::stringcasecompare(".ply", ".stl") < 0);
}

void ModelIOTest::fuzzFindingsEndQuickly_data()
{
  QTest::addColumn<QString>("file");
  const QDir folder(tavikp::test::dataDir() + "/model/fuzz");
  // One row per file in the folder, named after it, so a new input is tested as soon as it is put
  // there.
  for (const QString& name : folder.entryList(QDir::Files)) QTest::newRow(qPrintable(name)) << folder.filePath(name);
  QVERIFY(folder.count() > 0);
}

void ModelIOTest::fuzzFindingsEndQuickly()
{
  // Inputs that once hung or crashed a reader: each must now be read or refused at once,
  // and a model that is read must hold only valid indices.
  QFETCH(QString, file);
  std::vector<Volume> volumes;
  ModelIO reader;
  QElapsedTimer timer;
  timer.start();
  const bool loaded = reader.loadModel(file.toUtf8().constData(), volumes);
  // Only the load is timed. The limit of two seconds is meant to tell a reader that hangs from one
  // that is merely slow.
  QVERIFY2(timer.elapsed() < 2000, "a damaged file must not keep the reader busy");
  QCOMPARE(volumes.size(), std::size_t(loaded ? 1 : 0));
  // Either outcome is accepted, but a refusal must come with an error text.
  QVERIFY(loaded || !reader.errorString().isEmpty());
  for (const Volume& volume : volumes) {
    for (const VolumeFace& face : volume.faces) {
      for (int k = 0; k < 3; ++k) {
        // A corner has to name an existing vertex, while a neighbour may also be -1, the mark of
        // an open edge.
        QVERIFY(face.vertexIdx[k] >= 0 && face.vertexIdx[k] < int(volume.vertices.size()));
        QVERIFY(face.neighborIdx[k] >= -1 && face.neighborIdx[k] < int(volume.faces.size()));
      }
    }
  }
}

void ModelIOTest::readsBenchmarkModel()
{
  TAVIKP_BENCH_MODEL(model);
  // What is known of each benchmark model: its facets, its extent as written (mm) and
  // its volume (mm³, within a thousandth).
  struct Facts {
    // Faces expected after loading, so without the facets that are dropped because corners
    // coincide: 225,154 - 8 = 225,146 for benchy.stl. For the vase, 120 rings × 2 sides × 2
    // triangles make 480 per segment, and the rim and floors add 4, so 400 × 484 = 193,600.
    std::size_t faces;
    double lo[3], hi[3];
    double volume;
  };
  // benchy.stl: 225,154 facets, 8 of them degenerate. The vase: 400 segments around, 120
  // rings up each side of the wall, closed by its rim and two floors.
  const Facts facts = model.kind == BenchModel::Benchy
                          ? Facts{225146, {-29.176, -15.502, 0}, {30.825, 15.502, 48}, 15550}
                          : Facts{400 * (120 * 4 + 4), {-35.629, -35.629, 0}, {35.629, 35.629, 90}, 74984};
  std::vector<Volume> volumes;
  ModelIO reader;
  QVERIFY(reader.loadModel(model.localPath().constData(), volumes));
  QCOMPARE(volumes.size(), std::size_t(1));
  const Volume& read = volumes.front();
  QCOMPARE(reader.loadedFormat(), ModelIO::Format::StlBinary);
  QCOMPARE(read.faces.size(), facts.faces);
  QCOMPARE(openEdges(read), 0);
  std::vector<int> labels;
  // One connected piece: wrongly matched neighbours could break the model into several although
  // the face count is right.
  QCOMPARE(read.split(labels), 1);
  const FPoint3 lo = read.minF();
  const FPoint3 hi = read.maxF();
  QVERIFY(std::fabs(lo.x - facts.lo[0]) < 0.001 && std::fabs(lo.y - facts.lo[1]) < 0.001 &&
          std::fabs(lo.z - facts.lo[2]) < 0.001);
  QVERIFY(std::fabs(hi.x - facts.hi[0]) < 0.001 && std::fabs(hi.y - facts.hi[1]) < 0.001 &&
          std::fabs(hi.z - facts.hi[2]) < 0.001);
  const double volume = ModelIO::calcVolume(&read);
  QVERIFY2(std::fabs(volume - facts.volume) < facts.volume / 1000, qPrintable(QString::number(volume)));
}

void ModelIOTest::readsLinesUpToTheBound_data()
{
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("data");
  QTest::addColumn<bool>("loads");

  // Has to equal the limit that the test function sets and the number in the error text it looks
  // for.
  const int bound = 4096;
  const QByteArray stl = cubeStl();
  const QByteArray obj = readFile(fixture("cube_quads.obj"));
  const QByteArray ply = readFile(fixture("cube_ascii.ply"));
  // Builds each row twice, with a line of 4096 bytes that must load and one of 4097 that must be
  // refused.
  for (const int over : {0, 1}) {
    const QByteArray line(bound + over, 'x');
    // "comment " takes 8 bytes of the line, so the filler is that much shorter and the whole line
    // has 4096 or 4097 bytes.
    const QByteArray comment = "comment " + QByteArray(bound + over - 8, 'x');
    const QByteArray suffix = over ? " one byte over" : " at the bound";
    // The replaced text also ends the "endsolid test" line, so the long line is put in after the
    // opening line and again at the very end.
    QTest::newRow("ASCII STL line" + suffix)
        << "bound.stl" << QByteArray(stl).replace("solid test\n", "solid test\n" + line + '\n') << !over;
    // At the bound, 4096 characters are followed by CR LF and must still load, so neither
    // end-of-line byte counts towards the length.
    QTest::newRow("CR LF ASCII STL line" + suffix)
        << "bound.stl" << QByteArray(stl).replace("solid test\n", "solid test\r\n" + line + "\r\n") << !over;
    QTest::newRow("OBJ line" + suffix) << "bound.obj" << line + '\n' + obj << !over;
    QTest::newRow("PLY header line" + suffix)
        << "bound.ply" << QByteArray(ply).replace("ply\n", "ply\n" + comment + '\n') << !over;
  }
}

void ModelIOTest::readsLinesUpToTheBound()
{
  QFETCH(QString, name);
  QFETCH(QByteArray, data);
  QFETCH(bool, loads);
  const QString path = temp.filePath(name);
  QVERIFY(writeFile(path, data));
  std::vector<Volume> volumes;
  ModelIO reader;
  // Lowers the bound for this reader only; it has to be set before loadModel to take effect.
  reader.setTextLineLimit(4096);
  QCOMPARE(reader.loadModel(path.toUtf8().constData(), volumes), loads);
  if (loads) {
    // A line exactly at the bound must be skipped without costing the model any of its triangles.
    QCOMPARE(volumes.front().faces.size(), std::size_t(12));
  } else {
    QVERIFY2(reader.errorString().contains("longer than 4096 bytes"), qPrintable(reader.errorString()));
  }
}

// The class is declared in a source file, so the moc output has to be included below it; without
// that include the Q_OBJECT members would have no definition at link time.
TAVIKP_REGISTER_TEST(ModelIOTest);
#include "ModelIOTest.moc"
