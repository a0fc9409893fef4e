/*
 * Tabulates the answers of two model checks: one sets the model named in a G-code file against a
 * printer's group, the other a printer's model folder against the job's model. Each _data function
 * supplies the rows, and the function it is named after runs once per row and compares the
 * returned text exactly. An empty text means the job is accepted; any other text names the refusal
 * message.
 */
#include "tests/support/TestSupport.h"

#include "printer/PrinterModelRule.h"

#include <QTest>

// The printer-model rule that the window's print button and the shell's printjob share:
// which jobs each printer model takes, and the message that refuses the others.
class PrinterModelRuleTest : public QObject {
  Q_OBJECT

private slots:
  void gcodeFileAgainstThePrinterModel_data()
  {
    QTest::addColumn<QString>("gcodeModel");  // as the file's header names it; "NONE": none
    QTest::addColumn<QString>("group");       // the printer model's group
    QTest::addColumn<QString>("refusal");
    const QString refused = "MainMsg_DifferentModel_Gcode";
    QTest::newRow("made for the group") << "TP-200"
                                        << "TP-200" << QString();
    QTest::newRow("made for another model") << "TP-100"
                                            << "TP-200" << refused;
    QTest::newRow("made without a model") << "NONE"
                                          << "TP-200" << QString();
    // The same NONE passes for TP-200, so the group decides whether a file without a model is
    // taken.
    QTest::newRow("made without a model, group that insists on its own files") << "NONE"
                                                                               << "QN741" << refused;
    QTest::newRow("made for the group that insists on its own files") << "QN741"
                                                                      << "QN741" << QString();
    // Names are compared case-sensitively, so "tp-200" does not match "TP-200".
    QTest::newRow("names differ only in letter case") << "tp-200"
                                                      << "TP-200" << refused;
    // Empty does not count as NONE: it is refused even by a group that takes files made without a
    // model.
    QTest::newRow("empty model name") << ""
                                      << "TP-200" << refused;
  }
  void gcodeFileAgainstThePrinterModel()
  {
    QFETCH(QString, gcodeModel);
    QFETCH(QString, group);
    QFETCH(QString, refusal);
    QCOMPARE(PrinterModelRule::refusalOfGCode(gcodeModel, group), refusal);
  }

  void printerAgainstTheJobsModel_data()
  {
    QTest::addColumn<QString>("printerFolder");  // the model folder of the printer's answer
    QTest::addColumn<QString>("jobModel");
    QTest::addColumn<QString>("refusal");
    // Spelled differently from the G-code refusal above; the comparison is exact, so the two
    // cannot be swapped.
    const QString refused = "MainMsg_DiffrentModel";
    QTest::newRow("same model") << "TP-200"
                                << "TP-200" << QString();
    QTest::newRow("another model") << "TP-100"
                                   << "TP-200" << refused;
    // Unlike an empty name in a G-code file, an empty answer from the printer does not refuse the
    // job.
    QTest::newRow("printer answering an empty model") << ""
                                                      << "TP-200" << QString();
    // "No Model" is not empty, so it is refused like any other name that differs from the job's.
    QTest::newRow("printer model in no folder's list") << "No Model"
                                                       << "TP-200" << refused;
  }
  void printerAgainstTheJobsModel()
  {
    QFETCH(QString, printerFolder);
    QFETCH(QString, jobModel);
    QFETCH(QString, refusal);
    QCOMPARE(PrinterModelRule::refusalOfPrinter(printerFolder, jobModel), refusal);
  }
};

TAVIKP_REGISTER_TEST(PrinterModelRuleTest);
#include "PrinterModelRuleTest.moc"
