#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>

namespace {

// A text as the translator looks it up: context and source text.
using Key = QPair<QString, QString>;

// The folders whose sources and forms make up the program a user runs.
const QStringList kProgramFolders = {"common", "profile", "model", "engine", "view", "printer", "ui", "app"};

// The finished, non-empty translations of a .ts file, by context and source text.
std::map<Key, QString> readTranslations(const QString& path, QString* error)
{
  std::map<Key, QString> texts;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("cannot open %1").arg(path);
    return texts;
  }
  QXmlStreamReader xml(&file);
  QString context, source, translation;
  bool unfinished = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto name = xml.name();
      if (name == QLatin1String("name")) {
        context = xml.readElementText();
      } else if (name == QLatin1String("message")) {
        source.clear();
        translation.clear();
        unfinished = false;
      } else if (name == QLatin1String("source")) {
        source = xml.readElementText();
      } else if (name == QLatin1String("translation")) {
        const QString type = xml.attributes().value(QLatin1String("type")).toString();
        unfinished = !type.isEmpty();  // unfinished, obsolete or vanished
        translation = xml.readElementText();
      }
    } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
      if (!unfinished && !translation.isEmpty()) texts[{context, source}] = translation;
    }
  }
  if (xml.hasError()) *error = QStringLiteral("%1: %2").arg(path, xml.errorString());
  return texts;
}

// Message keys ("MainMsgA", "msg_diffMaterial", "SettingMsgA") name a box's message;
// every other source text is a text of a window (a title, label, button or menu entry).
bool isMessageKey(const QString& source)
{
  static const QRegularExpression key(QStringLiteral("^\\w*[Mm]sg\\w*$"));
  return key.match(source).hasMatch();
}

QString sourceDir() { return QStringLiteral(TAVIKP_SOURCE_DIR); }

}  // namespace

// Every text the program passes to tr() or translate(), in its sources and its forms,
// has an English text, and every window text a French and a German one too; otherwise a
// user would see the bare key.
class TranslationKeysTest : public QObject {
  Q_OBJECT

  QTemporaryDir scratch;
  QSet<Key> programKeys;  // collected from the sources by Qt's own extractor

private slots:
  void initTestCase()
  {
    QVERIFY(scratch.isValid());
    const QString collected = scratch.filePath(QStringLiteral("collected.ts"));
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                          QStringLiteral("none"),    QStringLiteral("-I"),           sourceDir()};
    for (const QString& folder : kProgramFolders) arguments << QDir(sourceDir()).filePath(folder);
    arguments << QStringLiteral("-ts") << collected;
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(TAVIKP_LUPDATE), arguments);
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, lupdate.readAll().constData());
    // Only the keys matter here; the extractor leaves every translation empty.
    QFile file(collected);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
      xml.readNext();
      if (!xml.isStartElement()) continue;
      if (xml.name() == QLatin1String("name")) context = xml.readElementText();
      if (xml.name() == QLatin1String("source")) programKeys.insert({context, xml.readElementText()});
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // A collection that missed the sources or the forms would pass every check below.
    QVERIFY(programKeys.contains({QStringLiteral("tavikP"), QStringLiteral("MainMsgT")}));
    QVERIFY(programKeys.contains({QStringLiteral("tavikPClass"), QStringLiteral("File")}));
    QVERIFY(programKeys.contains({QStringLiteral("FFFProcessor"), QStringLiteral("Slicing..")}));
  }

  void everyKeyHasItsText_data()
  {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("messageKeysToo");
    QTest::newRow("English: every key") << QStringLiteral("en") << true;
    QTest::newRow("French: window texts") << QStringLiteral("fr") << false;
    QTest::newRow("German: window texts") << QStringLiteral("de") << false;
  }
  void everyKeyHasItsText()
  {
    QFETCH(QString, language);
    QFETCH(bool, messageKeysToo);
    QString error;
    const auto texts = readTranslations(
        QDir(sourceDir()).filePath(QStringLiteral("resources/languages/tavikp_%1.ts").arg(language)), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList missing;
    for (const Key& key : programKeys) {
      if (!messageKeysToo && isMessageKey(key.second)) continue;
      if (texts.find(key) == texts.end()) missing << key.first + QStringLiteral(" / \"") + key.second + '"';
    }
    missing.sort();
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("no %1 text for:\n  ").arg(language) + missing.join(QStringLiteral("\n  "))));
  }

  // The same rule for the keys named in message boxes that users met as raw keys.
  void keysUsersMetHaveTexts_data()
  {
    QTest::addColumn<QString>("key");
    for (const char* key : {"MainMsgA", "MainMsgF", "MainMsgT", "MainMsgU", "MainMsgV", "MainMsgW", "MainMsgZ",
                            "MainMsg_SlicingRaftPathWarning"})
      QTest::newRow(key) << QString::fromLatin1(key);
  }
  void keysUsersMetHaveTexts()
  {
    QFETCH(QString, key);
    QVERIFY(programKeys.contains({QStringLiteral("tavikP"), key}));
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de")}) {
      QString error;
      const auto texts = readTranslations(
          QDir(sourceDir()).filePath(QStringLiteral("resources/languages/tavikp_%1.ts").arg(language)), &error);
      const auto found = texts.find({QStringLiteral("tavikP"), key});
      QVERIFY2(found != texts.end(), qPrintable(language));
      QVERIFY2(found->second != key, qPrintable(language));
    }
  }
};

TAVIKP_REGISTER_TEST(TranslationKeysTest);
#include "TranslationKeysTest.moc"
