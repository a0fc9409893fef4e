#include "tests/support/TestSupport.h"

#include "common/AppInfo.h"
#include "common/PathFinder.h"
#include "common/SettingsStore.h"
#include "common/commonDialog.h"
#include "printer/NetworkConnection.h"
#include "printer/SnmpSettings.h"
#include "profile/ModelMatchList.h"
#include "tests/printer/FakePrinter.h"
#include "tests/printer/NetworkNamespace.h"
#include "ui/printers/AddIPAddress.h"
#include "common/ProgressIndicator.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <unistd.h>

#include <memory>
#include <vector>

namespace {

// This class's fake printers; nothing else of the tests runs on 127.0.7.x.
const char printerAddress[] = "127.0.7.2";
const char otherVendorAddress[] = "127.0.7.3";
const char silentAgentAddress[] = "127.0.7.4";  // takes connections, its SNMP agent never answers
const char slowAcceptAddress[] = "127.0.7.5";   // takes a connection only at the second handshake
const char controlsAddress[] = "127.0.7.6";     // a name full of control characters

// Lines of the program log that record a connection attempt to the job port.
int probesLogged()
{
  QFile log(PathFinder::FilePathInApplictionDataLocationDirectory(QStringLiteral("Logger.log")));
  return log.open(QIODevice::ReadOnly) ? log.readAll().count(">>> control::checkConnection() - ") : 0;
}

void type(AddIPAddress& dialog, const QStringList& fields)
{
  for (int i = 0; i < 4; ++i) dialog.findChild<QLineEdit*>(QStringLiteral("ip%1").arg(i))->setText(fields.at(i));
}

}  // namespace

class AddIPAddressTest : public QObject {
  Q_OBJECT

  std::vector<std::unique_ptr<FakePrinter>> fakes;
  ModelMatchList withModel;
  ModelMatchList withoutModel;
  std::unique_ptr<QWidget> window;
  QList<QUrl> opened;
  // Why Add cannot get past its first check here; empty on a host with a network.
  QString noNetwork;

public slots:
  void recordUrl(const QUrl& url) { opened << url; }

private slots:
  void initTestCase()
  {
    PathFinder::CreateApplicationLocationDirectory();
    commonDialog::setNonInteractive(true);
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::timeoutKey), QStringLiteral("1000"));
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::retriesKey), QStringLiteral("1"));
    withModel.matchList = {{"TP-100", "TP-100"}, {"Tarvel TP-200", "TP-200"}};
    withoutModel.matchList = {{"TP-100", "TP-100"}};
    window = std::make_unique<QWidget>();
    window->resize(1000, 800);
    window->show();
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "recordUrl");
    if (!NetworkConnection().checkNetwork())
      noNetwork = QStringLiteral("this machine has no IPv4 network, so Add stops at its first check");
    const QString reason = FakePrinter::cannotRunReason();
    if (!reason.isEmpty()) return;
    fakes.push_back(std::make_unique<FakePrinter>(QString::fromLatin1(printerAddress), QStringLiteral("ready")));
    fakes.push_back(std::make_unique<FakePrinter>(QString::fromLatin1(otherVendorAddress), QStringLiteral("other")));
    QProcessEnvironment silent;
    silent.insert(QStringLiteral("FAKEPRINTER_SNMP"), QStringLiteral("silent"));
    fakes.push_back(
        std::make_unique<FakePrinter>(QString::fromLatin1(silentAgentAddress), QStringLiteral("ready"), silent));
    QProcessEnvironment slowAccept;
    slowAccept.insert(QStringLiteral("FAKEPRINTER_PEER"), QStringLiteral("handshake:300"));
    fakes.push_back(
        std::make_unique<FakePrinter>(QString::fromLatin1(slowAcceptAddress), QStringLiteral("ready"), slowAccept));
    // Colour and title sequences, a bell, a zero byte and the line breaks U+0085 and U+2028.
    QProcessEnvironment controls;
    controls.insert(QStringLiteral("FAKEPRINTER_EXTRA"),
                    QStringLiteral("1.3.6.1.2.1.1.5.0 octet 4c 61 62 1b 5b 33 31 6d 52 45 44 1b 5d 30 3b 70 77 6e 65 "
                                   "64 07 00 41 c2 85 42 e2 80 a8 43"));
    fakes.push_back(
        std::make_unique<FakePrinter>(QString::fromLatin1(controlsAddress), QStringLiteral("ready"), controls));
    QString error;
    QVERIFY2(FakePrinter::startAll(fakes, &error), qPrintable(error));
  }

  void cleanupTestCase()
  {
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    FakePrinter::stopAll(fakes);
  }

  void init()
  {
    commonDialog::clearShownMessages();
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Default);
    opened.clear();
  }

  void addChecksInOrder_data()
  {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("knownModel");
    QTest::addColumn<bool>("needsFakes");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("reported");  // type, name, address, model; empty: nothing
    QTest::addColumn<bool>("probed");           // a connection to the job port was tried
    const QStringList accepted{"Network", "Lab Printer 1", "127.0.7.2", "TP-200"};
    QTest::newRow("the maker's printer") << QStringList{"127", "0", "7", "2"} << true << true << QStringList()
                                         << accepted << true;
    // Zero-padded parts are read as octal by some and as decimal by others: refused, with
    // what is wrong with them, not the range they lie in.
    QTest::newRow("zero-padded parts") << QStringList{"127", "000", "000", "013"} << true << false
                                       << QStringList{"AddIPAddressMsg_leadingZero"} << QStringList() << false;
    QTest::newRow("one zero-padded part") << QStringList{"127", "0", "7", "02"} << true << false
                                          << QStringList{"AddIPAddressMsg_leadingZero"} << QStringList() << false;
    QTest::newRow("an empty field") << QStringList{"192", "168", "", "5"} << true << false
                                    << QStringList{"AddIPAddressMsgA"} << QStringList() << false;
    QTest::newRow("300 in the third field") << QStringList{"192", "168", "300", "5"} << true << false
                                            << QStringList{"AddIPAddressMsgB"} << QStringList() << false;
    QTest::newRow("the second field decides first") << QStringList{"192", "-1", "300", "5"} << true << false
                                                    << QStringList{"AddIPAddressMsgB"} << QStringList() << false;
    QTest::newRow("letters") << QStringList{"a", "b", "1", "2"} << true << false << QStringList{"AddIPAddressMsgB"}
                             << QStringList() << false;
    QTest::newRow("nothing listens there") << QStringList{"127", "0", "7", "9"} << true << false
                                           << QStringList{"AddIPAddressMsgC"} << QStringList() << true;
    QTest::newRow("another vendor") << QStringList{"127", "0", "7", "3"} << true << true
                                    << QStringList{"AddIPAddressMsgD"} << QStringList() << true;
    QTest::newRow("a model without profiles here") << QStringList{"127", "0", "7", "2"} << false << true
                                                   << QStringList{"NoPrinterModelMsg"} << QStringList() << true;
    // A second handshake comes a second or more after the first: the dialog waits for
    // the printer as long as a print job does.
    QTest::newRow("a printer slow to take a connection")
        << QStringList{"127", "0", "7", "5"} << true << true << QStringList()
        << QStringList{"Network", "Lab Printer 1", "127.0.7.5", "TP-200"} << true;
    // The name reaches the list printable and whole.
    QTest::newRow("a name with control characters")
        << QStringList{"127", "0", "7", "6"} << true << true << QStringList()
        << QStringList{"Network", QStringLiteral("Lab\uFFFD[31mRED\uFFFD]0;pwned\uFFFD\uFFFDA\uFFFDB\uFFFDC"),
                       "127.0.7.6", "TP-200"}
        << true;
    // Silence is not a refusal: the device is not said to be another maker's.
    QTest::newRow("an SNMP agent that never answers")
        << QStringList{"127", "0", "7", "4"} << true << true << QStringList{"AddIPAddressMsg_noAnswer"} << QStringList()
        << true;
  }

  void addChecksInOrder()
  {
    QFETCH(QStringList, fields);
    QFETCH(bool, knownModel);
    QFETCH(bool, needsFakes);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, reported);
    QFETCH(bool, probed);
    if (!noNetwork.isEmpty()) QSKIP(qPrintable(noNetwork));
    if (needsFakes && fakes.empty()) QSKIP(qPrintable(FakePrinter::cannotRunReason()));
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::No);
    AddIPAddress dialog(window.get(), knownModel ? &withModel : &withoutModel);
    dialog.initForm();
    type(dialog, fields);
    QSignalSpy added(&dialog, &AddIPAddress::sigAddMyPrinter);
    const int probesBefore = probesLogged();
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("buttonAdd")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isAsking(), 30000);

    QStringList shown = commonDialog::shownMessages();
    // The name of the program is put into the model question.
    for (QString& message : shown) message.replace(AppInfo::getAppName(), QString());
    QCOMPARE(shown, messages);
    QCOMPARE(probesLogged() > probesBefore, probed);
    if (reported.isEmpty()) {
      QCOMPARE(added.count(), 0);
      QVERIFY(dialog.isVisible());
      // The user's input stays for another try.
      QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("ip2"))->text(), fields.at(2));
    } else {
      QCOMPARE(added.count(), 1);
      QStringList texts;
      for (const QVariant& value : added.first()) texts << value.toString();
      QCOMPARE(texts, reported);
      QVERIFY(!dialog.isVisible());
    }
    QVERIFY(opened.isEmpty());
  }

  void yesToTheModelQuestionOpensTheDownloadPage()
  {
    if (!noNetwork.isEmpty()) QSKIP(qPrintable(noNetwork));
    if (fakes.empty()) QSKIP(qPrintable(FakePrinter::cannotRunReason()));
    SettingsStore::setValue(QStringLiteral("lang"), QStringLiteral("de"));
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Yes);
    AddIPAddress dialog(window.get(), &withoutModel);
    dialog.initForm();
    type(dialog, {"127", "0", "7", "2"});
    QSignalSpy added(&dialog, &AddIPAddress::sigAddMyPrinter);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("buttonAdd")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isAsking(), 30000);
    QCOMPARE(opened, QList<QUrl>{QUrl(AppInfo::getDownloadURL() + QStringLiteral("de"))});
    QCOMPARE(added.count(), 0);
    QVERIFY(dialog.isVisible());
  }

  void withoutANetworkItTellsTheUserAndHides()
  {
    if (geteuid() != 0) QSKIP("making a network namespace needs root (CI runs as root)");
    AddIPAddress dialog(window.get(), &withModel);
    dialog.initForm();
    const int probesBefore = probesLogged();
    {
      // A namespace of the test's own has no interface with a broadcast address.
      NetworkNamespace own;
      QVERIFY2(own.entered(), qPrintable(own.error()));
      QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("buttonAdd")), Qt::LeftButton);
    }
    QCOMPARE(commonDialog::shownMessages(), QStringList{QStringLiteral("AddIPAddressMsgE")});
    QVERIFY(dialog.isHidden());
    QCOMPARE(probesLogged(), probesBefore);
  }

  // While a printer whose SNMP agent never answers is asked, the dialog keeps answering
  // (a timer keeps firing), shows that it asks, and takes no second Add; Cancel, Escape or
  // closing end the asking at once.
  void theDialogAnswersWhileItAsks_data()
  {
    QTest::addColumn<QString>("how");  // how the asking ends
    QTest::newRow("the printer's silence") << "wait";
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("the title bar's close button") << "close";
  }
  void theDialogAnswersWhileItAsks()
  {
    QFETCH(QString, how);
    if (!noNetwork.isEmpty()) QSKIP(qPrintable(noNetwork));
    if (fakes.empty()) QSKIP(qPrintable(FakePrinter::cannotRunReason()));
    // Read in English, as a user sees it.
    QTranslator english;
    QVERIFY(english.load(PathFinder::PathInApplicationOwnDirectory("languages/tavikp_en.qm")));
    QCoreApplication::installTranslator(&english);
    const auto removeEnglish = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    AddIPAddress dialog(window.get(), &withModel);
    dialog.initForm();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    type(dialog, {"127", "0", "7", "4"});
    QSignalSpy added(&dialog, &AddIPAddress::sigAddMyPrinter);
    auto* add = dialog.findChild<QPushButton*>(QStringLiteral("buttonAdd"));
    QTest::mouseClick(add, Qt::LeftButton);
    QVERIFY(dialog.isAsking());
    QVERIFY(!add->isEnabled());
    QVERIFY(!dialog.findChild<QLineEdit*>(QStringLiteral("ip3"))->isEnabled());
    QVERIFY(dialog.findChild<ProgressIndicator*>()->isAnimated());
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("asking"))->text().contains(QLatin1String("127.0.7.4")));
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(50);
    QTest::qWait(500);
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
    tavikp::test::saveScreenshot(dialog, QStringLiteral("AddIPAddressTest_asking"));
    // A second Add while asking asks nothing more.
    const int probes = probesLogged();
    dialog.clickAdd();
    QTest::qWait(100);
    QCOMPARE(probesLogged(), probes);

    QElapsedTimer ending;
    ending.start();
    if (how == QLatin1String("wait")) {
      QTRY_VERIFY_WITH_TIMEOUT(!dialog.isAsking(), 30000);
      QCOMPARE(commonDialog::shownMessages(),
               QStringList{QCoreApplication::translate("AddIPAddress", "AddIPAddressMsg_noAnswer")});
      QVERIFY(dialog.isVisible());
    } else {
      if (how == QLatin1String("cancel"))
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("buttonCancel")), Qt::LeftButton);
      else if (how == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
      else
        dialog.close();
      QVERIFY(!dialog.isAsking());
      QVERIFY2(ending.elapsed() < 1000, qPrintable(QString::number(ending.elapsed())));
      QCOMPARE(commonDialog::shownMessages(), QStringList());
      // Cancel gives the fields back for another try; Escape and closing close.
      QCOMPARE(dialog.isVisible(), how == QLatin1String("cancel"));
    }
    QVERIFY(add->isEnabled());
    QVERIFY(dialog.findChild<QLineEdit*>(QStringLiteral("ip3"))->isEnabled());
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("ip3"))->text(), QStringLiteral("4"));
    QVERIFY(!dialog.findChild<ProgressIndicator*>()->isAnimated());
    QCOMPARE(added.count(), 0);
    QVERIFY(ticks > 5);
  }

  // A dotted address typed or pasted into a field is spread over it and the fields after
  // it, as the user meant it, instead of being cut to its first number.
  void dottedAddressFillsTheFields_data()
  {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("focused");
    QTest::newRow("whole address pasted") << 0 << "192.168.0.25" << true << QStringList{"192", "168", "0", "25"} << 3;
    QTest::newRow("whole address typed") << 0 << "192.168.0.25" << false << QStringList{"192", "168", "0", "25"} << 3;
    QTest::newRow("pasted with blanks") << 0 << " 10.1.2.3 " << true << QStringList{"10", "1", "2", "3"} << 3;
    QTest::newRow("rest pasted into the third") << 2 << "7.9" << true << QStringList{"", "", "7", "9"} << 3;
    QTest::newRow("number and dot move on") << 0 << "127." << false << QStringList{"127", "", "", ""} << 1;
    QTest::newRow("four digits stay three") << 1 << "1234" << false << QStringList{"", "123", "", ""} << 1;
  }
  void dottedAddressFillsTheFields()
  {
    QFETCH(int, field);
    QFETCH(QString, input);
    QFETCH(bool, paste);
    QFETCH(QStringList, fields);
    QFETCH(int, focused);
    AddIPAddress dialog(window.get(), &withModel);
    dialog.initForm();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Without a window manager the focus asked for as the dialog is shown can be refused,
    // the window not being viewable yet, and another test program on the display may take
    // it: it is asked for again until the dialog has it.
    const auto activated = [&dialog]() {
      dialog.activateWindow();
      return dialog.windowHandle()->isActive();
    };
    QTRY_VERIFY_WITH_TIMEOUT(activated(), 10000);
    auto* target = dialog.findChild<QLineEdit*>(QStringLiteral("ip%1").arg(field));
    target->setFocus();
    if (paste) {
      QApplication::clipboard()->setText(input);
      target->paste();
      // paste() is an edit of the user's: it reports textEdited as typing does.
    } else {
      // Typed as a user types: each key goes to the field that has the focus then.
      for (const QChar character : input) QTest::keyClicks(QApplication::focusWidget(), QString(character));
    }
    QStringList shown;
    for (int i = 0; i < 4; ++i) shown << dialog.findChild<QLineEdit*>(QStringLiteral("ip%1").arg(i))->text();
    QCOMPARE(shown, fields);
    QTRY_COMPARE(QApplication::focusWidget(), dialog.findChild<QLineEdit*>(QStringLiteral("ip%1").arg(focused)));
  }

  void showsTheAddressFields()
  {
    AddIPAddress dialog(window.get(), &withModel);
    dialog.initForm();
    type(dialog, {"192", "168", "0", "25"});
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(400, 155));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Find printer by IP address"));
    tavikp::test::saveScreenshot(dialog, QStringLiteral("AddIPAddressTest_fields"));
  }
};

TAVIKP_REGISTER_TEST(AddIPAddressTest);
#include "AddIPAddressTest.moc"
