/*
 * Checks the text that goes around the sliced layers in a finished G-code file, both piece by
 * piece and as a whole file on disk. The text helpers are called directly with small inputs, while
 * the whole-file tests prepare a job, change what matters to them and then call writeStartEndCode,
 * which joins header, tool choice, start code, layer body and end code. That call reads the
 * processor, the host and the static machine profile, so changes must be in place before it runs.
 * The result is read back from disk and compared as bytes or, through headerFacts, by key. Failure
 * cases make one of the files unusable and expect the call or the slice to report it.
 */
#include "tests/support/TestSupport.h"

#include "common/AppInfo.h"
#include "common/commonDialog.h"
#include "engine/EngineHost.h"
#include "engine/GCodeHeaderText.h"
#include "engine/SliceSequence.h"
#include "profile/Profile.h"
#include "profile/ProfileToConfig.h"
#include "tests/engine/SliceTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

using tavikp::slicetest::boxAt;
using tavikp::slicetest::headerFacts;
using tavikp::slicetest::SliceRig;

namespace {

// A G-code job ready for the final file: settings with known texts, a layer body of
// 2000 bytes in the intermediate file, and the facts the header reports.
struct FinalFileRig {
  SliceRig rig;
  // Kept in memory as well as written to disk, so a test can build the expected file from it.
  QByteArray body;

  // A printer that fails to load ends the setup early and silently: the body stays empty and no
  // layer file is written, so the failure shows in the checks of the test that uses the rig.
  explicit FinalFileRig(const QString& printer)
  {
    if (!rig.loadPrinter(printer)) return;
    ConfigSettings settings;
    // The line feeds at the start and end of these texts are part of what the exact comparison
    // expects, so changing one here means changing the expected file too.
    settings.imageText = ";IMAGE[1/1] QUJD\n";
    settings.emailText = "\n;EMAIL_CHECKCOUNT: [0]\n";
    settings.startCode = "\n\nSTART\n";
    settings.endCode = "\n\nEND\n";
    // Reported only when a raft is chosen: the raft test expects a total of 4 layers from these 2
    // surface layers, the test without adhesion expects 0.
    settings.raftSurfaceLayers = 2;
    rig.processor.configs.assign(rig.host.sliceProfiles.size(), settings);
    rig.host.commonProfile.platform_adhesion.value = 0;
    rig.host.usedCartridgesAfterSlicing.assign(rig.host.sliceProfiles.size(), true);
    Volume& model = rig.host.addModel(boxAt(105, 100, 10, 10, 10));
    // The header takes the model's name from this path: "cube", without folder and suffix, is
    // Y3ViZQ== in Base64.
    model.parts.front().fileName = "/models/cube.stl";
    // Micrometres that do not divide evenly, to pin down the rounding: the header drops the
    // fraction, so 12999, 1000 and 999 become 12:1:0 mm.
    rig.host.dataStorage.sceneSize = Point3(12999, 1000, 999);
    // Pairs of minimum and maximum for X, Y and Z. The location rounds the minimum down, -12.3 to
    // -13. The operating zone rounds the extent up: 20.1 + 12.3 = 32.4 gives 33, 0.5 gives 1 and
    // 7.25 gives 8.
    const double area[6] = {-12.3, 20.1, 5.0, 5.5, 0, 7.25};
    std::copy(area, area + 6, rig.host.printingArea);
    // 3600 + 2 * 60 + 5 seconds and a fraction that is dropped, so the header says 0001:02:05.
    rig.processor.gcode.setTotalPrintTime(3725.9);
    rig.processor.gcode.filamentUsed[0] = 1000;
    // Set even for a printer with one cartridge, where it must not show up in the header or in the
    // filament list.
    rig.processor.gcode.filamentUsed[1] = 500;
    for (int i = 0; i < 2000; ++i) body.append(static_cast<char>('a' + i % 26));
    QFile file(rig.processor.incompleteGCodePath);
    // The folder has to exist first, because opening a file for writing does not create it. The
    // file is closed when the constructor ends, so the body is on disk before a test writes the
    // final file.
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (file.open(QIODevice::WriteOnly)) file.write(body);
  }

  // Opens the path the processor holds at the time of the call. A file that cannot be opened reads
  // as empty, which then fails the comparison.
  QByteArray finalFile()
  {
    QFile file(rig.processor.finalGCodePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

// The lines of text, split at line feeds.
QStringList linesOf(const std::string& text) { return QString::fromStdString(text).split('\n'); }

}  // namespace

class GCodeHeaderTest : public QObject {
  Q_OBJECT

private slots:
  // Qt Test runs this before the first test function, so the setting holds for all of them.
  void initTestCase() { commonDialog::setNonInteractive(true); }

  void profileBlockListsEverySetting();
  void fileNameLinesCarryTheNameInBase64_data();
  void fileNameLinesCarryTheNameInBase64();
  void cartridgeStateTexts_data();
  void cartridgeStateTexts();
  void finalFileOfOneCartridgeIsExact_data();
  void finalFileOfOneCartridgeIsExact();
  void finalFileListsOnlyTheUsedCartridges();
  void lineBreaksInNamesCannotBreakTheHeader();
  void finalFileHoldsTheWholeBody_data();
  void finalFileHoldsTheWholeBody();
  void writeFailuresAreReported_data();
  void writeFailuresAreReported();
};

void GCodeHeaderTest::profileBlockListsEverySetting()
{
  SliceProfile profile;
  profile.SetProfileDataDefault();
  profile.layer_height.value = 0.2;
  profile.support_fill_rate.value = 15;
  profile.retraction_enable.value = true;
  profile.raft_surface_layers.value = 2;
  profile.filament_material = "PLA";
  const QStringList lines = linesOf(GCodeHeaderText::currentProfileOutput(profile, 1));

  QCOMPARE(lines.size(), 1 + 2 + 99 + 1);  // leading empty line, then 101 lines ending in a line feed
  QCOMPARE(lines.at(0), QString());
  QCOMPARE(lines.at(1), QString(";[Cartridge_Number] : <1>"));
  QCOMPARE(lines.at(2), ";" + QString(41, '-'));
  // Number formats are part of the text: this value is written with six decimals, while the fill
  // rate of 15 below has none.
  QCOMPARE(lines.at(3), QString(";Layer_Height(mm) : 0.200000"));
  QCOMPARE(lines.at(5), QString(";Retraction_Enabled(0=Off,1=On) : 1"));
  QVERIFY(lines.contains(";Support_Fill_Amount(%) : 15"));
  QVERIFY(lines.contains(";Raft_Surface_Layers_Amount : 2.000000"));
  QVERIFY(lines.contains(";Filament_Material : PLA"));
  QCOMPARE(lines.at(101), QString(";Error_Correction_Extensive_Stitching(0=Off,1=On) : 0"));
  QCOMPARE(lines.at(102), QString());
}

void GCodeHeaderTest::fileNameLinesCarryTheNameInBase64_data()
{
  QTest::addColumn<QString>("path");
  QTest::addColumn<QStringList>("lines");

  // The last suffix and the folder are cut off and the rest is encoded as UTF-8. A name without a
  // suffix yields no line at all.
  QTest::newRow("plain name") << "/models/cube.stl" << QStringList({";FILENAME[1/1] Y3ViZQ=="});
  QTest::newRow("no suffix") << "/models/README" << QStringList();
  QTest::newRow("no folder") << "cube.stl" << QStringList({";FILENAME[1/1] Y3ViZQ=="});
  QTest::newRow("two dots") << "/a/bracket.final.stl" << QStringList({";FILENAME[1/1] YnJhY2tldC5maW5hbA=="});
  QTest::newRow("non-ASCII") << QString::fromUtf8("/m/\xc3\xa9.stl") << QStringList({";FILENAME[1/1] w6k="});
  // 60 bytes encode to exactly 80 Base64 characters; 61 bytes to 84.
  const QString sixty(60, 'a');
  const QString eighty = QString::fromLatin1(sixty.toLatin1().toBase64());
  QTest::newRow("80 characters") << "/m/" + sixty + ".stl" << QStringList({";FILENAME[1/1] " + eighty});
  // One byte more pushes the text past 80 characters, so it is split into 80 and 4, and the
  // brackets count the part and the total.
  const QString longer = QString::fromLatin1((sixty + "a").toLatin1().toBase64());
  QTest::newRow("84 characters") << "/m/" + sixty + "a.stl"
                                 << QStringList(
                                        {";FILENAME[1/2] " + longer.left(80), ";FILENAME[2/2] " + longer.mid(80)});
}

void GCodeHeaderTest::fileNameLinesCarryTheNameInBase64()
{
  QFETCH(QString, path);
  QFETCH(QStringList, lines);
  const QString text = QString::fromStdString(GCodeHeaderText::encodeFileName(path));
  // The last line ends in a line feed too, but an empty result has none.
  QCOMPARE(text, lines.isEmpty() ? QString() : lines.join('\n') + '\n');
}

void GCodeHeaderTest::cartridgeStateTexts_data()
{
  // The count covers the true flags only, while the letters keep one place per cartridge, so a
  // lone second cartridge reads F:T and not T.
  QTest::addColumn<QList<bool>>("state");
  QTest::addColumn<int>("count");
  QTest::addColumn<QString>("letters");
  QTest::newRow("none") << QList<bool>() << 0 << QString();
  QTest::newRow("one used") << QList<bool>({true}) << 1 << "T";
  QTest::newRow("second used") << QList<bool>({false, true}) << 1 << "F:T";
  QTest::newRow("both unused") << QList<bool>({false, false}) << 0 << "F:F";
  QTest::newRow("both used") << QList<bool>({true, true}) << 2 << "T:T";
}

void GCodeHeaderTest::cartridgeStateTexts()
{
  QFETCH(QList<bool>, state);
  QFETCH(int, count);
  QFETCH(QString, letters);
  const std::vector<bool> flags(state.begin(), state.end());
  QCOMPARE(GCodeHeaderText::getUsedCountFromCartridgeState(flags), count);
  QCOMPARE(QString::fromStdString(GCodeHeaderText::getTFstringFromCartridgeState(flags)), letters);
}

void GCodeHeaderTest::finalFileOfOneCartridgeIsExact_data()
{
  QTest::addColumn<QByteArray>("locale");
  QTest::newRow("C locale") << QByteArray("C");
  // This locale writes decimals with a comma, which would turn 3.0 into 3,0 if the header's
  // numbers followed it.
  QTest::newRow("comma-decimal locale") << QByteArray("de_DE.UTF-8");
}

void GCodeHeaderTest::finalFileOfOneCartridgeIsExact()
{
  QFETCH(QByteArray, locale);
  tavikp::test::ScopedLocale scoped(locale.constData());
  if (!scoped.available()) QSKIP("locale not installed");
  FinalFileRig job("TP-100");
  QVERIFY(job.rig.processor.writeStartEndCode());

  // The header shows the cartridge's profile with the common settings laid over it, so the
  // expected block is built from a merged copy and the host's own profile stays as it is.
  SliceProfile profile = job.rig.host.sliceProfiles.front();
  job.rig.host.commonProfile.SetSliceProfileDataFromCommon(&profile);
  const std::string zOffset =
      ProfileToConfig().GenerateZoffsetCode(&job.rig.host.sliceProfiles.front(), &job.rig.host.commonProfile);
  // The profile block and the Z offset code come from the same functions the program offers, so
  // for those two this comparison proves place and completeness, not wording. The rest is spelled
  // out, including the version, and must change together with the header.
  const QByteArray expected = "\n;" + AppInfo::getAppName().toUtf8() + " Version : 1.3.860\n\n" +
                              QByteArray::fromStdString(GCodeHeaderText::currentProfileOutput(profile, 0)) +
                              ";IMAGE[1/1] QUJD\n"
                              ";FILENAME[1/1] Y3ViZQ==\n"
                              "\n;PRINTER_MODEL: [TP-100]"
                              "\n;EMAIL_CHECKCOUNT: [0]\n"
                              ";ESTIMATION_TIME: [0001:02:05]\n\n"
                              ";DIMENSION: [12:1:0]\n"
                              ";LOCATION: [-13:5]\n"
                              ";OPERATINGZONE: [33:1:8]\n\n"
                              ";CARTRIDGE_COUNT_TOTAL: [1]\n"
                              ";USEDNOZZLE: [1]\n"
                              ";CARTRIDGE_USED_STATE: [T]\n\n"
                              ";ESTIMATION_FILAMENT_CARTRIDGE_0: [1000]\n"
                              ";MASS_CARTRIDGE_0: [3.0]\n"
                              ";MATERIAL_CARTRIDGE_0: [PLA]\n"
                              "\n"
                              ";ESTIMATION_FILAMENT: [1000]\n"
                              ";MASS: [3.0]\n"
                              ";MATERIAL: [PLA]\n"
                              "\n;TOTAL_MASS: [3.0]\n"
                              ";TOTAL_RAFTLAYER: [0]\n"
                              "\nT0\t;First Cartridge No: [0]"
                              "\n\nSTART\n" +
                              QByteArray::fromStdString(zOffset) + job.body + "\n\nEND\n";
  QCOMPARE(job.finalFile(), expected);

  // Read back by key, as a printer or the G-code reader reads it.
  const QMap<QString, QString> facts = headerFacts(job.finalFile());
  QCOMPARE(facts.value("PRINTER_MODEL"), QString("TP-100"));
  QCOMPARE(facts.value("ESTIMATION_TIME"), QString("0001:02:05"));
  QCOMPARE(facts.value("DIMENSION"), QString("12:1:0"));
  QCOMPARE(facts.value("LOCATION"), QString("-13:5"));
  QCOMPARE(facts.value("OPERATINGZONE"), QString("33:1:8"));
  QCOMPARE(facts.value("MASS"), QString("3.0"));
  QCOMPARE(facts.value("MATERIAL_CARTRIDGE_0"), QString("PLA"));
  QCOMPARE(job.rig.processor.filamentPerCartridge, std::vector<double>({1000.0}));
  // The list keeps the mass unrounded; the header's 3.0 is this value at one decimal.
  QVERIFY(qAbs(job.rig.processor.massPerCartridge.at(0) - 2.9825) < 0.001);
  // Without a first cartridge on record the job starts with cartridge 0.
  QCOMPARE(job.rig.host.cartridgeOrder, std::vector<int>({0, 0}));
}

// Cartridges keep their own index in the header even if an earlier one is unused, so the keys here
// end in 1 and those for 0 are absent. The total counts both cartridges of the printer, USEDNOZZLE
// the one in use.
void GCodeHeaderTest::finalFileListsOnlyTheUsedCartridges()
{
  FinalFileRig job("TP-200");
  QCOMPARE(job.rig.host.sliceProfiles.size(), std::size_t(2));
  job.rig.host.usedCartridgesAfterSlicing = {false, true};
  job.rig.host.commonProfile.platform_adhesion.value = 3;
  job.rig.host.commonProfile.adhesion_cartridge_index.value = 1;
  // As the conversion settles it for a raft on the second cartridge.
  for (ConfigSettings& config : job.rig.processor.configs) config.adhesionExtruder = 1;
  // Shorter than the number of cartridges and holding a value of its own, to show that the list is
  // extended without losing it.
  job.rig.processor.filamentPerCartridge = {7.0};
  QVERIFY(job.rig.processor.writeStartEndCode());
  const QByteArray text = job.finalFile();

  QCOMPARE(text.count(";[Cartridge_Number] : <"), 1);
  QVERIFY(text.contains("\n;[Cartridge_Number] : <1>\n"));
  const QMap<QString, QString> facts = headerFacts(text);
  QCOMPARE(facts.value("CARTRIDGE_COUNT_TOTAL"), QString("2"));
  QCOMPARE(facts.value("USEDNOZZLE"), QString("1"));
  QCOMPARE(facts.value("CARTRIDGE_USED_STATE"), QString("F:T"));
  QCOMPARE(facts.value("ESTIMATION_FILAMENT_CARTRIDGE_1"), QString("500"));
  QVERIFY(!facts.contains("ESTIMATION_FILAMENT_CARTRIDGE_0"));
  // The keys without an index, which the one-cartridge file has, are absent for this printer.
  QVERIFY(!facts.contains("ESTIMATION_FILAMENT"));
  QCOMPARE(facts.value("TOTAL_RAFTLAYER"), QString("4"));
  QVERIFY(text.contains("\nT1\t;Raft Cartridge No: [1]\n\nSTART\n"));
  // The unused cartridge keeps what the list held; the list has one entry per cartridge.
  QCOMPARE(job.rig.processor.filamentPerCartridge, std::vector<double>({7.0, 500.0}));
}

void GCodeHeaderTest::lineBreaksInNamesCannotBreakTheHeader()
{
  FinalFileRig job("TP-100");
  // The machine profile is static and shared with the other tests. It is put back before the first
  // check, because a failing QVERIFY returns from the function at once and would leave the altered
  // name behind.
  const QString model = Profile::machineProfile.machine_model;
  Profile::machineProfile.machine_model = "TP-100\nG28\r\n";
  job.rig.host.sliceProfiles.front().filament_material = "PLA\nM104 S0";
  const bool written = job.rig.processor.writeStartEndCode();
  Profile::machineProfile.machine_model = model;
  QVERIFY(written);
  const QByteArray text = job.finalFile();

  // Up to the tool-select line every line of the header is a comment or empty.
  const QByteArray header = text.left(text.indexOf("\nT0\t;First Cartridge No"));
  for (const QByteArray& line : header.split('\n')) QVERIFY2(line.isEmpty() || line.startsWith(';'), line.constData());
  const QMap<QString, QString> facts = headerFacts(text);
  // Each line break character becomes one space, so the "\r\n" at the end leaves two.
  QCOMPARE(facts.value("PRINTER_MODEL"), QString("TP-100 G28  "));
  QCOMPARE(facts.value("MATERIAL"), QString("PLA M104 S0"));
  QVERIFY(header.contains("\n;Filament_Material : PLA M104 S0\n"));
}

void GCodeHeaderTest::finalFileHoldsTheWholeBody_data()
{
  QTest::addColumn<int>("size");
  QTest::newRow("no layers") << 0;
  QTest::newRow("one line") << 9;
  // More than one block of a copy that goes through memory, and not a whole number of them.
  QTest::newRow("several megabytes") << 3 * 1024 * 1024 + 7;
}

void GCodeHeaderTest::finalFileHoldsTheWholeBody()
{
  QFETCH(int, size);
  QByteArray body;
  body.reserve(size);
  // A line feed after every 250 letters, with letters that repeat every 53 bytes. Neither period
  // divides a power-of-two block size, so a block that is lost, doubled or swapped in the copy
  // shows up as a difference.
  for (int i = 0; i < size; ++i) body.append(static_cast<char>(i % 251 == 250 ? '\n' : 'A' + i % 53 % 26));

  // Starts from a fresh job and replaces its layer file, which opening for writing empties first.
  // The file must be closed before the final file is written, or buffered bytes could be missing
  // from the copy. A failure returns an empty array.
  const auto finalFileWith = [](const QByteArray& layers) {
    FinalFileRig job("TP-100");
    QFile file(job.rig.processor.incompleteGCodePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(layers) != layers.size()) return QByteArray();
    file.close();
    return job.rig.processor.writeStartEndCode() ? job.finalFile() : QByteArray();
  };
  const QByteArray empty = finalFileWith(QByteArray());
  const QByteArray text = finalFileWith(body);
  // Also catches a failed run, whose empty array would make the comparisons below meaningless.
  QVERIFY(empty.endsWith("\n\nEND\n"));
  // Header, the body byte for byte, then the end code.
  QCOMPARE(text.size(), empty.size() + body.size());
  // The end code "\n\nEND\n" is 6 bytes long, so the body must begin 6 bytes before the end of the
  // file that has no layers.
  QVERIFY(text.startsWith(empty.left(empty.size() - 6)));
  QVERIFY(text.mid(empty.size() - 6, body.size()) == body);
  QVERIFY(text.endsWith("\n\nEND\n"));
}

void GCodeHeaderTest::writeFailuresAreReported_data()
{
  QTest::addColumn<QString>("failure");
  QTest::newRow("layer file missing") << "layer file missing";
  QTest::newRow("final file in a missing folder") << "final file";
  QTest::newRow("final file on a full device") << "full device";
  QTest::newRow("intermediate file cannot be created") << "intermediate file";
}

void GCodeHeaderTest::writeFailuresAreReported()
{
  QFETCH(QString, failure);
  FinalFileRig job("TP-100");
  FFFProcessor& processor = job.rig.processor;
  // A folder that cannot be made: a regular file stands where its parent would be.
  QTemporaryDir dir;
  QFile blocker(dir.filePath("blocker"));
  QVERIFY(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // Nothing can be created below a regular file, whatever rights the user running the test has.
  const QString unreachable = dir.filePath("blocker/sub/job.tempGcode");

  if (failure == "layer file missing") {
    QFile::remove(processor.incompleteGCodePath);
    QVERIFY(!processor.writeStartEndCode());
  } else if (failure == "final file") {
    processor.finalGCodePath = unreachable;
    QVERIFY(!processor.writeStartEndCode());
  } else if (failure == "full device") {
    // This Linux device can be opened, but writes to it fail for lack of space, so the error
    // appears only when data is written or flushed, not on opening.
    if (!QFile::exists("/dev/full")) QSKIP("no /dev/full on this system");
    processor.finalGCodePath = "/dev/full";
    QVERIFY(!processor.writeStartEndCode());
  } else {
    // The layer file is created during slicing, so this case runs a whole slice, without the
    // prepared settings, and expects the step that writes the layers to be named as the one that
    // failed.
    processor.incompleteGCodePath = unreachable;
    job.rig.processor.configs.clear();
    QByteArray gcode;
    // The window marks its slice; a failed step leaves that mark to the window.
    job.rig.host.setSlicing(true);
    QVERIFY(!job.rig.slice(&gcode));
    QCOMPARE(job.rig.failedStep, QString("layer G-code"));
    QVERIFY(job.rig.host.isSlicing());
  }
}

TAVIKP_REGISTER_TEST(GCodeHeaderTest);
#include "GCodeHeaderTest.moc"
