/*
 * Checks how SliceProfile turns text into settings and back, at three levels. The lowest feeds
 * single value texts to SetProfileData and getProfileValue, the next reads whole files through
 * SetProfileDataDefault2, which fills in the built-in defaults before applying the lines, and the
 * last saves a record and compares or rereads the bytes. Output on the console is part of the
 * expected result in several tests, so a StdoutCapture stands before those calls. The tests share
 * one temporary folder and keep apart by using different file names in it, while the model name in
 * Profile::params is global and has to be cleared after use.
 */
#include "common/PathFinder.h"
#include "profile/Profile.h"
#include "profile/SliceProfile.h"
#include "tests/profile/ProfileTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace tavikp::profiletest;

namespace {

// Serves both as the input of reads and as the expected bytes of a save, so a change to the
// written format needs a new reference file.
QString golden() { return tavikp::test::dataDir() + "/profile/cartridge_profile.ini"; }

// Saves and reads back in one step, so that a test compares what reached the disk and not what the
// record holds in memory.
QByteArray saved(SliceProfile& profile, const QString& path)
{
  profile.SaveSliceProfile(path.toUtf8().constData());
  return readFile(path);
}

}  // namespace

class SliceProfileTest : public QObject {
  Q_OBJECT

private:
  // Lives as long as the test object and is removed with it. A file written by one test is still
  // there for the next, so a new test needs a file name of its own.
  QTemporaryDir dir;
  QString path(const QString& name) const { return dir.filePath(name); }

private slots:
  // Runs once before the other slots. Qt Test skips the rest when it fails, so no later test works
  // with an unusable folder.
  void initTestCase()
  {
    openLog();
    QVERIFY(dir.isValid());
  }

  // A fresh record holds zeros and empty texts, not the built-in defaults: layer_height is 0 here
  // and becomes 0.4 only through a default fill or a read.
  void constructionLeavesEverythingZero()
  {
    const SliceProfile profile;
    QCOMPARE(profile.custom_profile, false);
    QVERIFY(profile.profile_name.isEmpty());
    QVERIFY(profile.filament_material.isEmpty());
    QCOMPARE(profile.layer_height.value, 0.0);
    QCOMPARE(profile.support_horizontal_expansion.max, 0.0);
    QCOMPARE(profile.retraction_enable.value, false);
  }

  // The text order is value, minimum, maximum, while the entry's own order is minimum, maximum,
  // value. In the switch rows the value column stands for true or false and the two range columns
  // are not compared.
  void valueTextIntoEntry_data()
  {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<QByteArray>("printed");
    // Every entry starts as value 9, minimum 7, maximum 8 (switches as true), so what a
    // text leaves alone stays visible.
    QTest::newRow("value alone keeps the range") << "D" << QByteArray("0.2") << 0.2 << 7.0 << 8.0 << QByteArray();
    // Bounds are taken as a pair. Storing the 0.1 alone would leave the minimum 0.1 beside the old
    // maximum 8.
    QTest::newRow("second token without a third is ignored")
        << "D" << QByteArray("0.2 0.1") << 0.2 << 7.0 << 8.0 << QByteArray();
    // The range check reports and does not clamp: the value stays 0.2 although the minimum is 0.3.
    QTest::newRow("minimum above value is stored and printed")
        << "D" << QByteArray("0.2 0.3 0.4") << 0.2 << 0.3 << 0.4
        << QByteArray("profile error : min value - 0.3, current value - 0.2\n");
    QTest::newRow("value above maximum is stored and printed")
        << "D" << QByteArray("5 0 3") << 5.0 << 0.0 << 3.0
        << QByteArray("profile error : max value - 3, current value - 5\n");
    // The messages repeat the tokens and not the parsed numbers, hence 5.0 here where the row
    // above prints 5.
    QTest::newRow("both messages, texts as read") << "D" << QByteArray("5.0 9 3") << 5.0 << 9.0 << 3.0
                                                  << QByteArray(
                                                         "profile error : min value - 9, current value - 5.0\n"
                                                         "profile error : max value - 3, current value - 5.0\n");
    // An empty text differs from an unreadable one: this leaves the 9 in place, while abc further
    // down overwrites it with 0.
    QTest::newRow("empty text changes nothing") << "D" << QByteArray("") << 9.0 << 7.0 << 8.0 << QByteArray();
    QTest::newRow("white space alone changes nothing")
        << "D" << QByteArray(" \t \r") << 9.0 << 7.0 << 8.0 << QByteArray();
    QTest::newRow("leading white space is skipped")
        << "D" << QByteArray("  0.5 0 1") << 0.5 << 0.0 << 1.0 << QByteArray();
    QTest::newRow("tokens after the third are ignored")
        << "D" << QByteArray("1 0 2 99") << 1.0 << 0.0 << 2.0 << QByteArray();
    QTest::newRow("exponent") << "D" << QByteArray("1e+06") << 1e6 << 7.0 << 8.0 << QByteArray();
    QTest::newRow("plus sign") << "D" << QByteArray("+5") << 5.0 << 7.0 << 8.0 << QByteArray();
    // A token has to be a number as a whole. There is no reading up to the first bad character, so
    // 0.2mm and 0,2 give 0 and not 0.2 or 0.
    QTest::newRow("no number gives 0") << "D" << QByteArray("abc") << 0.0 << 7.0 << 8.0 << QByteArray();
    QTest::newRow("number with trailing text gives 0")
        << "D" << QByteArray("0.2mm") << 0.0 << 7.0 << 8.0 << QByteArray();
    QTest::newRow("comma decimal is no number") << "D" << QByteArray("0,2") << 0.0 << 7.0 << 8.0 << QByteArray();
    QTest::newRow("infinity is no number") << "D" << QByteArray("inf") << 0.0 << 7.0 << 8.0 << QByteArray();
    // A bad value does not stop the rest of the text: the value becomes 0, yet the bounds 0 and 1
    // are still stored.
    QTest::newRow("nan is no number") << "D" << QByteArray("nan 0 1") << 0.0 << 0.0 << 1.0 << QByteArray();
    // This row and the next mark the length limit of a token. One more trailing zero, which does
    // not change the number, turns the result from 0.25 into 0.
    QTest::newRow("31-character token is read")
        << "D" << QByteArray("0.25000000000000000000000000000") << 0.25 << 7.0 << 8.0 << QByteArray();
    QTest::newRow("overlong token is no number")
        << "D" << QByteArray("0.250000000000000000000000000000") << 0.0 << 7.0 << 8.0 << QByteArray();
    QTest::newRow("integer with range") << "I" << QByteArray("20 0 100") << 20.0 << 0.0 << 100.0 << QByteArray();
    // An integer entry does not cut a decimal down to 15; the token fails as a whole and gives 0,
    // with the range still taken over.
    QTest::newRow("integer from a decimal gives 0")
        << "I" << QByteArray("15.5 0 100") << 0.0 << 0.0 << 100.0 << QByteArray();
    // The number is above 2147483647, the largest 32-bit integer. The result is 0, not a wrapped
    // or capped number.
    QTest::newRow("integer beyond 32 bits gives 0")
        << "I" << QByteArray("99999999999") << 0.0 << 7.0 << 8.0 << QByteArray();
    QTest::newRow("integer range message") << "I" << QByteArray("1000 0 999") << 1000.0 << 0.0 << 999.0
                                           << QByteArray("profile error : max value - 999, current value - 1000\n");
    // A switch is read as a number and is true for a number other than 0, which is why 2 is true
    // and the word true, being no number, is false.
    QTest::newRow("switch 2 is true") << "B" << QByteArray("2") << 1.0 << 0.0 << 0.0 << QByteArray();
    QTest::newRow("switch word true is false") << "B" << QByteArray("true") << 0.0 << 0.0 << 0.0 << QByteArray();
    QTest::newRow("switch 0 is false") << "B" << QByteArray("0") << 0.0 << 0.0 << 0.0 << QByteArray();
    // The value 1 lies above the maximum 0, which would print a message for a number entry; a
    // switch has no bounds to compare with.
    QTest::newRow("switch with three tokens, no range check")
        << "B" << QByteArray("1 0 0") << 1.0 << 0.0 << 0.0 << QByteArray();
    QTest::newRow("switch empty text stays") << "B" << QByteArray("") << 1.0 << 0.0 << 0.0 << QByteArray();
  }

  // The kind picks the entry type and with it the overload of SetProfileData. The capture has to
  // exist before that call, or the range messages would go past it.
  void valueTextIntoEntry()
  {
    QFETCH(QString, kind);
    QFETCH(QByteArray, text);
    QFETCH(double, value);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(QByteArray, printed);

    StdoutCapture capture;
    if (kind == "D") {
      // Minimum 7, maximum 8, value 9. The value lies outside its own range from the start, yet no
      // message is expected when a text leaves the bounds alone: the check belongs to texts that
      // give a range.
      ProfileDataD entry{7, 8, 9};
      SliceProfile::SetProfileData(&entry, text.toStdString());
      const QByteArray output = capture.text();
      QCOMPARE(entry.value, value);
      QCOMPARE(entry.min, min);
      QCOMPARE(entry.max, max);
      QCOMPARE(output, printed);
    } else if (kind == "I") {
      ProfileDataI entry{7, 8, 9};
      SliceProfile::SetProfileData(&entry, text.toStdString());
      const QByteArray output = capture.text();
      // Integers are compared as double because the number rows of both kinds share the same
      // columns.
      QCOMPARE(double(entry.value), value);
      QCOMPARE(double(entry.min), min);
      QCOMPARE(double(entry.max), max);
      QCOMPARE(output, printed);
    } else {
      ProfileDataB entry{true};
      SliceProfile::SetProfileData(&entry, text.toStdString());
      QCOMPARE(capture.text(), printed);
      QCOMPARE(entry.value, value != 0);
    }
  }

  // Whether an entry has a range is decided by the entry: three tokens give one unless
  // they make the range 0 to 0, fewer leave none, whatever the entry held.
  void entryHasTheRangeItsTextGives_data()
  {
    // The flag does not follow from one bound being 0: -6 -10 0 ends at 0 and still has a range,
    // while 205 0 0 has none because both bounds are 0.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("hasRange");
    // Gives ten rows, the same five texts for the double and the integer entry, so the two
    // overloads cannot drift apart unnoticed.
    for (const QString kind : {"D", "I"}) {
      QTest::addRow("%s, value and range", qPrintable(kind)) << kind << QByteArray("205 160 260") << true;
      QTest::addRow("%s, range 0 to 0", qPrintable(kind)) << kind << QByteArray("205 0 0") << false;
      QTest::addRow("%s, range ending at 0", qPrintable(kind)) << kind << QByteArray("-6 -10 0") << true;
      QTest::addRow("%s, value alone", qPrintable(kind)) << kind << QByteArray("205") << false;
      QTest::addRow("%s, value and one bound", qPrintable(kind)) << kind << QByteArray("205 160") << false;
    }
  }

  // The entry gets the range 150 to 250 first, so a text such as 205 has to take a range away and
  // not merely fail to add one. The bounds may keep their numbers, as valueTextIntoEntry shows, so
  // hasRange() has to be asked instead of comparing them.
  void entryHasTheRangeItsTextGives()
  {
    QFETCH(QString, kind);
    QFETCH(QByteArray, text);
    QFETCH(bool, hasRange);
    StdoutCapture capture;
    if (kind == "D") {
      ProfileDataD entry;
      entry.setRange(150, 250);
      SliceProfile::SetProfileData(&entry, text.toStdString());
      QCOMPARE(entry.hasRange(), hasRange);
    } else {
      ProfileDataI entry;
      entry.setRange(150, 250);
      SliceProfile::SetProfileData(&entry, text.toStdString());
      QCOMPARE(entry.hasRange(), hasRange);
    }
  }

  // The split function writes through pointers, and a null pointer leaves that part out.
  void splitWithoutRangeTexts()
  {
    QString value = "old", min = "old min";
    StdoutCapture capture;
    // The minimum 9 is above the value 5 and would print a message if both limits were asked for.
    // The parts come back as texts, without conversion to numbers.
    SliceProfile::getProfileValue("5 9 3", &value, &min, nullptr);
    QCOMPARE(capture.text(), QByteArray());  // no range check without both limits
    QCOMPARE(value, QString("5"));
    QCOMPARE(min, QString("9"));
  }

  // Blanks and the carriage return go at the ends only; the two blanks inside the name stay. The
  // bytes C3 84 are one UTF-8 letter and must come back as one character.
  void textValueIsTrimmed()
  {
    QString name;
    SliceProfile::SetProfileData(&name, "  My  Profile \xC3\x84\r");
    QCOMPARE(name, QString::fromUtf8("My  Profile \xC3\x84"));
  }

  // Default filling replaces values but, in general, not ranges, and it leaves fields without a
  // built-in default as they were.
  void defaultsKeepLoadedRanges()
  {
    SliceProfile profile;
    // Minimum 0.05, maximum 0.4, value 0.3. Only the 0.3 changes, to the default 0.4.
    profile.layer_height = {0.05, 0.4, 0.3};
    profile.support_horizontal_expansion = {1, 2, 3};
    profile.skin_outline.value = true;
    profile.raft_base_speed = {5, 100, 17};
    profile.SetProfileDataDefault();
    QCOMPARE(profile.layer_height.value, 0.4);
    QCOMPARE(profile.layer_height.min, 0.05);
    QCOMPARE(profile.layer_height.max, 0.4);
    QCOMPARE(profile.support_horizontal_expansion.value, 0.8);
    // This field is the exception among those checked here: its default brings its own range, so
    // the loaded bounds 1 and 2 give way to 0 and 5.
    QCOMPARE(profile.support_horizontal_expansion.min, 0.0);
    QCOMPARE(profile.support_horizontal_expansion.max, 5.0);
    QCOMPARE(profile.skin_outline.value, true);     // no built-in default
    QCOMPARE(profile.raft_base_speed.value, 17.0);  // no built-in default
    QCOMPARE(profile.profile_name, QString("Unknown Profile"));
    QCOMPARE(profile.filament_material, QString("PLA"));
    QCOMPARE(profile.custom_profile, true);
    QCOMPARE(profile.platform_adhesion.value, 2);
    QCOMPARE(profile.toolchange_extra_restart_amount.value, -0.5);
  }

  void roundTripGivesTheSameBytes_data() { addLocaleRows(); }

  // Reads the reference file and saves it under several locales. A decimal comma in either
  // direction would turn 0.125 into another value or other bytes.
  void roundTripGivesTheSameBytes()
  {
    QFETCH(QByteArray, locale);
    // Has to outlive both the read and the save, since the destructor ends the locale's effect.
    tavikp::test::ScopedLocale scoped(locale.constData());
    QVERIFY2(scoped.available(), locale.constData());

    SliceProfile profile;
    // Set before the read, which would overwrite it if the field had a default or a line in the
    // file. The final byte comparison also shows that the writer adds no line for it.
    profile.wipe_tower_outer_cartridge_index = {0, 1, 1};
    QVERIFY(profile.SetProfileDataDefault2(golden().toUtf8().constData()));
    QCOMPARE(profile.layer_height.value, 0.125);
    QCOMPARE(profile.layer_height.min, -1.0);
    QCOMPARE(profile.layer_height.max, 1000.5);
    QCOMPARE(profile.wall_thickness.value, 1e6);
    QCOMPARE(profile.toolchange_extra_restart_amount.value, -0.5);
    QCOMPARE(profile.support_fill_rate.max, 190);
    QCOMPARE(profile.filament_material, QString("PETG"));
    QCOMPARE(profile.profile_name, QString("Golden Test Profile"));
    QCOMPARE(profile.wipe_tower_outer_cartridge_index.value, 1);  // no key: kept

    // Compares whole files, so the order of the keys, the number format, the ranges and the line
    // ends are checked together with the values.
    QCOMPARE(saved(profile, path("roundtrip.ini")), readFile(golden()));
  }

  // A row that expects the default shows that its line was passed over. The content may hold
  // several lines, but the row looks at a single field.
  void readerLines_data()
  {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    // Defaults after a read: layer_height 0.4, fill_density 15, support_cartridge_index
    // 0, ooze_shield false; ranges keep the record's earlier 0.
    QTest::newRow("key that begins with a name")
        << QByteArray("layer_height_extra(mm): 7\n") << "layer_height" << 7.0 << 0.0 << 0.0;
    // A name has to begin at the first byte of the line, so one blank is enough to hide it. The
    // row above shows the other side: what follows the name up to the colon is not compared.
    QTest::newRow("blank before the key")
        << QByteArray(" layer_height(mm): 7\n") << "layer_height" << 0.4 << 0.0 << 0.0;
    // The mark puts three bytes in front of the first name, which then no longer matches. The next
    // row reads the same content and shows that the damage ends with that line.
    QTest::newRow("byte-order mark loses the first line")
        << QByteArray("\xEF\xBB\xBFlayer_height(mm): 7\nfill_density(%): 30\n") << "layer_height" << 0.4 << 0.0 << 0.0;
    QTest::newRow("second line after a byte-order mark")
        << QByteArray("\xEF\xBB\xBFlayer_height(mm): 7\nfill_density(%): 30\n") << "fill_density" << 30.0 << 0.0 << 0.0;
    // The value 15 is also the default, so the maximum of 100 is what proves that the line was
    // read. A reader that skipped one character after the colon would give 5.
    QTest::newRow("no blank after the colon keeps the first digit")
        << QByteArray("fill_density(%):15 0 100\n") << "fill_density" << 15.0 << 0.0 << 100.0;
    QTest::newRow("no blank after a key without legend")
        << QByteArray("support_cartridge_index:1\n") << "support_cartridge_index" << 1.0 << 0.0 << 0.0;
    QTest::newRow("two blanks after the colon")
        << QByteArray("fill_density(%):  25 0 100\n") << "fill_density" << 25.0 << 0.0 << 100.0;
    QTest::newRow("blank before the colon")
        << QByteArray("support_cartridge_index : 1\n") << "support_cartridge_index" << 1.0 << 0.0 << 0.0;
    QTest::newRow("carriage returns") << QByteArray("layer_height(mm): 0.3 0.1 0.4\r\n") << "layer_height" << 0.3 << 0.1
                                      << 0.4;
    // The later line replaces the value of the earlier one; there is no error for a repeated key.
    QTest::newRow("later line wins") << QByteArray("layer_height(mm): 0.3\nlayer_height(mm): 0.1\n") << "layer_height"
                                     << 0.1 << 0.0 << 0.0;
    QTest::newRow("case of the name counts")
        << QByteArray("Layer_height(mm): 0.3\n") << "layer_height" << 0.4 << 0.0 << 0.0;
    QTest::newRow("line without colon or blank") << QByteArray("layer_height\n") << "layer_height" << 0.4 << 0.0 << 0.0;
    // A key without a value leaves the default of 0.4 in place, where an unreadable value would
    // have given 0.
    QTest::newRow("line ends after the colon")
        << QByteArray("layer_height(mm):") << "layer_height" << 0.4 << 0.0 << 0.0;
    QTest::newRow("last line without line feed")
        << QByteArray("fill_density(%): 22 0 50") << "fill_density" << 22.0 << 0.0 << 50.0;
    QTest::newRow("ooze shield is read") << QByteArray("ooze_shield: 1\n") << "ooze_shield" << 1.0 << 0.0 << 0.0;
    QTest::newRow("comment line") << QByteArray("# layer_height(mm): 7\n") << "layer_height" << 0.4 << 0.0 << 0.0;
  }

  // Field types differ, so the chosen field is first brought into one double entry and the three
  // comparisons serve for all rows.
  void readerLines()
  {
    QFETCH(QByteArray, content);
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(double, min);
    QFETCH(double, max);
    const QString file = path("lines.ini");
    QVERIFY(writeFile(file, content));
    SliceProfile profile;
    QVERIFY(profile.SetProfileDataDefault2(file.toUtf8().constData()));
    ProfileDataD entry;
    // The integer and switch fields are wrapped with bounds of 0, so for those rows the minimum
    // and maximum columns must be 0 as well.
    if (field == "layer_height")
      entry = profile.layer_height;
    else if (field == "fill_density")
      entry = profile.fill_density;
    else if (field == "support_cartridge_index")
      entry = {0, 0, double(profile.support_cartridge_index.value)};
    else if (field == "ooze_shield")
      entry = {0, 0, profile.ooze_shield.value ? 1.0 : 0.0};
    QCOMPARE(entry.value, value);
    QCOMPARE(entry.min, min);
    QCOMPARE(entry.max, max);
  }

  // The setting is read but not saved, so a profile that goes through a save and a read comes back
  // with the switch at its default, false.
  void oozeShieldIsNotWritten()
  {
    const QString file = path("ooze.ini");
    QVERIFY(writeFile(file, "ooze_shield: 1\n"));
    SliceProfile profile;
    QVERIFY(profile.SetProfileDataDefault2(file.toUtf8().constData()));
    QVERIFY(profile.ooze_shield.value);
    QVERIFY(!saved(profile, path("ooze-out.ini")).contains("ooze_shield"));
  }

  // An empty file counts as read: the result is true and the record holds the defaults. The
  // console text starts with the path and then lists the settings.
  void emptyFileGivesDefaults()
  {
    const QString file = path("empty.ini");
    QVERIFY(writeFile(file, QByteArray()));
    SliceProfile profile;
    StdoutCapture capture;
    QVERIFY(profile.SetProfileDataDefault2(file.toUtf8().constData()));
    const QByteArray output = capture.text();
    QVERIFY(output.startsWith("Default profile loading complete!!" + file.toUtf8() + "\n\n"));
    QVERIFY(output.contains(" filament_material : PLA\n"));
    QCOMPARE(profile.profile_name, QString("Unknown Profile"));
    QCOMPARE(profile.layer_height.value, 0.4);
  }

  // A false result does not mean an untouched record. The layer height of 0.1 is replaced by 0.4,
  // so a caller that wants to keep its values has to copy them first.
  void missingFileGivesDefaultsAndFalse()
  {
    const QString file = path("no such file.ini");
    SliceProfile profile;
    profile.layer_height.value = 0.1;
    StdoutCapture capture;
    QVERIFY(!profile.SetProfileDataDefault2(file.toUtf8().constData()));
    QCOMPARE(capture.text(), "Default profile loading failure!!" + file.toUtf8() + "\n\n");
    QCOMPARE(profile.layer_height.value, 0.4);
    QCOMPARE(profile.custom_profile, true);
  }

  // A refused file leaves the default layer height of 0.4, even in rows where its long line names
  // another value such as 0.3.
  void badFilesNeverCrash_data()
  {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("read");  // else refused for a line longer than any setting needs
    QTest::addColumn<double>("layerHeight");
    // The fixed seed gives the same bytes on each run. That matters because the binary rows expect
    // a successful read, which needs line feeds often enough to keep the lines within the length
    // limit.
    QRandomGenerator random(7);
    QByteArray binary(64 * 1024, '\0');
    for (char& c : binary) c = char(random.bounded(256));
    const QByteArray full = readFile(golden());
    QByteArray overlong;
    // Keeps the real keys and gives each a value of 5000 digits and a second token of 40, so the
    // long lines begin with names the reader knows.
    for (const QByteArray& line : full.split('\n')) {
      const int colon = line.indexOf(':');
      if (colon > 0) overlong += line.left(colon + 1) + ' ' + QByteArray(5000, '9') + ' ' + QByteArray(40, '1') + '\n';
    }
    QTest::newRow("binary") << binary << true << 0.4;
    QTest::newRow("binary after a good line") << QByteArray("layer_height(mm): 0.3\n") + binary << true << 0.3;
    // Cuts eight bytes into the name fill_density. The layer height stands before the cut and
    // keeps its 0.125 from the reference file.
    QTest::newRow("truncated in the middle of a line") << full.left(full.indexOf("fill_density") + 8) << true << 0.125;
    // The zero byte spoils the number, so the value is 0, neither the 0.3 before it nor the
    // default 0.4.
    QTest::newRow("zero byte inside a value") << QByteArray("layer_height(mm): 0.3") + '\0' + " 1 2\n" << true << 0.0;
    QTest::newRow("one long line") << QByteArray(1 << 20, 'x') << false << 0.4;
    QTest::newRow("overlong tokens on every key") << overlong << false << 0.4;
    // The text before the padding has 22 bytes, so the line has 4096 without its line end. The
    // carriage return does not count, or this row would be refused like the next.
    QTest::newRow("line of 4096 bytes") << "layer_height(mm): 0.3 " + QByteArray(4096 - 22, ' ') + "\r\n"
                                        << true << 0.3;
    QTest::newRow("line of 4097 bytes") << "layer_height(mm): 0.3 " + QByteArray(4097 - 22, ' ') + "\n" << false << 0.4;
    // The limit also holds for a last line that no line feed ends, so the check cannot wait for
    // one.
    QTest::newRow("last line of 4097 bytes without a line end")
        << "fill_density(%): 20\nlayer_height(mm): 0.3 " + QByteArray(4097 - 22, ' ') << false << 0.4;
    // An empty key must match no setting, although an empty text is a beginning of every name.
    QTest::newRow("key and colon only") << QByteArray(":\n:\n: \n") << true << 0.4;
  }

  // The return value and the refusal kind have to agree: a file that is read reports None, a
  // refused one reports LongLine.
  void badFilesNeverCrash()
  {
    QFETCH(QByteArray, content);
    QFETCH(bool, read);
    QFETCH(double, layerHeight);
    const QString file = path("bad.ini");
    QVERIFY(writeFile(file, content));
    SliceProfile profile;
    StdoutCapture capture;
    SliceProfile::ReadReport report;
    QCOMPARE(profile.SetProfileDataDefault2(file.toUtf8().constData(), &report), read);
    capture.text();
    QCOMPARE(profile.layer_height.value, layerHeight);
    QCOMPARE(report.refusal.kind, read ? KeyFileFormat::Refusal::Kind::None : KeyFileFormat::Refusal::Kind::LongLine);
    // The start of the long line tells its setting.
    if (!read)
      QVERIFY(QByteArray::fromStdString(report.refusal.start).startsWith(content.left(5)) ||
              content.contains("\n" + QByteArray::fromStdString(report.refusal.start)));
  }

  // Only a regular file is read: a folder reads as nothing, and a pipe would wait for a
  // writer for ever.
  void folderIsNoProfile()
  {
    SliceProfile profile;
    StdoutCapture capture;
    SliceProfile::ReadReport report;
    QVERIFY(!profile.SetProfileDataDefault2(dir.path().toUtf8().constData(), &report));
    QCOMPARE(report.refusal.kind, KeyFileFormat::Refusal::Kind::NotRegular);
  }

  // Nobody opens the pipe for writing, so a reader that opened it in the usual way would make this
  // test hang instead of fail.
  void pipeIsNoProfile()
  {
    const QString pipe = path("pipe.ini");
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    SliceProfile profile;
    StdoutCapture capture;
    SliceProfile::ReadReport report;
    QVERIFY(!profile.SetProfileDataDefault2(pipe.toUtf8().constData(), &report));
    QCOMPARE(report.refusal.kind, KeyFileFormat::Refusal::Kind::NotRegular);
    QFile::remove(pipe);
  }

  // A key without a built-in default that a file leaves out keeps the value of the profile
  // read before; a record never read into has none, which the read reports.
  void keyWithoutDefaultKeepsTheEarlierValue()
  {
    // Builds the reference file without its raft_base_speed line. The empty piece that split
    // leaves after the last line feed is dropped, or it would add a blank line.
    const QByteArray full = readFile(golden());
    QByteArray lacking;
    for (const QByteArray& line : full.split('\n'))
      if (!line.startsWith("raft_base_speed") && !line.isEmpty()) lacking += line + '\n';
    const QString file = path("lacking.ini");
    QVERIFY(writeFile(file, lacking));
    // First stage: the record is new, so the missing key has no earlier value to fall back on and
    // is listed under withoutValue.
    SliceProfile profile;
    StdoutCapture capture;
    SliceProfile::ReadReport report;
    QVERIFY(profile.SetProfileDataDefault2(file.toUtf8().constData(), &report));
    QCOMPARE(report.withoutValue, std::vector<std::string>{"raft_base_speed"});
    QVERIFY(report.keptEarlier.empty());
    QVERIFY(!profile.keysWithoutDefaultRead);

    // Second stage: a full file gives the key a value. The same report object is used again, so
    // the read has to empty the lists of the stage before.
    QVERIFY(profile.SetProfileDataDefault2(golden().toUtf8().constData(), &report));
    QVERIFY(report.withoutValue.empty());
    QVERIFY(profile.keysWithoutDefaultRead);
    const double earlier = profile.raft_base_speed.value;
    // Guards the comparison below: with an earlier value of 0, a record that lost its value would
    // look the same as one that kept it.
    QVERIFY(earlier > 0);
    // Third stage: the file that lacks the key is read over the full record, and the key moves
    // from withoutValue to keptEarlier.
    QVERIFY(profile.SetProfileDataDefault2(file.toUtf8().constData(), &report));
    QCOMPARE(report.keptEarlier, std::vector<std::string>{"raft_base_speed"});
    QVERIFY(report.withoutValue.empty());
    QCOMPARE(profile.raft_base_speed.value, earlier);
    // A copy carries what its record was read from.
    SliceProfile copy = profile;
    QVERIFY(copy.SetProfileDataDefault2(file.toUtf8().constData(), &report));
    QCOMPARE(report.keptEarlier, std::vector<std::string>{"raft_base_speed"});
  }

  // The flag is false only for a name found among the standard profiles. The custom list does not
  // decide against it: ABS Standard stands there too and still counts as standard.
  void customFlagFromTheProfileLists_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("custom");
    QTest::newRow("standard profile") << "PLA Standard" << false;
    QTest::newRow("custom profile") << "My PLA" << true;
    QTest::newRow("standard name repeated in the custom list") << "ABS Standard" << false;
    QTest::newRow("listed nowhere") << "Nobody's Profile" << true;
    // The entry has visible set to N in the list written by the test, so its name ends up as
    // custom, just like one that is listed nowhere.
    QTest::newRow("hidden standard entry is not looked at") << "Hidden One" << true;
    QTest::newRow("name compared exactly") << "pla standard" << true;
    QTest::newRow("empty name makes no lookup") << "" << true;
  }

  // The lists are looked up in the data folder under the model's name, so the folder, the model
  // name and the file all have to be in place before the read.
  void customFlagFromTheProfileLists()
  {
    QFETCH(QString, name);
    QFETCH(bool, custom);
    // Declared before the ScopedInstance that points to it, so the folder is removed only after
    // the instance has gone.
    QTemporaryDir data;
    PathFinder::ScopedInstance dataFolder(data.path());
    Profile::params[1] = "TP-100";
    QVERIFY(QDir().mkpath(data.path() + "/TP-100"));
    QVERIFY(writeFile(data.path() + "/TP-100/profile_list.xml",
                      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<profiles>\n"
                      " <standard><profile><name>Hidden One</name><visible>N</visible></profile></standard>\n"
                      " <custom>\n  <profile><name>My PLA</name><fileLocation>My PLA.ini</fileLocation></profile>\n"
                      "  <profile><name>ABS Standard</name><fileLocation>ABS Standard.ini</fileLocation></profile>\n"
                      " </custom>\n</profiles>\n"));
    const QString file = path("named.ini");
    QVERIFY(writeFile(file, "profile_name: " + name.toUtf8() + "\n"));
    SliceProfile profile;
    QVERIFY(profile.SetProfileDataDefault2(file.toUtf8().constData()));
    // The model name is global. It is cleared before the comparisons because a failed QCOMPARE
    // leaves the function at once and would pass the name on to later tests.
    Profile::params[1].clear();
    QCOMPARE(profile.profile_name, name);
    QCOMPARE(profile.custom_profile, custom);
  }

  // The format has one setting per line, so a line break inside a text would cut the value and
  // start a bogus line. Breaks inside a text become blanks and those at its end are dropped.
  void writtenTextsStayOnTheirLine()
  {
    SliceProfile profile;
    profile.SetProfileDataDefault();
    profile.profile_name = "Two\nLines\r";
    profile.filament_material = "PLA\n";
    const QByteArray bytes = saved(profile, path("lines-out.ini"));
    // One line feed for each written line. If the two line feeds in the texts got through, the
    // count would be 103. A setting added to the writer changes this number.
    QCOMPARE(bytes.count('\n'), 101);
    SliceProfile back;
    QVERIFY(back.SetProfileDataDefault2(path("lines-out.ini").toUtf8().constData()));
    QCOMPARE(back.profile_name, QString("Two Lines"));
    QCOMPARE(back.filament_material, QString("PLA"));
  }

  // The old content is filler that is no valid setting, so remains of it would show at the start
  // or the end of the file. The folder listing shows that no helper file stays beside the saved
  // one.
  void saveReplacesTheWholeFileAndLeavesNothingBehind()
  {
    QTemporaryDir folder;
    const QString file = folder.filePath("recent.ini");
    QVERIFY(writeFile(file, QByteArray(20000, 'x')));
    SliceProfile profile;
    profile.SetProfileDataDefault();
    const QByteArray bytes = saved(profile, file);
    // A built-in default has no range, and is written without one.
    QVERIFY(bytes.startsWith("layer_height(mm): 0.4\n"));
    QVERIFY(bytes.endsWith("profile_name: Unknown Profile\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"recent.ini"});
  }

  // Saving does not create folders. The call has no result to check, so the test looks for the
  // file itself.
  void saveIntoMissingFolderWritesNothing()
  {
    const QString file = path("missing/sub/profile.ini");
    SliceProfile profile;
    profile.SaveSliceProfile(file.toUtf8().constData());
    QVERIFY(!QFileInfo::exists(file));
  }
};

TAVIKP_REGISTER_TEST(SliceProfileTest);
#include "SliceProfileTest.moc"
