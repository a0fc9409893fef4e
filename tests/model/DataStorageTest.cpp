/*
 * Checks how a scene owns its models: finding and deleting them by index, freeing slice data with
 * them, tracking the common bounding box, and splitting and merging models without losing a face.
 * Models enter through add(), which stores a copy and binds it. updateDataChange() then gathers
 * the models' change flags into scene.changed, clears them and recomputes the boxes. Nothing here
 * relies on scene.changed falling back by itself, so tests set it to false before the step they
 * want to observe. Model coordinates are in millimetres, the integer boxes in micrometres.
 */
#include "tests/support/TestSupport.h"

#include "model/DataStorage.h"
#include "model/ModelIO.h"
#include "tests/model/MeshFileFixtures.h"

#include <algorithm>
#include <numeric>

namespace {

// Appends a copy of the model to the scene and binds it, as loading does; returns it.
Volume& add(DataStorage& scene, const Volume& model)
{
  // init() has to run on the stored copy, because it makes the slicer and the view point back at
  // their own model. The returned reference stays usable when more models are added.
  scene.volumes.push_back(model);
  scene.volumes.back().init();
  return scene.volumes.back();
}

// Slice data of every kind, so that a test can see what clear() frees and what it keeps.
void fillSliceData(DataStorage& scene)
{
  scene.layerCount = 7;
  scene.supportStorage.generated = true;
  scene.supportStorage.gridWidth = 2;
  scene.supportStorage.gridHeight = 1;
  // One entry for each cell of the 2 x 1 grid, in both lists.
  scene.supportStorage.grid.assign(2, {SupportPoint()});
  scene.supportStorage.enabled.assign(2, {true});
  scene.supportLayers.resize(3);
  // The same closed outline serves for the skirt, the raft and the wipe tower; the tests ask only
  // whether these are empty.
  const engine::Polygons square = [] {
    engine::Polygons p;
    p.add(ClipperLib::Path{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    return p;
  }();
  scene.skirt = square;
  scene.raftOutline = square;
  scene.wipeTowerLayers.resize(3);
  scene.wipeTowerFootprint = square;
  scene.wipeTowerCorners = {{0, 0}, {1000, 1000}};
}

std::size_t faceCount(const DataStorage& scene)
{
  // The typed zero makes the sum a std::size_t; a plain 0 would add up in int.
  return std::accumulate(scene.volumes.begin(), scene.volumes.end(), std::size_t(0),
                         [](std::size_t sum, const Volume& v) { return sum + v.faces.size(); });
}

// The faces of a model as sets of corner positions, for comparing meshes whose vertices
// and faces were renumbered.
std::vector<std::vector<double>> faceCorners(const DataStorage& scene)
{
  // Each face becomes nine numbers, its corners in the face's own order. Sorting removes only the
  // order of the faces, so a flipped face or a position changed by rounding still shows as a
  // difference.
  std::vector<std::vector<double>> corners;
  for (const Volume& volume : scene.volumes) {
    for (const VolumeFace& face : volume.faces) {
      std::vector<double> c;
      for (int k = 0; k < 3; ++k) {
        const FPoint3& p = volume.vertices[static_cast<std::size_t>(face.vertexIdx[k])].loadedPos;
        c.insert(c.end(), {p.x, p.y, p.z});
      }
      corners.push_back(c);
    }
  }
  std::sort(corners.begin(), corners.end());
  return corners;
}

// The main window's split of a one-part model into its shells: the model at index is
// replaced by the first shell, the others are appended.
void splitShells(DataStorage& scene, int index)
{
  // A copy, because the model in the scene is overwritten by the first shell while the later
  // shells are still to be taken from the source.
  const Volume source = *scene.getVolume(index);
  std::vector<int> labels;
  const int shells = source.split(labels);
  // At least one list, so that faces[0] exists even when split() finds no shell.
  std::vector<std::vector<int>> faces(static_cast<std::size_t>(std::max(shells, 1)));
  // Labels start at 1, one per face: label 2 puts the face in the second list.
  for (std::size_t f = 0; f < labels.size(); ++f) faces[static_cast<std::size_t>(labels[f] - 1)].push_back(int(f));
  *scene.getVolume(index) = source.getPart(faces[0], 0);
  // The assigned model is a new value in the old place, so it has to be bound again like a freshly
  // added one.
  scene.getVolume(index)->init();
  for (std::size_t s = 1; s < faces.size(); ++s) add(scene, source.getPart(faces[s], 0));
}

// The main window's merge of a multi-selection: the later models join the first, then
// leave the scene, the highest index first.
void mergeInto(DataStorage& scene, std::vector<int> indices)
{
  // The list must not be empty. All merging is done before the first deletion, while every index
  // still names its original model.
  Volume* first = scene.getVolume(indices.front());
  for (std::size_t i = 1; i < indices.size(); ++i) first->merging(scene.getVolume(indices[i]));
  first->init();
  std::vector<int> rest(indices.begin() + 1, indices.end());
  // Sorting through reverse iterators gives descending order. With 1 and 2 to delete, removing 1
  // first would move model 2 down to index 1, and index 2 would no longer exist.
  std::sort(rest.rbegin(), rest.rend());
  for (int index : rest) QVERIFY(scene.deleteVolume(index));
}

}  // namespace

class DataStorageTest : public QObject {
  Q_OBJECT

private slots:
  void newSceneIsEmpty();
  void getVolumeFindsModelsByIndex_data();
  void getVolumeFindsModelsByIndex();
  void deleteVolumeOutsideTheListChangesNothing_data();
  void deleteVolumeOutsideTheListChangesNothing();
  void deleteVolumeRemovesOneModelAndFreesSliceData();
  void deleteVolumeAllKeepsLayerCountAndBox();
  void updateDataChangeNotesMovedModelsOnce();
  void updateDataChangeOnAnEmptySceneKeepsTheBox();
  void minAndMaxUseTheModelsStoredBoxes();
  void fullFileNameIsTheFirstModelsLastPart_data();
  void fullFileNameIsTheFirstModelsLastPart();
  void splittingAndMergingKeepEveryFace();
};

void DataStorageTest::newSceneIsEmpty()
{
  // Being const, the scene can be read here only through its fields and const members, so the
  // defaults are seen untouched.
  const DataStorage scene;
  QVERIFY(scene.volumes.empty());
  QCOMPARE(scene.layerCount, 0);
  QVERIFY(!scene.supportStorage.generated);
  QVERIFY(scene.supportLayers.empty() && scene.wipeTowerLayers.empty() && scene.wipeTowerCorners.empty());
  QVERIFY(scene.skirt.empty() && scene.raftOutline.empty() && scene.wipeTowerFootprint.empty());
  QCOMPARE(scene.boxMin, Point3());
  QCOMPARE(scene.boxMax, Point3());
  QCOMPARE(scene.sceneSize, Point3());
  QVERIFY(!scene.changed);
}

void DataStorageTest::getVolumeFindsModelsByIndex_data()
{
  QTest::addColumn<int>("models");
  QTest::addColumn<int>("index");
  QTest::addColumn<bool>("found");
  // Without any model, even index 0 is outside the list; with three, the valid indices are 0 to 2.
  QTest::newRow("0 of an empty scene") << 0 << 0 << false;
  QTest::newRow("-1") << 3 << -1 << false;
  QTest::newRow("the model count") << 3 << 3 << false;
  QTest::newRow("first") << 3 << 0 << true;
  QTest::newRow("last") << 3 << 2 << true;
}

void DataStorageTest::getVolumeFindsModelsByIndex()
{
  QFETCH(int, models);
  QFETCH(int, index);
  QFETCH(bool, found);
  DataStorage scene;
  // Model i begins at x = i, so the lower x bound tells which model was returned.
  for (int i = 0; i < models; ++i) add(scene, modeltest::boxModel(FPoint3(i, 0, 0), FPoint3(i + 1, 1, 1)));
  Volume* volume = scene.getVolume(index);
  QCOMPARE(volume != nullptr, found);
  if (!found) return;
  QCOMPARE(volume->minF().x, double(index));
  // An address stays valid while other models come and go.
  add(scene, modeltest::boxModel(FPoint3(9, 0, 0), FPoint3(10, 1, 1)));
  // The model just added has the old count as its index, 3 after the first three, so this removes
  // it and leaves the one under test.
  QVERIFY(scene.deleteVolume(models));
  QCOMPARE(scene.getVolume(index), volume);
  // The links back from the slicer and the view must still name the same address after the list
  // has changed.
  QCOMPARE(volume->slicer.volume, volume);
  QCOMPARE(volume->vbo.parent, volume);
}

void DataStorageTest::deleteVolumeOutsideTheListChangesNothing_data()
{
  QTest::addColumn<int>("index");
  QTest::newRow("the model count") << 2;
  QTest::newRow("-1") << -1;
}

void DataStorageTest::deleteVolumeOutsideTheListChangesNothing()
{
  QFETCH(int, index);
  DataStorage scene;
  add(scene, modeltest::boxModel(FPoint3(0, 0, 0), FPoint3(1, 1, 1)));
  add(scene, modeltest::boxModel(FPoint3(2, 0, 0), FPoint3(3, 1, 1)));
  fillSliceData(scene);
  // A refused deletion returns false before touching anything: the slice data still matches the
  // models and the scene isn't marked as changed.
  QVERIFY(!scene.deleteVolume(index));
  QCOMPARE(scene.volumes.size(), std::size_t(2));
  QVERIFY(!scene.changed);
  QVERIFY(scene.supportStorage.generated);
  QCOMPARE(scene.supportLayers.size(), std::size_t(3));
  QVERIFY(!scene.skirt.empty());
}

void DataStorageTest::deleteVolumeRemovesOneModelAndFreesSliceData()
{
  DataStorage scene;
  // The models begin at x = 0, 10 and 20 mm, which identifies them after the deletion.
  for (int i = 0; i < 3; ++i) add(scene, modeltest::boxModel(FPoint3(10 * i, 0, 0), FPoint3(10 * i + 1, 1, 1)));
  fillSliceData(scene);
  QVERIFY(scene.deleteVolume(1));
  QCOMPARE(scene.volumes.size(), std::size_t(2));
  // The later model moves down to index 1.
  QCOMPARE(scene.getVolume(1)->minF().x, 20.0);
  QVERIFY(scene.changed);
  QVERIFY(!scene.supportStorage.generated);
  QVERIFY(scene.supportStorage.grid.empty() && scene.supportStorage.enabled.empty());
  QVERIFY(scene.supportLayers.empty() && scene.wipeTowerLayers.empty());
  QVERIFY(scene.skirt.empty() && scene.raftOutline.empty());
  // The wipe-tower stage refills its footprint and corners itself.
  QVERIFY(!scene.wipeTowerFootprint.empty());
  QCOMPARE(scene.wipeTowerCorners.size(), std::size_t(2));
  // The layer count is kept although the layers' data is gone, so it can't be used to tell whether
  // slice data exists.
  QCOMPARE(scene.layerCount, 7);
}

void DataStorageTest::deleteVolumeAllKeepsLayerCountAndBox()
{
  DataStorage scene;
  add(scene, modeltest::boxModel(FPoint3(0, 0, 0), FPoint3(1, 1, 1)));
  add(scene, modeltest::boxModel(FPoint3(2, 0, 0), FPoint3(3, 1, 1)));
  // Gives the scene a real box, up to 3 mm in x, so that the check further down can see it survive
  // the deletion. The flag is then cleared to show that deleteVolumeAll() sets it.
  scene.updateDataChange();
  scene.changed = false;
  fillSliceData(scene);
  QVERIFY(scene.deleteVolumeAll());
  QVERIFY(scene.volumes.empty());
  QVERIFY(scene.changed);
  QVERIFY(scene.supportLayers.empty() && scene.skirt.empty() && scene.raftOutline.empty() &&
          scene.wipeTowerLayers.empty());
  QCOMPARE(scene.layerCount, 7);
  QCOMPARE(scene.boxMax, Point3(3000, 1000, 1000));
  // Deleting from a scene that is already empty succeeds too, unlike deleteVolume() with an index
  // outside the list.
  QVERIFY(scene.deleteVolumeAll());
}

void DataStorageTest::updateDataChangeNotesMovedModelsOnce()
{
  DataStorage scene;
  add(scene, modeltest::boxModel(FPoint3(0, 0, 0), FPoint3(10, 10, 10)));
  add(scene, modeltest::boxModel(FPoint3(20, -5, 0), FPoint3(30, 5, 40)));
  // Newly bound views report themselves moved, rotated and scaled.
  scene.updateDataChange();
  QVERIFY(scene.changed);
  // The first update has cleared the views' flags but leaves this one to the caller. With nothing
  // moved since, the second update must not set it again.
  scene.changed = false;
  scene.updateDataChange();
  QVERIFY(!scene.changed);

  Volume& second = *scene.getVolume(1);
  // A quarter turn about z, recorded in the view only.
  QVERIFY(second.vbo.rotate(90, 0, 0, 1));
  QVERIFY(second.vbo.rotated);
  scene.updateDataChange();
  QVERIFY(scene.changed);
  QVERIFY(!second.changed);
  QVERIFY(!second.vbo.moved && !second.vbo.rotated && !second.vbo.scaled);
  QVERIFY(!scene.getVolume(0)->vbo.rotated);
  // The box comes from the world positions, which the view's rotation does not change.
  QCOMPARE(scene.boxMin, Point3(0, -5000, 0));
  // The upper limits come from both models: y = 10 mm from the first, x = 30 and z = 40 mm from
  // the second. With the lower limit of -5 mm, the depth is 15 mm.
  QCOMPARE(scene.boxMax, Point3(30000, 10000, 40000));
  QCOMPARE(scene.sceneSize, Point3(30000, 15000, 40000));
  QCOMPARE(second.boxMin, Point3(20000, -5000, 0));

  // World positions rewritten by the caller move the boxes.
  for (VolumeVertex& v : second.vertices) v.worldPos.z += 1000;
  scene.updateDataChange();
  QCOMPARE(scene.boxMax.z, 41000);
  QCOMPARE(scene.sceneSize.z, 41000);
}

void DataStorageTest::updateDataChangeOnAnEmptySceneKeepsTheBox()
{
  DataStorage scene;
  scene.boxMin = Point3(-1, -2, -3);
  scene.boxMax = Point3(4, 5, 6);
  scene.updateDataChange();
  QCOMPARE(scene.boxMin, Point3(-1, -2, -3));
  QCOMPARE(scene.boxMax, Point3(4, 5, 6));
  // Only the size is recomputed, as upper minus lower limit: 4 - (-1) = 5, 5 - (-2) = 7 and 6 -
  // (-3) = 9.
  QCOMPARE(scene.sceneSize, Point3(5, 7, 9));
  QVERIFY(!scene.changed);
  // Without models, max() and min() return the stored box as it is.
  QCOMPARE(scene.max(), Point3(4, 5, 6));
  QCOMPARE(scene.min(), Point3(-1, -2, -3));
}

void DataStorageTest::minAndMaxUseTheModelsStoredBoxes()
{
  DataStorage scene;
  Volume& a = add(scene, modeltest::boxModel(FPoint3(0, 0, 0), FPoint3(1, 1, 1)));
  Volume& b = add(scene, modeltest::boxModel(FPoint3(0, 0, 0), FPoint3(1, 1, 1)));
  // The stored boxes count, not the world positions, and the size is left alone.
  a.boxMin = Point3(-10, 5, 0);
  // These boxes contradict the 1 mm cubes on purpose. Each limit is taken per axis across both
  // models: the lowest x comes from a and the lowest y from b, giving (-10, -4, 0), which no
  // single model has.
  a.boxMax = Point3(0, 8, 3);
  b.boxMin = Point3(2, -4, 1);
  b.boxMax = Point3(6, 1, 9);
  scene.sceneSize = Point3(1, 1, 1);
  QCOMPARE(scene.min(), Point3(-10, -4, 0));
  QCOMPARE(scene.max(), Point3(6, 8, 9));
  // The two calls also store their results in the scene's box.
  QCOMPARE(scene.boxMin, Point3(-10, -4, 0));
  QCOMPARE(scene.boxMax, Point3(6, 8, 9));
  QCOMPARE(scene.sceneSize, Point3(1, 1, 1));
}

void DataStorageTest::fullFileNameIsTheFirstModelsLastPart_data()
{
  QTest::addColumn<QStringList>("firstModelParts");
  QTest::addColumn<QString>("expected");
  // The single dash marks a scene with no models. An empty list instead means a first model that
  // has no part records.
  QTest::newRow("empty scene") << QStringList{"-"} << QString();
  QTest::newRow("no part records") << QStringList{} << QString();
  QTest::newRow("one part") << QStringList{"/models/a.stl"} << "/models/a.stl";
  QTest::newRow("two parts") << QStringList{"/models/a.amf", "/models/b.amf"} << "/models/b.amf";
}

void DataStorageTest::fullFileNameIsTheFirstModelsLastPart()
{
  QFETCH(QStringList, firstModelParts);
  QFETCH(QString, expected);
  DataStorage scene;
  if (firstModelParts != QStringList{"-"}) {
    Volume model = modeltest::boxModel(FPoint3(0, 0, 0), FPoint3(1, 1, 1));
    // The box fixture brings a part record of its own, which would otherwise come before those of
    // the row.
    model.parts.clear();
    for (const QString& name : firstModelParts) {
      VolumePart part;
      part.fileName = name;
      model.parts.push_back(part);
    }
    add(scene, model);
    Volume second = modeltest::boxModel(FPoint3(0, 0, 0), FPoint3(1, 1, 1));
    // This name must not be returned in any row, not even when the first model has no parts to
    // offer.
    second.parts[0].fileName = "/models/second.stl";
    add(scene, second);
  }
  QCOMPARE(scene.getFullFileName(), expected);
}

void DataStorageTest::splittingAndMergingKeepEveryFace()
{
  // Two separate cubes in one file, and a one-shell cube beside them.
  std::vector<Volume> loaded;
  ModelIO reader;
  // The temporary byte array lives until the call has returned, so the pointer into it is valid
  // throughout loading.
  QVERIFY(reader.loadModel(modeltest::fixture("two_cubes.stl").toUtf8().constData(), loaded));
  DataStorage scene;
  add(scene, modeltest::boxModel(FPoint3(-20, -20, 0), FPoint3(-10, -10, 5)));
  add(scene, loaded[0]);
  scene.updateDataChange();
  const std::size_t faces = faceCount(scene);
  // Counts, corners and box are copied before the split, to be compared after both the split and
  // the merge.
  const std::vector<std::vector<double>> corners = faceCorners(scene);
  const Point3 low = scene.boxMin;
  const Point3 high = scene.boxMax;
  // Three cubes of twelve triangles each.
  QCOMPARE(faces, std::size_t(36));

  // The first shell stays at index 1 and the second is appended at index 2, while the one-shell
  // cube keeps index 0.
  splitShells(scene, 1);
  QCOMPARE(scene.volumes.size(), std::size_t(3));
  QCOMPARE(faceCount(scene), faces);
  QCOMPARE(faceCorners(scene), corners);
  for (const Volume& shell : scene.volumes) {
    QCOMPARE(shell.faces.size(), std::size_t(12));
    QCOMPARE(shell.parts.size(), std::size_t(1));
    // faceEnd is one past the part's last face, so a part rebuilt for a shell must end at 12 and
    // not at its old place in the file.
    QCOMPARE(shell.parts[0].faceEnd, 12);
    QCOMPARE(shell.slicer.volume, &shell);
    std::vector<int> labels;
    // Splitting a shell again finds just one, so no shell was left joined to another.
    QCOMPARE(shell.split(labels), 1);
  }
  scene.changed = false;
  scene.updateDataChange();
  // The shells were newly bound, which is enough for the update to report a change although the
  // geometry is the same.
  QVERIFY(scene.changed);
  QCOMPARE(scene.boxMin, low);
  QCOMPARE(scene.boxMax, high);
  // Each shell's box is its own.
  QVERIFY(scene.getVolume(1)->boxMax.x < scene.getVolume(2)->boxMin.x ||
          scene.getVolume(2)->boxMax.x < scene.getVolume(1)->boxMin.x);

  // Merging all three into the first keeps every face again, with one part per model.
  mergeInto(scene, {0, 1, 2});
  QCOMPARE(scene.volumes.size(), std::size_t(1));
  const Volume& merged = scene.volumes.front();
  QCOMPARE(merged.faces.size(), faces);
  QCOMPARE(faceCorners(scene), corners);
  QCOMPARE(merged.parts.size(), std::size_t(3));
  // The part ends are running totals after merging: 12, 24 and 36.
  QCOMPARE(merged.parts[1].faceEnd, 24);
  QCOMPARE(merged.parts[2].faceEnd, 36);
  std::vector<int> labels;
  // Merging joins the face lists but not the surfaces, so the three cubes can still be told apart.
  QCOMPARE(merged.split(labels), 3);
  scene.updateDataChange();
  QCOMPARE(scene.boxMin, low);
  QCOMPARE(scene.boxMax, high);
  QCOMPARE(scene.sceneSize, Point3(high.x - low.x, high.y - low.y, high.z - low.z));
}

TAVIKP_REGISTER_TEST(DataStorageTest);
#include "DataStorageTest.moc"
