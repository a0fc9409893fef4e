/*
 * Checks the names and web addresses that AppInfo hands out. Hosts are not spelled out here: the
 * download address supplies the maker's host and the FAQ address of company 2 the partner's, and
 * other addresses are compared with these two. The main address also depends on the stored "lang"
 * setting, so its test writes that setting before the call and removes it afterwards.
 */
#include "tests/support/TestSupport.h"

#include "common/AppInfo.h"

#include <QSettings>
#include <QUrl>

class AppInfoTest : public QObject {
  Q_OBJECT

  static void setLang(const QString& lang)
  {
    // The same pair that names() expects from AppInfo; the Korean rows need the value to land
    // where getMainURL looks for it.
    QSettings settings("Tarvel", "ZEFTA Desktop");
    // A null string removes the key, while an empty but non-null one would be stored.
    if (lang.isNull())
      settings.remove("lang");
    else
      settings.setValue("lang", lang);
  }

private slots:
  void names()
  {
    QCOMPARE(AppInfo::getCompanyName(), QString("Tarvel"));
    QCOMPARE(AppInfo::getAppName(), QString("ZEFTA Desktop"));
    QCOMPARE(AppInfo::getProductName(), QString("ZEFTA"));
  }

  void addressesEndWithTheirQueryKey_data()
  {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("ending");
    QTest::newRow("download") << AppInfo::getDownloadURL() << "/Downloads?tavik_lang=";
    QTest::newRow("version check") << AppInfo::getCheckVersionURL() << "/checkDesktopVersion?type=";
    QTest::newRow("FAQ company 0") << AppInfo::getFaqURL(0) << "/FAQs?tavik_lang=";
    QTest::newRow("FAQ company 1") << AppInfo::getFaqURL(1) << "/FAQs?tavik_lang=";
    QTest::newRow("FAQ partner") << AppInfo::getFaqURL(2) << "/wemba-2-faq";
  }
  void addressesEndWithTheirQueryKey()
  {
    QFETCH(QString, url);
    QFETCH(QString, ending);
    QVERIFY2(url.endsWith(ending), qPrintable(url));
    // "en" stands in for the value after a trailing key, giving "?tavik_lang=en"; on the partner's
    // address it merely lengthens the path.
    const QUrl parsed(url + "en");
    QVERIFY(parsed.isValid());
    QCOMPARE(parsed.scheme(), QString("https"));
    QVERIFY(!parsed.host().isEmpty());
  }

  void makerPagesShareOneSite()
  {
    const QString site = QUrl(AppInfo::getDownloadURL()).host();
    QCOMPARE(QUrl(AppInfo::getCheckVersionURL()).host(), site);
    QCOMPARE(QUrl(AppInfo::getFaqURL(0)).host(), site);
    QVERIFY(QUrl(AppInfo::getFaqURL(2)).host() != site);
  }

  // Rows: company, "lang" setting (null: absent), expected site: product, corporate or partner.
  void mainAddress_data()
  {
    QTest::addColumn<int>("company");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("site");
    QTest::newRow("no lang") << 0 << QString() << "product";
    QTest::newRow("english") << 0 << "en"
                             << "product";
    QTest::newRow("korean") << 0 << "ko"
                            << "corporate";
    QTest::newRow("korean upper case") << 0 << "KO"
                                       << "product";
    QTest::newRow("company 1 like 0") << 1 << "ko"
                                      << "corporate";
    QTest::newRow("partner ignores lang") << 2 << "ko"
                                          << "partner";
    QTest::newRow("partner without lang") << 2 << QString() << "partner";
  }
  void mainAddress()
  {
    QFETCH(int, company);
    QFETCH(QString, lang);
    QFETCH(QString, site);
    setLang(lang);
    const QString url = AppInfo::getMainURL(company);
    // Cleared before the first check, because a failing QCOMPARE returns at once and would leave
    // the language set for later rows.
    setLang(QString());
    const QUrl parsed(url);
    QCOMPARE(parsed.scheme(), QString("https"));
    // Not even a trailing slash is allowed, since that would parse as the path "/".
    QVERIFY(parsed.path().isEmpty());
    const QString product = QUrl(AppInfo::getDownloadURL()).host();
    const QString partner = QUrl(AppInfo::getFaqURL(2)).host();
    // No other address supplies the corporate host, so it is recognised only by differing from
    // both known ones.
    if (site == "product")
      QCOMPARE(parsed.host(), product);
    else if (site == "partner")
      QCOMPARE(parsed.host(), partner);
    else
      QVERIFY(parsed.host() != product && parsed.host() != partner);
  }
};

TAVIKP_REGISTER_TEST(AppInfoTest);
#include "AppInfoTest.moc"
