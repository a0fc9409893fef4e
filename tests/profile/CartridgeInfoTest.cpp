/*
 * Checks the table of cartridge records and the custom colours kept beside it, all reached through
 * static calls on CartridgeInfo. That state outlives a single test, so it is reset to two
 * cartridges with custom colours off before each one. The tests follow a colour from the printer's
 * report or the user's choice to the one displayed, with a fixed default when neither can be used.
 * They also cover bad indices, reports that do not match the table's size, and a reader running
 * beside a writer.
 */
#include "tests/support/TestSupport.h"

#include "profile/CartridgeInfo.h"
#include "profile/Profile.h"
#include "tests/profile/ProfileTestSupport.h"

#include <QColor>

#include <atomic>
#include <thread>

class CartridgeInfoTest : public QObject {
  Q_OBJECT

private:
  // A report of `count` cartridges with one colour text and made-up lengths.
  static QList<CartData> report(int count, const QString& color)
  {
    QList<CartData> cartridges;
    // The lengths differ from record to record, so swapped or shifted records show: record 0 has
    // 300 and 0, record 1 has 301 and 10.
    for (int i = 0; i < count; ++i) cartridges.append(CartData{QStringLiteral("PLA"), color, 300 + i, 10 * i});
    return cartridges;
  }

private slots:
  // Bad indices are logged; the log must be open before the first line.
  void initTestCase() { tavikp::profiletest::openLog(); }

  // Runs before each test and each data row. Custom colours go off because the custom list is kept
  // across resets, and a colour left by an earlier test would otherwise be displayed.
  void init()
  {
    Profile::machineProfile.extruder_count.value = 2;
    CartridgeInfo::setUsingCustomColor(false);
    CartridgeInfo::cartInit(2);
  }

  void resetGivesDefaultRecords()
  {
    const QList<CartData> table = CartridgeInfo::getCartList();
    QCOMPARE(table.size(), 2);
    QCOMPARE(CartridgeInfo::getCartColor(0), QColor(230, 240, 50));
    QCOMPARE(CartridgeInfo::getCartColor(1), QColor(255, 148, 53));
    QCOMPARE(CartridgeInfo::getCartColorString(1), QStringLiteral("255,148,53"));
    for (const CartData& record : table) {
      QCOMPARE(record.material, QStringLiteral("No Info."));
      QCOMPARE(record.totalLength, 100);
      QCOMPARE(record.usedLength, 0);
    }
    CartridgeInfo::cartInit(1);
    QCOMPARE(CartridgeInfo::getCartCount(), 1);
    // Index 1 is now past the end, so it gives the general default and no longer the 255,148,53
    // that belongs to a second cartridge.
    QCOMPARE(CartridgeInfo::getCartColor(1), QColor(230, 240, 50));
  }

  void resetWithoutCountTakesThePrinterModels()
  {
    // Differs from the two cartridges that init has just set up, so a reset that kept the old
    // count would fail.
    Profile::machineProfile.extruder_count.value = 1;
    CartridgeInfo::cartInit();
    QCOMPARE(CartridgeInfo::getCartCount(), 1);
  }

  // The rows pin the order of choice: an empty report gives the default at once; otherwise a
  // custom colour with at least three parts wins while the switch is on, then a reported colour
  // with at least three parts, then the default.
  void colourRules_data()
  {
    QTest::addColumn<QString>("reported");
    QTest::addColumn<bool>("useCustom");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QColor>("expected");
    const QColor fallback(230, 240, 50);
    QTest::newRow("reported colour") << "1,2,3" << false << "" << QColor(1, 2, 3);
    // Reading is more lenient than isColorText, which turns down this same text.
    QTest::newRow("empty part reads 0") << "1,,3" << false << "" << QColor(1, 0, 3);
    QTest::newRow("parts after the third ignored") << "1,2,3,4" << false << "" << QColor(1, 2, 3);
    QTest::newRow("two parts give the default") << "1,2" << false << "" << fallback;
    QTest::newRow("no number reads 0") << "x,2,3" << false << "" << QColor(0, 2, 3);
    QTest::newRow("custom colour while on") << "1,2,3" << true << "10,20,30" << QColor(10, 20, 30);
    QTest::newRow("custom colour ignored while off") << "1,2,3" << false << "10,20,30" << QColor(1, 2, 3);
    // The custom text has two parts and is passed over, so the reported 1,2,3 shows even with the
    // switch on.
    QTest::newRow("short custom falls back to reported") << "1,2,3" << true << "10,20" << QColor(1, 2, 3);
    // Without a report the custom colour is not looked at, although it is complete and switched
    // on.
    QTest::newRow("empty report beats custom") << "" << true << "10,20,30" << fallback;
    QTest::newRow("both short give the default") << "1,2" << true << "10" << fallback;
  }

  void colourRules()
  {
    QFETCH(QString, reported);
    QFETCH(bool, useCustom);
    QFETCH(QString, custom);
    QFETCH(QColor, expected);
    QVERIFY(CartridgeInfo::fillFromPrinter(report(1, reported), false, CartridgeInfo::ExtraCartridges::Refuse));
    // Succeeds for short and empty texts too: the setter checks the index, and the text is judged
    // only when the colour is read.
    QVERIFY(CartridgeInfo::setCustomColorString(0, custom));
    CartridgeInfo::setUsingCustomColor(useCustom);
    QCOMPARE(CartridgeInfo::getCartColor(0), expected);
    // The string is built from the resolved colour, not passed through from the report: "1,,3"
    // comes back as "1,0,3".
    QCOMPARE(CartridgeInfo::getCartColorString(0),
             QStringLiteral("%1,%2,%3").arg(expected.red()).arg(expected.green()).arg(expected.blue()));
  }

  void unknownIndicesGiveTheDefaultColour()
  {
    QCOMPARE(CartridgeInfo::getCartColor(-1), QColor(230, 240, 50));
    QCOMPARE(CartridgeInfo::getCustomColor(-1), QColor(230, 240, 50));
    // The largest table this class makes has four cartridges, so index 5 is never reached by a
    // reset.
    QCOMPARE(CartridgeInfo::getCustomColor(5), QColor(230, 240, 50));
    // Neither a custom nor a reported colour.
    QVERIFY(CartridgeInfo::fillFromPrinter(report(1, QString()), false, CartridgeInfo::ExtraCartridges::Refuse));
    QCOMPARE(CartridgeInfo::getCustomColorString(0), QStringLiteral("230,240,50"));
  }

  void customColoursSurviveAResetToFewerCartridges()
  {
    CartridgeInfo::cartInit(4);
    // Each index gets its own colour, for example 3,6,9 for index 3, so that a shifted list would
    // show.
    for (int i = 0; i < 4; ++i) QVERIFY(CartridgeInfo::setCustomColor(i, QColor(i, 2 * i, 3 * i)));
    CartridgeInfo::cartInit(2);
    QCOMPARE(CartridgeInfo::getCartCount(), 2);
    // Indices 2 and 3 no longer have a record in the table but still answer with the user's
    // colours.
    for (int i = 0; i < 4; ++i) QCOMPARE(CartridgeInfo::getCustomColor(i), QColor(i, 2 * i, 3 * i));
  }

  // Printer colours end up in style sheets: only plain "r,g,b" may pass.
  void colourTextIsThreeBytes_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "255,148,53" << true;
    QTest::newRow("blanks around numbers") << " 0, 0 ,255" << true;
    // Three proper numbers, but beyond the 0 to 255 that a colour part may hold.
    QTest::newRow("open material marker") << "999,999,999" << false;
    QTest::newRow("negative") << "-1,0,0" << false;
    QTest::newRow("two parts") << "1,2" << false;
    QTest::newRow("four parts") << "1,2,3,4" << false;
    QTest::newRow("empty part") << "1,,3" << false;
    // Splitting at commas yields three parts here as well, so it is the check of the third part as
    // a number that refuses it.
    QTest::newRow("style sheet injection") << "1,2,3); background-image: url(x" << false;
    QTest::newRow("empty") << "" << false;
  }
  void colourTextIsThreeBytes()
  {
    QFETCH(QString, text);
    QTEST(CartridgeInfo::isColorText(text), "valid");
  }

  void outOfRangeRecordIndicesFailAndChangeNothing_data()
  {
    QTest::addColumn<int>("index");
    QTest::newRow("negative") << -1;
    // The table has two records after init, so 2 is the first index without one.
    QTest::newRow("one past the end") << 2;
    QTest::newRow("far beyond") << 1000;
  }

  void outOfRangeRecordIndicesFailAndChangeNothing()
  {
    QFETCH(int, index);
    const QList<CartData> before = CartridgeInfo::getCartList();
    QVERIFY(!CartridgeInfo::setCartColor(index, Qt::red));
    // The message carries the index, which keeps a line logged for another row from satisfying
    // this check.
    QVERIFY(tavikp::profiletest::logText().contains(
        QStringLiteral("CartridgeInfo::setCartColor: cartridge index %1 is out of range (2 entries)")
            .arg(index)
            .toUtf8()));
    CartData record;
    // A marker that shows whether a failed read still wrote to the caller's record.
    record.material = QStringLiteral("untouched");
    QVERIFY(!CartridgeInfo::getCartData(index, &record));
    QCOMPARE(record.material, QStringLiteral("untouched"));
    const QList<CartData> after = CartridgeInfo::getCartList();
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) QCOMPARE(after.at(i).color, before.at(i).color);
  }

  void outOfRangeCustomIndicesFailAndChangeNothing()
  {
    // The custom list only grows (a switch to a smaller model keeps the user's colours),
    // so only indices that no reset has reached are out of range.
    for (const int index : {-1, 1000}) {
      QVERIFY(!CartridgeInfo::setCustomColor(index, Qt::red));
      QVERIFY(!CartridgeInfo::setCustomColorString(index, QStringLiteral("1,2,3")));
      QCOMPARE(CartridgeInfo::getCustomColor(index), QColor(230, 240, 50));
    }
  }

  void fillWritesRecordsInPlace_data()
  {
    QTest::addColumn<int>("reported");
    QTest::addColumn<bool>("refuseExtra");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("filled");
    // The report covers record 0 only, and record 1 has to fall back to its default.
    QTest::newRow("fewer than the table") << 1 << true << true << 1;
    QTest::newRow("as many as the table") << 2 << true << true << 2;
    QTest::newRow("more, extra dropped") << 3 << false << true << 2;
    // A refused report still clears the table: none of the three records is taken, and both stale
    // ones become defaults.
    QTest::newRow("more, refused") << 3 << true << false << 0;
  }

  void fillWritesRecordsInPlace()
  {
    QFETCH(int, reported);
    QFETCH(bool, refuseExtra);
    QFETCH(bool, result);
    QFETCH(int, filled);
    // A stale record from an earlier printer must be reset, not kept.
    QVERIFY(CartridgeInfo::fillFromPrinter(report(2, QStringLiteral("9,9,9")), false,
                                           CartridgeInfo::ExtraCartridges::Refuse));
    const auto extra = refuseExtra ? CartridgeInfo::ExtraCartridges::Refuse : CartridgeInfo::ExtraCartridges::Ignore;
    QCOMPARE(CartridgeInfo::fillFromPrinter(report(reported, QStringLiteral("1,2,3")), true, extra), result);
    const QList<CartData> table = CartridgeInfo::getCartList();
    QCOMPARE(table.size(), 2);
    for (int i = 0; i < table.size(); ++i) {
      if (i < filled) {
        QCOMPARE(table.at(i).material, QStringLiteral("PLA"));
        QCOMPARE(table.at(i).color, QStringLiteral("1,2,3"));
        QCOMPARE(table.at(i).totalLength, 300 + i);
        QCOMPARE(table.at(i).usedLength, 10 * i);
      } else {
        QCOMPARE(table.at(i).material, QStringLiteral("No Info."));
        // The default colour depends on the position: the second cartridge has one of its own.
        QCOMPARE(table.at(i).color, i == 1 ? QStringLiteral("255,148,53") : QStringLiteral("230,240,50"));
      }
    }
  }

  // One thread resets and fills the table with generation after generation while
  // another reads it: every snapshot must be one whole generation, never a table
  // half reset or half filled. Run under ThreadSanitizer by hand as well.
  void readerNeverSeesAHalfFilledTable()
  {
    const int generations = 20000;
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::atomic<int> reads{0};
    // Both records of a generation carry the same name and length, and the name repeats the
    // length, so a mix of two generations can be recognised. The grey wraps at 256: generation 300
    // gives 44,44,44.
    const auto fill = [](int g) {
      const QString name = QStringLiteral("G%1").arg(g);
      const QString grey = QStringLiteral("%1,%1,%1").arg(g % 256);
      CartridgeInfo::fillFromPrinter({CartData{name, grey, g, 0}, CartData{name, grey, g, 0}}, true,
                                     CartridgeInfo::ExtraCartridges::Refuse);
    };
    // Fills the table before the reader starts. The default records, with "No Info." and length
    // 100, would otherwise be counted as torn.
    fill(0);
    // Cartridge 1 has no custom colour, so its display colour stays the reported grey
    // whether custom colours are on or off.
    QVERIFY(CartridgeInfo::setCustomColorString(1, QString()));

    std::thread reader([&] {
      while (!done) {
        const QList<CartData> table = CartridgeInfo::getCartList();
        ++reads;
        // Torn means a wrong size, records from different generations, or a name that does not
        // match its own length.
        if (table.size() != 2 || table.at(0).material != table.at(1).material ||
            table.at(0).totalLength != table.at(1).totalLength ||
            table.at(0).material != QStringLiteral("G%1").arg(table.at(0).totalLength))
          ++torn;
        // This is a separate call and may see a later generation than the snapshot above, so the
        // colour is checked only against itself: a grey has three equal parts.
        const QColor colour = CartridgeInfo::getCartColor(1);
        if (colour.red() != colour.green() || colour.green() != colour.blue()) ++torn;
        // The reader writes as well, so changes to the custom colours and the switch also run
        // against the fills.
        CartridgeInfo::setCustomColor(0, QColor(1, 2, 3));
        CartridgeInfo::setUsingCustomColor(!CartridgeInfo::isUsingCustomColor());
      }
    });
    for (int g = 1; g <= generations; ++g) fill(g);
    done = true;
    reader.join();
    // The reader stops after an unknown number of toggles, so the switch may be left either way.
    CartridgeInfo::setUsingCustomColor(false);
    // Guards against an empty pass: with no read at all, torn would be 0 as well.
    QVERIFY(reads > 0);
    QCOMPARE(torn.load(), 0);
  }
};

TAVIKP_REGISTER_TEST(CartridgeInfoTest);
#include "CartridgeInfoTest.moc"
