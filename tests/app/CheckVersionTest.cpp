#include "app/checkVersion.h"
#include "app/tavikP.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/ShownMessage.h"
#include "tests/support/TestSupport.h"

#include "common/AppInfo.h"
#include "common/PathFinder.h"
#include "common/SettingsStore.h"
#include "common/commonDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <memory>

namespace {

// A one-page HTTP server on 127.0.0.1: every request gets `status` with `body`, or no
// answer at all when `silent`. It remembers the request lines it saw.
class TinyHttpServer : public QObject {
public:
  TinyHttpServer(int status, QByteArray body, bool silent) : status(status), body(std::move(body)), silent(silent)
  {
    connect(&server, &QTcpServer::newConnection, this, &TinyHttpServer::accept);
  }
  // No port is given, so the system picks a free one; address() is therefore only useful after
  // this has succeeded.
  bool listen() { return server.listen(QHostAddress::LocalHost); }
  QString address() const
  {
    // Ends in "type=" because the check appends the platform name itself, giving "type=Mac" in the
    // request line.
    return QStringLiteral("http://127.0.0.1:%1/checkDesktopVersion?type=").arg(server.serverPort());
  }
  QList<QByteArray> requests;

private:
  void accept()
  {
    while (QTcpSocket* socket = server.nextPendingConnection()) {
      // A pending socket starts as a child of the QTcpServer. Nothing deletes it after the reply,
      // so it lives until this object goes.
      socket->setParent(this);
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        const QByteArray head = socket->readAll();
        requests.append(head.left(head.indexOf('\r')));
        // The request is already recorded and the connection stays open, so the client sees a
        // server that accepted it but says nothing.
        if (silent) return;
        // The length comes from body.size(), so bytes behind a zero byte are sent too. A 302 sent
        // this way carries no Location header.
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: text/plain\r\n" +
                           "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" +
                           body;
        socket->write(reply);
        // Closing waits until the bytes written above have gone out, so the reply is not cut
        // short.
        socket->disconnectFromHost();
      });
    }
  }
  QTcpServer server;
  int status;
  QByteArray body;
  bool silent;
};

// Takes the place of the system's web browser.
class BrowserStandIn : public QObject {
  Q_OBJECT
public:
  QList<QUrl> opened;
public slots:
  // QDesktopServices calls this by its name, "openUrl", so it must stay a slot with this
  // signature.
  void openUrl(const QUrl& url) { opened.append(url); }
};

// Without a loaded translation, translate() returns the key itself; initTestCase() rules that out
// by looking for "%1" in a text.
QString message(const char* key) { return QCoreApplication::translate("checkVersion", key); }

}  // namespace

class CheckVersionTest : public QObject {
  Q_OBJECT

  QTranslator english;
  BrowserStandIn browser;

  // A server that answers is waited for as long as the program ever waits: on a busy
  // machine the answer can take longer than a silent server's short wait.
  static void waitForAnswers()
  {
    // Holds for the current row only, since init() sets 500 again before the next one. Call it
    // before runCheck().
    SettingsStore::setValue(QString::fromLatin1(checkVersion::timeoutKey), QString::number(checkVersion::maxTimeoutMs));
  }

  // Runs one check against the address and waits until it has been answered.
  void runCheck(const QString& address, bool manual)
  {
    // Must be stored before the check is created, so that the check finds this address.
    SettingsStore::setValue(QString::fromLatin1(checkVersion::addressKey), address);
    auto* check = new checkVersion(nullptr, QStringLiteral("1.3.860"), manual);
    QVERIFY(check->networkManager);
    // The answer arrives through the event loop, which does not run before wait(), so a spy
    // attached after the constructor still catches it.
    QSignalSpy finished(check->networkManager, &QNetworkAccessManager::finished);
    // Waits 5 seconds longer than the longest timeout of the check, so that the check gives up
    // before the test does.
    QVERIFY(finished.wait(checkVersion::maxTimeoutMs + 5000));
    // The check was created without a parent, so nothing else would delete it.
    check->deleteLater();
  }

private slots:
  void initTestCase()
  {
    // The English texts, so that a message shows its version where the text has "%1".
    QVERIFY(english.load(QStringLiteral("tavikp_en"),
                         PathFinder::PathInApplicationOwnDirectory(QStringLiteral("languages"))));
    QCoreApplication::installTranslator(&english);
    // QSignalSpy can record the argument of finished() only if its type is known to the meta-type
    // system.
    qRegisterMetaType<QNetworkReply*>();
    QVERIFY(message("CheckVersionMsgC").contains(QStringLiteral("%1")));
    // Both schemes are caught, so a page opened by a case lands in browser.opened instead of a
    // real browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "openUrl");
    commonDialog::setNonInteractive(true);
    SettingsStore::setValue(QString::fromLatin1(checkVersion::timeoutKey), QStringLiteral("500"));
  }

  void cleanupTestCase()
  {
    // The handlers point at a member of this object and must not outlive it.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QCoreApplication::removeTranslator(&english);
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Default);
  }

  void init()
  {
    // Both lists only grow during a case, and the cases compare exact counts, so each row has to
    // start from empty lists.
    commonDialog::clearShownMessages();
    browser.opened.clear();
    // A silent server is given up on soon, so that its cases stay short.
    SettingsStore::setValue(QString::fromLatin1(checkVersion::timeoutKey), QStringLiteral("500"));
  }

  // Windows opened later start their own automatic check; it must stay on this machine.
  void cleanup()
  {
    SettingsStore::setValue(QString::fromLatin1(checkVersion::addressKey),
                            QStringLiteral("http://127.0.0.1:1/checkDesktopVersion?type="));
  }

  void answersAreReported_data()
  {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QString>("expected");  // message key, empty for no box

    // In the rows below, A goes with no usable answer, B with a refused type, C with a newer
    // version and D with one that is not newer. An automatic check shows a box only for C; a
    // manual one always shows something.
    const QString a = QStringLiteral("CheckVersionMsgA"), b = QStringLiteral("CheckVersionMsgB"),
                  c = QStringLiteral("CheckVersionMsgC"), d = QStringLiteral("CheckVersionMsgD");
    QTest::newRow("same version, manual") << 200 << QByteArray("1.3.860") << true << d;
    QTest::newRow("same version, automatic") << 200 << QByteArray("1.3.860") << false << QString();
    QTest::newRow("newer patch, automatic") << 200 << QByteArray("1.3.861") << false << c;
    QTest::newRow("newer minor, manual") << 200 << QByteArray("1.4.0") << true << c;
    QTest::newRow("newer major, fewer parts") << 200 << QByteArray("2.0") << false << c;
    QTest::newRow("older, manual") << 200 << QByteArray("1.2.999") << true << d;
    QTest::newRow("older, automatic") << 200 << QByteArray("1.3.859") << false << QString();
    QTest::newRow("extra part counts as same") << 200 << QByteArray("1.3.860.1") << true << d;
    QTest::newRow("two parts equal") << 200 << QByteArray("1.3") << true << d;
    // The length is given because a plain C string would end at the zero byte: 7 characters, the
    // zero and 5 more make 13. The check must read 1.3.861 and ignore the 9.9.9.
    QTest::newRow("body cut at zero byte") << 200
                                           << QByteArray(
                                                  "1.3.861\0"
                                                  "9.9.9",
                                                  13)
                                           << true << c;
    QTest::newRow("unknown type") << 200 << QByteArray("No Type") << true << b;
    QTest::newRow("invalid type") << 200 << QByteArray("Invalid Type") << true << b;
    QTest::newRow("no result, automatic") << 200 << QByteArray("No Result") << false << QString();
    QTest::newRow("text that is no version") << 200 << QByteArray("<html>oops</html>") << true << d;
    QTest::newRow("empty answer, manual") << 200 << QByteArray() << true << a;
    QTest::newRow("empty answer, automatic") << 200 << QByteArray() << false << QString();
    // 9.9.9 would be reported as newer if the body were read, so this row and the next two show
    // that the status decides first.
    QTest::newRow("server error with a version body") << 500 << QByteArray("9.9.9") << true << a;
    QTest::newRow("not found, automatic") << 404 << QByteArray("9.9.9") << false << QString();
    QTest::newRow("redirect is no answer") << 302 << QByteArray("9.9.9") << true << a;
  }

  void answersAreReported()
  {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, manual);
    QFETCH(QString, expected);
    waitForAnswers();
    // A newer version asks a question; answering No keeps the download page closed, as the last
    // line of this function expects.
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::No);
    TinyHttpServer server(status, body, false);
    QVERIFY(server.listen());
    runCheck(server.address(), manual);

    QCOMPARE(server.requests.size(), 1);
    QCOMPARE(server.requests.first(), QByteArray("GET /checkDesktopVersion?type=Mac HTTP/1.1"));
    const QStringList shown = commonDialog::shownMessages();
    if (expected.isEmpty()) {
      QVERIFY2(shown.isEmpty(), qPrintable(shown.join(QLatin1Char('|'))));
    } else {
      QCOMPARE(shown.size(), 1);
      QString text = message(qPrintable(expected));
      const int zero = body.indexOf('\0');
      // Cuts the expected text as the check does: for the 13-byte body the zero is at index 7,
      // leaving 1.3.861. Texts without "%1" take no argument.
      if (text.contains(QStringLiteral("%1"))) text = text.arg(QString::fromUtf8(zero < 0 ? body : body.left(zero)));
      QCOMPARE(shown.first(), text);
    }
    QVERIFY(browser.opened.isEmpty());
  }

  // The check and its network access go with the window that started it: nothing of it
  // is left over at exit.
  void theWindowOwnsTheCheck()
  {
    auto window = std::make_unique<QWidget>();
    // QPointer turns null when its object is destroyed, so the pointers can be tested after the
    // window is gone.
    QPointer<checkVersion> check = new checkVersion(window.get(), QStringLiteral("1.3.860"), false);
    QPointer<QNetworkAccessManager> manager = check->networkManager;
    QVERIFY(manager);
    QCOMPARE(check->parent(), window.get());
    window.reset();
    QVERIFY(check.isNull());
    QVERIFY(manager.isNull());
  }

  void noAnswerIsNeverAVersion_data()
  {
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("manual");
    QTest::newRow("refused, manual") << true << true;
    QTest::newRow("refused, automatic") << true << false;
    QTest::newRow("never answers, manual") << false << true;
    QTest::newRow("never answers, automatic") << false << false;
  }

  void noAnswerIsNeverAVersion()
  {
    QFETCH(bool, refused);
    QFETCH(bool, manual);
    TinyHttpServer server(200, "9.9.9", true);
    QVERIFY(server.listen());
    QString address = server.address();
    if (refused) {
      // A port that was just free again: nothing listens there any more.
      TinyHttpServer gone(200, "9.9.9", true);
      // Taken while the other server is listening, so the two ports differ. The port closes at the
      // end of this block and only the address text remains.
      QVERIFY(gone.listen());
      address = gone.address();
    }
    // The 500 from init() is still in force here, so a silent server costs half a second instead
    // of the full wait.
    runCheck(address, manual);
    const QStringList expected = manual ? QStringList{message("CheckVersionMsgA")} : QStringList();
    QCOMPARE(commonDialog::shownMessages(), expected);
    // A silent server must have seen the request, which shows that the timeout and not a failed
    // connection ended the check.
    QCOMPARE(server.requests.size(), refused ? 0 : 1);
  }

  void yesOpensDownloadPageWithEscapedLanguage_data()
  {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("expectedQuery");  // empty: no page opens
    QTest::newRow("korean, yes") << QStringLiteral("ko") << true << QStringLiteral("tavik_lang=ko");
    QTest::newRow("no language, yes") << QString() << true << QStringLiteral("tavik_lang=");
    // Unescaped, "&" would start a second parameter and "#" the fragment. As %26, %3D and %23 they
    // stay inside the one value.
    QTest::newRow("language with query text, yes")
        << QStringLiteral("en&x=1#y") << true << QStringLiteral("tavik_lang=en%26x%3D1%23y");
    QTest::newRow("korean, no") << QStringLiteral("ko") << false << QString();
  }

  void yesOpensDownloadPageWithEscapedLanguage()
  {
    QFETCH(QString, language);
    QFETCH(bool, yes);
    QFETCH(QString, expectedQuery);
    SettingsStore::setValue(QStringLiteral("lang"), language);
    commonDialog::setNonInteractiveAnswer(yes ? commonDialog::Answer::Yes : commonDialog::Answer::No);
    waitForAnswers();
    TinyHttpServer server(200, "1.4.0", false);
    QVERIFY(server.listen());
    runCheck(server.address(), false);
    QCOMPARE(commonDialog::shownMessages().size(), 1);
    if (expectedQuery.isEmpty()) {
      QVERIFY(browser.opened.isEmpty());
      return;
    }
    QCOMPARE(browser.opened.size(), 1);
    const QUrl download(AppInfo::getDownloadURL());
    const QUrl opened = browser.opened.first();
    QCOMPARE(opened.scheme(), QStringLiteral("https"));
    QCOMPARE(opened.host(), download.host());
    QCOMPARE(opened.path(), download.path());
    // FullyEncoded keeps the percent escapes, so the comparison sees the query as it would be
    // sent.
    QCOMPARE(opened.query(QUrl::FullyEncoded), expectedQuery);
  }

  void addressFallsBackToSecureDefault_data()
  {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("kept");
    QTest::newRow("nothing stored") << QString() << false;
    QTest::newRow("plain http to a remote host")
        << QStringLiteral("http://example.com/checkDesktopVersion?type=") << false;
    QTest::newRow("other scheme") << QStringLiteral("file:///etc/passwd?type=") << false;
    QTest::newRow("https elsewhere") << QStringLiteral("https://example.com/v?type=") << true;
    QTest::newRow("http on loopback") << QStringLiteral("http://127.0.0.2:8080/v?type=") << true;
  }

  void addressFallsBackToSecureDefault()
  {
    QFETCH(QString, stored);
    QFETCH(bool, kept);
    SettingsStore::setValue(QString::fromLatin1(checkVersion::addressKey), stored);
    // The platform name is appended in both cases, to a kept address as well as to the default.
    QCOMPARE(checkVersion::requestAddress(), (kept ? stored : AppInfo::getCheckVersionURL()) + QStringLiteral("Mac"));
    QVERIFY(AppInfo::getCheckVersionURL().startsWith(QStringLiteral("https://")));
  }

  // The version text from the network is shown literally, even when it looks like markup.
  void versionTextIsShownAsPlainText()
  {
    const QByteArray body = "1.4.<b>x</b><img src=\"y\">";
    waitForAnswers();
    TinyHttpServer server(200, body, false);
    QVERIFY(server.listen());
    SettingsStore::setValue(QStringLiteral("lang"), QStringLiteral("en"));
    std::unique_ptr<tavikP> window = tavikp::test::openWindow();
    // The label of a real box is examined here, so the dialog has to open. The guard switches back
    // even when a check below returns early.
    commonDialog::setNonInteractive(false);
    const auto restore = qScopeGuard([] { commonDialog::setNonInteractive(true); });
    // Stored only once the window is open, so that the update action below is what meets this
    // server.
    SettingsStore::setValue(QString::fromLatin1(checkVersion::addressKey), server.address());

    QString shown;
    bool answered = false;
    QTimer poll;
    // The box is modal and needs someone to press a button, so a timer looks for it every 50 ms,
    // reads its text and clicks No. The flag keeps later ticks from acting again.
    connect(&poll, &QTimer::timeout, this, [&] {
      auto* box = qobject_cast<commonDialog*>(QApplication::activeModalWidget());
      if (!box || answered) return;
      answered = true;
      shown = tavikp::test::shownText(*box->findChild<QLabel*>(QStringLiteral("Message")));
      tavikp::test::saveScreenshot(*box, QStringLiteral("CheckVersionTest_newerVersion"));
      box->clickNo();
    });
    poll.start(50);
    window->form().actionUpdate->trigger();
    // Keeps the event loop running, so the network answer and the timer are still served while
    // waiting.
    QTRY_VERIFY_WITH_TIMEOUT(answered, 15000);
    // The body begins with 1.4, which is newer than 1.3, so message C appears with the tags as
    // literal characters.
    QCOMPARE(shown, message("CheckVersionMsgC").arg(QString::fromUtf8(body)));
    QVERIFY(browser.opened.isEmpty());
  }
};

// The moc file included below is needed because classes with Q_OBJECT are defined in this source
// file.
TAVIKP_REGISTER_TEST(CheckVersionTest);
#include "CheckVersionTest.moc"
