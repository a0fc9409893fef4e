#include "tests/support/TestSupport.h"

#include "common/PathFinder.h"
#include "common/commonDialog.h"
#include "engine/FFFProcessor.h"
#include "engine/StageProgress.h"
#include "engine/SupportStorage.h"
#include "profile/Profile.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/ScopedThreads.h"
#include "ui/dialogs/SlicingProgressDialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>

#include <omp.h>

#include <memory>

using tavikp::enginetest::Box;
using tavikp::enginetest::boxOf;
using tavikp::enginetest::firstLayerModel;
using tavikp::enginetest::gridImage;
using tavikp::enginetest::loadTp100;
using tavikp::enginetest::loadTp200;
using tavikp::enginetest::makeBoxes;
using tavikp::enginetest::makeBridge;
using tavikp::enginetest::OutputCapture;
using tavikp::enginetest::rectangle;
using tavikp::enginetest::TestHost;
using tavikp::test::manyThreads;
using tavikp::test::ScopedThreads;

namespace {

// Bed centre of the TP-100 (210 x 200 mm), where the models stand.
constexpr double CX = 105, CY = 100;

void supportFromPlate(TestHost& host) { host.commonProfile.support_placement.value = 1; }

// The same with interface layers at the support's bottom and top.
void supportWithInterfaceFromPlate(TestHost& host)
{
  supportFromPlate(host);
  host.commonProfile.support_interface_enabled.value = true;
}

void noChange(TestHost&) {}

// An engine joined to its window stand-in.
struct Rig {
  TestHost host;
  FFFProcessor processor;
  std::vector<ConfigSettings> configs;

  Rig()
  {
    processor.mainWindow = &host;
    processor.document = &host;
    processor.storage = &host.dataStorage;
  }
};

// Whether box a (min x, min y, max x, max y) lies inside box b.
bool within(const QVector<qint64>& a, const QVector<qint64>& b)
{
  return a[0] >= b[0] && a[1] >= b[1] && a[2] <= b[2] && a[3] <= b[3];
}

// The box of every first-layer island of the models.
QVector<qint64> firstLayerBox(const DataStorage& scene)
{
  ClipperLib::Paths outlines;
  for (const Volume& volume : scene.volumes)
    for (const SliceLayerPart& part : volume.layers.front().parts)
      outlines.insert(outlines.end(), part.outline.paths.begin(), part.outline.paths.end());
  return boxOf(outlines);
}

// The first stage whose line is missing from a run's standard output, or is out of
// order; empty when every stage ran, in order.
QByteArray missingStage(const QByteArray& printed)
{
  const char* stages[] = {"positioning time",
                          "supporting time",
                          "there is",
                          "slicing time",
                          "applyingRaftThickness time",
                          "generatingInsetFirstLayer time",
                          "generatingInset time",
                          "generatingSkinAndSparse time",
                          "generatingSkirtRaft time"};
  int at = 0;
  for (const char* stage : stages) {
    at = printed.indexOf(stage, at);
    if (at < 0) return stage;
  }
  return QByteArray();
}

// Parts of every layer of a model, summed over a range of layers, by what they hold.
struct LayerFacts {
  int parts = 0;
  int withInsets = 0;
  int withSkin = 0;
  int withSparse = 0;
};

LayerFacts factsOf(const Volume& volume, int first, int last)
{
  LayerFacts facts;
  for (int i = first; i <= last && i < int(volume.layers.size()); ++i) {
    for (const SliceLayerPart& part : volume.layers[std::size_t(i)].parts) {
      ++facts.parts;
      facts.withInsets += part.insets.empty() ? 0 : 1;
      facts.withSkin += part.skinOutline.empty() && part.bridgeAngles.empty() ? 0 : 1;
      facts.withSparse += part.sparseOutline.empty() ? 0 : 1;
    }
  }
  return facts;
}

}  // namespace

class FFFProcessorTest : public QObject {
  Q_OBJECT

  tavikp::enginetest::SliceTestEnvironment environment;

private slots:
  void initTestCase() { environment.initTestCase(); }
  void cleanupTestCase() { environment.cleanupTestCase(); }
  void init() { environment.init(); }
  void cleanup() { environment.cleanup(); }

  // The one-cartridge printer model's normal PLA profile with support from the plate, a
  // slab on two pillars in the middle of the bed, and every stage in order.
  void runsEveryStageWithoutAWindow()
  {
    Rig rig;
    QVERIFY(loadTp100(rig.host, rig.configs, supportWithInterfaceFromPlate));
    QCOMPARE(rig.configs[0].layerThickness, 200);
    QCOMPARE(rig.configs[0].initialLayerThickness, 300);
    Volume& model = rig.host.addModel(makeBridge(CX, CY));
    QVERIFY(rig.processor.setConfig(rig.configs));
    rig.host.setSlicing(true);
    // Without the window's dialog factory no stage shows a progress dialog.
    bool dialogSeen = false;
    connect(&rig.processor, &FFFProcessor::updateProgressValue, this, [&dialogSeen] {
      for (QWidget* widget : QApplication::topLevelWidgets())
        dialogSeen |= qobject_cast<QProgressDialog*>(widget) != nullptr;
    });

    OutputCapture out(1);
    QVERIFY(rig.processor.processing(false));
    QCOMPARE(missingStage(out.text()), QByteArray());
    QVERIFY(rig.host.isSlicing());
    QVERIFY(!dialogSeen);

    // Layers 0 to 29 cut the pillars, 30 to 39 the slab.
    QCOMPARE(rig.processor.layerCount, 40);
    QCOMPARE(rig.host.dataStorage.layerCount, 40);
    QCOMPARE(int(model.layers.size()), 40);
    for (int i = 0; i < 40; ++i) {
      const SliceLayer& layer = model.layers[std::size_t(i)];
      QCOMPARE(layer.sliceZ, 200 + 200 * i);
      QCOMPARE(layer.printZ, layer.sliceZ);
      QCOMPARE(int(layer.parts.size()), i < 30 ? 2 : 1);
      for (const SliceLayerPart& part : layer.parts) {
        QVERIFY(!part.insets.empty());
        QVERIFY(!part.combBoundary.empty());
        QCOMPARE(part.bridgeAngles.size(), part.skinParts.size());
      }
    }
    // Solid bottom and top, infill between; the slab's first layer bridges the gap
    // between the pillars along X.
    const LayerFacts bottom = factsOf(model, 0, 3);
    QCOMPARE(bottom.withSkin, bottom.parts);
    QCOMPARE(bottom.withSparse, 0);
    const LayerFacts middle = factsOf(model, 6, 24);
    QCOMPARE(middle.withSkin, 0);
    QCOMPARE(middle.withSparse, middle.parts);
    const LayerFacts top = factsOf(model, 36, 39);
    QCOMPARE(top.withSkin, top.parts);
    const SliceLayerPart& slab = model.layers[30].parts[0];
    QCOMPARE(slab.bridgeAngles.size(), std::size_t(1));
    QVERIFY2(slab.bridgeAngles[0] == 90 || slab.bridgeAngles[0] == 270,
             qPrintable(QString::number(slab.bridgeAngles[0])));
    QCOMPARE(model.layers[31].parts[0].bridgeAngles, std::vector<int>{-1});

    // Support stands between the pillars up to 0.2 mm under the slab.
    const DataStorage& scene = rig.host.dataStorage;
    QVERIFY(scene.supportStorage.generated);
    QCOMPARE(int(scene.supportLayers.size()), 40);
    for (int i = 0; i < 40; ++i) {
      const SupportLayer& layer = scene.supportLayers[std::size_t(i)];
      QCOMPARE(int(layer.parts.size()), i <= 28 ? 1 : 0);
      for (const SupportLayerPart& part : layer.parts) {
        QVERIFY(!part.insets.empty());
        QVERIFY(part.box.min.X > CX * 1000 - 4000 && part.box.max.X < CX * 1000 + 4000);
        // Three interface layers at the bottom and the top of the support, fill between.
        const bool interface = i < 3 || i > 25;
        if (interface) QVERIFY(!part.skinOutline.empty());
        QCOMPARE(part.sparseOutline.empty(), interface);
      }
    }
    QVERIFY(!rig.processor.thinPartFound);

    // The profile's brim: ten rings around the pillars and the support between them.
    QCOMPARE(rig.host.printingAreaMode, 0);
    QVERIFY(scene.raftOutline.empty());
    QVERIFY(scene.wipeTowerLayers.empty());
    QCOMPARE(int(scene.skirt.size()), 10);
  }

  // Cancel in a stage's dialog, pressed while layer 10 is reported: on one thread the
  // stage sees it before layer 11, still does that layer, and skips every later one; the
  // whole run returns false and the window's slicing flag is cleared. (On several
  // threads the layers done are not a fixed set; ParallelSliceTest covers that.)
  // Thread 0 reports each fifth layer it finds the stage has reached; when the other
  // threads began the later layers (or all of them), the end of the stage reports how far
  // it came, so a small model's slice still shows progress.
  void progressReachesTheFurthestLayerBegun_data()
  {
    QTest::addColumn<int>("ownLayers");    // thread 0 begins layers [0, ownLayers)
    QTest::addColumn<int>("otherLayers");  // then thread 1 begins [ownLayers, otherLayers)
    QTest::addColumn<QList<int>>("reports");
    QTest::newRow("thread 0 alone") << 13 << 13 << QList<int>{0, 5, 10};
    QTest::newRow("the others alone") << 0 << 13 << QList<int>{10};
    QTest::newRow("the others after thread 0") << 7 << 24 << QList<int>{0, 5, 20};
    QTest::newRow("the others within thread 0's fifth") << 6 << 9 << QList<int>{0, 5};
    QTest::newRow("no layer") << 0 << 0 << QList<int>{};
  }

  void progressReachesTheFurthestLayerBegun()
  {
    QFETCH(int, ownLayers);
    QFETCH(int, otherLayers);
    QFETCH(QList<int>, reports);
    Rig rig;
    QList<int> reported;
    connect(&rig.processor, &FFFProcessor::updateProgressValue, this,
            [&reported](int value) { reported.append(value); });
    StageProgress progress(rig.processor, "Generating Inset..", 40);
    for (int layer = 0; layer < ownLayers; ++layer) QVERIFY(progress.beginLayer(layer));
    bool begun = true;
#pragma omp parallel num_threads(2)
    {
      if (omp_get_thread_num() == 1) {
        for (int layer = ownLayers; layer < otherLayers; ++layer) begun &= progress.beginLayer(layer);
      }
    }
    QVERIFY(begun);
    QVERIFY(progress.finish());
    QCOMPARE(reported, reports);
  }

  void polygonProgressRunsThroughEveryModel_data()
  {
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("models");
    QTest::newRow("one model, one thread") << 1 << 1;
    QTest::newRow("three models, one thread") << 1 << 3;
    QTest::newRow("three models, many threads") << manyThreads() << 3;
  }

  // The models are cut one after another: the polygon stage's progress rises through the
  // planes of all of them, and does not hold at the first model's last plane while the
  // others are cut.
  void polygonProgressRunsThroughEveryModel()
  {
    QFETCH(int, threads);
    QFETCH(int, models);
    const ScopedThreads scoped(threads);
    const StageProgressFactory previous = setStageProgressFactory(&SlicingProgressDialog::create);
    const auto restore = qScopeGuard([previous] { setStageProgressFactory(previous); });
    Rig rig;
    QVERIFY(loadTp100(rig.host, rig.configs, noChange));
    for (int m = 0; m < models; ++m) rig.host.addModel(makeBridge(CX - 20 + 20 * m, CY));
    QVERIFY(rig.processor.setConfig(rig.configs));
    QList<int> reported;
    int maximum = -1;
    connect(&rig.processor, &FFFProcessor::updateProgressValue, this, [&](int value) {
      auto* dialog = rig.host.window.findChild<QProgressDialog*>();
      if (!dialog || dialog->labelText() != "Generating polygons..") return;
      reported.append(value);
      maximum = dialog->maximum();
    });
    QVERIFY(rig.processor.processing(false));
    const int planes = 40 * models;
    QCOMPARE(maximum, planes);
    QVERIFY(!reported.isEmpty());
    QVERIFY(std::is_sorted(reported.begin(), reported.end()));
    // The last report is the last multiple of 5 below the planes of every model.
    QCOMPARE(reported.last(), planes - 5);
  }

  void cancelStopsAfterTheCurrentLayer_data()
  {
    QTest::addColumn<QString>("label");
    QTest::newRow("slicing") << "Generating polygons..";
    QTest::newRow("walls") << "Generating Inset..";
    QTest::newRow("skins") << "Generating Skin..";
  }

  void cancelStopsAfterTheCurrentLayer()
  {
    QFETCH(QString, label);
    const int threads = omp_get_max_threads();
    omp_set_num_threads(1);
    const auto restoreThreads = qScopeGuard([threads] { omp_set_num_threads(threads); });
    // The window's dialog factory, as the window sets it at start-up.
    const StageProgressFactory previous = setStageProgressFactory(&SlicingProgressDialog::create);
    const auto restore = qScopeGuard([previous] { setStageProgressFactory(previous); });
    Rig rig;
    QVERIFY(loadTp100(rig.host, rig.configs, noChange));
    Volume& model = rig.host.addModel(makeBridge(CX, CY));
    QVERIFY(rig.processor.setConfig(rig.configs));
    rig.host.setSlicing(true);

    bool pressed = false;
    Qt::WindowModality modality = Qt::NonModal;
    QString title, cancelText;
    connect(&rig.processor, &FFFProcessor::updateProgressValue, this, [&](int value) {
      auto* dialog = rig.host.window.findChild<QProgressDialog*>();
      if (pressed || !dialog || dialog->labelText() != label) return;
      // The dialog shows itself once a layer report comes after its 1 ms minimum.
      if (value < 10) QThread::msleep(2);
      if (value != 10) return;
      modality = dialog->windowModality();
      title = dialog->windowTitle();
      QPushButton* cancel = dialog->findChild<QPushButton*>();
      QVERIFY(cancel);
      QVERIFY(cancel->isVisible());
      QVERIFY(!tavikp::test::saveScreenshot(*dialog, "SlicingProgressDialog_" + QString(QTest::currentDataTag()))
                   .isEmpty());
      cancelText = cancel->text();
      QTest::mouseClick(cancel, Qt::LeftButton);
      pressed = true;
    });

    QVERIFY(!rig.processor.processing(false));
    QVERIFY(pressed);
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(title, QString("Slicing.."));
    QCOMPARE(cancelText, QString("Cancel"));
    // The cancel stops the stage; the slicing mark stays with the window that set it.
    QVERIFY(rig.host.isSlicing());
    QVERIFY(rig.host.window.findChildren<QProgressDialog*>().isEmpty());

    for (int i = 0; i < 40; ++i) {
      const SliceLayer& layer = model.layers[std::size_t(i)];
      const bool done = i <= 11;
      if (label == "Generating polygons..") {
        QCOMPARE(layer.sliceZ != 0, done);
        QCOMPARE(!layer.parts.empty(), done);
      } else if (label == "Generating Inset..") {
        QVERIFY(!layer.parts.empty());
        QCOMPARE(!layer.parts[0].insets.empty(), done || i == 0);
      } else {
        QVERIFY(!layer.parts[0].insets.empty());
        QCOMPARE(!layer.parts[0].sparseOutline.empty() || !layer.parts[0].skinOutline.empty(), done);
      }
    }
  }

  // Settings that name a cartridge the printer does not have are refused with a message
  // before anything is taken. The engine takes the support and adhesion cartridges from
  // the settings the conversion made, never from the common profile's stored choice.
  void missingCartridgeFailsSetConfig_data()
  {
    QTest::addColumn<QString>("fault");
    QTest::newRow("support cartridge of the settings below the first") << "supportBelow";
    QTest::newRow("adhesion cartridge of the settings below the first") << "adhesionBelow";
    QTest::newRow("support cartridge of the settings") << "supportExtruder";
    QTest::newRow("adhesion cartridge of the settings") << "adhesionExtruder";
    QTest::newRow("no settings at all") << "empty";
  }

  void missingCartridgeFailsSetConfig()
  {
    QFETCH(QString, fault);
    Rig rig;
    QVERIFY(loadTp100(rig.host, rig.configs, noChange));
    QVERIFY(rig.processor.setConfig(rig.configs));
    const int printSpeed = rig.processor.configs[0].printSpeed;

    std::vector<ConfigSettings> changed = rig.configs;
    changed[0].printSpeed = printSpeed + 10;
    if (fault == "supportBelow") changed[0].supportExtruder = -1;
    if (fault == "adhesionBelow") changed[0].adhesionExtruder = -1;
    if (fault == "supportExtruder") changed[0].supportExtruder = 1;
    if (fault == "adhesionExtruder") changed[0].adhesionExtruder = 1;
    if (fault == "empty") changed.clear();

    OutputCapture err(2);
    QVERIFY(!rig.processor.setConfig(changed));
    QVERIFY(err.text().contains("a cartridge that this printer does not have"));
    QCOMPARE(rig.processor.configs.size(), std::size_t(1));
    QCOMPARE(rig.processor.configs[0].printSpeed, printSpeed);
  }

  // The common profile's stored cartridge choices are the conversion's to read: naming a
  // cartridge this printer lacks, they leave the engine's settings as they are.
  void storedChoicesOfMissingCartridgesAreNotTheEngines()
  {
    Rig rig;
    QVERIFY(loadTp100(rig.host, rig.configs, noChange));
    rig.host.commonProfile.support_cartridge_index.value = 1;
    rig.host.commonProfile.adhesion_cartridge_index.value = 2;
    QVERIFY(rig.processor.setConfig(rig.configs));
    QCOMPARE(rig.processor.commonSupportCartridge(), 0);
    QCOMPARE(rig.processor.adhesionCartridge(), 0);
  }

  void modelOnAMissingCartridgeFailsTheSlice()
  {
    Rig rig;
    QVERIFY(loadTp100(rig.host, rig.configs, noChange));
    Volume& model = rig.host.addModel(makeBridge(CX, CY));
    model.parts[0].cartridgeIdx = 1;
    QVERIFY(rig.processor.setConfig(rig.configs));
    OutputCapture err(2);
    QVERIFY(!rig.processor.processing(false));
    QVERIFY(err.text().contains("a cartridge that this printer does not have"));
    QVERIFY(model.layers.empty());
  }

  // Both temporary files share one stem made of the time of day and the process id, so
  // two running copies of the program never write the same file.
  void temporaryFilesAreUniquePerProcess_data()
  {
    QTest::addColumn<QString>("folderName");
    QTest::newRow("plain data folder") << "data";
    QTest::newRow("data folder with a colon") << "da:ta";
  }

  void temporaryFilesAreUniquePerProcess()
  {
    QFETCH(QString, folderName);
    const QString folder = environment.dataFile(folderName);
    PathFinder::ScopedInstance scoped(folder);
    FFFProcessor processor;
    const QFileInfo finalFile(processor.finalGCodePath);
    const QFileInfo bodyFile(processor.incompleteGCodePath);
    QCOMPARE(finalFile.suffix(), QString("tempGcodeF"));
    QCOMPARE(bodyFile.suffix(), QString("tempGcodeI"));
    QCOMPARE(finalFile.completeBaseName(), bodyFile.completeBaseName());
    QVERIFY(finalFile.completeBaseName().endsWith(QString("-%1").arg(QCoreApplication::applicationPid())));
    QVERIFY(!processor.finalGCodePath.contains(':'));
    QVERIFY(!processor.incompleteGCodePath.contains(':'));
    QCOMPARE(finalFile.absolutePath(), QString(folder).replace(':', '_'));
  }

  // Where positioning moves the models: the box centre onto the object position when
  // centring, else by the object position itself; down by the sink.
  void positioningShiftsEveryVertex_data()
  {
    QTest::addColumn<int>("autoCenter");
    QTest::addColumn<QPoint>("objectPosition");
    QTest::addColumn<int>("sink");
    QTest::addColumn<QVector<int>>("shift");  // micrometres

    QTest::newRow("nothing to do") << 0 << QPoint(0, 0) << 0 << QVector<int>{0, 0, 0};
    QTest::newRow("by the object position") << 0 << QPoint(1000, -2000) << 300 << QVector<int>{1000, -2000, 300};
    // The box runs from (10, 30, 5) to (30, 50, 15) mm.
    QTest::newRow("centred") << 1 << QPoint(105000, 100000) << 0 << QVector<int>{-85000, -60000, 5000};
    QTest::newRow("centred and sunk") << 1 << QPoint(105000, 100000) << 1500 << QVector<int>{-85000, -60000, 6500};
  }

  void positioningShiftsEveryVertex()
  {
    QFETCH(int, autoCenter);
    QFETCH(QPoint, objectPosition);
    QFETCH(int, sink);
    QFETCH(QVector<int>, shift);
    Rig rig;
    Volume& model = rig.host.addModel(makeBoxes({{10, 30, 5, 20, 20, 10}}));
    const std::vector<VolumeVertex> before = model.vertices;
    rig.processor.configs.assign(1, ConfigSettings());
    ConfigSettings& c = rig.processor.configs[0];
    c.autoCenter = autoCenter;
    c.objectPosition.X = objectPosition.x();
    c.objectPosition.Y = objectPosition.y();
    c.objectSink = sink;
    rig.processor.positioning();

    QCOMPARE(rig.processor.shiftX, shift[0] / 1000.0);
    QCOMPARE(rig.processor.shiftY, shift[1] / 1000.0);
    QCOMPARE(rig.processor.shiftZ, shift[2] / 1000.0);
    for (std::size_t i = 0; i < before.size(); ++i) {
      QCOMPARE(model.vertices[i].worldPos.x, before[i].worldPos.x - shift[0]);
      QCOMPARE(model.vertices[i].worldPos.y, before[i].worldPos.y - shift[1]);
      QCOMPARE(model.vertices[i].worldPos.z, before[i].worldPos.z - shift[2]);
    }
    // The scene box is left for the window to recompute.
    QCOMPARE(rig.host.dataStorage.boxMin, Point3(10000, 30000, 5000));
  }

  void setConfigBuildsPathConfigurations()
  {
    Rig rig;
    Profile::machineProfile.extruder_count.value = 2;
    Profile::machineProfile.raft_base_fan_control_enabled.value = true;
    std::vector<ConfigSettings> configs(2);
    // The conversion names the support cartridge in every record.
    for (ConfigSettings& config : configs) config.supportExtruder = 1;
    configs[0].extrusionWidth = 400;
    configs[0].printSpeed = 40;
    configs[0].inset0Speed = 20;
    configs[0].spiralizeMode = 1;
    configs[0].preheatEnabled = 1;
    configs[1].extrusionWidth = 500;
    configs[1].infillSpeed = 70;
    configs[1].supportSpeed = 35;
    configs[1].printSpeed = 45;
    configs[1].standby_temperature_enabled = 1;
    configs[1].preheatCoolingRate = 10000;
    QVERIFY(rig.processor.setConfig(configs));

    FFFProcessor& p = rig.processor;
    QCOMPARE(p.pathConfigs.skirt.size(), std::size_t(2));
    QCOMPARE(p.pathConfigs.skirt[0].speed, 40);
    QCOMPARE(QString(p.pathConfigs.skirt[0].name), QString("SKIRT"));
    QCOMPARE(p.pathConfigs.inset0[0].speed, 20);
    QCOMPARE(QString(p.pathConfigs.inset0[0].name), QString("WALL-OUTER"));
    QCOMPARE(QString(p.pathConfigs.insetX[1].name), QString("WALL-INNER"));
    QCOMPARE(p.pathConfigs.infill[1].speed, 70);
    QCOMPARE(p.pathConfigs.infill[1].lineWidth, 500);
    QCOMPARE(QString(p.pathConfigs.skin[1].name), QString("SKIN"));
    // Cartridge 0 decides spiralize for every path.
    QVERIFY(p.pathConfigs.infill[1].spiralize);
    // Support and wipe tower take the support cartridge's settings.
    QCOMPARE(p.pathConfigs.support.speed, 35);
    QCOMPARE(p.pathConfigs.support.lineWidth, 500);
    QCOMPARE(QString(p.pathConfigs.supportSkin.name), QString("SUPPORT_SKIN"));
    QCOMPARE(p.pathConfigs.wipeTower.speed, 45);
    QCOMPARE(QString(p.pathConfigs.wipeTower.name), QString("WIPE_TOWER"));
    // Writer settings.
    QCOMPARE(p.gcode.cartridgeCount, 2);
    QVERIFY(p.gcode.multiCartridge);
    QVERIFY(p.gcode.raftFanControl);
    QVERIFY(p.gcode.standbyEnabled[1]);
    QVERIFY(p.gcode.preheatOn[0] && p.gcode.anyPreheat);
    QCOMPARE(p.gcode.coolDownRate[1], 10.0);
    QCOMPARE(p.gcode.liftSpeed, 40.0);

    // One cartridge: no standby or preheat, though the profile asks for them.
    Profile::machineProfile.extruder_count.value = 1;
    configs.resize(1);
    configs[0].supportExtruder = 0;
    configs[0].standby_temperature_enabled = 1;
    QVERIFY(p.setConfig(configs));
    QVERIFY(!p.gcode.multiCartridge);
    QVERIFY(!p.gcode.standbyEnabled[0] && !p.gcode.preheatOn[0]);
    QVERIFY(p.gcode.anyPreheat);
  }

  // The support grid is rebuilt only when the scene or the support cartridge's support
  // settings changed, so points switched by hand survive the next slice.
  void supportSettingsChangeRebuildsTheGrid_data()
  {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("rebuilt");
    QTest::newRow("nothing") << "" << false;
    QTest::newRow("support angle") << "angle" << true;
    QTest::newRow("print speed only") << "speed" << false;
    QTest::newRow("centre rule of the bed") << "centre" << true;
    QTest::newRow("model moved") << "moved" << true;
  }

  void supportSettingsChangeRebuildsTheGrid()
  {
    QFETCH(QString, change);
    QFETCH(bool, rebuilt);
    Rig rig;
    QVERIFY(loadTp100(rig.host, rig.configs, supportFromPlate));
    Volume& model = rig.host.addModel(makeBridge(CX, CY));
    QVERIFY(rig.processor.supportSettingsChanged);
    QVERIFY(rig.processor.setConfig(rig.configs));
    QVERIFY(rig.processor.processing(true));
    QVERIFY(!rig.host.dataStorage.changed);
    // Switch the support under the slab off by hand, at the height of its underside.
    SupportEditor& editor = rig.processor.supportEditor;
    editor.setZ(&rig.host.dataStorage.supportStorage, 6000);
    editor.setRadius(100);
    editor.Disable(CX, CY);

    std::vector<ConfigSettings> next = rig.configs;
    if (change == "angle") next[0].supportAngle += 5;
    if (change == "speed") next[0].printSpeed += 5;
    if (change == "centre") {
      // The bed's centre becomes the origin; the model moves with it and stays on the bed.
      next[0].machineCenterIsZero = 1;
      next[0].objectPosition.X = int(CX * 1000);
      next[0].objectPosition.Y = int(CY * 1000);
    }
    QVERIFY(rig.processor.setConfig(next));
    QCOMPARE(rig.processor.supportSettingsChanged, change == "angle");
    if (change == "moved") model.vbo.moved = true;
    rig.host.dataStorage.updateDataChange();

    OutputCapture out(1);
    QVERIFY(rig.processor.processing(false));
    QCOMPARE(out.text().contains("supporting time"), rebuilt);
    QCOMPARE(!rig.host.dataStorage.supportLayers[5].parts.empty(), rebuilt);
    QVERIFY(rig.processor.layerCount > 0);
  }

  void supportEditOnlyStopsAfterTheGrid()
  {
    Rig rig;
    QVERIFY(loadTp100(rig.host, rig.configs, supportFromPlate));
    Volume& model = rig.host.addModel(makeBridge(CX, CY));
    QVERIFY(rig.processor.setConfig(rig.configs));
    QVERIFY(rig.processor.processing(true));
    QVERIFY(rig.host.dataStorage.supportStorage.hasCells());
    QVERIFY(model.layers.empty());
    QCOMPARE(rig.processor.layerCount, 0);
    // The brush works at a third of the scene's height.
    QCOMPARE(rig.processor.supportEditor.getZ(), 8100 / 3);
  }

  // With threads to spare the grid's faces are filed beside the slicing. The grid must be
  // the one a support-only run builds before anything else, laid over the models where
  // positioning put them (they are loaded off the centre, which they are moved to), and
  // one thread must give the same grid and layers.
  void gridFiledBesideTheSlicing_data()
  {
    QTest::addColumn<int>("placement");
    QTest::addColumn<bool>("twoModels");
    QTest::newRow("bridge, from the plate") << 1 << false;
    QTest::newRow("bridge and stacked boxes, everywhere") << 2 << true;
  }

  void gridFiledBesideTheSlicing()
  {
    QFETCH(int, placement);
    QFETCH(bool, twoModels);
    struct Run {
      int threads;
      bool supportOnly;
    };
    const Run runs[3] = {{manyThreads(), true}, {manyThreads(), false}, {1, false}};
    QByteArray grids[3];
    QVector<QVector<qint64>> islands[3];
    for (int r = 0; r < 3; ++r) {
      const ScopedThreads threads(runs[r].threads);
      Rig rig;
      QVERIFY(loadTp100(rig.host, rig.configs,
                        [placement](TestHost& host) { host.commonProfile.support_placement.value = placement; }));
      rig.host.addModel(makeBridge(40, 50));
      if (twoModels) rig.host.addModel(makeBoxes({{52, 40, 0, 12, 12, 4}, {54, 42, 4, 8, 8, 6}}));
      rig.configs[0].autoCenter = 1;
      rig.configs[0].objectPosition.X = int(CX * 1000);
      rig.configs[0].objectPosition.Y = int(CY * 1000);
      QVERIFY(rig.processor.setConfig(rig.configs));
      QVERIFY(rig.processor.processing(runs[r].supportOnly));
      // Slicing gives the filing thread a core of its own; the stages after it get them all.
      QCOMPARE(omp_get_max_threads(), runs[r].threads);
      const DataStorage& scene = rig.host.dataStorage;
      const SupportStorage& grid = scene.supportStorage;
      Point3 low = scene.volumes.front().vertices.front().worldPos;
      for (const Volume& volume : scene.volumes)
        for (const VolumeVertex& vertex : volume.vertices) low = lowerCorner(low, vertex.worldPos);
      QVERIFY(low.x > (CX - 30) * 1000);
      QCOMPARE(grid.gridOffset.X, ClipperLib::cInt(low.x) - 200);
      QCOMPARE(grid.gridOffset.Y, ClipperLib::cInt(low.y) - 200);
      QVERIFY(grid.generated);
      grids[r] = gridImage(grid);
      for (const Volume& volume : scene.volumes)
        for (const SliceLayer& layer : volume.layers)
          for (const SliceLayerPart& part : layer.parts) islands[r].append(boxOf(part.outline.paths));
    }
    QCOMPARE(grids[1].size(), grids[0].size());
    QVERIFY(grids[1] == grids[0]);
    QVERIFY(grids[2] == grids[0]);
    QVERIFY(islands[0].isEmpty());
    QVERIFY(islands[1].size() > 40);
    QCOMPARE(islands[2], islands[1]);
  }

  // Support placement none: the grid is still built, but no support is generated.
  void noSupportLeavesEmptySupportLayers()
  {
    Rig rig;
    QVERIFY(loadTp100(rig.host, rig.configs, noChange));
    rig.host.addModel(makeBridge(CX, CY));
    QVERIFY(rig.processor.setConfig(rig.configs));
    QVERIFY(rig.processor.processing(false));
    QVERIFY(rig.processor.overhangFound);
    QVERIFY(!rig.host.dataStorage.supportStorage.generated);
    QCOMPARE(int(rig.host.dataStorage.supportLayers.size()), 40);
    for (const SupportLayer& layer : rig.host.dataStorage.supportLayers) QVERIFY(layer.parts.empty());
  }

  // A tongue narrower than one line on a block: the first wall does not reach its tip.
  void thinPartIsReported_data()
  {
    QTest::addColumn<double>("tongue");
    QTest::addColumn<bool>("thin");
    QTest::newRow("0.3 mm tongue") << 0.3 << true;
    QTest::newRow("2 mm tongue") << 2.0 << false;
  }

  void thinPartIsReported()
  {
    QFETCH(double, tongue);
    QFETCH(bool, thin);
    Rig rig;
    QVERIFY(loadTp100(rig.host, rig.configs, noChange));
    rig.host.addModel(makeBoxes({{CX - 5, CY - 5, 0, 10, 10, 3}, {CX + 5, CY - tongue / 2, 0, 8, tongue, 3}}));
    QVERIFY(rig.processor.setConfig(rig.configs));
    QVERIFY(rig.processor.processing(false));
    QCOMPARE(rig.processor.thinPartFound, thin);
  }

  // Spiralize: extra walls on every other bottom layer, skins and infill only on the
  // bottom layers.
  void spiralizeThickensTheBottom()
  {
    Rig rig;
    QVERIFY(loadTp100(rig.host, rig.configs, noChange));
    rig.configs[0].spiralizeMode = 1;
    rig.configs[0].insetCount = 1;
    rig.configs[0].downSkinCount = 6;
    Volume& model = rig.host.addModel(makeBoxes({{CX - 10, CY - 10, 0, 20, 20, 3}}));
    QVERIFY(rig.processor.setConfig(rig.configs));
    QVERIFY(rig.processor.processing(false));
    QCOMPARE(model.layers.size(), std::size_t(15));
    const std::size_t walls[] = {1, 6, 1, 6, 1, 6, 1, 1};
    for (std::size_t i = 0; i < 8; ++i) QCOMPARE(model.layers[i].parts[0].insets.size(), walls[i]);
    for (std::size_t i = 0; i < model.layers.size(); ++i) {
      const SliceLayerPart& part = model.layers[i].parts[0];
      QCOMPARE(!part.skinOutline.empty() || !part.sparseOutline.empty(), i < 6);
    }
  }

  // Every stage in order for one and two cartridges, each adhesion, with and without
  // support and wipe tower, and what the G-code stages read from the result.
  void completesTheSliceData_data()
  {
    QTest::addColumn<int>("cartridges");
    QTest::addColumn<int>("adhesion");  // 0 none, 1 skirt, 2 brim, 3 raft
    QTest::addColumn<int>("support");   // placement: 0 none, 1 from the plate
    QTest::addColumn<bool>("tower");
    QTest::addColumn<int>("modelCartridge");

    for (int cartridges : {1, 2}) {
      for (int adhesion : {0, 1, 2, 3}) {
        for (int support : {0, 1}) {
          for (bool tower : {false, true}) {
            if (cartridges == 1 && tower) continue;
            QTest::addRow("%d cartridge(s), adhesion %d, support %d%s", cartridges, adhesion, support,
                          tower ? ", wipe tower" : "")
                << cartridges << adhesion << support << tower << 0;
          }
        }
      }
    }
    QTest::newRow("model on cartridge 1 with tower and raft") << 2 << 3 << 1 << true << 1;
  }

  void completesTheSliceData()
  {
    QFETCH(int, cartridges);
    QFETCH(int, adhesion);
    QFETCH(int, support);
    QFETCH(bool, tower);
    QFETCH(int, modelCartridge);

    Rig rig;
    auto adjust = [&](TestHost& host) {
      host.commonProfile.platform_adhesion.value = adhesion;
      host.commonProfile.support_placement.value = support;
      host.commonProfile.wipe_tower_enabled.value = tower;
    };
    QVERIFY(cartridges == 1 ? loadTp100(rig.host, rig.configs, adjust) : loadTp200(rig.host, rig.configs, adjust));
    const ConfigSettings& c = rig.configs[0];
    const double centreX = c.machineWidth / 2000.0, centreY = c.machineDepth / 2000.0;
    Volume& model = rig.host.addModel(makeBridge(centreX, centreY));
    model.parts[0].cartridgeIdx = modelCartridge;
    QVERIFY(rig.processor.setConfig(rig.configs));

    OutputCapture out(1);
    QVERIFY(rig.processor.processing(false));
    QCOMPARE(missingStage(out.text()), QByteArray());

    const DataStorage& scene = rig.host.dataStorage;
    const int layers = rig.processor.layerCount;
    QCOMPARE(layers, 40);
    QCOMPARE(int(scene.supportLayers.size()), layers);
    bool supported = false;
    for (const SupportLayer& layer : scene.supportLayers) supported = supported || !layer.parts.empty();
    QCOMPARE(supported, support != 0);
    const int width = rig.configs[std::size_t(modelCartridge)].extrusionWidth;
    for (const SliceLayer& layer : model.layers) {
      QVERIFY(!layer.parts.empty());
      for (const SliceLayerPart& part : layer.parts) {
        QVERIFY(!part.insets.empty());
        QVERIFY(!part.skinOutline.empty() || !part.sparseOutline.empty());
      }
    }
    // Walls in the model's own cartridge's line width: the first lies half of it inside.
    const QVector<qint64> outlineBox = boxOf(model.layers[10].parts[0].outline.paths);
    QCOMPARE(boxOf(model.layers[10].parts[0].insets[0].paths)[0], outlineBox[0] + width / 2);

    // The raft lifts every layer.
    const int raft = c.raftBaseThickness + c.raftInterfaceThickness + c.raftSurfaceLayers * c.raftSurfaceThickness;
    QCOMPARE(raft > 0, adhesion == 3);
    QCOMPARE(model.layers[0].printZ, model.layers[0].sliceZ + raft + c.raftAirGapLayer0);
    QCOMPARE(model.layers[5].printZ, model.layers[5].sliceZ + raft + c.raftAirGapAll);
    QCOMPARE(rig.host.printingAreaMode, adhesion == 3 ? 3 : 0);

    QCOMPARE(int(scene.wipeTowerLayers.size()), tower ? layers : 0);
    QCOMPARE(scene.wipeTowerFootprint.empty(), !tower);
    if (tower) {
      // Beside the models, not over them.
      const QVector<qint64> footprint = boxOf(scene.wipeTowerFootprint.paths);
      QVERIFY(footprint[1] > boxOf(model.layers[30].parts[0].outline.paths)[3]);
    }

    // The skirt or brim goes around the first layer (and the tower); the raft lies under
    // both.
    QCOMPARE(scene.skirt.empty(), adhesion == 0 || adhesion == 3);
    QCOMPARE(scene.raftOutline.empty(), adhesion != 3);
    const QVector<qint64> firstLayer = firstLayerBox(scene);
    if (!scene.skirt.empty()) {
      QVERIFY(within(firstLayer, boxOf(scene.skirt.paths)));
      if (tower) QVERIFY(within(boxOf(scene.wipeTowerFootprint.paths), boxOf(scene.skirt.paths)));
    }
    if (!scene.raftOutline.empty()) {
      QVERIFY(within(firstLayer, boxOf(scene.raftOutline.paths)));
      if (tower) QVERIFY(within(boxOf(scene.wipeTowerFootprint.paths), boxOf(scene.raftOutline.paths)));
    }
  }

  // Centring moves the models after the scene's box was computed (when the support grid
  // is not rebuilt, that box is not recomputed either); the tower stands 5 mm beyond
  // where the models are printed, not where they were loaded. As in the window, every
  // slice starts from the loaded positions and takes the settings again.
  void wipeTowerStandsBesideTheCentredModels()
  {
    Rig rig;
    QVERIFY(loadTp200(rig.host, rig.configs, [](TestHost& host) {
      host.commonProfile.wipe_tower_enabled.value = true;
      host.commonProfile.wipe_tower_position.value = 1;
    }));
    rig.configs[0].autoCenter = 1;
    rig.configs[0].objectPosition.X = 115000;
    rig.configs[0].objectPosition.Y = 100000;
    Volume& model = rig.host.addModel(makeBridge(40, 50));
    const std::vector<VolumeVertex> loaded = model.vertices;

    for (int run = 0; run < 2; ++run) {
      model.vertices = loaded;
      rig.host.dataStorage.updateDataChange();
      QVERIFY(rig.processor.setConfig(rig.configs));
      OutputCapture out(1);
      QVERIFY(rig.processor.processing(false));
      QCOMPARE(out.text().contains("supporting time"), run == 0);

      const QVector<qint64> slab = boxOf(model.layers[35].parts[0].outline.paths);
      QCOMPARE(slab[1] + slab[3], qint64(2 * 100000));
      const QVector<qint64> footprint = boxOf(rig.host.dataStorage.wipeTowerFootprint.paths);
      QCOMPARE(footprint[1], slab[3] + 5000);
      QCOMPARE(footprint[0] + footprint[2], qint64(2 * 115000));
    }
  }

  // The 16 mm wide bridge at x on the TP-100's bed (210 mm wide): whatever is printed,
  // the model or its adhesion, must stay on the bed; a failure shows the message and
  // takes the window back to its edit view.
  void leavingTheBedFailsTheSlice_data()
  {
    QTest::addColumn<int>("adhesion");
    QTest::addColumn<double>("x");  // centre of the model, mm
    QTest::addColumn<bool>("passes");
    // The settings the refusal names when the model itself lies on the bed; empty when
    // the model leaves it.
    QTest::addColumn<QString>("named");

    QTest::newRow("brim, in the middle") << 2 << 105.0 << true << "";
    QTest::newRow("brim, partly off the bed") << 2 << 2.0 << false << "";
    QTest::newRow("brim leaves the bed, the model not") << 2 << 10.0 << false << "Brim Line Count (brim_line_count) = ";
    QTest::newRow("brim clear of the edge") << 2 << 13.0 << true << "";
    QTest::newRow("skirt leaves the bed") << 1 << 10.0 << false << "Skirt Line Gap (mm) (skirt_gap) = ";
    QTest::newRow("skirt leaves the right edge") << 1 << 200.0 << false << "Skirt Line Count (skirt_line_count) = ";
    QTest::newRow("raft leaves the bed") << 3 << 10.0 << false << "Extra Margin (mm) (raft_margin) = ";
    QTest::newRow("raft clear of the edge") << 3 << 13.0 << true << "";
    QTest::newRow("no adhesion, close to the edge") << 0 << 10.0 << true << "";
    QTest::newRow("no adhesion, partly off the bed") << 0 << 2.0 << false << "";
    QTest::newRow("no adhesion, off the right edge") << 0 << 205.0 << false << "";
  }

  void leavingTheBedFailsTheSlice()
  {
    QFETCH(int, adhesion);
    QFETCH(double, x);
    QFETCH(bool, passes);
    QFETCH(QString, named);
    Rig rig;
    QVERIFY(loadTp100(rig.host, rig.configs,
                      [&](TestHost& host) { host.commonProfile.platform_adhesion.value = adhesion; }));
    Volume& model = rig.host.addModel(makeBridge(x, CY));
    QVERIFY(rig.processor.setConfig(rig.configs));

    OutputCapture err(2);
    QCOMPARE(rig.processor.processing(false), passes);
    const QByteArray message = err.text();
    QCOMPARE(message.contains("reaches beyond the build plate"), !passes && named.isEmpty());
    QCOMPARE(message.contains("what is printed around them reaches beyond the plate"), !named.isEmpty());
    if (!named.isEmpty()) QVERIFY2(message.contains(named.toUtf8()), message.constData());
    QCOMPARE(rig.host.normalViewCalls, passes ? 0 : 1);
    // The layers stay for a look at what went wrong.
    QCOMPARE(int(model.layers.size()), 40);
  }

  // The bed check's margins, on a first layer built by hand: the skirt line's centre may
  // come to within 0.7071 line widths of the edge, the raft outline to within 0.7071 raft
  // base line widths; a model without adhesion may touch the edge.
  void checksTheBedEdge_data()
  {
    QTest::addColumn<QString>("adhesion");  // "skirt", "raft" or "none"
    QTest::addColumn<bool>("centreIsZero");
    QTest::addColumn<int>("left");   // the square's left edge, micrometres
    QTest::addColumn<int>("right");  // its right edge
    QTest::addColumn<bool>("passes");

    // Skirt line 400 wide at 3200 from the square: margin 282.
    QTest::newRow("skirt at the left margin") << "skirt" << false << 3482 << 23482 << true;
    QTest::newRow("skirt 1 past the left margin") << "skirt" << false << 3481 << 23481 << false;
    QTest::newRow("skirt at the right margin") << "skirt" << false << 186518 << 206518 << true;
    QTest::newRow("skirt 1 past the right margin") << "skirt" << false << 186519 << 206519 << false;
    // Bed centred on zero, 200 mm wide, moved 5 mm: x from -95 to 105 mm.
    QTest::newRow("centred bed, left margin") << "skirt" << true << -91518 << -71518 << true;
    QTest::newRow("centred bed, 1 past the left") << "skirt" << true << -91519 << -71519 << false;
    QTest::newRow("centred bed, right margin") << "skirt" << true << 81518 << 101518 << true;
    QTest::newRow("centred bed, 1 past the right") << "skirt" << true << 81519 << 101519 << false;
    // Raft outline 3000 around the square, base lines 1000 wide: margin 707.
    QTest::newRow("raft at the margin") << "raft" << false << 3707 << 23707 << true;
    QTest::newRow("raft 1 past the margin") << "raft" << false << 3706 << 23706 << false;
    QTest::newRow("no adhesion, on the edge") << "none" << false << 0 << 20000 << true;
    QTest::newRow("no adhesion, 1 off the edge") << "none" << false << -1 << 19999 << false;
  }

  void checksTheBedEdge()
  {
    QFETCH(QString, adhesion);
    QFETCH(bool, centreIsZero);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(bool, passes);
    Rig rig;
    ConfigSettings c;
    c.machineWidth = centreIsZero ? 200000 : 210000;
    c.machineDepth = 200000;
    c.machineCenterIsZero = centreIsZero ? 1 : 0;
    c.layer0extrusionWidth = 400;
    c.extrusionWidth = 400;
    c.initialLayerThickness = 300;
    c.skirtDistance = 3000;
    c.skirtLineCount = adhesion == "skirt" ? 1 : 0;
    if (adhesion == "raft") {
      c.raftBaseThickness = 300;
      c.raftInterfaceThickness = 270;
      c.raftMargin = 3000;
      c.raftBaseLinewidth = 1000;
    }
    Profile::machineProfile.machine_width_offset.value = centreIsZero ? 5 : 0;
    rig.processor.configs.assign(1, c);
    const int bottom = centreIsZero ? -10000 : 90000;
    rig.host.dataStorage.volumes.push_back(
        firstLayerModel(engine::Polygons({rectangle(left, bottom, right, bottom + 20000)})));

    QCOMPARE(rig.processor.generatingSkirtRaft(), passes);
    QCOMPARE(rig.host.dataStorage.skirt.empty(), adhesion != "skirt");
    QCOMPARE(rig.host.dataStorage.raftOutline.empty(), adhesion != "raft");
  }

  // A raft outline from an earlier run is not tested again once the raft is off: it is
  // nothing this print lays down.
  void earlierRaftDoesNotFailALaterRun()
  {
    Rig rig;
    auto withAdhesion = [&](int adhesion) {
      rig.host.commonProfile.platform_adhesion.value = adhesion;
      tavikp::enginetest::convertProfiles(rig.host, rig.configs);
      return rig.processor.setConfig(rig.configs);
    };
    QVERIFY(loadTp100(rig.host, rig.configs, noChange));
    rig.host.addModel(makeBridge(10, CY));  // 2 mm from the left edge

    QVERIFY(withAdhesion(3));
    OutputCapture err(2);
    QVERIFY(!rig.processor.processing(false));
    QVERIFY(!rig.host.dataStorage.raftOutline.empty());

    QVERIFY(withAdhesion(0));
    QVERIFY(rig.processor.processing(false));
    QVERIFY(rig.host.dataStorage.raftOutline.empty());
    QCOMPARE(rig.host.normalViewCalls, 1);
    err.text();
  }

  void emptySceneSlicesNothing()
  {
    Rig rig;
    QVERIFY(loadTp100(rig.host, rig.configs, noChange));
    QVERIFY(rig.processor.setConfig(rig.configs));
    QVERIFY(rig.processor.processing(false));
    QCOMPARE(rig.processor.layerCount, 0);
    QVERIFY(rig.host.dataStorage.supportLayers.empty());
  }
};

TAVIKP_REGISTER_TEST(FFFProcessorTest);
#include "FFFProcessorTest.moc"
