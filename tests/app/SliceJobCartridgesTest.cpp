#include "tests/app/ModelFiles.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QByteArray readFile(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The profile text with each key's value replaced, its range kept.
QByteArray withValues(QByteArray text, const QMap<QByteArray, QByteArray>& values)
{
  QList<QByteArray> lines = text.split('\n');
  for (QByteArray& line : lines) {
    const int colon = line.indexOf(':');
    if (colon < 0) continue;
    const QByteArray key = line.left(colon);
    for (auto it = values.begin(); it != values.end(); ++it) {
      if (key != it.key() && !key.startsWith(it.key() + '(')) continue;
      QList<QByteArray> fields = line.mid(colon + 1).simplified().split(' ');
      fields[0] = it.value();
      line = key + ": " + fields.join(' ');
    }
  }
  return lines.join('\n');
}

// The cartridge selected when each line of the kind (";TYPE:SUPPORT", ...) is reached.
QSet<int> cartridgesOf(const QByteArray& gcode, const QByteArray& type)
{
  QSet<int> found;
  int active = 0;
  static const QRegularExpression select(QStringLiteral("^T(\\d+)\\b"));
  for (const QByteArray& line : gcode.split('\n')) {
    const QRegularExpressionMatch match = select.match(QString::fromLatin1(line));
    if (match.hasMatch()) active = match.captured(1).toInt();
    if (line.startsWith(";TYPE:" + type)) found.insert(active);
  }
  return found;
}

}  // namespace

// The headless driver takes a printer model's profiles as the window takes them when it has
// no shared values saved: the support and the raft on the cartridges the profile names.
class SliceJobCartridgesTest : public QObject {
  Q_OBJECT

private slots:
  void supportAndRaftFollowTheCartridgeTheProfileNames()
  {
    if (!QFileInfo(tavikp::test::buildDir() + "/bin/slicejob").isExecutable())
      QSKIP("slicejob is not built in this build folder");
    QTemporaryDir installation;
    QVERIFY(installation.isValid());
    const QString program = tavikp::test::installCopy(installation.path(), "slicejob", {"TP-200"});
    QVERIFY(!program.isEmpty());
    const QString profile = installation.filePath("profile/TP-200/profile_setting_value_PLA.ini");
    const QByteArray shipped = readFile(profile);
    QVERIFY(shipped.contains("support_cartridge_index"));
    QFile file(profile);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(withValues(shipped, {{"support_cartridge_index", "1"},
                                    {"adhesion_cartridge_index", "1"},
                                    {"platform_adhesion", "3"},
                                    {"support_placement", "2"}}));
    file.close();

    // A slab on a pillar: its overhang needs support.
    const QString model = installation.filePath("slab.stl");
    QVERIFY(tavikp::test::writeBoxes(model, {{98, 98, 0, 4, 4, 3.1}, {92, 92, 3.1, 16, 16, 1.1}}));
    const QString output = installation.filePath("out.gcode");
    QProcess process;
    process.setProcessEnvironment(tavikp::test::environmentWithHome(installation.filePath("home")));
    process.start(program, {"slice", model, "--printer", "TP-200", "-o", output});
    QVERIFY(process.waitForFinished(120000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    const QByteArray gcode = readFile(output);
    QVERIFY2(gcode.contains("T1\t;Raft Cartridge No: [1]"), gcode.left(4000).constData());
    QCOMPARE(cartridgesOf(gcode, "SUPPORT"), QSet<int>{1});
    QCOMPARE(cartridgesOf(gcode, "WALL-OUTER"), QSet<int>{0});
  }
};

TAVIKP_REGISTER_TEST(SliceJobCartridgesTest);
#include "SliceJobCartridgesTest.moc"
