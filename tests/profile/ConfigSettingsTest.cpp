/*
 * Checks the record of slicing settings: its default values, its ordered index of integer keys,
 * and the setter that changes a member from a pair of texts. Each index entry pairs a key with a
 * function that takes a record and returns the member, so an index is not tied to the record that
 * holds it. The tests use that same index to look at what the setter changed. Settings outside the
 * index, such as the material and the code texts, are checked by name.
 */
#include "profile/ConfigSettings.h"
#include "tests/support/TestSupport.h"

#include <cstring>

namespace {

// The member a key names, through the record's own index.
int32_t* member(ConfigSettings& settings, const char* key)
{
  // Compares letter case exactly, unlike setSetting, so the tests have to spell the key as the
  // index does. The result points into the given record and is valid only as long as that record.
  for (auto& [name, get] : settings.settingIndex)
    if (std::strcmp(name, key) == 0) return &get(settings);
  // An unknown key gives null, which setSetting below does not test for: its changedKey column may
  // hold only keys from the index.
  return nullptr;
}

}  // namespace

class ConfigSettingsTest : public QObject {
  Q_OBJECT

private slots:
  // The order of the rows is part of the check, as each row takes the next position. A key added
  // to the index or moved within it needs the same change here, and a new one also changes the
  // total of 114.
  void keyIndexHoldsTheDefaultsInOrder_data()
  {
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("defaultValue");
    int position = 0;
    // Takes position by reference, so each call moves on by one; the loop at the end continues
    // from the same counter.
    auto row = [&position](const char* key, int value) {
      QTest::newRow(key) << position++ << QByteArray(key) << value;
    };
    row("print_temperature", 200);
    row("standby_temperature_enabled", 0);
    row("operating_standby_temperature", 200);
    row("initial_standby_temperature", 200);
    row("layerThickness", 300);
    row("initialLayerThickness", 300);
    row("filamentDiameter", 2890);
    row("filamentFlow", 100);
    row("layer0extrusionWidth", 600);
    row("extrusionWidth", 400);
    row("insetCount", 2);
    row("downSkinCount", 6);
    row("upSkinCount", 6);
    row("skirtDistance", 6000);
    row("skirtLineCount", 1);
    row("skirtMinLength", 0);
    row("bottomSpeedupLayers", 4);
    row("bottomLayerSpeed", 20);
    row("printSpeed", 50);
    row("inset0Speed", 50);
    row("insetXSpeed", 50);
    row("moveSpeed", 150);
    row("fanFullOnLayerNr", 2);
    row("sparseInfillLineDistance", 2000);
    row("infillOverlap", 15);
    row("infillSpeed", 50);
    row("infillPattern", 0);
    row("skinSpeed", 50);
    row("supportType", 0);
    row("supportAngle", 45);
    row("supportEverywhere", 1);
    row("supportLineDistance", 2000);
    row("supportXYDistance", 100);
    row("supportZDistance", 150);
    row("supportExtruder", -1);
    row("retractionAmount", 4500);
    row("retractionAmountPrime", 0);
    row("retractionSpeed", 45);
    row("retractionMinimalDistance", 1500);
    row("minimalExtrusionBeforeRetraction", 100);
    row("retractionZHop", 0);
    row("toolchangeRetractionAmount", 14500);
    row("enableCombing", 1);
    row("enableOozeShield", 0);
    row("wipeTowerOuterSize", 0);
    row("multiVolumeOverlap", 0);
    // objectPosition.X and posx take a position each but name one member, and so do
    // objectPosition.Y and posy. The setter rows further down write through one name and read
    // through the other.
    row("objectPosition.X", 0);
    row("posx", 0);
    row("objectPosition.Y", 0);
    row("posy", 0);
    row("objectSink", 0);
    row("autoCenter", 0);
    row("raftMargin", 4000);
    row("raftLineSpacing", 1000);
    row("raftBaseThickness", 1000);
    row("raftBaseLinewidth", 10);
    row("raftInterfaceThickness", 0);
    row("raftInterfaceLinewidth", 0);
    row("raftInterfaceLineSpacing", 0);
    row("raftAirGapAll", 0);
    row("raftAirGapLayer0", 0);
    row("raftBaseSpeed", 0);
    row("raftFanSpeed", 0);
    row("raftSurfaceThickness", 0);
    row("raftSurfaceLinewidth", 0);
    row("raftSurfaceLineSpacing", 0);
    row("raftSurfaceLayers", 0);
    row("raftSurfaceSpeed", 0);
    row("raftInsetEnabled", 1);
    row("raftInsetOffset", 500);
    row("raftTemperatureControl", 1);
    row("raftInclineEnabled", 0);
    row("retractionWithComb", 0);
    row("minimalLayerTime", 5);
    row("minimalFeedrate", 10);
    row("coolHeadLift", 0);
    row("fanSpeedRegular", 100);
    row("fanSpeedMax", 100);
    row("fixHorrible", 0);
    row("spiralizeMode", 0);
    row("simpleMode", 0);
    row("gcodeFlavor", 0);
    // The 82 keys above are followed by 16 pairs, X before Y: extruderOffset[0].X is at position
    // 82 and extruderOffset[15].Y at 113.
    for (int n = 0; n < 16; ++n) {
      QTest::newRow(qPrintable(QString("extruderOffset[%1].X").arg(n)))
          << position++ << QString("extruderOffset[%1].X").arg(n).toLatin1() << 0;
      QTest::newRow(qPrintable(QString("extruderOffset[%1].Y").arg(n)))
          << position++ << QString("extruderOffset[%1].Y").arg(n).toLatin1() << 0;
    }
  }

  void keyIndexHoldsTheDefaultsInOrder()
  {
    QFETCH(int, position);
    QFETCH(QByteArray, key);
    QFETCH(int, defaultValue);
    ConfigSettings settings;
    // Checked before the lookups so that a changed total is reported as such; at() would throw for
    // a position past the end.
    QCOMPARE(settings.settingIndex.size(), std::size_t(114));
    QCOMPARE(QByteArray(settings.settingIndex.at(std::size_t(position)).first), key);
    // The function in the entry is given the record to read from, so the default comes from this
    // fresh record.
    QCOMPARE(settings.settingIndex.at(std::size_t(position)).second(settings), defaultValue);
  }

  void newRecordHoldsItsOtherDefaults()
  {
    const ConfigSettings settings;
    QCOMPARE(settings.material, std::string("PLA"));
    QCOMPARE(settings.sparseInfillLineDistance, 2000);
    QCOMPARE(settings.supportLineDistance, 2000);
    // Compared character by character, with the two tabs before each comment and the line breaks
    // included.
    QCOMPARE(settings.startCode, std::string("M107\t\t;fan off\nG21\t\t;metric values\nG90\t\t;absolute positioning\n"
                                             "G28\t\t;Home\n;G92 E - 8; zero the extruded length->test\n"
                                             ";M109 S(printer nozzle temperature); applied from dialog\n"
                                             ";M190 S(printer bed temperature); applied from dialog\n"));
    QCOMPARE(settings.endCode, std::string("M2\t;g-code end code for ZEFTA"));
    QVERIFY(settings.imageText.empty() && settings.emailText.empty());
    QVERIFY(settings.preSwitchExtruderCode.empty() && settings.postSwitchExtruderCode.empty());
    // These members have no key, so the index test cannot reach them. They are read by name to
    // make sure that a new record sets them to 0 and does not leave them undefined.
    for (int32_t unkeyed : {settings.preheatEnabled, settings.preheatCoolingRate, settings.wipeTowerFlow,
                            settings.supportSpeed, settings.supportInterfaceFixed1, settings.machineWidth,
                            settings.adhesionExtruder, settings.raftInterfaceSpeed, settings.skinOutline})
      QCOMPARE(unkeyed, 0);
  }

  // Each row gives a key and a value for the setter, then the member to look at and what it should
  // hold. Where the key is refused, the member is a bystander that has to keep its default.
  void setSetting_data()
  {
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QByteArray>("changedKey");
    QTest::addColumn<int>("expected");
    QTest::newRow("key in other letter case")
        << QByteArray("LAYERTHICKNESS") << QByteArray("250") << true << QByteArray("layerThickness") << 250;
    // Reading stops at the point, so "0.3" stores 0 and still counts as success. A caller has to
    // convert to whole units first.
    QTest::newRow("decimal text is read as atoi")
        << QByteArray("layerThickness") << QByteArray("0.3") << true << QByteArray("layerThickness") << 0;
    QTest::newRow("leading blanks and sign")
        << QByteArray("layerThickness") << QByteArray("  -42mm") << true << QByteArray("layerThickness") << -42;
    // Text without a number is not an error: the old 50 is replaced by 0 and the result is true.
    QTest::newRow("no number gives 0") << QByteArray("printSpeed") << QByteArray("fast") << true
                                       << QByteArray("printSpeed") << 0;
    // The value is held at the largest 32-bit number and does not wrap round.
    QTest::newRow("beyond 32 bits saturates")
        << QByteArray("printSpeed") << QByteArray("99999999999") << true << QByteArray("printSpeed") << 2147483647;
    // A key has to match over its full length. Neither this prefix nor the longer key in the next
    // row touches layerThickness, which stays at 300.
    QTest::newRow("shorter key") << QByteArray("layerThicknes") << QByteArray("250") << false
                                 << QByteArray("layerThickness") << 300;
    QTest::newRow("longer key") << QByteArray("layerThickness2") << QByteArray("250") << false
                                << QByteArray("layerThickness") << 300;
    // Writes through one name and reads through the other, which shows that both reach the same
    // member.
    QTest::newRow("posx") << QByteArray("posx") << QByteArray("1000") << true << QByteArray("objectPosition.X") << 1000;
    QTest::newRow("objectPosition.X") << QByteArray("objectPosition.X") << QByteArray("1000") << true
                                      << QByteArray("posx") << 1000;
    QTest::newRow("posy") << QByteArray("POSY") << QByteArray("7") << true << QByteArray("objectPosition.Y") << 7;
    QTest::newRow("last extruder offset")
        << QByteArray("extruderOffset[15].Y") << QByteArray("33") << true << QByteArray("extruderOffset[15].Y") << 33;
    // The material exists in the record but cannot be set by key. The call returns false and "PLA"
    // stays.
    QTest::newRow("material has no key") << QByteArray("material") << QByteArray("ABS") << false
                                         << QByteArray("layerThickness") << 300;
  }

  void setSetting()
  {
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(bool, result);
    QFETCH(QByteArray, changedKey);
    QFETCH(int, expected);
    ConfigSettings settings;
    QCOMPARE(settings.setSetting(key.constData(), value.constData()), result);
    QCOMPARE(*member(settings, changedKey.constData()), expected);
    QCOMPARE(settings.material, std::string("PLA"));
  }

  // The code texts are accepted by the setter although they are not among the integer keys of the
  // index. Letter case is ignored here too, the old text is replaced as a whole, and a line break
  // at the end is kept.
  void setSettingReplacesCodeTexts()
  {
    ConfigSettings settings;
    QVERIFY(settings.setSetting("STARTCODE", "G28"));
    QCOMPARE(settings.startCode, std::string("G28"));
    QVERIFY(settings.setSetting("postSwitchExtruderCode", "G0 Z-0.200\n"));
    QCOMPARE(settings.postSwitchExtruderCode, std::string("G0 Z-0.200\n"));
  }

  void copyIndexNamesTheCopysMembers()
  {
    ConfigSettings original;
    // The index is copied along with the values. If it held addresses of the original's members,
    // the call on the copy would change the original instead.
    ConfigSettings copy = original;
    QVERIFY(copy.setSetting("layerThickness", "100"));
    QCOMPARE(copy.layerThickness, 100);
    QCOMPARE(original.layerThickness, 300);
    ConfigSettings assigned;
    // Assignment needs its own check, as it replaces the index of a record that already exists.
    assigned = copy;
    QVERIFY(assigned.setSetting("extruderOffset[3].X", "-5"));
    QCOMPARE(assigned.extruderOffset[3].X, -5);
    QCOMPARE(copy.extruderOffset[3].X, 0);
  }

  void readSettingsDoesNothing()
  {
    ConfigSettings settings;
    // Differs from the default of 300, so a reset to defaults would show as well as a loaded
    // value.
    settings.layerThickness = 123;
    QVERIFY(settings.readSettings());
    // Returns true even for a path that does not exist, so the result says nothing about whether a
    // file was read.
    QVERIFY(settings.readSettings("/no/such/file"));
    QCOMPARE(settings.layerThickness, 123);
  }
};

TAVIKP_REGISTER_TEST(ConfigSettingsTest);
#include "ConfigSettingsTest.moc"
