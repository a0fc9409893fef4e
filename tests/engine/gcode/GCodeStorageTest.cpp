/*
 * Compares the writer's buffered operations with its direct ones, by text, time and state. A
 * script of steps runs on one of three roads; held text collects in a GCodeStorage, or in the
 * writer's own store when none is given, until writeStoredText puts it into the file. Whichever
 * road is taken, the writer's position, extrusion and total print time have to move on alike,
 * while bufferedTime counts held moves alone. The later tests run a GCodePlanner layer both ways
 * and check that the tool change section held on layer 31 comes out in place, giving the text of
 * layer 30.
 */
#include "engine/gcode/GCodePlanner.h"

#include "tests/engine/gcode/GCodeTestSupport.h"
#include "tests/support/TestSupport.h"

using ClipperLib::IntPoint;
using engine::GCodeExport;
using engine::GCodePathConfig;
using engine::GCodePlanner;
using engine::GCodeStorage;

namespace {

// The three ways of making the same call: the direct operation, or the buffered one
// holding its text back or not.
enum class Road { Direct, Held, Written };

// Runs a script of writer operations, one per entry (e.g. "move 10000 0 30 400"), on
// the chosen road. Text writers map to the direct ones that write the same text under
// the RepRap flavour.
void runScript(GCodeExport& g, const QStringList& script, Road road, GCodeStorage* storage)
{
  // Held and Written make the same calls and differ only in this flag, which sends the text to the
  // storage or to the file.
  const bool held = road == Road::Held;
  for (const QString& step : script) {
    // "move 10000 0 30 400" becomes a move to (10000, 0) at speed 30 with line width 400.
    // Arguments that a step leaves out read as an empty string and so as 0, which is why p can be
    // built for steps that have no position.
    const QStringList w = step.split(' ', Qt::SkipEmptyParts);
    const QString op = w.value(0);
    const QByteArray rest = w.mid(1).join(' ').toUtf8();
    const char* text = rest.constData();
    auto i = [&](int k) { return w.value(k).toInt(); };
    auto d = [&](int k) { return w.value(k).toDouble(); };
    const IntPoint p(i(1), i(2));
    // Steps that only set up the writer, such as "efactor" or "z", are used up here and are the
    // same on each road. They must be tried first, or they would end as unknown steps below.
    if (gcodetest::applyStateStep(g, w)) continue;
    if (road == Road::Direct) {
      if (op == "move")
        g.writeMove(p, i(3), i(4));
      else if (op == "moveResetE")
        g.writeMove(p, i(3), 0, true);
      else if (op == "retract")
        g.writeRetraction(i(1) != 0);
      else if (op == "switch")
        g.switchExtruder(i(1));
      else if (op == "bed")
        g.writeBedLifting(d(1), d(2));
      else if (op == "extrusion")
        g.writeExtrusion(i(1), d(2));
      else if (op == "extrusionReset")
        g.writeExtrusionReset(d(1));
      else if (op == "fan")
        g.writeFanCommand(i(1), d(2));
      else if (op == "delay")
        g.writeDelay(d(1));
      else if (op == "newline")
        g.writeNewLine();
      else if (op == "resetE")
        g.resetExtrusionValue();
      else if (op == "string")
        g.writeCode(text);
      else if (op == "code")
        g.writeLine("%s", text);
      else if (op == "comment")
        g.writeComment("%s", text);
      else
        QFAIL(qPrintable("unknown step " + step));
    } else {
      // The names match those of the direct branch, and a new operation has to be added to both or
      // one road fails on it. The false given to the switch keeps its retraction, as in the direct
      // call.
      if (op == "move")
        g.writeMove_ToStorage(held, storage, p, i(3), i(4));
      else if (op == "moveResetE")
        g.writeMove_ToStorage(held, storage, p, i(3), 0, true);
      else if (op == "retract")
        g.writeRetraction_ToStorage(held, storage, i(1) != 0);
      else if (op == "switch")
        g.switchExtruder_ToStorage(held, storage, i(1), false);
      else if (op == "bed")
        g.writeBedLifting_ToStorage(held, storage, d(1), d(2));
      else if (op == "extrusion")
        g.writeExtrusion_ToStorage(held, storage, i(1), d(2));
      else if (op == "extrusionReset")
        g.writeExtrusionReset_ToStorage(held, storage, d(1));
      else if (op == "fan")
        g.writeFanCommand_ToStorage(held, storage, i(1), d(2));
      else if (op == "delay")
        g.writeDelay_ToStorage(held, storage, d(1));
      else if (op == "newline")
        g.writeNewLine_ToStorage(held, storage);
      else if (op == "resetE")
        g.resetExtrusionValue_ToString(held, storage);
      else if (op == "string")
        g.writeString_ToStorage(held, storage, "%s", text);
      else if (op == "code")
        g.writeCode_ToStorage(held, storage, "%s", text);
      else if (op == "comment")
        g.writeComment_ToStorage(held, storage, "%s", text);
      else
        QFAIL(qPrintable("unknown step " + step));
    }
  }
}

// A writer run through a script on one road, with its file read back.
struct Run {
  // The writer's own store and this storage are separate, and Run always passes the latter, so a
  // test can check that held text went to the storage it was given and nowhere else.
  gcodetest::CapturedWriter writer;
  GCodeStorage storage;
  QByteArray file;

  Run(const QStringList& script, Road road)
  {
    runScript(writer.gcode, script, road, &storage);
    // Both times are brought up to date once the script is over, before a test compares them.
    writer.gcode.updateTotalPrintTime();
    writer.gcode.updateBufferedTime();
    file = writer.text();
  }
};

// A two-cartridge printer with standby temperatures, about to start a print without
// raft on no cartridge; filament 0.1 mm per mm^2 of path.
void setUpTwoCartridges(GCodeExport& g)
{
  g.extruder = GCodeExport::NO_CARTRIDGE;
  g.skipSwitchRetraction = true;
  g.firstMovePending = true;
  g.cartridgeCount = 2;
  g.multiCartridge = true;
  // At 0.1, a 10 mm line of width 0.4 mm covers 4 mm^2 and takes 0.4 mm of filament; 3 mm more
  // adds 0.12. Those are the E0.40000 and E0.52000 that end the expected text of the tool change
  // test.
  g.eFactor = {0.1, 0.1};
  g.setRetractionSettings(4500, 45, 100, 0, 0, 0);
  g.setRetractionSettings(4500, 45, 100, 0, 0, 1);
  g.standbyEnabled = {true, true};
  // The four temperatures differ, so an M104 line in the expected text shows which cartridge it is
  // for and whether it is printing (S210, S220) or standing by (S180).
  g.printTemperature = {210, 220};
  g.standbyTemperature = {180, 190};
  // These appear in the text as E-14.50000 at F1800, which is 30 mm/s x 60. In the same way the
  // lift speed of 50 becomes F3000, and the lowering of 2000 on a height of 200 becomes Z2.200.
  g.setToolChangeSettings(14500, 30, 0, 0, 0);
  g.setToolChangeSettings(14500, 30, 0, 0, 1);
  g.liftSpeed = 50;
  g.toolChangeLowering = 2000;
  g.firstLayerSpeed = 20;
  g.firstLayerWidth = 600;
  g.usedCartridges = {true, true};
}

// One layer of a wall line per cartridge, in the order given, each from a travel.
void planLines(GCodePlanner& planner, GCodePathConfig* wall, const std::vector<int>& cartridges)
{
  // Lines are 6 mm apart: cartridges {0, 1, 0, 1} start at y 0, 6000, 12000 and 18000. The last
  // line thus runs from (5, 18) to (15, 18) and (15, 21) mm, the final moves of the tool change
  // test.
  int y = 0;
  for (int cartridge : cartridges) {
    planner.currentExtruder = cartridge;
    planner.addTravel(IntPoint(5000, y));
    planner.addExtrusionMove(IntPoint(15000, y), wall);
    planner.addExtrusionMove(IntPoint(15000, y + 3000), wall);
    y += 6000;
  }
}

// The lines of text, those naming the buffered writing itself left out.
QByteArray withoutMarks(const QByteArray& text)
{
  QByteArray kept;
  for (const QByteArray& line : text.split('\n')) {
    if (!line.startsWith(";writeGCode2_")) kept += line + '\n';
  }
  // Splitting "a\nb\n" yields a third, empty part, and giving each part a line feed adds one too
  // many; this takes it off again.
  kept.chop(1);
  return kept;
}

}  // namespace

// The slots share no state: they build their writers, storages and planners locally.
class GCodeStorageTest : public QObject {
  Q_OBJECT

private slots:
  void bufferedRoadWritesAndTimesAsTheDirectOne_data();
  void bufferedRoadWritesAndTimesAsTheDirectOne();
  void heldSectionIsTimedOnItsOwn();
  void switchCanLeaveOutItsRetraction();
  void bufferedTextIsCutAt1023Characters();
  void storedTextGoesOutInOnePiece();
  void bufferedLayerWritesTheLayerWithMarks();
  void bufferedLayerHoldsItsToolChangeSectionOnLayer31_data();
  void bufferedLayerHoldsItsToolChangeSectionOnLayer31();
};

void GCodeStorageTest::bufferedRoadWritesAndTimesAsTheDirectOne_data()
{
  QTest::addColumn<QStringList>("script");
  QTest::newRow("retraction, travel, prime with z hop") << QStringList{"efactor 0 0.1",
                                                                       "retraction 0 4500 45 100 400 250",
                                                                       "z 300",
                                                                       "move 10000 0 30 400",
                                                                       "move 10000 8000 30 400",
                                                                       "retract 0",
                                                                       "move 20000 0 150 0",
                                                                       "move 30000 0 30 400",
                                                                       "retract 1",
                                                                       "z 600",
                                                                       "move 30000 5000 150 0"};
  QTest::newRow("tool change with its heat-up wait") << QStringList{
      "efactor 0 0.1", "efactor 1 0.1", "toolchange 0 14500 30 0 0", "liftSpeed 50", "lowering 2000",
      "standby 1",     "z 300",         "move 10000 0 30 400",       "switch 1",     "move 20000 0 30 400"};
  QTest::newRow("extrusion axis restarts after 10000 mm") << QStringList{
      "efactor 0 0.1", "evalue 10000.5", "retracted 1", "move 10000 0 30 400", "resetE", "moveResetE 0 0 40"};
  // The same fan request comes twice in a row, so the roads are also compared on a request that
  // changes nothing.
  QTest::newRow("small writers") << QStringList{"fan 0 50",      "fan 0 50",           "fan 0 0",
                                                "delay 1.5",     "bed 20 2500",        "extrusion 30 -6.5",
                                                "extrusion 0 2", "extrusionReset -20", "newline"};
  QTest::newRow("text writers") << QStringList{"comment LAYER:1", "code M532 L1", "string G28", "string X0\n"};
}

void GCodeStorageTest::bufferedRoadWritesAndTimesAsTheDirectOne()
{
  QFETCH(QStringList, script);
  Run direct(script, Road::Direct);
  Run held(script, Road::Held);
  Run written(script, Road::Written);
  // An empty direct file would make the comparisons below pass without showing anything.
  QVERIFY(!direct.file.isEmpty());

  // Exactly one place receives the text: the storage when held, with an empty file, or the file
  // when not, with an empty storage.
  QCOMPARE(QByteArray::fromStdString(held.storage.buffer), direct.file);
  QCOMPARE(held.file, QByteArray());
  QCOMPARE(written.file, direct.file);
  QVERIFY(written.storage.buffer.empty());
  QVERIFY(held.writer.gcode.textStore.buffer.empty());

  // Held-back moves still belong to the print; only they count as buffered time.
  QCOMPARE(held.writer.gcode.getTotalPrintTime(), direct.writer.gcode.getTotalPrintTime());
  QCOMPARE(written.writer.gcode.getTotalPrintTime(), direct.writer.gcode.getTotalPrintTime());
  QCOMPARE(held.writer.gcode.bufferedTime, direct.writer.gcode.getTotalPrintTime());
  QCOMPARE(written.writer.gcode.bufferedTime, 0.0);

  // Holding text back must not hold back the writer's state. If position or E did not move on with
  // the held moves, the next operation would be worked out from the wrong start.
  for (const Run* run : {&held, &written}) {
    const GCodeExport& g = run->writer.gcode;
    QCOMPARE(g.eValue, direct.writer.gcode.eValue);
    QCOMPARE(g.getPositionXY(), direct.writer.gcode.getPositionXY());
    QCOMPARE(g.getPositionZ(), direct.writer.gcode.getPositionZ());
    QCOMPARE(g.retracted, direct.writer.gcode.retracted);
    QCOMPARE(g.extruder, direct.writer.gcode.extruder);
    QCOMPARE(g.getTotalFilamentUsed(0), direct.writer.gcode.getTotalFilamentUsed(0));
  }
}

void GCodeStorageTest::heldSectionIsTimedOnItsOwn()
{
  const QStringList before{"efactor 0 0.1", "z 300", "move 10000 0 30 400", "move 10000 10000 60 400"};
  const QStringList section{"move 0 10000 60 400", "move 0 0 30 400", "delay 2"};
  const QStringList after{"move 5000 5000 150 0"};

  // The whole print on the direct road, the section timed apart.
  gcodetest::CapturedWriter direct;
  runScript(direct.gcode, before, Road::Direct, nullptr);
  // Closes the time of the first part, so that the difference taken after the section contains the
  // section alone. The mixed run below makes its update at the same two points to stay comparable.
  direct.gcode.updateTotalPrintTime();
  const double beforeSection = direct.gcode.getTotalPrintTime();
  runScript(direct.gcode, section, Road::Direct, nullptr);
  direct.gcode.updateTotalPrintTime();
  const double sectionTime = direct.gcode.getTotalPrintTime() - beforeSection;
  runScript(direct.gcode, after, Road::Direct, nullptr);

  // The section held back in the writer's own storage, then written in its place.
  gcodetest::CapturedWriter mixed;
  runScript(mixed.gcode, before, Road::Direct, nullptr);
  mixed.gcode.updateTotalPrintTime();
  // A null storage makes the buffered calls use the writer's own textStore, and
  // writeStoredText(nullptr) empties that same store into the file.
  runScript(mixed.gcode, section, Road::Held, nullptr);
  QVERIFY(!mixed.gcode.textStore.buffer.empty());
  mixed.gcode.writeStoredText(nullptr);
  QVERIFY(mixed.gcode.textStore.buffer.empty());
  mixed.gcode.updateTotalPrintTime();
  mixed.gcode.updateBufferedTime();
  runScript(mixed.gcode, after, Road::Written, nullptr);

  // The delay alone is 2 s, so anything above that shows that the section's moves were timed too.
  QVERIFY(sectionTime > 2);
  QCOMPARE(mixed.gcode.bufferedTime, sectionTime);
  // Neither run updates its time after the last step, so the two totals are taken at the same
  // point.
  QCOMPARE(mixed.gcode.getTotalPrintTime(), direct.gcode.getTotalPrintTime());
  QCOMPARE(mixed.text(), direct.text());
}

void GCodeStorageTest::switchCanLeaveOutItsRetraction()
{
  // The flag removes just the retraction text: 14.5 mm back and the hop from 0.3 to 0.7 mm. The
  // lowering to 0.3 + 2 = 2.3 mm and the T1 line stay.
  for (const bool noRetraction : {false, true}) {
    gcodetest::CapturedWriter w;
    GCodeStorage storage;
    runScript(w.gcode,
              {"retraction 0 4500 45 100 400 0", "toolchange 0 14500 30 0 0", "liftSpeed 50", "lowering 2000", "z 300",
               "move 10000 0 30 0"},
              Road::Direct, nullptr);
    w.gcode.switchExtruder_ToStorage(true, &storage, 1, noRetraction);
    QCOMPARE(QByteArray::fromStdString(storage.buffer),
             QByteArray(noRetraction ? "" : "G1 F1800 E-14.50000\nG1 Z0.700\n") + "\nG0 F3000 Z2.300\nT1\n\n");
    QCOMPARE(w.gcode.extruder, 1);
    // The writer counts as retracted in both cases, also where no retraction was written.
    QVERIFY(w.gcode.retracted);
  }
}

void GCodeStorageTest::bufferedTextIsCutAt1023Characters()
{
  gcodetest::CapturedWriter w;
  GCodeStorage storage;
  const QByteArray text(2000, 'x');
  w.gcode.writeComment_ToStorage(true, &storage, "%s", text.constData());
  w.gcode.writeCode_ToStorage(false, &storage, "M117 %s", "done");
  // The limit applies to the formatted text. The semicolon and the line feed are added outside it,
  // so the stored line has 1025 characters.
  QCOMPARE(QByteArray::fromStdString(storage.buffer), ";" + text.left(1023) + "\n");
  QCOMPARE(w.text(), QByteArray("M117 done\n"));
}

void GCodeStorageTest::storedTextGoesOutInOnePiece()
{
  gcodetest::CapturedWriter w;
  GCodeStorage storage;
  storage.entries.push_back({"layer", 31});
  // writeStoredText clears this second buffer without writing it, as the expected text shows,
  // while the entries are left as they were.
  storage.buffer2 = "kept apart";
  // Held first but written second: stored text takes its place in the file when writeStoredText is
  // called, not when it was produced.
  w.gcode.writeCode_ToStorage(true, &storage, "G4 P%d", 500);
  w.gcode.writeComment_ToStorage(false, &storage, "before");
  w.gcode.writeStoredText(&storage);
  w.gcode.writeComment_ToStorage(false, &storage, "after");
  QCOMPARE(w.text(), QByteArray(";before\nG4 P500\n;after\n"));
  QVERIFY(storage.buffer.empty());
  QVERIFY(storage.buffer2.empty());
  QCOMPARE(storage.entries.size(), std::size_t(1));
}

void GCodeStorageTest::bufferedLayerWritesTheLayerWithMarks()
{
  // A one-cartridge layer: the text of writeGCode2 after the start comment.
  QByteArray texts[2];
  double times[2];
  for (int k = 0; k < 2; ++k) {
    gcodetest::CapturedWriter w;
    // Cartridge 0 is already loaded and the first move is over, so the layer starts without a tool
    // change and the two texts can differ only by the start mark.
    w.gcode.extruder = 0;
    w.gcode.cartridgeCount = 1;
    w.gcode.firstMovePending = false;
    w.gcode.eFactor[0] = 0.1;
    w.gcode.setZ(200);
    GCodePathConfig wall(30, 400, "WALL-OUTER");
    GCodePlanner planner(w.gcode, {150}, {1500}, false);
    planLines(planner, &wall, {0, 0});
    std::vector<int> firstUse;
    // Run 0 writes the layer directly and run 1 through the storage variant, each with a fresh
    // writer and planner, because both calls change the writer's state.
    if (k == 0)
      planner.writeGCode2(false, 200, 3, &firstUse, {}, {}, false);
    else
      planner.writeGCode2_ToStorage(false, 200, 3, &firstUse, false);
    times[k] = w.gcode.getTotalPrintTime();
    texts[k] = w.text();
  }
  QVERIFY(texts[0].contains(";TYPE:WALL-OUTER\n"));
  QCOMPARE(texts[1], ";writeGCode2_ToStorage start point..\n" + texts[0]);
  QVERIFY(times[0] > 0);
  QCOMPARE(times[1], times[0]);
}

void GCodeStorageTest::bufferedLayerHoldsItsToolChangeSectionOnLayer31_data()
{
  QTest::addColumn<bool>("standby");
  QTest::newRow("cartridge 0 stands by: the section of 1 is held") << true;
  QTest::newRow("no standby: nothing is held") << false;
}

void GCodeStorageTest::bufferedLayerHoldsItsToolChangeSectionOnLayer31()
{
  QFETCH(bool, standby);
  // Layers 30 and 31 of the same plan: first use of cartridge 0, the first change
  // between real cartridges to 1, then back to 0 and to 1 again.
  QByteArray texts[2];
  double printTimes[2], bufferedTimes[2];
  for (int k = 0; k < 2; ++k) {
    gcodetest::CapturedWriter w;
    setUpTwoCartridges(w.gcode);
    // Replaces the setting made above: cartridge 1 does not stand by in either row, so only
    // cartridge 0 decides whether a section is held.
    w.gcode.standbyEnabled = {standby, false};
    w.gcode.setZ(200);
    GCodePathConfig wall(30, 400, "WALL-OUTER");
    GCodePlanner planner(w.gcode, {150, 150}, {1500, 1500}, false);
    planLines(planner, &wall, {0, 1, 0, 1});
    std::vector<int> firstUse;
    planner.writeGCode2_ToStorage(false, 200, 30 + k, &firstUse, false);
    // The list holds pairs of cartridge and layer. On layer 31 it is {0, 31, 1, 31}; the later
    // returns to 0 and 1 add nothing.
    QCOMPARE(firstUse, (std::vector<int>{0, 30 + k, 1, 30 + k}));
    // A layer must leave nothing in the writer's store, or that text would be missing from this
    // layer's part of the file.
    QVERIFY(w.gcode.textStore.buffer.empty());
    printTimes[k] = w.gcode.getTotalPrintTime();
    bufferedTimes[k] = w.gcode.bufferedTime;
    texts[k] = w.text();
  }
  // The four marks follow the changes to 0, 1, 0 and 1. With standby they read FALSE, TRUE, FALSE,
  // TRUE: the changes to 1 are held, those to 0 are not.
  const QByteArray held = standby ? "TRUE" : "FALSE";
  const QByteArray marks = ";writeGCode2_isToStorage_FALSE\n;writeGCode2_isToStorage_" + held +
                           "\n;writeGCode2_isToStorage_FALSE\n;writeGCode2_isToStorage_" + held + "\n";
  QByteArray found;
  for (const QByteArray& line : texts[1].split('\n')) {
    if (line.startsWith(";writeGCode2_is")) found += line + '\n';
  }
  QCOMPARE(found, marks);

  // The held section comes out in its place: the text is that of layer 30.
  QCOMPARE(withoutMarks(texts[1]), withoutMarks(texts[0]));
  QVERIFY(
      texts[1].contains(";writeGCode2_isToStorage_FALSE\n"
                        "M104 T0 S210\t\t;Heat up the 0th nozzle\n\nG0 F3000 Z2.000\nT0\n"));
  // The first change between real cartridges: the new nozzle's line only.
  QVERIFY(
      texts[1].contains("M104 T1 S220\t\t;Heat up the 1th nozzle\nG92 E0\n\nG0 F3000 Z2.200\nT1\n\n"
                        ";first toolchange setting\nG92 E-20.00000\n"));
  // Later changes: the new nozzle's line, then each other one that stands by.
  QVERIFY(texts[1].endsWith(QByteArray(";writeGCode2_isToStorage_") + held +
                            "\nM104 T1 S220\t\t;Heat up the 1th nozzle\n" +
                            (standby ? "M104 T0 S180\t\t;Heat up the 0th nozzle\n" : "") +
                            "G92 E0\nG1 F1800 E-14.50000\n\nG0 F3000 Z2.200\nT1\n\n"
                            "G0 F9000 X5.000 Y18.000\nG92 E-14.50000\nG0 F3000 Z0.200\nG1 F2700 E0.00000\n"
                            "G1 F1800 X15.000 Y18.000 E0.40000\nG1 X15.000 Y21.000 E0.52000\n"));
  // Holding a section moves its text, not its time, so both layers take equally long, and layer 30
  // has no buffered time at all.
  QCOMPARE(printTimes[1], printTimes[0]);
  QCOMPARE(bufferedTimes[0], 0.0);
  // Two waits of 8.5 s make the lower bound of 17 s. A third wait would bring at least 25.5 s,
  // which is the upper bound, so counting the change back to 0 fails.
  if (standby) {
    // Both held sections: the 8.5 s heat-up wait of each change to 1 and a second or
    // two of moves, but not the wait of the change back to 0 between them.
    QVERIFY2(bufferedTimes[1] > 17 && bufferedTimes[1] < 17 + 8.5, qPrintable(QString::number(bufferedTimes[1])));
  } else {
    QCOMPARE(bufferedTimes[1], 0.0);
  }
}

TAVIKP_REGISTER_TEST(GCodeStorageTest);
#include "GCodeStorageTest.moc"
