/*
 * Checks two sides of the SNMP queries: how one reply variable becomes text, and how long a caller
 * is held when no reply comes. The timing tests put question after question to silentAddress
 * through a NetworkControl of their own, with a SnmpTiming alive that keeps the time-out and
 * resend count in the settings store. That store is shared by the whole process, so a test that
 * writes to it clears its keys again before another one runs. Elapsed time is taken before the
 * first check, so that the checks do not add to it.
 */
#include "tests/support/TestSupport.h"

#include "common/SettingsStore.h"
#include "printer/NetworkControl.h"
#include "printer/SNMPMultiThread.h"
#include "printer/SnmpSettings.h"
#include "tests/printer/SnmpTiming.h"

#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

// Nothing runs on this address: requests to it go unanswered.
static const char silentAddress[] = "127.0.0.19";

// A slot whose name has a partner ending in _data runs once for each row of it. QVERIFY and
// QCOMPARE leave the slot at the first failure, so whatever must be released, joined or reset here
// is dealt with before the checks that could skip it.
class SNMPMultiThreadTest : public QObject {
  Q_OBJECT

private slots:
  // The value comes from the variable itself: an octet string's bytes as they are, a
  // number's value; variables that carry none give no value.
  void valueIsTakenFromTheVariable_data()
  {
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("bytes");  // an octet string's value
    QTest::addColumn<qint64>("number");     // an integer's value; counter64: high * 2^32 + low
    QTest::addColumn<bool>("hasValue");
    QTest::addColumn<QByteArray>("value");
    // An octet string is expected back byte for byte, so the same array serves as input and as
    // expected value. No decoding takes place, which is why the lone Latin-1 byte must survive
    // although it is not valid UTF-8.
    const auto text = [](const char* name, const QByteArray& bytes) {
      QTest::newRow(name) << int(ASN_OCTET_STR) << bytes << qint64(0) << true << bytes;
    };
    text("plain", "3D Machine");
    text("UTF-8", "B\xc3\xbcro-Drucker \xe3\x83\x97\xe3\x83\xaa\xe3\x83\xb3\xe3\x82\xbf");
    text("Latin-1 byte", "PL\xc1");
    text("empty", "");
    text("quotes", "Tarvel \"Quoted\" Model");
    // The length 3 is given because a plain literal would end at its zero byte and leave only "a".
    text("zero byte inside", QByteArray("a\0b", 3));
    QTest::newRow("integer") << int(ASN_INTEGER) << QByteArray() << qint64(3) << true << QByteArray("3");
    QTest::newRow("negative integer") << int(ASN_INTEGER) << QByteArray() << qint64(-17) << true << QByteArray("-17");
    // 4294967295 is 2^32 - 1; read as a signed 32-bit number it would come out as -1.
    QTest::newRow("gauge past 2^31") << int(ASN_GAUGE) << QByteArray() << qint64(4294967295LL) << true
                                     << QByteArray("4294967295");
    QTest::newRow("timeticks") << int(ASN_TIMETICKS) << QByteArray() << qint64(42) << true << QByteArray("42");
    // High word 1 and low word 2: 1 * 4294967296 + 2 = 4294967298. Losing the high word would give
    // "2".
    QTest::newRow("counter64") << int(ASN_COUNTER64) << QByteArray() << (qint64(1) << 32 | 2) << true
                               << QByteArray("4294967298");
    // These three types are SNMPv2 exceptions: they arrive in place of a value inside a reply that
    // is otherwise successful, so the type alone tells that nothing was found.
    QTest::newRow("no such object") << int(SNMP_NOSUCHOBJECT) << QByteArray() << qint64(0) << false << QByteArray();
    QTest::newRow("no such instance") << int(SNMP_NOSUCHINSTANCE) << QByteArray() << qint64(0) << false << QByteArray();
    QTest::newRow("end of the view") << int(SNMP_ENDOFMIBVIEW) << QByteArray() << qint64(0) << false << QByteArray();
    QTest::newRow("null") << int(ASN_NULL) << QByteArray() << qint64(0) << false << QByteArray();
  }
  void valueIsTakenFromTheVariable()
  {
    QFETCH(int, type);
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, number);
    const oid name[] = {1, 3, 6, 1, 2, 1, 1, 5, 0};
    // Must start as null: the library appends to the list it is given and allocates the first node
    // itself.
    netsnmp_variable_list* list = nullptr;
    const u_char asnType = static_cast<u_char>(type);
    long integer = static_cast<long>(number);
    // The library keeps a counter64 as two words, high first. For 4294967298 the shift gives 1 and
    // the mask gives 2.
    counter64 wide{static_cast<u_long>(number >> 32), static_cast<u_long>(number & 0xFFFFFFFF)};
    // The data pointer and size must fit the type: raw bytes for a string, the two-word struct for
    // a counter64, a long for the other numbers. Types without a value get null and length 0.
    if (type == ASN_OCTET_STR)
      snmp_varlist_add_variable(&list, name, OID_LENGTH(name), asnType, bytes.constData(), bytes.size());
    else if (type == ASN_COUNTER64)
      snmp_varlist_add_variable(&list, name, OID_LENGTH(name), asnType, &wide, sizeof wide);
    else if (type == ASN_INTEGER || type == ASN_GAUGE || type == ASN_TIMETICKS)
      snmp_varlist_add_variable(&list, name, OID_LENGTH(name), asnType, &integer, sizeof integer);
    else
      snmp_varlist_add_variable(&list, name, OID_LENGTH(name), asnType, nullptr, 0);
    // A variable the library refused would leave the list null, and the call below dereferences
    // it.
    QVERIFY(list);
    // A start value no row expects: in the "empty" row valueOf has to overwrite it with "", not
    // merely return true.
    std::string taken = "untouched";
    const bool has = SNMPMultiThread::valueOf(*list, &taken);
    // The text is already held in a string of its own, so the list can go before the checks, which
    // might leave the function.
    snmp_free_varbind(list);
    QTEST(has, "hasValue");
    if (has) QTEST(QByteArray::fromStdString(taken), "value");
  }

  // The second text lacks just the final letter and still counts as valid, so a match on the
  // beginning is not enough to reject a reply. An empty reply is valid too.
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
    // Built before the timing is set, so the test passes only if the settings are read when a
    // question is asked, not when the control is created.
    NetworkControl control;
    QElapsedTimer clock;
    clock.start();
    // The lambda limits the life of the timing: the settings are back at their defaults before any
    // check can fail.
    const QString answer = [&] {
      const SnmpTiming timing(200, 0);
      return control.getVendor(QString::fromLatin1(silentAddress));
    }();
    const qint64 elapsed = clock.elapsed();
    QVERIFY(answer.isEmpty());
    // One try of 200 ms leaves 800 ms of slack for a slow machine, yet the limit stays well under
    // six seconds.
    QVERIFY2(elapsed < 1000, qPrintable(QStringLiteral("took %1 ms").arg(elapsed)));
    QCOMPARE(control.lastReply(), SnmpReply::Silent);
    QVERIFY(control.notAnswering(QString::fromLatin1(silentAddress)));
  }

  // A printer that let one question go unanswered in its whole time is not asked again:
  // six questions cost one question's time, and every getter gives its default.
  void silentPrinterIsAskedOnce()
  {
    // One question costs 1000 ms here. The limit of 3000 ms below allows for delays but would be
    // passed if each of the five getters waited for its own time-out.
    const SnmpTiming timing(1000, 0);
    NetworkControl control;
    const QString ip = QString::fromLatin1(silentAddress);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(control.getStatus(ip), QStringLiteral("2"));
    QCOMPARE(control.getMemory(ip), 99999999);
    QCOMPARE(control.getSecurityPrint(ip), QStringLiteral("0,0000"));
    // The default is a list holding one empty string, not an empty list.
    QCOMPARE(control.getFilaMaterialList(ip), QStringList{QString()});
    QCOMPARE(control.getFilaColorList(ip), QStringList{QStringLiteral("230,240,50")});
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed < 3000, qPrintable(QStringLiteral("took %1 ms").arg(elapsed)));
    QVERIFY(control.notAnswering(ip));
    // Silence is remembered per address: one that was not asked is not marked.
    QVERIFY(!control.notAnswering(QStringLiteral("127.0.0.1")));
    QCOMPARE(control.answersReceived(), 0);
  }

  // A caller's flag ends a wait for a silent printer within a wait step, long before the
  // library's time-outs (here fifteen seconds), and every later question is not asked.
  void abandonEndsASilentWaitWithinASecond()
  {
    const SnmpTiming timing(5000, 2);
    // The control keeps a pointer to this flag, so the flag is declared first and outlives it. It
    // is atomic because the other thread sets it while this one is waiting.
    std::atomic<bool> cancel{false};
    NetworkControl control;
    control.setAbandon(&cancel);
    std::thread user([&cancel] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      cancel.store(true);
    });
    QElapsedTimer clock;
    clock.start();
    const QString status = control.getStatus(QString::fromLatin1(silentAddress));
    const qint64 elapsed = clock.elapsed();
    // Joined before the checks: a failing one would return and destroy a joinable thread, which
    // terminates the program.
    user.join();
    QCOMPARE(status, QStringLiteral("2"));
    // The flag is set after about 300 ms and a wait step may take up to a second more, hence 1300.
    QVERIFY2(elapsed < 1300, qPrintable(QStringLiteral("took %1 ms").arg(elapsed)));
    QVERIFY(control.abandoned());
    // The status "2" is the same default a silent printer gives; only the kind of reply tells the
    // two apart.
    QCOMPARE(control.lastReply(), SnmpReply::Abandoned);
    // Given up is not silent: the printer was not waited for.
    QVERIFY(!control.notAnswering(QString::fromLatin1(silentAddress)));
  }

  void settingsFallBackToDefaults_data()
  {
    QTest::addColumn<QString>("community");
    QTest::addColumn<QString>("timeout");
    QTest::addColumn<QString>("retries");
    QTest::addColumn<QString>("expectedCommunity");
    QTest::addColumn<int>("expectedTimeout");
    QTest::addColumn<int>("expectedRetries");
    // -1 means that no usable number is set.
    QTest::newRow("unset") << ""
                           << ""
                           << ""
                           << "public" << -1 << -1;
    // Zero is a valid number of resends and is kept, whereas a time-out of zero is refused in the
    // last row.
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
    // Cleared before the comparisons, so that a failing row cannot leave its values to later
    // tests.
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
