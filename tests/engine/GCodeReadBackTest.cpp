#include "tests/support/TestSupport.h"

#include "common/commonDialog.h"
#include "engine/gcode/PathType.h"
#include "profile/Profile.h"
#include "tests/engine/SliceTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <map>

using engine::LayerPathG;
using engine::PreviewPath;
using tavikp::slicetest::boxAt;
using tavikp::slicetest::SliceRig;

namespace {

// Records per extruded type of one layer, and over every layer.
std::map<int, int> recordsOf(const LayerPathG& layer)
{
  std::map<int, int> count;
  for (const PreviewPath& path : layer.paths) {
    if (path.type != engine::PATH_TRAVEL) ++count[path.type];
  }
  return count;
}

std::map<int, int> extrudedRecords(const std::vector<LayerPathG>& layers)
{
  std::map<int, int> count;
  for (const LayerPathG& layer : layers) {
    for (const auto& entry : recordsOf(layer)) count[entry.first] += entry.second;
  }
  return count;
}

QString describe(const std::map<int, int>& records)
{
  QStringList items;
  for (const auto& entry : records) items << QString("%1:%2").arg(engine::pathTypeName(entry.first)).arg(entry.second);
  return items.join(' ');
}

// Whether a reader's layer holds the records of each extruded type that the writer
// handed over for that layer. A move word of the file ends the move before it, so the
// end of a layer's last extrusion is read at the start of the next layer, as one more
// record of its type there; when that extrusion is a single move and no move word
// follows it in its layer, it is read there only. The moves of the end code belong to
// the last layer: they may add one record of the last type named.
QString recordsDiffer(const std::vector<LayerPathG>& written, const std::vector<LayerPathG>& read, std::size_t layer)
{
  std::map<int, int> expected = recordsOf(written[layer]);
  const auto lastExtruded = [&](std::size_t k) -> const PreviewPath* {
    const std::vector<PreviewPath>& paths = written[k].paths;
    return !paths.empty() && paths.back().type != engine::PATH_TRAVEL ? &paths.back() : nullptr;
  };
  if (layer > 0 && lastExtruded(layer - 1)) ++expected[lastExtruded(layer - 1)->type];
  std::map<int, int> got = recordsOf(read[layer]);
  const PreviewPath* last = lastExtruded(layer);
  if (last && last->points.size() == 2 && got[last->type] == expected[last->type] - 1) ++got[last->type];
  if (layer + 1 == written.size()) {
    int lastType = -1;
    for (const PreviewPath& path : written[layer].paths) {
      if (path.type != engine::PATH_TRAVEL) lastType = path.type;
    }
    if (lastType >= 0 && got[lastType] == expected[lastType] + 1) --got[lastType];
  }
  if (got == expected) return QString();
  return QString("layer %1: read %2, written %3").arg(layer).arg(describe(got), describe(expected));
}

// A scene sliced into a G-code file kept in dir, with what the writer handed to the
// preview while it wrote the layers.
struct SlicedFile {
  SliceRig rig;
  QTemporaryDir dir;
  QString path;
  std::vector<LayerPathG> written;
  double printTime = 0;  // the writer's estimate, s

  bool slice()
  {
    QByteArray gcode;
    if (!rig.slice(&gcode)) return false;
    path = dir.filePath("job.gcode");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(gcode) != gcode.size()) return false;
    written = rig.preview.layers;
    printTime = rig.processor.gcode.getTotalPrintTime();
    return true;
  }
};

// The key=value lines of a report.
QMap<QString, QString> keyValues(const QByteArray& text)
{
  QMap<QString, QString> values;
  for (const QByteArray& line : text.split('\n')) {
    const int equals = line.indexOf('=');
    if (equals > 0) values.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
  }
  return values;
}

}  // namespace

// G-code files written by this program and read back for the preview, and the scene edits
// that drop a preview.
class GCodeReadBackTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { commonDialog::setNonInteractive(true); }

  void slicedFileReadsBackAsWritten_data();
  void slicedFileReadsBackAsWritten();
  void unreadableFileChangesNothing();
  void deletingModelsDropsThePreview_data();
  void deletingModelsDropsThePreview();
  void slicejobReportsTheFileFacts();
};

void GCodeReadBackTest::slicedFileReadsBackAsWritten_data()
{
  QTest::addColumn<QString>("printer");
  QTest::addColumn<QList<int>>("modelCartridges");
  QTest::addColumn<int>("adhesion");
  QTest::addColumn<QString>("usedState");

  QTest::newRow("cube on TP-100") << "TP-100" << QList<int>({0}) << 2 << "T";
  QTest::newRow("cube on a raft") << "TP-100" << QList<int>({0}) << 3 << "T";
  QTest::newRow("two-part model on TP-200") << "TP-200" << QList<int>({0, 1}) << 1 << "T:T";
  QTest::newRow("TP-200, second cartridge only") << "TP-200" << QList<int>({1}) << 0 << "F:T";
}

void GCodeReadBackTest::slicedFileReadsBackAsWritten()
{
  QFETCH(QString, printer);
  QFETCH(QList<int>, modelCartridges);
  QFETCH(int, adhesion);
  QFETCH(QString, usedState);

  SlicedFile job;
  SliceRig& rig = job.rig;
  QVERIFY(rig.loadPrinter(printer));
  rig.host.commonProfile.platform_adhesion.value = adhesion;
  rig.host.commonProfile.adhesion_cartridge_index.value = modelCartridges.front();
  for (int k = 0; k < modelCartridges.size(); ++k)
    rig.host.addModel(boxAt(95 + 25 * k, 100, 10, 10, 5, modelCartridges.at(k)));
  QVERIFY2(job.slice(), qPrintable(rig.failedStep));
  QVERIFY(job.written.size() > 10);

  QVERIFY(rig.processor.loadPathfromGCode(job.path.toUtf8().constData()));
  QVERIFY(rig.processor.ownGCodeFile);
  QVERIFY(rig.processor.profileBlockFound);
  QVERIFY(!rig.processor.profileBlockMissing);

  // The facts the header was written with.
  const engine::GCodeFileFacts& facts = rig.host.gcodeFile;
  QCOMPARE(facts.gcodePrinterModel, Profile::machineProfile.machine_model);
  QVERIFY(job.printTime > 60);
  QCOMPARE(facts.gcodePrintTime, std::floor(job.printTime));
  const int cartridges = static_cast<int>(rig.host.sliceProfiles.size());
  QCOMPARE(facts.gcodeCartridgeCount, cartridges);
  QStringList state;
  for (bool used : facts.gcodeUsedCartridges) state << (used ? "T" : "F");
  QCOMPARE(state.join(':'), usedState);
  QCOMPARE(facts.gcodeUsedNozzle, static_cast<int>(usedState.count('T')));
  QCOMPARE(static_cast<int>(facts.gcodeFilament.size()), cartridges);
  for (int i = 0; i < cartridges; ++i) {
    const std::size_t u = static_cast<std::size_t>(i);
    if (!facts.gcodeUsedCartridges[u]) {
      QCOMPARE(facts.gcodeFilament[u], 0.0);
      QCOMPARE(facts.gcodeMaterials[u], QString("NONE"));
      continue;
    }
    QVERIFY(rig.processor.filamentPerCartridge[u] > 100);
    QCOMPARE(facts.gcodeFilament[u], std::trunc(rig.processor.filamentPerCartridge[u]));
    QVERIFY(std::fabs(facts.gcodeMass[u] - rig.processor.massPerCartridge[u]) <= 0.05);
    QCOMPARE(facts.gcodeMaterials[u], rig.host.sliceProfiles[u].filament_material);
  }

  // One preview layer per written layer, raft layers included, with the records of every
  // extruded type; the preview now shows the file alone.
  QCOMPARE(rig.preview.layers.size(), job.written.size());
  for (std::size_t layer = 0; layer < job.written.size(); ++layer) {
    const QString difference = recordsDiffer(job.written, rig.preview.layers, layer);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }
  QVERIFY(extrudedRecords(rig.preview.layers).size() >= 3);

  // The scene box is the extent of the preview's extruded points.
  const DataStorage& scene = rig.host.dataStorage;
  QVERIFY(scene.boxMax.z > scene.boxMin.z);
  QCOMPARE(scene.sceneSize.x, scene.boxMax.x - scene.boxMin.x);
}

void GCodeReadBackTest::unreadableFileChangesNothing()
{
  SliceRig rig;
  rig.host.gcodeFile.gcodePrinterModel = "EARLIER";
  rig.processor.ownGCodeFile = true;
  rig.host.dataStorage.boxMax = Point3(7, 8, 9);
  engine::LayerPathG layer;
  rig.preview.addLayer(layer, 1);
  QTemporaryDir dir;
  QVERIFY(!rig.processor.loadPathfromGCode(dir.filePath("absent.gcode").toUtf8().constData()));
  QVERIFY(!rig.processor.loadPathfromGCode(dir.path().toUtf8().constData()));
  QCOMPARE(rig.host.gcodeFile.gcodePrinterModel, QString("EARLIER"));
  QVERIFY(rig.processor.ownGCodeFile);
  QCOMPARE(rig.host.dataStorage.boxMax, Point3(7, 8, 9));
  QCOMPARE(rig.preview.layers.size(), std::size_t(1));
}

void GCodeReadBackTest::deletingModelsDropsThePreview_data()
{
  QTest::addColumn<int>("index");  // -1 for every model
  QTest::addColumn<int>("modelsLeft");
  QTest::addColumn<bool>("dropped");

  QTest::newRow("first of two") << 0 << 1 << true;
  QTest::newRow("second of two") << 1 << 1 << true;
  QTest::newRow("index past the end") << 2 << 2 << false;
  QTest::newRow("negative index") << -5 << 2 << false;
  QTest::newRow("every model") << -1 << 0 << true;
}

void GCodeReadBackTest::deletingModelsDropsThePreview()
{
  QFETCH(int, index);
  QFETCH(int, modelsLeft);
  QFETCH(bool, dropped);

  SliceRig rig;
  QVERIFY(rig.loadPrinter("TP-100"));
  for (SliceProfile& profile : rig.host.sliceProfiles) profile.infill_pattern.value = 4;
  rig.host.addModel(boxAt(90, 100, 10, 10, 3));
  rig.host.addModel(boxAt(120, 100, 10, 10, 3));
  QByteArray gcode;
  QVERIFY2(rig.slice(&gcode), qPrintable(rig.failedStep));
  QVERIFY(!rig.preview.layers.empty());
  QCOMPARE(rig.processor.infillVoxels.size(), std::size_t(2));
  const Volume* kept = index == 0 ? &rig.host.dataStorage.volumes.back() : &rig.host.dataStorage.volumes.front();

  if (index == -1)
    rig.processor.deleteVolumeAll();
  else
    rig.processor.deleteVolume(index);

  const DataStorage& scene = rig.host.dataStorage;
  QCOMPARE(static_cast<int>(scene.volumes.size()), modelsLeft);
  QCOMPARE(rig.preview.layers.empty(), dropped);
  QCOMPARE(scene.supportLayers.empty(), dropped);
  // The crystal plans stay with their models.
  QCOMPARE(static_cast<int>(rig.processor.infillVoxels.size()), modelsLeft);
  if (modelsLeft == 1) {
    QCOMPARE(rig.processor.infillVoxels.front().targetVolume, kept);
    QCOMPARE(scene.boxMin, kept->boxMin);
    QCOMPARE(scene.boxMax, kept->boxMax);
  }
}

void GCodeReadBackTest::slicejobReportsTheFileFacts()
{
  const QString tool = tavikp::test::buildDir() + "/bin/slicejob";
  if (!QFileInfo(tool).isExecutable()) QSKIP("slicejob is not built in this build folder");
  SlicedFile job;
  QVERIFY(job.rig.loadPrinter("TP-200"));
  job.rig.host.addModel(boxAt(95, 100, 10, 10, 4, 0));
  job.rig.host.addModel(boxAt(120, 100, 10, 10, 4, 1));
  QVERIFY2(job.slice(), qPrintable(job.rig.failedStep));

  QProcess process;
  process.start(tool, {"gcode-info", job.path});
  QVERIFY(process.waitForFinished(60000));
  QCOMPARE(process.exitCode(), 0);
  const QMap<QString, QString> info = keyValues(process.readAllStandardOutput());

  QCOMPARE(info.value("own_header"), QString("yes"));
  QCOMPARE(info.value("printer_model"), QString("TP-200"));
  QCOMPARE(info.value("print_time_s"), QString::number(static_cast<int>(job.printTime)));
  QCOMPARE(info.value("cartridge_count"), QString("2"));
  QCOMPARE(info.value("used_cartridges"), QString("2"));
  QCOMPARE(info.value("cartridge_state"), QString("T:T"));
  for (int i = 0; i < 2; ++i) {
    const std::size_t u = static_cast<std::size_t>(i);
    QCOMPARE(info.value(QString("filament_mm_%1").arg(i)),
             QString::number(static_cast<int>(job.rig.processor.filamentPerCartridge[u])));
    QCOMPARE(info.value(QString("material_%1").arg(i)), QString("PLA"));
    QVERIFY(info.contains(QString("mass_g_%1").arg(i)));
  }
  QCOMPARE(info.value("layers").toInt(), static_cast<int>(job.written.size()));

  // The same counts the preview gets when the file is loaded.
  QVERIFY(job.rig.processor.loadPathfromGCode(job.path.toUtf8().constData()));
  const std::map<int, int> records = extrudedRecords(job.rig.preview.layers);
  QVERIFY(records.count(engine::PATH_WIPE_TOWER) == 1);
  for (int type = engine::PATH_SKIRT; type < engine::PATH_TYPE_COUNT; ++type) {
    const auto found = records.find(type);
    QCOMPARE(info.value(QString("paths_") + engine::pathTypeName(type)).toInt(),
             found == records.end() ? 0 : found->second);
  }

  QProcess missing;
  missing.start(tool, {"gcode-info", job.dir.filePath("absent.gcode")});
  QVERIFY(missing.waitForFinished(60000));
  QCOMPARE(missing.exitCode(), 1);
  QVERIFY(missing.readAllStandardOutput().isEmpty());
  QVERIFY(missing.readAllStandardError().contains("absent.gcode"));
}

TAVIKP_REGISTER_TEST(GCodeReadBackTest);
#include "GCodeReadBackTest.moc"
