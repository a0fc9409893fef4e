/*
 * Checks how a profile is filled, cleared and copied, using the built-in default set as the common
 * starting data. Each test builds its own profile objects, so no state passes between tests and
 * they can run in any order. The two load overloads are covered separately: one takes a path and
 * reports an int, the other takes another profile and reports success as true.
 */
#include "app/UIProfile.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryFile>

class UIProfileTest : public QObject {
  Q_OBJECT

private slots:
  void defaultAppendsItsLayerChangesEachTime_data()
  {
    QTest::addColumn<int>("calls");
    QTest::addColumn<int>("entries");
    QTest::newRow("once") << 1 << 8;
    // Layer changes accumulate on one object: 8 entries per call, so two calls give 2 * 8 = 16.
    QTest::newRow("twice") << 2 << 16;
  }
  void defaultAppendsItsLayerChangesEachTime()
  {
    QFETCH(int, calls);
    QFETCH(int, entries);
    UIProfile profile;
    for (int i = 0; i < calls; ++i) profile.setUIProfile_default();
    QCOMPARE(int(profile.layerChanges.size()), entries);
    // These ends hold in both rows, because a second batch is appended after the first: the last
    // entry is at index 7 or 15.
    QCOMPARE(profile.layerChanges.front().layerNr, -10);
    QCOMPARE(profile.layerChanges.back().layerNr, 10000);
    QCOMPARE(profile.layerChanges.at(2).cartIdx, -1);  // (5, -1): a pause
    QCOMPARE(int(profile.models.size()), 1);
    QCOMPARE(int(profile.models.front().parts.size()), 1);
    QVERIFY(profile.models.front().filePath.endsWith("stlfile.stl"));
    QCOMPARE(int(profile.profileFiles.size()), 2);
    QVERIFY(profile.profileFiles.at(1).endsWith("profile_setting_value_PLA_support.ini"));
    QVERIFY(profile.gcodeFile.endsWith("gcodefile_sliceEngine_branch.gcode"));
  }

  void clearKeepsSettings()
  {
    UIProfile profile;
    profile.setUIProfile_default();
    // Set away from the values expected below, so that clear has something to reset.
    profile.flag1 = true;
    profile.numbers = {7};
    profile.clear();
    QVERIFY(profile.models.empty());
    QVERIFY(profile.layerChanges.empty());
    QVERIFY(profile.numbers.empty());
    QVERIFY(profile.profileFiles.empty());
    QVERIFY(profile.machineFile.isNull());
    QVERIFY(!profile.flag1);
    QCOMPARE(profile.settings, (std::array<std::int32_t, 4>{0, 3, 1, 2}));
  }

  void loadFromPathFillsDefaultEitherWay_data()
  {
    QTest::addColumn<bool>("exists");
    QTest::newRow("readable file") << true;
    QTest::newRow("missing file") << false;
  }
  void loadFromPathFillsDefaultEitherWay()
  {
    QFETCH(bool, exists);
    QTemporaryFile file;
    // A QTemporaryFile has no file name until it is opened.
    QVERIFY(file.open());
    const QByteArray path = exists ? file.fileName().toLocal8Bit() : QByteArray("/nonexistent/ui.ini");
    UIProfile profile;
    // The result is 0 for the missing file too, so it cannot tell a caller that nothing was read.
    QCOMPARE(profile.loadUIProfile(path.constData()), 0);
    QCOMPARE(int(profile.layerChanges.size()), 8);
    QVERIFY(profile.machineFile.endsWith("machine_setting_value.ini"));
  }

  void copyTakesEverythingButSettings()
  {
    UIProfile source;
    source.setUIProfile_default();
    source.layerChangeOn = true;
    source.layerChanges2 = {ColoredLayer(2, 1)};
    source.flag2 = true;
    source.settings = {9, 9, 9, 9};

    UIProfile target;
    // Differs from the source's nines, so a copied array would show.
    target.settings = {1, 2, 3, 4};
    // The source's list is empty, so this 5 must vanish: the copy replaces lists rather than
    // merging them.
    target.numbers = {5};
    QVERIFY(target.loadUIProfile(&source));
    QCOMPARE(int(target.models.size()), 1);
    QCOMPARE(target.models.front().parts.front().fileName, QString("stlfile"));
    QVERIFY(target.layerChangeOn);
    QCOMPARE(int(target.layerChanges.size()), 8);
    QCOMPARE(target.layerChanges2.front().layerNr, 2);
    QVERIFY(target.numbers.empty());
    QCOMPARE(target.gcodeFile, source.gcodeFile);
    QVERIFY(target.flag2);
    QCOMPARE(target.settings, (std::array<std::int32_t, 4>{1, 2, 3, 4}));
  }
};

TAVIKP_REGISTER_TEST(UIProfileTest);
#include "UIProfileTest.moc"
