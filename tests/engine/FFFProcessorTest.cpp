#include "tests/support/TestSupport.h"

#include "common/PathFinder.h"
#include "common/commonDialog.h"
#include "engine/FFFProcessor.h"
#include "engine/SupportStorage.h"
#include "profile/Profile.h"
#include "tests/engine/EngineTestSupport.h"

#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>

#include <memory>

using tavikp::enginetest::Box;
using tavikp::enginetest::loadTp100;
using tavikp::enginetest::makeBoxes;
using tavikp::enginetest::makeBridge;
using tavikp::enginetest::OutputCapture;
using tavikp::enginetest::TestHost;

namespace {

// Bed centre of the TP-100 (210 x 200 mm), where the models stand.
constexpr double CX = 105, CY = 100;

void supportFromPlate(TestHost& host)
{
  host.commonProfile.support_placement.value = 1;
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
    processor.storage = &host.dataStorage;
  }
};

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

  std::unique_ptr<QTemporaryDir> data;
  std::unique_ptr<PathFinder::ScopedInstance> dataFolder;
  const MachineData savedMachine = Profile::machineProfile;
  QTranslator english;

private slots:
  void initTestCase()
  {
    commonDialog::setNonInteractive(true);
    QVERIFY(english.load(PathFinder::PathInApplicationOwnDirectory("languages/tavikp_en.qm")));
    QCoreApplication::installTranslator(&english);
  }

  void cleanupTestCase() { QCoreApplication::removeTranslator(&english); }

  void init()
  {
    data = std::make_unique<QTemporaryDir>();
    dataFolder = std::make_unique<PathFinder::ScopedInstance>(data->path());
  }

  void cleanup()
  {
    dataFolder.reset();
    data.reset();
    Profile::machineProfile = savedMachine;
    Profile::params[1].clear();
  }

  // The one-cartridge printer model's normal PLA profile with support from the plate, a
  // slab on two pillars in the middle of the bed, and every stage in order.
  void runsEveryStageWithoutAWindow()
  {
    Rig rig;
    QVERIFY(loadTp100(rig.host, rig.configs, supportFromPlate));
    QCOMPARE(rig.configs[0].layerThickness, 200);
    QCOMPARE(rig.configs[0].initialLayerThickness, 300);
    Volume& model = rig.host.addModel(makeBridge(CX, CY));
    QVERIFY(rig.processor.setConfig(rig.configs));
    rig.host.isSlicing = true;

    OutputCapture out(1);
    QVERIFY(rig.processor.processing(false));
    const QByteArray printed = out.text();

    // Stage order, read from the timing line each stage prints.
    const char* stages[] = {"positioning time", "supporting time", "there is", "slicing time",
                            "applyingRaftThickness time", "generatingInsetFirstLayer time", "generatingInset time",
                            "generatingSkinAndSparse time"};
    int at = 0;
    for (const char* stage : stages) {
      const int found = printed.indexOf(stage, at);
      QVERIFY2(found >= 0, stage);
      at = found;
    }
    QVERIFY(rig.host.isSlicing);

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
    QVERIFY2(slab.bridgeAngles[0] == 90 || slab.bridgeAngles[0] == 270, qPrintable(QString::number(slab.bridgeAngles[0])));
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
  }

  // Cancel in a stage's dialog, pressed while layer 10 is reported: the stage sees it
  // before layer 11, still does that layer, and skips every later one; the whole run
  // returns false and the window's slicing flag is cleared.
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
    Rig rig;
    QVERIFY(loadTp100(rig.host, rig.configs, noChange));
    Volume& model = rig.host.addModel(makeBridge(CX, CY));
    QVERIFY(rig.processor.setConfig(rig.configs));
    rig.host.isSlicing = true;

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
      cancelText = cancel->text();
      QTest::mouseClick(cancel, Qt::LeftButton);
      pressed = true;
    });

    QVERIFY(!rig.processor.processing(false));
    QVERIFY(pressed);
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(title, QString("Slicing.."));
    QCOMPARE(cancelText, QString("Cancel"));
    QVERIFY(!rig.host.isSlicing);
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
  // before anything is taken.
  void missingCartridgeFailsSetConfig_data()
  {
    QTest::addColumn<QString>("fault");
    QTest::newRow("support cartridge of the common profile") << "commonSupport";
    QTest::newRow("adhesion cartridge of the common profile") << "commonAdhesion";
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
    if (fault == "commonSupport") rig.host.commonProfile.support_cartridge_index.value = 1;
    if (fault == "commonAdhesion") rig.host.commonProfile.adhesion_cartridge_index.value = 2;
    if (fault == "supportExtruder") changed[0].supportExtruder = 1;
    if (fault == "adhesionExtruder") changed[0].adhesionExtruder = 1;
    if (fault == "empty") changed.clear();

    OutputCapture err(2);
    QVERIFY(!rig.processor.setConfig(changed));
    QVERIFY(err.text().contains("a cartridge that this printer does not have"));
    QCOMPARE(rig.processor.configs.size(), std::size_t(1));
    QCOMPARE(rig.processor.configs[0].printSpeed, printSpeed);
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
    const QString folder = data->filePath(folderName);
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
    rig.host.commonProfile.support_cartridge_index.value = 1;
    std::vector<ConfigSettings> configs(2);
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
    QCOMPARE(p.skirtConfigs.size(), std::size_t(2));
    QCOMPARE(p.skirtConfigs[0].speed, 40);
    QCOMPARE(QString(p.skirtConfigs[0].name), QString("SKIRT"));
    QCOMPARE(p.inset0Configs[0].speed, 20);
    QCOMPARE(QString(p.inset0Configs[0].name), QString("WALL-OUTER"));
    QCOMPARE(QString(p.insetXConfigs[1].name), QString("WALL-INNER"));
    QCOMPARE(p.infillConfigs[1].speed, 70);
    QCOMPARE(p.infillConfigs[1].lineWidth, 500);
    QCOMPARE(QString(p.skinConfigs[1].name), QString("SKIN"));
    // Cartridge 0 decides spiralize for every path.
    QVERIFY(p.infillConfigs[1].spiralize);
    // Support and wipe tower take the support cartridge's settings.
    QCOMPARE(p.supportConfig.speed, 35);
    QCOMPARE(p.supportConfig.lineWidth, 500);
    QCOMPARE(QString(p.supportSkinConfig.name), QString("SUPPORT_SKIN"));
    QCOMPARE(p.wipeTowerConfig.speed, 45);
    QCOMPARE(QString(p.wipeTowerConfig.name), QString("WIPE_TOWER"));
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
    rig.host.commonProfile.support_cartridge_index.value = 0;
    configs.resize(1);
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
    if (change == "centre") next[0].machineCenterIsZero = 1;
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
