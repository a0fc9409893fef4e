#include "tests/support/TestSupport.h"

#include "common/commonDialog.h"
#include "profile/Profile.h"
#include "profile/SliceProfileForCommon.h"
#include "tests/engine/SliceTestSupport.h"
#include "tests/support/ScopedThreads.h"

#include <QFile>

#include <vector>

using tavikp::enginetest::makeBoxes;
using tavikp::slicetest::boxAt;
using tavikp::slicetest::nozzleHeaters;
using tavikp::slicetest::NozzleReplay;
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

    const char* const partNames[] = {"", "model on 1", "model on 2", "a model on each"};
    for (const int parts : {OnFirst, OnSecond, OnBoth})
      for (const int support : {-1, 0, 1})
        for (int adhesion = 0; adhesion < 4; ++adhesion)
          for (const int adhesionCartridge : {0, 1}) {
            if (adhesion == 0 && adhesionCartridge == 1) continue;
            for (const bool overhang : {true, false})
              QTest::addRow("TP-200, %s, %s, %s on %d, %s", partNames[parts],
                            support < 0    ? "no support"
                            : support == 0 ? "support on 1"
                                           : "support on 2",
                            adhesionNames[adhesion], adhesionCartridge + 1,
                            overhang ? "plate needs support" : "plate needs none")
                  << "TP-200" << parts << support << adhesion << adhesionCartridge << overhang << -1;
          }
    for (const int start : {0, 1})
      for (const int adhesion : {1, 3})
        QTest::addRow("TP-200, coloured layers from cartridge %d, %s on 1", start + 1, adhesionNames[adhesion])
            << "TP-200" << int(OnFirst) << 0 << adhesion << 0 << true << start;
    for (const int support : {-1, 0})
      for (int adhesion = 0; adhesion < 4; ++adhesion)
        QTest::addRow("TP-100, %s, %s", support < 0 ? "no support" : "support", adhesionNames[adhesion])
            << "TP-100" << int(OnFirst) << support << adhesion << 0 << true << -1;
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

    // A job's G-code is the same on any number of threads; one keeps the table quick.
    tavikp::test::ScopedThreads oneThread(1);
    SliceRig rig;
    QVERIFY(rig.loadPrinter(printer));
    SliceProfileForCommon& common = rig.host.commonProfile;
    common.platform_adhesion.value = adhesion;
    common.adhesion_cartridge_index.value = adhesionCartridge;
    common.support_placement.value = support < 0 ? 0 : 2;
    common.support_cartridge_index.value = std::max(support, 0);

    const int first = parts == OnSecond ? 1 : 0;
    rig.host.addModel(overhang ? slabOnPillar(100, 100, first) : boxAt(100, 100, 8, 8, 4, first));
    if (parts == OnBoth) rig.host.addModel(boxAt(125, 100, 6, 6, 4, 1));
    if (colouredStart >= 0) {
      rig.host.coloredLayer = true;
      const int other = 1 - colouredStart;
      rig.host.coloredLayerList = {ColoredLayer(-10, colouredStart), ColoredLayer(8, other), ColoredLayer(10000, 0)};
      rig.host.cartridgeLayerList = rig.host.coloredLayerList;
    }

    QByteArray gcode;
    QVERIFY2(rig.slice(&gcode), qPrintable(rig.failedStep));
    const NozzleReplay replay = replayNozzles(gcode, nozzleHeaters(rig.configs), true);
    if (qEnvironmentVariableIsSet("DUMPG")) {
      QFile f(QString::fromUtf8(qgetenv("DUMPG")) + "/" + QString::fromUtf8(QTest::currentDataTag()).replace(' ', '_').replace(',', "") + ".gcode");
      f.open(QIODevice::WriteOnly); f.write(gcode);
    }
    for (const auto& w : replay.waits) qInfo("WAIT|%s|line %d T%d section %d at %.1f,%.1f standing %.1f", QTest::currentDataTag(), w.line, w.nozzle, w.section, w.x, w.y, w.standing);
    qInfo("STAT|%s|%d|%.1f|%.1f|%s", QTest::currentDataTag(), int(replay.waits.size()), replay.standing, replay.time,
          qPrintable(tavikp::slicetest::headerFacts(gcode).value("ESTIMATION_TIME")));
    QVERIFY2(replay.faults.isEmpty(), qPrintable(replay.faults.join('\n')));

    // The nozzles laid what the job asks of them, so the rules above were put to work.
    const auto lays = [&](int nozzle) {
      const auto found = replay.linesLaid.find(nozzle);
      return found != replay.linesLaid.end() && found->second > 0;
    };
    QVERIFY(lays(first));
    if (parts == OnBoth || colouredStart >= 0) QVERIFY(lays(1 - first));
    if (adhesion == 3) QVERIFY(lays(printer == "TP-100" ? 0 : adhesionCartridge));
  }
};

TAVIKP_REGISTER_TEST(PrintingNozzlesGCodeTest);
#include "PrintingNozzlesGCodeTest.moc"
