/*
 * Tests how machine settings files are read and saved, how built-in defaults are applied, and how
 * start and end G-code is loaded and checked. Settings tests write a small file into a temporary
 * folder, run the reader on a MachineData and compare the fields; the saving, defaults and
 * start/end tests work through the shared Profile::machineProfile instead. Many tests are pairs: a
 * _data slot lists rows and the slot of the same name runs once per row. The log must be opened in
 * initTestCase first, because later tests search its text.
 */
#include "profile/MachineData.h"
#include "profile/MachineProfile.h"
#include "profile/Profile.h"
#include "tests/profile/ProfileTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>

using namespace tavikp::profiletest;

namespace {

// The reference file serves two tests: its first 300 bytes are the truncated input, and the round
// trip must reproduce it byte for byte. An edit to it has to keep the exact layout the saver
// writes and the values the round trip checks.
QString golden() { return tavikp::test::dataDir() + "/profile/machine_setting_value.ini"; }

}  // namespace

// Qt Test runs the private slots in order of declaration, initTestCase ahead of the rest. The
// helpers stay outside that section, otherwise they could be taken for tests.
class MachineProfileTest : public QObject {
  Q_OBJECT

private:
  // One folder for the whole run, deleted with its contents when the test object goes. Tests keep
  // apart by file name; missing.ini and none.ini must never be created here, since two tests
  // depend on their absence.
  QTemporaryDir dir;

  // Reads content as a machine file into a record that holds 11 / 12 / 13 (value,
  // minimum, maximum) in machine_width, extruder_count and machine_max_feedrate_X.
  MachineData read(const QByteArray& content, bool* result = nullptr)
  {
    MachineData data;
    // The braces fill minimum, maximum, value in that order, so the value is 11. The three numbers
    // differ from each other and from 0, which lets a row tell a field left alone (11, 12, 13)
    // from one that was overwritten or cleared.
    data.machine_width = {12, 13, 11};
    data.extruder_count = {12, 13, 11};
    data.machine_max_feedrate_X = {12, 13, 11};
    // A text row that expects "before" states that the reader left the name alone.
    data.machine_model = "before";
    const QString file = dir.filePath("machine.ini");
    writeFile(file, content);
    // The reader prints to standard output; this object holds that back until the helper returns.
    StdoutCapture quiet;
    // The UTF-8 copy of the path is a temporary that lives until the end of this full expression,
    // so its constData() pointer is valid for the call but must not be kept in a variable
    // beforehand.
    const bool ok = MachineProfile().SetMachineDataDefault2(file.toUtf8().constData(), &data);
    if (result) *result = ok;
    return data;
  }

private slots:
  void initTestCase()
  {
    openLog();
    // A failure in initTestCase makes Qt Test skip the remaining tests, so none runs without a
    // folder to write to.
    QVERIFY(dir.isValid());
  }

  // Rows give the file's text, the field to look at and its expected value, minimum and maximum.
  // Only the three fields seeded in read() can show 12 and 13 as a kept range; the others start
  // from MachineData's own defaults.
  void readsLines_data()
  {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    // Two tokens, key and value: the seeded range 12 to 13 is replaced by 0 and 0, not kept.
    QTest::newRow("single value clears the range")
        << QByteArray("extruder_count: 2\n") << "extruder_count" << 2.0 << 0.0 << 0.0;
    // Four tokens, key, value, minimum and maximum, are what it takes to set a range.
    QTest::newRow("value and range") << QByteArray("extruder_count: 2 1 2\n") << "extruder_count" << 2.0 << 1.0 << 2.0;
    // With one number missing the range is incomplete, so the 1 is dropped and both limits become
    // 0.
    QTest::newRow("three tokens count as a value alone")
        << QByteArray("extruder_count: 2 1\n") << "extruder_count" << 2.0 << 0.0 << 0.0;
    // This setting takes nothing but its value from the file: 600 is stored, 0 and 1000 are
    // ignored, and the seeded 12 and 13 stay.
    QTest::newRow("value-only entry keeps its range")
        << QByteArray("machine_max_feedrate_X: 600 0 1000\n") << "machine_max_feedrate_X" << 600.0 << 12.0 << 13.0;
    QTest::newRow("integer truncated toward zero")
        << QByteArray("machine_width(mm): 210.9\n") << "machine_width" << 210.0 << 0.0 << 0.0;
    // Rounding down would give -4 here; truncation gives -3.
    QTest::newRow("negative truncated toward zero")
        << QByteArray("machine_width(mm): -3.7\n") << "machine_width" << -3.0 << 0.0 << 0.0;
    // 1e12 is far above 2147483647, the largest 32-bit integer, and is stored as 0 rather than
    // clamped. As the field started at 11, the 0 also proves that the line was matched and
    // written.
    QTest::newRow("number beyond 32 bits")
        << QByteArray("machine_width(mm): 1e12\n") << "machine_width" << 0.0 << 0.0 << 0.0;
    QTest::newRow("no number") << QByteArray("machine_width(mm): wide\n") << "machine_width" << 0.0 << 0.0 << 0.0;
    // The text is not read up to the comma, which would give 2; the whole token is rejected and 0
    // stored.
    QTest::newRow("comma decimal is no number")
        << QByteArray("machine_max_feedrate_X(mm/s): 2,5\n") << "machine_max_feedrate_X" << 0.0 << 12.0 << 13.0;
    // 112 digits in one token also end as 0. The line as a whole is still accepted, unlike the far
    // longer ones in badFilesNeverCrash.
    QTest::newRow("overlong token") << QByteArray("machine_width(mm): " + QByteArray(112, '1') + "\n")
                                    << "machine_width" << 0.0 << 0.0 << 0.0;
    // The unit is part of this setting's key: "machine_width(mm)" matches, "machine_width" alone
    // does not, so the seeded 11, 12, 13 survive.
    QTest::newRow("key without its unit does not match the first key")
        << QByteArray("machine_width: 300\n") << "machine_width" << 11.0 << 12.0 << 13.0;
    // A key needs only to begin with the known name; the extra letters and the absent colon do not
    // matter.
    QTest::newRow("prefix match") << QByteArray("machine_heightXYZ 5\n") << "machine_height" << 5.0 << 0.0 << 0.0;
    // An unknown key is skipped without failing the read, since readsLines also requires a true
    // result. The width stands in as a field that must not move.
    QTest::newRow("unknown key") << QByteArray("machine_colour: 5\n") << "machine_width" << 11.0 << 12.0 << 13.0;
    QTest::newRow("switch 0") << QByteArray("has_heated_bed: 0\n") << "has_heated_bed" << 0.0 << 0.0 << 0.0;
    QTest::newRow("switch 1") << QByteArray("has_heated_bed: 1\n") << "has_heated_bed" << 1.0 << 0.0 << 0.0;
    // A switch is on for a number other than 0, here 0.5; cutting it to an integer first would
    // turn it off.
    QTest::newRow("switch 0.5") << QByteArray("has_heated_bed: 0.5\n") << "has_heated_bed" << 1.0 << 0.0 << 0.0;
    // A key with no value after it reads as 0 and is no error.
    QTest::newRow("key alone") << QByteArray("auto_center\n") << "auto_center" << 0.0 << 0.0 << 0.0;
    QTest::newRow("carriage return") << QByteArray("extruder_count: 2 1 2\r\n") << "extruder_count" << 2.0 << 1.0
                                     << 2.0;
    // Split at blanks this line has four tokens and would look like a value with a range. The
    // legend up to its closing parenthesis has to count as part of the key, leaving 2 as a value
    // alone.
    QTest::newRow("company legend with blanks")
        << QByteArray("company(0=Tarvel, 1=Brenlow, 2=Vantor): 2\n") << "company" << 2.0 << 0.0 << 0.0;
    // Without a closing parenthesis the plain split at blanks applies: two tokens, the second
    // being the value 2.
    QTest::newRow("legend never closed reads as usual")
        << QByteArray("company(0=Tarvel, 2\n") << "company" << 2.0 << 0.0 << 0.0;
    // Here key and value form one blank-separated token, so the colon itself has to end the key.
    QTest::newRow("no blank after the colon")
        << QByteArray("machine_width(mm):230\n") << "machine_width" << 230.0 << 0.0 << 0.0;
    QTest::newRow("no blank after the colon, with range")
        << QByteArray("extruder_count:2 1 2\n") << "extruder_count" << 2.0 << 1.0 << 2.0;
    QTest::newRow("no blank after a legend with blanks")
        << QByteArray("company(0=Tarvel, 1=Brenlow, 2=Vantor):2\n") << "company" << 2.0 << 0.0 << 0.0;
  }

  // A row that names a field absent from the chain below would compare an untouched entry, so a
  // new field needs its own branch here.
  void readsLines()
  {
    QFETCH(QByteArray, content);
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(double, min);
    QFETCH(double, max);
    bool ok = false;
    MachineData data = read(content, &ok);
    QVERIFY(ok);
    ProfileDataD entry;
    // Integer entries are widened to double, in the order minimum, maximum, value, so that one set
    // of compares serves both kinds.
    auto fromInt = [](const ProfileDataI& i) { return ProfileDataD{double(i.min), double(i.max), double(i.value)}; };
    if (field == "extruder_count")
      entry = fromInt(data.extruder_count);
    else if (field == "machine_width")
      entry = fromInt(data.machine_width);
    else if (field == "machine_height")
      entry = fromInt(data.machine_height);
    else if (field == "company")
      entry = fromInt(data.company);
    else if (field == "machine_max_feedrate_X")
      entry = data.machine_max_feedrate_X;
    else if (field == "has_heated_bed")
      entry.value = data.has_heated_bed.value;
    else if (field == "auto_center")
      entry.value = data.auto_center.value;
    // QCOMPARE allows doubles a small relative tolerance, but an expected 0 is met by nothing
    // except 0.
    QCOMPARE(entry.value, value);
    QCOMPARE(entry.min, min);
    QCOMPARE(entry.max, max);
  }

  // Each row gives the whole outcome for the name, the materials text and the list split from it,
  // so a line for one setting is also checked for leaving the others alone.
  void readsTexts_data()
  {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("materials");
    QTest::addColumn<QStringList>("list");
    QTest::newRow("one word") << QByteArray("machine_model: QN740\n") << "QN740"
                              << "" << QStringList();
    // Key and two words make three tokens, and the words are joined again with one blank.
    QTest::newRow("two words") << QByteArray("machine_model: QN740 X\n") << "QN740 X"
                               << "" << QStringList();
    QTest::newRow("four tokens are no name") << QByteArray("machine_model: QN740 X Y\n") << "before"
                                             << "" << QStringList();
    // The literal is split after \xBC because a hex escape takes in all hex digits that follow,
    // and the next letter, c, is one.
    QTest::newRow("UTF-8 name") << QByteArray(
                                       "machine_model: Dr\xC3\xBC"
                                       "cker\n")
                                << QString::fromUtf8(
                                       "Dr\xC3\xBC"
                                       "cker")
                                << "" << QStringList();
    // The text is split at each underscore, so a trailing one yields an empty last part, which is
    // kept in the list.
    QTest::newRow("materials with an empty last part") << QByteArray("available_materials: PLA_ABS_\n") << "before"
                                                       << "PLA_ABS_" << QStringList{"PLA", "ABS", ""};
    QTest::newRow("materials keep their case") << QByteArray("available_materials: pla_PVA+\n") << "before"
                                               << "pla_PVA+" << QStringList{"pla", "PVA+"};
    QTest::newRow("name without the blank after the colon") << QByteArray("machine_model:TP-200\n") << "TP-200"
                                                            << "" << QStringList();
    QTest::newRow("materials without the blank after the colon")
        << QByteArray("available_materials:PLA_ABS\n") << "before"
        << "PLA_ABS" << QStringList{"PLA", "ABS"};
  }

  void readsTexts()
  {
    QFETCH(QByteArray, content);
    QFETCH(QString, model);
    QFETCH(QString, materials);
    QFETCH(QStringList, list);
    const MachineData data = read(content);
    QCOMPARE(data.machine_model, model);
    QCOMPARE(data.available_materials, materials);
    QCOMPARE(data.material_list, list);
  }

  // The two model keys end alike; the value must reach group_model and leave machine_model
  // untouched.
  void groupModel()
  {
    const MachineData data = read("group_model: TP-200\n");
    QCOMPARE(data.group_model, QString("TP-200"));
    QCOMPARE(data.machine_model, QString("before"));
  }

  void readingClearsTheOpenMaterialFlag()
  {
    // Builds its own record instead of calling read(), which offers no way to set the flag before
    // the file is read.
    MachineData data;
    data.open_material_detected = true;
    const QString file = dir.filePath("flag.ini");
    QVERIFY(writeFile(file, "extruder_count: 1\n"));
    StdoutCapture quiet;
    QVERIFY(MachineProfile().SetMachineDataDefault2(file.toUtf8().constData(), &data));
    QVERIFY(!data.open_material_detected);
  }

  void missingFileChangesNothingButTheFlag()
  {
    MachineData data;
    data.machine_width = {1, 2, 3};
    // The flag is cleared even when the file cannot be opened, while the width set above keeps its
    // 3.
    data.open_material_detected = true;
    const QString file = dir.filePath("missing.ini");
    StdoutCapture capture;
    QVERIFY(!MachineProfile().SetMachineDataDefault2(file.toUtf8().constData(), &data));
    // An exact compare: the failure message with both line ends is the entire output on standard
    // output.
    QCOMPARE(capture.text(), QByteArray("Default Machine profile loading failure!!\n\n"));
    QCOMPARE(data.machine_width.value, 3);
    QVERIFY(!data.open_material_detected);
    const QByteArray log = logText();
    // The log receives the path that was tried as well as the failure message, each followed by
    // further text in parentheses, of which only the opening is checked.
    QVERIFY(log.contains("Default Machine profile : " + file.toUtf8() + " ("));
    QVERIFY(log.contains("Default Machine profile loading failure!! ("));
  }

  void badFilesNeverCrash_data()
  {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("read");  // else refused for a line longer than any setting needs
    QByteArray binary(64 * 1024, '\0');
    // A fixed formula rather than random bytes, so that a failing run can be repeated. The product
    // stays below 2^31 for the 65536 indexes, and the cast keeps its low byte.
    for (int i = 0; i < binary.size(); ++i) binary[i] = char((i * 7919) ^ (i >> 3));
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("binary") << binary << true;
    QTest::newRow("truncated") << readFile(golden()).left(300) << true;
    // 1 << 20 is 1048576 bytes without a line end.
    QTest::newRow("one long line") << QByteArray(1 << 20, 'm') << false;
    // The line is 120015 bytes long, mostly blanks, so the limit applies to the raw line and not
    // just to its tokens.
    QTest::newRow("many tokens") << QByteArray("extruder_count:") + QByteArray(100000, ' ') + QByteArray(20000, '1')
                                 << false;
  }

  void badFilesNeverCrash()
  {
    QFETCH(QByteArray, content);
    QFETCH(bool, read);
    // Starts as the opposite of the expected result, so the compare can pass only if the helper
    // really wrote to it.
    bool ok = !read;
    // The fetched variable named read hides the helper method, hence the explicit this.
    const MachineData data = this->read(content, &ok);
    QCOMPARE(ok, read);
    // A refused file changes nothing.
    if (!read) QCOMPARE(data.machine_model, QString("before"));
  }

  // A model name of a megabyte would be written whole into the job's header: the reader
  // refuses the file, naming the line's setting, without holding more than a line's room.
  void longValueRefusesTheFile()
  {
    const QString file = dir.filePath("long.ini");
    // The good first line matters: its 230 must not reach the record once the second line is
    // refused.
    QVERIFY(writeFile(file, "machine_width(mm): 230\nmachine_model: " + QByteArray(1 << 20, 'X') + "\n"));
    MachineData data;
    KeyFileFormat::Refusal refusal;
    StdoutCapture quiet;
    QVERIFY(!MachineProfile().SetMachineDataDefault2(file.toUtf8().constData(), &data, &refusal));
    QCOMPARE(int(refusal.kind), int(KeyFileFormat::Refusal::Kind::LongLine));
    // The refusal carries the first 80 bytes of the line: "machine_model: " takes 15 and 65 of the
    // X follow.
    QCOMPARE(QByteArray::fromStdString(refusal.start), "machine_model: " + QByteArray(80 - 15, 'X'));
    // The width is still the 0 of a new record, so settings read ahead of the refused line are not
    // handed over.
    QCOMPARE(data.machine_width.value, 0);
  }

  void roundTripGivesTheSameBytes_data() { addLocaleRows(); }

  // Loads the reference file, saves it again and compares the bytes under each locale, because a
  // decimal comma taken from the locale would alter both the reading and the writing of numbers.
  void roundTripGivesTheSameBytes()
  {
    QFETCH(QByteArray, locale);
    tavikp::test::ScopedLocale scoped(locale.constData());
    // A locale that cannot be set fails its row by name; otherwise the row would pass without
    // having tested it.
    QVERIFY2(scoped.available(), locale.constData());
    const MachineData previous = Profile::machineProfile;
    // Starting from a new record ensures that what is saved came from the file and not from
    // settings left by an earlier test.
    Profile::machineProfile = MachineData();
    StdoutCapture quiet;
    // Loads into the shared record because SaveMachineProfile is given a path and no record.
    QVERIFY(MachineProfile().SetMachineDataDefault2(golden().toUtf8().constData(), &Profile::machineProfile));
    quiet.text();
    QCOMPARE(Profile::machineProfile.company.value, 2);
    QCOMPARE(Profile::machineProfile.raft_base_retraction_amount.min, -29.0);
    QCOMPARE(Profile::machineProfile.material_list, (QStringList{"PLA", "ABS", "PVA+"}));
    const QString file = dir.filePath("machine-out.ini");
    MachineProfile().SaveMachineProfile(file.toUtf8().constData());
    Profile::machineProfile = previous;
    QCOMPARE(readFile(file), readFile(golden()));
  }

  void defaults()
  {
    const MachineData previous = Profile::machineProfile;
    Profile::machineProfile = MachineData();
    // This mode and the width's maximum are set beforehand to show that applying the defaults
    // leaves them as they are: the width becomes 210 while its maximum remains 500.
    Profile::machineProfile.replication_print_mode.value = true;
    Profile::machineProfile.machine_width.max = 500;
    MachineProfile().SetMachineDataDefault();
    // Results are copied out and the shared record put back before the first compare, since a
    // failing QCOMPARE leaves the function at once.
    const MachineData defaults = Profile::machineProfile;
    Profile::machineProfile = previous;
    QCOMPARE(defaults.machine_width.value, 210);
    QCOMPARE(defaults.machine_width.max, 500);
    QCOMPARE(defaults.machine_min_feedrate.value, 0.01);
    QCOMPARE(defaults.raft_base_retraction_amount.value, -6.0);
    QCOMPARE(defaults.startcode_Z_offsetFuction_value.value, -0.15);
    QCOMPARE(defaults.machine_model, QString("QN740"));
    QCOMPARE(defaults.available_materials, QString("PLA_ABS"));
    // The list has to be rebuilt together with the materials text, so that the two agree.
    QCOMPARE(defaults.material_list, (QStringList{"PLA", "ABS"}));
    QCOMPARE(defaults.thumbnail_image_height.value, 360);
    QCOMPARE(defaults.has_web_camera.value, true);
    QCOMPARE(defaults.replication_print_mode.value, true);
  }

  // The first line must hold the start marker. Lines after it go to the start code up to the first
  // line with the end marker, and the rest is the end code.
  void startEndCode_data()
  {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("end");
    QTest::addColumn<bool>("usable");  // the end code holds a command, and every line is well-formed G-code
    // Marker lines are dropped whole: the G28 and M84 standing before the markers appear in
    // neither code.
    QTest::newRow("markers anywhere in their lines") << QByteArray("G28 ;[START CODE]\nG28\nM84 ;[END CODE] C\nM84\n")
                                                     << QByteArray("G28\n") << QByteArray("M84\n") << true;
    // A start marker on the second line is too late; nothing is taken, not even the end code that
    // follows.
    QTest::newRow("first line without the start marker")
        << QByteArray("G28\n;[START CODE]\nG28\n;[END CODE]\nM84\n") << QByteArray() << QByteArray() << false;
    QTest::newRow("blank first line") << QByteArray("\n;[START CODE]\nG28\n;[END CODE]\nM84\n") << QByteArray()
                                      << QByteArray() << false;
    // Without an end marker everything counts as start code, and the missing final line end is
    // added. The empty end code makes the result false.
    QTest::newRow("no end marker") << QByteArray(";[START CODE]\nG28\nM84") << QByteArray("G28\nM84\n") << QByteArray()
                                   << false;
    // The program writes its own heat-up and homing lines around any start code.
    QTest::newRow("second end marker belongs to the end code, start code empty")
        << QByteArray(";[START CODE]\n;[END CODE]\nM84\n;[END CODE]\n") << QByteArray()
        << QByteArray("M84\n;[END CODE]\n") << true;
    QTest::newRow("start code of comments only") << QByteArray(";[START CODE]\n; home\n;[END CODE]\nM84\n")
                                                 << QByteArray("; home\n") << QByteArray("M84\n") << true;
    // The text is stored although the file is not usable, so a caller has to go by the return
    // value and not by whether the codes are filled.
    QTest::newRow("end code of comments and blanks") << QByteArray(";[START CODE]\nG28\n;[END CODE]\n; off\n \t\n")
                                                     << QByteArray("G28\n") << QByteArray("; off\n \t\n") << false;
    QTest::newRow("command after a comment line") << QByteArray(";[START CODE]\n; home\n  G28\n;[END CODE]\nM84\n")
                                                  << QByteArray("; home\n  G28\n") << QByteArray("M84\n") << true;
    // A file cut off inside its last word would leave the heater on.
    QTest::newRow("end code cut off after a letter") << QByteArray(";[START CODE]\nG28\n;[END CODE]\nM140 S0\nM104 S")
                                                     << QByteArray("G28\n") << QByteArray("M140 S0\nM104 S\n") << false;
    // A line that is no G or M code is a host's (a macro, "@pause") and passes as written.
    QTest::newRow("start code with a letter alone")
        << QByteArray(";[START CODE]\nA\n;[END CODE]\nM84\n") << QByteArray("A\n") << QByteArray("M84\n") << true;
    // One cut-off line in the start code is enough to make the file unusable, even with a good end
    // code.
    QTest::newRow("start code with a temperature cut off") << QByteArray(";[START CODE]\nM109 S\n;[END CODE]\nM84\n")
                                                           << QByteArray("M109 S\n") << QByteArray("M84\n") << false;
    // One reading of a line for both: a comment in parentheses is no command.
    QTest::newRow("end code of comments in parentheses")
        << QByteArray(";[START CODE]\nG28\n;[END CODE]\n(M104 S0)\n (M84) ;off\n") << QByteArray("G28\n")
        << QByteArray("(M104 S0)\n (M84) ;off\n") << false;
    QTest::newRow("end code with a command after a comment in parentheses")
        << QByteArray(";[START CODE]\nG28\n;[END CODE]\n(off) M84\n") << QByteArray("G28\n")
        << QByteArray("(off) M84\n") << true;
    QTest::newRow("carriage returns alone end lines")
        << QByteArray(";[START CODE]\rG28\r;[END CODE]\rM84\r") << QByteArray("G28\n") << QByteArray("M84\n") << true;
    // A return followed by a newline counts as one line end, so no blank lines appear, and the
    // stored text uses newlines throughout.
    QTest::newRow("all three line ends in one file") << QByteArray(";[START CODE]\r\nG28\rG92 E0\n;[END CODE]\rM84")
                                                     << QByteArray("G28\nG92 E0\n") << QByteArray("M84\n") << true;
    QTest::newRow("empty file") << QByteArray() << QByteArray() << QByteArray() << false;
    // Carriage returns would end up inside the G-code's lines.
    QTest::newRow("carriage returns are removed") << QByteArray(";[START CODE]\r\nG28\r\n;[END CODE]\r\nM84\r\n")
                                                  << QByteArray("G28\n") << QByteArray("M84\n") << true;
  }

  // What a printer runs as meant: every letter with its number, but the text of a message
  // or file name, and axis letters alone where a command takes them so.
  void wellFormedGCode_data()
  {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("wellFormed");
    // ".25" needs no digit before its point, and "-3" shows that a sign is accepted once digits
    // follow.
    QTest::newRow("move") << QByteArray("G1 X10.5 Y-3 E.25 F1200") << true;
    QTest::newRow("words without blanks, lower case") << QByteArray("g1x10y20") << true;
    QTest::newRow("comment after a semicolon") << QByteArray("M104 S0\t\t;nozzle heater off, S") << true;
    QTest::newRow("comment in parentheses") << QByteArray("G28 (home S) X0") << true;
    QTest::newRow("blank line") << QByteArray(" \t") << true;
    QTest::newRow("line number first") << QByteArray("N10 G28 X Y") << true;
    // Homing takes axis letters alone; the same bare X on a G1 is refused further down.
    QTest::newRow("home X and Y only") << QByteArray("G28 X Y") << true;
    QTest::newRow("motors off for X") << QByteArray("M84 X") << true;
    QTest::newRow("message text") << QByteArray("M117 Heating up, please wait") << true;
    // Firmware skips blanks between a word's letter and its number.
    QTest::newRow("blank inside a move's word") << QByteArray("G1 X145 Y 145") << true;
    QTest::newRow("blank inside a temperature's word") << QByteArray("M104 S 200") << true;
    QTest::newRow("blank inside a position's word") << QByteArray("G92 E 0") << true;
    QTest::newRow("blanks inside every word of a move") << QByteArray("G1 X 10 Y\t20") << true;
    QTest::newRow("letter cut off") << QByteArray("M104 S") << false;
    // Blanks may stand between letter and number, but the line may not end in them with the number
    // still missing.
    QTest::newRow("letter followed by blanks alone") << QByteArray("G1 X10 Y   ") << false;
    QTest::newRow("sign without digits") << QByteArray("G1 X-") << false;
    // Skipping the blank after X leads to the letter Y, not to a number, so X has none.
    QTest::newRow("axis letter alone on a move") << QByteArray("G1 X Y10") << false;
    // An unclosed parenthesis is refused on moves and temperatures but accepted on homing and
    // inside message text, as the next rows show.
    QTest::newRow("unclosed comment on a move") << QByteArray("G1 X10 (to the side") << false;
    QTest::newRow("unclosed comment on a temperature") << QByteArray("M104 S200 (hot") << false;
    QTest::newRow("unclosed comment on homing") << QByteArray("G28 (home") << true;
    QTest::newRow("message with an opening parenthesis") << QByteArray("M117 Heating (please wait") << true;
    QTest::newRow("temperature cut off") << QByteArray("M109 R") << false;
    QTest::newRow("bed temperature cut off") << QByteArray("M190 S ;wait") << false;
    QTest::newRow("position cut off") << QByteArray("G92 E") << false;
    QTest::newRow("home offset cut off") << QByteArray("M206 Z") << false;
    QTest::newRow("arc centre cut off") << QByteArray("G2 X10 Y10 I J5") << false;
    // The 43 after the star is the line's checksum and cannot serve as the number for X.
    QTest::newRow("numbered move cut off") << QByteArray("N12 G1 X*43") << false;
    QTest::newRow("move with a number cut after its point") << QByteArray("G1 X10.") << true;
    QTest::newRow("move of a second number in a word") << QByteArray("G1 X1.2.3") << false;
    // The command is judged by its number, so G01 is held to the same rule as G1.
    QTest::newRow("command word of leading zeros cut off") << QByteArray("G01 Y") << false;
    // Other commands take their own words as the printer reads them.
    QTest::newRow("a feed rate alone on homing") << QByteArray("G28 F") << true;
    QTest::newRow("home without levelling") << QByteArray("G28 W") << true;
    QTest::newRow("home unless homed") << QByteArray("G28 O") << true;
    QTest::newRow("probe a bed's topography") << QByteArray("G29 T") << true;
    QTest::newRow("automatic probing") << QByteArray("G29 A") << true;
    QTest::newRow("levelling report") << QByteArray("M420 V") << true;
    QTest::newRow("firmware version check") << QByteArray("M115 U3.13.0") << true;
    QTest::newRow("printer model check with a sub-code") << QByteArray("M862.3 P \"TP-100\"") << true;
    QTest::newRow("stop with a message") << QByteArray("M0 Remove the print") << true;
    QTest::newRow("pause with a message") << QByteArray("M1 Click to continue") << true;
    QTest::newRow("line number and checksum") << QByteArray("N10 G28*18") << true;
    QTest::newRow("host macro") << QByteArray("START_PRINT BED=60") << true;
    QTest::newRow("host command") << QByteArray("@pause") << true;
    QTest::newRow("program marker") << QByteArray("%") << true;
    QTest::newRow("no letter, a host's") << QByteArray("104 S0") << true;
    QTest::newRow("tool change") << QByteArray("T1") << true;
  }

  void wellFormedGCode()
  {
    QFETCH(QByteArray, line);
    QFETCH(bool, wellFormed);
    QCOMPARE(MachineProfile::isHarmlessGCode(line.toStdString()), wellFormed);
  }

  void startEndCode()
  {
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, end);
    QFETCH(bool, usable);
    // Old texts are put in first, so a row that expects an empty code proves that it was cleared.
    Profile::machineProfile.start_code = "old start";
    Profile::machineProfile.end_code = "old end";
    const QString file = dir.filePath("start_end.ini");
    QVERIFY(writeFile(file, content));
    QCOMPARE(MachineProfile().LoadStartEndDefaultCode(file.toUtf8().constData()), usable);
    QCOMPARE(QByteArray::fromStdString(Profile::machineProfile.start_code), start);
    QCOMPARE(QByteArray::fromStdString(Profile::machineProfile.end_code), end);
    // The load is logged as complete for unusable files too; only the return value tells them
    // apart.
    QVERIFY(logText().contains(">>> Start_End file loading complete!! ("));
  }

  // A failed load must not leave the previous codes in place, where they could be taken for those
  // of the requested file.
  void missingStartEndFileEmptiesBothCodes()
  {
    Profile::machineProfile.start_code = "old start";
    Profile::machineProfile.end_code = "old end";
    QVERIFY(!MachineProfile().LoadStartEndDefaultCode(dir.filePath("none.ini").toUtf8().constData()));
    QVERIFY(Profile::machineProfile.start_code.empty());
    QVERIFY(Profile::machineProfile.end_code.empty());
    QVERIFY(logText().contains(">>> Start_End file loading failure!! ("));
  }

  // A std::atomic member, which the load() call below points to, prevents the compiler from
  // generating copies, so copying must carry the members over explicitly. A text, a list, a range
  // and the flag are sampled here; a new member can be added in the same way.
  void copyTakesEveryMemberAndTheFlag()
  {
    MachineData data;
    data.open_material_detected = true;
    data.start_code = "G28\n";
    data.material_list = QStringList{"PLA"};
    data.extruder_count = {1, 2, 2};
    const MachineData copy = data;
    QVERIFY(copy.open_material_detected);
    QCOMPARE(copy.start_code, std::string("G28\n"));
    QCOMPARE(copy.material_list, QStringList{"PLA"});
    QCOMPARE(copy.extruder_count.max, 2);
    // Assignment is a separate path from the copy constructor used above and is tested on its own.
    MachineData assigned;
    assigned = copy;
    QVERIFY(assigned.open_material_detected.load());
  }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included after the class, as the last line does.
TAVIKP_REGISTER_TEST(MachineProfileTest);
#include "MachineProfileTest.moc"
