/*
 * Drives the printer search dialog against fake printers on loopback and on a fake USB bus, and
 * checks what it lists, what Add reports, what it says to the user and how it ends. The fake
 * network printers and the parent window are set up once and shared; recorded messages, the canned
 * answer and caught links are reset before each case. A case makes a dialog, starts a search,
 * reads rows as joined strings, presses a button and then waits for the dialog to delete itself.
 * Cases that need the fake network printers are skipped where those cannot run.
 */
#include "tests/support/TestSupport.h"

#include "common/AppInfo.h"
#include "common/PathFinder.h"
#include "common/SettingsStore.h"
#include "common/commonDialog.h"
#include "printer/SnmpSettings.h"
#include "printer/searchIPThread.h"
#include "profile/ModelMatchList.h"
#include "tests/printer/FakePrinter.h"
#include "tests/printer/FakeUsbDeviceProvider.h"
#include "tests/printer/FakeUsbPrinter.h"
#include "tests/printer/NetworkNamespace.h"
#include "ui/dialogs/widgets/labelControl.h"
#include "ui/printers/AddMyPrinter.h"

#include <QDesktopServices>
#include <QHeaderView>
#include <QNetworkInterface>
#include <QPointer>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QTreeWidget>
#include <QUrl>

#include <unistd.h>

#include <memory>
#include <vector>

namespace {

// This class's fake printers live in 127.0.5.0/24; nothing else of the tests runs there.
const char searchHost[] = "127.0.5.20";
const int searchPrefix = 24;
const char printerAddress[] = "127.0.5.3";
const char otherVendorAddress[] = "127.0.5.9";

// Both fake USB devices are attached under this one vendor and product pair, so a test can tell
// them apart by their answers alone.
const int vendorId = 0x2E7C;
const int productId = 0x61B5;

// The lookup goes by object name: renaming the tree in the dialog breaks every helper and test
// that reads rows.
QTreeWidget* results(AddMyPrinter& dialog) { return dialog.findChild<QTreeWidget*>(QStringLiteral("machines")); }

QStringList rowTexts(AddMyPrinter& dialog)
{
  QStringList rows;
  QTreeWidget* list = results(dialog);
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = list->topLevelItem(i);
    rows << item->text(0) + '|' + item->text(1) + '|' + item->text(2);
  }
  return rows;
}

// Turns one recorded emission into strings, so that all its arguments compare with a single
// expected list.
QStringList texts(const QList<QVariant>& arguments)
{
  QStringList result;
  for (const QVariant& value : arguments) result << value.toString();
  return result;
}

QPushButton* button(AddMyPrinter& dialog, const char* name)
{
  return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

}  // namespace

// Qt Test runs the private slots as tests; the members hold what the cases share.
class AddMyPrinterTest : public QObject {
  Q_OBJECT

  std::vector<std::unique_ptr<FakePrinter>> fakes;
  // Each dialog gets a pointer to this list, so it has to outlive them all.
  ModelMatchList matchList;
  std::unique_ptr<QWidget> window;
  // The https links opened since the last init(), in order.
  QList<QUrl> opened;

  // The dialog frees itself after closing. The QPointer turns null at that moment, which is how
  // the tests see that it is gone.
  QPointer<AddMyPrinter> makeDialog()
  {
    auto* dialog = new AddMyPrinter(window.get(), &matchList);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
  }

public slots:
  // Called by name through the meta-object system, so a changed name or signature still compiles
  // but no longer receives links. It stays out of the private slots because Qt Test would run it
  // as a test.
  void recordUrl(const QUrl& url) { opened << url; }

private slots:
  void initTestCase()
  {
    PathFinder::CreateApplicationLocationDirectory();
    commonDialog::setNonInteractive(true);
    // These settings govern how long a probe of a silent address lasts. The 30000 ms limit in
    // aSearchThatFindsNothingSaysSo() has to leave room for them.
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::timeoutKey), QStringLiteral("1000"));
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::retriesKey), QStringLiteral("1"));
    // Each pair maps the model text a printer sends to the name the list shows: a device that
    // answers "Tarvel TP-200" appears as "TP-200".
    matchList.matchList = {{"TP-100", "TP-100"}, {"Tarvel TP-200", "TP-200"}};
    window = std::make_unique<QWidget>();
    window->resize(1000, 800);
    window->show();
    // Links with this scheme now go to recordUrl() instead of starting a browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "recordUrl");
    // Leaves fakes empty, which the network tests take as their sign to skip. It comes after the
    // other setup because the USB tests run all the same.
    if (!FakePrinter::cannotRunReason().isEmpty()) return;
    fakes.push_back(std::make_unique<FakePrinter>(QString::fromLatin1(printerAddress), QStringLiteral("ready")));
    fakes.push_back(std::make_unique<FakePrinter>(QString::fromLatin1(otherVendorAddress), QStringLiteral("other")));
    QString error;
    QVERIFY2(FakePrinter::startAll(fakes, &error), qPrintable(error));
  }

  void cleanupTestCase()
  {
    // The handler refers to this object, so it is taken out before the object goes away.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    FakePrinter::stopAll(fakes);
  }

  // Runs before every data row as well, so an answer of Yes or No set by one case does not reach
  // the next.
  void init()
  {
    commonDialog::clearShownMessages();
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Default);
    opened.clear();
  }

  void aNetworkSearchFindsThePrinterAndAddReportsIt()
  {
    if (fakes.empty()) QSKIP(qPrintable(FakePrinter::cannotRunReason()));
    QPointer<AddMyPrinter> dialog = makeDialog();
    // The range has to be in place before showAddNetPrinter(), which starts the worker threads.
    dialog->setSearchRange(QHostAddress(QString::fromLatin1(searchHost)), searchPrefix);
    QSignalSpy added(dialog.data(), &AddMyPrinter::sigAddMyPrinter);
    dialog->showAddNetPrinter();
    QCOMPARE(dialog->searchThreads().size(), 8);
    QVERIFY(dialog->isVisible());
    // Thread 3 asks 127.0.5.3 first; the printer of another maker on 127.0.5.9 is not listed.
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(*dialog), QStringList{QStringLiteral("Lab Printer 1|TP-200|127.0.5.3")}, 5000);
    // A found printer does not end the search, so Add below has live threads to stop.
    QVERIFY(dialog->isSearching());
    tavikp::test::saveScreenshot(*dialog, QStringLiteral("AddMyPrinterTest_networkSearch"));
    // Guarded pointers are taken while the workers exist; plain ones could not be tested after the
    // dialog has freed them.
    QList<QPointer<searchIPThread>> threads;
    for (searchIPThread* thread : dialog->searchThreads()) threads << thread;
    QTest::mouseClick(button(*dialog, "buttonAdd"), Qt::LeftButton);
    QCOMPARE(added.count(), 1);
    // The signal carries type, name, address, model. No row was clicked: the single result counts
    // as chosen.
    QCOMPARE(texts(added.first()), (QStringList{"Network", "Lab Printer 1", "127.0.5.3", "TP-200"}));
    // Add stopped the search: every worker has ended and is gone with the dialog.
    for (const QPointer<searchIPThread>& thread : threads) QVERIFY(thread.isNull());
    // Deletion on close waits for the event loop, hence the retrying check, while the threads must
    // already be gone when the click returns.
    QTRY_VERIFY(dialog.isNull());
  }

  // Each value names one way out of the dialog; "add" is handled by the last branch of the test.
  void closingByAnyMeansStopsAndJoinsEveryThread_data()
  {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("the title bar's close button") << "close";
    QTest::newRow("the link to add by address") << "link";
    QTest::newRow("Add") << "add";
  }

  void closingByAnyMeansStopsAndJoinsEveryThread()
  {
    QFETCH(QString, how);
    if (geteuid() != 0) QSKIP("making a network namespace needs root (CI runs as root)");
    // In a namespace of the test's own nothing answers on loopback: every probe waits
    // for its time-out and a whole /16 would take hours.
    NetworkNamespace own(true);
    // The namespace comes before the dialog because on Linux a new thread starts in the network
    // namespace of the thread that creates it.
    QVERIFY2(own.entered(), qPrintable(own.error()));
    QPointer<AddMyPrinter> dialog = makeDialog();
    // A /16 holds 65536 addresses, over 8000 for each of the 8 threads, so the search cannot run
    // out by itself during the test.
    dialog->setSearchRange(QHostAddress(QStringLiteral("127.0.0.1")), 16);
    dialog->showAddNetPrinter();
    QList<QPointer<searchIPThread>> threads;
    for (searchIPThread* thread : dialog->searchThreads()) {
      // Proves that the workers were alive, so that their absence later is the work of closing.
      QVERIFY(thread->isRunning());
      threads << thread;
    }
    QCOMPARE(threads.size(), 8);
    QSignalSpy added(dialog.data(), &AddMyPrinter::sigAddMyPrinter);
    QSignalSpy byAddress(dialog.data(), &AddMyPrinter::sigShowAddIP);

    if (how == QLatin1String("cancel")) {
      QTest::mouseClick(button(*dialog, "buttonCancel"), Qt::LeftButton);
    } else if (how == QLatin1String("escape")) {
      QTest::keyClick(dialog.data(), Qt::Key_Escape);
    } else if (how == QLatin1String("close")) {
      dialog->close();
    } else if (how == QLatin1String("link")) {
      QTest::mouseClick(dialog->findChild<labelControl*>(QStringLiteral("openAddIPAddress")), Qt::LeftButton);
      QCOMPARE(byAddress.count(), 1);
    } else {
      // Nothing answers in this namespace, so the row that Add needs is put in by hand as name,
      // address, model.
      dialog->addComp(QStringLiteral("Found"), QStringLiteral("127.0.0.7"), QStringLiteral("TP-200"));
      QTest::mouseClick(button(*dialog, "buttonAdd"), Qt::LeftButton);
      QCOMPARE(texts(added.first()), (QStringList{"Network", "Found", "127.0.0.7", "TP-200"}));
    }
    // Closing returns only once every worker has ended and is gone.
    for (const QPointer<searchIPThread>& thread : threads) QVERIFY(thread.isNull());
    QTRY_VERIFY(dialog.isNull());
  }

  void aUsbSearchListsThePrintersThatGiveAName()
  {
    FakeUsbPrinter named;
    named.answer(QStringLiteral("SERIAL"), "SN-1");
    named.answer(QStringLiteral("MECHNAME"), "Lab USB");
    named.answer(QStringLiteral("TLI"), "Tarvel TP-200");
    // This device has a serial number but gives no name, so it must be missing from the list.
    FakeUsbPrinter nameless;
    nameless.answer(QStringLiteral("SERIAL"), "SN-2");
    FakeUsbDeviceProvider provider;
    provider.attach(vendorId, productId, &named);
    provider.attach(vendorId, productId, &nameless);

    QPointer<AddMyPrinter> dialog = makeDialog();
    QSignalSpy added(dialog.data(), &AddMyPrinter::sigAddMyPrinter);
    dialog->showAddUSBPrinter();
    // Waiting for the end of the search makes the row check final: a nameless row could no longer
    // arrive.
    QTRY_VERIFY(!dialog->isSearching());
    QCOMPARE(rowTexts(*dialog), QStringList{QStringLiteral("Lab USB|TP-200|SN-1")});
    QCOMPARE(results(*dialog)->headerItem()->text(2), QStringLiteral("Serial"));
    tavikp::test::saveScreenshot(*dialog, QStringLiteral("AddMyPrinterTest_usbSearch"));
    QTest::mouseClick(button(*dialog, "buttonAdd"), Qt::LeftButton);
    QCOMPARE(texts(added.first()), (QStringList{"USB", "Lab USB", "SN-1", "TP-200"}));
    QTRY_VERIFY(dialog.isNull());
  }

  // An empty "reported" list means that Add is refused and the dialog stays open. With two rows
  // and no click the user gets the same message as with none.
  void addTakesTheOnlyRowOrTheChosenOne_data()
  {
    QTest::addColumn<QStringList>("found");  // name|address|model
    QTest::addColumn<int>("chosen");         // -1: no row clicked
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("reported");
    QTest::newRow("nothing found") << QStringList() << -1 << QStringList{"AddMyPrinterMsgA"} << QStringList();
    QTest::newRow("one result needs no click")
        << QStringList{"A|SN-A|TP-100"} << -1 << QStringList() << QStringList{"USB", "A", "SN-A", "TP-100"};
    QTest::newRow("two results, none clicked")
        << QStringList{"A|SN-A|TP-100", "B|SN-B|TP-200"} << -1 << QStringList{"AddMyPrinterMsgA"} << QStringList();
    QTest::newRow("two results, the second clicked") << QStringList{"A|SN-A|TP-100", "B|SN-B|TP-200"} << 1
                                                     << QStringList() << QStringList{"USB", "B", "SN-B", "TP-200"};
    QTest::newRow("a model without profiles here")
        << QStringList{"Odd|SN-O|No Model"} << -1 << QStringList{"NoPrinterModelMsg"} << QStringList();
  }

  void addTakesTheOnlyRowOrTheChosenOne()
  {
    QFETCH(QStringList, found);
    QFETCH(int, chosen);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, reported);
    FakeUsbDeviceProvider nothingAttached;
    // No declines the question about a model without profiles, which is why no link may be
    // recorded at the end.
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::No);
    QPointer<AddMyPrinter> dialog = makeDialog();
    dialog->showAddUSBPrinter();
    // The empty USB search has to finish first, so that the rows are exactly those added below.
    QTRY_VERIFY(!dialog->isSearching());
    for (const QString& row : found) {
      const QStringList v = row.split(QLatin1Char('|'));
      dialog->addComp(v.at(0), v.at(1), v.at(2));
    }
    QTreeWidget* list = results(*dialog);
    if (chosen >= 0) {
      const QRect cell = list->visualItemRect(list->topLevelItem(chosen));
      // Cells are drawn on the viewport and visualItemRect() uses its coordinates, so the click
      // goes there and not to the tree itself.
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
    QSignalSpy added(dialog.data(), &AddMyPrinter::sigAddMyPrinter);
    QTest::mouseClick(button(*dialog, "buttonAdd"), Qt::LeftButton);
    QStringList shown = commonDialog::shownMessages();
    // Shown messages can contain the application's name; taking it out leaves the bare message key
    // to compare.
    for (QString& message : shown) message.replace(AppInfo::getAppName(), QString());
    QCOMPARE(shown, messages);
    if (reported.isEmpty()) {
      QCOMPARE(added.count(), 0);
      QVERIFY(dialog->isVisible());
      dialog->close();
    } else {
      QCOMPARE(texts(added.first()), reported);
    }
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(opened.isEmpty());
  }

  // A search that ends without a printer says so, so that the user knows it is over;
  // while it runs, and once it has found a printer, it says nothing of the kind.
  void aSearchThatFindsNothingSaysSo_data()
  {
    QTest::addColumn<QString>("mode");
    QTest::newRow("USB, nothing attached") << "USB";
    // Four addresses where no agent answers: every probe waits for its time-out.
    QTest::newRow("network, nobody in the range") << "Network";
  }
  void aSearchThatFindsNothingSaysSo()
  {
    QFETCH(QString, mode);
    if (mode == QLatin1String("Network") && fakes.empty()) QSKIP(qPrintable(FakePrinter::cannotRunReason()));
    FakeUsbDeviceProvider nothingAttached;
    // Read in English, as a user sees it.
    QTranslator english;
    QVERIFY(english.load(PathFinder::PathInApplicationOwnDirectory("languages/tavikp_en.qm")));
    QCoreApplication::installTranslator(&english);
    // Takes the translator out even when a failed check returns early. Other cases compare
    // untranslated keys.
    const auto removeEnglish = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    QPointer<AddMyPrinter> dialog = makeDialog();
    dialog->setSearchRange(QHostAddress(QStringLiteral("127.0.5.100")), 30);
    dialog->showAddMyPrinter(mode);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    // Checked for the network alone: a USB search with nothing attached may be over by now.
    if (mode == QLatin1String("Network")) {
      QVERIFY(dialog->isSearching());
      QVERIFY(!dialog->saysNoneFound());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isSearching(), 30000);
    QVERIFY(dialog->saysNoneFound());
    auto* note = dialog->findChild<QLabel*>(QStringLiteral("noneFound"));
    QCOMPARE(note->text(), QCoreApplication::translate("AddMyPrinter", "AddMyPrinterMsg_noneFound"));
    // translate() returns the key itself when a text is missing, and the comparison above would
    // still pass then.
    QVERIFY(note->text() != QLatin1String("AddMyPrinterMsg_noneFound"));
    // Nothing else is said: no box to close.
    QCOMPARE(commonDialog::shownMessages(), QStringList());
    tavikp::test::saveScreenshot(*dialog, QStringLiteral("AddMyPrinterTest_noneFound_") + mode);
    // A printer that comes after all takes the note's place.
    dialog->addComp(QStringLiteral("Late"), QStringLiteral("SN-L"), QStringLiteral("TP-100"));
    QVERIFY(!dialog->saysNoneFound());
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
  }

  void yesToTheModelQuestionOpensTheDownloadPage()
  {
    FakeUsbDeviceProvider nothingAttached;
    SettingsStore::setValue(QStringLiteral("lang"), QStringLiteral("fr"));
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Yes);
    QPointer<AddMyPrinter> dialog = makeDialog();
    dialog->showAddUSBPrinter();
    dialog->addComp(QStringLiteral("Odd"), QStringLiteral("SN-O"), QStringLiteral("No Model"));
    QTest::mouseClick(button(*dialog, "buttonAdd"), Qt::LeftButton);
    // The page address is the download URL with the stored language code at its end.
    QCOMPARE(opened, QList<QUrl>{QUrl(AppInfo::getDownloadURL() + QStringLiteral("fr"))});
    // Answering Yes opens the page but does not accept the printer, so the dialog stays for
    // another choice.
    QVERIFY(dialog->isVisible());
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
  }
};

TAVIKP_REGISTER_TEST(AddMyPrinterTest);
#include "AddMyPrinterTest.moc"
