#include "tests/profile/ProfileTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#include <unistd.h>

using tavikp::profiletest::readFile;
using tavikp::profiletest::writeFile;

namespace {

constexpr char factoryProfile[] = "profile_setting_value_PLA.ini";
constexpr char machineFile[] = "machine_setting_value.ini";
constexpr char startEndFile[] = "profile_start_end_code.ini";

// The file's text with the line whose key begins with `key` replaced by `line`.
QByteArray withLine(const QByteArray& text, const QByteArray& key, const QByteArray& line)
{
  QList<QByteArray> lines = text.split('\n');
  for (QByteArray& each : lines)
    if (each.startsWith(key)) each = line;
  return lines.join('\n');
}

QByteArray withoutLine(const QByteArray& text, const QByteArray& key)
{
  QList<QByteArray> kept;
  for (const QByteArray& each : text.split('\n'))
    if (!each.startsWith(key)) kept.append(each);
  return kept.join('\n');
}

// A 10 mm cube as ASCII STL.
QByteArray cubeStl()
{
  const int v[8][3] = {{0, 0, 0},  {10, 0, 0},  {10, 10, 0},  {0, 10, 0},
                       {0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {0, 10, 10}};
  const int triangles[12][3] = {{0, 3, 2}, {0, 2, 1}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
  QByteArray text = "solid cube\n";
  for (const auto& t : triangles) {
    text += "facet normal 0 0 0\nouter loop\n";
    for (int k : t)
      text += QByteArray("vertex ") + QByteArray::number(v[k][0]) + ' ' + QByteArray::number(v[k][1]) + ' ' +
              QByteArray::number(v[k][2]) + '\n';
    text += "endloop\nendfacet\n";
  }
  return text + "endsolid cube\n";
}

}  // namespace

// A printer-model folder damaged in one file, sliced by the headless driver: what a printer
// should never run is refused with a message naming the file and the setting, exit code 1
// and no G-code file. The driver runs from an installation of its own, so the damaged
// folders never show among the models the other tests find installed.
class DamagedPrinterModelTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> installation;
  QString tool;

  // A fresh copy of the authored TP-100 in the installation's profile folder, under the
  // name given; its folder.
  QString copyModel(const QString& name, bool windowsLineEnds = false)
  {
    const QString folder = installation->filePath("profile/" + name);
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder)) return QString();
    const QDir authored(tavikp::profiletest::authoredProfileFolder() + "/TP-100");
    for (const QString& file : authored.entryList(QDir::Files)) {
      QByteArray text = readFile(authored.filePath(file));
      if (windowsLineEnds && file.endsWith(".ini")) text.replace("\n", "\r\n");
      if (!writeFile(folder + '/' + file, text)) return QString();
    }
    return folder;
  }

  // Slices a 10 mm cube on the named model into output; the exit code, -1 when the run
  // did not end normally, and standard error into *report.
  int slice(const QString& model, const QString& output, QString* report)
  {
    QTemporaryDir work;
    const QString stl = work.filePath("cube.stl");
    if (!writeFile(stl, cubeStl())) return -1;
    QProcess process;
    process.start(tool, {"slice", stl, "--printer", model, "-o", output});
    if (!process.waitForFinished(120000)) return -1;
    *report = QString::fromUtf8(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  }

private slots:
  void initTestCase()
  {
    const QString bin = tavikp::test::buildDir() + "/bin";
    if (!QFileInfo(bin + "/slicejob").isExecutable()) QSKIP("slicejob is not built in this build folder");
    // In the build folder, so that the driver can be linked instead of copied; it takes
    // its printer models from beside the path it was started by.
    installation = std::make_unique<QTemporaryDir>(tavikp::test::buildDir() + "/damaged-models-XXXXXX");
    QVERIFY(installation->isValid());
    tool = installation->filePath("slicejob");
    QVERIFY(::link(QFile::encodeName(bin + "/slicejob").constData(), QFile::encodeName(tool).constData()) == 0 ||
            QFile::copy(bin + "/slicejob", tool));
    QVERIFY(QFile::copy(bin + "/Config.xml", installation->filePath("Config.xml")));
  }

  void slicejobRefusesDamagedPrinterModels_data()
  {
    QTest::addColumn<QString>("file");     // the file of the model that is changed; empty: none
    QTest::addColumn<QByteArray>("key");   // the line changed; empty: the whole file
    QTest::addColumn<QByteArray>("line");  // its new text; empty with a key: the line goes
    QTest::addColumn<bool>("remove");      // the file is removed instead
    QTest::addColumn<QString>("message");  // on standard error, %1 the file; empty: the slice succeeds
    const QByteArray anyLine;

    QTest::newRow("intact copy") << QString() << anyLine << QByteArray() << false << QString();
    QTest::newRow("no start and end file")
        << startEndFile << anyLine << QByteArray() << true << "The file %1 gives no start code or no end code.";
    QTest::newRow("blank first line of the start and end file")
        << startEndFile << QByteArray() << QByteArray("\n;[START CODE]\nG28\n;[END CODE]\nM84\n") << false
        << "The file %1 gives no start code or no end code.";
    QTest::newRow("end code of comments only")
        << startEndFile << QByteArray() << QByteArray(";[START CODE]\nG28\n;[END CODE]\n; motors off\n") << false
        << "The file %1 gives no start code or no end code.";
    QTest::newRow("temperature -300 without a range")
        << factoryProfile << QByteArray("print_temperature") << QByteArray("print_temperature: -300") << false
        << "print_temperature in %1 is -300; it must be at least 0.";
    QTest::newRow("temperature hot") << factoryProfile << QByteArray("print_temperature")
                                     << QByteArray("print_temperature: hot") << false
                                     << "print_temperature in %1 is written as \"hot\", which is no number.";
    QTest::newRow("temperature 450 without a range")
        << factoryProfile << QByteArray("print_temperature") << QByteArray("print_temperature: 450") << false
        << "print_temperature in %1 is 450; it must be at most 400.";
    QTest::newRow("layer height 0") << factoryProfile << QByteArray("layer_height") << QByteArray("layer_height(mm): 0")
                                    << false << "layer_height in %1 is 0; it must be at least 0.001.";
    QTest::newRow("layer height 1e-9") << factoryProfile << QByteArray("layer_height")
                                       << QByteArray("layer_height(mm): 1e-9") << false
                                       << "layer_height in %1 is 1e-09; it must be at least 0.001.";
    QTest::newRow("layer height NaN") << factoryProfile << QByteArray("layer_height")
                                      << QByteArray("layer_height(mm): NaN") << false
                                      << "layer_height in %1 is written as \"NaN\"";
    QTest::newRow("layer height above the nozzle")
        << factoryProfile << QByteArray("layer_height") << QByteArray("layer_height(mm): 0.6") << false
        << "layer_height in %1 is 0.6; it must be at most 0.4, the value of nozzle_size.";
    QTest::newRow("1 MB value") << factoryProfile << QByteArray("fill_density")
                                << "fill_density(%): " + QByteArray(1 << 20, '7') << false
                                << "fill_density in %1 is written as \"7777777777777777777777777777...\"";
    QTest::newRow("text before a range") << factoryProfile << QByteArray("fill_density")
                                         << QByteArray("fill_density(%): abc 0 100") << false
                                         << "fill_density in %1 is written as \"abc\"";
    QTest::newRow("density 150 without a range")
        << factoryProfile << QByteArray("fill_density") << QByteArray("fill_density(%): 150") << false
        << "fill_density in %1 is 150; it must be at most 100.";
    QTest::newRow("empty profile")
        << factoryProfile << QByteArray() << QByteArray() << false
        << "the profile %1 gives no value for support_cartridge_index, support_interface_enabled";
    QTest::newRow("profile without a key that has no default")
        << factoryProfile << QByteArray("raft_base_speed") << QByteArray() << false
        << "the profile %1 gives no value for raft_base_speed, which have no built-in default";
    QTest::newRow("acceleration 0") << machineFile << QByteArray("machine_acceleration")
                                    << QByteArray("machine_acceleration(mm/s^2): 0") << false
                                    << "machine_acceleration in %1 is 0; it must be greater than 0.";
    QTest::newRow("acceleration fast") << machineFile << QByteArray("machine_max_acceleration_X")
                                       << QByteArray("machine_max_acceleration_X(mm/s^2): fast") << false
                                       << "machine_max_acceleration_X in %1 is written as \"fast\"";
  }

  void slicejobRefusesDamagedPrinterModels()
  {
    QFETCH(QString, file);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, line);
    QFETCH(bool, remove);
    QFETCH(QString, message);
    const QString folder = copyModel("TP-100");
    QVERIFY(!folder.isEmpty());
    const QString damaged = folder + '/' + file;
    if (file.isEmpty()) {
      // The intact copy: the fixture itself slices.
    } else if (remove) {
      QVERIFY(QFile::remove(damaged));
    } else if (key.isEmpty()) {
      QVERIFY(writeFile(damaged, line));
    } else {
      const QByteArray text = readFile(damaged);
      QVERIFY(text.contains('\n' + key) || text.startsWith(key));
      QVERIFY(writeFile(damaged, line.isEmpty() ? withoutLine(text, key) : withLine(text, key, line)));
    }
    // The easy presets that the model loading reads first stay intact; the factory
    // profile is what the slice takes.
    QTemporaryDir work;
    const QString output = work.filePath("cube.gcode");
    QString report;
    const int code = slice("TP-100", output, &report);
    if (message.isEmpty()) {
      QVERIFY2(code == 0, qPrintable(report));
      QVERIFY(QFileInfo(output).size() > 0);
      return;
    }
    QVERIFY2(code == 1, qPrintable(report.left(2000)));
    QVERIFY2(report.contains(message.arg(damaged)), qPrintable(report.left(2000)));
    QVERIFY(!QFileInfo::exists(output));
  }

  // Files saved with Windows line ends slice as those with line feeds alone: no carriage
  // return reaches the G-code.
  void slicejobReadsWindowsLineEnds()
  {
    QVERIFY(!copyModel("TP-100", true).isEmpty());
    QTemporaryDir work;
    const QString output = work.filePath("cube.gcode");
    QString report;
    QVERIFY2(slice("TP-100", output, &report) == 0, qPrintable(report));
    const QByteArray gcode = readFile(output);
    QVERIFY(!gcode.isEmpty());
    QVERIFY(!gcode.contains('\r'));
    // The first line of the start code and the last of the end code, whole.
    QVERIFY(gcode.contains("\nG21\t\t;metric values\n"));
    QVERIFY(gcode.contains("\nM84\t\t;motors off\n"));
  }
};

TAVIKP_REGISTER_TEST(DamagedPrinterModelTest);
#include "DamagedPrinterModelTest.moc"
