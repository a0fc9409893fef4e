#include "tests/support/TestSupport.h"

#include "common/AppInfo.h"
#include "printer/SnmpSettings.h"
#include "tests/printer/FakePrinter.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

const char salt[] = "TESTSALT6543210";
const char password[] = "shell-check";

struct Run {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

// configHome: the driver's own settings folder; empty keeps the one it inherits.
Run printjob(const QStringList& arguments, const QString& configHome = QString())
{
  QProcess process;
  if (!configHome.isEmpty()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    process.setProcessEnvironment(environment);
  }
  process.start(tavikp::test::buildDir() + QStringLiteral("/bin/printjob"), arguments);
  Run run;
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

// A settings store of the driver's own in configHome with a short SNMP wait.
void shortSnmpWait(const QString& configHome)
{
  QSettings store(configHome + QStringLiteral("/") + AppInfo::getCompanyName() + QStringLiteral("/") +
                      AppInfo::getAppName() + QStringLiteral(".conf"),
                  QSettings::IniFormat);
  store.setValue(QString::fromLatin1(SnmpSettings::timeoutKey), QStringLiteral("200"));
  store.setValue(QString::fromLatin1(SnmpSettings::retriesKey), QStringLiteral("0"));
}

}  // namespace

// The shell's road to a printer: `printjob printer-info ADDRESS` against fake printers.
class PrinterInfoCommandTest : public QObject {
  Q_OBJECT

  std::vector<std::unique_ptr<FakePrinter>> fakes;

private slots:
  void initTestCase()
  {
    const QString reason = FakePrinter::cannotRunReason();
    if (!reason.isEmpty()) QSKIP(qPrintable(reason));
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("FAKEPRINTER_SALT"), QString::fromLatin1(salt));
    environment.insert(QStringLiteral("FAKEPRINTER_PASSWORD"), QString::fromLatin1(password));
    for (const auto& [address, variant] :
         {std::pair{"127.0.0.2", "ready"}, std::pair{"127.0.0.31", "secure"}, std::pair{"127.0.0.33", "odd"}}) {
      fakes.push_back(
          std::make_unique<FakePrinter>(QString::fromLatin1(address), QString::fromLatin1(variant), environment));
    }
    QProcessEnvironment silentAgent;
    silentAgent.insert(QStringLiteral("FAKEPRINTER_SNMP"), QStringLiteral("silent"));
    fakes.push_back(std::make_unique<FakePrinter>(QStringLiteral("127.0.0.34"), QStringLiteral("ready"), silentAgent));
    // A name with a terminal's colour and title sequences, a bell, a zero byte and the
    // line breaks U+0085 and U+2028; a model name with controls and a zero byte inside.
    QProcessEnvironment controls;
    controls.insert(QStringLiteral("FAKEPRINTER_EXTRA"),
                    QStringLiteral("1.3.6.1.2.1.1.5.0 octet 4c 61 62 1b 5b 33 31 6d 52 45 44 1b 5d 30 3b 70 77 6e 65 "
                                   "64 07 00 41 c2 85 42 e2 80 a8 43\n"
                                   "1.3.6.1.2.1.43.5.1.1.16.1 octet 4c 61 62 01 02 00 20 54 50 2d 32 30 30"));
    fakes.push_back(std::make_unique<FakePrinter>(QStringLiteral("127.0.0.35"), QStringLiteral("ready"), controls));
    // Every object there, each an empty text.
    fakes.push_back(std::make_unique<FakePrinter>(QStringLiteral("127.0.0.36"), QStringLiteral("empty")));
    QString error;
    QVERIFY2(FakePrinter::startAll(fakes, &error), qPrintable(error));
  }

  void cleanupTestCase()
  {
    FakePrinter::stopAll(fakes);
    fakes.clear();
  }

  void printsThePrinterAsServed_data()
  {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("lines");
    const QStringList ready{"address=127.0.0.2",
                            "vendor_check=yes",
                            "name=Lab Printer 1",
                            "model=Tarvel TP-200",
                            "model_folder=TP-200",
                            "status=3",
                            "memory=512",
                            "security=off",
                            "open_material=no",
                            "cartridges=2",
                            "cartridge0_material=PLA",
                            "cartridge0_color=255,0,0",
                            "cartridge0_length=1000",
                            "cartridge0_used=250",
                            "cartridge1_material=ABS",
                            "cartridge1_color=30,30,30",
                            "cartridge1_length=800",
                            "cartridge1_used=0"};
    QTest::newRow("ready") << "127.0.0.2" << ready;
    // The ready printer with controls in its name and model: every control character
    // stands as U+FFFD, and nothing after it is cut.
    QStringList controls = ready;
    controls[0] = "address=127.0.0.35";
    controls[2] = QStringLiteral("name=Lab\uFFFD[31mRED\uFFFD]0;pwned\uFFFD\uFFFDA\uFFFDB\uFFFDC");
    controls[3] = QStringLiteral("model=Lab\uFFFD\uFFFD\uFFFD TP-200");
    // Its model leads to no folder here.
    controls[4] = "model_folder=unknown";
    QTest::newRow("controls in the name and model") << "127.0.0.35" << controls;
    QTest::newRow("secure") << "127.0.0.31"
                            << QStringList{"address=127.0.0.31",
                                           "vendor_check=yes",
                                           "name=Tarvel TP-100",
                                           "model=Tarvel TP-100",
                                           "model_folder=TP-100",
                                           "status=3",
                                           "memory=2048",
                                           "security=on",
                                           "open_material=no",
                                           "cartridges=1",
                                           "cartridge0_material=PETG",
                                           "cartridge0_color=10,20,30",
                                           "cartridge0_length=300",
                                           "cartridge0_used=100"};
  }
  void printsThePrinterAsServed()
  {
    QFETCH(QString, address);
    QFETCH(QStringList, lines);
    const Run run = printjob({QStringLiteral("printer-info"), address});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts), lines);
    // Nothing a terminal or a line reader acts on.
    for (const char control : {'\x1b', '\x07', '\0', '\r'}) QVERIFY(!run.out.contains(control));
  }

  // What the printer did not give is unknown, never the stand-in the program uses inside:
  // an empty or garbled memory figure (99999999 or 0 inside), a model that leads to no
  // folder ("No Model"), a cartridge length or use missing from a shorter list, or empty.
  void printsUnknownForWhatThePrinterDidNotGive_data()
  {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("lines");  // each among the output's lines
    QTest::newRow("garbled memory, short lists") << "127.0.0.33" << QStringList{"memory=unknown",
                                                                                "model_folder=unknown",
                                                                                "cartridge0_length=1000",
                                                                                "cartridge0_used=250",
                                                                                "cartridge1_used=unknown",
                                                                                "cartridge2_length=600",
                                                                                "cartridge3_length=unknown",
                                                                                "cartridge5_length=unknown",
                                                                                "cartridge5_used=unknown"};
    QTest::newRow("empty answers") << "127.0.0.36"
                                   << QStringList{"memory=unknown", "model_folder=unknown", "cartridge0_length=unknown",
                                                  "cartridge0_used=unknown"};
  }
  void printsUnknownForWhatThePrinterDidNotGive()
  {
    QFETCH(QString, address);
    QFETCH(QStringList, lines);
    const Run run = printjob({QStringLiteral("printer-info"), address});
    const QStringList printed = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) QVERIFY2(printed.contains(line), qPrintable(line + "\n" + run.out));
    for (const QString& line : printed) {
      QVERIFY2(!line.endsWith(QLatin1Char('=')), qPrintable(line));
      QVERIFY2(!line.contains(QLatin1String("No Model")) && line != QLatin1String("memory=99999999") &&
                   line != QLatin1String("memory=0"),
               qPrintable(line));
    }
  }

  // Every line stays one key=value line, whatever the printer's texts hold, and the
  // digest shows on neither output.
  void printerTextsCannotBreakLines()
  {
    const Run odd = printjob({QStringLiteral("printer-info"), QStringLiteral("127.0.0.33")});
    QVERIFY2(odd.exitCode == 0, odd.err.constData());
    const QStringList lines = QString::fromUtf8(odd.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QRegularExpression keyValue(QStringLiteral("^[a-z0-9_]+=.*$"));
    for (const QString& line : lines) QVERIFY2(keyValue.match(line).hasMatch(), qPrintable(line));
    QVERIFY(lines.contains(QStringLiteral("name=Line\uFFFDBreak")));
    QVERIFY(lines.contains(QStringLiteral("cartridges=6")));
    QVERIFY(lines.contains(QStringLiteral("open_material=yes")));

    const Run secure = printjob({QStringLiteral("printer-info"), QStringLiteral("127.0.0.31")});
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray(salt) + QByteArray(password), QCryptographicHash::Md5).toHex();
    QVERIFY(secure.out.contains("security=on"));
    QVERIFY(!secure.out.contains(digest));
    QVERIFY(!secure.err.contains(digest));
  }

  // A printer whose job port is open but whose SNMP agent never answers: once the first
  // question has gone unanswered in its whole time (the library's own, six seconds) it is
  // asked nothing more, every value is reported unknown, none of the program's stand-in
  // defaults passes for an answer, and the driver fails saying so.
  void silentPrinterGivesOnlyUnknowns()
  {
    QTemporaryDir configHome;
    QVERIFY(configHome.isValid());
    QElapsedTimer clock;
    clock.start();
    const Run run = printjob({QStringLiteral("printer-info"), QStringLiteral("127.0.0.34")}, configHome.path());
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed < 12000, qPrintable(QString::number(elapsed)));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList{"address=127.0.0.34", "vendor_check=unknown", "name=unknown", "model=unknown",
                          "model_folder=unknown", "status=unknown", "memory=unknown", "security=unknown",
                          "open_material=unknown", "cartridges=unknown"}));
    QVERIFY2(run.err.contains("does not answer SNMP questions"), run.err.constData());
  }

  // The report is what printer-info makes: one that cannot be written fails with 1 and
  // says why, though the printer answered.
  void unwritableReportFails_data()
  {
    QTest::addColumn<int>("streams");
    QTest::addColumn<QByteArray>("cause");
    QTest::newRow("> /dev/full") << int(tavikp::test::Streams::OutputFull) << QByteArray("no space left on the disk");
    QTest::newRow(">&-") << int(tavikp::test::Streams::OutputClosed) << QByteArray("it is closed");
    QTest::newRow("| true") << int(tavikp::test::Streams::OutputReaderGone) << QByteArray("its reader has closed it");
  }
  void unwritableReportFails()
  {
    QFETCH(int, streams);
    QFETCH(QByteArray, cause);
    QProcess process;
    tavikp::test::startRedirected(process, tavikp::test::buildDir() + QStringLiteral("/bin/printjob"),
                                  {QStringLiteral("printer-info"), QStringLiteral("127.0.0.2")},
                                  tavikp::test::Streams(streams));
    QVERIFY(process.waitForFinished(60000));
    const QByteArray err = process.readAllStandardError();
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(err.contains("printjob: cannot write to standard output: " + cause + "\n"), err.constData());
  }

  void unreachablePrinterFails_data()
  {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing there") << "127.0.0.32"
                                   << "cannot be reached";
    QTest::newRow("not an address") << "TP2001234567"
                                    << "is not an IPv4 address";
    // Read as octal it would be 127.0.0.11: a printer the user never named.
    QTest::newRow("zero-padded address") << "127.000.000.013"
                                         << "is not an IPv4 address";
  }
  void unreachablePrinterFails()
  {
    QFETCH(QString, address);
    QFETCH(QString, message);
    // A settings store of the driver's own with a short SNMP wait keeps the silent
    // address quick.
    QTemporaryDir configHome;
    QVERIFY(configHome.isValid());
    shortSnmpWait(configHome.path());
    const Run run = printjob({QStringLiteral("printer-info"), address}, configHome.path());
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
  }
};

TAVIKP_REGISTER_TEST(PrinterInfoCommandTest);
#include "PrinterInfoCommandTest.moc"
