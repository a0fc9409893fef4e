/*
 * Drives the STL, AMF and PLY writers of ModelIO and checks what lands on disk, either byte by
 * byte or by loading the file again. Most tests take models from a fixture or a built box, copy
 * them into a DataStorage with addToScene(), write them to a temporary folder and compare the
 * result with the source. The tests of failing saves put an earlier file at the target first, then
 * check that it is unchanged and that no stray file is left beside it. Functions ending in _data
 * supply the rows for the test of the same name, and init() and cleanup() run around each row.
 * Tests that count folder entries make a folder of their own, since the member folder is shared by
 * the whole class.
 */
#include "tests/support/TestSupport.h"

#include "common/FileReplacement.h"
#include "common/PathFinder.h"
#include "model/DataStorage.h"
#include "model/ModelIO.h"
#include "model/PlacedMesh.h"
#include "model/Volume.h"
#include "tests/model/MeshFileFixtures.h"

#include <QDir>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using modeltest::fixture;
using modeltest::openEdges;
using modeltest::readFile;
using modeltest::writeFile;

namespace {

// Appends a copy of each model to the scene the way the main window does: the stored copy
// is bound with init() and placed with its box centre at the world origin plus offset.
void addToScene(DataStorage& scene, std::vector<Volume>& models, const qglviewer::Vec& offset = qglviewer::Vec())
{
  for (const Volume& model : models) {
    scene.volumes.push_back(model);
    // init() has to run on the element inside the scene, not on the source model, because a copied
    // model's view is bound to nothing. The box centre is read only after that.
    Volume& stored = scene.volumes.back();
    stored.init();
    const QVector3D centre = stored.vbo.boxCenter;
    // Placing the frame at the box centre makes world positions equal the loaded ones when offset
    // is zero: a point p becomes p - centre + centre. Tests that compare a world-space file with
    // loaded coordinates depend on this.
    stored.vbo.frame.setPosition(qglviewer::Vec(centre.x(), centre.y(), centre.z()) + offset);
  }
}

std::vector<Volume> load(const QString& path)
{
  std::vector<Volume> models;
  ModelIO reader;
  // A failed load only logs the reader's message and returns whatever the vector holds, so a
  // caller learns of it from the number of models or from a later comparison.
  if (!reader.loadModel(path.toUtf8().constData(), models)) qWarning("%s", qPrintable(reader.errorString()));
  return models;
}

void worldBox(const Volume& volume, FPoint3& low, FPoint3& high)
{
  const std::vector<FPoint3> world = ModelIO::worldPositions(volume);
  // Starting from the first point, not from zero, keeps the origin out of the box when the model
  // lies elsewhere. The volume must have at least one vertex.
  low = high = world.front();
  for (const FPoint3& p : world) {
    low = FPoint3(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
    high = FPoint3(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
  }
}

bool near(const FPoint3& a, const FPoint3& b, double tolerance)
{
  // The tolerance applies to each axis separately and includes its bound. A not-a-number
  // coordinate compares false, so it fails the check.
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
}

}  // namespace

// The private slots are found and run by Qt Test through the meta-object, so a new test must be
// declared here as well as defined. A _data slot must keep the exact name of its test plus the
// suffix, or its rows are not used.
class ModelIOWriteTest : public QObject {
  Q_OBJECT

private slots:
  void init();
  void cleanup();
  void stlRoundTripKeepsFacesAndBox_data();
  void stlRoundTripKeepsFacesAndBox();
  void amfRoundTripKeepsModelsPartsAndMaterials();
  void amfNumbersMaterialsAcrossModels();
  void emptySceneIsABareAmf();
  void writesThePlacedModel();
  void modelNotBoundToItsViewIsPlacedFromItsOwnPoints();
  void faceWithoutAreaHasNoNormal();
  void writesDecimalPointsUnderAnyLocale_data();
  void writesDecimalPointsUnderAnyLocale();
  void unwritableFileReportsFailure_data();
  void unwritableFileReportsFailure();
  void numbersAreWrittenAsPrintfWritesThem();
  void failedFileOfSeveralReplacesNone_data();
  void failedFileOfSeveralReplacesNone();
  void savesMoreFilesThanMayBeOpenAtOnce();
  void stickyFolderReplacesAllOrNone_data();
  void stickyFolderReplacesAllOrNone();
  void namesThatLeadToOneFileAreRefused_data();
  void namesThatLeadToOneFileAreRefused();
  void faceNamingAMissingVertexWritesNothing_data();
  void faceNamingAMissingVertexWritesNothing();

private:
  // Lives as long as the test object, so files written by one test are still there for the next
  // ones. It is declared before dataFolder and is therefore destroyed after it.
  QTemporaryDir temp;
  std::unique_ptr<PathFinder::ScopedInstance> dataFolder;
};

void ModelIOWriteTest::init()
{
  // mkpath() also succeeds when the folder is already there, which matters because this runs
  // before each test row.
  QVERIFY(QDir(temp.path()).mkpath("data"));
  // make_unique builds the new instance before the assignment would destroy an old one. cleanup()
  // has already emptied the pointer by then, so two instances never overlap.
  dataFolder = std::make_unique<PathFinder::ScopedInstance>(temp.filePath("data"));
}

// Qt Test calls this after a failed row too, so the data folder instance does not outlive the row
// that set it up.
void ModelIOWriteTest::cleanup() { dataFolder.reset(); }

void ModelIOWriteTest::stlRoundTripKeepsFacesAndBox_data()
{
  QTest::addColumn<QString>("file");
  QTest::addColumn<double>("degrees");
  QTest::addColumn<double>("scale");
  QTest::newRow("cube in place") << "cube_ascii.stl" << 0.0 << 1.0;
  QTest::newRow("two shells turned 30 degrees") << "two_cubes.stl" << 30.0 << 1.0;
  QTest::newRow("AMF object of two volumes, scaled") << "three_objects.amf" << 0.0 << 2.5;
}

void ModelIOWriteTest::stlRoundTripKeepsFacesAndBox()
{
  QFETCH(QString, file);
  QFETCH(double, degrees);
  QFETCH(double, scale);
  std::vector<Volume> models = load(fixture(file.toUtf8().constData()));
  QVERIFY(!models.empty());
  // The STL writer under test takes one model, so only the first object of a fixture with several
  // is kept.
  models.resize(1);
  DataStorage scene;
  addToScene(scene, models, qglviewer::Vec(3, -4, 5));
  Volume& placed = scene.volumes.back();
  // The turn is about the world's z axis and comes after placement, so the box of the written file
  // differs from the loaded box. That is why the expected box is measured from the world positions
  // further down.
  placed.vbo.rotate_global(degrees, 0, 0, 1);
  if (scale != 1.0) placed.vbo.setScale(scale, scale, scale);

  const QString path = temp.filePath("round.stl");
  QVERIFY(ModelIO::writeVolumeSTL_globalCoordinate(path.toUtf8().constData(), &placed));
  const std::vector<Volume> back = load(path);
  QCOMPARE(back.size(), std::size_t(1));
  QCOMPARE(back[0].faces.size(), placed.faces.size());
  // STL has no notion of parts, so the AMF object of two volumes comes back with a single part
  // while its face count stays the same.
  QCOMPARE(back[0].parts.size(), std::size_t(1));
  // STL repeats the coordinates of shared corners in each facet. An equal count of open edges
  // shows that the written text still lets the reader join the faces as they were.
  QCOMPARE(openEdges(back[0]), openEdges(placed));
  FPoint3 low, high;
  worldBox(placed, low, high);
  // The text holds six decimals, so a coordinate may move by half a millionth. The tolerance
  // leaves room for that rounding and for the arithmetic of the placement.
  QVERIFY(near(back[0].minF(), low, 1e-5));
  QVERIFY(near(back[0].maxF(), high, 1e-5));
  // calcVolume() measures the model without its view's scale, so the scale enters cubed: 2.5 gives
  // a factor of 15.625. The offset and the turn do not change a volume. The relative bound below
  // also fails if the expected volume is zero or negative.
  const double expected = ModelIO::calcVolume(&placed) * scale * scale * scale;
  QVERIFY(std::fabs(ModelIO::calcVolume(&back[0]) - expected) < 1e-3 * expected);
}

void ModelIOWriteTest::amfRoundTripKeepsModelsPartsAndMaterials()
{
  // Three AMF objects (coloured volumes, an object colour, a material without colour) and
  // an STL model, in one file.
  std::vector<Volume> models = load(fixture("three_objects.amf"));
  std::vector<Volume> cube = load(fixture("cube_ascii.stl"));
  QCOMPARE(models.size(), std::size_t(3));
  QCOMPARE(cube.size(), std::size_t(1));
  models.push_back(cube[0]);
  DataStorage scene;
  addToScene(scene, models);

  const QString first = temp.filePath("first.amf");
  QVERIFY(ModelIO::writeVolumeAMF(first.toUtf8().constData(), scene.volumes));
  std::vector<Volume> back = load(first);
  QCOMPARE(back.size(), std::size_t(4));
  // Expected material ids per model and part after reading back: the two coloured volumes get 0
  // and 1, the object colour gets 2, and the models without a colour get -1. Ids count on from one
  // model to the next.
  const std::vector<std::vector<int>> ids{{0, 1}, {2}, {-1}, {-1}};
  auto original = scene.volumes.begin();
  for (std::size_t m = 0; m < back.size(); ++m, ++original) {
    QCOMPARE(back[m].faces.size(), original->faces.size());
    QCOMPARE(back[m].vertices.size(), original->vertices.size());
    QCOMPARE(back[m].parts.size(), ids[m].size());
    for (std::size_t k = 0; k < back[m].parts.size(); ++k) {
      const VolumePart& read = back[m].parts[k];
      const VolumePart& written = original->parts[k];
      // A part is delimited by the end of its face range, so equal ends together with equal face
      // counts show that no face moved to another part.
      QCOMPARE(read.faceEnd, written.faceEnd);
      QCOMPARE(read.materialId, ids[m][k]);
      QCOMPARE(read.color.alpha(), written.color.alpha());
      // With alpha zero the part has no colour and none is written, so its red, green and blue
      // values cannot be expected back.
      if (written.color.alpha() != 0) QCOMPARE(read.color, written.color);
    }
    // The scene was filled without an offset, so the placed coordinates match the loaded ones and
    // can be compared with the original's own box.
    QVERIFY(near(back[m].minF(), original->minF(), 1e-6));
    QVERIFY(near(back[m].maxF(), original->maxF(), 1e-6));
  }

  // Written again, the models give the same file: ids, colours and geometry are kept.
  DataStorage again;
  addToScene(again, back);
  const QString second = temp.filePath("second.amf");
  QVERIFY(ModelIO::writeVolumeAMF(second.toUtf8().constData(), again.volumes));
  QCOMPARE(readFile(second), readFile(first));
}

void ModelIOWriteTest::amfNumbersMaterialsAcrossModels()
{
  std::vector<Volume> models = load(fixture("three_objects.amf"));
  // Pushing an element of the vector onto the same vector is allowed, even when the storage has to
  // grow. The copy has the same colours as the first model, which shows whether equal materials
  // are merged or numbered anew.
  models.push_back(models[0]);
  // A part with a material id but no colour is a plain volume.
  models[1].parts[0].materialId = 0;
  // Alpha zero marks the colour as absent although green is set. The writer has to go by the alpha
  // and leave out both the material and the id set above.
  models[1].parts[0].color = QColor(0, 255, 0, 0);
  DataStorage scene;
  addToScene(scene, models);
  const QString path = temp.filePath("numbered.amf");
  QVERIFY(ModelIO::writeVolumeAMF(path.toUtf8().constData(), scene.volumes));
  const QList<QByteArray> lines = readFile(path).split('\n');
  QList<QByteArray> volumes;
  QList<QByteArray> materials;
  for (const QByteArray& line : lines) {
    // Closing tags start with a slash after the bracket, so this catches opening tags only. The
    // indentation in the next test limits the colours to those directly inside a material.
    if (line.contains("<volume")) volumes << line;
    if (line.startsWith("  <material") || line.startsWith("    <color>")) materials << line;
  }
  // In file order: two coloured volumes of the first model, the part whose colour was removed, the
  // uncoloured third model, then the copy of the first. The copy gets 2 and 3, so ids are neither
  // reset per object nor shared between equal colours.
  const QList<QByteArray> expectedVolumes{
      "      <volume materialid = \"0\">", "      <volume materialid = \"1\">", "      <volume>", "      <volume>",
      "      <volume materialid = \"2\">", "      <volume materialid = \"3\">"};
  QCOMPARE(volumes, expectedVolumes);
  // Channels are written as fractions of 255 with six decimals: 127 / 255 gives 0.498039.
  const QList<QByteArray> expectedMaterials{
      "  <material id= \"0\">", "    <color><r>1.000000</r><g>0.498039</g><b>0.000000</b></color>",
      "  <material id= \"1\">", "    <color><r>0.000000</r><g>0.000000</g><b>1.000000</b></color>",
      "  <material id= \"2\">", "    <color><r>1.000000</r><g>0.498039</g><b>0.000000</b></color>",
      "  <material id= \"3\">", "    <color><r>0.000000</r><g>0.000000</g><b>1.000000</b></color>"};
  QCOMPARE(materials, expectedMaterials);
}

void ModelIOWriteTest::emptySceneIsABareAmf()
{
  const QString path = temp.filePath("empty.amf");
  // Having no models is not an error: the write succeeds and gives a well-formed document with no
  // objects or materials.
  QVERIFY(ModelIO::writeVolumeAMF(path.toUtf8().constData(), std::list<Volume>()));
  QCOMPARE(readFile(path), QByteArray("<?xml version=\"1.0\"?>\n<amf>\n</amf>\n"));
}

void ModelIOWriteTest::writesThePlacedModel()
{
  // Each written vertex is its as-loaded position minus its view's box centre, placed by
  // the view's frame; the model itself is not changed.
  std::vector<Volume> models{modeltest::boxModel(FPoint3(1, 2, 3), FPoint3(5, 4, 7))};
  DataStorage scene;
  addToScene(scene, models);
  Volume& box = scene.volumes.back();
  // The box spans (1, 2, 3) to (5, 4, 7), so its centre is (3, 3, 5). With the frame at (10, 0, 0)
  // the low corner becomes (1 - 3 + 10, 2 - 3, 3 - 5) = (8, -1, -2) and the high corner (12, 1,
  // 2).
  box.vbo.frame.setPosition(qglviewer::Vec(10, 0, 0));
  const QString path = temp.filePath("placed.stl");
  QVERIFY(ModelIO::writeVolumeSTL_globalCoordinate(path.toUtf8().constData(), &box));
  const QByteArray text = readFile(path);
  // The solid is named after the path it was written to, both here and on the closing line. Tests
  // that compare two STL files must therefore swap the paths first.
  QVERIFY(text.startsWith("solid " + path.toUtf8() +
                          "\n\tfacet normal 0.000000 0.000000 -1.000000\n\t\touter loop\n"
                          "\t\t\tvertex 8.000000 -1.000000 -2.000000\n"));
  QVERIFY(text.endsWith("\t\tendloop\n\tendfacet\nendsolid " + path.toUtf8() + "\n"));
  const std::vector<Volume> back = load(path);
  QCOMPARE(back[0].minF(), FPoint3(8, -1, -2));
  QCOMPARE(back[0].maxF(), FPoint3(12, 1, 2));
  // The placement is applied to the output only; the loaded coordinates in the model stay as they
  // were.
  QCOMPARE(box.minF(), FPoint3(1, 2, 3));

  // The as-loaded writers ignore the placement.
  const QString loaded = temp.filePath("loaded.stl");
  QVERIFY(ModelIO::writeVolumeSTL(loaded.toUtf8().constData(), &box));
  QCOMPARE(load(loaded)[0].minF(), FPoint3(1, 2, 3));
  const QString ply = temp.filePath("loaded.ply");
  QVERIFY(ModelIO::writeVolumePly(ply.toUtf8().constData(), &box));
  const std::vector<Volume> fromPly = load(ply);
  QCOMPARE(fromPly[0].faces.size(), std::size_t(12));
  QCOMPARE(fromPly[0].maxF(), FPoint3(5, 4, 7));
  // No open edges means the twelve triangles still form a closed surface when the PLY is read
  // back.
  QCOMPARE(openEdges(fromPly[0]), 0);

  // All models of a scene in one STL.
  std::vector<Volume> second{modeltest::boxModel(FPoint3(0, 0, 0), FPoint3(1, 1, 1))};
  // The unit cube is centred at (0.5, 0.5, 0.5) and moved by 50 along x, so it covers x from 50 to
  // 51. Joined with the first box, which reaches (12, 1, 2), the high corner of the file is (51,
  // 1, 2).
  addToScene(scene, second, qglviewer::Vec(50, 0, 0));
  const QString all = temp.filePath("all.stl");
  QVERIFY(ModelIO::writeVolumeSTL_globalCoordinate_All(all.toUtf8().constData(), scene.volumes));
  const std::vector<Volume> both = load(all);
  QCOMPARE(both[0].faces.size(), std::size_t(24));
  QCOMPARE(both[0].maxF(), FPoint3(51, 1, 2));
  // One opening line and one closing line, whose keyword also contains the word, make two matches:
  // both models share a single solid.
  QCOMPARE(readFile(all).count("solid"), 2);
}

void ModelIOWriteTest::modelNotBoundToItsViewIsPlacedFromItsOwnPoints()
{
  std::vector<Volume> models{modeltest::boxModel(FPoint3(0, 0, 0), FPoint3(4, 2, 2))};
  DataStorage scene;
  addToScene(scene, models, qglviewer::Vec(0, 0, 10));
  const Volume& placed = scene.volumes.back();
  // A copy's view is bound to no model until init(); the copy is placed by the same frame
  // about the centre of its own points, not of the original's.
  Volume copy = placed;
  // The copy now spans x from -4 to 4, so its own centre is (0, 1, 1), while the copied frame sits
  // at (2, 1, 11). The vertex goes to (-4 - 0 + 2, 0 - 1 + 1, 0 - 1 + 11) = (-2, 0, 10). Using the
  // original's centre, x = 2, would give -4 instead.
  copy.vertices[0].loadedPos.x = -4;
  const std::vector<FPoint3> world = ModelIO::worldPositions(copy);
  QCOMPARE(world.size(), copy.vertices.size());
  QCOMPARE(world[0], FPoint3(-2, 0, 10));
  // A model that never had a view bound: its box centre goes to the origin.
  const std::vector<FPoint3> unbound = ModelIO::worldPositions(models[0]);
  // The centre is (2, 1, 1) and there is no placement, so the corner at the origin moves to (-2,
  // -1, -1).
  QCOMPARE(unbound.front(), FPoint3(-2, -1, -1));
}

void ModelIOWriteTest::faceWithoutAreaHasNoNormal()
{
  Volume flat = modeltest::boxModel(FPoint3(0, 0, 0), FPoint3(1, 1, 1));
  // With all three corners on one vertex both edges are zero, and scaling a zero normal to unit
  // length gives not-a-number in each component.
  flat.faces[0].vertexIdx[1] = flat.faces[0].vertexIdx[0];
  flat.faces[0].vertexIdx[2] = flat.faces[0].vertexIdx[0];
  const QString path = temp.filePath("flat.stl");
  QVERIFY(ModelIO::writeVolumeSTL(path.toUtf8().constData(), &flat));
  const QList<QByteArray> lines = readFile(path).split('\n');
  QVERIFY2(lines[1].startsWith("\tfacet normal ") && lines[1].count("nan") == 3, lines[1].constData());
  QVERIFY(!lines[8].contains("nan"));
}

void ModelIOWriteTest::writesDecimalPointsUnderAnyLocale_data()
{
  QTest::addColumn<QString>("writer");
  QTest::newRow("STL, world positions") << "stl-world";
  QTest::newRow("STL, as loaded") << "stl";
  QTest::newRow("AMF") << "amf";
  QTest::newRow("PLY") << "ply";
}

void ModelIOWriteTest::writesDecimalPointsUnderAnyLocale()
{
  QFETCH(QString, writer);
  // The locale is changed only for the life of this object, so later tests are not affected. A
  // machine without it skips the row.
  tavikp::test::ScopedLocale german("de_DE.UTF-8");
  if (!german.available()) QSKIP("de_DE.UTF-8 is not installed");
  // Confirms that printf really uses a decimal comma here. Without this the test could pass under
  // a locale that changes nothing.
  QCOMPARE(QByteArray::fromStdString([] {
             char text[16];
             std::snprintf(text, sizeof text, "%.1f", 0.5);
             return std::string(text);
           }()),
           QByteArray("0,5"));
  // These coordinates are exact binary fractions with at most four decimals. They pass through
  // six-decimal text and the placement without loss, which allows exact comparison after loading.
  std::vector<Volume> models{modeltest::boxModel(FPoint3(0.25, 1.5, 2.125), FPoint3(10.5, 11.75, 12.0625))};
  models[0].parts[0].materialId = 3;
  // 51, 102 and 153 are 0.2, 0.4 and 0.6 of 255, so the colour also survives being written as
  // decimals.
  models[0].parts[0].color = QColor(51, 102, 153);
  DataStorage scene;
  addToScene(scene, models);
  // Only the part before the hyphen becomes the suffix, so both STL rows end in .stl and the file
  // can be loaded again by its name.
  const QString path = temp.filePath("decimals." + writer.section('-', 0, 0));
  const QByteArray file = path.toUtf8();
  const Volume& box = scene.volumes.back();
  if (writer == "stl-world") QVERIFY(ModelIO::writeVolumeSTL_globalCoordinate(file.constData(), &box));
  if (writer == "stl") QVERIFY(ModelIO::writeVolumeSTL(file.constData(), &box));
  if (writer == "amf") QVERIFY(ModelIO::writeVolumeAMF(file.constData(), scene.volumes));
  if (writer == "ply") QVERIFY(ModelIO::writeVolumePly(file.constData(), &box));
  const QByteArray text = readFile(path);
  QVERIFY(text.contains("0.250000") && text.contains("12.062500"));
  QVERIFY(!text.contains(','));
  const std::vector<Volume> back = load(path);
  QCOMPARE(back.size(), std::size_t(1));
  QCOMPARE(back[0].minF(), FPoint3(0.25, 1.5, 2.125));
  QCOMPARE(back[0].maxF(), FPoint3(10.5, 11.75, 12.0625));
  if (writer == "amf") QCOMPARE(back[0].parts[0].color, QColor(51, 102, 153));
}

void ModelIOWriteTest::unwritableFileReportsFailure_data()
{
  QTest::addColumn<QString>("target");
  QTest::newRow("folder that does not exist") << "missing/model";
  QTest::newRow("a folder") << "folder";
  QTest::newRow("disk full part way") << "full";
}

void ModelIOWriteTest::unwritableFileReportsFailure()
{
  QFETCH(QString, target);
  std::vector<Volume> models = load(fixture("three_objects.amf"));
  DataStorage scene;
  addToScene(scene, models);
  const Volume* first = &scene.volumes.front();
  // A folder per row, not the shared one, so that the entry count at the end sees only what these
  // writers left.
  const QTemporaryDir local;
  const QString path = local.filePath(target);
  const QByteArray file = path.toUtf8();
  if (target == "folder") QVERIFY(QDir(local.path()).mkpath(target));
  // An earlier file at the target shows whether a write that breaks off part way damages what was
  // there.
  if (target == "full") QVERIFY(writeFile(path, "the user's earlier file"));

  // The lambdas capture by reference and run within this function, so the path and the scene
  // outlive them. All five write to the same target, one after another.
  const std::vector<std::pair<const char*, std::function<bool()>>> writers{
      {"STL world", [&] { return ModelIO::writeVolumeSTL_globalCoordinate(file.constData(), first); }},
      {"STL", [&] { return ModelIO::writeVolumeSTL(file.constData(), first); }},
      {"STL of all", [&] { return ModelIO::writeVolumeSTL_globalCoordinate_All(file.constData(), scene.volumes); }},
      {"AMF", [&] { return ModelIO::writeVolumeAMF(file.constData(), scene.volumes); }},
      {"PLY", [&] { return ModelIO::writeVolumePly(file.constData(), first); }}};
  for (const auto& [name, write] : writers) {
    // A file-size limit stands in for a full disk: writes past it fail.
    const bool written = target == "full" ? tavikp::test::onFullDisk(200, write) : write();
    QVERIFY2(!written, name);
  }
  // Checked after all five writers have failed, so any one of them touching the earlier file would
  // show.
  if (target == "full") QCOMPARE(readFile(path), QByteArray("the user's earlier file"));
  if (target == "folder") QVERIFY(QFileInfo(path).isDir());
  // No temporary file is left behind.
  QCOMPARE(QDir(local.path()).entryList(QDir::Files | QDir::Hidden).size(), target == "full" ? 1 : 0);
}

// The writers format numbers themselves, for speed; the text must stay what printf's
// "%lf" and "%d" give, on the values where a formatter goes wrong: rounding at the sixth
// digit, signs of zero and of tiny values, huge values, infinities and not-a-number.
void ModelIOWriteTest::numbersAreWrittenAsPrintfWritesThem()
{
  const double values[] = {0.0,
                           -0.0,
                           0.5e-6,
                           1.5e-6,
                           2.5e-6,
                           -4e-7,
                           0.1234565,
                           0.1234575,
                           9.9999995,
                           -9.9999996,
                           1.0 / 3.0,
                           123456789.123456789,
                           1e20,
                           -1e300,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(),
                           -std::numeric_limits<double>::quiet_NaN()};
  Volume model;
  // A window of three slides over the list, giving 18 vertices from 20 values. Apart from those
  // near the ends, each value is printed once as x, once as y and once as z.
  for (std::size_t i = 0; i + 2 < std::size(values); ++i) {
    VolumeVertex v;
    v.loadedPos = FPoint3(values[i], values[i + 1], values[i + 2]);
    model.vertices.push_back(v);
  }
  VolumeFace face;
  face.vertexIdx[0] = 0;
  // Neither this index nor the negative one names one of the 18 vertices. The PLY writer prints
  // indices without looking up positions, so they can serve to test the formatting of long and
  // negative integers.
  face.vertexIdx[1] = 2147483;
  face.vertexIdx[2] = -17;
  model.faces.push_back(face);
  const QString path = temp.filePath("numbers.ply");
  QVERIFY(ModelIO::writeVolumePly(path.toUtf8().constData(), &model));
  QList<QByteArray> lines = readFile(path).split('\n');
  const int header = 10;
  // The two extra lines are the single face and the empty piece that split() yields after the
  // final newline.
  QCOMPARE(lines.size(), header + int(model.vertices.size()) + 2);
  for (std::size_t i = 0; i < model.vertices.size(); ++i) {
    const FPoint3& p = model.vertices[i].loadedPos;
    // The largest double prints 309 digits before the point and 7 characters after them, 316 in
    // all. Three such numbers with their separators fit well within this buffer.
    char expected[1200];
    std::snprintf(expected, sizeof expected, "%lf %lf %lf", p.x, p.y, p.z);
    QCOMPARE(lines[header + int(i)], QByteArray(expected));
  }
  QCOMPARE(lines[header + int(model.vertices.size())], QByteArray("3 0 2147483 -17"));
}

// A face that names a vertex its model does not have fails the write before any file is
// touched, instead of reading past the model's positions.
void ModelIOWriteTest::faceNamingAMissingVertexWritesNothing_data()
{
  QTest::addColumn<int>("past");  // the corner's index, counted from the vertex count
  QTest::newRow("one past the last vertex") << 0;
  QTest::newRow("far past the last vertex") << 1000000;
  QTest::newRow("negative") << -1;
}

void ModelIOWriteTest::faceNamingAMissingVertexWritesNothing()
{
  QFETCH(int, past);
  std::vector<Volume> models = load(fixture("three_objects.amf"));
  DataStorage scene;
  addToScene(scene, models);
  Volume& first = scene.volumes.front();
  const int count = static_cast<int>(first.vertices.size());
  // For a model of 8 vertices the rows give index 8, index 1000008 and -1, while valid indices run
  // from 0 to 7. The last face is changed so that a writer checking corners only as it goes would
  // already have produced nearly all its text.
  first.faces.back().vertexIdx[1] = past < 0 ? past : count + past;
  const QTemporaryDir local;
  const QString path = local.filePath("model");
  const QByteArray file = path.toUtf8();
  QVERIFY(writeFile(path, "the user's earlier file"));

  // The PLY writer is not in this list because it writes the indices as they are and never uses
  // them to reach a position.
  const std::vector<std::pair<const char*, std::function<bool()>>> writers{
      {"STL world", [&] { return ModelIO::writeVolumeSTL_globalCoordinate(file.constData(), &first); }},
      {"STL", [&] { return ModelIO::writeVolumeSTL(file.constData(), &first); }},
      {"STL of all", [&] { return ModelIO::writeVolumeSTL_globalCoordinate_All(file.constData(), scene.volumes); }},
      {"AMF", [&] { return ModelIO::writeVolumeAMF(file.constData(), scene.volumes); }}};
  for (const auto& [name, write] : writers) QVERIFY2(!write(), name);
  QCOMPARE(readFile(path), QByteArray("the user's earlier file"));
  QCOMPARE(QDir(local.path()).entryList(QDir::Files), QStringList{QStringLiteral("model")});
}

// A save of several files replaces none of them when one cannot be written, even after
// the others' text was written whole: a folder where the second file would go, or a disk
// that fills while the second file is written.
void ModelIOWriteTest::failedFileOfSeveralReplacesNone_data()
{
  QTest::addColumn<bool>("fullDisk");
  QTest::newRow("folder in place of the second file") << false;
  QTest::newRow("disk full in the second file") << true;
}

void ModelIOWriteTest::failedFileOfSeveralReplacesNone()
{
  QFETCH(bool, fullDisk);
  std::vector<Volume> models = load(fixture("cube_ascii.stl"));
  std::vector<Volume> second = load(fixture("cube_ascii.stl"));
  models.push_back(second.front());
  DataStorage scene;
  addToScene(scene, models);
  const QTemporaryDir local;
  const std::vector<std::string> paths{local.filePath("a.stl").toStdString(), local.filePath("a_1.stl").toStdString()};
  QVERIFY(writeFile(local.filePath("a.stl"), "the user's earlier file"));
  QVERIFY(writeFile(local.filePath("a_1.stl"), "the user's earlier file"));
  std::vector<PlacedMesh> meshes;
  for (const Volume& volume : scene.volumes) meshes.push_back(PlacedMesh::world(volume));
  // Starts outside the range of a percentage, so the final value of 100 must have come from the
  // save.
  std::atomic<int> percent{-1};
  if (fullDisk) {
    // The first file's text fits below the limit, the second's, four times as long, does
    // not, though it is short enough to sit in the file's buffer until it is flushed.
    const auto faces = meshes[1].faces;
    // The faces are copied first because inserting a vector's own range into itself would
    // invalidate the iterators. Three more copies make the second text four times as long.
    for (int i = 0; i < 3; ++i) meshes[1].faces.insert(meshes[1].faces.end(), faces.begin(), faces.end());
    QVERIFY(!tavikp::test::onFullDisk(6000, [&] { return ModelIO::writePlacedSTL(paths, meshes, &percent); }));
  } else {
    QVERIFY(QFile::remove(local.filePath("a_1.stl")));
    // A folder cannot be replaced by a file, so the second target fails although the first one
    // could be written.
    QVERIFY(QDir(local.path()).mkpath("a_1.stl"));
    QVERIFY(!ModelIO::writePlacedSTL(paths, meshes, &percent));
  }
  QCOMPARE(readFile(local.filePath("a.stl")), QByteArray("the user's earlier file"));
  if (fullDisk) QCOMPARE(readFile(local.filePath("a_1.stl")), QByteArray("the user's earlier file"));
  // Hidden files are counted so that a leftover temporary file shows up. The folder is not a file,
  // hence one entry in that case and two otherwise.
  QCOMPARE(QDir(local.path()).entryList(QDir::Files | QDir::Hidden).size(), fullDisk ? 2 : 1);
  // Both written: the files hold what the one-model writer writes, and the share done
  // reached its end.
  if (!fullDisk) QVERIFY(QDir(local.path()).rmdir("a_1.stl"));
  QVERIFY(ModelIO::writePlacedSTL(paths, meshes, &percent));
  QCOMPARE(percent.load(), 100);
  // In this case the second mesh holds its faces four times, so its file cannot match what the
  // one-model writer makes of the scene.
  if (fullDisk) return;
  const QString single = local.filePath("single.stl");
  QVERIFY(ModelIO::writeVolumeSTL_globalCoordinate(single.toUtf8().constData(), &scene.volumes.back()));
  QByteArray alone = readFile(single);
  // The two texts differ only in the solid's name, which is the path, so one is rewritten to the
  // other before comparing.
  alone.replace(single.toUtf8(), local.filePath("a_1.stl").toUtf8());
  QCOMPARE(readFile(local.filePath("a_1.stl")), alone);
}

// A save of more models than the process may hold files open writes every file: a file
// written whole waits closed for the others, and all still replace their targets only
// once every one was written.
void ModelIOWriteTest::savesMoreFilesThanMayBeOpenAtOnce()
{
  std::vector<Volume> models = load(fixture("cube_ascii.stl"));
  DataStorage scene;
  addToScene(scene, models);
  const QTemporaryDir local;
  // The lowest free descriptor number is at most the count of those open, so a limit a
  // few above it leaves a few free: far fewer than the files of the save.
  const int open = QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
  QVERIFY(open > 0);
  // The save has 40 more files than there are descriptors open now, while the limit set below
  // leaves about 8 free. Keeping each file open until the end would therefore fail.
  const int count = open + 40;
  const std::vector<PlacedMesh> meshes(static_cast<std::size_t>(count), PlacedMesh::world(scene.volumes.front()));
  std::vector<std::string> paths;
  for (int i = 0; i < count; ++i) paths.push_back(local.filePath(QStringLiteral("m_%1.stl").arg(i)).toStdString());
  rlimit previous{};
  QCOMPARE(getrlimit(RLIMIT_NOFILE, &previous), 0);
  rlimit low = previous;
  // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
  // back afterwards.
  low.rlim_cur = static_cast<rlim_t>(open + 8);
  QCOMPARE(setrlimit(RLIMIT_NOFILE, &low), 0);
  FileFailure failure;
  const bool written = ModelIO::writePlacedSTL(paths, meshes, nullptr, &failure);
  // The limit is restored before the result is checked, because a failing check returns at once
  // and would leave later tests with the low limit.
  QCOMPARE(setrlimit(RLIMIT_NOFILE, &previous), 0);
  QVERIFY2(written, qPrintable(failure.file + ": " + fileErrorCause(failure.code)));
  QCOMPARE(QDir(local.path()).entryList(QDir::Files | QDir::Hidden).size(), count);
  const QByteArray first = readFile(QString::fromStdString(paths.front()));
  QVERIFY(first.startsWith("solid "));
  QByteArray last = readFile(QString::fromStdString(paths.back()));
  // All meshes are the same, so the last file must equal the first once the path in its solid name
  // is exchanged.
  last.replace(QByteArray::fromStdString(paths.back()), QByteArray::fromStdString(paths.front()));
  QCOMPARE(last, first);
}

// In a sticky folder such as /tmp a user may replace only the files the user owns. A save
// of two models whose second file is another user's (writable by anyone, as the older save
// wrote it) finds that out before it replaces the first: both stay as they were.
void ModelIOWriteTest::stickyFolderReplacesAllOrNone_data()
{
  QTest::addColumn<bool>("secondIsAnothers");
  QTest::newRow("both files the user's own: both replaced") << false;
  QTest::newRow("the second another user's: neither replaced") << true;
}

void ModelIOWriteTest::stickyFolderReplacesAllOrNone()
{
  QFETCH(bool, secondIsAnothers);
  if (::geteuid() != 0) QSKIP("only root can make another user's file and the unprivileged user");
  std::vector<Volume> models = load(fixture("cube_ascii.stl"));
  DataStorage scene;
  addToScene(scene, models);
  const std::vector<PlacedMesh> meshes(2, PlacedMesh::world(scene.volumes.front()));
  // Under /tmp, which the unprivileged user can reach.
  const QTemporaryDir shared(QStringLiteral("/tmp/tavikp-user-XXXXXX"));
  QVERIFY(shared.isValid());
  // The sticky bit with full access for everyone: any user may create files here, but only the
  // owner of a file, the owner of the folder or root may rename over it or remove it.
  QCOMPARE(::chmod(shared.path().toUtf8().constData(), 01777), 0);
  const QStringList names{shared.filePath("a.stl"), shared.filePath("a_1.stl")};
  const QByteArray old("the earlier file");
  const unsigned user = tavikp::test::ScopedUnprivilegedUser::userId();
  for (int i = 0; i < 2; ++i) {
    QVERIFY(writeFile(names[i], old));
    const unsigned owner = i == 1 && secondIsAnothers ? 1 : user;
    QCOMPARE(::chown(names[i].toUtf8().constData(), owner, owner), 0);
    // Both files are writable by anyone, so the second cannot be refused for its own permissions;
    // only its owner in the sticky folder decides.
    QCOMPARE(::chmod(names[i].toUtf8().constData(), 0666), 0);
  }
  const std::vector<std::string> paths{names[0].toStdString(), names[1].toStdString()};
  FileFailure failure;
  bool written = false;
  {
    // The switch lasts for this block only. The checks after it and the removal of the folder run
    // as root again.
    const tavikp::test::ScopedUnprivilegedUser unprivileged;
    QVERIFY(unprivileged.switched());
    written = ModelIO::writePlacedSTL(paths, meshes, nullptr, &failure);
  }
  QCOMPARE(written, !secondIsAnothers);
  for (const QString& name : names) QCOMPARE(readFile(name).startsWith("solid "), !secondIsAnothers);
  if (secondIsAnothers) {
    QCOMPARE(failure.file, names[1]);
    // EPERM is what the system reports when the sticky bit forbids replacing a file, as opposed to
    // EACCES for ordinary permissions.
    QCOMPARE(failure.code, EPERM);
    for (const QString& name : names) QCOMPARE(readFile(name), old);
  }
  // Hidden files are listed too, so a temporary file left by either outcome would make the lists
  // differ.
  QCOMPARE(QDir(shared.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.stl", "a_1.stl"}));
}

// A Q_OBJECT class declared in a source file needs its moc output included in that same file. The
// member functions defined after that include still belong to the class registered here.
TAVIKP_REGISTER_TEST(ModelIOWriteTest);
#include "ModelIOWriteTest.moc"

// Two files of one save that are one file would both be renamed over it, and one model
// would be lost: such a save is refused before anything is written.
void ModelIOWriteTest::namesThatLeadToOneFileAreRefused_data()
{
  // How the second name, a_1.stl, is made; a.stl holds the earlier file.
  QTest::addColumn<QString>("second");
  QTest::addColumn<bool>("refused");
  QTest::newRow("a link to the first") << "link" << true;
  QTest::newRow("a chain of two links across folders to the first") << "chain" << true;
  QTest::newRow("another hard link of the first") << "hard link" << true;
  QTest::newRow("a dangling link to the first's name in a linked folder") << "folder link" << true;
  QTest::newRow("a file of its own: both written") << "own" << false;
}

void ModelIOWriteTest::namesThatLeadToOneFileAreRefused()
{
  QFETCH(QString, second);
  QFETCH(bool, refused);
  std::vector<Volume> models = load(fixture("cube_ascii.stl"));
  DataStorage scene;
  addToScene(scene, models);
  const std::vector<PlacedMesh> meshes(2, PlacedMesh::world(scene.volumes.front()));
  const QTemporaryDir local;
  const QString first = local.filePath("a.stl");
  const QString other = local.filePath("a_1.stl");
  const QByteArray old("the earlier file");
  QByteArray target = "a.stl";
  if (second == QLatin1String("folder link")) {
    // The first file is not there yet: its name in a folder reached through a link.
    QVERIFY(QDir(local.path()).mkdir("real"));
    // A relative link is resolved from the folder that holds it. The name a_1.stl thus leads to
    // linked/b.stl and on to real/b.stl, and since that file does not exist there is no inode to
    // compare: the folder itself has to be resolved.
    QCOMPARE(::symlink("real", local.filePath("linked").toUtf8().constData()), 0);
    target = "linked/b.stl";
  } else {
    QVERIFY(writeFile(first, old));
  }
  if (second == QLatin1String("link") || second == QLatin1String("folder link")) {
    QCOMPARE(::symlink(target.constData(), other.toUtf8().constData()), 0);
  } else if (second == QLatin1String("chain")) {
    QVERIFY(QDir(local.path()).mkdir("below"));
    // This link lies in the folder below, so its target is relative to that folder and not to the
    // one holding a_1.stl. Resolving each step from the wrong place would miss that the chain ends
    // at a.stl.
    QCOMPARE(::symlink("../a.stl", local.filePath("below/step.stl").toUtf8().constData()), 0);
    QCOMPARE(::symlink("below/step.stl", other.toUtf8().constData()), 0);
  } else if (second == QLatin1String("hard link")) {
    // A hard link has no target to follow; both names are equal entries for one file, which only
    // its identity on the disk reveals.
    QCOMPARE(::link(first.toUtf8().constData(), other.toUtf8().constData()), 0);
  }
  const QString firstName = second == QLatin1String("folder link") ? local.filePath("real/b.stl") : first;
  const std::vector<std::string> paths{firstName.toStdString(), other.toStdString()};
  // QDir::System is needed to list dangling links. The snapshot is compared after a refused save,
  // when nothing may have been added or removed.
  const QStringList before = QDir(local.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                                          QDir::System, QDir::Name);
  FileFailure failure;
  QCOMPARE(ModelIO::writePlacedSTL(paths, meshes, nullptr, &failure), !refused);
  if (refused) {
    // The failure names the second path, the one found to lead to a file already in the save.
    QCOMPARE(failure.file, other);
    QCOMPARE(failure.code, int(FileReplacement::SameFile));
    // In the folder link row a.stl was never created, and an empty result is expected for it.
    QCOMPARE(readFile(first), second == QLatin1String("folder link") ? QByteArray() : old);
    QVERIFY(!QFileInfo::exists(local.filePath("real/b.stl")));
    QCOMPARE(QDir(local.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                          QDir::Name),
             before);
  } else {
    // In this row a_1.stl did not exist beforehand, so the save replaces one file and creates the
    // other.
    QVERIFY(readFile(first).startsWith("solid "));
    QVERIFY(readFile(other).startsWith("solid "));
  }
}
