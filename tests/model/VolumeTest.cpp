/*
 * Checks a triangle model's bookkeeping: edge neighbours, vertex-to-face lists, splitting into
 * shells, taking out and merging parts, welding, bounding boxes and the pointers that init() sets.
 * Small hand-made meshes come from mesh(), which rebuilds the neighbours before returning, so
 * their expected indices can be worked out on paper. Other cases read cube files through
 * loadFixture(). The helpers neighbours() and faceList() turn the model's own storage into plain
 * arrays and vectors that QCOMPARE can compare whole.
 */
#include "tests/support/TestSupport.h"

#include "model/ModelIO.h"
#include "model/Volume.h"

namespace {

// A model of the given faces over vertices 0..n-1 at distinct places, neighbours rebuilt.
Volume mesh(int vertexCount, const std::vector<std::array<int, 3>>& corners)
{
  Volume volume;
  for (int i = 0; i < vertexCount; ++i) {
    volume.vertices.emplace_back();
    // The points (i, i * i) lie on a parabola, so no three of them are in line and a face with
    // three different corners has a real area. Vertex 2 gets (2, 4, 1) here and (2000, 4000, 1000)
    // as its world position.
    volume.vertices.back().loadedPos = FPoint3(i, i * i, 0.5 * i);
    volume.vertices.back().worldPos = Point3(1000 * i, 1000 * i * i, 500 * i);
  }
  for (const auto& c : corners) {
    VolumeFace face;
    for (int k = 0; k < 3; ++k) face.vertexIdx[k] = c[static_cast<std::size_t>(k)];
    volume.faces.push_back(face);
  }
  // Must follow the last face: the neighbour slots and the vertex-to-face lists that the tests
  // read are derived from the finished face list.
  volume.updateNeighboringInformation();
  return volume;
}

// Slot k belongs to the edge from corner k to corner k + 1, with slot 2 closing the triangle back
// to corner 0; -1 marks an edge without a partner.
std::array<int, 3> neighbours(const Volume& volume, int face)
{
  const VolumeFace& f = volume.faces[static_cast<std::size_t>(face)];
  return {f.neighborIdx[0], f.neighborIdx[1], f.neighborIdx[2]};
}

std::vector<std::uint32_t> faceList(const Volume& volume, std::size_t vertex)
{
  const Volume::FaceRange faces = volume.vertexFaces(vertex);
  return std::vector<std::uint32_t>(faces.begin(), faces.end());
}

Volume loadFixture(const char* name)
{
  std::vector<Volume> volumes;
  ModelIO reader;
  const QByteArray path = (tavikp::test::dataDir() + "/model/" + name).toUtf8();
  // A failed load gives an empty model, so a caller sees it as a wrong face or vertex count.
  if (!reader.loadModel(path.constData(), volumes)) return Volume();
  return volumes.back();
}

}  // namespace

class VolumeTest : public QObject {
  Q_OBJECT

private slots:
  void twoTrianglesShareOneEdge();
  void threeFacesOnOneEdgeStayOpen();
  void degenerateFaceIsItsOwnNeighbour();
  void interleavedCubesAreTwoShells();
  void getPartNumbersVerticesByFirstUse();
  void getPartRejectsIndicesOutsideTheModel();
  void mergingShiftsIndicesAndKeepsOpenEdges();
  void convertingWeldsUnsharedCorners();
  void boxesOfAnEmptyModel();
  void initBindsSlicerAndView();
};

void VolumeTest::twoTrianglesShareOneEdge()
{
  const Volume volume = mesh(4, {{0, 1, 2}, {2, 1, 3}});
  // The shared edge runs 1 to 2 in face 0, which is its slot 1, and 2 to 1 in face 1, which is its
  // slot 0. The other four edges have no partner.
  QCOMPARE(neighbours(volume, 0), (std::array<int, 3>{-1, 1, -1}));
  QCOMPARE(neighbours(volume, 1), (std::array<int, 3>{0, -1, -1}));
  QCOMPARE(faceList(volume, 1), (std::vector<std::uint32_t>{0, 1}));
  std::vector<int> labels;
  QCOMPARE(volume.split(labels), 1);
  // Labels start at 1, with one entry per face, and split() returns how many shells it found.
  QCOMPARE(labels, (std::vector<int>{1, 1}));
}

void VolumeTest::threeFacesOnOneEdgeStayOpen()
{
  // Edge 0-1 is the first edge of all three faces. With three candidates no pair is preferred, so
  // slot 0 stays -1 even for faces 0 and 1, which run along it in opposite directions, and the
  // split finds three shells.
  const Volume volume = mesh(5, {{0, 1, 2}, {1, 0, 3}, {0, 1, 4}});
  for (int f = 0; f < 3; ++f) QCOMPARE(neighbours(volume, f)[0], -1);
  std::vector<int> labels;
  QCOMPARE(volume.split(labels), 3);
}

void VolumeTest::degenerateFaceIsItsOwnNeighbour()
{
  // Corners 0, 1, 0 give the edges 0-1, 1-0 and 0-0. The first two pair up inside the same face,
  // hence neighbour 0 twice; the edge from a vertex to itself stays open.
  const Volume volume = mesh(2, {{0, 1, 0}});
  QCOMPARE(neighbours(volume, 0), (std::array<int, 3>{0, 0, -1}));
}

void VolumeTest::interleavedCubesAreTwoShells()
{
  const Volume volume = loadFixture("two_cubes.stl");
  QCOMPARE(volume.faces.size(), std::size_t(24));
  std::vector<int> labels;
  QCOMPARE(volume.split(labels), 2);
  // The faces of the two cubes alternate in the file, so labels that followed runs of the file
  // order would fail here. The shell met first, at face 0, gets label 1.
  for (std::size_t f = 0; f < labels.size(); ++f) QCOMPARE(labels[f], f % 2 == 0 ? 1 : 2);
  // Filled beforehand to show that an empty model clears the caller's vector instead of leaving
  // old labels in it.
  std::vector<int> none{7};
  QCOMPARE(Volume().split(none), 0);
  QVERIFY(none.empty());
}

void VolumeTest::getPartNumbersVerticesByFirstUse()
{
  Volume source = loadFixture("cube_binary.stl");
  source.init();
  // Moved before the part is taken, so that the position compared below shows the placement being
  // carried over.
  source.vbo.translate(5, 0, 0);
  source.parts[0].cartridgeIdx = 1;
  // Faces are asked for out of order: face 5 comes first in the result, so its corners become
  // vertices 0, 1 and 2, whatever their numbers were in the source.
  const Volume part = source.getPart({5, 2}, 0);
  QCOMPARE(part.faces.size(), std::size_t(2));
  const VolumeFace& f5 = source.faces[5];
  for (int k = 0; k < 3; ++k)
    QCOMPARE(part.vertices[static_cast<std::size_t>(k)].loadedPos,
             source.vertices[static_cast<std::size_t>(f5.vertexIdx[k])].loadedPos);
  QCOMPARE(part.faces[0].vertexIdx[0], 0);
  QCOMPARE(part.parts.size(), std::size_t(1));
  // The part's face range is rewritten for the two faces taken, while its cartridge is kept from
  // the source's part 0.
  QCOMPARE(part.parts[0].faceEnd, 2);
  QCOMPARE(part.parts[0].cartridgeIdx, 1);
  QVERIFY(part.changed);
  QVERIFY(part.worldPoints.empty());
  QCOMPARE(part.vbo.frame.position().x, source.vbo.frame.position().x);
  QVERIFY(part.vbo.parent != &source);
}

void VolumeTest::getPartRejectsIndicesOutsideTheModel()
{
  const Volume source = loadFixture("cube_binary.stl");
  // The cube has faces 0 to 11, so 12 is the first index past the end. One bad index empties the
  // whole result, although face 0 is valid.
  QVERIFY(source.getPart({0, 12}, 0).faces.empty());
  QVERIFY(source.getPart({0, -1}, 0).faces.empty());
  // Both faces exist here; it is the part index 1 that is refused.
  QVERIFY(source.getPart({0, 1}, 1).faces.empty());
}

void VolumeTest::mergingShiftsIndicesAndKeepsOpenEdges()
{
  Volume first = mesh(4, {{0, 1, 2}, {2, 1, 3}});
  first.parts.emplace_back();
  first.parts.back().faceEnd = 2;
  // Its three vertices lie at the same places as the first three of the other model, so the total
  // of 7 below shows that merging does not weld.
  Volume second = mesh(3, {{0, 1, 2}});
  second.parts.emplace_back();
  second.parts.back().faceEnd = 1;
  first.merging(&second);
  QCOMPARE(first.vertices.size(), std::size_t(7));
  QCOMPARE(first.faces.size(), std::size_t(3));
  // Vertex indices move up by the 4 vertices already there, so 0 becomes 4. Face numbers move up
  // by 2: the added face is face 2 in the vertex lists, and its part's faceEnd goes from 1 to 3.
  QCOMPARE(first.faces[2].vertexIdx[0], 4);
  QCOMPARE(neighbours(first, 2), (std::array<int, 3>{-1, -1, -1}));
  QCOMPARE(faceList(first, 1), (std::vector<std::uint32_t>{0, 1}));
  QCOMPARE(faceList(first, 4), (std::vector<std::uint32_t>{2}));
  QCOMPARE(first.parts[1].faceEnd, 3);
  QVERIFY(first.changed);
  // Merging a model into itself must change nothing; the face count stays 3.
  first.merging(&first);
  QCOMPARE(first.faces.size(), std::size_t(3));
}

void VolumeTest::convertingWeldsUnsharedCorners()
{
  Volume soup = loadFixture("cube_binary.stl");
  // Every face with three corners of its own, as a reader without welding leaves it.
  Volume unshared;
  for (const VolumeFace& face : soup.faces) {
    VolumeFace copy;
    for (int k = 0; k < 3; ++k) {
      copy.vertexIdx[k] = static_cast<int>(unshared.vertices.size());
      unshared.vertices.push_back(soup.vertices[static_cast<std::size_t>(face.vertexIdx[k])]);
    }
    unshared.faces.push_back(copy);
  }
  // 12 faces with 3 corners each bring in 36 vertices, which must come down to the cube's 8 while
  // all 12 faces stay. No neighbours were built for this model, so hasHole() below relies on what
  // the conversion leaves.
  unshared.converting_PLY_STL_PLY();
  QCOMPARE(unshared.vertices.size(), std::size_t(8));
  QCOMPARE(unshared.faces.size(), std::size_t(12));
  QVERIFY(!ModelIO::hasHole(&unshared));
  QCOMPARE(unshared.max(), Point3(10000, 10000, 10000));
}

void VolumeTest::boxesOfAnEmptyModel()
{
  Volume empty;
  QCOMPARE(empty.min(), Point3());
  QCOMPARE(empty.max(), Point3());
  QCOMPARE(empty.minF(), FPoint3());
  FPoint3 lo(1, 2, 3);
  FPoint3 hi(4, 5, 6);
  // Without points the box is left as the caller passed it, not reset to zero.
  empty.calMinMax_mm(lo, hi);
  QCOMPARE(lo, FPoint3(1, 2, 3));
  QCOMPARE(hi, FPoint3(4, 5, 6));
  // Points alone are enough, with no vertices or faces. The old bounds are replaced, not widened:
  // the upper corner falls from (4, 5, 6) to (1, 2, 3).
  empty.worldPoints = {{1, -2, 3}, {-1, 2, 0}};
  empty.calMinMax_mm(lo, hi);
  QCOMPARE(lo, FPoint3(-1, -2, 0));
  QCOMPARE(hi, FPoint3(1, 2, 3));
}

void VolumeTest::initBindsSlicerAndView()
{
  std::vector<Volume> scene{loadFixture("cube_ascii.stl")};
  // A reference, not a copy: init() stores the address of the very object it is called on, and the
  // checks compare with the element inside the vector.
  Volume& volume = scene.front();
  volume.init();
  QCOMPARE(volume.slicer.volume, &volume);
  QCOMPARE(volume.vbo.parent, &volume);
  QVERIFY(volume.changed);
  // A copy still points at the original until it is initialised.
  Volume copy = volume;
  QCOMPARE(copy.slicer.volume, &volume);
  copy.init();
  QCOMPARE(copy.slicer.volume, &copy);
}

TAVIKP_REGISTER_TEST(VolumeTest);
#include "VolumeTest.moc"
