/*
 * Checks the common slice profile record by loading INI files, saving the record and comparing the
 * saved bytes with reference files, and by comparing single fields where the bytes are not enough.
 * The path under test is file to record to file, plus the exchange with a cartridge profile: one
 * call lays the common entries over a SliceProfile, another takes them back. Tests that check
 * console output capture stdout around the load. Files written by the tests go into one temporary
 * directory shared by the whole class.
 */
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"
#include "tests/profile/ProfileTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>

using namespace tavikp::profiletest;

namespace {

QString data(const char* name) { return tavikp::test::dataDir() + "/profile/" + name; }

// The returned array owns the bytes, so utf8(x).constData() is valid only until the end of the
// full expression. Passing it straight into a call works; storing the pointer would leave it
// dangling.
QByteArray utf8(const QString& path) { return path.toUtf8(); }

}  // namespace

// Qt Test finds the private slots through the meta-object, and a slot ending in _data supplies the
// rows for its namesake. Q_OBJECT in a .cpp file needs the .moc include at the end.
class SliceProfileForCommonTest : public QObject {
  Q_OBJECT

private:
  QTemporaryDir dir;

  // Saves the record under the given name in the shared directory and returns the bytes as read
  // back from disk, so comparisons cover the exact text written.
  QByteArray saved(SliceProfileForCommon& common, const char* name)
  {
    const QString file = dir.filePath(name);
    common.SaveSliceProfile(utf8(file).constData());
    return readFile(file);
  }

private slots:
  // Qt Test runs this first and skips the other tests if it fails, so they can rely on the
  // directory.
  void initTestCase() { QVERIFY(dir.isValid()); }

  void newRecordHoldsTheBuiltInDefaults()
  {
    SliceProfileForCommon common;
    QCOMPARE(saved(common, "defaults.ini"), readFile(data("common_defaults.ini")));
    QCOMPARE(common.ooze_shield.value, false);
    QCOMPARE(common.wipe_tower_outer_cartridge_index.value, 0);
    QCOMPARE(common.wipe_tower_inner_cartridge_index.max, 0);
  }

  void roundTripGivesTheSameBytes_data() { addLocaleRows(); }

  void roundTripGivesTheSameBytes()
  {
    QFETCH(QByteArray, locale);
    // Has to come before the load and the save, and stay alive through both, because a locale can
    // change the decimal separator used for parsing and printing numbers.
    tavikp::test::ScopedLocale scoped(locale.constData());
    QVERIFY2(scoped.available(), locale.constData());

    SliceProfileForCommon common;
    // The brace order is min, max, value, unlike the file's value, min, max. Here 5 is the
    // minimum, 6 the maximum and 7 the value; the range must survive the load.
    common.object_sink = {5, 6, 7};
    common.platform_adhesion = {1, 2, 3};
    QVERIFY(common.SetProfileDataDefault2(utf8(data("common_profile.ini")).constData()));
    QCOMPARE(saved(common, "roundtrip.ini"), readFile(data("common_profile.ini")));
    // Entries written with a value alone keep the range they had before the read.
    QCOMPARE(common.object_sink.min, 5.0);
    QCOMPARE(common.object_sink.max, 6.0);
    QCOMPARE(common.platform_adhesion.min, 1);
    QCOMPARE(common.platform_adhesion.max, 2);
  }

  void singleLineChangesOnlyItsEntry()
  {
    const QString file = dir.filePath("single.ini");
    QVERIFY(writeFile(file, "platform_adhesion(0=None,1=Skirt,2=Brim,3=Raft): 1\n"));
    SliceProfileForCommon common;
    QVERIFY(common.SetProfileDataDefault2(utf8(file).constData()));
    // The expected text is the defaults file with one value changed from 3 to 1, so a change to
    // any other entry breaks the comparison.
    QByteArray expected = readFile(data("common_defaults.ini"));
    expected.replace("platform_adhesion(0=None,1=Skirt,2=Brim,3=Raft): 3",
                     "platform_adhesion(0=None,1=Skirt,2=Brim,3=Raft): 1");
    QCOMPARE(saved(common, "single-out.ini"), expected);
  }

  void readsTheCommonKeysOfACartridgeFile()
  {
    const QByteArray path = utf8(data("cartridge_profile.ini"));
    SliceProfile cartridge;
    QVERIFY(cartridge.SetProfileDataDefault2(path.constData()));
    SliceProfileForCommon fromCartridge;
    // Gets the common entries by way of a full cartridge profile; the direct read of the same file
    // below must save to identical bytes.
    fromCartridge.GetCommonProfileFromSliceProfile(&cartridge);

    SliceProfileForCommon common;
    QVERIFY(common.SetProfileDataDefault2(path.constData()));
    QCOMPARE(saved(common, "read.ini"), saved(fromCartridge, "derived.ini"));
  }

  void rangeMessages_data()
  {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("printed");
    // The numbers are value, minimum, maximum: 0.2 is below 0.3, so the minimum message is
    // expected.
    QTest::newRow("minimum above value") << QByteArray("layer_height(mm): 0.2 0.3 0.4\n")
                                         << QByteArray("common profile error : min value - 0.3, current value - 0.2\n");
    QTest::newRow("value above maximum") << QByteArray("brim_line_count: 1000 0 999\n")
                                         << QByteArray(
                                                "common profile error : max value - 999, current value - 1000\n");
    QTest::newRow("inside the range") << QByteArray("brim_line_count: 10 0 999\n") << QByteArray();
  }

  void rangeMessages()
  {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, printed);
    const QString file = dir.filePath("range.ini");
    QVERIFY(writeFile(file, line));
    SliceProfileForCommon common;
    StdoutCapture capture;
    // A value outside its range is reported but does not fail the load, so true is expected for
    // all rows.
    QVERIFY(common.SetProfileDataDefault2(utf8(file).constData()));
    const QByteArray output = capture.text();
    const QByteArray opening = "Default profile loading complete!! " + utf8(file) + "\n\n";
    QCOMPARE(output, opening + printed);
  }

  void rangeIsStoredAsRead()
  {
    const QString file = dir.filePath("stored.ini");
    QVERIFY(writeFile(file, "layer_height(mm): 0.2 0.3 0.4\nbrim_line_count: 1000 0 999\n"));
    SliceProfileForCommon common;
    StdoutCapture capture;
    QVERIFY(common.SetProfileDataDefault2(utf8(file).constData()));
    // An out-of-range value is neither clamped nor dropped: 0.2 stays below its minimum of 0.3.
    // QCOMPARE compares doubles with a small relative tolerance.
    QCOMPARE(common.layer_height.value, 0.2);
    QCOMPARE(common.layer_height.min, 0.3);
    QCOMPARE(common.layer_height.max, 0.4);
    QCOMPARE(common.brim_line_count.value, 1000);
  }

  void emptyOrMissingFile_data()
  {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QByteArray>("printedStart");
    // An empty file counts as a successful load, a missing one as a failure; both must leave the
    // record unchanged.
    QTest::newRow("empty file") << true << true << QByteArray("Default profile loading complete!! ");
    QTest::newRow("missing file") << false << false << QByteArray("Default profile loading failure!! ");
  }

  void emptyOrMissingFile()
  {
    QFETCH(bool, exists);
    QFETCH(bool, result);
    QFETCH(QByteArray, printedStart);
    const QString file = dir.filePath(exists ? "empty.ini" : "missing.ini");
    if (exists) QVERIFY(writeFile(file, QByteArray()));
    SliceProfileForCommon common;
    common.layer_height = {0.1, 0.2, 0.15};
    // Saved before the capture starts, so the captured text covers the load alone.
    const QByteArray before = saved(common, "before.ini");
    StdoutCapture capture;
    QCOMPARE(common.SetProfileDataDefault2(utf8(file).constData()), result);
    QCOMPARE(capture.text(), printedStart + utf8(file) + "\n\n");
    QCOMPARE(saved(common, "after.ini"), before);
  }

  void layingOverAndTakingBack()
  {
    SliceProfile cartridge;
    QVERIFY(cartridge.SetProfileDataDefault2(utf8(data("cartridge_profile.ini")).constData()));
    cartridge.ooze_shield.value = true;
    // Starts with value 1 and must end as 0, so the later check cannot pass if the entry is left
    // alone.
    cartridge.wipe_tower_inner_cartridge_index = {0, 1, 1};
    // A copy by value, taken after the edits above and before the overlay, as the reference for
    // entries that must not change.
    const SliceProfile before = cartridge;

    SliceProfileForCommon common;
    QVERIFY(common.SetProfileDataDefault2(utf8(data("common_profile.ini")).constData()));
    common.wipe_tower_outer_cartridge_index = {0, 3, 2};
    common.wipe_tower_inner_cartridge_index = {0, 3, 0};
    common.SetSliceProfileDataFromCommon(&cartridge);

    // The cartridge profile now carries every common entry, ranges included ...
    const QString written = dir.filePath("laid.ini");
    cartridge.SaveSliceProfile(utf8(written).constData());
    // A fresh record reads the cartridge's saved file, so matching bytes show that the common
    // entries survived both the overlay and the save.
    SliceProfileForCommon readBack;
    QVERIFY(readBack.SetProfileDataDefault2(utf8(written).constData()));
    QCOMPARE(saved(readBack, "laid-common.ini"), readFile(data("common_profile.ini")));
    QCOMPARE(cartridge.wipe_tower_outer_cartridge_index.value, 2);
    QCOMPARE(cartridge.wipe_tower_outer_cartridge_index.max, 3);
    QCOMPARE(cartridge.wipe_tower_inner_cartridge_index.value, 0);
    // ... and nothing else changed.
    QCOMPARE(cartridge.filament_material, before.filament_material);
    QCOMPARE(cartridge.printer_speed.value, before.printer_speed.value);
    QCOMPARE(cartridge.print_temperature.max, before.print_temperature.max);
    QCOMPARE(cartridge.wall_thickness.value, before.wall_thickness.value);
    QCOMPARE(cartridge.ooze_shield.value, true);

    // The return direction: common entries are taken from the cartridge in memory, with no file in
    // between, and must again save to the reference bytes.
    SliceProfileForCommon taken;
    taken.ooze_shield.value = true;
    taken.GetCommonProfileFromSliceProfile(&cartridge);
    QCOMPARE(saved(taken, "taken.ini"), readFile(data("common_profile.ini")));
    QCOMPARE(taken.wipe_tower_outer_cartridge_index.value, 2);
    QCOMPARE(taken.ooze_shield.value, true);
  }
};

TAVIKP_REGISTER_TEST(SliceProfileForCommonTest);
#include "SliceProfileForCommonTest.moc"
