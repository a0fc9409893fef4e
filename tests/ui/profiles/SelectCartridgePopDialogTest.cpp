/*
 * Drives the cartridge selection dialog against a recording window host, checking what it lists
 * and which call it makes on the window. The table-driven test sets the global cartridge count,
 * builds the dialog in one mode, picks an entry, clicks a button, then compares the recorded calls
 * and checks that the dialog has deleted itself. The count has to be set before the dialog is
 * built, because the list is checked straight after construction.
 */
#include "tests/support/TestSupport.h"
#include "tests/ui/dialogs/RecordingWindowHost.h"

#include "profile/CartridgeInfo.h"
#include "ui/profiles/SelectCartridgePopDialog.h"

#include <QComboBox>
#include <QPointer>
#include <QGroupBox>
#include <QPushButton>

class SelectCartridgePopDialogTest : public QObject {
  Q_OBJECT

private slots:
  // The cartridge count is global state, so it goes back to 1 after every row, even a failed one,
  // and no row leaks its count into the next test.
  void cleanup() { CartridgeInfo::cartInit(1); }

  // One row per mode and cartridge count: the entries listed, the title, and what OK
  // (or Cancel) with the entry at `choose` asks of the window.
  void listsCartridgesAndHandsTheChoiceToTheWindow_data()
  {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("cartridges");
    // A combo index, not a cartridge number: 0 is "Cartridge (1)", and -1 means no entry is
    // selected.
    QTest::addColumn<int>("choose");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("expectedCalls");
    const QStringList one{"Cartridge (1)"};
    const QStringList two{"Cartridge (1)", "Cartridge (2)"};
    QTest::newRow("import, one cartridge")
        << 0 << 1 << 0 << true << "Import Profile" << one << QStringList{"ImportProfile(0)"};
    QTest::newRow("import, second of two")
        << 0 << 2 << 1 << true << "Import Profile" << two << QStringList{"ImportProfile(1)"};
    // The window's import is asked with the combo's index, which is none here.
    QTest::newRow("import, no cartridge records")
        << 0 << 0 << -1 << true << "Import Profile" << QStringList{} << QStringList{"ImportProfile(-1)"};
    QTest::newRow("import, cancelled") << 0 << 2 << 1 << false << "Import Profile" << two << QStringList{};
    QTest::newRow("export, first of two") << 1 << 2 << 0 << true << "Export Profile"
                                          << two + QStringList{"All Cartridge"} << QStringList{"ExportProfile(0)"};
    // "All Cartridge" follows the cartridges, so its index equals their count: with two cartridges
    // at 0 and 1 it is 2, and that index is what the window receives.
    QTest::newRow("export, all of two") << 1 << 2 << 2 << true << "Export Profile" << two + QStringList{"All Cartridge"}
                                        << QStringList{"ExportProfile(2)"};
    QTest::newRow("export, all of one") << 1 << 1 << 1 << true << "Export Profile" << one + QStringList{"All Cartridge"}
                                        << QStringList{"ExportProfile(1)"};
    // With no cartridges the "All Cartridge" entry moves up to index 0, so the call reads the same
    // as exporting the first cartridge.
    QTest::newRow("export, no cartridge records")
        << 1 << 0 << 0 << true << "Export Profile" << QStringList{"All Cartridge"} << QStringList{"ExportProfile(0)"};
    QTest::newRow("export, cancelled") << 1 << 2 << 2 << false << "Export Profile" << two + QStringList{"All Cartridge"}
                                       << QStringList{};
    QTest::newRow("other mode lists nothing and only closes")
        << 2 << 2 << -1 << true << "Dialog" << QStringList{} << QStringList{};
  }
  void listsCartridgesAndHandsTheChoiceToTheWindow()
  {
    QFETCH(int, mode);
    QFETCH(int, cartridges);
    QFETCH(int, choose);
    QFETCH(bool, ok);
    QFETCH(QString, title);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, expectedCalls);

    CartridgeInfo::cartInit(cartridges);
    RecordingWindowHost host;
    host.resize(640, 480);
    host.show();
    // Allocated on the heap because closing deletes it; the QPointer turns null at that moment,
    // which the last check relies on.
    QPointer<SelectCartridgePopDialog> dialog = new SelectCartridgePopDialog(&host, mode, host);
    bool hiddenAtCall = false;
    // Samples visibility during the call itself; looking after the click could not tell whether
    // hiding came before or after the call.
    host.onCall = [&](const QString&) { hiddenAtCall = dialog && !dialog->isVisible(); };

    auto* combo = dialog->findChild<QComboBox*>("comboBox_cartridge_selection");
    QVERIFY(combo);
    QStringList listed;
    for (int i = 0; i < combo->count(); ++i) listed << combo->itemText(i);
    QCOMPARE(listed, entries);
    QCOMPARE(combo->currentIndex(), entries.isEmpty() ? -1 : 0);
    QCOMPARE(dialog->windowTitle(), title);
    QVERIFY(dialog->isModal());

    dialog->show();
    combo->setCurrentIndex(choose);
    // Each run of spaces and commas becomes one underscore, so "import, one cartridge" ends the
    // name as "import_one_cartridge".
    tavikp::test::saveScreenshot(*dialog, QString("SelectCartridgePopDialogTest_%1")
                                              .arg(QString(QTest::currentDataTag()).replace(QRegExp("[ ,]+"), "_")));
    dialog->findChild<QPushButton*>(ok ? "pushButton_ok" : "pushButton_cancel")->click();

    QCOMPARE(host.calls, expectedCalls);
    // Rows that expect no call skip this, since the flag then keeps its initial false.
    if (!expectedCalls.isEmpty()) QVERIFY2(hiddenAtCall, "the dialog must hide before the window's file dialog");
    // Closing deletes it: the window makes a new one for every request.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog.isNull());
  }

  void formTextsAndSelfDeletion()
  {
    RecordingWindowHost host;
    // On the stack, so it must not be closed here: delete-on-close would free an object the scope
    // also destroys. Only the attribute is checked.
    SelectCartridgePopDialog dialog(&host, 0, host);
    QCOMPARE(dialog.findChild<QGroupBox*>("groupBox")->title(), QString("Select Cartridge"));
    QCOMPARE(dialog.findChild<QPushButton*>("pushButton_ok")->text(), QString("OK"));
    QCOMPARE(dialog.findChild<QPushButton*>("pushButton_cancel")->text(), QString("Cancel"));
    QVERIFY(dialog.testAttribute(Qt::WA_DeleteOnClose));
  }
};

TAVIKP_REGISTER_TEST(SelectCartridgePopDialogTest);
#include "SelectCartridgePopDialogTest.moc"
