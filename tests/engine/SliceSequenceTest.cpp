#include "tests/support/TestSupport.h"

#include "common/PathFinder.h"
#include "common/commonDialog.h"
#include "engine/FFFProcessor.h"
#include "engine/HeadlessHost.h"
#include "engine/StageProgress.h"
#include "profile/Profile.h"
#include "profile/ProfileControl.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/engine/SliceTestSupport.h"
#include "tests/support/ScopedThreads.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <new>

using tavikp::enginetest::makeBoxes;
using tavikp::enginetest::OutputCapture;
using tavikp::slicetest::boxAt;
using tavikp::slicetest::replay;
using tavikp::slicetest::Replay;
using tavikp::slicetest::SliceRig;
using tavikp::test::manyThreads;
using tavikp::test::ScopedThreads;

namespace {

using Fit = FFFProcessor::SceneFit;

// The G-code files, temporary or final, that a slice left in the data folder.
QStringList filesIn(const QString& folder)
{
  return QDir(folder).entryList({"*.tempGcodeI", "*.tempGcodeF", "*.gcode"}, QDir::Files);
}

// Writes an ASCII STL of an axis-aligned box, millimetres.
bool writeBoxStl(const QString& path, double sx, double sy, double sz)
{
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const double v[8][3] = {{0, 0, 0},  {sx, 0, 0},  {sx, sy, 0},  {0, sy, 0},
                          {0, 0, sz}, {sx, 0, sz}, {sx, sy, sz}, {0, sy, sz}};
  const int triangles[12][3] = {{0, 3, 2}, {0, 2, 1}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
  QByteArray text = "solid box\n";
  for (const auto& t : triangles) {
    text += "facet normal 0 0 0\nouter loop\n";
    for (int k : t)
      text += QByteArray("vertex ") + QByteArray::number(v[k][0], 'f', 3) + ' ' + QByteArray::number(v[k][1], 'f', 3) +
              ' ' + QByteArray::number(v[k][2], 'f', 3) + '\n';
    text += "endloop\nendfacet\n";
  }
  text += "endsolid box\n";
  return file.write(text) == text.size();
}

// A progress dialog that runs out of memory when its stage reaches a layer: the failure
// of an allocation deep inside a stage, half-way through its work.
struct OutOfMemoryAt {
  static QString label;  // the stage, by its progress label
  static int layer;
};
QString OutOfMemoryAt::label;
int OutOfMemoryAt::layer = 0;

class ExhaustedDialog : public StageProgressDialog {
public:
  explicit ExhaustedDialog(bool armed) : armed(armed) {}
  void setValue(int value) override
  {
    if (armed && value >= OutOfMemoryAt::layer) throw std::bad_alloc();
  }
  bool wasCanceled() const override { return false; }

private:
  bool armed;
};

std::unique_ptr<StageProgressDialog> exhaustedDialog(EngineHost*, const QString& label, int)
{
  return std::make_unique<ExhaustedDialog>(label == OutOfMemoryAt::label);
}

// Every dialog a slice shows, in order: its label, its maximum, the last value it was
// set to, and whether every dialog before it had reached its end when it appeared.
struct ShownDialog {
  QString label;
  int maximum = 0;
  int lastValue = -1;
  bool earlierEnded = false;
};
std::vector<ShownDialog> shownDialogs;

class RecordingDialog : public StageProgressDialog {
public:
  explicit RecordingDialog(std::size_t index) : index(index) {}
  void setValue(int value) override { shownDialogs[index].lastValue = value; }
  bool wasCanceled() const override { return false; }

private:
  std::size_t index;
};

std::unique_ptr<StageProgressDialog> recordingDialog(EngineHost*, const QString& label, int maximum)
{
  const bool earlierEnded = std::all_of(shownDialogs.begin(), shownDialogs.end(),
                                        [](const ShownDialog& shown) { return shown.lastValue >= shown.maximum; });
  shownDialogs.push_back(ShownDialog{label, maximum, -1, earlierEnded});
  return std::make_unique<RecordingDialog>(shownDialogs.size() - 1);
}

// A dialog factory that leaves the layer G-code one thread as the skin dialog of that
// stage appears, after processing has left the skins to it on several threads; the skin
// dialog then runs out of memory at failAt (never when negative).
struct OneThreadForSkins {
  static int failAt;
};
int OneThreadForSkins::failAt = -1;

std::unique_ptr<StageProgressDialog> oneThreadForSkinsDialog(EngineHost*, const QString& label, int)
{
  const bool skins = label == QLatin1String("Generating Skin..");
  if (skins) omp_set_num_threads(1);
  OutOfMemoryAt::layer = OneThreadForSkins::failAt;
  return std::make_unique<ExhaustedDialog>(skins && OneThreadForSkins::failAt >= 0);
}

}  // namespace

// The slice sequence from the profiles to the final file, where it must refuse: models
// that cannot stand in the printer, settings the engine cannot use, a job that prints
// nothing, and memory that runs out. A refused slice tells the user and leaves no file.
class SliceSequenceTest : public QObject {
  Q_OBJECT

  tavikp::enginetest::SliceTestEnvironment environment;

private slots:
  void initTestCase() { environment.initTestCase(); }
  void cleanupTestCase() { environment.cleanupTestCase(); }
  void init() { environment.init(); }
  void cleanup() { environment.cleanup(); }

  // Where the models will stand once placed, against a bed of 210 x 200 mm and 195 mm
  // of printable height; the window asks the same before it slices.
  void sceneFitAgainstThePrinter_data()
  {
    QTest::addColumn<bool>("centreIsZero");
    QTest::addColumn<int>("autoCenter");
    QTest::addColumn<int>("raft");             // base thickness, micrometres
    QTest::addColumn<int>("sink");             // micrometres
    QTest::addColumn<QVector<double>>("box");  // x, y, sx, sy, sz in the scene, mm
    QTest::addColumn<int>("fit");

    const int fits = int(Fit::Fits), tall = int(Fit::TooTall), large = int(Fit::LargerThanBed),
              beside = int(Fit::BesideBed);
    QTest::newRow("in the middle") << false << 0 << 0 << 0 << QVector<double>{100, 95, 10, 10, 10} << fits;
    QTest::newRow("the printable height") << false << 0 << 0 << 0 << QVector<double>{100, 95, 10, 10, 195} << fits;
    QTest::newRow("1 um above it") << false << 0 << 0 << 0 << QVector<double>{100, 95, 10, 10, 195.001} << tall;
    QTest::newRow("raised above it by the raft")
        << false << 0 << 1000 << 0 << QVector<double>{100, 95, 10, 10, 194.5} << tall;
    QTest::newRow("with the raft, just below it")
        << false << 0 << 1000 << 0 << QVector<double>{100, 95, 10, 10, 194} << fits;
    QTest::newRow("sunk into the bed by its excess")
        << false << 0 << 0 << 5000 << QVector<double>{100, 95, 10, 10, 200} << fits;
    QTest::newRow("the bed's width") << false << 0 << 0 << 0 << QVector<double>{0, 95, 210, 10, 10} << fits;
    QTest::newRow("1 um wider than the bed")
        << false << 0 << 0 << 0 << QVector<double>{0, 95, 210.001, 10, 10} << large;
    QTest::newRow("1 um deeper than the bed")
        << false << 0 << 0 << 0 << QVector<double>{100, 0, 10, 200.001, 10} << large;
    QTest::newRow("2 m cube") << false << 0 << 0 << 0 << QVector<double>{-895, -900, 2000, 2000, 190} << large;
    QTest::newRow("partly off the bed") << false << 0 << 0 << 0 << QVector<double>{205, 95, 10, 10, 10} << fits;
    QTest::newRow("beside the bed") << false << 0 << 0 << 0 << QVector<double>{300, 95, 10, 10, 10} << beside;
    QTest::newRow("in front of the bed") << false << 0 << 0 << 0 << QVector<double>{100, -20, 10, 10, 10} << beside;
    // A printer whose origin is the bed's middle: the scene keeps its origin in the
    // corner and positioning moves the models by half the bed.
    QTest::newRow("centred origin, in the middle")
        << true << 0 << 0 << 0 << QVector<double>{100, 95, 10, 10, 10} << fits;
    QTest::newRow("centred origin, beside the bed")
        << true << 0 << 0 << 0 << QVector<double>{-20, 95, 10, 10, 10} << beside;
    QTest::newRow("centred on the bed wherever it is")
        << true << 1 << 0 << 0 << QVector<double>{1000, 1000, 10, 10, 10} << fits;
    QTest::newRow("centred, still too tall")
        << false << 1 << 0 << 0 << QVector<double>{1000, 1000, 10, 10, 196} << tall;
  }

  void sceneFitAgainstThePrinter()
  {
    QFETCH(bool, centreIsZero);
    QFETCH(int, autoCenter);
    QFETCH(int, raft);
    QFETCH(int, sink);
    QFETCH(QVector<double>, box);
    QFETCH(int, fit);
    ConfigSettings c;
    c.machineWidth = 210000;
    c.machineDepth = 200000;
    c.machineHeight = 195000;
    c.machineCenterIsZero = centreIsZero ? 1 : 0;
    c.autoCenter = autoCenter;
    // As the profile conversion sets it.
    if (autoCenter != c.machineCenterIsZero) {
      c.objectPosition.X = 105000;
      c.objectPosition.Y = 100000;
    }
    c.objectSink = sink;
    c.raftBaseThickness = raft;
    Profile::machineProfile.machine_width_offset.value = 0;
    Profile::machineProfile.machine_depth_offset.value = 0;
    DataStorage scene;
    scene.volumes.push_back(makeBoxes({{box[0], box[1], 0, box[2], box[3], box[4]}}));
    scene.updateDataChange();
    QCOMPARE(int(FFFProcessor::sceneFit(c, scene)), fit);
  }

  // What cannot stand in the printer is refused before anything is built for it: no
  // support grid over a footprint of square metres, no layers for a tower above the
  // printer's reach.
  void refusesModelsThePrinterCannotHold_data()
  {
    QTest::addColumn<QVector<double>>("size");  // mm, standing in the middle of the bed
    QTest::addColumn<QString>("message");
    QTest::newRow("taller than the printer") << QVector<double>{10, 10, 196} << "taller than this printer can print";
    QTest::newRow("2 m cube") << QVector<double>{2000, 2000, 2000} << "wider or deeper than the build plate";
    QTest::newRow("1,000,000 mm cube") << QVector<double>{1e6, 1e6, 1e6} << "wider or deeper than the build plate";
  }

  void refusesModelsThePrinterCannotHold()
  {
    QFETCH(QVector<double>, size);
    QFETCH(QString, message);
    SliceRig rig;
    QVERIFY(rig.loadPrinter("TP-100"));
    Volume& model = rig.host.addModel(boxAt(105, 100, size[0], size[1], size[2]));
    QByteArray gcode;
    OutputCapture err(2);
    QVERIFY(!rig.slice(&gcode));
    QVERIFY2(err.text().contains(message.toUtf8()), err.text().constData());
    QCOMPARE(rig.failedStep, QString("processing"));
    QCOMPARE(rig.host.normalViewCalls, 1);
    QVERIFY(model.layers.empty());
    QVERIFY(rig.host.dataStorage.supportStorage.grid.empty());
    QCOMPARE(rig.host.dataStorage.supportStorage.cellCount(), std::size_t(0));
    QVERIFY2(filesIn(environment.dataFile(QString())).isEmpty(),
             qPrintable(filesIn(environment.dataFile(QString())).join(' ')));
  }

  // A job that would print none of its models fails with a message; a small model that
  // still gets walls is sliced.
  void jobThatPrintsNothingFails_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("prints");
    QTest::newRow("needle thinner than a line") << "needle" << false;
    QTest::newRow("walls thinner than a line") << "thin walls" << false;
    QTest::newRow("box left open") << "open box" << false;
    QTest::newRow("2 mm pillar") << "pillar" << true;
  }

  void jobThatPrintsNothingFails()
  {
    QFETCH(QString, model);
    QFETCH(bool, prints);
    SliceRig rig;
    QVERIFY(rig.loadPrinter("TP-100"));
    if (model == "needle") rig.host.addModel(boxAt(105, 100, 0.1, 0.1, 10));
    if (model == "pillar") rig.host.addModel(boxAt(105, 100, 2, 2, 5));
    if (model == "open box") rig.host.addModel(makeBoxes({{100, 95, 0, 10, 10, 10}}, true));
    if (model == "thin walls") {
      const double w = 0.2;
      rig.host.addModel(makeBoxes({{95, 90, 0, 20, w, 5},
                                   {95, 110 - w, 0, 20, w, 5},
                                   {95, 90 + w, 0, w, 20 - 2 * w, 5},
                                   {115 - w, 90 + w, 0, w, 20 - 2 * w, 5}}));
    }
    QByteArray gcode;
    OutputCapture err(2);
    QCOMPARE(rig.slice(&gcode), prints);
    const QByteArray told = err.text();
    QCOMPARE(told.contains("Nothing of the models would be printed"), !prints);
    if (prints) {
      QVERIFY(gcode.contains(";TYPE:WALL-OUTER"));
      return;
    }
    QCOMPARE(rig.failedStep, QString("layer G-code"));
    QVERIFY2(filesIn(environment.dataFile(QString())).isEmpty(),
             qPrintable(filesIn(environment.dataFile(QString())).join(' ')));
    QVERIFY(!rig.processor.gcode.isOpened());
  }

  // Each long stage shows its dialog once, in the order of the stages, and only once the
  // dialog before has reached its end; also on several threads, where the skins are made
  // beside the layer G-code's writer.
  void stageDialogsFollowOneAnother_data()
  {
    QTest::addColumn<bool>("several");
    QTest::newRow("one thread") << false;
    QTest::newRow("several threads") << true;
  }

  void stageDialogsFollowOneAnother()
  {
    QFETCH(bool, several);
    const ScopedThreads threads(several ? manyThreads() : 1);
    shownDialogs.clear();
    const StageProgressFactory previous = setStageProgressFactory(&recordingDialog);
    const auto restore = qScopeGuard([previous] { setStageProgressFactory(previous); });
    SliceRig rig;
    QVERIFY(rig.loadPrinter("TP-100"));
    rig.host.commonProfile.support_placement.value = 1;
    rig.host.addModel(tavikp::enginetest::makeBridge(105, 100));
    QByteArray gcode;
    QVERIFY2(rig.slice(&gcode), qPrintable(rig.failedStep));

    QStringList labels;
    for (const ShownDialog& shown : shownDialogs) labels << shown.label;
    QCOMPARE(labels,
             QStringList({"Generating polygons..", "Generating Inset..", "Generating Skin..", "Generating GCode.."}));
    for (const ShownDialog& shown : shownDialogs) {
      QVERIFY2(shown.earlierEnded, qPrintable(shown.label));
      QCOMPARE(shown.maximum, rig.processor.layerCount);
    }
    // Every stage ends at its maximum, the writer too once its last layer is written, so
    // that a Cancel pressed as a stage ends is still looked for.
    for (const ShownDialog& shown : shownDialogs) QCOMPARE(shown.lastValue, rig.processor.layerCount);
  }

  // Skins that processing left to the layer G-code are made there also when that stage
  // runs on one thread: the file is the one-thread file. Running out of memory in them
  // fails the step and leaves nothing behind.
  void skinsLeftToOneThreadAreMade_data()
  {
    QTest::addColumn<int>("failAt");  // the skin layer whose report runs out of memory; -1 none
    QTest::newRow("made") << -1;
    QTest::newRow("out of memory at layer 10") << 10;
  }

  void skinsLeftToOneThreadAreMade()
  {
    QFETCH(int, failAt);
    const auto sliceBridge = [](SliceRig& rig, QByteArray* gcode) {
      if (!rig.loadPrinter("TP-100")) return false;
      rig.host.commonProfile.support_placement.value = 1;
      rig.host.addModel(tavikp::enginetest::makeBridge(105, 100));
      return rig.slice(gcode);
    };
    QByteArray oneThread;
    {
      const ScopedThreads threads(1);
      SliceRig rig;
      QVERIFY2(sliceBridge(rig, &oneThread), qPrintable(rig.failedStep));
      // Its final file is named by the second the engine was made in, so the failing
      // slice below removes only its own; this one would otherwise be counted as left
      // behind whenever the clock ticks between the two.
      QVERIFY(QFile::remove(rig.processor.finalGCodePath));
    }

    const ScopedThreads threads(manyThreads());
    OneThreadForSkins::failAt = failAt;
    const StageProgressFactory previous = setStageProgressFactory(&oneThreadForSkinsDialog);
    const auto restore = qScopeGuard([previous] { setStageProgressFactory(previous); });
    SliceRig rig;
    QByteArray gcode;
    OutputCapture err(2);
    const bool sliced = sliceBridge(rig, &gcode);
    QCOMPARE(omp_get_max_threads(), 1);
    if (failAt < 0) {
      QVERIFY2(sliced, qPrintable(rig.failedStep));
      QVERIFY(gcode == oneThread);
      return;
    }
    QVERIFY(!sliced);
    QCOMPARE(rig.failedStep, QString("layer G-code"));
    QVERIFY2(err.text().contains("not enough memory to slice"), err.text().constData());
    QVERIFY(!rig.processor.gcode.isOpened());
    QVERIFY2(filesIn(environment.dataFile(QString())).isEmpty(),
             qPrintable(filesIn(environment.dataFile(QString())).join(' ')));
  }

  // Running out of memory in the middle of a stage fails that step with a message,
  // frees what the stages built, removes the temporary files and leaves the engine
  // ready for the next slice.
  void runningOutOfMemoryFailsTheStep_data()
  {
    QTest::addColumn<QString>("stage");  // progress label of the stage that runs out
    QTest::addColumn<bool>("several");   // on several threads, else on one
    QTest::addColumn<QString>("step");
    for (const bool several : {false, true}) {
      const char* threads = several ? "several threads" : "one thread";
      QTest::newRow(qPrintable(QString("slicing, %1").arg(threads)))
          << "Generating polygons.." << several << "processing";
      // On several threads the skins are made beside the layer G-code's writer.
      QTest::newRow(qPrintable(QString("skins, %1").arg(threads)))
          << "Generating Skin.." << several << (several ? "layer G-code" : "processing");
      QTest::newRow(qPrintable(QString("layer G-code, %1").arg(threads)))
          << "Generating GCode.." << several << "layer G-code";
    }
  }

  void runningOutOfMemoryFailsTheStep()
  {
    QFETCH(QString, stage);
    QFETCH(bool, several);
    QFETCH(QString, step);
    const ScopedThreads threads(several ? manyThreads() : 1);
    OutOfMemoryAt::label = stage;
    OutOfMemoryAt::layer = 10;
    const StageProgressFactory previous = setStageProgressFactory(&exhaustedDialog);
    const auto restore = qScopeGuard([previous] { setStageProgressFactory(previous); });
    SliceRig rig;
    QVERIFY(rig.loadPrinter("TP-100"));
    rig.host.commonProfile.support_placement.value = 1;
    Volume& model = rig.host.addModel(tavikp::enginetest::makeBridge(105, 100));

    // The window marks its slice; a failed step leaves that mark to the window.
    rig.host.setSlicing(true);
    QByteArray gcode;
    {
      OutputCapture err(2);
      QVERIFY(!rig.slice(&gcode));
      QVERIFY2(err.text().contains("not enough memory to slice"), err.text().constData());
    }
    QCOMPARE(rig.failedStep, step);
    QVERIFY(rig.host.isSlicing());
    QVERIFY(!rig.processor.gcode.isOpened());
    QVERIFY2(filesIn(environment.dataFile(QString())).isEmpty(),
             qPrintable(filesIn(environment.dataFile(QString())).join(' ')));
    QVERIFY(model.layers.empty());
    QVERIFY(rig.host.dataStorage.supportStorage.grid.empty());
    QVERIFY(rig.host.dataStorage.supportLayers.empty());

    setStageProgressFactory(previous);
    OutputCapture out(1);
    QVERIFY2(rig.slice(&gcode), qPrintable(rig.failedStep));
    QCOMPARE(int(model.layers.size()), 40);
    QVERIFY(gcode.contains(";TYPE:SUPPORT"));
  }

  // A value the engine cannot use, in a copy of the factory profile, stops the slice at
  // its first step: nothing is sliced and no file is written.
  void badSettingStopsTheSliceBeforeAnything_data()
  {
    QTest::addColumn<QString>("line");         // the factory file's line
    QTest::addColumn<QString>("replacement");  // what the copy holds instead
    QTest::addColumn<QString>("key");
    QTest::newRow("layer height above its range") << "layer_height(mm): 0.2 0.05 0.4"
                                                  << "layer_height(mm): 0.6 0.05 0.4"
                                                  << "layer_height";
    QTest::newRow("print temperature below its range") << "print_temperature: 205 160 260"
                                                       << "print_temperature: 100 160 260"
                                                       << "print_temperature";
    QTest::newRow("wall thickness of no number") << "wall_thickness(mm): 0.8 0.4 5"
                                                 << "wall_thickness(mm): nan 0.4 5"
                                                 << "wall_thickness";
  }

  void badSettingStopsTheSliceBeforeAnything()
  {
    QFETCH(QString, line);
    QFETCH(QString, replacement);
    QFETCH(QString, key);
    SliceRig rig;
    QVERIFY(rig.loadPrinter("TP-100"));
    QFile factory(PathFinder::PathInApplicationOwnDirectory("profile") + "/TP-100/profile_setting_value_PLA.ini");
    QVERIFY(factory.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(factory.readAll());
    QVERIFY(text.contains(line + '\n'));
    text.replace(line + '\n', replacement + '\n');
    QTemporaryDir profiles;
    const QString copy = profiles.filePath("profile_setting_value_PLA.ini");
    QFile copied(copy);
    QVERIFY(copied.open(QIODevice::WriteOnly));
    QVERIFY(copied.write(text.toUtf8()) > 0);
    copied.close();
    for (SliceProfile& profile : rig.host.sliceProfiles)
      QVERIFY(profile.SetProfileDataDefault2(copy.toUtf8().constData()));
    ProfileControl(&rig.host.sliceProfiles, &rig.host.commonProfile, &rig.configs)
        .generateCommonProfileFromSliceProfile(-1, -1, -1, -1, {});
    Volume& model = rig.host.addModel(boxAt(105, 100, 10, 10, 5));

    QByteArray gcode;
    OutputCapture err(2);
    QVERIFY(!rig.slice(&gcode));
    const QByteArray told = err.text();
    QVERIFY2(told.contains(key.toUtf8()) && told.contains("Slicing stopped"), told.constData());
    QCOMPARE(rig.failedStep, QString("settings"));
    QVERIFY(model.layers.empty());
    QVERIFY(!QFileInfo::exists(rig.processor.finalGCodePath));
    QVERIFY(!QFileInfo::exists(rig.processor.incompleteGCodePath));
    QVERIFY2(filesIn(environment.dataFile(QString())).isEmpty(),
             qPrintable(filesIn(environment.dataFile(QString())).join(' ')));
  }

  // The headless driver's placement puts the models in the middle of the bed whatever
  // the printer's origin, and the slice stays on the bed.
  void placedModelsSliceOnEveryOrigin_data()
  {
    QTest::addColumn<bool>("centreIsZero");
    QTest::addColumn<bool>("autoCenter");
    QTest::addColumn<double>("middle");  // X of the bed's middle in the G-code, mm
    QTest::newRow("origin in the corner") << false << false << 105.0;
    QTest::newRow("origin in the corner, centred by the engine") << false << true << 105.0;
    QTest::newRow("origin in the middle") << true << false << 0.0;
    QTest::newRow("origin in the middle, centred by the engine") << true << true << 0.0;
  }

  void placedModelsSliceOnEveryOrigin()
  {
    QFETCH(bool, centreIsZero);
    QFETCH(bool, autoCenter);
    QFETCH(double, middle);
    SliceRig rig;
    QVERIFY(rig.loadPrinter("TP-100"));
    Profile::machineProfile.machine_center_is_zero.value = centreIsZero;
    Profile::machineProfile.auto_center.value = autoCenter;
    std::vector<Volume> volumes{makeBoxes({{-5, 40, 3, 10, 10, 5}})};
    QVERIFY(HeadlessHost::placeInMiddle(volumes));
    rig.host.addModel(volumes.front());

    QByteArray gcode;
    OutputCapture out(1);
    QVERIFY2(rig.slice(&gcode), qPrintable(rig.failedStep));
    const Replay moves = replay(tavikp::slicetest::bodyLines(gcode).join('\n'));
    QVERIFY(moves.minX < moves.maxX);
    const double left = middle - 105, right = middle + 105;
    QVERIFY2(moves.minX >= left && moves.maxX <= right,
             qPrintable(QString("X %1..%2").arg(moves.minX).arg(moves.maxX)));
    QVERIFY2(std::fabs((moves.minX + moves.maxX) / 2 - middle) < 1,
             qPrintable(QString("X %1..%2").arg(moves.minX).arg(moves.maxX)));
  }

  // Placement refuses coordinates that the engine's 32-bit micrometres cannot hold and
  // then leaves the models as they were.
  void placementRefusesCoordinatesBeyondTheEngine_data()
  {
    QTest::addColumn<double>("size");  // edge of the cube, mm
    QTest::addColumn<double>("left");  // where its low-x side goes, mm
    QTest::addColumn<bool>("placed");
    QTest::newRow("1,000,000 mm cube in the middle") << 1e6 << -5e5 << true;
    QTest::newRow("4,000,000 mm cube in the middle") << 4e6 << -2e6 << true;
    QTest::newRow("5,000,000 mm cube in the middle") << 5e6 << -2.5e6 << false;
    QTest::newRow("10 mm cube 3 km away") << 10.0 << 3e6 << false;
    QTest::newRow("10 mm cube at the engine's edge") << 10.0 << 2147473.0 << true;
    QTest::newRow("10 mm cube 1 mm past it") << 10.0 << 2147474.0 << false;
  }

  void placementRefusesCoordinatesBeyondTheEngine()
  {
    QFETCH(double, size);
    QFETCH(double, left);
    QFETCH(bool, placed);
    std::vector<Volume> volumes{makeBoxes({{0, 0, 0, 10, 10, 10}})};
    for (VolumeVertex& vertex : volumes.front().vertices) {
      vertex.loadedPos = FPoint3(vertex.loadedPos.x * size / 10, vertex.loadedPos.y, vertex.loadedPos.z);
    }
    const std::vector<VolumeVertex> before = volumes.front().vertices;
    const HeadlessHost::LoadedBox box = HeadlessHost::loadedBox(volumes);
    QCOMPARE(HeadlessHost::placeOnBed(volumes, box, left, 100), placed);
    const std::vector<VolumeVertex>& after = volumes.front().vertices;
    for (std::size_t i = 0; i < after.size(); ++i) {
      const double x = (before[i].loadedPos.x + left) * 1000;
      QCOMPARE(after[i].worldPos.x, placed ? std::int32_t(x) : before[i].worldPos.x);
    }
  }

  // A printer model of one cartridge has nothing to wipe: a profile imported with the tower
  // on slices as one with it off, and the other model's tower is still printed.
  void wipeTowerOnlyWithTwoCartridges_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("tower");
    QTest::newRow("one cartridge") << "TP-100" << false;
    QTest::newRow("two cartridges") << "TP-200" << true;
  }

  void wipeTowerOnlyWithTwoCartridges()
  {
    QFETCH(QString, model);
    QFETCH(bool, tower);
    const QString path = environment.dataFile("tower.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("wipe_tower_enabled(0=False,1=True): 1\n");
    file.close();
    SliceRig rig;
    QVERIFY(rig.loadPrinter(model));
    rig.host.addModel(boxAt(105, 100, 3, 3, 3));
    QVERIFY(ProfileControl(&rig.host.sliceProfiles, &rig.host.commonProfile, &rig.configs).importProfile(path, 0));
    QVERIFY(rig.host.commonProfile.wipe_tower_enabled.value);
    QByteArray gcode;
    QVERIFY2(rig.slice(&gcode), qPrintable(rig.failedStep));
    QCOMPARE(gcode.contains(";TYPE:WIPE_TOWER"), tower);
  }

  // The wipe tower's thinning fill above layer 6: the spacing of lines of the edge
  // width at the layer's percentage, with no overflow for widths no int can hold.
  void wipeTowerLineSpacingStaysInRange_data()
  {
    QTest::addColumn<double>("lineWidth");  // mm
    QTest::addColumn<int>("fill");          // percent
    QTest::addColumn<int>("spacing");       // micrometres
    const int widest = std::numeric_limits<int>::max();
    QTest::newRow("0.4 mm at 100 %") << 0.4 << 100 << 400;
    QTest::newRow("0.4 mm at 20 %") << 0.4 << 20 << 2000;
    QTest::newRow("0.35 mm at 30 %") << 0.35 << 30 << 1166;
    QTest::newRow("the widest that fits") << 2147483.0 << 100 << 2147483000;
    QTest::newRow("300 m at 10 %") << 3e5 << 10 << widest;
    QTest::newRow("1e300 mm") << 1e300 << 100 << widest;
    QTest::newRow("no number") << std::nan("") << 100 << widest;
    QTest::newRow("negative") << -1e12 << 100 << 0;
  }

  void wipeTowerLineSpacingStaysInRange()
  {
    QFETCH(double, lineWidth);
    QFETCH(int, fill);
    QFETCH(int, spacing);
    QCOMPARE(FFFProcessor::wipeTowerLineSpacing(lineWidth, fill), spacing);
  }

  // The headless driver refuses what the engine refuses, with a message and exit code
  // 1, writes nothing, and does so without the memory a support grid over the model's
  // footprint would take: the run is held to 2 GB of address space.
  void slicejobRefusesWhatCannotBePrinted_data()
  {
    QTest::addColumn<QVector<double>>("size");  // mm
    QTest::addColumn<int>("copies");            // the file given that many times
    QTest::addColumn<QString>("message");
    QTest::newRow("taller than the printer")
        << QVector<double>{10, 10, 200} << 1 << "are taller than the printer prints";
    QTest::newRow("2 m cube") << QVector<double>{2000, 2000, 2000} << 1 << "are wider or deeper than the bed";
    QTest::newRow("1,000,000 mm cube") << QVector<double>{1e6, 1e6, 1e6} << 1 << "are wider or deeper than the bed";
    // The readers take no coordinate beyond 1,000,000 mm; a row of such files reaches
    // past what the engine's micrometres hold.
    QTest::newRow("five 1,000,000 mm slabs in a row")
        << QVector<double>{1e6, 10, 10} << 5 << "beyond what the engine's coordinates hold";
    QTest::newRow("needle") << QVector<double>{0.1, 0.1, 10} << 1 << "Nothing of the models would be printed";
  }

  void slicejobRefusesWhatCannotBePrinted()
  {
    QFETCH(QVector<double>, size);
    QFETCH(int, copies);
    QFETCH(QString, message);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    QSKIP("The sanitizers reserve terabytes of address space, more than the 2 GB this run is held to");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    QSKIP("The sanitizers reserve terabytes of address space, more than the 2 GB this run is held to");
#endif
#endif
    const QString tool = tavikp::test::buildDir() + "/bin/slicejob";
    if (!QFileInfo(tool).isExecutable()) QSKIP("slicejob is not built in this build folder");
    QTemporaryDir folder;
    const QString model = folder.filePath("model.stl");
    QVERIFY(writeBoxStl(model, size[0], size[1], size[2]));
    const QString output = folder.filePath("model.gcode");

    QProcess process;
    QStringList arguments{"--as=2147483648", "--", tool, "slice"};
    for (int i = 0; i < copies; ++i) arguments << model;
    arguments << "--printer"
              << "TP-100"
              << "-o" << output;
    process.start("prlimit", arguments);
    QVERIFY(process.waitForFinished(120000));
    const QByteArray report = process.readAllStandardError();
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(report.contains(message.toUtf8()), report.constData());
    QVERIFY(!QFileInfo::exists(output));
  }
};

TAVIKP_REGISTER_TEST(SliceSequenceTest);
#include "SliceSequenceTest.moc"
