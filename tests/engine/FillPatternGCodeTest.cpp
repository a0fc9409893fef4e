#include "tests/support/TestSupport.h"

#include "common/commonDialog.h"
#include "tests/engine/SliceTestSupport.h"

#include <QLineF>
#include <QSet>

#include <cmath>

using tavikp::enginetest::makeT;
using tavikp::slicetest::bodyLines;
using tavikp::slicetest::boxAt;
using tavikp::slicetest::SliceRig;

namespace {

// The extruding moves of one path type on one layer of a G-code file, in millimetres.
QList<QLineF> extrusions(const QByteArray& gcode, int layer, const QByteArray& type)
{
  QList<QLineF> lines;
  double x = 0, y = 0, e = 0;
  bool inLayer = false, inType = false;
  const QByteArray layerLine = ";LAYER:" + QByteArray::number(layer);
  for (const QByteArray& line : bodyLines(gcode)) {
    if (line.startsWith(";LAYER:")) inLayer = line == layerLine;
    if (line.startsWith(";TYPE:")) inType = line.mid(6) == type;
    const QList<QByteArray> words = line.left(line.indexOf(';') < 0 ? line.size() : line.indexOf(';')).split(' ');
    const QByteArray& command = words.front();
    if (command != "G0" && command != "G1" && command != "G92") continue;
    double nx = x, ny = y, ne = e;
    for (const QByteArray& word : words.mid(1)) {
      if (word.startsWith('X')) nx = word.mid(1).toDouble();
      if (word.startsWith('Y')) ny = word.mid(1).toDouble();
      if (word.startsWith('E')) ne = word.mid(1).toDouble();
    }
    if (command == "G1" && inLayer && inType && ne > e && (nx != x || ny != y)) lines.append(QLineF(x, y, nx, ny));
    x = nx;
    y = ny;
    e = ne;
  }
  return lines;
}

// Whether the move passes within distance of the line y = level, or across it.
bool nearLevel(const QLineF& move, double level, double distance)
{
  const double low = std::min(move.y1(), move.y2()), high = std::max(move.y1(), move.y2());
  return high > level - distance && low < level + distance;
}

// The direction of a move in whole degrees, 0 to 179.
int directionOf(const QLineF& move)
{
  double angle = std::atan2(move.dy(), move.dx()) * 180 / M_PI;
  while (angle < 0) angle += 180;
  return static_cast<int>(std::lround(angle)) % 180;
}

// A rig on the printer whose cartridges print with the given fill patterns at 20 %.
bool loadWithPatterns(SliceRig& rig, const QString& printer, const QList<int>& patterns)
{
  if (!rig.loadPrinter(printer)) return false;
  for (int i = 0; i < patterns.size() && i < static_cast<int>(rig.host.sliceProfiles.size()); ++i) {
    rig.host.sliceProfiles[static_cast<std::size_t>(i)].infill_pattern.value = patterns.at(i);
    rig.host.sliceProfiles[static_cast<std::size_t>(i)].fill_density.value = 20;
  }
  rig.host.commonProfile.platform_adhesion.value = 0;
  return true;
}

}  // namespace

// The fill patterns planned for a whole model or support area, sliced end to end.
class FillPatternGCodeTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { commonDialog::setNonInteractive(true); }

  void supportLinesOfEachType_data();
  void supportLinesOfEachType();
  void crystalInfillFillsACube_data();
  void crystalInfillFillsACube();
  void crystalInfillFollowsTheCartridgeThatPrints_data();
  void crystalInfillFollowsTheCartridgeThatPrints();
};

void FillPatternGCodeTest::supportLinesOfEachType_data()
{
  QTest::addColumn<int>("supportType");
  QTest::addColumn<bool>("cutIntoStrips");

  QTest::newRow("grid") << 0 << false;
  QTest::newRow("lines") << 1 << false;
  QTest::newRow("strip-partitioned") << 2 << true;
}

void FillPatternGCodeTest::supportLinesOfEachType()
{
  QFETCH(int, supportType);
  QFETCH(bool, cutIntoStrips);

  SliceRig rig;
  QVERIFY(rig.loadPrinter("TP-100"));
  SliceProfileForCommon& common = rig.host.commonProfile;
  common.platform_adhesion.value = 0;
  common.support_placement.value = 2;
  common.support_pattern.value = supportType;
  common.support_fill_rate.value = 20;
  common.support_interface_enabled.value = false;
  // The arms of the T reach 6 mm to either side of x = 105 at 6 mm height and span
  // y = 98 to 102, across the strip boundary at y = 100 (strips are 20 mm high).
  rig.host.addModel(makeT(105, 100));
  QByteArray gcode;
  QVERIFY2(rig.slice(&gcode), qPrintable(rig.failedStep));
  QVERIFY(gcode.contains("\n;TYPE:SUPPORT\n"));

  for (int layer : {0, 1, 10, 20}) {
    const QList<QLineF> support = extrusions(gcode, layer, "SUPPORT");
    QVERIFY2(support.size() >= 4, qPrintable(QString("layer %1: %2 moves").arg(layer).arg(support.size())));
    int acrossBoundary = 0;
    for (const QLineF& move : support) {
      // Under the arms (grown a little on the first layer), beside the pillar.
      QVERIFY2(move.x1() >= 95 && move.x1() <= 115 && move.y1() >= 96 && move.y1() <= 104,
               qPrintable(QString("layer %1: %2, %3").arg(layer).arg(move.x1()).arg(move.y1())));
      QVERIFY(std::fabs(move.x1() - 105) >= 1.5 || std::fabs(move.y1() - 100) >= 1.5);
      // Strips stop 0.6 mm short of the boundary on either side.
      if (nearLevel(move, 100, 0.59)) ++acrossBoundary;
    }
    if (cutIntoStrips)
      QVERIFY2(acrossBoundary == 0, qPrintable(QString("layer %1: %2 moves").arg(layer).arg(acrossBoundary)));
    else
      QVERIFY(acrossBoundary > 0);
  }
}

void FillPatternGCodeTest::crystalInfillFillsACube_data()
{
  QTest::addColumn<int>("pattern");
  QTest::newRow("Crystal(I)") << 4;
  QTest::newRow("Crystal(II)") << 5;
}

void FillPatternGCodeTest::crystalInfillFillsACube()
{
  QFETCH(int, pattern);

  SliceRig rig;
  QVERIFY(loadWithPatterns(rig, "TP-100", {pattern}));
  rig.host.addModel(boxAt(105, 100, 20, 20, 20));
  QByteArray gcode;
  QVERIFY2(rig.slice(&gcode), qPrintable(rig.failedStep));
  QCOMPARE(rig.processor.infillVoxels.size(), std::size_t(1));
  QVERIFY(rig.processor.infillVoxels.front().hasGrid());

  const int layers = rig.processor.layerCount;
  QVERIFY(layers > 60);
  QSet<int> directions;
  int layersWithFill = 0;
  QList<QLineF> previous;
  int changedLayers = 0;
  for (int layer = 10; layer < layers - 10; ++layer) {
    const QList<QLineF> fill = extrusions(gcode, layer, "FILL");
    if (!fill.isEmpty()) ++layersWithFill;
    for (const QLineF& move : fill) {
      // Inside the walls of the cube.
      for (const QPointF& p : {move.p1(), move.p2()}) {
        QVERIFY2(p.x() > 95.3 && p.x() < 114.7 && p.y() > 90.3 && p.y() < 109.7,
                 qPrintable(QString("layer %1: %2, %3").arg(layer).arg(p.x()).arg(p.y())));
      }
      if (move.length() > 1) directions.insert(directionOf(move));
    }
    if (fill != previous) ++changedLayers;
    previous = fill;
  }
  QCOMPARE(layersWithFill, layers - 20);
  // The tilted grid planes cut every layer along at most three directions, 60 degrees
  // apart, and move with the height.
  QVERIFY2(!directions.isEmpty() && directions.size() <= 3, qPrintable(QString::number(directions.size())));
  for (int a : directions) {
    for (int b : directions) QVERIFY((a - b + 180) % 60 <= 1 || (a - b + 180) % 60 >= 59);
  }
  QVERIFY(changedLayers > (layers - 20) / 2);
}

void FillPatternGCodeTest::crystalInfillFollowsTheCartridgeThatPrints_data()
{
  QTest::addColumn<QList<int>>("modelCartridges");
  QTest::addColumn<bool>("coloredLayers");
  QTest::addColumn<int>("crystalModel");  // index of the model whose fill is crystal

  // Only the second cartridge uses the crystal pattern, the first prints lines.
  QTest::newRow("model of the second cartridge") << QList<int>({0, 1}) << false << 1;
  // The layer list hands every layer of a first-cartridge model to the second cartridge.
  QTest::newRow("coloured layers on the second cartridge") << QList<int>({0}) << true << 0;
}

void FillPatternGCodeTest::crystalInfillFollowsTheCartridgeThatPrints()
{
  QFETCH(QList<int>, modelCartridges);
  QFETCH(bool, coloredLayers);
  QFETCH(int, crystalModel);

  SliceRig rig;
  QVERIFY(loadWithPatterns(rig, "TP-200", {2, 4}));
  rig.host.coloredLayer = coloredLayers;
  if (coloredLayers) rig.host.cartridgeLayerList = {ColoredLayer(-10, 1), ColoredLayer(10000, 0)};
  for (int k = 0; k < modelCartridges.size(); ++k)
    rig.host.addModel(boxAt(90 + 30 * k, 100, 20, 20, 10, modelCartridges.at(k)));
  QByteArray gcode;
  QVERIFY2(rig.slice(&gcode), qPrintable(rig.failedStep));
  QVERIFY(rig.processor.infillVoxels.at(static_cast<std::size_t>(crystalModel)).hasGrid());

  // Crystal lines run in at most three directions, 60 degrees apart; the line fill of
  // the first cartridge runs at 45 and 135 degrees.
  const double left = 80 + 30 * crystalModel, right = left + 20;
  for (int layer : {20, 21, 30}) {
    int crystal = 0;
    for (const QLineF& move : extrusions(gcode, layer, "FILL")) {
      if (move.x1() < left || move.x1() > right || move.length() < 1) continue;
      const int direction = directionOf(move);
      QVERIFY2(direction != 45 && direction != 135, qPrintable(QString("layer %1").arg(layer)));
      ++crystal;
    }
    QVERIFY2(crystal > 0, qPrintable(QString("layer %1").arg(layer)));
  }
}

TAVIKP_REGISTER_TEST(FillPatternGCodeTest);
#include "FillPatternGCodeTest.moc"
