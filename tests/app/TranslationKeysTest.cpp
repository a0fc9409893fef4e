#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>

namespace {

// A text as the translator looks it up: context and source text.
using Key = QPair<QString, QString>;

// The folders whose sources and forms make up the program a user runs.
const QStringList kProgramFolders = {"common", "profile", "model", "engine", "view", "printer", "ui", "app"};

// The languages of the Language menu, in its order.
const QStringList kLanguages = {"ko", "en", "zh", "fr", "es", "ja", "de"};

// One translation file: its language attribute and its texts by context and source text.
struct TranslationFile {
  QString language;
  std::map<Key, QString> finished;  // non-empty translations not marked unfinished, obsolete or vanished
  QSet<Key> all;                    // every entry, finished or not
  QString error;
};

QString sourceDir() { return QStringLiteral(TAVIKP_SOURCE_DIR); }

QString tsPath(const QString& language)
{
  return QDir(sourceDir()).filePath(QStringLiteral("resources/languages/tavikp_%1.ts").arg(language));
}

TranslationFile readTranslations(const QString& path)
{
  TranslationFile ts;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ts.error = QStringLiteral("cannot open %1").arg(path);
    return ts;
  }
  QXmlStreamReader xml(&file);
  QString context, source, translation;
  bool unfinished = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto name = xml.name();
      if (name == QLatin1String("TS")) {
        ts.language = xml.attributes().value(QLatin1String("language")).toString();
      } else if (name == QLatin1String("name")) {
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
      ts.all.insert({context, source});
      if (!unfinished && !translation.isEmpty()) ts.finished[{context, source}] = translation;
    }
  }
  if (xml.hasError()) ts.error = QStringLiteral("%1: %2").arg(path, xml.errorString());
  return ts;
}

// Message keys ("MainMsgA", "msg_diffMaterial", "SettingMsgA") name a box's message;
// every other source text is a text of a window (a title, label, button or menu entry).
bool isMessageKey(const QString& source)
{
  static const QRegularExpression key(QStringLiteral("^\\w*[Mm]sg\\w*$"));
  return key.match(source).hasMatch();
}

// The placeholders %1 ... %99 of a text, sorted, each once.
QStringList placeholders(const QString& text)
{
  static const QRegularExpression marker(QStringLiteral("%\\d{1,2}"));
  QStringList found;
  for (auto it = marker.globalMatch(text); it.hasNext();) found << it.next().captured();
  found.removeDuplicates();
  found.sort();
  return found;
}

QString describe(const Key& key) { return key.first + QStringLiteral(" / \"") + key.second + '"'; }

}  // namespace

// Every text the program passes to tr() or translate(), in its sources and its forms,
// has an English text, and every language of the menu has a finished text for every text
// of the English file, compiled beside the program; otherwise a user would see the bare
// key or an English word in the middle of the language.
class TranslationKeysTest : public QObject {
  Q_OBJECT

  QTemporaryDir scratch;
  QSet<Key> programKeys;  // collected from the sources by Qt's own extractor
  TranslationFile english;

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
    const TranslationFile extracted = readTranslations(collected);
    QVERIFY2(extracted.error.isEmpty(), qPrintable(extracted.error));
    programKeys = extracted.all;
    // A collection that missed the sources or the forms would pass every check below.
    QVERIFY(programKeys.contains({QStringLiteral("tavikP"), QStringLiteral("MainMsgT")}));
    QVERIFY(programKeys.contains({QStringLiteral("tavikPClass"), QStringLiteral("File")}));
    QVERIFY(programKeys.contains({QStringLiteral("FFFProcessor"), QStringLiteral("Slicing..")}));

    english = readTranslations(tsPath(QStringLiteral("en")));
    QVERIFY2(english.error.isEmpty(), qPrintable(english.error));
    QVERIFY(english.finished.size() > 500);
  }

  void englishHasEveryProgramText()
  {
    QStringList missing;
    for (const Key& key : programKeys)
      if (english.finished.find(key) == english.finished.end()) missing << describe(key);
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no English text for:\n  ") + missing.join("\n  ")));
  }

  void everyLanguageHasEveryEnglishText_data()
  {
    QTest::addColumn<QString>("language");
    for (const QString& language : kLanguages)
      if (language != QLatin1String("en")) QTest::newRow(qPrintable(language)) << language;
  }
  void everyLanguageHasEveryEnglishText()
  {
    QFETCH(QString, language);
    const TranslationFile ts = readTranslations(tsPath(language));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QVERIFY2(ts.language.startsWith(language), qPrintable(ts.language));
    QStringList missing, keysShown, placeholdersDiffer;
    for (const auto& [key, englishText] : english.finished) {
      const auto found = ts.finished.find(key);
      if (found == ts.finished.end()) {
        missing << describe(key);
        continue;
      }
      if (isMessageKey(key.second) && found->second.contains(key.second)) keysShown << describe(key);
      // A text without the file name or number that the program puts in would hide it.
      if (placeholders(found->second) != placeholders(englishText))
        placeholdersDiffer << describe(key) + QStringLiteral(": ") + found->second;
    }
    missing.sort();
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("%1 texts missing or unfinished (%2):\n  ").arg(language).arg(missing.size()) +
                        missing.join("\n  ")));
    QVERIFY2(keysShown.isEmpty(),
             qPrintable(QStringLiteral("texts that show their key:\n  ") + keysShown.join("\n  ")));
    QVERIFY2(placeholdersDiffer.isEmpty(),
             qPrintable(QStringLiteral("placeholders differ from English:\n  ") + placeholdersDiffer.join("\n  ")));
  }

  // A unit that English writes in parentheses at the end of its texts ("(deg)", "(mm/s)")
  // reads one way in each language, and Chinese and Japanese put their own full-width colon
  // next to their own characters, as their other texts do.
  void unitsAndColonsAreWrittenOneWay_data()
  {
    QTest::addColumn<QString>("language");
    for (const QString& language : kLanguages) QTest::newRow(qPrintable(language)) << language;
  }
  void unitsAndColonsAreWrittenOneWay()
  {
    QFETCH(QString, language);
    const TranslationFile ts = readTranslations(tsPath(language));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    static const QRegularExpression englishUnit(QStringLiteral("\\(([^()]+)\\)\\s*$"));
    static const QRegularExpression unit(QStringLiteral("[(\uFF08][^()\uFF08\uFF09]*[)\uFF09]\\s*$"));
    std::map<QString, QSet<QString>> forms;  // by the English unit
    for (const auto& [key, englishText] : english.finished) {
      const QRegularExpressionMatch english = englishUnit.match(englishText);
      const auto found = ts.finished.find(key);
      if (!english.hasMatch() || found == ts.finished.end()) continue;
      forms[english.captured(1)].insert(unit.match(found->second).captured().trimmed());
    }
    QVERIFY(forms.count(QStringLiteral("deg")));
    QStringList mixed;
    for (const auto& [englishForm, own] : forms)
      if (own.size() > 1) mixed << QStringLiteral("(%1): %2").arg(englishForm, QStringList(own.values()).join(", "));
    QVERIFY2(mixed.isEmpty(), qPrintable(mixed.join('\n')));
    if (language != QLatin1String("zh") && language != QLatin1String("ja")) return;
    static const QRegularExpression asciiColon(
        QStringLiteral("[\u3000-\u30FF\u4E00-\u9FFF\uFF00-\uFFEF]:|:[\u3000-\u30FF\u4E00-\u9FFF\uFF00-\uFFEF]"));
    QStringList colons;
    for (const auto& [key, text] : ts.finished)
      if (text.contains(asciiColon)) colons << describe(key) + QStringLiteral(": ") + text;
    QVERIFY2(colons.isEmpty(), qPrintable(colons.join('\n')));
  }

  // The build compiles every language's file beside the program, from its present text.
  void compiledFileMatchesItsSource_data()
  {
    QTest::addColumn<QString>("language");
    for (const QString& language : kLanguages) QTest::newRow(qPrintable(language)) << language;
  }
  void compiledFileMatchesItsSource()
  {
    QFETCH(QString, language);
    const QString compiled =
        QCoreApplication::applicationDirPath() + QStringLiteral("/languages/tavikp_%1.qm").arg(language);
    QVERIFY2(QFile::exists(compiled), qPrintable(compiled + QStringLiteral(" was not built")));
    QTranslator translator;
    QVERIFY2(translator.load(compiled), qPrintable(compiled));
    const TranslationFile ts = readTranslations(tsPath(language));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QVERIFY(!ts.finished.empty());
    QStringList stale;
    for (const auto& [key, text] : ts.finished)
      if (translator.translate(key.first.toUtf8().constData(), key.second.toUtf8().constData()) != text)
        stale << describe(key);
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("compiled text differs:\n  ") + stale.join("\n  ")));
  }

  // Placeholders and labels the window shows as they are, in every language: a printer's
  // cartridge placeholders, the about box's version labels and the file dialogs' filters.
  void textsShownAsTheyAreAreNotTranslated_data()
  {
    QTest::addColumn<QString>("text");
    for (const char* text : {"No Info.", "Finding..", "Version : %1", "OpenGL Version : %1", "Version : ",
                             "OpenGL Version : ", "gcode type(*.gcode)", "Profile Information File (*.ini)"})
      QTest::newRow(text) << QString::fromLatin1(text);
  }
  void textsShownAsTheyAreAreNotTranslated()
  {
    QFETCH(QString, text);
    for (const Key& key : programKeys) QVERIFY2(key.second != text, qPrintable(describe(key)));
    for (const QString& language : kLanguages) {
      const TranslationFile ts = readTranslations(tsPath(language));
      for (const Key& key : ts.all) QVERIFY2(key.second != text, qPrintable(language + ": " + describe(key)));
    }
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
    for (const QString& language : kLanguages) {
      const TranslationFile ts = readTranslations(tsPath(language));
      QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
      const auto found = ts.finished.find({QStringLiteral("tavikP"), key});
      QVERIFY2(found != ts.finished.end(), qPrintable(language));
      QVERIFY2(found->second != key, qPrintable(language));
    }
  }
};

TAVIKP_REGISTER_TEST(TranslationKeysTest);
#include "TranslationKeysTest.moc"
