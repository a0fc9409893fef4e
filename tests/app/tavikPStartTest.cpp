#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// A program folder of its own: the window driver, Config.xml, the translations and the
// printer-model folders a case asks for, so the chooser sees exactly those.
struct Installation {
  QTemporaryDir root;
  QString program;
  QString home;
  QString stdoutText;
  QString stderrText;
  int exitCode = -1;

  // The broken models are copies of TP-100 without their file `missing`.
  explicit Installation(const QStringList& models, const QStringList& brokenModels = {},
                        const QString& missing = QStringLiteral("machine_setting_value.ini"))
  {
    const QString bin = QCoreApplication::applicationDirPath();
    const QString app = root.path() + QStringLiteral("/app");
    home = root.path() + QStringLiteral("/home");
    QDir().mkpath(app + QStringLiteral("/languages"));
    QDir().mkpath(home);
    program = app + QStringLiteral("/tavikp_window_driver");
    QFile::copy(bin + QStringLiteral("/tavikp_window_driver"), program);
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
    QFile::copy(bin + QStringLiteral("/Config.xml"), app + QStringLiteral("/Config.xml"));
    for (const QString& qm : QDir(bin + QStringLiteral("/languages")).entryList({QStringLiteral("*.qm")}))
      QFile::copy(bin + QStringLiteral("/languages/") + qm, app + QStringLiteral("/languages/") + qm);
    for (const QString& model : models + brokenModels) {
      const QString from =
          bin + QStringLiteral("/profile/") + (models.contains(model) ? model : QStringLiteral("TP-100"));
      const QString to = app + QStringLiteral("/profile/") + model;
      QDir().mkpath(to);
      for (const QString& file : QDir(from).entryList(QDir::Files))
        if (models.contains(model) || file != missing)
          QFile::copy(from + QLatin1Char('/') + file, to + QLatin1Char('/') + file);
    }
  }

  QString settingsFile() const { return home + QStringLiteral("/.config/Tarvel/ZEFTA Desktop.conf"); }

  QString setting(const QString& key) const
  {
    return QSettings(settingsFile(), QSettings::IniFormat).value(key).toString();
  }

  void setSetting(const QString& key, const QString& value) const
  {
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue(key, value);
  }

  // Runs the driver with the home folder of this installation, under the locale named and
  // the given logging rules (none by default); false when it did not end.
  bool run(const QStringList& arguments, const QString& locale = QStringLiteral("C.UTF-8"),
           const QString& loggingRules = QString())
  {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    if (!loggingRules.isEmpty()) env.insert(QStringLiteral("QT_LOGGING_RULES"), loggingRules);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
      process.kill();
      process.waitForFinished();
      return false;
    }
    stdoutText = QString::fromUtf8(process.readAllStandardOutput());
    stderrText = QString::fromUtf8(process.readAllStandardError());
    exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return true;
  }

  // The program's log file in the data folder; empty before the first run made it.
  QString logPath() const
  {
    QDirIterator files(home, QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden,
                       QDirIterator::Subdirectories);
    QString path;
    while (files.hasNext() && path.isEmpty())
      if (files.next().endsWith(QLatin1String("/Logger.log"))) path = files.filePath();
    return path;
  }

  QString log() const
  {
    QFile file(logPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
};

QString shot(const QString& name)
{
  const QString folder = tavikp::test::buildDir() + QStringLiteral("/screenshots");
  QDir().mkpath(folder);
  return folder + QLatin1Char('/') + name + QStringLiteral(".png");
}

}  // namespace

// Whole program starts, each in a process of its own with its own program folder and home.
class tavikPStartTest : public QObject {
  Q_OBJECT

private slots:
  void firstStartWithOneModelStoresTheDefaults()
  {
    Installation installed({QStringLiteral("TP-100")});
    QVERIFY(installed.run({QStringLiteral("--window-shot"), shot(QStringLiteral("tavikPStart_first_start")),
                           QStringLiteral("--close"), QStringLiteral("yes")}));
    QCOMPARE(installed.exitCode, 0);
    QVERIFY2(!installed.stderrText.contains(QLatin1String("chooser shown")), qPrintable(installed.stderrText));
    QCOMPARE(installed.setting(QStringLiteral("model")), QStringLiteral("TP-100"));
    QCOMPARE(installed.setting(QStringLiteral("temperatureUnit")), QStringLiteral("C"));
    QCOMPARE(installed.setting(QStringLiteral("mode")), QStringLiteral("easy"));
    QVERIFY(QSettings(installed.settingsFile(), QSettings::IniFormat).contains(QStringLiteral("lang")));
    const QString log = installed.log();
    QVERIFY2(log.startsWith(QLatin1String(">>> Start Application, ")), qPrintable(log.left(200)));
    QVERIFY(log.contains(QLatin1String(">>> Init()")));
    QVERIFY(log.trimmed().section(QLatin1Char('\n'), -1).startsWith(QLatin1String(">>> Exit Application")));
  }

  void chooserDecidesTheModel_data()
  {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("windowShown");
    QTest::newRow("first start, chosen") << ""
                                         << "TP-200"
                                         << "TP-200" << true;
    QTest::newRow("first start, cancelled") << ""
                                            << "cancel"
                                            << "" << false;
    QTest::newRow("first start, escape") << ""
                                         << "escape"
                                         << "" << false;
    QTest::newRow("stored model gone") << "TP-900"
                                       << "TP-100"
                                       << "TP-100" << true;
    QTest::newRow("cancelled keeps a gone model") << "TP-900"
                                                  << "cancel"
                                                  << "TP-900" << false;
  }
  void chooserDecidesTheModel()
  {
    QFETCH(QString, stored);
    QFETCH(QString, choice);
    QFETCH(QString, model);
    QFETCH(bool, windowShown);
    Installation installed({QStringLiteral("TP-200"), QStringLiteral("TP-100")});
    if (!stored.isEmpty()) installed.setSetting(QStringLiteral("model"), stored);
    QStringList args{QStringLiteral("--choose"), choice};
    if (choice == QLatin1String("TP-200"))
      args << QStringLiteral("--chooser-shot") << shot(QStringLiteral("tavikPStart_chooser"));
    QVERIFY(installed.run(args));
    QCOMPARE(installed.exitCode, 0);
    QVERIFY(installed.stderrText.contains(QLatin1String("chooser shown")));
    QCOMPARE(installed.stderrText.contains(QLatin1String("window shown")), windowShown);
    QCOMPARE(installed.setting(QStringLiteral("model")), model);
  }

  void brokenStartsAskAgain_data()
  {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("missing");  // the file the broken model lacks
    const QString machineFile = "machine_setting_value.ini";
    QTest::newRow("model folder without machine file") << ""
                                                       << "TP-BROKEN"
                                                       << "TP-BROKEN" << machineFile;
    // One message naming the file, and the chooser: not a window without bed or
    // cartridges, nor a message about cartridges the printer does not have.
    QTest::newRow("model folder without start and end code")
        << ""
        << "TP-BROKEN"
        << "TP-BROKEN/profile_start_end_code.ini gives no end code." << QString("profile_start_end_code.ini");
    // No printer's answer leads to a model without the list of its printers: slicejob and
    // printjob do not take it either.
    QTest::newRow("model folder without list of printers")
        << ""
        << "TP-BROKEN"
        << "The printer model \"TP-BROKEN\" is incomplete: its list of printers (list.ini)" << QString("list.ini");
    QTest::newRow("damaged settings file") << QString::fromLatin1("\x01\xff[[[\nmodel=\x02\n\xfe") << ""
                                           << ".damaged" << machineFile;
  }
  void brokenStartsAskAgain()
  {
    QFETCH(QString, settings);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    QFETCH(QString, missing);
    Installation installed({QStringLiteral("TP-100"), QStringLiteral("TP-200")}, {QStringLiteral("TP-BROKEN")},
                           missing);
    if (!settings.isEmpty()) {
      QDir().mkpath(QFileInfo(installed.settingsFile()).path());
      QFile file(installed.settingsFile());
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(settings.toLatin1());
    }
    if (!stored.isEmpty()) installed.setSetting(QStringLiteral("model"), stored);
    QVERIFY(installed.run({QStringLiteral("--choose"), QStringLiteral("TP-100")}));
    QCOMPARE(installed.exitCode, 0);
    if (!message.isEmpty()) {
      QVERIFY2(installed.stderrText.contains(message), qPrintable(installed.stderrText));
      // One message about the broken model, naming it once.
      if (!stored.isEmpty()) QCOMPARE(installed.stderrText.count(stored), 1);
    }
    QVERIFY2(!installed.stderrText.contains(QLatin1String("cartridge that this printer does not have")),
             qPrintable(installed.stderrText));
    QVERIFY(installed.stderrText.contains(QLatin1String("chooser shown")));
    QVERIFY(installed.stderrText.contains(QLatin1String("window shown")));
    QCOMPARE(installed.setting(QStringLiteral("model")), QStringLiteral("TP-100"));
    // The unreadable file is kept for the user, not overwritten.
    if (!settings.isEmpty()) QVERIFY(QFile::exists(installed.settingsFile() + QStringLiteral(".damaged")));
  }

  // A settings store that cannot be written would lose the chooser's answer and end the
  // program without a word: the start says why and ends with exit code 1.
  void settingsStoreThatCannotBeWrittenEndsTheStartWithAMessage()
  {
    Installation installed({QStringLiteral("TP-100"), QStringLiteral("TP-200")});
    QVERIFY(QDir().mkpath(installed.settingsFile()));
    QVERIFY(installed.run({QStringLiteral("--choose"), QStringLiteral("TP-100")}));
    QCOMPARE(installed.exitCode, 1);
    QVERIFY2(installed.stderrText.contains(
                 QStringLiteral("The settings file %1 cannot be written").arg(installed.settingsFile())),
             qPrintable(installed.stderrText));
    QVERIFY(!installed.stderrText.contains(QLatin1String("window shown")));
  }

  // At start a printer list past its size bound is not read at all, so no megabytes of a
  // name are laid out; a printer of it whose values are past their bounds is left out, so
  // no model is loaded from outside the installed ones, and the list's other printers
  // stay: the default among them becomes the current printer. A name longer than the
  // list keeps is cut, not a reason to leave its printer out.
  void printerListPastItsBoundsAtStart_data()
  {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<QString>("model");  // the printer model the window then uses
    const auto printer = [](const QByteArray& name, const QByteArray& model, const char* flag) {
      return "Network\n" + name + "\n" + model + "\n127.0.0.9\n" + flag + "\n";
    };
    QTest::newRow("printer name of 2 MB")
        << printer(QByteArray(2 << 20, 'n'), "TP-200", "Y")
        << ">>> getDefaultPrinter: the printer list is not read: the file holds 2097180 bytes, more than 1048576"
        << "TP-100";
    QTest::newRow("printer name of 300 characters, kept") << printer(QByteArray(300, 'n'), "TP-200", "Y") << ""
                                                          << "TP-200";
    QTest::newRow("model leaving the profile folder")
        << printer("Lab", "../../evilmodel", "Y")
        << ">>> getDefaultPrinter: left out the printer of line 1: the model folder \"../../evilmodel\""
        << "TP-100";
    QTest::newRow("a bad default printer before a good one")
        << printer("Lab", "../../evilmodel", "Y") + printer("Hall", "TP-200", "Y")
        << ">>> getDefaultPrinter: left out the printer of line 1: the model folder \"../../evilmodel\""
        << "TP-200";
  }

  void printerListPastItsBoundsAtStart()
  {
    QFETCH(QByteArray, file);
    QFETCH(QString, logLine);
    QFETCH(QString, model);
    Installation installed({QStringLiteral("TP-100"), QStringLiteral("TP-200")});
    // The first start makes the data folder the list lives in.
    QVERIFY(installed.run({QStringLiteral("--choose"), QStringLiteral("TP-100")}));
    QCOMPARE(installed.exitCode, 0);
    const QString log = installed.logPath();
    QVERIFY(!log.isEmpty());
    QFile list(QFileInfo(log).dir().filePath(QStringLiteral("myPrinters.ini")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(file);
    list.close();

    QVERIFY(installed.run({}));
    QCOMPARE(installed.exitCode, 0);
    QVERIFY(installed.stderrText.contains(QLatin1String("window shown")));
    QVERIFY2(installed.log().contains(logLine), qPrintable(installed.log().right(1500)));
    QCOMPARE(installed.log().contains(QLatin1String("left out")), logLine.contains(QLatin1String("left out")));
    QCOMPARE(installed.setting(QStringLiteral("model")), model);
  }

  // A window slice prints none of its step lines unless a logging rule asks for them, one
  // library at a time.
  void sliceIsQuietUnlessARuleTurnsItsLinesOn_data()
  {
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("windowLines");
    QTest::addColumn<bool>("engineLines");
    QTest::newRow("no rule") << QString() << false << false;
    QTest::newRow("window on") << QStringLiteral("tavikp.app.debug=true") << true << false;
    QTest::newRow("engine on") << QStringLiteral("tavikp.engine.debug=true") << false << true;
  }

  void sliceIsQuietUnlessARuleTurnsItsLinesOn()
  {
    QFETCH(QString, rules);
    QFETCH(bool, windowLines);
    QFETCH(bool, engineLines);
    Installation installed({QStringLiteral("TP-100")});
    const QString gcode = installed.root.path() + QStringLiteral("/out.gcode");
    QVERIFY(
        installed.run({QStringLiteral("--model"), tavikp::test::dataDir() + QStringLiteral("/model/box_20x10x4.stl"),
                       QStringLiteral("--slice"), gcode},
                      QStringLiteral("C.UTF-8"), rules));
    QVERIFY2(installed.exitCode == 0, qPrintable(installed.stderrText));
    QVERIFY(QFileInfo(gcode).size() > 0);
    const QString said = installed.stdoutText + installed.stderrText;
    QCOMPARE(said.contains(QLatin1String("tavikp.app: slicing 1")), windowLines);
    QCOMPARE(installed.stdoutText.contains(QLatin1String("tempCartridgeFilamentMass:")), windowLines);
    QCOMPARE(said.contains(QLatin1String("tavikp.engine: writeGcode")), engineLines);
    QCOMPARE(installed.stdoutText.contains(QLatin1String("positioning time : ")), engineLines);
    if (!windowLines && !engineLines) QVERIFY2(installed.stdoutText.isEmpty(), qPrintable(installed.stdoutText));
  }

  // A first start takes the system's language where it has a translation, and English
  // otherwise, stored and checked in the menu.
  void firstStartTakesTheSystemLanguage_data()
  {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileMenu");  // empty: not the English one
    // The font that draws the title's own characters, by any of its names (fontconfig names
    // it in the locale's language).
    QTest::addColumn<QStringList>("font");
    QTest::newRow("C locale") << "C.UTF-8"
                              << "en"
                              << "File" << QStringList{""};
    QTest::newRow("French") << "fr_FR.UTF-8"
                            << "fr"
                            << "Fichier" << QStringList{""};
    QTest::newRow("German") << "de_DE.UTF-8"
                            << "de"
                            << "Datei" << QStringList{""};
    QTest::newRow("Korean") << "ko_KR.UTF-8"
                            << "ko" << QString()
                            << QStringList{"NanumGothic",
                                           QString::fromUtf8("\xeb\x82\x98\xeb\x88\x94\xea\xb3\xa0\xeb\x94\x95")};
    QTest::newRow("Japanese") << "ja_JP.UTF-8"
                              << "ja" << QString()
                              << QStringList{
                                     "IPAPGothic",
                                     QString::fromUtf8("IPA P\xe3\x82\xb4\xe3\x82\xb7\xe3\x83\x83\xe3\x82\xaf")};
    QTest::newRow("Chinese of Taiwan: the Chinese file")
        << "zh_TW.UTF-8"
        << "zh" << QString()
        << QStringList{"WenQuanYi Micro Hei",
                       QString::fromUtf8("\xe6\x96\x87\xe6\xb3\x89\xe9\xa9\x9b\xe5\xbe\xae\xe7\xb1\xb3\xe9\xbb\x91"),
                       QString::fromUtf8("\xe6\x96\x87\xe6\xb3\x89\xe9\xa9\xbf\xe5\xbe\xae\xe7\xb1\xb3\xe9\xbb\x91")};
    QTest::newRow("Italian: no translation") << "it_IT.UTF-8"
                                             << "en"
                                             << "File" << QStringList{""};
  }
  void firstStartTakesTheSystemLanguage()
  {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, fileMenu);
    QFETCH(QStringList, font);
    Installation installed({QStringLiteral("TP-100")});
    QVERIFY(installed.run({}, locale));
    QCOMPARE(installed.exitCode, 0);
    QCOMPARE(installed.setting(QStringLiteral("lang")), language);
    QVERIFY2(installed.stderrText.contains(QStringLiteral("driver: language %1 checked").arg(language)),
             qPrintable(installed.stderrText));
    if (fileMenu.isEmpty()) {
      QVERIFY2(!installed.stderrText.contains(QLatin1String("menu \"File\"")), qPrintable(installed.stderrText));
    } else {
      QVERIFY2(installed.stderrText.contains(QStringLiteral("menu \"%1\"").arg(fileMenu)),
               qPrintable(installed.stderrText));
    }
    bool drawn = false;
    for (const QString& name : font)
      drawn =
          drawn || installed.stderrText.contains(QStringLiteral(" drawn with \"%1\"").arg(name), Qt::CaseInsensitive);
    QVERIFY2(drawn, qPrintable(installed.stderrText));
  }

  // A stored language whose file is gone reads in English, stored and checked; a file
  // that lacks texts shows those in English, never as their keys.
  void languageWithoutItsTextsFallsBackToEnglish_data()
  {
    QTest::addColumn<bool>("partial");
    QTest::addColumn<QString>("language");  // stored and checked after the start
    QTest::addColumn<QString>("fileMenu");
    QTest::newRow("file missing") << false << "en"
                                  << "File";
    QTest::newRow("file lacks the close question")
        << true << "ja" << QString::fromUtf8("\xe3\x83\x95\xe3\x82\xa1\xe3\x82\xa4\xe3\x83\xab");
  }
  void languageWithoutItsTextsFallsBackToEnglish()
  {
    QFETCH(bool, partial);
    QFETCH(QString, language);
    QFETCH(QString, fileMenu);
    Installation installed({QStringLiteral("TP-100")});
    const QString japanese = installed.root.path() + QStringLiteral("/app/languages/tavikp_ja.qm");
    QFile::remove(japanese);
    if (partial) {
      // Only the File menu has its Japanese word.
      const QString source = installed.root.path() + QStringLiteral("/partial_ja.ts");
      QFile ts(source);
      QVERIFY(ts.open(QIODevice::WriteOnly));
      ts.write(
          "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"ja_JP\">\n"
          "<context><name>tavikPClass</name><message><source>File</source>"
          "<translation>" +
          fileMenu.toUtf8() + "</translation></message></context>\n</TS>\n");
      ts.close();
      QProcess lrelease;
      lrelease.setProcessChannelMode(QProcess::MergedChannels);
      lrelease.start(QStringLiteral(TAVIKP_LRELEASE),
                     {QStringLiteral("-silent"), source, QStringLiteral("-qm"), japanese});
      QVERIFY(lrelease.waitForFinished(60000));
      QVERIFY2(lrelease.exitCode() == 0 && QFile::exists(japanese), lrelease.readAll().constData());
    }
    installed.setSetting(QStringLiteral("lang"), QStringLiteral("ja"));
    QVERIFY(installed.run({QStringLiteral("--close"), QStringLiteral("no-then-yes")}));
    QCOMPARE(installed.exitCode, 0);
    QCOMPARE(installed.setting(QStringLiteral("lang")), language);
    QVERIFY2(installed.stderrText.contains(
                 QStringLiteral("driver: language %1 checked, menu \"%2\"").arg(language, fileMenu)),
             qPrintable(installed.stderrText));
    // The close question, asked twice, in English.
    QTranslator english;
    QVERIFY(english.load(QCoreApplication::applicationDirPath() + QStringLiteral("/languages/tavikp_en.qm")));
    const QString question = english.translate("tavikP", "MainMsgR");
    QVERIFY(!question.isEmpty());
    QCOMPARE(installed.stderrText.count(question), 2);
    QVERIFY2(!installed.stderrText.contains(QLatin1String("MainMsgR")), qPrintable(installed.stderrText));
  }

  void closeAnsweredNoKeepsTheWindowUntilYes()
  {
    Installation installed({QStringLiteral("TP-100")});
    QVERIFY(installed.run({QStringLiteral("--close"), QStringLiteral("no-then-yes")}));
    QCOMPARE(installed.exitCode, 0);
    QVERIFY2(installed.stderrText.contains(QLatin1String("visible after No: 1")), qPrintable(installed.stderrText));
    QVERIFY(installed.log().contains(QLatin1String(">>> Exit Application")));
  }
};

TAVIKP_REGISTER_TEST(tavikPStartTest);
#include "tavikPStartTest.moc"
