#include "tests/support/TestSupport.h"

#include "common/commonDialog.h"
#include "common/PathFinder.h"
#include "profile/Profile.h"
#include "profile/ProfileCheck.h"
#include "profile/ProfileControl.h"
#include "tests/engine/SliceTestSupport.h"
#include "tests/support/ScopedThreads.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>

using tavikp::slicetest::boxAt;
using tavikp::slicetest::commandWords;
using tavikp::slicetest::SliceRig;
using tavikp::slicetest::wordValue;

namespace {

// How the temperature entries of a profile carry their ranges.
enum class Ranges {
  Shipped,  // as the installed file writes them
  None,     // the value alone
  Zero,     // the value with 0 and 0, what an older save of this program wrote for none
};

const QByteArrayList temperatureKeys{"print_temperature", "print_bed_temperature", "operating_standby_temperature",
                                     "initial_standby_temperature"};

// The profile text with the temperature lines' ranges written as ranges says.
QByteArray withRanges(const QByteArray& text, Ranges ranges)
{
  if (ranges == Ranges::Shipped) return text;
  QByteArrayList lines = text.split('\n');
  for (QByteArray& line : lines) {
    const int colon = line.indexOf(':');
    if (colon < 0) continue;
    const QByteArray key = line.left(colon);
    if (std::none_of(temperatureKeys.begin(), temperatureKeys.end(),
                     [&](const QByteArray& name) { return key == name || key.startsWith(name + '('); }))
      continue;
    const QByteArrayList fields = line.mid(colon + 1).simplified().split(' ');
    line = line.left(colon + 1) + ' ' + fields.value(0) + (ranges == Ranges::Zero ? " 0 0" : "");
  }
  return lines.join('\n');
}

// The first line of the job that runs a nozzle colder than floor: an extruding move (X or
// Y with E beyond the last E) while the active nozzle's last target is below it, or an
// M109 that waits for less. Empty when there is none. Read up to a switch to relative
// positioning, where the end code parks the head.
QString coldPrinting(const QByteArray& gcode, double floor)
{
  std::map<int, double> target;  // by nozzle: the last temperature set, °C
  int active = 0;                // a printer starts on its first nozzle
  double e = 0;
  const QList<QByteArray> lines = gcode.split('\n');
  for (int n = 0; n < lines.size(); ++n) {
    const QList<QByteArray> words = commandWords(lines.at(n));
    const QByteArray& command = words.front();
    const QString where = QStringLiteral("line %1: %2").arg(n + 1).arg(QString::fromUtf8(lines.at(n)));
    double v = 0;
    if (command == "G91") break;
    if (command.size() > 1 && command.at(0) == 'T') {
      active = command.mid(1).toInt();
    } else if (command == "M104" || command == "M109") {
      const int nozzle = wordValue(words, 'T', &v) ? int(v) : active;
      if (!wordValue(words, 'S', &v)) continue;
      target[nozzle] = v;
      if (command == "M109" && v < floor) return where;
    } else if (command == "G92") {
      if (wordValue(words, 'E', &v)) e = v;
    } else if (command == "G0" || command == "G1") {
      double xy = 0;
      const bool moves = wordValue(words, 'X', &xy) || wordValue(words, 'Y', &xy);
      if (!wordValue(words, 'E', &v)) continue;
      if (moves && v > e && target[active] < floor)
        return where + QStringLiteral(" (nozzle %1 at %2)").arg(active).arg(target[active]);
      e = v;
    }
  }
  return QString();
}

}  // namespace

// The nozzle that prints is hot, whatever profile the job comes from: every shipped
// profile and easy-mode preset of both printer models, with each adhesion, the raft's
// temperature control on and off, and the temperature entries with the range they ship
// with, with none and with 0 0.
class NozzleTemperatureGCodeTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { commonDialog::setNonInteractive(true); }
  void cleanupTestCase() { Profile::machineProfile = MachineData(); }

  void everyExtrudingMoveRunsOnAHotNozzle_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("adhesion");
    QTest::addColumn<bool>("raftControl");
    QTest::addColumn<int>("ranges");
    const char* adhesionNames[] = {"none", "skirt", "brim", "raft"};
    const std::pair<Ranges, const char*> rangeForms[] = {
        {Ranges::Shipped, "shipped ranges"}, {Ranges::None, "no ranges"}, {Ranges::Zero, "ranges 0 0"}};
    for (const QString model : {"TP-100", "TP-200"}) {
      const QDir folder(PathFinder::PathInApplicationOwnDirectory(QStringLiteral("profile")) + '/' + model);
      const QStringList files = folder.entryList({QStringLiteral("profile_setting_*.ini")}, QDir::Files, QDir::Name);
      QVERIFY(files.size() >= 10);
      for (const QString& file : files)
        for (int adhesion = 0; adhesion < 4; ++adhesion)
          for (const bool raftControl : {true, false})
            for (const auto& [ranges, rangeName] : rangeForms)
              QTest::addRow("%s %s, %s, raft temperature control %s, %s", qPrintable(model), qPrintable(file),
                            adhesionNames[adhesion], raftControl ? "on" : "off", rangeName)
                  << model << file << adhesion << raftControl << int(ranges);
    }
  }

  void everyExtrudingMoveRunsOnAHotNozzle()
  {
    QFETCH(QString, model);
    QFETCH(QString, file);
    QFETCH(int, adhesion);
    QFETCH(bool, raftControl);
    QFETCH(int, ranges);
    double floor = 0, hottest = 0;
    QVERIFY(ProfileCheck::offered("print_temperature", 0, &floor, &hottest));

    // A job's G-code is the same on any number of threads; one keeps the table quick on a
    // busy machine, where starting a thread team costs more than slicing a small cube.
    tavikp::test::ScopedThreads oneThread(1);
    SliceRig rig;
    Profile::params[1] = model;
    ProfileControl control;
    QVERIFY(control.loadProfileByMachine(QStringLiteral("easy"), true, &rig.host.sliceProfiles, &rig.host.commonProfile,
                                         &rig.configs));
    QFile shipped(PathFinder::PathInApplicationOwnDirectory(QStringLiteral("profile")) + '/' + model + '/' + file);
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QTemporaryDir work;
    QFile written(work.filePath(file));
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write(withRanges(shipped.readAll(), Ranges(ranges)));
    written.close();
    // Fresh records, as a profile read into a cartridge that held none before.
    for (SliceProfile& profile : rig.host.sliceProfiles) {
      profile = SliceProfile();
      QVERIFY(profile.SetProfileDataDefault2(written.fileName().toUtf8().constData()));
      profile.platform_adhesion.value = adhesion;
      profile.raft_temperature_control.value = raftControl;
    }
    control.generateCommonProfileFromSliceProfile(&rig.host.sliceProfiles, &rig.host.commonProfile, adhesion, 0, -1, -1,
                                                  {});
    if (rig.host.sliceProfiles.size() == 1) {
      rig.host.addModel(boxAt(105, 100, 3, 3, 3));
    } else {
      rig.host.addModel(boxAt(105, 100, 3, 3, 3, 0));
      rig.host.addModel(boxAt(125, 100, 3, 3, 3, 1));
    }
    QByteArray gcode;
    QVERIFY2(rig.slice(&gcode), qPrintable(rig.failedStep));
    const QString cold = coldPrinting(gcode, floor);
    QVERIFY2(cold.isEmpty(), qPrintable(cold));
  }
};

TAVIKP_REGISTER_TEST(NozzleTemperatureGCodeTest);
#include "NozzleTemperatureGCodeTest.moc"
