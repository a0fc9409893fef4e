/*
 * Runs msgControl's real modal message boxes and compares what they show with what the control
 * reports afterwards. The view helper opens a box, copies its text and title and closes it, so the
 * tests run unattended. One test drives a table of key and language pairs through it, including
 * pairs that fall back to a default text. Another collects the Korean texts twice, the second time
 * under a different locale codec, and expects equal lists.
 */
#include "tests/support/TestSupport.h"

#include "ui/dialogs/msgControl.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextCodec>
#include <QTimer>

namespace {

struct Shown {
  QString text;
  QString title;
  bool timedOut = false;
};

// Shows the message through viewMessage and reads the box it runs, closing it at once.
Shown view(msgControl& control, const QString& key, const QString& language)
{
  Shown shown;
  QTimer reader;
  // viewMessage blocks while its box is open, so the reading is done by a timer that the box's own
  // event loop serves. Ticks that come before the box is the active modal widget do nothing, and
  // the next one tries again.
  QObject::connect(&reader, &QTimer::timeout, [&shown, &reader] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown.text = box->text();
      shown.title = box->windowTitle();
      box->accept();
      reader.stop();
    }
  });
  reader.start(0);
  // Ends the wait after 10 seconds if the reader never gets a QMessageBox. It closes any kind of
  // modal widget, so that viewMessage can return and the caller sees timedOut.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&shown] {
    shown.timedOut = true;
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  watchdog.start(10000);
  control.viewMessage(key, QString(), language);
  // If no box ran at all, text and title are still empty and timedOut is false, so it is the
  // callers' text checks that fail.
  return shown;
}

// Hangul syllables and the blanks, digits, Latin letters and full stops around them.
bool isKoreanSentence(const QString& text)
{
  // At least one syllable is required: "no message setting." has only permitted characters but
  // still gives false, as does an empty text. UTF-8 read as Latin-1 fails too: the bytes EA B0 80
  // of one syllable become U+00EA, a letter, then U+00B0, a sign that is refused.
  bool hangul = false;
  for (QChar c : text) {
    if (c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3)
      hangul = true;
    else if (!(c == ' ' || c == '.' || c.isLetterOrNumber()) || c == QChar::ReplacementCharacter)
      return false;
  }
  return hangul;
}

// GCodeSaved is left out because its Korean lookup is expected to give the default text, which has
// no Hangul.
const char* const kKeys[] = {"noIPAddress", "statusNG", "noPrinter", "noSelectedPrinter", "noSelectedSTL", "failPrint"};

}  // namespace

class msgControlTest : public QObject {
  Q_OBJECT

private slots:
  void newControlHasNoMessage()
  {
    msgControl control;
    QCOMPARE(control.getMessage(), QString("no message setting."));
    QCOMPARE(control.getHeader(), QString("Information"));
  }

  void looksUpKeyAndLanguage_data()
  {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");  // "<korean>" for a Korean sentence
    QTest::addColumn<QString>("title");
    QTest::newRow("English IP request") << "noIPAddress"
                                        << "US"
                                        << "Please, enter your IP address."
                                        << "Alert";
    QTest::newRow("Korean IP request") << "noIPAddress"
                                       << "KR"
                                       << "<korean>"
                                       << "Information";
    QTest::newRow("English state") << "statusNG"
                                   << "US"
                                   << "US_statusNG"
                                   << "Information";
    QTest::newRow("Korean state") << "statusNG"
                                  << "KR"
                                  << "<korean>"
                                  << "Information";
    QTest::newRow("English print failure") << "failPrint"
                                           << "US"
                                           << "US_failPrint"
                                           << "Information";
    QTest::newRow("English G-code saved") << "GCodeSaved"
                                          << "US"
                                          << "Save G-code Completed!!"
                                          << "Information";
    QTest::newRow("Korean G-code saved is empty") << "GCodeSaved"
                                                  << "KR"
                                                  << "no message setting."
                                                  << "Information";
    QTest::newRow("unknown key") << "noModel"
                                 << "US"
                                 << "no message setting."
                                 << "Information";
    QTest::newRow("unknown language") << "noPrinter"
                                      << "JP"
                                      << "no message setting."
                                      << "Information";
    QTest::newRow("language in lower case") << "noIPAddress"
                                            << "us"
                                            << "no message setting."
                                            << "Information";
    QTest::newRow("key in other case") << "noipaddress"
                                       << "US"
                                       << "no message setting."
                                       << "Information";
    QTest::newRow("nothing") << ""
                             << ""
                             << "no message setting."
                             << "Information";
  }
  void looksUpKeyAndLanguage()
  {
    QFETCH(QString, key);
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, title);
    msgControl control;
    const Shown shown = view(control, key, language);
    QVERIFY(!shown.timedOut);
    // The marker asks only for the form of the text, so a wrong but well-formed Korean sentence
    // passes here.
    if (text == "<korean>")
      QVERIFY2(isKoreanSentence(shown.text), qPrintable(shown.text));
    else
      QCOMPARE(shown.text, text);
    QCOMPARE(shown.title, title);
    QCOMPARE(control.getMessage(), shown.text);
    QCOMPARE(control.getHeader(), title);
  }

  // Each Korean text is its own sentence, and it reads the same whatever 8-bit encoding
  // the system uses.
  void koreanTextsDoNotDependOnTheLocalEncoding()
  {
    QStringList texts;
    for (const char* key : kKeys) {
      msgControl control;
      const Shown shown = view(control, key, "KR");
      QVERIFY2(isKoreanSentence(shown.text), key);
      texts << shown.text;
    }
    // The set drops duplicates: if two of the six keys shared a text, it would hold 5 entries
    // against 6 in the list.
    QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), texts.size());

    QTextCodec* local = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    QStringList again;
    for (const char* key : kKeys) {
      msgControl control;
      again << view(control, key, "KR").text;
    }
    // The codec is global to the process and QCOMPARE returns from the test on failure, so it is
    // restored before the comparison; otherwise later tests would run with ISO-8859-1.
    QTextCodec::setCodecForLocale(local);
    QCOMPARE(again, texts);
  }
};

TAVIKP_REGISTER_TEST(msgControlTest);
#include "msgControlTest.moc"
