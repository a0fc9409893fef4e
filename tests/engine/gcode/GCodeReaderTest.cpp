/*
 * Feeds G-code text to GCodeReader and compares what comes out: header facts in GCodeFileFacts,
 * typed paths passed through a GCodeExport to a recording sink, and the layer count and printed
 * extent kept on the reader. ownHeader builds a header, readText reads text by way of a temporary
 * file, and typesOf and pointsOf turn recorded paths into short strings. Two rules shape the
 * texts: without the program's own header the first ten lines serve header detection only, and
 * with it the header lasts to the first layer marker. Damaged input, a comma locale, a round trip
 * through the writer and inspect() are covered as well.
 */
#include "engine/gcode/GCodeReader.h"

#include "common/AppInfo.h"
#include "engine/gcode/GCodeExport.h"
#include "engine/gcode/PathType.h"
#include "engine/gcode/RecordingPreviewSink.h"
#include "tests/engine/gcode/GCodeTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <map>

using ClipperLib::IntPoint;
using engine::GCodeExport;
using engine::GCodeFileFacts;
using engine::GCodeReader;
using engine::LayerPathG;
using engine::PreviewPath;

// addColumn<Point3> and QFETCH carry the value in a QVariant, which needs the type declared to the
// meta-type system; the macro has to stand outside any namespace and before the first such use.
Q_DECLARE_METATYPE(Point3)

// Lets QCOMPARE print box corners.
inline char* toString(const Point3& p) { return QTest::toString(QString("(%1, %2, %3)").arg(p.x).arg(p.y).arg(p.z)); }

namespace {

// The header block of this program's files, for the used flags given ("T:F" style);
// the per-cartridge facts are filament 1000 + 111 i, mass 2.5 + i and material M<i>.
QByteArray ownHeader(const QList<bool>& used, const QByteArray& model = "ZEFTA X1",
                     const QByteArray& time = "0001:02:05")
{
  QByteArray text = "\n;" + AppInfo::getAppName().toUtf8() + " Version : 1.3.860\n\n";
  // Unused cartridges get no block here, yet they still count in CARTRIDGE_COUNT_TOTAL and hold a
  // place in CARTRIDGE_USED_STATE below.
  for (int i = 0; i < used.size(); ++i) {
    if (!used[i]) continue;
    text += "\n;[Cartridge_Number] : <" + QByteArray::number(i) + ">\n;" + QByteArray(41, '-') + "\n";
    text += ";Layer_Height(mm) : 0.200000\n;Filament_Material : M" + QByteArray::number(i) + "\n";
  }
  text += ";IMAGE[1/1] iVBORw0KGgo=\n";
  text += "\n;PRINTER_MODEL: [" + model + "]";
  text += "\n;EMAIL_CHECKCOUNT: [0]\n";
  text += ";ESTIMATION_TIME: [" + time + "]\n\n";
  text += ";DIMENSION: [20:20:10]\n;LOCATION: [-13:5]\n;OPERATINGZONE: [33:1:10]\n\n";
  // The flags {true, false} give the state "T:F" and a USEDNOZZLE of 1, while the total count is
  // the length of the list, 2.
  QByteArray state;
  int usedCount = 0;
  for (int i = 0; i < used.size(); ++i) {
    state += (i > 0 ? ":" : "") + QByteArray(used[i] ? "T" : "F");
    usedCount += used[i] ? 1 : 0;
  }
  text += ";CARTRIDGE_COUNT_TOTAL: [" + QByteArray::number(used.size()) + "]\n";
  text += ";USEDNOZZLE: [" + QByteArray::number(usedCount) + "]\n";
  text += ";CARTRIDGE_USED_STATE: [" + state + "]\n\n";
  for (int i = 0; i < used.size(); ++i) {
    if (!used[i]) continue;
    const QByteArray n = QByteArray::number(i);
    // The values differ by index, so a fact filed under the wrong cartridge fails the comparison:
    // cartridge 1 has 1111, 3.5 and M1.
    text += ";ESTIMATION_FILAMENT_CARTRIDGE_" + n + ": [" + QByteArray::number(1000 + 111 * i) + "]\n";
    text += ";MASS_CARTRIDGE_" + n + ": [" + QByteArray::number(2.5 + i, 'f', 1) + "]\n";
    text += ";MATERIAL_CARTRIDGE_" + n + ": [M" + n + "]\n";
  }
  text += "\n";
  // A lone cartridge also gets the keys without a number, so its header carries both spellings
  // with equal values.
  if (used.size() == 1 && used[0]) text += ";ESTIMATION_FILAMENT: [1000]\n;MASS: [2.5]\n;MATERIAL: [M0]\n";
  // T0 and G28 come before any layer marker and therefore still belong to the header.
  text += "\n;TOTAL_MASS: [2.5]\n;TOTAL_RAFTLAYER: [0]\n\nT0\t;First Cartridge No: [0]\nG28\n";
  return text;
}

// A file read by a writer whose preview goes to a recording sink.
struct Loaded {
  // Stays false until a read succeeds. A failed QVERIFY inside readText leaves only that helper,
  // so a test has to check this flag itself before it looks at the results.
  bool ok = false;
  GCodeReader reader;
  GCodeExport gcode;
  engine::RecordingPreviewSink sink;

  explicit Loaded(int cartridgeCount = 2)
  {
    // The writer is handed the address of this object's own sink, so a Loaded has to stay where it
    // was built; a copy's writer would not be tied to the copy's sink.
    gcode.setPreviewSink(&sink);
    gcode.cartridgeCount = cartridgeCount;
  }
};

// Returns nothing because QVERIFY leaves a function with a plain return; the result goes to
// loaded.ok. The file is closed before the read so that its bytes are on disk, and the folder goes
// away with dir at the end, so nothing may reopen the path afterwards.
void readText(const QByteArray& text, GCodeFileFacts& facts, Loaded& loaded)
{
  QTemporaryDir dir;
  const QString path = dir.filePath("in.gcode");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(text);
  file.close();
  loaded.ok = loaded.reader.read(path.toUtf8().constData(), loaded.gcode, facts);
}

// Record types of one layer, as a string such as "0 5 0 4".
QString typesOf(const LayerPathG& layer)
{
  QStringList types;
  for (const PreviewPath& path : layer.paths) types << QString::number(path.type);
  return types.join(' ');
}

// The %1 places print doubles with up to six significant digits in the C locale, so 0.2 stays
// "0.2" and 5 mm is "5", also while a comma locale is set.
QString pointsOf(const PreviewPath& path)
{
  QStringList points;
  for (const engine::PreviewPoint& p : path.points) points << QString("%1,%2,%3").arg(p.x).arg(p.y).arg(p.z);
  return points.join(' ');
}

// "T:F" gives {true, false}; a part other than exactly "T" counts as unused.
QList<bool> flags(const char* text)
{
  QList<bool> result;
  for (const QByteArray& flag : QByteArray(text).split(':')) result << (flag == "T");
  return result;
}

}  // namespace

// Qt Test runs a slot once per row of the _data slot with the same stem. The class has no members,
// and the slots build their facts and readers locally, so nothing passes from one row to the next.
class GCodeReaderTest : public QObject {
  Q_OBJECT

private slots:
  void splitsHeaderLines_data();
  void splitsHeaderLines();
  void readsHeaderFacts_data();
  void readsHeaderFacts();
  void printerModelKeepsTwoWords_data();
  void printerModelKeepsTwoWords();
  void headerWithoutProfileBlockIsSingleFormat();
  void replicationCommandIsRead();
  void buildsRecordsFromMoveWords();
  void travelOnlyFileLeavesBoxUnset();
  void fileWithoutHeaderKeepsEarlierFacts();
  void layerMarkersSplitPreview();
  void movesWithoutExtrusionAreTravel_data();
  void movesWithoutExtrusionAreTravel();
  void readsOtherProgramsGCode_data();
  void readsOtherProgramsGCode();
  void survivesBadInput_data();
  void survivesBadInput();
  void numbersIgnoreCommaLocale();
  void unreadableFileChangesNothing();
  void roundTripOfWrittenFile();
  void infoTextReportsMissingFacts();
  void fuzzInputsReadCleanly();
  void inspectTellsFilesWithMoves_data();
  void inspectTellsFilesWithMoves();
};

void GCodeReaderTest::splitsHeaderLines_data()
{
  QTest::addColumn<QByteArray>("line");
  QTest::addColumn<QByteArray>("key");
  QTest::addColumn<bool>("matched");
  QTest::addColumn<QStringList>("tokens");
  // The delimiters are blank, brackets and colon. A run of them such as ": [" yields no empty
  // token, and the line feed is not among them, so it remains as a token of its own after the
  // closing bracket.
  QTest::newRow("time") << QByteArray(";ESTIMATION_TIME: [0001:02:05]\n") << QByteArray(";ESTIMATION_TIME:") << true
                        << QStringList{";ESTIMATION_TIME", "0001", "02", "05", "\n"};
  QTest::newRow("other key") << QByteArray(";MASS: [3.0]\n") << QByteArray(";MATERIAL:") << false << QStringList{};
  // The line is a prefix of the key; sharing its first three characters must not count as a match.
  QTest::newRow("key longer than line") << QByteArray(";MA") << QByteArray(";MASS:") << false << QStringList{};
  QTest::newRow("no line feed") << QByteArray(";MATERIAL: [PLA]") << QByteArray(";MATERIAL:") << true
                                << QStringList{";MATERIAL", "PLA"};
  QTest::newRow("state") << QByteArray(";CARTRIDGE_USED_STATE: [T:F]\n") << QByteArray(";CARTRIDGE_USED_STATE:") << true
                         << QStringList{";CARTRIDGE_USED_STATE", "T", "F", "\n"};
}

void GCodeReaderTest::splitsHeaderLines()
{
  QFETCH(QByteArray, line);
  QFETCH(QByteArray, key);
  QFETCH(bool, matched);
  QFETCH(QStringList, tokens);
  // parserGcodeCommand takes writable text. Calling data() on this copy detaches it from line,
  // which stays intact as the reference for the comparison below.
  QByteArray buffer = line;
  const auto result = GCodeReader::parserGcodeCommand(buffer.data(), key.constData(), " [:]");
  QCOMPARE(result.first, matched);
  // With no match the list is wholly empty, without even the closing null pointer, and the text is
  // unchanged, so the same line can still be tried with another key.
  if (!matched) {
    QVERIFY(result.second.empty());
    QCOMPARE(buffer, line);
    return;
  }
  // The extra entry is the null pointer that ends the list: the time row has five tokens and
  // therefore six entries.
  QCOMPARE(int(result.second.size()), tokens.size() + 1);
  QVERIFY(result.second.back() == nullptr);
  for (int k = 0; k < tokens.size(); ++k) QCOMPARE(QString(result.second[std::size_t(k)]), tokens[k]);
}

void GCodeReaderTest::readsHeaderFacts_data()
{
  QTest::addColumn<QByteArray>("used");
  QTest::addColumn<QString>("state");
  QTest::addColumn<QString>("filament");
  QTest::addColumn<QString>("mass");
  QTest::addColumn<QString>("materials");
  QTest::addColumn<int>("usedCount");
  QTest::newRow("two cartridges, both used") << QByteArray("T:T") << "T:T"
                                             << "1000 1111"
                                             << "2.5 3.5"
                                             << "M0 M1" << 2;
  // An unused cartridge keeps its place with 0 and NONE instead of being dropped, so an index in
  // these lists is a cartridge number.
  QTest::newRow("only cartridge 1 used") << QByteArray("F:T") << "F:T"
                                         << "0 1111"
                                         << "0 3.5"
                                         << "NONE M1" << 1;
  QTest::newRow("one cartridge") << QByteArray("T") << "T"
                                 << "1000"
                                 << "2.5"
                                 << "M0" << 1;
}

void GCodeReaderTest::readsHeaderFacts()
{
  QFETCH(QByteArray, used);
  QFETCH(QString, state);
  QFETCH(QString, filament);
  QFETCH(QString, mass);
  QFETCH(QString, materials);
  QFETCH(int, usedCount);
  const QList<bool> usedFlags = flags(used.constData());
  GCodeFileFacts facts;
  Loaded loaded;
  // The body has two layer markers with an extrusion in each layer, which accounts for the two
  // layers checked at the end, both in the reader's count and in the sink.
  readText(ownHeader(usedFlags) + ";LAYER:0\nG0 X1 Y1 Z0.2\n;TYPE:FILL\nG1 X2 Y1 E1\n;LAYER:1\nG1 X3 Y1 Z0.4 E2\n",
           facts, loaded);
  QVERIFY(loaded.ok);
  QVERIFY(loaded.reader.ownGCodeFile);
  QVERIFY(loaded.reader.profileBlockFound);
  QVERIFY(!loaded.reader.profileBlockMissing);
  // 0001:02:05 is one hour, two minutes and five seconds: 3600 + 120 + 5 = 3725 s.
  QCOMPARE(facts.gcodePrintTime, 3725.0);
  QCOMPARE(facts.gcodeCartridgeCount, usedFlags.size());
  QCOMPARE(facts.gcodeUsedNozzle, usedCount);
  // The lists are joined to text so that one string per row can state length, order and values
  // together; QString::number writes 2.5 as "2.5" and 1111 as "1111".
  QStringList got;
  for (bool flag : facts.gcodeUsedCartridges) got << (flag ? "T" : "F");
  QCOMPARE(got.join(':'), state);
  got.clear();
  for (double value : facts.gcodeFilament) got << QString::number(value);
  QCOMPARE(got.join(' '), filament);
  got.clear();
  for (double value : facts.gcodeMass) got << QString::number(value);
  QCOMPARE(got.join(' '), mass);
  got.clear();
  for (const QString& value : facts.gcodeMaterials) got << value;
  QCOMPARE(got.join(' '), materials);
  QCOMPARE(facts.gcodePrinterModel, QString("ZEFTA X1"));
  QVERIFY(facts.printTimeFound && facts.filamentFound && facts.massFound && facts.materialFound);
  QCOMPARE(loaded.reader.layerCount, 2);
  QCOMPARE(int(loaded.sink.layers.size()), 2);
}

void GCodeReaderTest::printerModelKeepsTwoWords_data()
{
  QTest::addColumn<QByteArray>("value");
  QTest::addColumn<QString>("model");
  QTest::addColumn<bool>("found");
  QTest::newRow("one word") << QByteArray("ZX1") << "ZX1" << true;
  QTest::newRow("two words") << QByteArray("ZEFTA X1") << "ZEFTA X1" << true;
  // The value is split at blanks and its first two words are joined again, so a third word is
  // lost.
  QTest::newRow("three words") << QByteArray("ZEFTA X1 Pro") << "ZEFTA X1" << true;
  // An empty value does more than leave the fact alone: the model becomes NONE and its found flag
  // is false.
  QTest::newRow("empty") << QByteArray("") << "NONE" << false;
}

void GCodeReaderTest::printerModelKeepsTwoWords()
{
  QFETCH(QByteArray, value);
  QFETCH(QString, model);
  QFETCH(bool, found);
  GCodeFileFacts facts;
  // No row expects this value, so a read that left the old model standing fails in each of them.
  facts.gcodePrinterModel = "EARLIER";
  Loaded loaded;
  readText(ownHeader(flags("T:T"), value) + ";LAYER:0\n", facts, loaded);
  QVERIFY(loaded.ok);
  QCOMPARE(facts.gcodePrinterModel, model);
  QCOMPARE(facts.printerModelFound, found);
}

void GCodeReaderTest::headerWithoutProfileBlockIsSingleFormat()
{
  // Written with no used cartridge: no profile block, so the one-cartridge facts apply.
  GCodeFileFacts facts;
  // Seven is neither the expected 1 nor the 2 that the file states, so the result tells whether
  // the reader set the count and from which source.
  facts.gcodeCartridgeCount = 7;
  Loaded loaded;
  QByteArray text = "\n;" + AppInfo::getAppName().toUtf8() + " Version : 1.3.860\n\n";
  // The thumbnail lines fill the first lines, which only the header detection looks at.
  for (int i = 1; i <= 8; ++i) text += ";IMAGE[" + QByteArray::number(i) + "/8] AAAA\n";
  // Three opening lines and eight thumbnail lines make eleven, so the keys from here on lie beyond
  // the ten lines used for detection. With fewer lines in front, some would be taken up by it.
  text += "\n;PRINTER_MODEL: [ZX1]\n;ESTIMATION_TIME: [0000:01:00]\n";
  text += ";CARTRIDGE_COUNT_TOTAL: [2]\n;ESTIMATION_FILAMENT: [250]\n;MASS: [0.7]\n;MATERIAL: [PLA]\n";
  text += ";LAYER:0\nG1 X1 Y1\n";
  readText(text, facts, loaded);
  QVERIFY(loaded.ok);
  QVERIFY(loaded.reader.ownGCodeFile);
  QVERIFY(!loaded.reader.profileBlockFound);
  QVERIFY(loaded.reader.profileBlockMissing);
  QCOMPARE(facts.gcodeCartridgeCount, 1);  // the block-format count line is not read
  // The keys without a cartridge number fill lists of length one: filament 250, mass 0.7 and
  // material PLA all belong to cartridge 0.
  QCOMPARE(facts.gcodeUsedNozzle, 1);
  QCOMPARE(facts.gcodeUsedCartridges, std::vector<bool>{true});
  QCOMPARE(facts.gcodeFilament, std::vector<double>{250});
  QCOMPARE(facts.gcodeMass, std::vector<double>{0.7});
  QCOMPARE(facts.gcodeMaterials, std::vector<QString>{"PLA"});
  QCOMPARE(facts.gcodePrintTime, 60.0);
}

void GCodeReaderTest::replicationCommandIsRead()
{
  GCodeFileFacts facts;
  Loaded loaded;
  // The command stands between the header's last lines and the first layer marker, which is still
  // header; the second file has the same command just after the marker.
  readText(ownHeader(flags("T:F")) + "\n\nM605 S2\t;Replication Print\n;LAYER:0\n", facts, loaded);
  QVERIFY(facts.gcodeReplicationPrint);
  // A second facts object and reader are needed, since a flag set by the first file could
  // otherwise show up in the result of the second.
  GCodeFileFacts plain;
  Loaded other;
  readText(ownHeader(flags("T:F")) + ";LAYER:0\nM605 S2\n", plain, other);
  QVERIFY2(!plain.gcodeReplicationPrint, "the command counts only in the header");
}

void GCodeReaderTest::buildsRecordsFromMoveWords()
{
  GCodeFileFacts facts;
  Loaded loaded;
  // Ten lines for the header detection, then the body.
  readText(QByteArray("\n").repeated(10) + ";TYPE:FILL\nG0 X5 Y5\nG1 X10 Y5 E1\nG1 X10 Y10 E2\n", facts, loaded);
  QVERIFY(loaded.ok);
  QVERIFY(!loaded.reader.ownGCodeFile);
  QCOMPARE(int(loaded.sink.layers.size()), 1);
  const LayerPathG& layer = loaded.sink.layers[0];
  QCOMPARE(typesOf(layer), QString("0 5"));
  // The origin comes twice: as the point that opens the record, and as the position that the first
  // move word records before its own target takes effect. The target 5,5 follows with the next
  // move word.
  QCOMPARE(pointsOf(layer.paths[0]), QString("0,0,0 0,0,0 5,5,0"));
  // A record opens at the point where the one before it ended, so 5,5 closes the travel and also
  // starts the fill. The last point, 10,10, has no move word after it and is added at the end of
  // the file.
  QCOMPARE(pointsOf(layer.paths[1]), QString("5,5,0 10,5,0 10,10,0"));
  QCOMPARE(layer.paths[1].extruder, 0);
  // The box is in thousandths of a millimetre and covers extruded paths with their start points: 5
  // mm gives 5000, and the origin, touched only by the travel, stays out. The size is maximum
  // minus minimum, 10000 - 5000.
  QCOMPARE(loaded.reader.boxMin, Point3(5000, 5000, 0));
  QCOMPARE(loaded.reader.boxMax, Point3(10000, 10000, 0));
  QCOMPARE(loaded.reader.boxSize, Point3(5000, 5000, 0));
  // The file names no cartridge count, so the sink is told the writer's own count, the 2 that
  // Loaded sets by default, and is told it once.
  QCOMPARE(loaded.sink.cartridgeCounts, std::vector<int>{2});
}

void GCodeReaderTest::travelOnlyFileLeavesBoxUnset()
{
  GCodeFileFacts facts;
  Loaded loaded;
  readText(QByteArray("\n").repeated(10) + "G0 X5 Y5\nG0 X10 Y5\nG0 X1 Y1\n", facts, loaded);
  QVERIFY(loaded.ok);
  // With no extrusion the box keeps its starting values. The size is still worked out as 0 -
  // 9999999, so a negative size means that nothing was printed, and code using the box has to
  // expect that.
  QCOMPARE(loaded.reader.boxMin, Point3(9999999, 9999999, 9999999));
  QCOMPARE(loaded.reader.boxMax, Point3(0, 0, 0));
  QCOMPARE(loaded.reader.boxSize, Point3(-9999999, -9999999, -9999999));
}

void GCodeReaderTest::fileWithoutHeaderKeepsEarlierFacts()
{
  GCodeFileFacts facts;
  facts.gcodePrinterModel = "ZX1";
  facts.gcodePrintTime = 99;
  facts.gcodeCartridgeCount = 2;
  facts.gcodeUsedNozzle = 2;
  facts.gcodeFilament = {1, 2};
  facts.gcodeMaterials = {"PLA", "ABS"};
  Loaded loaded;
  // Moves on lines 1 to 10 are taken by the header detection; the first marker comes
  // after line 10, and the moves between belong to the first layer.
  QByteArray text;
  // These X values, 101 to 110, lie far from the others, so a move wrongly taken from the
  // detection lines would show in the points and in the box.
  for (int i = 1; i <= 10; ++i) text += "G1 X" + QByteArray::number(100 + i) + " Y0\n";
  text += ";TYPE:WALL-OUTER\nG1 X1 Y1 E1\nG1 X2 Y1 E2\n;LAYER:0\nG1 X3 Y1 E3\nG1 X4 Y1 E4\n;LAYER:1\nG1 X5 Y1 E5\n";
  readText(text, facts, loaded);
  QVERIFY(loaded.ok);
  // A file without the header clears one group of facts and leaves another. The model goes back to
  // NONE, the used nozzles to 0 and each material to NONE with the list length kept; time,
  // cartridge count and filament keep their earlier values. Only the found flags tell whether a
  // value came from this file.
  QCOMPARE(facts.gcodePrinterModel, QString("NONE"));
  QCOMPARE(facts.gcodeUsedNozzle, 0);
  QCOMPARE(facts.gcodeMaterials, (std::vector<QString>{"NONE", "NONE"}));
  QCOMPARE(facts.gcodePrintTime, 99.0);
  QCOMPARE(facts.gcodeCartridgeCount, 2);
  QCOMPARE(facts.gcodeFilament, (std::vector<double>{1, 2}));
  QVERIFY(!facts.printTimeFound && !facts.printerModelFound && !facts.materialFound);
  QCOMPARE(int(loaded.sink.layers.size()), 2);
  // First layer: the moves before the first marker and up to the second one.
  QCOMPARE(typesOf(loaded.sink.layers[0]), QString("0 4"));
  QCOMPARE(pointsOf(loaded.sink.layers[0].paths[1]), QString("0,0,0 1,1,0 2,1,0 3,1,0"));
  // The marker for layer 1 arrives while the end of the X4 move is still waiting for the next move
  // word. The first layer therefore stops at 3,1 and the second opens there, then gets 4,1 and
  // 5,1.
  QCOMPARE(pointsOf(loaded.sink.layers[1].paths[0]), QString("3,1,0 4,1,0 5,1,0"));
  // X5 gives 5000; had the detection lines been drawn, the maximum would be 110000.
  QCOMPARE(loaded.reader.boxMax.x, 5000);
}

void GCodeReaderTest::layerMarkersSplitPreview()
{
  GCodeFileFacts facts;
  Loaded loaded;
  QByteArray text = ownHeader(flags("T:T"));
  const int layers = 5;
  for (int i = 0; i < layers; ++i) {
    // Heights run from 0.2 to 1 mm over the five layers. QByteArray::number rounds to six
    // significant digits, so the third one is written as 0.6 without a rounding tail.
    text += ";LAYER:" + QByteArray::number(i) + "\nG0 X0 Y0 Z" + QByteArray::number(0.2 * (i + 1)) + "\n";
    text += ";TYPE:WALL-OUTER\nG1 X10 Y0 E1\nG1 X10 Y10 E2\n";
  }
  text += "G0 X0 Y0 Z20\nM104 S0\n";  // end code: part of the last layer
  readText(text, facts, loaded);
  QCOMPARE(loaded.reader.layerCount, layers);
  QCOMPARE(int(loaded.sink.layers.size()), layers);
  // The end of the last move is added at the end of the file; the end code's travel to
  // Z20 extrudes nothing, so it is a travel record and leaves the printed extent alone.
  const PreviewPath& lastPath = loaded.sink.layers.back().paths.back();
  QCOMPARE(lastPath.type, std::uint8_t(engine::PATH_TRAVEL));
  QCOMPARE(lastPath.points.back().z, 20.0);
  // The top is the fifth layer, 5 x 0.2 mm = 1000, and the bottom the first, 200. Counting the
  // parking move would give 20000.
  QCOMPARE(loaded.reader.boxMax.z, 1000);
  QCOMPARE(loaded.reader.boxMin.z, 200);
}

// The end code lifts and parks the head with moves that extrude nothing: they are drawn as
// travel, as the slice's own preview draws them, never in the colour of the last path.
void GCodeReaderTest::movesWithoutExtrusionAreTravel_data()
{
  QTest::addColumn<QByteArray>("ending");
  QTest::addColumn<QString>("lastPoint");
  QTest::newRow("lift and park of the end code")
      << QByteArray("M104 S0\nG91\nG1 E-2 F300\nG1 Z10 F1200\nG90\nG28 X0 Y0\nM84\n") << QString("0,0,10");
  // The last TYPE comment still says WALL-OUTER, so only the missing E word shows that this move
  // is travel.
  QTest::newRow("a move without E") << QByteArray("G1 X200 Y200 F3000\n") << QString("200,200,0.2");
  // Homing names X and Y only: both go to 0 and the height stays at 0.2.
  QTest::newRow("homing after the last extrusion") << QByteArray("G28 X0 Y0\n") << QString("0,0,0.2");
  QTest::newRow("a comment word that starts with E")
      << QByteArray("G1 X200 Y0 ;End of print\n") << QString("200,0,0.2");
  // Words are read before the comment only, whatever follows the semicolon.
  QTest::newRow("a comment word of an E and digits") << QByteArray("G1 X40 Y40 ; E3D nozzle\n") << QString("40,40,0.2");
  QTest::newRow("a comment that starts inside a word") << QByteArray("G1 X40 Y40;E3D nozzle\n") << QString("40,40,0.2");
  // Reading past the semicolon would end the path at 90,90 and, because of E5, make it an
  // extrusion.
  QTest::newRow("comment words of a position") << QByteArray("G1 X40 Y40 ; was X90 Y90 E5\n") << QString("40,40,0.2");
  QTest::newRow("the line after a comment is read again")
      << QByteArray("G1 X30 Y30 ; E1\nG1 X40 Y40\n") << QString("40,40,0.2");
}

void GCodeReaderTest::movesWithoutExtrusionAreTravel()
{
  QFETCH(QByteArray, ending);
  QFETCH(QString, lastPoint);
  GCodeFileFacts facts;
  Loaded loaded;
  // The rows share one wall, from 10,10 over 20,10 to 20,20 at height 0.2, so they differ only in
  // what follows its last extrusion.
  const QByteArray text = ownHeader(flags("T:F")) + ";LAYER:0\nG0 X10 Y10 Z0.2\n;TYPE:WALL-OUTER\n" +
                          "G1 X20 Y10 E1\nG1 X20 Y20 E2\n" + ending;
  readText(text, facts, loaded);
  QVERIFY(loaded.ok);
  QCOMPARE(int(loaded.sink.layers.size()), 1);
  const LayerPathG& layer = loaded.sink.layers[0];
  // The wall ends where its extrusion ends; everything after it is one travel record.
  QCOMPARE(typesOf(layer), QString("0 4 0"));
  // Section -1 is the text after the last blank, which is the record's final point.
  QCOMPARE(pointsOf(layer.paths[1]).section(QLatin1Char(' '), -1), QString("20,20,0.2"));
  QCOMPARE(pointsOf(layer.paths[2]).section(QLatin1Char(' '), -1), lastPoint);
  // The printed extent is the wall's alone.
  QCOMPARE(loaded.reader.boxMin, Point3(10000, 10000, 200));
  QCOMPARE(loaded.reader.boxMax, Point3(20000, 20000, 200));
}

void GCodeReaderTest::readsOtherProgramsGCode_data()
{
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("layers");
  // The numbers are the recorded path types in order: 0 is travel, 4 is what WALL-OUTER gives and
  // 5 what FILL gives in the other tests.
  QTest::addColumn<QString>("firstLayerTypes");
  QTest::addColumn<Point3>("boxMax");
  // A file with arcs (G2/G3 drawn as chords to their end points), relative extrusion,
  // parenthesised and semicolon comments, unknown commands and CR LF line ends.
  QTest::newRow("arcs and relative extrusion")
      << "other_arcs_relative.gcode" << 2 << "0 5 0 4" << Point3(30000, 30000, 400);
  // Comment words of older slicers name the path kinds and the layers.
  QTest::newRow("comment words") << "other_comment_words.gcode" << 2 << "0 1 0 4 0 5" << Point3(20000, 20000, 600);
}

void GCodeReaderTest::readsOtherProgramsGCode()
{
  QFETCH(QString, file);
  QFETCH(int, layers);
  QFETCH(QString, firstLayerTypes);
  QFETCH(Point3, boxMax);
  GCodeFileFacts facts;
  Loaded loaded;
  const QString path = tavikp::test::dataDir() + "/gcode/" + file;
  // Checked apart from the read, so that an absent data file is reported with its path and not as
  // a failure of the reader.
  QVERIFY2(QFileInfo::exists(path), qPrintable(path));
  loaded.ok = loaded.reader.read(path.toUtf8().constData(), loaded.gcode, facts);
  QVERIFY(loaded.ok);
  QVERIFY(!loaded.reader.ownGCodeFile);
  QCOMPARE(int(loaded.sink.layers.size()), layers);
  QCOMPARE(typesOf(loaded.sink.layers[0]), firstLayerTypes);
  QCOMPARE(loaded.reader.boxMax, boxMax);
  QCOMPARE(facts.gcodePrinterModel, QString("NONE"));
  QVERIFY(!facts.printTimeFound && !facts.filamentFound && !facts.usedCartridgesFound);
}

void GCodeReaderTest::survivesBadInput_data()
{
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<int>("usedFlags");  // size of the used-cartridge list afterwards, -1: not checked
  QTest::addColumn<bool>("printTimeFound");
  // The Cartridge_Number line announces the block format. Keys after it are read although they
  // stand among the first ten lines, which keeps these rows short.
  const QByteArray head = "\n;" + AppInfo::getAppName().toUtf8() + " Version : 1\n\n;[Cartridge_Number] : <0>\n";
  // The state line decides the length, not the count of 9: one flag gives one entry, and the
  // material for cartridge 5 must not lengthen the lists.
  QTest::newRow("state shorter than the count")
      << head +
             ";CARTRIDGE_COUNT_TOTAL: [9]\n;CARTRIDGE_USED_STATE: [T]\n"
             ";MATERIAL_CARTRIDGE_0: [PLA]\n;MATERIAL_CARTRIDGE_5: [ABS]\n;LAYER:0\n"
      << 1 << false;
  // The count does not fit an int, yet the three flags of the state line are still taken.
  QTest::newRow("count beyond int") << head +
                                           ";CARTRIDGE_COUNT_TOTAL: [99999999999999]\n;CARTRIDGE_USED_STATE: [T:F:T]\n"
                                    << 3 << false;
  // Flags are not taken after a negative count, nor, in the next row, when the state line comes
  // before the count. The lists then have length 0, so a loop over them must cope with none.
  QTest::newRow("negative count") << head + ";CARTRIDGE_COUNT_TOTAL: [-4]\n;CARTRIDGE_USED_STATE: [T:F]\n"
                                  << 0 << false;
  QTest::newRow("state before count") << head + ";CARTRIDGE_USED_STATE: [T:T]\n;CARTRIDGE_COUNT_TOTAL: [2]\n"
                                      << 0 << false;
  // One bare number is not accepted as a time, even though 3725 could be read as seconds.
  QTest::newRow("time with one field") << head + ";ESTIMATION_TIME: [3725]\n;LAYER:0\n" << -1 << false;
  QTest::newRow("time without value") << head + ";ESTIMATION_TIME:\n" << -1 << false;
  // Three fields count as a time whatever their size, so the found flag says nothing about whether
  // the value is sensible.
  QTest::newRow("time far too large") << head + ";ESTIMATION_TIME: [99999999999:99999999999:9]\n" << -1 << true;
  QTest::newRow("keys without values") << head +
                                              ";PRINTER_MODEL:\n;USEDNOZZLE:\n;CARTRIDGE_COUNT_TOTAL:\n"
                                              ";MASS_CARTRIDGE_0:\n;LAYER:0\n"
                                       << -1 << false;
  // Numbers such as 00 or one beyond int must leave the list lengths alone; the row expects one
  // entry in each list that is compared.
  QTest::newRow("cartridge key with leading zero") << head +
                                                          ";CARTRIDGE_COUNT_TOTAL: [1]\n;CARTRIDGE_USED_STATE: [T]\n"
                                                          ";MASS_CARTRIDGE_00: [5]\n;MASS_CARTRIDGE_99999999999: [5]\n"
                                                   << 1 << false;
  QByteArray garbage(200000, '\0');
  // A fixed formula gives the same bytes on each run, so a failure can be repeated. The largest
  // product, 199999 x 7919, is about 1.58 x 10^9 and still fits a 32-bit int.
  for (int i = 0; i < garbage.size(); ++i) garbage[i] = char((i * 7919 + i / 13) & 0xff);
  QTest::newRow("binary garbage") << garbage << -1 << false;
  QTest::newRow("header then garbage") << head + garbage << -1 << false;
  // Three MiB without a single line end: the read has to finish without relying on lines of a
  // modest length.
  QTest::newRow("one enormous line") << QByteArray(3 * 1024 * 1024, 'X') << -1 << false;
  QTest::newRow("enormous header line") << head + ";PRINTER_MODEL: [" + QByteArray(50000, 'M') + "]\n;LAYER:0\nG1 X1\n"
                                        << -1 << false;
  QTest::newRow("enormous token between moves")
      << QByteArray("\n").repeated(10) + "G1 X1 Y1\n" + QByteArray(30000, 'Y') + "\nG1 X2 Y2\n"
      << -1 << false;
  // These words overflow a double, spell nan and inf, or lack digits. The reading must succeed and
  // the recorded points must still be finite, as checked below.
  QTest::newRow("absurd numbers") << QByteArray("\n").repeated(10) +
                                         ";TYPE:FILL\nG1 X1e999 Y-1e999\nG1 X1e300 Y-1e300 Z1e30\n"
                                         "G1 X-.e5 Ynan Zinf\nG1\n"
                                  << -1 << false;
  // An empty file is a successful read with nothing in it, unlike an absent one, for which read()
  // returns false.
  QTest::newRow("empty file") << QByteArray() << -1 << false;
  QTest::newRow("only a marker") << QByteArray(";") + AppInfo::getAppName().toUtf8() << -1 << false;
}

void GCodeReaderTest::survivesBadInput()
{
  QFETCH(QByteArray, text);
  QFETCH(int, usedFlags);
  QFETCH(bool, printTimeFound);
  GCodeFileFacts facts;
  Loaded loaded;
  readText(text, facts, loaded);
  QVERIFY(loaded.ok);
  QCOMPARE(facts.printTimeFound, printTimeFound);
  if (usedFlags >= 0) {
    QCOMPARE(int(facts.gcodeUsedCartridges.size()), usedFlags);
    // Code that walks the used flags indexes the other lists with the same number, so equal
    // lengths have to hold even after damaged headers.
    QCOMPARE(facts.gcodeFilament.size(), facts.gcodeUsedCartridges.size());
    QCOMPARE(facts.gcodeMaterials.size(), facts.gcodeUsedCartridges.size());
  }
  for (const LayerPathG& layer : loaded.sink.layers) {
    for (const PreviewPath& path : layer.paths) {
      QVERIFY(path.type < engine::PATH_TYPE_COUNT);
      for (const engine::PreviewPoint& p : path.points)
        QVERIFY(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
  }
}

void GCodeReaderTest::numbersIgnoreCommaLocale()
{
  tavikp::test::ScopedLocale german("de_DE.UTF-8");
  // In this locale the C library expects a decimal comma and would stop at the point, turning
  // 10.125 into 10. Without the locale installed the test could not show that, so it is skipped.
  if (!german.available()) QSKIP("de_DE.UTF-8 is not installed");
  GCodeFileFacts facts;
  Loaded loaded;
  readText(ownHeader(flags("T:T")) + ";LAYER:0\n;TYPE:SKIN\nG0 X1.5 Y2.25 Z0.3\nG1 X10.125 Y2.25 E0.5\n", facts,
           loaded);
  QCOMPARE(facts.gcodeMass, (std::vector<double>{2.5, 3.5}));
  const PreviewPath& skin = loaded.sink.layers.back().paths.back();
  QCOMPARE(pointsOf(skin), QString("1.5,2.25,0.3 10.125,2.25,0.3"));
}

void GCodeReaderTest::unreadableFileChangesNothing()
{
  GCodeFileFacts facts;
  facts.gcodePrinterModel = "KEPT";
  facts.gcodeUsedNozzle = 3;
  Loaded loaded;
  // One preview path and a layer count of 17 stand for an earlier result. They are lost if read()
  // clears anything before it knows that the file can be opened.
  loaded.gcode.preview.paths.emplace_back();
  loaded.reader.layerCount = 17;
  QTemporaryDir dir;
  QVERIFY(!loaded.reader.read(dir.filePath("absent.gcode").toUtf8().constData(), loaded.gcode, facts));
  QVERIFY(!loaded.reader.read(dir.path().toUtf8().constData(), loaded.gcode, facts));  // a folder
  QVERIFY(!loaded.reader.read(nullptr, loaded.gcode, facts));
  QCOMPARE(facts.gcodePrinterModel, QString("KEPT"));
  QCOMPARE(facts.gcodeUsedNozzle, 3);
  QCOMPARE(int(loaded.gcode.preview.paths.size()), 1);
  QCOMPARE(loaded.reader.layerCount, 17);
  QVERIFY(loaded.sink.layers.empty());
}

// Writes layers with the program's own writer behind this program's header, reads the
// file back and compares the layers and the records of every extruded type.
void GCodeReaderTest::roundTripOfWrittenFile()
{
  gcodetest::CapturedWriter out;
  GCodeExport& g = out.gcode;
  engine::RecordingPreviewSink written;
  g.setPreviewSink(&written);
  g.cartridgeCount = 2;
  g.setRetractionSettings(1000, 40, 0, 0, 0, 0);
  // The factor must be above zero for writeMove to give a growing E; a file without extrusion
  // would come back as travel only. Here 5 mm of a 0.4 mm wide line gives 5 x 0.4 x 0.05 = 0.1 mm
  // of filament.
  g.eFactor[0] = 0.05;
  g.writeCode(ownHeader(flags("T:F")).constData());
  const int layers = 6;
  const int types[] = {engine::PATH_SKIRT, engine::PATH_WALL_OUTER, engine::PATH_WALL_INNER,
                       engine::PATH_FILL,  engine::PATH_SKIN,       engine::PATH_SUPPORT};
  for (int layer = 0; layer < layers; ++layer) {
    g.writeComment("LAYER:%d", layer);
    g.setZ(200 * (layer + 1));
    // Layers get 3, 4, 5, 3, 4 and 5 paths. Their types start one further along the list on each
    // layer, so neighbouring paths differ in type and do not merge into one record.
    for (int k = 0; k < 3 + layer % 3; ++k) {
      const int type = types[(layer + k) % 6];
      const int base = 10000 * (k + 1);
      g.pathType = engine::PATH_TRAVEL;
      // A line width of 0 makes this move a travel, which separates the extruded paths.
      g.writeMove(IntPoint(base, base), 150, 0);
      g.pathType = std::uint8_t(type);
      g.writeComment("TYPE:%s", engine::pathTypeName(type));
      g.writeMove(IntPoint(base + 5000, base), 50, 400);
      g.writeMove(IntPoint(base + 5000, base + 5000 + layer * 100), 50, 400);
      // The retraction puts E words without movement into the middle of a layer, and they must not
      // come back as extruded records. With at least three paths per layer, k == 1 is not the last
      // one.
      if (k == 1) g.writeRetraction(true);
    }
    // Publishing once per layer makes the index in written.layers the layer number, which the
    // comparison below depends on.
    g.publishPreview();
  }
  out.text();

  GCodeFileFacts facts;
  Loaded loaded;
  loaded.ok = loaded.reader.read(out.path.toUtf8().constData(), loaded.gcode, facts);
  QVERIFY(loaded.ok);
  QCOMPARE(facts.gcodeUsedCartridges, (std::vector<bool>{true, false}));
  QCOMPARE(facts.gcodeFilament, (std::vector<double>{1000, 0}));
  QCOMPARE(facts.gcodePrintTime, 3725.0);
  QCOMPARE(int(loaded.sink.layers.size()), layers);
  // A move word records the end of the move before it, so the end of each layer's last
  // extrusion opens the next layer with one record of that type.
  int carried = -1;
  // Layer 0 ends with an inner wall, so layer 1 is expected to have two inner wall records when
  // read back: the one carried over and the one of its own. Travel is left out of the count.
  for (int layer = 0; layer < layers; ++layer) {
    std::map<int, int> expected;
    std::map<int, int> got;
    for (const PreviewPath& path : written.layers[std::size_t(layer)].paths) {
      if (path.type != engine::PATH_TRAVEL) ++expected[path.type];
    }
    if (carried >= 0) ++expected[carried];
    for (const PreviewPath& path : loaded.sink.layers[std::size_t(layer)].paths) {
      if (path.type != engine::PATH_TRAVEL) ++got[path.type];
    }
    QCOMPARE(got, expected);
    // This works because a layer's last written path is an extrusion: the loop above ends on one,
    // with no travel after it.
    carried = written.layers[std::size_t(layer)].paths.back().type;
  }
  // The extent of the extruded paths, taken from what was written.
  QCOMPARE(loaded.reader.boxMin, Point3(10000, 10000, 200));
  QCOMPARE(loaded.reader.boxMax.z, 200 * layers);
}

void GCodeReaderTest::infoTextReportsMissingFacts()
{
  GCodeFileFacts facts;
  Loaded loaded;
  // The file has no layer marker, yet the report counts one layer, because its moves alone make a
  // layer.
  readText(QByteArray("\n").repeated(10) + ";TYPE:FILL\nG1 X1 Y1 E1\nG1 X2 Y1 E2\n", facts, loaded);
  const QString info = QString::fromStdString(loaded.reader.infoText(facts));
  // The line feed is part of the searched text, which ties the match to the end of the value:
  // "layers=1" alone would also be found in "layers=12".
  QVERIFY2(info.contains("own_header=no\n"), qPrintable(info));
  QVERIFY(info.contains("printer_model=missing\n"));
  QVERIFY(info.contains("print_time_s=missing\n"));
  QVERIFY(info.contains("cartridge_state=missing\n"));
  QVERIFY(info.contains("layers=1\n"));
  QVERIFY(info.contains("paths_FILL=1\n"));

  GCodeFileFacts own;
  Loaded second;
  readText(ownHeader(flags("F:T")) + ";LAYER:0\nG1 X1\n", own, second);
  const QString ownInfo = QString::fromStdString(second.reader.infoText(own));
  QVERIFY2(ownInfo.contains("print_time_s=3725\n"), qPrintable(ownInfo));
  QVERIFY(ownInfo.contains("cartridge_state=F:T\n"));
  // Cartridge 0 is unused in F:T and is still listed, as NONE, ahead of cartridge 1.
  QVERIFY(ownInfo.contains("material_0=NONE\nmaterial_1=M1\n"));
  QVERIFY(ownInfo.contains("printer_model=ZEFTA X1\n"));
}

void GCodeReaderTest::inspectTellsFilesWithMoves_data()
{
  QTest::addColumn<QByteArray>("text");  // "<missing>": no file; "<folder>": a folder
  QTest::addColumn<int>("content");      // GCodeReader::Content
  // The enum values travel as int so that the column needs no meta-type declaration for Content.
  const int unreadable = int(GCodeReader::Content::Unreadable);
  const int noMoves = int(GCodeReader::Content::NoMoves);
  const int moves = int(GCodeReader::Content::Moves);
  const QByteArray tenLines = QByteArray("\n").repeated(10);
  QTest::newRow("missing file") << QByteArray("<missing>") << unreadable;
  QTest::newRow("folder") << QByteArray("<folder>") << unreadable;
  QTest::newRow("empty file") << QByteArray() << noMoves;
  QTest::newRow("prose") << tenLines + "The quick brown fox jumps over the lazy dog.\n" << noMoves;
  QTest::newRow("type tag without moves") << tenLines + ";TYPE:FILL\nM104 S200\n" << noMoves;
  QTest::newRow("own header, layer marker, no moves") << ownHeader(flags("T:T")) + ";LAYER:0\n;TYPE:SKIN\n" << noMoves;
  // The header ends at the first layer marker; without one the file is all header.
  QTest::newRow("own header without a marker") << ownHeader(flags("T")) + "G1 X1 Y1\n" << noMoves;
  // Both lines fall within header detection, so the file counts as having no moves although it
  // holds two G1 lines.
  QTest::newRow("moves only in the first ten lines") << QByteArray("G1 X1 Y1\nG1 X2 Y2\n") << noMoves;
  QTest::newRow("other program's moves") << tenLines + "G0 X5 Y5\nG1 X10 Y5 E1\n" << moves;
  QTest::newRow("own file") << ownHeader(flags("F:T")) + ";LAYER:0\nG1 X1\n" << moves;
  // The filler is 300000 lines of 9 bytes, about 2.7 million bytes, so a search that gives up
  // after the start of the file fails here.
  QTest::newRow("a move far into the file") << tenLines + QByteArray("; filler\n").repeated(300000) + "G1 X1\n"
                                            << moves;
}

// Whether a file would give a preview is learnt without reading it into anything, and
// agrees with read(): a file with moves gives layers.
void GCodeReaderTest::inspectTellsFilesWithMoves()
{
  QFETCH(QByteArray, text);
  QFETCH(int, content);
  QTemporaryDir dir;
  QString path = dir.filePath("in.gcode");
  // The two bracketed texts are markers, not contents. For "<missing>" nothing is written, which
  // leaves a path inside an existing folder with no file behind it.
  if (text == "<folder>") {
    path = dir.path();
  } else if (text != "<missing>") {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), qint64(text.size()));
  }
  QCOMPARE(int(GCodeReader::inspect(path.toUtf8().constData())), content);
  // Agreement is checked in one direction only: rows without moves are not passed to read().
  if (content == int(GCodeReader::Content::Moves)) {
    GCodeFileFacts facts;
    Loaded loaded;
    QVERIFY(loaded.reader.read(path.toUtf8().constData(), loaded.gcode, facts));
    QVERIFY(loaded.reader.layerCount > 0);
    QVERIFY(!loaded.sink.layers.empty());
  }
}

// Inputs kept from fuzzing the reader (tools/fuzz): each must read without a fault, give
// records of known types only and per-cartridge facts as long as the used flags.
void GCodeReaderTest::fuzzInputsReadCleanly()
{
  const QDir dir(tavikp::test::dataDir() + "/gcode/fuzz");
  const QStringList files = dir.entryList(QDir::Files);
  // Without this an empty or absent folder would let the test pass with no input read at all.
  QVERIFY(!files.isEmpty());
  for (const QString& name : files) {
    GCodeFileFacts facts;
    Loaded loaded;
    QVERIFY2(loaded.reader.read(dir.filePath(name).toUtf8().constData(), loaded.gcode, facts), qPrintable(name));
    for (const LayerPathG& layer : loaded.sink.layers) {
      for (const PreviewPath& path : layer.paths) QVERIFY2(path.type < engine::PATH_TYPE_COUNT, qPrintable(name));
    }
    // Equal lengths are demanded only when the file had both the block format and a used state,
    // because the lists may otherwise come from other sources.
    if (loaded.reader.profileBlockFound && facts.usedCartridgesFound) {
      QCOMPARE(facts.gcodeFilament.size(), facts.gcodeUsedCartridges.size());
      QCOMPARE(facts.gcodeMaterials.size(), facts.gcodeUsedCartridges.size());
    }
  }
}

// The Q_OBJECT class is defined in this .cpp, so the moc output has to be included below, after
// the class definition.
TAVIKP_REGISTER_TEST(GCodeReaderTest);
#include "GCodeReaderTest.moc"
