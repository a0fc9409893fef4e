#include "tests/profile/ProfileTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

#include <sys/stat.h>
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

// Replaces, in the key file at path, each line whose key the given line names. Returns the
// first key the file lacks (nothing is written then), else an empty text.
QByteArray replaceLines(const QString& path, const QByteArrayList& lines)
{
  QByteArray text = readFile(path);
  for (const QByteArray& changed : lines) {
    const QByteArray key = changed.left(changed.indexOf(':'));
    if (!text.contains('\n' + key + ':')) return key;
    text = withLine(text, key + ':', changed);
  }
  return writeFile(path, text) ? QByteArray() : "the file cannot be written";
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

// How a row damages its file.
enum class Damage {
  None,
  Line,     // the line whose key begins with `key` becomes `line`, or goes when line is empty
  Whole,    // the whole file becomes `line`
  Removed,  // the file goes
  Pipe,     // the file becomes a named pipe that no one writes
};

}  // namespace

// A printer-model folder damaged in one file, sliced by the headless driver: what a printer
// should never run is refused with a message naming the file and the setting, exit code 1
// and no G-code file. The driver runs from an installation of its own, so the damaged
// folders never show among the models the other tests find installed.
class DamagedPrinterModelTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> installation;
  QString tool;

  // A fresh copy of an authored printer model (TP-100 unless named) in the installation's
  // profile folder, under the name given; its folder.
  QString copyModel(const QString& name, bool windowsLineEnds = false, const QString& source = "TP-100")
  {
    const QString folder = installation->filePath("profile/" + name);
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder)) return QString();
    const QDir authored(tavikp::profiletest::authoredProfileFolder() + '/' + source);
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
    QTest::addColumn<QString>("file");          // the file of the model that is changed
    QTest::addColumn<int>("damage");            // a Damage
    QTest::addColumn<QByteArray>("key");        // Line: the line changed
    QTest::addColumn<QByteArray>("line");       // Line, Whole: the new text
    QTest::addColumn<bool>("refused");          // the slice is refused; else it succeeds
    QTest::addColumn<QString>("message");       // on standard error, %1 (where it stands) the file
    QTest::addColumn<QByteArrayList>("gcode");  // a sliced job: lines it holds
    const int line = int(Damage::Line), whole = int(Damage::Whole);
    const QByteArray noKey;
    const QByteArrayList noLines;
    const QByteArray pla = "profile_setting_easy_normal_PLA.ini";
    const auto refused = [&](const char* name, const QString& file, int damage, const QByteArray& key,
                             const QByteArray& text, const QString& message) {
      QTest::newRow(name) << file << damage << key << text << true << message << noLines;
    };

    QTest::newRow("intact copy") << QString() << int(Damage::None) << noKey << QByteArray() << false << QString()
                                 << noLines;

    // Start and end code: no printer may be left with heaters and motors on, or be sent a
    // command cut off; a start code of comments only gets the program's own start lines.
    refused("no start and end file", startEndFile, int(Damage::Removed), noKey, {}, "The file %1 gives no end code.");
    refused("blank first line of the start and end file", startEndFile, whole, noKey,
            "\n;[START CODE]\nG28\n;[END CODE]\nM84\n", "The file %1 gives no end code.");
    refused("no end marker", startEndFile, whole, noKey, ";[START CODE]\nG28\nM84\n", "The file %1 gives no end code.");
    refused("end code of comments only", startEndFile, whole, noKey, ";[START CODE]\nG28\n;[END CODE]\n; motors off\n",
            "The file %1 gives no end code.");
    refused("end code cut off inside a word", startEndFile, whole, noKey,
            ";[START CODE]\nG28\n;[END CODE]\nM140 S0\nM107\nM104 S", "The file %1 holds the line \"M104 S\"");
    refused("start code with a letter without its number", startEndFile, whole, noKey,
            ";[START CODE]\nG28 X Y\nG1 Z F1200\n;[END CODE]\nM104 S0\nM84\n",
            "The file %1 holds the line \"G1 Z F1200\"");
    refused("start and end file as a pipe", startEndFile, int(Damage::Pipe), noKey, {},
            "The file %1 could not be read.");
    // Comments in parentheses are comments, as the printer reads them.
    refused("end code of comments in parentheses only", startEndFile, whole, noKey,
            ";[START CODE]\nG28\n;[END CODE]\n(M104 S0)\n (M84) ; off\n", "The file %1 gives no end code.");
    refused("temperature cut off in a file of carriage returns alone", startEndFile, whole, noKey,
            ";[START CODE]\rG28\r;[END CODE]\rM140 S0\rM104 S\r", "The file %1 holds the line \"M104 S\"");
    refused("position cut off", startEndFile, whole, noKey, ";[START CODE]\nG92 E\n;[END CODE]\nM104 S0\nM84\n",
            "The file %1 holds the line \"G92 E\"");
    refused("comment line of 4100 bytes", startEndFile, whole, noKey,
            ";[START CODE]\nG28\n;" + QByteArray(4100, 'c') + "\n;[END CODE]\nM104 S0\nM84\n",
            "The file %1 holds a line longer than 4096 characters, far more than any G-code line needs: \";ccc");
    // Lines real printers take, each passed to the job as written.
    for (const char* taken : {"G28 W", "G28 O", "G29 T", "G29 A", "M420 V", "M115 U3.13.0", "M862.3 P \"TP-100\"",
                              "M0 Remove the print", "M1 Click to continue", "N10 G28*18", "START_PRINT BED=60",
                              "@pause", "%", "G1 X145 Y 145", "M104 S 200", "G92 E 0", "G1 X 10 Y 20"})
      QTest::newRow(qPrintable(QString("start code line ") + taken))
          << startEndFile << whole << noKey
          << ";[START CODE]\nG21\n" + QByteArray(taken) + "\n;[END CODE]\nM104 S0\nM84\n"
          << false << QString() << QByteArrayList{"\n" + QByteArray(taken) + "\n"};
    QTest::newRow("carriage returns alone end lines")
        << startEndFile << whole << noKey << QByteArray(";[START CODE]\rG28 X Y\r;[END CODE]\rM104 S0\rM84\r") << false
        << QString() << QByteArrayList{"\nG28 X Y\n", "\nM104 S0\nM84\n"};
    QTest::newRow("start code of comments only")
        << startEndFile << whole << noKey
        << QByteArray(";[START CODE]\n; nothing of its own\n;[END CODE]\nM104 S0\nM84\n") << false << QString()
        << QByteArrayList{"\nM140 S",        "\nM104 T0 S", "\nM190 S", "\nM109 T0 S", "\nG28\t;Home\nG0 F9000 Z3.00\n",
                          "\nM104 S0\nM84\n"};
    QTest::newRow("empty start code") << startEndFile << whole << noKey
                                      << QByteArray(";[START CODE]\n;[END CODE]\nM104 S0\nM84\n") << false << QString()
                                      << QByteArrayList{"\nM109 T0 S", "\nG28\t;Home\n"};

    // Values no printer can take, whatever range the file writes beside them.
    refused("temperature -300 without a range", factoryProfile, line, "print_temperature", "print_temperature: -300",
            "print_temperature in %1 is -300 °C; it must be at least 150 °C.");
    refused("temperature hot", factoryProfile, line, "print_temperature", "print_temperature: hot",
            "print_temperature in %1 is written as \"hot\", which is no number.");
    refused("temperature 450 without a range", factoryProfile, line, "print_temperature", "print_temperature: 450",
            "print_temperature in %1 is 450 °C; it must be at most 400 °C.");
    refused("nozzle at 0 degrees with PLA to print", factoryProfile, line, "print_temperature",
            "print_temperature: 0 0 300", "print_temperature in %1 is 0 °C; it must be at least 150 °C.");
    refused("bed at 350 degrees", factoryProfile, line, "print_bed_temperature", "print_bed_temperature(C): 350 0 400",
            "print_bed_temperature in %1 is 350 °C; it must be at most 150 °C.");
    refused("bed temperature as text", factoryProfile, line, "print_bed_temperature", "print_bed_temperature(C): warm",
            "print_bed_temperature in %1 is written as \"warm\", which is no number.");
    refused("bed temperature negative", factoryProfile, line, "print_bed_temperature", "print_bed_temperature(C): -5",
            "print_bed_temperature in %1 is -5 °C; it must be at least 0 °C.");
    refused("layer height 0", factoryProfile, line, "layer_height", "layer_height(mm): 0",
            "layer_height in %1 is 0; it must be at least 0.01.");
    refused("layer height 1e-9", factoryProfile, line, "layer_height", "layer_height(mm): 1e-9",
            "layer_height in %1 is 1e-09; it must be at least 0.01.");
    refused("layer height 0.001 within its range", factoryProfile, line, "layer_height",
            "layer_height(mm): 0.001 0 0.4", "layer_height in %1 is 0.001; it must be at least 0.01.");
    refused("first layer 0.001 within its range", factoryProfile, line, "layer0_thickness",
            "layer0_thickness(mm): 0.001 0 0.4", "layer0_thickness in %1 is 0.001; it must be at least 0.01.");
    refused("minimal layer time of an hour", factoryProfile, line, "cool_min_layer_time",
            "cool_min_layer_time(sec): 3600 0 4000", "cool_min_layer_time in %1 is 3600; it must be at most 300.");
    refused("negative minimal layer time", factoryProfile, line, "cool_min_layer_time", "cool_min_layer_time(sec): -1",
            "cool_min_layer_time in %1 is -1; it must be at least 0.");
    refused("layer height NaN", factoryProfile, line, "layer_height", "layer_height(mm): NaN",
            "layer_height in %1 is written as \"NaN\"");
    refused("layer height above the nozzle", factoryProfile, line, "layer_height", "layer_height(mm): 0.6",
            "layer_height in %1 is 0.6; it must be at most 0.4, the value of nozzle_size.");
    refused("text before a range", factoryProfile, line, "fill_density", "fill_density(%): abc 0 100",
            "fill_density in %1 is written as \"abc\"");
    refused("density 150 without a range", factoryProfile, line, "fill_density", "fill_density(%): 150",
            "fill_density in %1 is 150; it must be at most 100.");
    refused("filament 0.01 mm thick", factoryProfile, line, "filament_diameter", "filament_diameter(mm): 0.01 0 10",
            "filament_diameter in %1 is 0.01; it must be at least 1.");
    refused("flow 2147483 %", factoryProfile, line, "filament_flow", "filament_flow(%): 2147483 0 3000000",
            "filament_flow in %1 is 2147483; it must be at most 500.");
    refused("print speed 0.0001", factoryProfile, line, "printer_speed", "printer_speed(mm/s): 0.0001 0 100",
            "printer_speed in %1 is 0.0001; it must be at least 1.");
    refused("retraction speed 0", factoryProfile, line, "retraction_speed", "retraction_speed(mm/s): 0",
            "retraction_speed in %1 is 0; it must be at least 1.");
    refused("infill overlap 2147483 %", factoryProfile, line, "infill_overlap", "infill_overlap(%): 2147483 0 3000000",
            "infill_overlap in %1 is 2147483; it must be at most 100.");
    refused("raft margin of a kilometre", factoryProfile, line, "raft_margin",
            "raft_margin(mm): 1e6 0 3e6\nplatform_adhesion(0=None,1=Skirt,2=Brim,3=Raft): 3",
            "raft_margin in %1 is 1000000; it must be at most 5000.");
    // A job with a brim converts no raft setting, so none of them stops it.
    QTest::newRow("raft margin of a kilometre under a brim")
        << factoryProfile << line << QByteArray("raft_margin") << QByteArray("raft_margin(mm): 1e6 0 3e6") << false
        << QString() << noLines;
    refused("acceleration 0", machineFile, line, "machine_acceleration", "machine_acceleration(mm/s^2): 0",
            "machine_acceleration in %1 is 0; it must be greater than 0.");
    refused("acceleration fast", machineFile, line, "machine_max_acceleration_X",
            "machine_max_acceleration_X(mm/s^2): fast", "machine_max_acceleration_X in %1 is written as \"fast\"");
    refused("Z offset -50", machineFile, line, "startcode_Z_offsetFuction_value",
            "startcode_Z_offsetFuction_value(mm): -50 -100 100",
            "startcode_Z_offsetFuction_value in %1 is -50; it must be at least -2.");
    refused("start height 2 km", machineFile, line, "startcode_Z_leveling",
            "startcode_Z_leveling(mm): 2147483 0 3000000",
            "startcode_Z_leveling in %1 is 2147483; it must be at most 5000.");
    refused("start height above the machine", machineFile, line, "startcode_Z_leveling",
            "startcode_Z_leveling(mm): 500 0 1000",
            "startcode_Z_leveling in %1 is 500; it must be at most 195, the value of machine_height.");
    refused("machine 2 km wide", machineFile, line, "machine_width", "machine_width(mm): 2147483",
            "machine_width in %1 is 2147483; it must be at most 5000.");
    refused("offset beyond the machine", machineFile, line, "machine_width_offset", "machine_width_offset(mm): -300",
            "machine_width_offset in %1 is -300; it must be at least -210.");

    // Files that are no files, and values longer than any setting needs.
    // A damaged machine file is the driver's own fault of the printer-model folder, told once.
    refused("machine file as a pipe", machineFile, int(Damage::Pipe), noKey, {},
            "is damaged (machine_setting_value.ini is not a file); installing the program again");
    refused("profile as a pipe", factoryProfile, int(Damage::Pipe), noKey, {}, "cannot read the profile %1");
    // The list only names the profiles: without it the job slices, and it never waits.
    QTest::newRow("profile list as a pipe")
        << QString("profile_list.xml") << int(Damage::Pipe) << noKey << QByteArray() << false << QString() << noLines;
    refused("1 MB value", factoryProfile, line, "fill_density", "fill_density(%): " + QByteArray(1 << 20, '7'),
            "the setting fill_density in %1 is longer than 4096 characters");
    refused("1 MB machine model", machineFile, line, "machine_model", "machine_model: " + QByteArray(1 << 20, 'X'),
            "is damaged (machine_setting_value.ini holds a line longer than 4096 characters)");

    // A key without a built-in default keeps the earlier profile's value; with none read
    // before (the presets are read first), the profile is refused.
    refused("preset without a key that has no default", pla, line, "raft_base_speed", {},
            "The profile %1 gives no value for raft_base_speed, which have no built-in defaults.");
    refused("empty preset", pla, whole, noKey, {},
            "The profile %1 gives no value for support_cartridge_index, support_interface_enabled");
    QTest::newRow("profile without a key that has no default")
        << factoryProfile << line << QByteArray("raft_base_speed") << QByteArray() << false
        << "the profile %1 gives no value for raft_base_speed; the values of the easy-mode preset read before are kept"
        << noLines;
  }

  void slicejobRefusesDamagedPrinterModels()
  {
    QFETCH(QString, file);
    QFETCH(int, damage);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, line);
    QFETCH(bool, refused);
    QFETCH(QString, message);
    QFETCH(QByteArrayList, gcode);
    const QString folder = copyModel("TP-100");
    QVERIFY(!folder.isEmpty());
    const QString damaged = folder + '/' + file;
    switch (Damage(damage)) {
      case Damage::None:
        break;
      case Damage::Line: {
        const QByteArray text = readFile(damaged);
        QVERIFY(text.contains('\n' + key) || text.startsWith(key));
        QVERIFY(writeFile(damaged, line.isEmpty() ? withoutLine(text, key) : withLine(text, key, line)));
        break;
      }
      case Damage::Whole:
        QVERIFY(writeFile(damaged, line));
        break;
      case Damage::Removed:
        QVERIFY(QFile::remove(damaged));
        break;
      case Damage::Pipe:
        QVERIFY(QFile::remove(damaged));
        QVERIFY(::mkfifo(QFile::encodeName(damaged).constData(), 0600) == 0);
        break;
    }
    // The easy presets that the model loading reads first stay intact unless a row damages
    // one; the factory profile is what the slice takes.
    QTemporaryDir work;
    const QString output = work.filePath("cube.gcode");
    QString report;
    const int code = slice("TP-100", output, &report);
    const QString said = message.contains(QLatin1String("%1")) ? message.arg(damaged) : message;
    if (!message.isEmpty()) QVERIFY2(report.contains(said), qPrintable(report.left(2000)));
    if (!refused) {
      QVERIFY2(code == 0, qPrintable(report.left(2000)));
      const QByteArray job = readFile(output);
      QVERIFY(!job.isEmpty());
      for (const QByteArray& expected : gcode) QVERIFY2(job.contains(expected), expected.constData());
      return;
    }
    QVERIFY2(code == 1, qPrintable(report.left(2000)));
    QVERIFY(!QFileInfo::exists(output));
  }

  // Values a file may hold, at the edges of what the slice takes, give no G-code that
  // harms a printer: no move of F0 (or slower than 1 mm/s) however much the cooling asks,
  // no wait beyond the longest minimal layer time, no nozzle past what a hot end stands, and
  // the standby temperature as it is set. (Layers below the thinnest are refused above.)
  void slicejobWritesNoHarmfulGCode_data()
  {
    QTest::addColumn<QString>("source");           // the authored model copied
    QTest::addColumn<QByteArrayList>("lines");     // lines of the factory profile replaced, by key
    QTest::addColumn<QByteArrayList>("commands");  // the lines of the job checked, by their start
    QTest::addColumn<QString>("word");             // the word checked in those lines
    QTest::addColumn<double>("lowest");            // its number in no such line below this
    QTest::addColumn<double>("highest");           // nor above this
    QTest::addColumn<QByteArray>("present");       // a line start the job must hold
    const QByteArrayList moves{"G0 ", "G1 "};
    // The cooling asked for 1 % of the speed: F0 for every move slower than 100 mm/s.
    QTest::newRow("no cooling speed floor, longest layers")
        << "TP-100" << QByteArrayList{"cool_min_feedrate(%): 0 0 100", "cool_min_layer_time(sec): 300 0 600"} << moves
        << "F" << 60.0 << 1e9 << QByteArray("G1 F60 ");
    QTest::newRow("longest minimal layer time with head lift")
        << "TP-100"
        << QByteArrayList{"cool_min_layer_time(sec): 300 0 600", "cool_head_lift(0=False,1=True): 1",
                          "cool_min_feedrate(%): 0 0 100"}
        << QByteArrayList{"G4 "} << "P" << 0.0 << 300000.0 << QByteArray("G4 P");
    QTest::newRow("standby at 400 on the idle nozzle")
        << "TP-200"
        << QByteArrayList{"initial_standby_temperature(C): 400 0 400", "operating_standby_temperature(C): 400 0 400",
                          "standby_temperature_enabled: 1"}
        << QByteArrayList{"M104 ", "M109 "} << "S" << 0.0 << 400.0 << QByteArray("M104 T1 S400");
  }

  void slicejobWritesNoHarmfulGCode()
  {
    QFETCH(QString, source);
    QFETCH(QByteArrayList, lines);
    QFETCH(QByteArrayList, commands);
    QFETCH(QString, word);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(QByteArray, present);
    const QString folder = copyModel(source, false, source);
    QVERIFY(!folder.isEmpty());
    const QByteArray missing = replaceLines(folder + '/' + factoryProfile, lines);
    QVERIFY2(missing.isEmpty(), missing.constData());
    QTemporaryDir work;
    const QString output = work.filePath("cube.gcode");
    QString report;
    QVERIFY2(slice(source, output, &report) == 0, qPrintable(report.left(2000)));
    const QByteArray job = readFile(output);
    QVERIFY2(job.contains('\n' + present), present.constData());
    int checked = 0;
    for (const QByteArray& jobLine : job.split('\n')) {
      const int comment = jobLine.indexOf(';');
      const QByteArray words = comment < 0 ? jobLine : jobLine.left(comment);
      if (std::none_of(commands.begin(), commands.end(), [&](const QByteArray& c) { return words.startsWith(c); }))
        continue;
      for (const QByteArray& each : words.split(' ')) {
        if (!each.startsWith(word.toLatin1()) || each.size() < 2) continue;
        bool number = false;
        const double value = each.mid(1).toDouble(&number);
        if (!number) continue;
        ++checked;
        QVERIFY2(value >= lowest && value <= highest, jobLine.constData());
      }
    }
    QVERIFY(checked > 0);
  }

  // A printer model of one cartridge never changes tools: its standby temperatures and wipe
  // tower, whose editors its window keeps disabled, refuse nothing however far out of
  // limits they are, and reach no temperature of the job. The same values on a model of two
  // cartridges, where the job uses them, are refused; a value a one-cartridge job uses still is.
  void slicejobIgnoresSettingsTheModelNeverUses_data()
  {
    QTest::addColumn<QString>("source");        // the authored model copied
    QTest::addColumn<QByteArrayList>("lines");  // lines of the factory profile replaced, by key
    QTest::addColumn<QString>("message");       // empty: the job slices; else on standard error, %1 the file
    const QByteArrayList hotStandby{"operating_standby_temperature(C): 420 0 500", "standby_temperature_enabled: 0"};
    const QByteArrayList hotStandbyOn{"operating_standby_temperature(C): 420 0 500",
                                      "initial_standby_temperature(C): 450", "standby_temperature_enabled: 1"};
    const QByteArrayList denseTower{"wipe_tower_fill_density(%): 150 0 200"};
    const QByteArrayList negativeTower{"wipe_tower_base_size(mm): -5", "wipe_tower_enabled(0=False,1=True): 1"};
    QTest::newRow("TP-100, standby at 420, standby off") << "TP-100" << hotStandby << QString();
    QTest::newRow("TP-100, standby at 420 and 450, standby on") << "TP-100" << hotStandbyOn << QString();
    QTest::newRow("TP-100, tower density 150 %") << "TP-100" << denseTower << QString();
    QTest::newRow("TP-100, tower base -5 mm, tower on") << "TP-100" << negativeTower << QString();
    QTest::newRow("TP-200, standby at 420, standby off")
        << "TP-200" << hotStandby << "operating_standby_temperature in %1 is 420 °C; it must be at most 400 °C.";
    QTest::newRow("TP-200, standby at 420 and 450, standby on")
        << "TP-200" << hotStandbyOn << "operating_standby_temperature in %1 is 420 °C; it must be at most 400 °C.";
    // The tower's fill thins out only on layers where the tools change: with the cube on one
    // cartridge the tower gets only its solid first layer, and the density is not read.
    QTest::newRow("TP-200, tower density 150 %, one cartridge lays") << "TP-200" << denseTower << QString();
    QTest::newRow("TP-200, tower base -5 mm, tower on")
        << "TP-200" << negativeTower << "wipe_tower_base_size in %1 is -5; it must be at least 0.";
    QTest::newRow("TP-100, print temperature at 420")
        << "TP-100" << QByteArrayList{"print_temperature: 420 0 500"}
        << "print_temperature in %1 is 420 °C; it must be at most 400 °C.";
  }

  void slicejobIgnoresSettingsTheModelNeverUses()
  {
    QFETCH(QString, source);
    QFETCH(QByteArrayList, lines);
    QFETCH(QString, message);
    const QString name = source + "-unused";
    const QString folder = copyModel(name, false, source);
    QVERIFY(!folder.isEmpty());
    const QString profile = folder + '/' + factoryProfile;
    const QByteArray missing = replaceLines(profile, lines);
    QVERIFY2(missing.isEmpty(), missing.constData());
    QTemporaryDir work;
    const QString output = work.filePath("cube.gcode");
    QString report;
    const int code = slice(name, output, &report);
    if (!message.isEmpty()) {
      QCOMPARE(code, 1);
      QVERIFY2(report.contains(message.arg(profile)), qPrintable(report));
      QVERIFY(!QFileInfo::exists(output));
      return;
    }
    QVERIFY2(code == 0, qPrintable(report.left(2000)));
    // No nozzle is set or waited for past what a hot end stands, nor, on a model of one
    // cartridge, to a standby.
    const bool oneCartridge = source == QLatin1String("TP-100");
    int temperatures = 0;
    for (const QByteArray& jobLine : readFile(output).split('\n')) {
      if (!jobLine.startsWith("M104 ") && !jobLine.startsWith("M109 ")) continue;
      ++temperatures;
      if (oneCartridge) QVERIFY2(!jobLine.contains("standby"), jobLine.constData());
      const int start = jobLine.indexOf(" S") + 2;
      QVERIFY2(start > 1, jobLine.constData());
      QVERIFY2(jobLine.mid(start, jobLine.indexOf('\t', start) - start).toDouble() <= 400, jobLine.constData());
    }
    QVERIFY(temperatures > 0);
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
