#include "tests/support/TestSupport.h"
#include "tests/support/ScopedThreads.h"

#include "common/commonDialog.h"
#include "engine/StageProgress.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/engine/SliceTestSupport.h"

#include <QScopeGuard>

#include <omp.h>

#include <algorithm>
#include <memory>

using tavikp::enginetest::makeBoxes;
using tavikp::enginetest::makeBridge;
using tavikp::enginetest::makeFrustum;
using tavikp::enginetest::makeT;
using tavikp::enginetest::OutputCapture;
using tavikp::slicetest::SliceRig;

using tavikp::test::manyThreads;
using tavikp::test::ScopedThreads;

namespace {

// A scene to slice: the printer, the common profile's choices and the models.
struct Scene {
  QString printer;
  int adhesion = 0;  // AdhesionType code
  int support = 0;   // support placement: 0 none, 1 from the plate, 2 everywhere
  bool wipeTower = false;
  int infillPattern = -1;    // of every cartridge; -1 keeps the profile's
  QString models;            // see addModels
  bool headLift = false;     // short layers wait with the head lifted aside
  bool guessesFail = false;  // layers planned side by side from a guessed start are planned again
};

}  // namespace

Q_DECLARE_METATYPE(Scene)

namespace {

// "bridge": a slab on two pillars; "bridge+T": that on cartridge 0 and a T on cartridge
// 1 beside it; "bridge+stack": a bridge with two stacked boxes beside it; "cube": a 20 mm
// cube; "stack": three boxes of shrinking size on each other;
// "cone": a 40-sided cone frustum 12 mm high, 24 mm across at the plate and 8 mm at the top.
void addModels(SliceRig& rig, const QString& models)
{
  if (models == "bridge") rig.host.addModel(makeBridge(105, 100));
  if (models == "bridge+T") {
    rig.host.addModel(makeBridge(100, 100));
    rig.host.addModel(makeT(125, 100)).parts[0].cartridgeIdx = 1;
  }
  if (models == "bridge+stack") {
    rig.host.addModel(makeBridge(90, 100));
    rig.host.addModel(makeBoxes({{110, 95, 0, 12, 12, 4}, {112, 97, 4, 8, 8, 6}}));
  }
  if (models == "cube") rig.host.addModel(makeBoxes({{95, 90, 0, 20, 20, 20}}));
  if (models == "cone") rig.host.addModel(makeFrustum(100, 100, 12, 4, 12, 40));
  if (models == "stack")
    rig.host.addModel(makeBoxes({{90, 85, 0, 30, 30, 4}, {95, 90, 4, 20, 20, 4}, {100, 95, 8, 10, 10, 4}}));
}

// The final G-code of the scene sliced with the given thread count; empty on failure.
// plansMade and layers receive the engine's count of layer plans and of layers.
QByteArray sliceWith(const Scene& scene, int threads, QString* failure, int* plansMade, int* layers)
{
  const ScopedThreads scoped(threads);
  SliceRig rig;
  if (!rig.loadPrinter(scene.printer)) {
    *failure = "printer " + scene.printer;
    return QByteArray();
  }
  SliceProfileForCommon& common = rig.host.commonProfile;
  common.platform_adhesion.value = scene.adhesion;
  common.support_placement.value = scene.support;
  common.wipe_tower_enabled.value = scene.wipeTower;
  if (scene.infillPattern >= 0) {
    for (SliceProfile& profile : rig.host.sliceProfiles) {
      profile.infill_pattern.value = scene.infillPattern;
      profile.fill_density.value = 20;
    }
  }
  if (scene.headLift) {
    for (SliceProfile& profile : rig.host.sliceProfiles) {
      profile.cool_head_lift.value = true;
      profile.cool_min_layer_time.value = 30;
    }
  }
  addModels(rig, scene.models);
  QByteArray gcode;
  if (!rig.slice(&gcode)) *failure = rig.failedStep;
  *plansMade = rig.processor.layerPlansMade;
  *layers = rig.processor.layerCount;
  return gcode;
}

// The index of the first line where two texts differ, with both lines.
QString firstDifference(const QByteArray& a, const QByteArray& b)
{
  const QList<QByteArray> la = a.split('\n'), lb = b.split('\n');
  for (int i = 0; i < std::max(la.size(), lb.size()); ++i) {
    const QByteArray x = i < la.size() ? la[i] : "<end>", y = i < lb.size() ? lb[i] : "<end>";
    if (x != y) return QString("line %1: \"%2\" / \"%3\"").arg(i + 1).arg(QString(x), QString(y));
  }
  return QString();
}

// A progress dialog whose Cancel was pressed as it appeared, which counts what the
// stage tells it. The engine asks it only from the thread that started the stage.
struct PressedCancel : StageProgressDialog {
  static QString label;  // the stage whose dialog is cancelled
  static int shown;      // dialogs made for that stage
  static int lastValue;  // the last value it was set to

  bool cancel;
  explicit PressedCancel(bool cancel) : cancel(cancel) {}
  void setValue(int value) override
  {
    if (cancel) lastValue = value;
  }
  bool wasCanceled() const override { return cancel; }

  static std::unique_ptr<StageProgressDialog> create(EngineHost*, const QString& text, int)
  {
    const bool cancel = text == label;
    if (cancel) ++shown;
    return std::make_unique<PressedCancel>(cancel);
  }
};
QString PressedCancel::label;
int PressedCancel::shown = 0;
int PressedCancel::lastValue = -1;

// A progress dialog of the stage named in PressedCancel::label whose Cancel is pressed
// while it shows its last value: the user's click lands as the stage ends, the dialog
// running its events for that value.
struct CancelPressedAtTheEnd : StageProgressDialog {
  const bool named;
  const int maximum;
  bool cancel = false;
  CancelPressedAtTheEnd(bool named, int maximum) : named(named), maximum(maximum) {}
  void setValue(int value) override
  {
    if (named && value == maximum) cancel = true;
  }
  bool wasCanceled() const override { return cancel; }

  static std::unique_ptr<StageProgressDialog> create(EngineHost*, const QString& text, int maximum)
  {
    return std::make_unique<CancelPressedAtTheEnd>(text == PressedCancel::label, maximum);
  }
};

}  // namespace

// The slicing stages share their layers out among the OpenMP threads; what they write
// must not depend on how many there are.
class ParallelSliceTest : public QObject {
  Q_OBJECT

  tavikp::enginetest::SliceTestEnvironment environment;

private slots:
  void initTestCase()
  {
    environment.initTestCase();
    commonDialog::setNonInteractive(true);
  }
  void cleanupTestCase() { environment.cleanupTestCase(); }
  void init() { environment.init(); }
  void cleanup() { environment.cleanup(); }

  // The whole G-code file, byte for byte, sliced on one thread and on several.
  void sameGCodeOnEveryThreadCount_data()
  {
    QTest::addColumn<Scene>("scene");
    QTest::newRow("TP-100, one model, support from the plate, brim") << Scene{"TP-100", 2, 1, false, -1, "bridge"};
    QTest::newRow("TP-100, stacked boxes, grid fill, skirt") << Scene{"TP-100", 1, 0, false, 1, "stack"};
    QTest::newRow("TP-200, two models on two cartridges, support, raft, wipe tower")
        << Scene{"TP-200", 3, 2, true, -1, "bridge+T"};
    // Support everywhere over two models: the grid is filed while the models are sliced.
    QTest::newRow("TP-100, a bridge and stacked boxes, support everywhere")
        << Scene{"TP-100", 1, 2, false, -1, "bridge+stack"};
    QTest::newRow("TP-100, voxel-plane infill Crystal(I)") << Scene{"TP-100", 0, 0, false, 4, "cube"};
    QTest::newRow("TP-100, voxel-plane infill Crystal(II)") << Scene{"TP-100", 0, 0, false, 5, "stack"};
    // Every layer of the stack is short: the head moves aside to wait, and the next layer
    // starts from there.
    QTest::newRow("TP-100, stacked boxes, short layers wait with the head lifted")
        << Scene{"TP-100", 1, 0, false, -1, "stack", true};
    // Every wall of a many-sided cone starts at the corner nearest to where the layer
    // began, and every layer shrinks: where a layer ends follows where it starts.
    QTest::newRow("TP-100, a cone whose layers end where their start leads")
        << Scene{"TP-100", 1, 0, false, -1, "cone", false, true};
  }

  void sameGCodeOnEveryThreadCount()
  {
    QFETCH(Scene, scene);
    QString failure;
    int plansMade = 0, layers = 0;
    const QByteArray one = sliceWith(scene, 1, &failure, &plansMade, &layers);
    QVERIFY2(!one.isEmpty(), qPrintable("one thread: " + failure));
    QVERIFY(one.contains(";LAYER:10\n"));
    if (scene.headLift) QVERIFY(one.count(";Small layer, adding delay of") > 10);
    // One thread plans every layer once, from the end of the layer before.
    QCOMPARE(plansMade, layers);
    // The row of failing guesses shows that plans made from a wrong guess are replaced.
    // Whether a thread plans a layer before the one below it has ended is the scheduler's
    // choice: a busy machine may run the threads one after another, so the slice is
    // repeated until some layer was planned from a guess.
    for (int run = 0; run < (scene.guessesFail ? 20 : 1); ++run) {
      const QByteArray many = sliceWith(scene, manyThreads(), &failure, &plansMade, &layers);
      QVERIFY2(!many.isEmpty(), qPrintable(QString("%1 threads: %2").arg(manyThreads()).arg(failure)));
      QVERIFY2(one == many, qPrintable(firstDifference(one, many)));
      QVERIFY(plansMade >= layers);
      if (plansMade > layers) break;
    }
    if (scene.guessesFail) QVERIFY2(plansMade > layers, qPrintable(QString("%1 plans").arg(plansMade)));
  }

  // Cancel pressed in a stage's dialog as it appears: the stage stops and says so once,
  // however many threads work on it, the run returns false without running the later
  // stages, and the window's slicing flag is cleared. On one thread exactly the stage's
  // first layer is done: the cancel is seen before it, and that layer is still done.
  void cancelStopsEveryThread_data()
  {
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("several");
    for (const bool several : {false, true}) {
      const char* threads = several ? "several threads" : "one thread";
      QTest::newRow(qPrintable(QString("slicing, %1").arg(threads))) << "Generating polygons.." << several;
      QTest::newRow(qPrintable(QString("walls, %1").arg(threads))) << "Generating Inset.." << several;
      QTest::newRow(qPrintable(QString("skins, %1").arg(threads))) << "Generating Skin.." << several;
    }
  }

  // Cancel pressed as a stage's dialog shows its last value is not lost with the dialog:
  // the slice stops there, and the later stages do not run.
  void cancelAtAStagesEndStopsTheSlice_data()
  {
    QTest::addColumn<QString>("label");
    for (const char* label : {"Generating polygons..", "Generating Inset..", "Generating Skin.."})
      QTest::newRow(label) << label;
  }
  void cancelAtAStagesEndStopsTheSlice()
  {
    QFETCH(QString, label);
    PressedCancel::label = label;
    const StageProgressFactory previous = setStageProgressFactory(&CancelPressedAtTheEnd::create);
    const auto restore = qScopeGuard([previous] { setStageProgressFactory(previous); });
    SliceRig rig;
    QVERIFY(rig.loadPrinter("TP-100"));
    rig.host.addModel(makeBoxes({{95, 90, 0, 20, 20, 20}}));
    QVERIFY(rig.processor.setConfig(rig.configs));
    rig.host.setSlicing(true);
    OutputCapture out(1);
    QVERIFY(!rig.processor.processing(false));
    QCOMPARE(rig.host.printingAreaCalls, 0);
  }

  void cancelStopsEveryThread()
  {
    QFETCH(QString, label);
    QFETCH(bool, several);
    const ScopedThreads threads(several ? manyThreads() : 1);
    PressedCancel::label = label;
    PressedCancel::shown = 0;
    PressedCancel::lastValue = -1;
    const StageProgressFactory previous = setStageProgressFactory(&PressedCancel::create);
    const auto restore = qScopeGuard([previous] { setStageProgressFactory(previous); });

    SliceRig rig;
    QVERIFY(rig.loadPrinter("TP-100"));
    // 100 layers of 0.2 mm.
    Volume& model = rig.host.addModel(makeBoxes({{95, 90, 0, 20, 20, 20}}));
    QVERIFY(rig.processor.setConfig(rig.configs));
    rig.host.setSlicing(true);

    OutputCapture out(1);
    const bool completed = rig.processor.processing(false);
    const QByteArray printed = out.text();
    QVERIFY(!completed);
    QCOMPARE(PressedCancel::shown, 1);
    QCOMPARE(printed.count("canceled while generating polygons!"), 1);
    // The cancel stops the stage; the slicing mark stays with the window that set it.
    QVERIFY(rig.host.isSlicing());
    QCOMPARE(PressedCancel::lastValue, rig.processor.layerCount);

    const int layers = rig.processor.layerCount;
    QCOMPARE(layers, 100);
    int sliced = 0, walled = 0, skinned = 0;
    for (const SliceLayer& layer : model.layers) {
      sliced += layer.parts.empty() ? 0 : 1;
      walled += !layer.parts.empty() && !layer.parts[0].insets.empty() ? 1 : 0;
      skinned += !layer.parts.empty() && (!layer.parts[0].skinOutline.empty() || !layer.parts[0].sparseOutline.empty())
                     ? 1
                     : 0;
    }
    // The later stages never ran (the skirt stage tells the window its printing area).
    QCOMPARE(rig.host.printingAreaCalls, 0);
    if (label == "Generating polygons..") {
      QCOMPARE(walled, 0);
      if (!several) QCOMPARE(sliced, 1);
    } else if (label == "Generating Inset..") {
      QCOMPARE(sliced, layers);
      QCOMPARE(skinned, 0);
      // Layer 0's walls come from the first-layer stage; this stage begins at layer 1.
      if (!several) QCOMPARE(walled, 2);
    } else {
      QCOMPARE(walled, layers);
      if (!several) QCOMPARE(skinned, 1);
    }
  }
};

TAVIKP_REGISTER_TEST(ParallelSliceTest);
#include "ParallelSliceTest.moc"
