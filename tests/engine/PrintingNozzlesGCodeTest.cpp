#include "tests/support/TestSupport.h"

#include "common/commonDialog.h"
#include "profile/Profile.h"
#include "profile/SliceProfileForCommon.h"
#include "tests/engine/SliceTestSupport.h"
#include "tests/support/ScopedThreads.h"

#include <algorithm>
#include <vector>

using tavikp::enginetest::makeBoxes;
using tavikp::slicetest::boxAt;
using tavikp::slicetest::nozzleHeaters;
using tavikp::slicetest::NozzleReplay;
using tavikp::slicetest::NozzleWait;
using tavikp::slicetest::headerFacts;
using tavikp::slicetest::replayNozzles;
using tavikp::slicetest::SliceRig;

namespace {

// Which cartridges print the models: the first, the second, or one model each.
enum Parts { OnFirst = 1, OnSecond = 2, OnBoth = 3 };

// A slab held up by a pillar, whose overhang needs support down to the plate, printed by
// the cartridge.
Volume slabOnPillar(double x, double y, int cartridge)
{
  Volume volume = makeBoxes({{x - 2, y - 2, 0, 4, 4, 3.1}, {x - 8, y - 8, 3.1, 16, 16, 1.1}});
  volume.parts.front().cartridgeIdx = cartridge;
  return volume;
}

const char* const adhesionNames[] = {"no adhesion", "skirt", "brim", "raft"};

}  // namespace

// A job heats, waits for and cools the nozzles that print it, and leaves the others alone,
// as a printer runs its G-code: whichever cartridge prints the models, the support and the
// skirt, brim or raft, on a plate that needs support and one that does not, and with
// coloured layers starting on either cartridge.
class PrintingNozzlesGCodeTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { commonDialog::setNonInteractive(true); }
  void cleanupTestCase() { Profile::machineProfile = MachineData(); }

  void eachNozzleIsHotAndCooledWhereItPrints_data()
  {
    QTest::addColumn<QString>("printer");
    QTest::addColumn<int>("parts");              // Parts
    QTest::addColumn<int>("support");            // the support's cartridge, -1 for none
    QTest::addColumn<int>("adhesion");           // 0 none, 1 skirt, 2 brim, 3 raft
    QTest::addColumn<int>("adhesionCartridge");  // the cartridge the adhesion names
    QTest::addColumn<bool>("overhang");          // the plate needs support
    QTest::addColumn<int>("colouredStart");      // coloured layers start on this cartridge, -1 for none
    QTest::addColumn<bool>("alternating");       // coloured layers change cartridge every layer, else in blocks
    QTest::addColumn<bool>("tower");             // the wipe tower is laid

    const char* const partNames[] = {"", "model on 1", "model on 2", "a model on each"};
    for (const int parts : {OnFirst, OnSecond, OnBoth})
      for (const int support : {-1, 0, 1})
        for (int adhesion = 0; adhesion < 4; ++adhesion)
          for (const int adhesionCartridge : {0, 1}) {
            if (adhesion == 0 && adhesionCartridge == 1) continue;
            for (const bool overhang : {true, false})
              for (const bool tower : {true, false})
                QTest::addRow("TP-200, %s, %s, %s on %d, %s, %s", partNames[parts],
                              support < 0    ? "no support"
                              : support == 0 ? "support on 1"
                                             : "support on 2",
                              adhesionNames[adhesion], adhesionCartridge + 1,
                              overhang ? "plate needs support" : "plate needs none", tower ? "tower" : "no tower")
                    << "TP-200" << parts << support << adhesion << adhesionCartridge << overhang << -1 << false
                    << tower;
          }
    for (const bool alternating : {false, true})
      for (const int start : {0, 1})
        for (const int adhesion : {1, 3})
          for (const bool tower : {true, false})
            QTest::addRow("TP-200, coloured layers %s from cartridge %d, %s on 1, %s",
                          alternating ? "alternating" : "in blocks", start + 1, adhesionNames[adhesion],
                          tower ? "tower" : "no tower")
                << "TP-200" << int(OnFirst) << 0 << adhesion << 0 << true << start << alternating << tower;
    for (const int support : {-1, 0})
      for (int adhesion = 0; adhesion < 4; ++adhesion)
        QTest::addRow("TP-100, %s, %s", support < 0 ? "no support" : "support", adhesionNames[adhesion])
            << "TP-100" << int(OnFirst) << support << adhesion << 0 << true << -1 << false << true;
  }

  void eachNozzleIsHotAndCooledWhereItPrints()
  {
    QFETCH(QString, printer);
    QFETCH(int, parts);
    QFETCH(int, support);
    QFETCH(int, adhesion);
    QFETCH(int, adhesionCartridge);
    QFETCH(bool, overhang);
    QFETCH(int, colouredStart);
    QFETCH(bool, alternating);
    QFETCH(bool, tower);

    // A job's G-code is the same on any number of threads; one keeps the table quick.
    tavikp::test::ScopedThreads oneThread(1);
    SliceRig rig;
    QVERIFY(rig.loadPrinter(printer));
    SliceProfileForCommon& common = rig.host.commonProfile;
    common.platform_adhesion.value = adhesion;
    common.adhesion_cartridge_index.value = adhesionCartridge;
    common.support_placement.value = support < 0 ? 0 : 2;
    common.support_cartridge_index.value = std::max(support, 0);
    common.wipe_tower_enabled.value = tower;

    const int first = parts == OnSecond ? 1 : 0;
    rig.host.addModel(overhang ? slabOnPillar(100, 100, first) : boxAt(100, 100, 8, 8, 4, first));
    if (parts == OnBoth) rig.host.addModel(boxAt(125, 100, 6, 6, 4, 1));
    if (colouredStart >= 0) {
      rig.host.coloredLayer = true;
      const int other = 1 - colouredStart;
      rig.host.coloredLayerList = {ColoredLayer(-10, colouredStart), ColoredLayer(8, other), ColoredLayer(10000, 0)};
      if (alternating) {
        // A layer each, over the plate's 4.2 mm.
        rig.host.coloredLayerList = {ColoredLayer(-10, colouredStart)};
        for (int layer = 1; layer < 30; ++layer)
          rig.host.coloredLayerList.push_back(ColoredLayer(layer, layer % 2 == 0 ? colouredStart : other));
        rig.host.coloredLayerList.push_back(ColoredLayer(10000, 0));
      }
      rig.host.cartridgeLayerList = rig.host.coloredLayerList;
    }

    QByteArray gcode;
    QVERIFY2(rig.slice(&gcode), qPrintable(rig.failedStep));
    const NozzleReplay replay = replayNozzles(gcode, nozzleHeaters(rig.configs), true);
    qInfo("%d waits, %.0f s standing, %.0f s replayed, header %s", int(replay.waits.size()), replay.standing,
          replay.time, qPrintable(headerFacts(gcode).value(QStringLiteral("ESTIMATION_TIME"))));
    QVERIFY2(replay.faults.isEmpty(), qPrintable(replay.faults.join('\n')));

    // The next nozzle is preheated across layers, so the printer stands only for what no
    // preheat could cover: each nozzle's first use from its initial standby, and once a
    // nozzle back from a standby longer than the layer.
    double bound = 0, reheat = 0;
    for (std::size_t n = 0; n < rig.configs.size(); ++n) {
      const ConfigSettings& c = rig.configs[n];
      const double rate = c.preheatHeatingRate / 1000.0;
      const auto first = std::find_if(replay.waits.begin(), replay.waits.end(),
                                      [n](const NozzleWait& wait) { return wait.nozzle == int(n); });
      if (first != replay.waits.end()) bound += (c.print_temperature - c.initial_standby_temperature) / rate;
      reheat = std::max(reheat, (c.print_temperature - c.operating_standby_temperature) / rate);
    }
    QVERIFY2(replay.standing <= bound + reheat,
             qPrintable(QStringLiteral("%1 s standing, at most %2 s").arg(replay.standing).arg(bound + reheat)));

    // The nozzles laid what the job asks of them, so the rules above were put to work.
    const auto lays = [&](int nozzle) {
      const auto found = replay.linesLaid.find(nozzle);
      return found != replay.linesLaid.end() && found->second > 0;
    };
    QVERIFY(lays(first));
    if (parts == OnBoth || colouredStart >= 0) QVERIFY(lays(1 - first));
    if (adhesion == 3) QVERIFY(lays(printer == "TP-100" ? 0 : adhesionCartridge));
  }

  // The waits a job makes are in the print time its header gives: a nozzle first used
  // from a colder initial standby makes the printer stand longer, by what the replay
  // stands, and the header's time grows by as much.
  void headerTimeCountsTheWaits_data()
  {
    QTest::addColumn<int>("parts");    // Parts
    QTest::addColumn<int>("adhesion");  // 0 none, 3 raft (on cartridge 2)
    QTest::addColumn<bool>("tower");
    QTest::newRow("a model on each, no tower") << int(OnBoth) << 0 << false;
    QTest::newRow("a model on 1 over a raft on 2, tower") << int(OnFirst) << 3 << true;
    QTest::newRow("a model on 1 over a raft on 2, no tower") << int(OnFirst) << 3 << false;
  }

  void headerTimeCountsTheWaits()
  {
    QFETCH(int, parts);
    QFETCH(int, adhesion);
    QFETCH(bool, tower);

    tavikp::test::ScopedThreads oneThread(1);
    const auto job = [&](double initialStandby, NozzleReplay* replay) {
      SliceRig rig;
      if (!rig.loadPrinter(QStringLiteral("TP-200"))) return -1;
      SliceProfileForCommon& common = rig.host.commonProfile;
      common.platform_adhesion.value = adhesion;
      common.adhesion_cartridge_index.value = 1;
      common.support_placement.value = 0;
      common.wipe_tower_enabled.value = tower;
      for (SliceProfile& profile : rig.host.sliceProfiles) profile.initial_standby_temperature.value = initialStandby;
      rig.host.addModel(boxAt(100, 100, 8, 8, 4, 0));
      if (parts == OnBoth) rig.host.addModel(boxAt(125, 100, 6, 6, 4, 1));
      QByteArray gcode;
      if (!rig.slice(&gcode)) return -1;
      *replay = replayNozzles(gcode, nozzleHeaters(rig.configs), true);
      const QStringList time = headerFacts(gcode).value(QStringLiteral("ESTIMATION_TIME")).split(':');
      return time.size() == 3 ? time[0].toInt() * 3600 + time[1].toInt() * 60 + time[2].toInt() : -1;
    };
    NozzleReplay cold, warm;
    const int coldTime = job(120, &cold);
    const int warmTime = job(190, &warm);
    QVERIFY(coldTime > 0 && warmTime > 0);
    // 70 °C more to heat at the first use: the printer stands that much longer.
    const double standing = cold.standing - warm.standing;
    QVERIFY2(standing > 100, qPrintable(QString::number(standing)));
    QVERIFY2(std::abs(coldTime - warmTime - standing) <= 2,
             qPrintable(QStringLiteral("header %1 s against %2 s, the waits differ by %3 s")
                            .arg(coldTime)
                            .arg(warmTime)
                            .arg(standing)));
    QVERIFY2(cold.faults.isEmpty(), qPrintable(cold.faults.join('\n')));
    QVERIFY2(warm.faults.isEmpty(), qPrintable(warm.faults.join('\n')));
  }
};

TAVIKP_REGISTER_TEST(PrintingNozzlesGCodeTest);
#include "PrintingNozzlesGCodeTest.moc"
