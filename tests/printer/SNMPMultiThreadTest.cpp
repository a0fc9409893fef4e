#include "tests/support/TestSupport.h"

#include "common/SettingsStore.h"
#include "printer/NetworkControl.h"
#include "printer/SNMPMultiThread.h"
#include "printer/SnmpSettings.h"

#include <QElapsedTimer>

#include <stdexcept>
#include <string>

// Nothing runs on this address: requests to it go unanswered.
static const char silentAddress[] = "127.0.0.19";

class SNMPMultiThreadTest : public QObject {
  Q_OBJECT

private slots:
  void cutsPrintedValue_data()
  {
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("cut");
    QTest::newRow("octet string") << "STRING: \"3D Machine\""
                                  << "3D Machine";
    QTest::newRow("empty octet string keeps its quotes") << "\"\""
                                                         << "\"\"";
    QTest::newRow("quotes inside, first to last") << "STRING: \"Tarvel \\\"Quoted\\\" Model\""
                                                  << "Tarvel \\\"Quoted\\\" Model";
    QTest::newRow("one quote, rest after it") << "STRING: \"open end"
                                              << "open end";
    QTest::newRow("hex string stays whole") << "Hex-STRING: 44 72 C3 B6 "
                                            << "Hex-STRING: 44 72 C3 B6 ";
    QTest::newRow("integer") << "INTEGER: 3"
                             << "3";
    QTest::newRow("negative integer") << "INTEGER: -17"
                                      << "-17";
    QTest::newRow("integer without blank") << "INTEGER:42"
                                           << "42";
    QTest::newRow("integer word alone") << "INTEGER"
                                        << "INTEGER";
    QTest::newRow("no such object") << "No Such Object available on this agent at this OID"
                                    << "No Such Object available on this agent at this OID";
    QTest::newRow("no such instance") << "No Such Instance currently exists at this OID"
                                      << "No Such Instance currently exists at this OID";
    QTest::newRow("other type") << "Timeticks: (42) 0:00:00.42"
                                << "Timeticks: (42) 0:00:00.42";
    QTest::newRow("string wins over integer") << "STRING: \"INTEGER: 5\""
                                              << "INTEGER: 5";
    QTest::newRow("empty") << ""
                           << "";
  }
  void cutsPrintedValue()
  {
    QFETCH(QString, printed);
    QFETCH(QString, cut);
    QCOMPARE(QString::fromStdString(SNMPMultiThread::cutPrinted(printed.toStdString())), cut);
  }

  void answerOfNoSuchObjectThrows_data()
  {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("throws");
    QTest::addColumn<QString>("result");
    QTest::newRow("string") << "STRING: \"TARVEL\"" << false << "TARVEL";
    QTest::newRow("nothing recorded") << "" << false << "";
    QTest::newRow("no such object") << "No Such Object available on this agent at this OID" << true << "";
    QTest::newRow("no such instance passes through")
        << "No Such Instance currently exists at this OID" << false << "No Such Instance currently exists at this OID";
    QTest::newRow("quoted no such object")
        << "STRING: \"No Such Object available on this agent at this OID\"" << true << "";
  }
  void answerOfNoSuchObjectThrows()
  {
    QFETCH(QString, answer);
    QFETCH(bool, throws);
    QFETCH(QString, result);
    std::string text = answer.toStdString();
    bool thrown = false;
    try {
      const std::string& cut = SNMPMultiThread::cutAnswer(text);
      QCOMPARE(QString::fromStdString(cut), result);
      QCOMPARE(&cut, &text);
    } catch (const std::runtime_error& error) {
      thrown = true;
      QCOMPARE(QString::fromLatin1(error.what()), QStringLiteral("No such Object avaialbe return"));
    }
    QCOMPARE(thrown, throws);
  }

  void noSuchObjectIsTheOnlyInvalidResponse()
  {
    const SNMPMultiThread query("127.0.0.1", "public");
    QVERIFY(!query.IsResponseValid("No Such Object available on this agent at this OID"));
    QVERIFY(query.IsResponseValid("No Such Object available on this agent at this OI"));
    QVERIFY(query.IsResponseValid(""));
  }

  // The time-out and retry settings reach the library: with 200 ms and no resend a
  // silent printer holds the caller far less than the library's default six seconds.
  void silentAddressGivesUpAfterConfiguredTimeout()
  {
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::timeoutKey), QStringLiteral("200"));
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::retriesKey), QStringLiteral("0"));
    NetworkControl control;
    QElapsedTimer clock;
    clock.start();
    const QString answer = control.getVendor(QString::fromLatin1(silentAddress));
    const qint64 elapsed = clock.elapsed();
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::timeoutKey), QString());
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::retriesKey), QString());
    QVERIFY(answer.isEmpty());
    QVERIFY2(elapsed < 1000, qPrintable(QStringLiteral("took %1 ms").arg(elapsed)));
  }

  void settingsFallBackToDefaults_data()
  {
    QTest::addColumn<QString>("community");
    QTest::addColumn<QString>("timeout");
    QTest::addColumn<QString>("retries");
    QTest::addColumn<QString>("expectedCommunity");
    QTest::addColumn<int>("expectedTimeout");
    QTest::addColumn<int>("expectedRetries");
    QTest::newRow("unset") << ""
                           << ""
                           << ""
                           << "public" << -1 << -1;
    QTest::newRow("set") << "ro-42"
                         << "250"
                         << "0"
                         << "ro-42" << 250 << 0;
    QTest::newRow("garbage") << "x"
                             << "fast"
                             << "-1"
                             << "x" << -1 << -1;
    QTest::newRow("zero time-out") << ""
                                   << "0"
                                   << "3"
                                   << "public" << -1 << 3;
  }
  void settingsFallBackToDefaults()
  {
    QFETCH(QString, community);
    QFETCH(QString, timeout);
    QFETCH(QString, retries);
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::communityKey), community);
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::timeoutKey), timeout);
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::retriesKey), retries);
    const SnmpSettings settings = SnmpSettings::read();
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::communityKey), QString());
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::timeoutKey), QString());
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::retriesKey), QString());
    QTEST(settings.community, "expectedCommunity");
    QTEST(settings.timeoutMs, "expectedTimeout");
    QTEST(settings.retries, "expectedRetries");
  }
};

TAVIKP_REGISTER_TEST(SNMPMultiThreadTest);
#include "SNMPMultiThreadTest.moc"
