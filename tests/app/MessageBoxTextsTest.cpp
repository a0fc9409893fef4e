#include "app/InterfaceFonts.h"
#include "tests/support/ShownMessage.h"
#include "tests/support/TestSupport.h"

#include "common/PathFinder.h"
#include "common/commonDialog.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QScreen>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>
#include <memory>

namespace {

// The languages of the Language menu.
const QStringList kLanguages = {"ko", "en", "zh", "fr", "es", "ja", "de"};

// A file path as long as the ones users keep their prints under: folders the toolkit
// breaks after their slashes, then a file name longer than the box is wide, which it
// would not break at all.
QString pathOf(int length)
{
  QString path = QStringLiteral("/home/someone/Documents/3D-Druck/Projekte_2026/Kalibrierung.und.Tests/");
  while (path.size() < length) path += QStringLiteral("Halterung_mit_fuenf_Millimeter_Abstand_fuer_Kalibrierwuerfel.v3_");
  path.truncate(length - 6);
  return path + QStringLiteral(".gcode");
}

// One message of a translation file, as the translator looks it up.
struct Message {
  QString context;
  QString key;
};

// The message keys ("MainMsgA", "msg_diffMaterial", "SettingMsgA") of a translation file.
QVector<Message> messagesOf(const QString& language)
{
  static const QRegularExpression messageKey(QStringLiteral("^\\w*[Mm]sg\\w*$"));
  QVector<Message> messages;
  QFile file(QStringLiteral(TAVIKP_SOURCE_DIR "/resources/languages/tavikp_%1.ts").arg(language));
  if (!file.open(QIODevice::ReadOnly)) qFatal("%s cannot be read", qPrintable(file.fileName()));
  QString context;
  for (QXmlStreamReader xml(&file); !xml.atEnd();) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name")) context = xml.readElementText();
    if (xml.name() == QLatin1String("source")) {
      const QString source = xml.readElementText();
      if (messageKey.match(source).hasMatch()) messages.append({context, source});
    }
  }
  return messages;
}

// Each placeholder (%1, %2, ...) of `text` filled with `argument`.
QString filled(QString text, const QString& argument)
{
  static const QRegularExpression placeholder(QStringLiteral("%\\d{1,2}"));
  while (text.contains(placeholder)) text = text.arg(argument);
  return text;
}

}  // namespace

// Every message of every translation file, in its language and the window's fonts, with
// long file paths for its arguments, stands whole in the message box on the screen the
// test runs on; CTest runs it on screens of 1024x768 and 1920x1080 as well.
class MessageBoxTextsTest : public QObject {
  Q_OBJECT

  std::map<QString, std::unique_ptr<QTranslator>> translators;  // by language
  QTranslator english;  // beneath every language, as in the window

  // The text the window shows for a message in a language: the language's own, else the
  // English one.
  QString translated(const QString& language, const Message& message) const
  {
    const QString own = translators.at(language)->translate(qPrintable(message.context), qPrintable(message.key));
    return own.isEmpty() ? english.translate(qPrintable(message.context), qPrintable(message.key)) : own;
  }

  // Shows the message in a box as an error with OK, the usual message, in the language's
  // fonts, and returns what keeps it from being whole.
  QStringList showInBox(const QString& language, const QString& message, const QString& screenshot = QString())
  {
    InterfaceFonts::use(language);
    commonDialog box(nullptr);
    box.setDialogContents(message, 3);
    // The window system sizes the box once it is shown; the label is laid out after that.
    if (!QTest::qWaitForWindowExposed(&box)) return {QStringLiteral("the box was not shown")};
    QCoreApplication::processEvents();
    if (!screenshot.isEmpty() && tavikp::test::saveScreenshot(box, screenshot).isEmpty())
      return {QStringLiteral("no screenshot saved")};
    const QStringList problems = tavikp::test::unshownParts(box, message);
    box.close();
    return problems;
  }

private slots:
  void initTestCase()
  {
    const QString folder = PathFinder::PathInApplicationOwnDirectory(QStringLiteral("languages"));
    QVERIFY2(english.load(QStringLiteral("tavikp_en.qm"), folder), qPrintable(folder));
    for (const QString& language : kLanguages) {
      auto translator = std::make_unique<QTranslator>();
      QVERIFY2(translator->load(QStringLiteral("tavikp_%1.qm").arg(language), folder), qPrintable(language));
      translators[language] = std::move(translator);
    }
    QCOMPARE(pathOf(130).size(), 130);
    QCOMPARE(pathOf(250).size(), 250);
    qInfo("screen %dx%d", QApplication::primaryScreen()->size().width(), QApplication::primaryScreen()->size().height());
  }

  void cleanupTestCase() { InterfaceFonts::use(QStringLiteral("en")); }

  void everyMessageIsShownWhole_data()
  {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("key");
    int rows = 0;
    for (const QString& language : kLanguages)
      for (const Message& message : messagesOf(language)) {
        QTest::addRow("%s %s/%s", qPrintable(language), qPrintable(message.context), qPrintable(message.key))
            << language << message.context << message.key;
        ++rows;
      }
    // A file that could not be read as expected would leave the table short.
    QVERIFY(rows > 150 * kLanguages.size());
  }
  void everyMessageIsShownWhole()
  {
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, key);
    const QString text = translated(language, {context, key});
    QVERIFY2(!text.isEmpty(), "no text for the key");
    const QString message = filled(text, pathOf(130));
    const QStringList problems = showInBox(language, message);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; ")) + QStringLiteral(":\n") + message));
  }

  // Pictures of the longest Japanese and Chinese messages and of a failure message with a
  // path of 250 characters, each checked as above, to be looked at; named after the screen.
  void savesScreenshotsOfLongMessages_data()
  {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("key");  // empty: the language's longest message
    QTest::addColumn<int>("pathLength");
    QTest::newRow("longest Japanese") << "ja" << QString() << QString() << 130;
    QTest::newRow("longest Chinese") << "zh" << QString() << QString() << 130;
    QTest::newRow("G-code save failure") << "en" << "tavikP" << "MainMsg_SaveGCode_Fail" << 250;
  }
  void savesScreenshotsOfLongMessages()
  {
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, key);
    QFETCH(int, pathLength);
    QString text;
    for (const Message& each : messagesOf(language)) {
      const QString candidate = translated(language, each);
      if (key.isEmpty() ? candidate.size() > text.size() : each.context == context && each.key == key) text = candidate;
    }
    const QString message = filled(text, pathOf(pathLength));
    QVERIFY2(!message.isEmpty(), "no such message");
    const QSize screen = QApplication::primaryScreen()->size();
    const QString name = QStringLiteral("messageBox_%1_%2x%3")
                             .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'))
                             .arg(screen.width())
                             .arg(screen.height());
    const QStringList problems = showInBox(language, message, name);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; ")) + QStringLiteral(":\n") + message));
  }
};

TAVIKP_REGISTER_TEST(MessageBoxTextsTest);
#include "MessageBoxTextsTest.moc"
