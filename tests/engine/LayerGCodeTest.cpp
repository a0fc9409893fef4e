#include "tests/support/TestSupport.h"

#include "common/commonDialog.h"
#include "profile/Profile.h"
#include "profile/ProfileCheck.h"
#include "profile/SliceProfile.h"
#include "tests/engine/SliceTestSupport.h"

#include <QRegularExpression>

#include <cstring>

using tavikp::slicetest::bodyLines;
using tavikp::slicetest::boxAt;
using tavikp::slicetest::headerFacts;
using tavikp::slicetest::printedPart;
using tavikp::slicetest::replay;
using tavikp::slicetest::Replay;
using tavikp::slicetest::SliceRig;

namespace {

// The layer labels after ";LAYER:" and the running numbers after "M532 L", in file order.
struct LayerHeaders {
  QStringList labels;
  QList<int> counters;
};

LayerHeaders layerHeaders(const QByteArray& gcode)
{
  LayerHeaders headers;
  for (const QByteArray& line : bodyLines(gcode)) {
    if (line.startsWith(";LAYER:")) headers.labels.append(QString::fromLatin1(line.mid(7)));
    if (line.startsWith("M532 L")) headers.counters.append(line.mid(6).toInt());
  }
  return headers;
}

// The lines of layer `layer`'s block (from its ";LAYER:" line to the next one).
QList<QByteArray> layerBlock(const QByteArray& gcode, int layer)
{
  QList<QByteArray> block;
  bool inside = false;
  const QByteArray start = ";LAYER:" + QByteArray::number(layer);
  for (const QByteArray& line : bodyLines(gcode)) {
    if (line.startsWith(";LAYER:")) inside = line == start;
    if (inside) block.append(line);
  }
  return block;
}

// The feed rate of the first outer-wall move of a layer block, mm/min; 0 when none.
int firstOuterWallFeedrate(const QList<QByteArray>& block)
{
  static const QRegularExpression feed(QStringLiteral("^G1 F(\\d+) "));
  bool wall = false;
  for (const QByteArray& line : block) {
    if (line.startsWith(";TYPE:")) wall = line == ";TYPE:WALL-OUTER";
    const QRegularExpressionMatch match = feed.match(QString::fromLatin1(line));
    if (wall && match.hasMatch()) return match.captured(1).toInt();
  }
  return 0;
}

// Makes every cartridge print with the given layer heights, in millimetres.
void setLayers(SliceRig& rig, double layer, double firstLayer)
{
  rig.host.commonProfile.layer_height.value = layer;
  rig.host.commonProfile.layer0_thickness.value = firstLayer;
}

}  // namespace

class LayerGCodeTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { commonDialog::setNonInteractive(true); }

  void cubeLayersAreNumberedAfterTheRaft_data();
  void cubeLayersAreNumberedAfterTheRaft();
  void emptySceneWritesOnlyTheStartOfTheBody();
  void firstLayersRampUpTheirSpeed_data();
  void firstLayersRampUpTheirSpeed();
  void fanFollowsTheFirstLayers_data();
  void fanFollowsTheFirstLayers();
  void twoCartridgesChangeToolsAtTheWipeTower();
  void raftFanStepsFollowTheAdhesionInForce_data();
  void raftFanStepsFollowTheAdhesionInForce();
  void choicesTheJobDoesNotMakeReadNothing_data();
  void choicesTheJobDoesNotMakeReadNothing();
  void firstCartridgeAnswersForTheWholeJob_data();
  void firstCartridgeAnswersForTheWholeJob();
  void secondSliceWritesTheFirstsFile_data();
  void secondSliceWritesTheFirstsFile();
  void wipeTowerFollowsTheSharedValuesInForce_data();
  void wipeTowerFollowsTheSharedValuesInForce();
};

void LayerGCodeTest::cubeLayersAreNumberedAfterTheRaft_data()
{
  QTest::addColumn<int>("adhesion");
  QTest::addColumn<int>("surfaceLayers");
  QTest::addColumn<QStringList>("raftLabels");

  QTest::newRow("brim") << 2 << 0 << QStringList();
  QTest::newRow("no adhesion") << 0 << 0 << QStringList();
  QTest::newRow("raft of two surface layers") << 3 << 2 << QStringList({"-3", "-2", "-1_1", "-1_2"});
  QTest::newRow("raft without surface layers") << 3 << 0 << QStringList({"-3", "-2"});
}

void LayerGCodeTest::cubeLayersAreNumberedAfterTheRaft()
{
  QFETCH(int, adhesion);
  QFETCH(int, surfaceLayers);
  QFETCH(QStringList, raftLabels);

  SliceRig rig;
  QVERIFY(rig.loadPrinter("TP-100"));
  setLayers(rig, 0.3, 0.3);
  rig.host.commonProfile.platform_adhesion.value = adhesion;
  rig.host.commonProfile.raft_surface_layers.value = surfaceLayers;
  rig.host.addModel(boxAt(105, 100, 10, 10, 10));
  QByteArray gcode;
  QVERIFY2(rig.slice(&gcode), qPrintable(rig.failedStep));

  // Cut from 0.15 mm every 0.3 mm up to the top at 10 mm.
  const int layers = 33;
  QCOMPARE(rig.processor.layerCount, layers);
  QStringList expectedLabels = raftLabels;
  for (int i = 0; i < layers; ++i) expectedLabels.append(QString::number(i));
  QList<int> expectedCounters;
  for (int n = 1; n <= expectedLabels.size(); ++n) expectedCounters.append(n);

  const LayerHeaders headers = layerHeaders(gcode);
  QCOMPARE(headers.labels, expectedLabels);
  QCOMPARE(headers.counters, expectedCounters);
  QVERIFY(bodyLines(gcode).front() == ";Layer count: 33");
  // Every raft and model layer reached the preview, once.
  QCOMPARE(static_cast<int>(rig.preview.layers.size()), expectedLabels.size());
  QCOMPARE(headerFacts(gcode).value("TOTAL_RAFTLAYER").toInt(), raftLabels.size());
  // Both print-time estimators timed the layers with the TP-100's own limits.
  for (const engine::TimeEstimateCalculator* estimator :
       {&rig.processor.gcode.estimator, &rig.processor.gcode.pathEstimator}) {
    QCOMPARE(estimator->axisSpeedMax[0], 300.0);
    QCOMPARE(estimator->jerkXY, 10.0);
  }

  // Each model layer block opens with its rule line and counter.
  const QList<QByteArray> block = layerBlock(gcode, 5);
  QVERIFY(block.size() > 3);
  QCOMPARE(block.at(1), QByteArray("M532 L" + QByteArray::number(raftLabels.size() + 6)));
  const QList<QByteArray> body = bodyLines(gcode);
  const int at = body.indexOf(";LAYER:5");
  QCOMPARE(body.at(at - 1), QByteArray(";" + QByteArray(71, '-')));
  QCOMPARE(body.at(at - 2), QByteArray());
  QCOMPARE(body.at(at - 3), QByteArray());
}

void LayerGCodeTest::emptySceneWritesOnlyTheStartOfTheBody()
{
  SliceRig rig;
  QVERIFY(rig.loadPrinter("TP-100"));
  rig.host.commonProfile.platform_adhesion.value = 0;
  QByteArray gcode;
  QVERIFY2(rig.slice(&gcode), qPrintable(rig.failedStep));
  QList<QByteArray> body = bodyLines(gcode);
  QCOMPARE(body.at(0), QByteArray(";Layer count: 0"));
  QCOMPARE(body.at(1), QByteArray("G1 F2400 E-6.000000"));
  QVERIFY(!gcode.contains(";LAYER:"));
  QVERIFY(rig.preview.layers.empty());
}

void LayerGCodeTest::firstLayersRampUpTheirSpeed_data()
{
  QTest::addColumn<int>("layer");
  QTest::addColumn<int>("feedrate");
  // From 20 mm/s on layer 0 to 50 mm/s on layer 4, in whole mm/s.
  QTest::newRow("layer 0") << 0 << 20 * 60;
  QTest::newRow("layer 1") << 1 << 27 * 60;
  QTest::newRow("layer 2") << 2 << 35 * 60;
  QTest::newRow("layer 3") << 3 << 42 * 60;
  QTest::newRow("layer 4") << 4 << 50 * 60;
  QTest::newRow("layer 6") << 6 << 50 * 60;
}

void LayerGCodeTest::firstLayersRampUpTheirSpeed()
{
  QFETCH(int, layer);
  QFETCH(int, feedrate);
  SliceRig rig;
  QVERIFY(rig.loadPrinter("TP-100"));
  for (SliceProfile& profile : rig.host.sliceProfiles) {
    profile.inset0_speed.value = 50;
    profile.bottom_layer_speed.value = 20;
    profile.cool_min_layer_time.value = 0;  // no slowing down of small layers
  }
  rig.host.addModel(boxAt(105, 100, 20, 20, 3));
  QByteArray gcode;
  QVERIFY2(rig.slice(&gcode), qPrintable(rig.failedStep));
  QCOMPARE(firstOuterWallFeedrate(layerBlock(gcode, layer)), feedrate);
}

void LayerGCodeTest::fanFollowsTheFirstLayers_data()
{
  QTest::addColumn<int>("layer");
  QTest::addColumn<QByteArray>("fanLine");
  // Regular speed 50 % reached on layer 2 (0.6 mm at 0.3 mm and then 0.2 mm layers).
  QTest::newRow("layer 0: off") << 0 << QByteArray("M107 T0");
  QTest::newRow("layer 1: half of 50 %") << 1 << QByteArray("M106 T0 S63");
  QTest::newRow("layer 2: 50 %") << 2 << QByteArray("M106 T0 S127");
  QTest::newRow("layer 3: unchanged") << 3 << QByteArray();
}

void LayerGCodeTest::fanFollowsTheFirstLayers()
{
  QFETCH(int, layer);
  QFETCH(QByteArray, fanLine);
  SliceRig rig;
  QVERIFY(rig.loadPrinter("TP-100"));
  for (SliceProfile& profile : rig.host.sliceProfiles) {
    profile.fan_enabled.value = true;
    profile.fan_speed_regular.value = 50;
    profile.fan_speed_max.value = 100;
    profile.fan_full_height.value = 0.6;
    profile.cool_min_layer_time.value = 0;
  }
  rig.host.addModel(boxAt(105, 100, 20, 20, 3));
  QByteArray gcode;
  QVERIFY2(rig.slice(&gcode), qPrintable(rig.failedStep));
  QList<QByteArray> fans;
  for (const QByteArray& line : layerBlock(gcode, layer)) {
    if (line.startsWith("M106") || line.startsWith("M107")) fans.append(line);
  }
  QCOMPARE(fans, fanLine.isEmpty() ? QList<QByteArray>() : QList<QByteArray>({fanLine}));
}

void LayerGCodeTest::twoCartridgesChangeToolsAtTheWipeTower()
{
  SliceRig rig;
  QVERIFY(rig.loadPrinter("TP-200"));
  QCOMPARE(rig.host.sliceProfiles.size(), std::size_t(2));
  // A two-part model, split for slicing into one model per part and cartridge.
  rig.host.addModel(boxAt(105, 100, 20, 20, 4, 0));
  rig.host.addModel(boxAt(130, 100, 20, 20, 4, 1));
  QByteArray gcode;
  QVERIFY2(rig.slice(&gcode), qPrintable(rig.failedStep));
  const int layers = rig.processor.layerCount;
  QVERIFY(layers > 10);

  const Replay moves = replay(gcode);
  QVERIFY2(moves.faults.isEmpty(), qPrintable(moves.faults.value(0)));
  // Every layer prints with both cartridges: at least one change per layer after the first.
  QVERIFY2(moves.toolChanges >= layers, qPrintable(QString::number(moves.toolChanges)));
  QVERIFY(moves.minX >= 0 && moves.maxX <= 230 && moves.minY >= 0 && moves.maxY <= 200);

  // The idle nozzle waits at its standby temperature and is heated back for its turn.
  QVERIFY(gcode.contains("M104 T1 S175\t\t;Heat up the 1th nozzle - standby temperature"));
  QVERIFY(gcode.contains("M104 T0 S175\t\t;Heat up the 0th nozzle - standby temperature"));
  QVERIFY(gcode.contains("M104 T1 S205\t\t;Heat up the 1th nozzle - print temperature"));
  QVERIFY(gcode.contains("M104 T0 S205\t\t;Heat up the 0th nozzle - print temperature"));
  // Each layer lists its preheat timing for both cartridges.
  QCOMPARE(gcode.count(";T0 time_preheat (preheat code for T1)  : "), layers);
  QCOMPARE(gcode.count(";T1 time_preheat (preheat code for T0)  : "), layers);
  // Wipe-tower blocks on every layer, each cartridge on its own region.
  for (int layer : {0, 1, layers / 2, layers - 1}) {
    const QList<QByteArray> block = layerBlock(gcode, layer);
    QVERIFY2(block.count(";TYPE:WIPE_TOWER") >= 2, qPrintable(QString::number(layer)));
  }

  const QMap<QString, QString> facts = headerFacts(gcode);
  QCOMPARE(facts.value("USEDNOZZLE"), QString("2"));
  QCOMPARE(facts.value("CARTRIDGE_USED_STATE"), QString("T:T"));
  QVERIFY(facts.value("ESTIMATION_FILAMENT_CARTRIDGE_0").toInt() > 0);
  QVERIFY(facts.value("ESTIMATION_FILAMENT_CARTRIDGE_1").toInt() > 0);
  QVERIFY(!facts.contains("ESTIMATION_FILAMENT"));
}

void LayerGCodeTest::raftFanStepsFollowTheAdhesionInForce_data()
{
  QTest::addColumn<int>("stored");  // the first cartridge's own adhesion type
  QTest::addColumn<int>("chosen");  // the job's, in the common values
  QTest::addColumn<QList<QByteArray>>("firstFans");  // fan lines of layers 0, 1 and 2
  const QList<QByteArray> raft{"M106 T0 S31", "M106 T0 S63", "M106 T0 S255"};
  // Without a raft the print's first extrusion turns the fan on, on layer 0.
  const QList<QByteArray> other{"M106 T0 S31", "M106 T0 S63", "M106 T0 S127"};
  QTest::newRow("raft chosen over a stored brim") << 2 << 3 << raft;
  QTest::newRow("raft chosen, raft stored") << 3 << 3 << raft;
  QTest::newRow("brim chosen over a stored raft") << 3 << 2 << other;
  QTest::newRow("none chosen over a stored raft") << 3 << 0 << other;
}

// On a printer model whose raft base drives only the adhesion cartridge's fan, the fan
// steps of the first layers follow the adhesion the job prints, not the type a
// cartridge's own profile kept from an earlier choice or import.
void LayerGCodeTest::raftFanStepsFollowTheAdhesionInForce()
{
  QFETCH(int, stored);
  QFETCH(int, chosen);
  QFETCH(QList<QByteArray>, firstFans);
  SliceRig rig;
  QVERIFY(rig.loadPrinter("TP-200"));
  QVERIFY(Profile::machineProfile.raft_base_fan_control_enabled.value);
  for (SliceProfile& profile : rig.host.sliceProfiles) profile.platform_adhesion.value = stored;
  rig.host.commonProfile.platform_adhesion.value = chosen;
  rig.host.commonProfile.adhesion_cartridge_index.value = 0;
  rig.host.addModel(boxAt(105, 100, 12, 12, 3, 0));
  QByteArray gcode;
  QVERIFY2(rig.slice(&gcode), qPrintable(rig.failedStep));
  for (int layer = 0; layer < 3; ++layer) {
    QList<QByteArray> fans;
    for (const QByteArray& line : layerBlock(gcode, layer))
      if (line.startsWith("M106") || line.startsWith("M107")) fans.append(line);
    QCOMPARE(fans.join('|'), firstFans.at(layer));
  }
}

void LayerGCodeTest::choicesTheJobDoesNotMakeReadNothing_data()
{
  QTest::addColumn<QString>("printer");
  QTest::addColumn<int>("support");   // placement
  QTest::addColumn<int>("adhesion");  // type
  QTest::addColumn<int>("stored");    // the cartridge both stored indexes name
  // A model of one cartridge prints support and adhesion with it, whatever an old file
  // names; on two, no support means no support cartridge, though the wipe tower's lines
  // once came from it.
  QTest::newRow("TP-100, support and raft on a second cartridge") << "TP-100" << 1 << 3 << 1;
  QTest::newRow("TP-200, no support, wipe tower") << "TP-200" << 0 << 1 << 1;
}

// A cartridge choice the job does not make changes nothing the job prints (the header's
// profile block records it): the engine takes no settings from the cartridge it names.
void LayerGCodeTest::choicesTheJobDoesNotMakeReadNothing()
{
  QFETCH(QString, printer);
  QFETCH(int, support);
  QFETCH(int, adhesion);
  QFETCH(int, stored);
  const auto sliced = [&](int index, QByteArray* gcode) {
    SliceRig rig;
    if (!rig.loadPrinter(printer)) return false;
    // Cartridges that differ, so that settings taken from the wrong one would show.
    for (std::size_t i = 0; i < rig.host.sliceProfiles.size(); ++i) {
      rig.host.sliceProfiles[i].printer_speed.value = 40 + 10 * double(i);
      rig.host.sliceProfiles[i].wall_thickness.value = 0.8 + 0.4 * double(i);
    }
    rig.host.commonProfile.support_placement.value = support;
    rig.host.commonProfile.platform_adhesion.value = adhesion;
    rig.host.commonProfile.support_cartridge_index.value = index;
    rig.host.commonProfile.adhesion_cartridge_index.value = adhesion == 3 ? index : 0;
    rig.host.commonProfile.wipe_tower_enabled.value = true;
    rig.host.addModel(boxAt(105, 100, 12, 12, 3, 0));
    if (rig.host.sliceProfiles.size() > 1) rig.host.addModel(boxAt(130, 100, 12, 12, 3, 1));
    const bool done = rig.slice(gcode);
    if (!done) qWarning("%s", qPrintable(rig.failedStep));
    return done;
  };
  QByteArray first, named;
  QVERIFY(sliced(0, &first));
  QVERIFY(sliced(stored, &named));
  QVERIFY(first.contains(";LAYER:0"));
  QCOMPARE(printedPart(named), printedPart(first));
}

void LayerGCodeTest::firstCartridgeAnswersForTheWholeJob_data()
{
  QTest::addColumn<QString>("key");
  QTest::addColumn<double>("usable");  // a value other than the factory profile's
  QTest::addColumn<int>("record");     // whose settings change
  QTest::addColumn<int>("model");      // the cartridge that prints the model
  const struct {
    const char* key;
    double usable;
  } settings[] = {{"filament_diameter", 2.85}, {"wall_thickness", 0.5}, {"travel_speed", 90}, {"retraction_speed", 33}};
  for (const auto& [key, usable] : settings) {
    for (int record : {0, 1})
      for (int model : {0, 1})
        QTest::addRow("%s of cartridge %d, model on %d", key, record + 1, model + 1) << key << usable << record << model;
  }
}

// Whether the engine reads a setting of a cartridge's settings is told by the G-code two
// usable values give; a slice refuses an unusable value of it exactly then. The first
// cartridge's settings of the whole job are read whether or not it prints, another's
// filament diameter never.
void LayerGCodeTest::firstCartridgeAnswersForTheWholeJob()
{
  QFETCH(QString, key);
  QFETCH(double, usable);
  QFETCH(int, record);
  QFETCH(int, model);
  const SliceProfile::NumericKey* entry = nullptr;
  for (const SliceProfile::NumericKey& k : SliceProfile::numericKeys())
    if (k.name == key.toStdString()) entry = &k;
  QVERIFY(entry && entry->d);
  const auto job = [&](SliceRig& rig, const double* value, bool broken) {
    if (!rig.loadPrinter("TP-200")) return false;
    rig.host.commonProfile.platform_adhesion.value = 2;
    rig.host.commonProfile.adhesion_cartridge_index.value = model;
    rig.host.commonProfile.support_placement.value = 0;
    ProfileDataD& setting = rig.host.sliceProfiles[size_t(record)].*(entry->d);
    if (value) setting.value = *value;
    if (broken) {
      setting.value = 0;
      std::strcpy(setting.unread, "abc");
    }
    rig.host.addModel(boxAt(105, 100, 8, 8, 1.2, model));
    return true;
  };
  SliceRig plain, changed, refused;
  QByteArray first, second;
  QVERIFY(job(plain, nullptr, false) && plain.slice(&first));
  QVERIFY(job(changed, &usable, false) && changed.slice(&second));
  const bool read = printedPart(first) != printedPart(second);
  QVERIFY(job(refused, nullptr, true));
  refused.host.getUsedCartridgeStateFromIndex();
  ProfileCheck::Fault fault;
  const bool usableJob = ProfileCheck::checkSlice(refused.host.sliceProfiles, refused.host.commonProfile,
                                                  Profile::machineProfile, refused.host.usedCartridgeStateFromIndex,
                                                  &fault);
  QCOMPARE(!usableJob, read);
  if (read) {
    QCOMPARE(QString::fromStdString(fault.key), key);
    QCOMPARE(fault.cartridge, record);
  }
}

void LayerGCodeTest::secondSliceWritesTheFirstsFile_data()
{
  QTest::addColumn<QString>("printer");
  QTest::addColumn<QList<int>>("cartridges");  // of the models, one model each
  QTest::newRow("TP-100") << "TP-100" << QList<int>{0};
  // Preheat timing of the idle nozzle on every layer: the time-only estimator's state.
  QTest::newRow("TP-200, both cartridges") << "TP-200" << QList<int>{0, 1};
}

// The same job sliced twice by one engine gives the same file: nothing of the first
// slice's timing (the time-only estimator, the buffered moves) reaches the second.
void LayerGCodeTest::secondSliceWritesTheFirstsFile()
{
  QFETCH(QString, printer);
  QFETCH(QList<int>, cartridges);
  SliceRig rig;
  QVERIFY(rig.loadPrinter(printer));
  double x = 105;
  for (int cartridge : cartridges) {
    rig.host.addModel(boxAt(x, 100, 12, 12, 4, cartridge));
    x += 25;
  }
  QByteArray first, second;
  QVERIFY2(rig.slice(&first), qPrintable(rig.failedStep));
  QVERIFY2(rig.slice(&second), qPrintable(rig.failedStep));
  QVERIFY(first.contains(";LAYER:0"));
  QCOMPARE(second, first);
}

void LayerGCodeTest::wipeTowerFollowsTheSharedValuesInForce_data()
{
  QTest::addColumn<QString>("key");
  QTest::addColumn<double>("kept");  // the first cartridge's own record, left from an earlier choice
  // Thinner than the job's 50 %: the tower's upper layers would be spaced for it.
  QTest::newRow("tower density") << "wipe_tower_fill_density" << 20.0;
  // Another line width for the thinning layers.
  QTest::newRow("nozzle size") << "nozzle_size" << 0.6;
  QTest::newRow("simple mode") << "simple_mode" << 1.0;
}

// The wipe tower's thinning layers are spaced by the shared values in force (the density,
// the nozzle size the line width comes from), whatever the first cartridge's own record
// kept from an earlier choice or import: two histories of one job print the same tower.
void LayerGCodeTest::wipeTowerFollowsTheSharedValuesInForce()
{
  QFETCH(QString, key);
  QFETCH(double, kept);
  const SliceProfile::NumericKey* entry = nullptr;
  for (const SliceProfile::NumericKey& k : SliceProfile::numericKeys())
    if (k.name == key.toStdString()) entry = &k;
  QVERIFY(entry || key == QLatin1String("simple_mode"));
  const auto sliced = [&](bool keptOwn, QByteArray* gcode, int* layers) {
    SliceRig rig;
    if (!rig.loadPrinter("TP-200")) return false;
    rig.host.commonProfile.wipe_tower_enabled.value = true;
    rig.host.commonProfile.wipe_tower_fill_density.value = 50;
    rig.host.commonProfile.nozzle_size.value = 0.4;
    rig.host.commonProfile.simple_mode.value = false;
    SliceProfile& first = rig.host.sliceProfiles.front();
    rig.host.commonProfile.SetSliceProfileDataFromCommon(&first);
    if (keptOwn && !entry)
      first.simple_mode.value = kept != 0;
    else if (keptOwn && entry->d)
      (first.*(entry->d)).value = kept;
    rig.host.addModel(boxAt(105, 100, 12, 12, 5, 0));
    rig.host.addModel(boxAt(130, 100, 12, 12, 5, 1));
    const bool done = rig.slice(gcode);
    if (!done) qWarning("%s", qPrintable(rig.failedStep));
    *layers = rig.processor.layerCount;
    return done;
  };
  QByteArray inForce, history;
  int layers = 0;
  QVERIFY(sliced(false, &inForce, &layers));
  // Past layer 13 the tower thins below the job's density.
  QVERIFY2(layers > 14, qPrintable(QString::number(layers)));
  QVERIFY(inForce.contains(";TYPE:WIPE_TOWER"));
  QVERIFY(sliced(true, &history, &layers));
  QCOMPARE(printedPart(history), printedPart(inForce));
}

TAVIKP_REGISTER_TEST(LayerGCodeTest);
#include "LayerGCodeTest.moc"
