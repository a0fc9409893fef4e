/*
 * Checks a triangle mesh class on small tetrahedra whose measures can be worked out by hand. The
 * tests cover sizes, radii and edge lengths, scaling and moving, writing to and reading from
 * files, and access by plain integer index. Normals are derived data: tests that build a mesh and
 * need them call update_normals first, while a mesh that was read must already have them. Empty
 * meshes and indices out of range are expected to give zeros, and failed file access to return
 * false.
 */
#include "tests/support/TestSupport.h"

#include "model/TriMesh.h"

#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace {

using Point = trov::TriMesh::Point;

// A right-angled tetrahedron with legs of the given length at `origin`.
trov::TriMesh tetrahedron(const Point& origin, double leg)
{
  trov::TriMesh mesh;
  const auto v0 = mesh.add_vertex(origin);
  const auto v1 = mesh.add_vertex(origin + Point(leg, 0, 0));
  const auto v2 = mesh.add_vertex(origin + Point(0, leg, 0));
  const auto v3 = mesh.add_vertex(origin + Point(0, 0, leg));
  // Corners run counter-clockwise seen from outside, so the normals point outwards: v0, v2, v1
  // gives -z. Neighbouring faces must pass their shared edge in opposite directions, here v1 to v0
  // and then v0 to v1, or the mesh cannot link them.
  mesh.add_face(v0, v2, v1);
  mesh.add_face(v0, v1, v3);
  mesh.add_face(v0, v3, v2);
  mesh.add_face(v1, v2, v3);
  return mesh;
}

// An absolute distance, which also works for points at or near the origin, where a relative
// comparison would be too strict.
bool near(const Point& a, const Point& b) { return (a - b).norm() < 1e-9; }

}  // namespace

class TriMeshTest : public QObject {
  Q_OBJECT

private slots:
  void measuresOfAnEmptyMesh();
  void measuresOfOneVertex();
  void measuresOfATetrahedron();
  void measuresSkipDeletedVertices();
  void scaleAndTranslateMoveEveryVertex();
  void writtenFilesReadBackWithNormals_data();
  void writtenFilesReadBackWithNormals();
  void unreadableAndUnwritableFilesFail();
  void indicesOutsideTheMeshGiveZero();
};

void TriMeshTest::measuresOfAnEmptyMesh()
{
  const trov::TriMesh mesh;
  QCOMPARE(mesh.calc_max_x(), 0.0);
  QCOMPARE(mesh.calc_min_z(), 0.0);
  QCOMPARE(mesh.calc_max_radius(), 0.0);
  QCOMPARE(mesh.calc_min_radius(), 0.0);
  QCOMPARE(mesh.calc_avg_edgeLength(), 0.0);
  QVERIFY(near(mesh.calc_center_of_geometry(), Point(0, 0, 0)));
  QVERIFY(near(mesh.calc_min(), Point(0, 0, 0)));
  QVERIFY(near(mesh.calc_max(), Point(0, 0, 0)));
}

// The only vertex has a negative x, so a search for the maximum that started from 0 would wrongly
// report 0 instead of -2. Radii are distances from the origin, here 2.
void TriMeshTest::measuresOfOneVertex()
{
  trov::TriMesh mesh;
  mesh.add_vertex(Point(-2, 0, 0));
  QCOMPARE(mesh.calc_max_x(), -2.0);
  QCOMPARE(mesh.calc_min_x(), -2.0);
  QCOMPARE(mesh.calc_min_radius(), 2.0);
  QVERIFY(near(mesh.calc_max(), Point(-2, 0, 0)));
}

void TriMeshTest::measuresOfATetrahedron()
{
  const trov::TriMesh mesh = tetrahedron(Point(1, 2, 3), 4.0);
  // The centre is the mean of the corners: in x, (1 + 5 + 1 + 1) / 4 = 2.
  QVERIFY(near(mesh.calc_center_of_geometry(), Point(2, 3, 4)));
  QVERIFY(near(mesh.calc_min(), Point(1, 2, 3)));
  QVERIFY(near(mesh.calc_max(), Point(5, 6, 7)));
  QCOMPARE(mesh.calc_max_y(), 6.0);
  QCOMPARE(mesh.calc_min_y(), 2.0);
  QCOMPARE(mesh.calc_max_z(), 7.0);
  // Radii are measured from the origin, not from the mesh's centre: (1, 2, 3) is the nearest
  // corner and (1, 2, 7) the farthest.
  QCOMPARE(mesh.calc_min_radius(), std::sqrt(14.0));
  QCOMPARE(mesh.calc_max_radius(), std::sqrt(1.0 + 4.0 + 49.0));
  // Three legs of 4 and three hypotenuses of 4 sqrt 2.
  QCOMPARE(mesh.calc_avg_edgeLength(), (3 * 4.0 + 3 * 4.0 * std::sqrt(2.0)) / 6);
}

void TriMeshTest::measuresSkipDeletedVertices()
{
  trov::TriMesh mesh = tetrahedron(Point(0, 0, 0), 10.0);
  // Deleting only marks the vertex, the edges and the faces around it; they stay in storage until
  // garbage collection, which is not run here. The measures therefore have to skip marked elements
  // themselves.
  mesh.delete_vertex(mesh.vertex_handle(1));
  QCOMPARE(mesh.calc_max_x(), 0.0);
  QCOMPARE(mesh.calc_max_y(), 10.0);
  // Deleting the vertex removed its three edges; the other three remain.
  QCOMPARE(mesh.calc_avg_edgeLength(), 10.0 * (2 + std::sqrt(2.0)) / 3);
}

void TriMeshTest::scaleAndTranslateMoveEveryVertex()
{
  trov::TriMesh mesh = tetrahedron(Point(0, 0, 0), 1.0);
  // Scaling works about the origin and comes before the moves, so the offsets are not scaled:
  // vertex 1 goes from (1, 0, 0) to (3, 0, 0), then (4, 2, 3) and finally (4.5, 2, 3).
  mesh.scale(3.0);
  mesh.translate(1, 2, 3);
  mesh.translate(Point(0.5, 0, 0));
  QVERIFY(near(mesh.getVertex(0), Point(1.5, 2, 3)));
  QVERIFY(near(mesh.getVertex(1), Point(4.5, 2, 3)));
  QVERIFY(near(mesh.getVertex(3), Point(1.5, 2, 6)));
}

void TriMeshTest::writtenFilesReadBackWithNormals_data()
{
  QTest::addColumn<QString>("suffix");
  QTest::addColumn<QByteArray>("locale");
  for (const char* suffix : {"off", "obj", "stl", "ply"}) {
    QTest::newRow(suffix) << suffix << QByteArray();
    // A comma-decimal locale must not change the numbers in the file.
    QTest::newRow(QByteArray(suffix).append(" de_DE").constData()) << suffix << QByteArray("de_DE.UTF-8");
  }
}

void TriMeshTest::writtenFilesReadBackWithNormals()
{
  QFETCH(QString, suffix);
  QFETCH(QByteArray, locale);
  // Held in a pointer so that only the rows with a locale set one, and declared at function level
  // so that it covers both writing and reading.
  std::unique_ptr<tavikp::test::ScopedLocale> german;
  if (!locale.isEmpty()) {
    german = std::make_unique<tavikp::test::ScopedLocale>(locale.constData());
    if (!german->available()) QSKIP("the de_DE.UTF-8 locale is not installed");
  }
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const std::string path = dir.filePath("tetra." + suffix).toStdString();
  // The fractions would show a decimal comma as a wrong number. All the coordinates are exact in
  // single precision too, so formats that store floats still meet the tight tolerance of near.
  trov::TriMesh written = tetrahedron(Point(1.25, 2, 3), 4.5);
  written.update_normals();
  QVERIFY(written.write(path));

  // The target starts with five vertices elsewhere, so the counts and bounds below also show that
  // reading replaces the old content.
  trov::TriMesh read = tetrahedron(Point(50, 50, 50), 1.0);
  read.add_vertex(Point(9, 9, 9));
  QVERIFY(read.read(path));
  // STL stores three separate corners for each triangle, 12 in all, so equal ones must be merged
  // to get back to 4 vertices.
  QCOMPARE(read.n_vertices(), std::size_t(4));
  QCOMPARE(read.n_faces(), std::size_t(4));
  QVERIFY(near(read.calc_min(), Point(1.25, 2, 3)));
  QVERIFY(near(read.calc_max(), Point(5.75, 6.5, 7.5)));
  // Normals are there whether or not the file carried them: unit length, pointing out.
  const Point center = read.calc_center_of_geometry();
  for (trov::TriMesh::FaceHandle f : read.faces()) {
    QVERIFY(std::fabs(read.normal(f).norm() - 1.0) < 1e-6);
    // The centre lies inside the solid, so the vector from it to any corner of a face has a
    // positive dot product, written |, with that face's outward normal. For the bottom, corner z 3
    // and centre z 4.125 give 1.125.
    const Point corner = read.point(*read.fv_begin(f));
    QVERIFY((read.normal(f) | (corner - center)) > 0.0);
  }
  for (trov::TriMesh::VertexHandle v : read.vertices()) QVERIFY(std::fabs(read.normal(v).norm() - 1.0) < 1e-6);
}

void TriMeshTest::unreadableAndUnwritableFilesFail()
{
  QTemporaryDir dir;
  trov::TriMesh mesh = tetrahedron(Point(0, 0, 0), 1.0);
  QVERIFY(!mesh.read(dir.filePath("missing.off").toStdString()));
  QVERIFY(!mesh.read(dir.filePath("mesh.unknown").toStdString()));
  // The parent folder does not exist, and a failed write must report that by its return value. In
  // the next line the folder exists, but the suffix names no known format.
  QVERIFY(!mesh.write(dir.filePath("no/such/folder/mesh.off").toStdString()));
  QVERIFY(!mesh.write(dir.filePath("mesh.unknown").toStdString()));
}

// A tetrahedron has four vertices and four faces, so valid indices run from 0 to 3 for both. Index
// 4 is the first one past the end, and negative values must be caught as well; the getters then
// return a zero vector or black.
void TriMeshTest::indicesOutsideTheMeshGiveZero()
{
  trov::TriMesh mesh = tetrahedron(Point(1, 1, 1), 1.0);
  // The normal getters below read stored values, so the normals have to be computed first.
  mesh.update_normals();
  mesh.set_color(mesh.vertex_handle(2), trov::TriMesh::Color(10, 20, 30));
  QCOMPARE(mesh.getColor(2), trov::TriMesh::Color(10, 20, 30));
  QVERIFY(std::fabs(mesh.getFacetNormal(0).norm() - 1.0) < 1e-9);
  QVERIFY(std::fabs(mesh.getVertexNormal(3).norm() - 1.0) < 1e-9);
  QVERIFY(near(mesh.getVertex(4), Point(0, 0, 0)));
  QVERIFY(near(mesh.getVertex(-1), Point(0, 0, 0)));
  QVERIFY(near(mesh.getFacetNormal(4), Point(0, 0, 0)));
  QVERIFY(near(mesh.getVertexNormal(-3), Point(0, 0, 0)));
  QCOMPARE(mesh.getColor(7), trov::TriMesh::Color(0, 0, 0));
}

TAVIKP_REGISTER_TEST(TriMeshTest);
#include "TriMeshTest.moc"
