#include "tests/support/TestSupport.h"

#include "common/commonDialog.h"
#include "engine/HeadlessHost.h"
#include "model/ModelIO.h"
#include "tests/engine/SliceTestSupport.h"

#include <QDir>

#include <algorithm>
#include <cmath>

using tavikp::slicetest::boxAt;
using tavikp::slicetest::headerFacts;
using tavikp::slicetest::replay;
using tavikp::slicetest::Replay;
using tavikp::slicetest::SliceRig;

namespace {

// A model file stood in the middle of the loaded printer's bed.
bool placeFile(const QString& path, SliceRig& rig)
{
  std::vector<Volume> volumes;
  ModelIO reader;
  if (!reader.loadModel(path.toUtf8().constData(), volumes) || volumes.size() != 1) return false;
  if (!HeadlessHost::placeInMiddle(volumes)) return false;
  Volume& volume = volumes.front();
  volume.min();
  volume.max();
  rig.host.addModel(volume);
  return true;
}

// "hhhh:mm:ss" in seconds.
int secondsOf(const QString& text)
{
  const QStringList fields = text.split(':');
  return fields.size() == 3 ? fields[0].toInt() * 3600 + fields[1].toInt() * 60 + fields[2].toInt() : -1;
}

// The lowest Z written from the line that first chooses a cartridge (the body's start
// when the header chose it, as for a raft) up to and with the print's first extruding
// move, mm; -1 when either is missing.
double lowestZUpToFirstExtrusion(const QByteArray& gcode, bool chosenInHeader)
{
  bool chosen = chosenInHeader;
  double lowest = 1e9;
  for (QByteArray line : tavikp::slicetest::bodyLines(gcode)) {
    const int comment = line.indexOf(';');
    if (comment >= 0) line.truncate(comment);
    const QList<QByteArray> words = line.trimmed().split(' ');
    const QByteArray& command = words.front();
    if (!chosen) {
      chosen = command.size() > 1 && command.at(0) == 'T';
      continue;
    }
    if (command != "G0" && command != "G1") continue;
    bool moves = false, extrudes = false;
    for (const QByteArray& word : words) {
      if (word.startsWith('Z')) lowest = std::min(lowest, word.mid(1).toDouble());
      moves = moves || word.startsWith('X') || word.startsWith('Y');
      extrudes = extrudes || word.startsWith('E');
    }
    if (moves && extrudes) return lowest;
  }
  return -1;
}

// Moves no printer should be sent, from the file's first line up to a switch to relative
// positioning (where the end code parks the head): a feed rate of 0 or less, which
// stalls the move or is refused, and a height below the bed.
QStringList motionFaults(const QByteArray& gcode)
{
  QStringList faults;
  const QList<QByteArray> lines = gcode.split('\n');
  for (int n = 0; n < lines.size(); ++n) {
    QByteArray line = lines.at(n);
    const int comment = line.indexOf(';');
    if (comment >= 0) line.truncate(comment);
    const QList<QByteArray> words = line.simplified().split(' ');
    const QByteArray& command = words.front();
    if (command == "G91") break;
    if (command != "G0" && command != "G1") continue;
    for (const QByteArray& word : words) {
      const bool feed = word.startsWith('F'), height = word.startsWith('Z');
      if (!feed && !height) continue;
      bool ok = false;
      const double value = word.mid(1).toDouble(&ok);
      if (!ok || (feed && value <= 0) || (height && value < 0))
        faults.append(QStringLiteral("line %1: %2").arg(n + 1).arg(QString::fromUtf8(lines.at(n))));
    }
  }
  return faults;
}

}  // namespace

// Properties every real G-code file must have, replayed move by move.
class GCodeConsistencyTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { commonDialog::setNonInteractive(true); }
  void realGCodeIsConsistent_data();
  void realGCodeIsConsistent();
};

void GCodeConsistencyTest::realGCodeIsConsistent_data()
{
  QTest::addColumn<QString>("modelFile");
  QTest::addColumn<int>("adhesion");
  QTest::addColumn<double>("hop");  // retraction Z hop, mm
  QTest::newRow("10 mm cube, brim") << QString() << 2 << 0.0;
  QTest::newRow("10 mm cube, skirt") << QString() << 1 << 0.0;
  QTest::newRow("10 mm cube, skirt, retraction hop 0.5 mm") << QString() << 1 << 0.5;
  QTest::newRow("10 mm cube, no adhesion") << QString() << 0 << 0.0;
  QTest::newRow("10 mm cube, raft") << QString() << 3 << 0.0;
  QTest::newRow("10 mm cube, raft, retraction hop 0.5 mm") << QString() << 3 << 0.5;
  QTest::newRow("benchmark model") << QStringLiteral("benchmark model") << 2 << 0.0;
}

void GCodeConsistencyTest::realGCodeIsConsistent()
{
  QFETCH(QString, modelFile);
  QFETCH(int, adhesion);
  QFETCH(double, hop);
  SliceRig rig;
  QVERIFY(rig.loadPrinter("TP-100"));
  rig.host.commonProfile.platform_adhesion.value = adhesion;
  for (SliceProfile& profile : rig.host.sliceProfiles) profile.retraction_hop.value = hop;
  if (adhesion == 3) {
    // The factory raft's first-layer air gap (0.25 mm) exceeds a layer, so its layer 1
    // lies below layer 0 as the raft rule puts it, which the replay reports as Z falling.
    rig.host.commonProfile.raft_airgap_layer0.value = 0;
    for (SliceProfile& profile : rig.host.sliceProfiles) profile.raft_airgap_layer0.value = 0;
  }
  if (modelFile.isEmpty()) {
    rig.host.addModel(boxAt(105, 100, 10, 10, 10));
  } else {
    TAVIKP_BENCH_MODEL(model);
    QVERIFY(placeFile(model.path, rig));
  }
  QByteArray gcode;
  QVERIFY2(rig.slice(&gcode), qPrintable(rig.failedStep));

  const Replay moves = replay(gcode);
  QVERIFY2(moves.faults.isEmpty(), qPrintable(moves.faults.value(0)));
  const QStringList motion = motionFaults(gcode);
  QVERIFY2(motion.isEmpty(), qPrintable(motion.value(0)));
  // With a raft the first layer printed is the raft's base.
  const bool raft = adhesion == 3;
  const ConfigSettings& c = rig.configs.front();
  const double firstLayer = (raft ? c.raftBaseThickness : c.initialLayerThickness) / 1000.0;
  QVERIFY(firstLayer > 0);
  const double lowest = lowestZUpToFirstExtrusion(gcode, raft);
  QVERIFY2(lowest >= firstLayer - 1e-9,
           qPrintable(QString("Z %1 under the first layer's %2").arg(lowest).arg(firstLayer)));
  QVERIFY2(moves.minX >= 0 && moves.maxX <= 210 && moves.minY >= 0 && moves.maxY <= 200,
           qPrintable(QString("X %1..%2 Y %3..%4").arg(moves.minX).arg(moves.maxX).arg(moves.minY).arg(moves.maxY)));

  const QMap<QString, QString> facts = headerFacts(gcode);
  const double filament = moves.filament.count(0) ? moves.filament.at(0) : 0.0;
  QVERIFY(filament > 100);
  const double header = facts.value("ESTIMATION_FILAMENT_CARTRIDGE_0").toDouble();
  QVERIFY2(std::fabs(header - filament) <= 0.01 * filament,
           qPrintable(QString("header %1 mm, moves %2 mm").arg(header).arg(filament)));
  QCOMPARE(facts.value("ESTIMATION_FILAMENT").toDouble(), header);
  // Nothing is extruded before the first cartridge is chosen.
  QVERIFY(moves.filament.count(-1) == 0 || moves.filament.at(-1) == 0);

  const double seconds = rig.processor.gcode.getTotalPrintTime();
  QVERIFY(seconds > 60);
  QCOMPARE(secondsOf(facts.value("ESTIMATION_TIME")), static_cast<int>(seconds));
}

TAVIKP_REGISTER_TEST(GCodeConsistencyTest);
#include "GCodeConsistencyTest.moc"
