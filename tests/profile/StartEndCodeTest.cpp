/*
 * Checks the text that ProfileToConfig puts around a printer model's own G-code: heating lines,
 * start and end code, the thumbnail and e-mail blocks, the Z offset line and the slicing result.
 * The inputs come from three places: the profiles passed in, the global Profile::machineProfile,
 * and the data folder and application settings. Tests therefore set the machine and the folder
 * before they call the converter, and cleanup() puts the machine and the e-mail settings back
 * after each run. Expected texts are mostly built by small helpers that spell out the lines, so a
 * change of a blank or a tab in the output fails here.
 */
#include "tests/support/TestSupport.h"

#include "common/AppInfo.h"
#include "common/PathFinder.h"
#include "profile/ConfigSettings.h"
#include "profile/ProfileControl.h"
#include "profile/MachineData.h"
#include "profile/Profile.h"
#include "profile/ProfileToConfig.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"
#include "tests/profile/ProfileTestSupport.h"

#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

namespace {

using Profiles = std::vector<SliceProfile>;
using ProfilesSetup = std::function<void(Profiles&)>;

// Cartridge i prints PLA at 210 + 10 i (range up to 250) and waits at 150 + 10 i; the
// bed is at 60; brim on cartridge 0.
Profiles makeProfiles(int count)
{
  // At least one profile is made even for a count of 0 or less, because the setups change the
  // first element without asking for the size.
  Profiles profiles(size_t(std::max(count, 1)));
  for (size_t i = 0; i < profiles.size(); ++i) {
    SliceProfile& p = profiles[i];
    // Has to come first: the default fill would overwrite the temperatures and the adhesion set
    // below.
    p.SetProfileDataDefault();
    p.print_temperature.value = 210.0 + 10 * double(i);
    p.print_temperature.setRange(150, 250);
    p.initial_standby_temperature.value = 150 + 10 * double(i);
    p.print_bed_temperature.value = 60;
    // The adhesion numbers used in this document are 0 for none, 1 for skirt, 2 for brim and 3 for
    // raft.
    p.platform_adhesion.value = 2;
    p.adhesion_cartridge_index.value = 0;
  }
  return profiles;
}

// Changes the one global machine record and not a copy, so the values last until the next call.
// Fields not named here keep what an earlier test or model load left in them.
void setMachine(int cartridges, bool heatedBed, bool replication)
{
  MachineData& m = Profile::machineProfile;
  m.extruder_count.value = cartridges;
  m.has_heated_bed.value = heatedBed;
  m.replication_print_mode.value = replication;
  // Becomes the height of the last move in the start code, where 3 is written as Z3.00.
  m.startcode_Z_leveling.value = 3;
  // The machine's own Z offset, seen as Z-0.20 in the rows of zOffsetLine. It differs from the
  // fixed -0.15 there, so a mix-up of the two shows.
  m.startcode_Z_offsetFuction_value.value = -0.2;
  m.start_code = "M107\nG21\n";
  m.end_code = "M104 S0\nM2\n";
}

// "10" -> {true, false}
std::vector<bool> flags(const QString& text)
{
  // One flag per character, and the position in the text is the cartridge index. A character other
  // than 1 counts as unused.
  std::vector<bool> result;
  for (const QChar c : text) result.push_back(c == QLatin1Char('1'));
  return result;
}

// M140 and M104 set a target temperature and let the job go on, while M190 and M109 hold it until
// the target is reached. The four helpers cover these pairs for the bed and the nozzle.
std::string bedLine(int temperature)
{
  return "M140 S" + std::to_string(temperature) + "\t\t;Heat up the bed without waiting\n";
}
std::string waitBedLine(int temperature) { return "M190 S" + std::to_string(temperature) + "\t\t;Heat up the bed\n"; }
std::string nozzleLine(int index, int temperature)
{
  return "M104 T" + std::to_string(index) + " S" + std::to_string(temperature) + "\t\t;Heat up the " +
         std::to_string(index) + "th nozzle without waiting\n";
}
std::string waitNozzleLine(int index, int temperature)
{
  return "M109 T" + std::to_string(index) + " S" + std::to_string(temperature) + "\t\t;Heat up " +
         std::to_string(index) + "th nozzle nozzle\n";
}

// The lines of a Base64 block after its leading line feed, each without its line feed.
QStringList blockLines(const std::string& block)
{
  // Splitting a block of two lines gives four pieces, of which the first and last are empty
  // because the block begins and ends with a line feed. A lone line feed gives two empty pieces
  // and so an empty list.
  QStringList lines = QString::fromStdString(block).split(QLatin1Char('\n'));
  lines.removeFirst();
  lines.removeLast();
  return lines;
}

// An installed printer model loaded with its easy presets, as a model change loads it,
// into a data folder of its own; the machine record is put back at the end.
struct LoadedModel {
  explicit LoadedModel(const QString& name)
  {
    // The load call below names no model, so the model name has to be set first.
    Profile::params[1] = name;
    // A constructor cannot fail the calling test, so the result is kept in loaded. A test has to
    // check it before it uses the profiles or configs.
    loaded = ProfileControl(&profiles, &common, &configs).loadProfileByMachine(QStringLiteral("easy"), true);
  }
  // Puts the whole machine record back, including the start code fields that setMachine leaves
  // alone. The model name is emptied, not set back to an earlier one.
  ~LoadedModel()
  {
    Profile::machineProfile = savedMachine;
    Profile::params[1].clear();
  }
  // A copy would restore the machine record and clear the model name a second time, when it goes
  // out of scope.
  LoadedModel(const LoadedModel&) = delete;
  LoadedModel& operator=(const LoadedModel&) = delete;

  // Members are built from top to bottom: the folder exists before the instance that points to it,
  // and goes after it.
  QTemporaryDir data;
  PathFinder::ScopedInstance folder{data.path()};
  // Initialised before the constructor body runs, and so before the load can change the global
  // record. Moving the load into a member initialiser above this line would save the wrong
  // machine.
  const MachineData savedMachine = Profile::machineProfile;
  Profiles profiles;
  SliceProfileForCommon common;
  std::vector<ConfigSettings> configs;
  bool loaded = false;
};

}  // namespace

// Lets a std::function travel through addColumn and QFETCH. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ProfilesSetup)

class StartEndCodeTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { tavikp::profiletest::openLog(); }

  // Qt Test calls this after each data row as well as after each plain test, so a row that stores
  // an address cannot change the next one. The settings are the application's real ones, which is
  // why single keys are removed and not the whole store.
  void cleanup()
  {
    setMachine(1, true, false);
    QSettings settings(AppInfo::getCompanyName(), AppInfo::getAppName());
    settings.remove(QStringLiteral("emailAddress"));
    settings.remove(QStringLiteral("emailCount"));
  }

  // The used text has one digit per cartridge, and the beginning of the first list names the
  // cartridge the job starts with. Block 1 starts heating and does not wait; block 2 waits for the
  // bed and for one nozzle, then sets the other to its standby temperature.
  void heatUpBlocks_data()
  {
    QTest::addColumn<int>("cartridges");
    QTest::addColumn<bool>("heatedBed");
    QTest::addColumn<bool>("replication");
    QTest::addColumn<QString>("used");
    QTest::addColumn<QVector<int>>("first");
    QTest::addColumn<ProfilesSetup>("setup");
    QTest::addColumn<QString>("block1");
    QTest::addColumn<QString>("block2");
    // A setup changes the profiles from makeProfiles just before the conversion. This one leaves
    // them as they are.
    const ProfilesSetup asMade = [](Profiles&) {};
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    const ProfilesSetup brimOnSecond = [](Profiles& p) { p[0].adhesion_cartridge_index.value = 1; };
    const ProfilesSetup noAdhesion = [](Profiles& p) { p[0].platform_adhesion.value = 0; };

    QTest::newRow("one cartridge, PLA 210, bed 60")
        << 1 << true << false << "1" << QVector<int>{} << asMade << text(bedLine(60) + nozzleLine(0, 210) + "\n")
        << text(waitBedLine(60) + waitNozzleLine(0, 210) + "\n");
    // The bed lines are not left out without a heated bed; they are written with a target of 0 in
    // place of the profile's 60.
    QTest::newRow("no heated bed") << 1 << false << false << "1" << QVector<int>{} << asMade
                                   << text(bedLine(0) + nozzleLine(0, 210) + "\n")
                                   << text(waitBedLine(0) + waitNozzleLine(0, 210) + "\n");
    // The job waits for the nozzle that lays the first line: a brim is laid by the
    // cartridge the first layer starts with, whatever cartridge the adhesion names.
    QTest::newRow("two cartridges, the first layer starts on the second")
        << 2 << true << false << "11" << QVector<int>{1, 0} << brimOnSecond
        << text(bedLine(60) + nozzleLine(0, 210) + nozzleLine(1, 220) + "\n")
        << text(waitBedLine(60) + waitNozzleLine(1, 220) + nozzleLine(0, 150) + "\n");
    // The brim names cartridge 1, but the job starts on 0. The wait is for T0 at 210, and T1 goes
    // to its standby of 150 + 10 = 160.
    QTest::newRow("two cartridges, brim named for the second, the first layer starts on the first")
        << 2 << true << false << "11" << QVector<int>{0, 0} << brimOnSecond
        << text(bedLine(60) + nozzleLine(0, 210) + nozzleLine(1, 220) + "\n")
        << text(waitBedLine(60) + waitNozzleLine(0, 210) + nozzleLine(1, 160) + "\n");
    // In this mode both nozzles print, so the second block has no standby line that would cool the
    // other one down.
    QTest::newRow("two cartridges, replication printing")
        << 2 << true << true << "11" << QVector<int>{1, 0} << brimOnSecond
        << text(bedLine(60) + nozzleLine(0, 210) + nozzleLine(1, 220) + "\n")
        << text(waitBedLine(60) + waitNozzleLine(1, 220) + "\n");
    // A brim is laid by the cartridge the first layer starts with: when the one named for
    // it lays nothing, the job waits for the nozzle it prints with, not for none.
    QTest::newRow("the brim's cartridge lays nothing: the first used")
        << 2 << true << false << "10" << QVector<int>{} << brimOnSecond << text(bedLine(60) + nozzleLine(0, 210) + "\n")
        << text(waitBedLine(60) + waitNozzleLine(0, 210) + nozzleLine(1, 160) + "\n");
    // An empty list and a list that starts with cartridge 0 give the same text when that cartridge
    // is the first one used.
    QTest::newRow("the brim's cartridge lays nothing: the first of the job")
        << 2 << true << false << "10" << QVector<int>{0} << brimOnSecond
        << text(bedLine(60) + nozzleLine(0, 210) + "\n")
        << text(waitBedLine(60) + waitNozzleLine(0, 210) + nozzleLine(1, 160) + "\n");
    // The first block heats used nozzles only, so T0 is missing there. The second block still
    // sends the unused T0 to its standby of 150.
    QTest::newRow("only the second cartridge used")
        << 2 << true << false << "01" << QVector<int>{} << brimOnSecond << text(bedLine(60) + nozzleLine(1, 220) + "\n")
        << text(waitBedLine(60) + waitNozzleLine(1, 220) + nozzleLine(0, 150) + "\n");
    // With no adhesion there is no cartridge named for it, and the list decides: it starts with 1,
    // so the wait is for T1 at 220.
    QTest::newRow("no adhesion: the first cartridge of the job")
        << 2 << true << false << "11" << QVector<int>{1} << noAdhesion
        << text(bedLine(60) + nozzleLine(0, 210) + nozzleLine(1, 220) + "\n")
        << text(waitBedLine(60) + waitNozzleLine(1, 220) + nozzleLine(0, 150) + "\n");
    QTest::newRow("no adhesion, no first cartridge: the first used")
        << 2 << true << false << "01" << QVector<int>{} << noAdhesion << text(bedLine(60) + nozzleLine(1, 220) + "\n")
        << text(waitBedLine(60) + waitNozzleLine(1, 220) + nozzleLine(0, 150) + "\n");
    // A raft raises the PLA temperature by 30, and 210 + 30 = 240 is cut to the upper bound of
    // 230. The wait line for that nozzle is replaced by a remark, while the bed is still waited
    // for.
    QTest::newRow("raft temperature control on the raft cartridge")
        << 2 << true << false << "11" << QVector<int>{} << ProfilesSetup([](Profiles& p) {
             p[0].platform_adhesion.value = 3;
             p[0].print_temperature.setRange(150, 230);
           })
        << text(bedLine(60) + nozzleLine(0, 230) + nozzleLine(1, 220) + "\n")
        << text(waitBedLine(60) + ";Not applied M109 code to T0 by raft-temperature-control function\n" +
                nozzleLine(1, 160) + "\n");
    // ABS is raised by 20: 230 becomes 250, which is below the bound of 260 and so is not cut.
    QTest::newRow("raft raise for ABS")
        << 1 << true << false << "1" << QVector<int>{} << ProfilesSetup([](Profiles& p) {
             p[0].platform_adhesion.value = 3;
             p[0].filament_material = QStringLiteral("ABS");
             p[0].print_temperature.value = 230;
             p[0].print_temperature.setRange(150, 260);
           })
        << text(bedLine(60) + nozzleLine(0, 250) + "\n")
        << text(waitBedLine(60) + ";Not applied M109 code to T0 by raft-temperature-control function\n\n");
    // The nozzle heats to what the user set and the job waits for that, not for less.
    QTest::newRow("hot nozzle: the wait is for the temperature set")
        << 1 << true << false << "1" << QVector<int>{} << ProfilesSetup([](Profiles& p) {
             p[0].print_temperature.value = 260;
             p[0].print_temperature.setRange(150, 280);
           })
        << text(bedLine(60) + nozzleLine(0, 260) + "\n") << text(waitBedLine(60) + waitNozzleLine(0, 260) + "\n");
    // The raise by 30 gives 420. The profile would allow up to 500, so the limit of 400 comes from
    // the converter and holds beside the profile's own range.
    QTest::newRow("raft raise capped at the hottest a hot end stands")
        << 1 << true << false << "1" << QVector<int>{} << ProfilesSetup([](Profiles& p) {
             p[0].platform_adhesion.value = 3;
             p[0].print_temperature.value = 390;
             p[0].print_temperature.setRange(150, 500);
           })
        << text(bedLine(60) + nozzleLine(0, 400) + "\n")
        << text(waitBedLine(60) + ";Not applied M109 code to T0 by raft-temperature-control function\n\n");
    // A profile line without a range, or with the range 0 to 0 that stands for none, must
    // not mean a cold nozzle.
    QTest::newRow("temperature without a range is not capped")
        << 1 << true << false << "1" << QVector<int>{} << ProfilesSetup([](Profiles& p) {
             p[0].print_temperature = ProfileDataD{0, 0, 210};
           })
        << text(bedLine(60) + nozzleLine(0, 210) + "\n") << text(waitBedLine(60) + waitNozzleLine(0, 210) + "\n");
    // The raise gives 205 + 30 = 235. If the maximum of 0 were taken as a bound, the nozzle would
    // be sent to 0.
    QTest::newRow("raft raise with the range 0 to 0")
        << 1 << true << false << "1" << QVector<int>{} << ProfilesSetup([](Profiles& p) {
             p[0].platform_adhesion.value = 3;
             p[0].print_temperature.value = 205;
             p[0].print_temperature.setRange(0, 0);
           })
        << text(bedLine(60) + nozzleLine(0, 235) + "\n")
        << text(waitBedLine(60) + ";Not applied M109 code to T0 by raft-temperature-control function\n\n");
    // Three flags meet two profiles. The first block then has just the bed line, while the second
    // still picks T0 as the first used cartridge and sets T1 to standby.
    QTest::newRow("three cartridges used: no nozzle in the first block")
        << 2 << true << false << "111" << QVector<int>{} << asMade << text(bedLine(60) + "\n")
        << text(waitBedLine(60) + waitNozzleLine(0, 210) + nozzleLine(1, 160) + "\n");
  }

  // The machine has to be set before the calls because the converter gets no machine as an
  // argument and takes it from the global record. Both blocks are made from the same profiles,
  // flags and list.
  void heatUpBlocks()
  {
    QFETCH(int, cartridges);
    QFETCH(bool, heatedBed);
    QFETCH(bool, replication);
    QFETCH(QString, used);
    QFETCH(QVector<int>, first);
    QFETCH(ProfilesSetup, setup);
    QFETCH(QString, block1);
    QFETCH(QString, block2);
    setMachine(cartridges, heatedBed, replication);
    Profiles profiles = makeProfiles(cartridges);
    setup(profiles);
    // The table uses QVector, which Qt can carry as a column type; the converter takes a
    // std::vector.
    const std::vector<int> firstCartridges(first.begin(), first.end());
    ProfileToConfig converter;
    QCOMPARE(QString::fromStdString(converter.GenerateStartTemperatureCode(&profiles, flags(used), firstCartridges)),
             block1);
    QCOMPARE(QString::fromStdString(converter.GenerateStartTemperatureCode2(&profiles, flags(used), firstCartridges)),
             block2);
  }

  // An index outside the profiles, above or below, gives an empty text instead of a line with a
  // made-up temperature. The log names the cartridge, so it has to be opened in initTestCase()
  // first.
  void heatUpLineForAMissingCartridgeIsEmpty()
  {
    Profiles profiles = makeProfiles(1);
    ProfileToConfig converter;
    QCOMPARE(converter.GenerateM104Code(&profiles, 1), std::string());
    QCOMPARE(converter.GenerateM109Code(&profiles, -1), std::string());
    QVERIFY(tavikp::profiletest::logText().contains("no profile for cartridge 1"));
  }

  // Puts the whole start code together and checks the order of its parts, for a machine with two
  // cartridges and a locale that writes decimals with a comma.
  void startAndEndCodeWrapTheModelsCode()
  {
    tavikp::test::ScopedLocale german("de_DE.UTF-8");
    QVERIFY(german.available());
    QTemporaryDir data;
    // The folder is empty, so there is no thumbnail to pick up and the image text shrinks to two
    // line feeds.
    PathFinder::ScopedInstance folder(data.path());
    setMachine(2, true, false);
    // A height with a fraction is needed to show the locale at work: the move has to say Z3.50,
    // not Z3,50.
    Profile::machineProfile.startcode_Z_leveling.value = 3.5;
    Profiles profiles = makeProfiles(2);
    SliceProfileForCommon common;
    // These shared settings win over those of the single profiles. The bed is at 70 here and at 60
    // in the profiles, and the expected lines say 70.
    common.platform_adhesion.value = 2;
    common.adhesion_cartridge_index.value = 1;
    common.print_bed_temperature.value = 70;
    std::vector<ConfigSettings> configs(2);

    // The first layer starts on the second cartridge.
    ProfileToConfig().GenerateStartEndCode(&profiles, &common, &configs, 0, {true, true}, {1, 0});
    const std::string block1 = bedLine(70) + nozzleLine(0, 210) + nozzleLine(1, 220) + "\n";
    const std::string block2 = waitBedLine(70) + waitNozzleLine(1, 220) + nozzleLine(0, 150) + "\n";
    // The two blocks are also left in the global machine record, apart from the finished start
    // code in the configs.
    QCOMPARE(Profile::machineProfile.start_temperature_code, block1);
    QCOMPARE(Profile::machineProfile.start_temperature_code2, block2);
    // Each cartridge's config gets the same full text. The model's own code stands between the
    // blocks, so it runs while the heaters warm up, and homing follows once the waits are over.
    for (const ConfigSettings& config : configs) {
      QCOMPARE(config.startCode, "\n\n" + block1 + "M107\nG21\n" + block2 + "G28\t;Home\nG0 F9000 Z3.50\n");
      QCOMPARE(config.endCode, std::string("\n\nM104 S0\nM2\n"));
      QCOMPARE(config.imageText, std::string("\n\n"));  // no thumbnail saved
      QCOMPARE(config.emailText, std::string("\n;EMAIL_CHECKCOUNT: [0]\n"));
    }
    // The caller's profiles keep their own values.
    QCOMPARE(profiles[0].print_bed_temperature.value, 60.0);
  }

  // The installed one-cartridge model with its PLA preset gives, byte for byte, the
  // start code worked out by hand from the model's files into the reference file.
  void oneCartridgeModelStartCodeMatchesReference()
  {
    // The reference file has decimal points, so the comma locale must not reach the numbers.
    tavikp::test::ScopedLocale german("de_DE.UTF-8");
    QVERIFY(german.available());
    LoadedModel model(QStringLiteral("TP-100"));
    // Comes before the first use of profiles[0], which would not exist after a failed load.
    QVERIFY(model.loaded);
    QCOMPARE(model.profiles.size(), size_t(1));
    QCOMPARE(model.profiles[0].filament_material, QStringLiteral("PLA"));

    // The list of first cartridges is empty, so the converter falls back to the first used one,
    // cartridge 0.
    ProfileToConfig().GenerateStartEndCode(&model.profiles, &model.common, &model.configs, 0, {true}, {});
    const QByteArray reference =
        tavikp::profiletest::readFile(tavikp::test::dataDir() + QStringLiteral("/profile/TP-100_PLA_start_code.gcode"));
    // An unreadable reference would otherwise show up as a long difference in the next comparison
    // and hide the cause.
    QVERIFY(!reference.isEmpty());
    QCOMPARE(QByteArray::fromStdString(model.configs[0].startCode), reference);
    // The model's end code is used as it is, with two line feeds in front.
    QCOMPARE(model.configs[0].endCode, "\n\n" + Profile::machineProfile.end_code);
  }

  // The expected lines are built from the loaded presets instead of a reference file, so a new
  // preset temperature does not break this test, but a wrong choice of nozzle does.
  void twoCartridgeModelHeatsBothCartridges()
  {
    LoadedModel model(QStringLiteral("TP-200"));
    QVERIFY(model.loaded);
    Profiles& profiles = model.profiles;
    SliceProfileForCommon& common = model.common;
    std::vector<ConfigSettings>& configs = model.configs;
    QCOMPARE(profiles.size(), size_t(2));
    // The first layer starts on the second cartridge, which lays the skirt: the start
    // waits for it and keeps the first warm.
    common.platform_adhesion.value = 1;
    // Switched off so that the wait for the printing nozzle is a real M109 line and not the remark
    // that replaces it under raft temperature control.
    common.raft_temperature_control.value = false;

    ProfileToConfig().GenerateStartEndCode(&profiles, &common, &configs, 0, {true, true}, {1, 0});
    const int temperature0 = int(profiles[0].print_temperature.value);
    const int temperature1 = int(profiles[1].print_temperature.value);
    const int standby0 = int(profiles[0].initial_standby_temperature.value);
    const int bed = int(common.print_bed_temperature.value);
    // Without this, presets that failed to load their temperatures would give S0 on both sides and
    // the comparison would still pass.
    QVERIFY(temperature0 > 0 && temperature1 > 0 && standby0 > 0 && bed > 0);
    const std::string block1 = bedLine(bed) + nozzleLine(0, temperature0) + nozzleLine(1, temperature1) + "\n";
    const std::string block2 = waitBedLine(bed) + waitNozzleLine(1, temperature1) + nozzleLine(0, standby0) + "\n";
    QCOMPARE(configs.size(), size_t(2));
    for (const ConfigSettings& config : configs)
      QCOMPARE(config.startCode,
               "\n\n" + block1 + Profile::machineProfile.start_code + block2 + "G28\t;Home\nG0 F9000 Z3.00\n");
  }

  // The content need not be a real picture, since the bytes are encoded as they are. The file name
  // Thumbnail.png in the data folder is what the converter looks for.
  void thumbnailTravelsAsBase64Lines()
  {
    QTemporaryDir data;
    PathFinder::ScopedInstance folder(data.path());
    const QByteArray picture(200, '\x7f');
    QVERIFY(tavikp::profiletest::writeFile(data.filePath(QStringLiteral("Thumbnail.png")), picture));
    std::vector<ConfigSettings> configs(1);
    Profiles profiles = makeProfiles(1);
    ProfileToConfig converter;
    converter.GenerateStartEndCode(&profiles, &configs, 0, {true}, {});
    // The config holds the image block and one more line feed. The block's own form is checked in
    // imageTextChunks, so it can serve as the expected text here.
    const std::string expected =
        converter.GenerateImageText(data.filePath(QStringLiteral("Thumbnail.png")).toUtf8().constData()) + "\n";
    QCOMPARE(configs[0].imageText, expected);
    // 200 bytes give 67 groups of four characters, 268 in all: three lines of 80 and one of 28.
    QCOMPARE(QString::fromStdString(expected).count(QStringLiteral(";IMAGE[")), 4);  // 268 characters
  }

  // Base64 turns three bytes into four characters and a line holds 80 of them, so 60 bytes fill a
  // line. 120 bytes end exactly on a line, and no empty third line may follow; 123 bytes spill
  // over by one group of four.
  void imageTextChunks_data()
  {
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QVector<int>>("chunkLengths");
    QTest::newRow("empty file") << 0 << QVector<int>{};
    QTest::newRow("160 characters: two full lines") << 120 << QVector<int>{80, 80};
    QTest::newRow("164 characters: a short third line") << 123 << QVector<int>{80, 80, 4};
    QTest::newRow("4 characters") << 1 << QVector<int>{4};
  }

  // Checks the form of the lines first and then joins their contents and decodes them, so a lost,
  // doubled or swapped chunk is found even when the lengths are right.
  void imageTextChunks()
  {
    QFETCH(int, bytes);
    QFETCH(QVector<int>, chunkLengths);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Thumbnail.png"));
    QByteArray picture;
    // Gives bytes that differ from their neighbours and go through the whole byte range, so chunks
    // in the wrong order do not decode to the same picture.
    for (int i = 0; i < bytes; ++i) picture.append(char(i * 37));
    QVERIFY(tavikp::profiletest::writeFile(path, picture));
    const std::string block = ProfileToConfig().GenerateImageText(path.toUtf8().constData());
    QCOMPARE(block.front(), '\n');
    QCOMPARE(block.back(), '\n');
    const QStringList lines = blockLines(block);
    QCOMPARE(lines.size(), chunkLengths.size());
    QByteArray encoded;
    for (int k = 0; k < lines.size(); ++k) {
      // The count starts at 1 and the total stands in each line, so the total has to be known
      // before the first line is written.
      const QString prefix = QStringLiteral(";IMAGE[%1/%2] ").arg(k + 1).arg(lines.size());
      QVERIFY2(lines[k].startsWith(prefix), qPrintable(lines[k]));
      QCOMPARE(lines[k].size() - prefix.size(), chunkLengths[k]);
      encoded += lines[k].mid(prefix.size()).toLatin1();
    }
    QCOMPARE(QByteArray::fromBase64(encoded), picture);
  }

  // A missing file is no error for the converter. The result is one line feed without an IMAGE
  // line.
  void missingThumbnailGivesALineFeed()
  {
    QCOMPARE(ProfileToConfig().GenerateImageText("/nonexistent/Thumbnail.png"), std::string("\n"));
  }

  // The line limit is the same 80 characters as for the picture. 54 + 6 = 60 bytes give exactly 80
  // characters, and one byte more gives 84 and a second line. The row with other scripts has 31
  // bytes in UTF-8 and stays on one line.
  void emailRecipients_data()
  {
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("lines");
    QTest::newRow("short address") << "a@b.c" << 1;
    QTest::newRow("60 bytes: one full line") << QString(54, QLatin1Char('x')) + "@b.com" << 1;
    QTest::newRow("61 bytes: two lines") << QString(55, QLatin1Char('x')) + "@b.com" << 2;
    QTest::newRow("UTF-8 name") << QStringLiteral("jörg.müller@例え.jp; b@c.de") << 1;
  }

  // Decoding has to give back the whole text, including the semicolon and the blank between two
  // recipients: the converter does not split the list.
  void emailRecipients()
  {
    QFETCH(QString, address);
    QFETCH(int, lines);
    const std::string block = ProfileToConfig().GenerateEmailAddress(address);
    const QStringList blockLinesFound = blockLines(block);
    QCOMPARE(blockLinesFound.size(), lines);
    QByteArray encoded;
    for (int k = 0; k < lines; ++k) {
      const QString prefix = QStringLiteral(";EMAIL_RECIPIENTS[%1/%2] ").arg(k + 1).arg(lines);
      QVERIFY(blockLinesFound[k].startsWith(prefix));
      encoded += blockLinesFound[k].mid(prefix.size()).toLatin1();
    }
    QCOMPARE(QString::fromUtf8(QByteArray::fromBase64(encoded)), address);
  }

  // An empty address still gives a numbered line, but without the blank that comes before the
  // contents in other lines. The count line has no line feed in front, so it can follow the
  // recipients directly.
  void emptyAddressAndCount()
  {
    ProfileToConfig converter;
    QCOMPARE(converter.GenerateEmailAddress(QString()), std::string("\n;EMAIL_RECIPIENTS[1/1]\n"));
    QCOMPARE(converter.GenerateEmailCount(3), std::string(";EMAIL_CHECKCOUNT: [3]\n"));
  }

  // An invalid QVariant means that the key is not stored at all, which is not the same as an empty
  // text or a 0.
  void emailBlockFromTheSettings_data()
  {
    QTest::addColumn<QVariant>("address");
    QTest::addColumn<QVariant>("count");
    QTest::addColumn<QString>("expected");
    const QString userBlock =
        QString::fromStdString(ProfileToConfig().GenerateEmailAddress(QStringLiteral("user@example.com")));
    QTest::newRow("no address") << QVariant() << QVariant(5) << "\n;EMAIL_CHECKCOUNT: [0]\n";
    // Blanks count as no address, and the stored 5 is then replaced by 0.
    QTest::newRow("blanks only: the count is not read")
        << QVariant("   ") << QVariant(5) << "\n;EMAIL_CHECKCOUNT: [0]\n";
    QTest::newRow("address and count") << QVariant("user@example.com") << QVariant(3)
                                       << userBlock + ";EMAIL_CHECKCOUNT: [3]\n";
    QTest::newRow("address without count")
        << QVariant("user@example.com") << QVariant() << userBlock + ";EMAIL_CHECKCOUNT: [0]\n";
  }

  void emailBlockFromTheSettings()
  {
    QFETCH(QVariant, address);
    QFETCH(QVariant, count);
    QFETCH(QString, expected);
    {
      // The inner scope destroys this object before the converter runs, so the values are written
      // out by the time they are looked up.
      QSettings settings(AppInfo::getCompanyName(), AppInfo::getAppName());
      if (address.isValid()) settings.setValue(QStringLiteral("emailAddress"), address);
      if (count.isValid()) settings.setValue(QStringLiteral("emailCount"), count);
    }
    QTemporaryDir data;
    PathFinder::ScopedInstance folder(data.path());
    Profiles profiles = makeProfiles(1);
    std::vector<ConfigSettings> configs(1);
    // Has to start before the code is generated, since it serves to show what was printed during
    // that call.
    tavikp::profiletest::StdoutCapture output;
    ProfileToConfig().GenerateStartEndCode(&profiles, &configs, 0, {true}, {});
    QCOMPARE(QString::fromStdString(configs[0].emailText), expected);
    // The recipients are personal data: they go to the printer, never to the log or
    // the console.
    if (address.isValid()) {
      const QByteArray secret = address.toString().trimmed().toUtf8();
      // The address of blanks is empty after trimming, and an empty text is contained in every
      // output, so the checks below would fail for it.
      if (!secret.isEmpty()) {
        QVERIFY(!output.text().contains(secret));
        QVERIFY(!tavikp::profiletest::logText().contains(secret));
      }
    }
  }

  // PLA and the PVA kinds take the machine's offset unless they stand on a raft, where the PLA row
  // gets none. ABS and HIPS take the fixed -0.15 even on a raft, while WOOD takes it with a brim
  // and loses it with a raft.
  void zOffsetLine_data()
  {
    QTest::addColumn<QString>("material");
    QTest::addColumn<int>("adhesion");
    QTest::addColumn<QString>("expected");
    const QString notApplied = ";Not applied Z offset function\n\n";
    const QString fixed = "M206 X0.0 Y0.0 Z-0.15\t\t;Offset z direction\n\n";
    const QString machine = "M206 X0.0 Y0.0 Z-0.20\t\t;Offset z direction\n\n";
    QTest::newRow("PLA with raft") << "PLA" << 3 << notApplied;
    QTest::newRow("PLA with brim: the machine's offset") << "PLA" << 2 << machine;
    QTest::newRow("PVA+ with skirt") << "PVA+" << 1 << machine;
    QTest::newRow("PVA without adhesion") << "PVA" << 0 << machine;
    QTest::newRow("ABS with raft") << "ABS" << 3 << fixed;
    QTest::newRow("PETG with brim") << "PETG" << 2 << fixed;
    QTest::newRow("HIPS with raft") << "HIPS" << 3 << fixed;
    QTest::newRow("WOOD with raft") << "WOOD" << 3 << notApplied;
    QTest::newRow("WOOD with brim") << "WOOD" << 2 << fixed;
    QTest::newRow("FLEXIBLE with brim") << "FLEXIBLE" << 2 << notApplied;
    // Material names are compared with their case, and a name that is not known gets no offset.
    QTest::newRow("lower-case pla is another material") << "pla" << 2 << notApplied;
  }

  // The material comes from the profile and the adhesion from the shared settings. The locale
  // writes decimals with a comma, which must not appear in the M206 line.
  void zOffsetLine()
  {
    QFETCH(QString, material);
    QFETCH(int, adhesion);
    QFETCH(QString, expected);
    tavikp::test::ScopedLocale french("fr_FR.UTF-8");
    QVERIFY(french.available());
    setMachine(1, true, false);
    SliceProfile profile;
    profile.filament_material = material;
    SliceProfileForCommon common;
    common.platform_adhesion.value = adhesion;
    QCOMPARE(QString::fromStdString(ProfileToConfig().GenerateZoffsetCode(&profile, &common)), expected);
  }

  // 3725 seconds are 3600 + 2 * 60 + 5. Filament goes in as millimetres and comes out as metres
  // with two decimals, so 12345 becomes 12.35. The texts with and without hours differ in the
  // blank before the colon, so a search for one does not find the other.
  void slicingResult_data()
  {
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("filament");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("filamentText");
    QTest::newRow("over an hour") << 3725.0 << 1000.0 << ";Print time: 1 hours 2 mins 5 sec\n"
                                  << ";Filament: 1.00 meter / 3.01 g\n";
    QTest::newRow("minutes") << 125.0 << 0.0 << ";Print time : 2 mins 5 sec\n"
                             << ";Filament: 0.00 meter / 0.00 g\n";
    // Seconds are cut and not rounded. Rounding 59.9 up would give 60 seconds, or a full hour in
    // the wrong text form.
    QTest::newRow("just under an hour") << 3599.9 << 12345.0 << ";Print time : 59 mins 59 sec\n"
                                        << ";Filament: 12.35 meter / 37.12 g\n";
  }

  void slicingResult()
  {
    QFETCH(double, seconds);
    QFETCH(double, filament);
    QFETCH(QString, time);
    QFETCH(QString, filamentText);
    ProfileToConfig converter;
    // The results are left in members of the converter, so they have to be read from the same
    // object after the call. The third argument is the support filament, for which the test checks
    // the beginning of the line and not the amount.
    converter.GenerateSlicingResult(seconds, filament, filament / 2);
    QCOMPARE(QString::fromStdString(converter.printTimeText), time);
    QCOMPARE(QString::fromStdString(converter.filamentText), filamentText);
    QVERIFY(QString::fromStdString(converter.supportFilamentText).startsWith(";Support Filament: "));
  }
};

TAVIKP_REGISTER_TEST(StartEndCodeTest);
#include "StartEndCodeTest.moc"
