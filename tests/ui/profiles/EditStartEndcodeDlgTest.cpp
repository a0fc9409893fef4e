/*
 * Opens the start and end code dialog modally, lets a callback edit its two text boxes, ends it
 * with a given series of buttons and checks what is left in the shared Profile::machineProfile
 * record. The dialog runs inside its own constructor, so a ModalDriver set up beforehand does the
 * editing and clicking. Texts are compared exactly, as this is code for the printer and not prose.
 * One test goes further and follows an edit into the start and end code generated for a slice.
 */
#include "tests/support/TestSupport.h"
#include "tests/ui/dialogs/ModalDriver.h"
#include "tests/ui/profiles/PanelFixtures.h"

#include "profile/ConfigSettings.h"
#include "profile/Profile.h"
#include "profile/ProfileToConfig.h"
#include "ui/profiles/EditStartEndcodeDlg.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Runs the dialog over the current record; `edit` acts on the open dialog, `ending`
// is the sequence of buttons pressed ("ok", "apply", "cancel") or "close".
void runDialog(const std::function<void(QWidget&)>& edit, const QStringList& ending, bool* acted)
{
  QWidget window;
  window.resize(800, 700);
  window.show();
  // Must exist before the dialog, because the constructor below does not return until the dialog
  // is closed, and nothing after it could press a button.
  ModalDriver driver([&](QWidget& dialog) {
    edit(dialog);
    // The last press has to close the dialog. "apply" leaves it open, so it needs a "cancel" or
    // another ending after it.
    for (const QString& press : ending) {
      if (press == "close") {
        dialog.close();
      } else {
        // The button's object name is built from the word, so "ok" presses "pushButton_ok".
        QTest::mouseClick(dialog.findChild<QPushButton*>("pushButton_" + press), Qt::LeftButton);
      }
    }
  });
  // Constructing the dialog runs it to its end. After that, `acted` is true only if the driver met
  // a dialog and did not run into its time limit.
  EditStartEndcodeDlg dialog(&window);
  *acted = driver.acted && !driver.timedOut;
}

// Asks for a QPlainTextEdit by type, so a rich-text box under the same name would not be found and
// null would come back.
QPlainTextEdit* editor(QWidget& dialog, const char* name) { return dialog.findChild<QPlainTextEdit*>(name); }

}  // namespace

// Each test makes its GlobalsGuard before it touches the shared record, so the guard spans both
// the loading of codes and the dialog's own writes.
class EditStartEndcodeDlgTest : public QObject {
  Q_OBJECT

private slots:
  // What each way of ending the dialog leaves in the record, for texts that a rich-text
  // editor would change: markup, characters beyond ASCII, no-break spaces.
  void codesAreEditedAsPlainText_data()
  {
    // The last column tells whether the edited texts or the earlier ones must be in the record
    // afterwards.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("ending");
    QTest::addColumn<bool>("saved");
    // The "&amp;" has to stay these five characters. An editor that reads the text as HTML would
    // turn it into "&" and drop the tags.
    const QString markup = "<b>G28</b> ; home <i>all</i> &amp; wait\nG1 Z5\n";
    const QString wide = "; Düse aufheizen — 温度 ✓\nM104 S200\n";
    // Qt's toPlainText returns a no-break space as an ordinary one, so the dialog has to fetch its
    // text another way for this row to come back unchanged.
    const QString spaces = "G1\u00a0X10 ; no-break space\n\n; blank line above\n";
    QTest::newRow("markup, OK") << markup << "<p>end</p>" << QStringList{"ok"} << true;
    QTest::newRow("beyond ASCII, OK") << wide << "; fin — ende\n" << QStringList{"ok"} << true;
    QTest::newRow("no-break space, OK") << spaces << "M84" << QStringList{"ok"} << true;
    // Apply has already stored both texts, and a later Cancel does not take them back.
    QTest::newRow("Apply, then Cancel") << wide << markup << QStringList{"apply", "cancel"} << true;
    QTest::newRow("Cancel") << wide << markup << QStringList{"cancel"} << false;
    QTest::newRow("close button") << markup << wide << QStringList{"close"} << false;
  }
  void codesAreEditedAsPlainText()
  {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QStringList, ending);
    QFETCH(bool, saved);
    panels::GlobalsGuard globals;
    // These differ from the texts in the rows, so a record left alone cannot be mistaken for a
    // saved one.
    Profile::machineProfile.start_code = "G28 ; before\n";
    Profile::machineProfile.end_code = "M84 ; before\n";
    bool acted = false;
    runDialog(
        [&](QWidget& dialog) {
          // A failed comparison leaves only this lambda. The driver still presses the ending
          // buttons, so the dialog closes and the test does not hang.
          QCOMPARE(editor(dialog, "textEdit_startGcode")->toPlainText(), QString("G28 ; before\n"));
          editor(dialog, "textEdit_startGcode")->setPlainText(start);
          editor(dialog, "textEdit_endGcode")->setPlainText(end);
        },
        ending, &acted);
    // Without this, the rows for Cancel and the close button would pass even if no dialog had ever
    // opened.
    QVERIFY(acted);
    QCOMPARE(QString::fromStdString(Profile::machineProfile.start_code), saved ? start : QString("G28 ; before\n"));
    QCOMPARE(QString::fromStdString(Profile::machineProfile.end_code), saved ? end : QString("M84 ; before\n"));
  }

  // Texts already in the record come back byte for byte from an OK without edits.
  void okWithoutEditsKeepsTheBytes_data()
  {
    QTest::addColumn<QByteArray>("start");
    // Empty stands for "keep the code loaded from the installed file" and is not a test of an
    // empty start code.
    QTest::newRow("installed start code") << QByteArray();
    QTest::newRow("markup") << QByteArray("<html><body>M117 <b>hi</b></body></html>\n");
    QTest::newRow("UTF-8 text") << QByteArray("; \xc3\xa9t\xc3\xa9 \xe6\xb8\xa9\xe5\xba\xa6\nG28\n");
  }
  void okWithoutEditsKeepsTheBytes()
  {
    QFETCH(QByteArray, start);
    panels::GlobalsGuard globals;
    panels::useModel("TP-200");
    // Called on a temporary object, yet it fills the shared Profile::machineProfile, as the check
    // for a non-empty start code further down shows.
    MachineProfile().LoadStartEndDefaultCode(
        (panels::profileFolder() + "/TP-200/profile_start_end_code.ini").toUtf8().constData());
    if (!start.isEmpty()) Profile::machineProfile.start_code = start.toStdString();
    // Comparing an empty text with an empty text would prove nothing, so a failed load has to stop
    // the test here.
    QVERIFY(!Profile::machineProfile.start_code.empty());
    // A copy and not a reference, since the dialog writes to the record itself.
    const MachineData before = Profile::machineProfile;
    bool acted = false;
    runDialog([](QWidget&) {}, {"ok"}, &acted);
    QVERIFY(acted);
    QCOMPARE(Profile::machineProfile.start_code, before.start_code);
    QCOMPARE(Profile::machineProfile.end_code, before.end_code);
  }

  // A line added to the start code reaches the start block that the next slice writes.
  void editedStartCodeReachesTheNextSlice()
  {
    panels::GlobalsGuard globals;
    panels::useModel("TP-100");
    MachineProfile().LoadStartEndDefaultCode(
        (panels::profileFolder() + "/TP-100/profile_start_end_code.ini").toUtf8().constData());
    bool acted = false;
    runDialog(
        [](QWidget& dialog) {
          QPlainTextEdit* start = editor(dialog, "textEdit_startGcode");
          // The caret is moved to the end so that the typed line follows the installed code. Real
          // key presses are used, as a user would add the line.
          start->moveCursor(QTextCursor::End);
          QTest::keyClicks(start, ";HELLO");
          QTest::keyClick(start, Qt::Key_Return);
          editor(dialog, "textEdit_endGcode")->setPlainText(";GOODBYE\n");
        },
        {"ok"}, &acted);
    QVERIFY(acted);

    std::vector<SliceProfile> profiles{panels::factoryProfile("TP-100", "PLA")};
    SliceProfileForCommon common = panels::factoryCommon("TP-100", "PLA");
    // One profile and one config, both at index 0. The config must already exist, because the
    // generated code is written into it.
    std::vector<ConfigSettings> configs(1);
    ProfileToConfig().GenerateStartEndCode(&profiles, &common, &configs, 0, {true}, {0});
    QVERIFY2(configs[0].startCode.find(";HELLO\n") != std::string::npos, configs[0].startCode.c_str());
    // The edited start code has to stand before the homing line in the start block.
    QVERIFY(configs[0].startCode.find(";HELLO") < configs[0].startCode.find("G28\t;Home"));
    QVERIFY(configs[0].endCode.find(";GOODBYE") != std::string::npos);
  }

  // Ends with Cancel, so nothing is stored. The path is kept outside the lambda because the dialog
  // is gone by the time it is checked, and it stays empty if the dialog never reached the screen.
  void screenshot()
  {
    panels::GlobalsGuard globals;
    panels::useModel("TP-200");
    MachineProfile().LoadStartEndDefaultCode(
        (panels::profileFolder() + "/TP-200/profile_start_end_code.ini").toUtf8().constData());
    bool acted = false;
    QString shot;
    runDialog(
        [&](QWidget& dialog) {
          if (QTest::qWaitForWindowExposed(&dialog))
            shot = tavikp::test::saveScreenshot(dialog, "EditStartEndcodeDlgTest_installed_codes");
        },
        {"cancel"}, &acted);
    QVERIFY(acted);
    QVERIFY(!shot.isEmpty());
  }
};

TAVIKP_REGISTER_TEST(EditStartEndcodeDlgTest);
#include "EditStartEndcodeDlgTest.moc"
