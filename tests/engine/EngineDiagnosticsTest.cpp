/*
 * Runs slices and checks where their progress lines go, and that the G-code agrees with the raft
 * settings. One test slices in-process through SliceRig and captures the diagnostic stream and
 * standard output side by side; another starts the slicejob executable once per logging rule and
 * reads its two output channels apart. Both search for the same ordered list through
 * missingReportLine, so a reworded or reordered report line has to be changed there too. The raft
 * test stands alone and compares the converted settings with the G-code text.
 */
#include "tests/support/TestSupport.h"

#include "common/Diagnostics.h"
#include "common/commonDialog.h"
#include "tests/engine/SliceTestSupport.h"
#include "tests/support/DiagnosticCapture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

using tavikp::enginetest::OutputCapture;
using tavikp::slicetest::boxAt;
using tavikp::slicetest::headerFacts;
using tavikp::slicetest::SliceRig;

namespace {

// The lines a whole slice reports, in the order it reports them.
const char* const sliceReport[] = {
    "positioning time : ",         "Layer count: ", "slicing time : ", "applyingRaftThickness time : ",
    "generatingSkirtRaft time : ", "Wrote ",        "Print time: ",    "Filament: "};

// The first of the report's lines that `text` lacks (in order), or an empty text.
QByteArray missingReportLine(const QByteArray& text)
{
  // Each search starts where the last line was found, which is what enforces the order: if "Layer
  // count: " stands only before "positioning time : ", it is the entry returned.
  int at = 0;
  for (const char* line : sliceReport) {
    at = text.indexOf(line, at);
    if (at < 0) return line;
  }
  return QByteArray();
}

}  // namespace

class EngineDiagnosticsTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { commonDialog::setNonInteractive(true); }

  void sliceReportGoesToTheDiagnosticStream();
  void slicejobKeepsItsResultsApartFromTheReport_data();
  void slicejobKeepsItsResultsApartFromTheReport();
  void raftChosenWithoutThicknessPrintsNoRaftLayers();
};

void EngineDiagnosticsTest::sliceReportGoesToTheDiagnosticStream()
{
  SliceRig rig;
  QVERIFY(rig.loadPrinter("TP-100"));
  rig.host.addModel(boxAt(105, 100, 10, 10, 2));

  QByteArray gcode;
  // The outcome is kept and checked only after the block, when standard output is restored, so
  // that a failure message is not swallowed by the capture.
  bool sliced;
  QByteArray printed;
  QByteArray reported;
  {
    tavikp::test::DiagnosticCapture diagnostics;
    QVERIFY(diagnostics.isOpen());
    OutputCapture out(1);
    sliced = rig.slice(&gcode);
    printed = out.text();
    reported = diagnostics.text();
  }
  QVERIFY2(sliced, qPrintable(rig.failedStep));

  QCOMPARE(missingReportLine(reported), QByteArray());
  // Each line is looked for by itself, since missingReportLine stops at the first gap and would
  // not show that the others are absent.
  for (const char* line : sliceReport) QVERIFY2(!printed.contains(line), line);

  // Dropped altogether when no stream is set.
  {
    ScopedDiagnosticStream drop(nullptr);
    OutputCapture out(1);
    QVERIFY2(rig.slice(&gcode), qPrintable(rig.failedStep));
    QCOMPARE(missingReportLine(out.text()), QByteArray(sliceReport[0]));
  }
}

// The report is off unless a logging rule turns it on, one library at a time, and even
// then it stays on standard error, apart from the results.
void EngineDiagnosticsTest::slicejobKeepsItsResultsApartFromTheReport_data()
{
  QTest::addColumn<QString>("rules");
  QTest::addColumn<bool>("engineLines");
  QTest::addColumn<bool>("writerLines");
  QTest::newRow("no rule") << QString() << false << false;
  QTest::newRow("engine on") << QStringLiteral("tavikp.engine.debug=true") << true << false;
  QTest::newRow("every library on") << QStringLiteral("tavikp.*.debug=true") << true << true;
}

void EngineDiagnosticsTest::slicejobKeepsItsResultsApartFromTheReport()
{
  QFETCH(QString, rules);
  QFETCH(bool, engineLines);
  QFETCH(bool, writerLines);
  const QString tool = tavikp::test::buildDir() + "/bin/slicejob";
  if (!QFileInfo(tool).isExecutable()) QSKIP("slicejob is not built in this build folder");
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString output = folder.filePath("box.gcode");

  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // An inherited rule would switch report lines on in the "no rule" row, so the variable is
  // dropped first and set only when the row has one.
  environment.remove(QStringLiteral("QT_LOGGING_RULES"));
  if (!rules.isEmpty()) environment.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
  process.setProcessEnvironment(environment);
  process.start(tool,
                {"slice", tavikp::test::dataDir() + "/model/box_20x10x4.stl", "--printer", "TP-100", "-o", output});
  QVERIFY(process.waitForFinished(120000));
  const QByteArray results = process.readAllStandardOutput();
  const QByteArray report = process.readAllStandardError();
  QVERIFY2(process.exitCode() == 0, report.constData());

  const QList<QByteArray> lines = results.split('\n');
  // Splitting at n newlines gives n + 1 pieces, so this asks for at least four newlines; the empty
  // piece after the last one is skipped below.
  QVERIFY(lines.size() > 4);
  for (const QByteArray& line : lines) {
    if (line.isEmpty()) continue;
    // A report line such as "Layer count: " on standard output matches none of these and fails.
    // The match is case-sensitive, so the report's "Wrote " is not taken for the result's "wrote
    // ".
    const bool result = line.startsWith("stage ") || line.startsWith("slice total ") ||
                        line.startsWith("print time ") || line.startsWith("cartridge 1 (PLA) ") ||
                        line == "wrote " + output.toUtf8();
    QVERIFY2(result, line.constData());
  }
  QVERIFY(results.contains("wrote "));
  // The list spans engine and writer lines, so it can be complete only when both are on. The
  // comparisons below also prove absence, as for "Print time: " in the "engine on" row.
  if (engineLines && writerLines) QCOMPARE(missingReportLine(report), QByteArray());
  QCOMPARE(report.contains("positioning time : "), engineLines);
  QCOMPARE(report.contains("Layer count: "), engineLines);
  QCOMPARE(report.contains("Print time: "), writerLines);
  if (!engineLines && !writerLines) QVERIFY2(report.isEmpty(), report.constData());
  QVERIFY(QFileInfo(output).size() > 0);
}

// A raft chosen in the profile but given no base thickness lays no raft layers (the
// engine's settings decide that), while the header still reports the chosen raft.
void EngineDiagnosticsTest::raftChosenWithoutThicknessPrintsNoRaftLayers()
{
  SliceRig rig;
  QVERIFY(rig.loadPrinter("TP-100"));
  rig.host.commonProfile.platform_adhesion.value = codeOf(AdhesionType::Raft);
  rig.host.commonProfile.raft_surface_layers.value = 2;
  rig.host.commonProfile.raft_base_thickness.value = 0;
  rig.host.addModel(boxAt(105, 100, 10, 10, 2));
  QByteArray gcode;
  QVERIFY2(rig.slice(&gcode), qPrintable(rig.failedStep));

  QCOMPARE(rig.configs.front().raftBaseThickness, 0);
  QVERIFY(rig.configs.front().raftInterfaceThickness > 0);
  QVERIFY(!gcode.contains(";LAYER:-3"));
  QVERIFY(!gcode.contains(";RAFT BASE"));
  QCOMPARE(headerFacts(gcode).value("TOTAL_RAFTLAYER"), QString("4"));
  QVERIFY(gcode.contains(";Raft Cartridge No: [0]"));
  // Layer 0 is lifted by the raft thicknesses the settings hold, but without the air gap
  // that separates a model from a raft.
  const int layer0 = gcode.indexOf(";LAYER:0\n");
  QVERIFY(layer0 > 0);
  // Multiline mode lets ^ match at each line start and the dot stops at a newline, so G and Z come
  // from one line; searching from layer0 skips the moves before that marker.
  const QRegularExpression height(QStringLiteral("^G[01] .*Z(\\d+\\.\\d+)"), QRegularExpression::MultilineOption);
  const QRegularExpressionMatch firstMove = height.match(QString::fromLatin1(gcode), layer0);
  QVERIFY(firstMove.hasMatch());
  const ConfigSettings& c = rig.configs.front();
  // Were the gap zero, the height check below could not tell whether it had been added.
  QVERIFY(c.raftAirGapLayer0 > 0);
  // The G-code gives millimetres and the settings micrometres: "0.770" becomes 770, with qRound
  // absorbing the floating-point error.
  QCOMPARE(qRound(firstMove.captured(1).toDouble() * 1000),
           c.initialLayerThickness + c.raftInterfaceThickness + c.raftSurfaceLayers * c.raftSurfaceThickness);
}

TAVIKP_REGISTER_TEST(EngineDiagnosticsTest);
#include "EngineDiagnosticsTest.moc"
