#include "tests/support/TestSupport.h"

#include "common/PathFinder.h"
#include "common/SettingsStore.h"
#include "common/commonDialog.h"
#include "printer/SecurityPrint.h"
#include "ui/printers/printConfirm.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTranslator>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

#include <memory>

namespace {

const char salt[] = "CONFIRMSALT4321";
const char printerAddress[] = "127.0.9.30";   // used by no other test
const char slowPageAddress[] = "127.0.9.60";  // a web server that never answers; no other test

// The digest a printer holds for its password, made here independently of the program.
QString printerDigest(const QString& password)
{
  return QString::fromLatin1(
      QCryptographicHash::hash(QByteArray(salt) + password.toUtf8(), QCryptographicHash::Md5).toHex());
}

// The printer's web server on its loopback address: serves a page whose script, were it
// run, would ask for one more picture, and records every path asked for.
class PrinterWebServer : public QObject {
public:
  QStringList requests;

  bool listen() { return server.listen(QHostAddress(QString::fromLatin1(printerAddress)), 80); }

  PrinterWebServer()
  {
    connect(&server, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          const QByteArray request = socket->readAll();
          const QList<QByteArray> words = request.split(' ');
          if (words.size() < 2) return;
          const QString path = QString::fromLatin1(words.at(1));
          requests << path;
          QByteArray body;
          QByteArray type = "text/html";
          if (path == "/index_slicer.html") {
            body =
                "<html><body><script>document.write('<img src=\"/script-ran.png\">');</script>"
                "<img src=\"/camera.png\"><a id=\"away\" href=\"/elsewhere.html\">away</a></body></html>";
          } else {
            type = "text/plain";
            body = "x";
          }
          socket->write("HTTP/1.0 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " +
                        QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
          socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }

private:
  QTcpServer server;
};

}  // namespace

// The print confirmation: the password check, the ways out, and the printer's page.
class printConfirmTest : public QObject {
  Q_OBJECT

  QWidget window;  // the main window the dialog is centred on
  QTranslator english;

  static QString text(const char* key) { return QCoreApplication::translate("printConfirm", key); }
  static QStringList texts(const QStringList& keys)
  {
    QStringList result;
    for (const QString& key : keys) result << text(key.toLatin1().constData());
    return result;
  }

private slots:
  void initTestCase()
  {
    SettingsStore::setValue(SecurityPrint::saltKey, salt);
    commonDialog::setNonInteractive(true);
    // The English texts, as a user sees them; the messages are compared through them.
    QVERIFY(english.load(PathFinder::PathInApplicationOwnDirectory("languages/tavikp_en.qm")));
    QCoreApplication::installTranslator(&english);
    QVERIFY(text("PrintConfirmMsg_checkAgain") != "PrintConfirmMsg_checkAgain");
    window.setGeometry(100, 80, 1000, 700);
    window.show();
  }

  void init() { commonDialog::clearShownMessages(); }

  // Yes goes ahead only with security print off or with the printer's own password
  // (digest over UTF-8, letter case of the printer's digest aside); an empty or a wrong
  // password is answered with its message, and a wrong one is cleared, as often as tried.
  void yesChecksThePassword_data()
  {
    QTest::addColumn<bool>("secure");
    QTest::addColumn<QString>("printerPassword");
    QTest::addColumn<bool>("upperCaseDigest");
    QTest::addColumn<QStringList>("typed");  // one entry per press of Yes
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("security print off") << false << "" << false << QStringList{""} << true << QStringList{};
    QTest::newRow("right password") << true << "1234" << false << QStringList{"1234"} << true << QStringList{};
    QTest::newRow("digest in capitals") << true << "1234" << true << QStringList{"1234"} << true << QStringList{};
    QTest::newRow("password beyond ASCII")
        << true << "Grüße한글" << false << QStringList{"Grüße한글"} << true << QStringList{};
    QTest::newRow("empty password") << true << "1234" << false << QStringList{""} << false
                                    << QStringList{"PrintConfirmMsg_enterPassword"};
    QTest::newRow("wrong, wrong again, then right")
        << true << "1234" << false << QStringList{"4321", "12345", "1234"} << true
        << QStringList{"PrintConfirmMsg_checkAgain", "PrintConfirmMsg_checkAgain"};
    QTest::newRow("wrong only") << true << "1234" << false << QStringList{"123"} << false
                                << QStringList{"PrintConfirmMsg_checkAgain"};
  }
  void yesChecksThePassword()
  {
    QFETCH(bool, secure);
    QFETCH(QString, printerPassword);
    QFETCH(bool, upperCaseDigest);
    QFETCH(QStringList, typed);
    QFETCH(bool, confirmed);
    QFETCH(QStringList, messages);

    const QString expected = secure ? printerDigest(printerPassword) : QString();
    printConfirm dialog(&window);
    dialog.setWebPage("SERIAL0001");
    dialog.setContents({"Ready to print"}, "USB", secure, upperCaseDigest ? expected.toUpper() : expected, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* field = dialog.findChild<QLineEdit*>("pw");
    auto* yes = dialog.findChild<QPushButton*>("buttonYes");
    QVERIFY(field && yes);
    QCOMPARE(field->isVisibleTo(&dialog), secure);
    if (secure)
      tavikp::test::saveScreenshot(dialog,
                                   QString("printConfirmTest_%1").arg(QTest::currentDataTag()).replace(' ', '_'));

    for (int i = 0; i < typed.size(); ++i) {
      field->setText(typed.at(i));
      QTest::mouseClick(yes, Qt::LeftButton);
      const bool last = i + 1 == typed.size();
      if (!last || !confirmed) {
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.confirmed);
        // The empty field stays empty; a wrong password is cleared for the next try.
        QCOMPARE(field->text(), QString());
      }
    }
    QCOMPARE(dialog.confirmed, confirmed);
    QCOMPARE(dialog.isVisible(), !confirmed);
    QCOMPARE(commonDialog::shownMessages(), texts(messages));
    if (secure) QCOMPARE(dialog.passwordHash, printerDigest(typed.last()));
    if (secure && confirmed) QCOMPARE(dialog.passwordHash, expected);
    if (!secure) QCOMPARE(dialog.passwordHash, QString());
  }

  // No, the close button and Escape all leave the print unconfirmed, even with the right
  // password in the field.
  void everyOtherWayOutDoesNotConfirm_data()
  {
    QTest::addColumn<QString>("way");
    QTest::newRow("No") << "no";
    QTest::newRow("close button") << "close";
    QTest::newRow("Escape") << "escape";
  }
  void everyOtherWayOutDoesNotConfirm()
  {
    QFETCH(QString, way);
    printConfirm dialog(&window);
    dialog.setContents({"Ready to print"}, "Network", true, printerDigest("1234"), false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.findChild<QLineEdit*>("pw")->setText("1234");
    if (way == "no")
      QTest::mouseClick(dialog.findChild<QPushButton*>("buttonNo"), Qt::LeftButton);
    else if (way == "close")
      dialog.close();
    else
      QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.confirmed);
    QVERIFY(commonDialog::shownMessages().isEmpty());
  }

  // A network printer with a camera whose page cannot be loaded: the dialog drops the
  // page rather than show the web engine's error page.
  void unreachablePrinterPageIsDropped()
  {
    printConfirm dialog(&window);
    auto* view = dialog.findChild<QWebView*>("webView");
    QVERIFY(view);
    QSignalSpy loaded(view, &QWebView::loadFinished);
    // Nothing listens on port 80 of this loopback address.
    dialog.setWebPage(QStringLiteral("127.0.9.254"));
    dialog.setContents({QStringLiteral("Ready to print")}, QStringLiteral("Network"), false, QString(), true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 20000);
    QVERIFY(!loaded.first().first().toBool());
    QVERIFY(!view->isVisible());
    // The X server may still answer the wider size asked for at show time after the
    // narrowing; the width the dialog ends at is what counts.
    QTRY_COMPARE(dialog.width(), 450);
    tavikp::test::saveScreenshot(dialog, QStringLiteral("printConfirmTest_unreachable_page"));
  }

  // The confirmation goes while the printer's page is still loading (a printer whose web
  // server takes the request and never answers): the web view, deleted with the dialog,
  // reports the broken-off load, and nothing of the dialog, whose members are gone by
  // then, may be reached by it. Under AddressSanitizer a read of the freed form fails
  // the run.
  void closedWhileThePageLoads()
  {
    QTcpServer silentServer;
    if (!silentServer.listen(QHostAddress(QString::fromLatin1(slowPageAddress)), 80))
      QSKIP("port 80 of the loopback address cannot be bound (needs root)");
    auto dialog = std::make_unique<printConfirm>(&window);
    auto* view = dialog->findChild<QWebView*>("webView");
    QVERIFY(view);
    QList<bool> finished;
    connect(view, &QWebView::loadFinished, this, [&finished](bool ok) { finished << ok; });
    dialog->setWebPage(QString::fromLatin1(slowPageAddress));
    dialog->setContents({QStringLiteral("Ready to print")}, QStringLiteral("Network"), false, QString(), true);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QTRY_VERIFY_WITH_TIMEOUT(silentServer.hasPendingConnections(), 20000);
    QVERIFY(finished.isEmpty());
    tavikp::test::saveScreenshot(*dialog, QStringLiteral("printConfirmTest_page_still_loading"));
    dialog.reset();
    // The load ended only because the view went with the dialog.
    QCOMPARE(finished, QList<bool>{false});
  }

  // The printer's page is loaded from its own address only for a network printer whose
  // model has a camera, and is shown without running its script; the width follows.
  void printerPageOnlyForNetworkPrinters_data()
  {
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("camera");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("page");
    QTest::newRow("network printer with camera")
        << "Network" << printerAddress << true << QStringList{"Ready to print"} << true;
    QTest::newRow("network printer without camera") << "Network" << printerAddress << false << QStringList{} << false;
    QTest::newRow("USB printer") << "USB"
                                 << "SERIAL0001" << true << QStringList{"Ready to print"} << false;
    QTest::newRow("USB printer, address as serial") << "USB" << printerAddress << true << QStringList{} << false;
    QTest::newRow("network in other letter case") << "network" << printerAddress << true << QStringList{} << false;
  }
  void printerPageOnlyForNetworkPrinters()
  {
    QFETCH(QString, connection);
    QFETCH(QString, address);
    QFETCH(bool, camera);
    QFETCH(QStringList, messages);
    QFETCH(bool, page);

    PrinterWebServer server;
    if (!server.listen()) QSKIP("port 80 of the loopback address cannot be bound (needs root)");
    printConfirm dialog(&window);
    auto* view = dialog.findChild<QWebView*>("webView");
    QVERIFY(view);
    QSignalSpy loaded(view, &QWebView::loadFinished);
    dialog.setWebPage(address);
    dialog.setContents(messages, connection, false, QString(), camera);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.width(), page ? 528 : 450);
    QCOMPARE(view->isVisible(), page);
    QCOMPARE(dialog.findChild<QLabel*>("msgHeader")->text(), text("PrintConfirmMsgA"));
    QString text;
    for (const QString& message : messages) text += "\n" + QString(QChar(0x221A)) + " " + message + "\n";
    QCOMPARE(dialog.findChild<QLabel*>("Message")->text(), text);

    if (page) {
      // The page may have loaded while the window was being shown.
      QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 20000);
      QVERIFY(loaded.first().first().toBool());
      QCOMPARE(server.requests.value(0), QString("/index_slicer.html"));
      QVERIFY(server.requests.contains("/camera.png"));
      QVERIFY(!server.requests.contains("/script-ran.png"));
      // A click on the page's link leaves the page where it is.
      const QUrl shown = view->url();
      QSignalSpy clicked(view->page(), &QWebPage::linkClicked);
      QSignalSpy started(view, &QWebView::loadStarted);
      const QRect link = view->page()->mainFrame()->findFirstElement("#away").geometry();
      QVERIFY(!link.isEmpty());
      QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, link.center());
      QCOMPARE(clicked.count(), 1);
      QCoreApplication::processEvents();
      QCOMPARE(started.count(), 0);
      QCOMPARE(view->url(), shown);
    } else {
      QCoreApplication::processEvents();
      QCOMPARE(loaded.count(), 0);
      QVERIFY(server.requests.isEmpty());
      QCOMPARE(view->url(), QUrl("about:blank"));
    }
    tavikp::test::saveScreenshot(dialog, QString("printConfirmTest_%1").arg(QTest::currentDataTag()).replace(' ', '_'));
  }

  // Each show centres the dialog on its opener's window; the password takes 20 characters.
  void centresOnItsWindowAndLimitsThePassword()
  {
    printConfirm dialog(&window);
    dialog.setContents({"Ready to print"}, "Network", true, printerDigest("1234"), false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.pos(), QPoint(window.x() + window.width() / 2 - dialog.width() / 2,
                                  window.y() + window.height() / 2 - dialog.height() / 2));
    auto* field = dialog.findChild<QLineEdit*>("pw");
    QTest::keyClicks(field, QString(25, 'a'));
    QCOMPARE(field->text(), QString(20, 'a'));
    QCOMPARE(field->echoMode(), QLineEdit::Password);
  }

  void decodesEucKr() { QCOMPARE(toEucKrString("\xc7\xd1\xb1\xdb abc"), QString::fromUtf8("한글 abc")); }
};

TAVIKP_REGISTER_TEST(printConfirmTest);
#include "printConfirmTest.moc"
