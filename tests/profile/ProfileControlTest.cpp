#include "tests/support/TestSupport.h"

#include "common/FileReplacement.h"
#include "common/PathFinder.h"
#include "common/Version.h"
#include "common/commonDialog.h"
#include "profile/ConfigSettings.h"
#include "profile/MachineData.h"
#include "profile/Profile.h"
#include "profile/ProfileCheck.h"
#include "profile/ProfileControl.h"
#include "profile/ProfileToConfig.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"
#include "tests/profile/ProfileTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using tavikp::profiletest::logText;
using tavikp::profiletest::readFile;
using tavikp::profiletest::writeFile;

namespace {

QString installedProfileFolder() { return PathFinder::PathInApplicationOwnDirectory(QStringLiteral("profile")); }

// An installed printer model's folder.
QDir installedModel(const QString& name) { return QDir(installedProfileFolder() + QLatin1Char('/') + name); }

// Writes a cartridge key file whose name tells which file a test loaded. Each value gets a
// range that holds it, as every installed profile writes one, so that a slice (and an
// import, which applies the slice's checks) takes the file.
void writeProfile(const QString& path, const QString& name, const QString& material, double fill)
{
  SliceProfile profile;
  profile.SetProfileDataDefault();
  // A value under a printer's limits (a built-in default of 0 for a speed) is raised to
  // the limit, so the file is one a slice takes.
  for (int tries = 0; tries < 500; ++tries) {
    ProfileCheck::Fault fault;
    if (ProfileCheck::check(profile, 2, &fault)) break;
    for (const SliceProfile::NumericKey& key : SliceProfile::numericKeys()) {
      if (key.name != fault.key) continue;
      const bool limited =
          fault.kind == ProfileCheck::Fault::Kind::BelowLimit || fault.kind == ProfileCheck::Fault::Kind::AboveLimit;
      const double step = fault.kind == ProfileCheck::Fault::Kind::BelowLimit ? 1 : -1;
      const double value = !limited ? 0 : fault.limitAllowed ? fault.limit : fault.limit + step;
      if (key.d) (profile.*key.d).value = value;
      if (key.i) (profile.*key.i).value = int(std::ceil(value));
    }
  }
  for (const SliceProfile::NumericKey& key : SliceProfile::numericKeys()) {
    if (key.d) {
      ProfileDataD& entry = profile.*key.d;
      entry.setRange(std::min(entry.value, 0.0), std::max(entry.value, 0.0));
    } else {
      ProfileDataI& entry = profile.*key.i;
      entry.setRange(std::min(entry.value, 0), std::max(entry.value, 0));
    }
  }
  profile.profile_name = name;
  profile.filament_material = material;
  profile.layer_height.value = 0.2;
  profile.layer_height.setRange(0.05, 0.4);
  profile.fill_density.value = fill;
  profile.fill_density.setRange(0, 100);
  profile.print_bed_temperature.value = 60;
  profile.print_bed_temperature.setRange(0, 110);
  profile.SaveSliceProfile(path.toUtf8().constData());
}

// What a fixture printer model holds.
struct ModelFiles {
  int cartridges = 1;
  bool heatedBed = true;
  bool materialSelection = true;
  bool machineFile = true;
  QStringList easyMaterials{"PLA"};                                   // short names of the easy "normal" presets
  QStringList factoryMaterials{"PLA"};                                // short names of the factory profiles
  bool standardList = false;                                          // a profile_list.xml naming "Fine PLA"
  QByteArray startEndCode{";[START CODE]\nM107\n;[END CODE]\nM2\n"};  // null: no such file
  QByteArray factoryText = QByteArray();                              // not null: the text of each factory profile
};

// A printer-model folder made for one test beside the installed ones, in the test's own
// program folder (no other test or program sees it), so the missing and present files are
// exactly the ones the test names. Removed at the end.
class FixtureModel {
public:
  explicit FixtureModel(const ModelFiles& files) : dir(installedProfileFolder() + QStringLiteral("/fixture-XXXXXX"))
  {
    if (!dir.isValid()) return;
    if (files.machineFile)
      writeFile(dir.filePath("machine_setting_value.ini"),
                QStringLiteral("machine_width(mm): 210 100 300\n"
                               "machine_depth(mm): 200 100 300\n"
                               "machine_height(mm): 195 100 300\n"
                               "extruder_count: %1 1 2\n"
                               "has_heated_bed(0=False,1=True): %2\n"
                               "material_selection_enabled(0=False,1=True): %3\n"
                               "startcode_Z_leveling(mm): 3 0 10\n")
                    .arg(files.cartridges)
                    .arg(files.heatedBed ? 1 : 0)
                    .arg(files.materialSelection ? 1 : 0)
                    .toUtf8());
    if (!files.startEndCode.isNull()) writeFile(dir.filePath("profile_start_end_code.ini"), files.startEndCode);
    for (const QString& material : files.easyMaterials)
      writeProfile(dir.filePath("profile_setting_easy_normal_" + material + ".ini"), "Easy " + material,
                   material == "FLEX" ? "FLEXIBLE" : material, 21);
    for (const QString& material : files.factoryMaterials) {
      const QString path = dir.filePath("profile_setting_value_" + material + ".ini");
      if (files.factoryText.isNull())
        writeProfile(path, "Factory " + material, material == "FLEX" ? "FLEXIBLE" : material, 31);
      else
        writeFile(path, files.factoryText);
    }
    if (files.standardList) {
      writeProfile(dir.filePath("fine_pla.ini"), "Fine PLA", "PLA", 41);
      writeFile(dir.filePath("profile_list.xml"),
                "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<profiles><standard><profile><name>Fine PLA</name>"
                "<description/><fileLocation>fine_pla.ini</fileLocation><visible>Y</visible></profile>"
                "</standard></profiles>\n");
    }
  }
  bool isValid() const { return dir.isValid(); }
  QString name() const { return QFileInfo(dir.path()).fileName(); }
  QString file(const QString& name) const { return dir.filePath(name); }

private:
  QTemporaryDir dir;
};

// The three containers of the main window.
struct Containers {
  std::vector<SliceProfile> profiles;
  SliceProfileForCommon common;
  std::vector<ConfigSettings> configs;
  ProfileControl control() { return ProfileControl(&profiles, &common, &configs); }
  // The printer model's profiles as the window loads them in advanced mode.
  bool loadAdvanced(const QString& model)
  {
    Profile::params[1] = model;
    return control().loadProfileByMachine("advanced", true);
  }
};

// The key file a profile record writes.
template <typename Record>
QByteArray keyFileOf(Record record)
{
  QTemporaryDir dir;
  const QString path = dir.filePath("record.ini");
  record.SaveSliceProfile(path.toUtf8().constData());
  return readFile(path);
}

// The keys, legends left out, whose lines differ between two key files of one kind.
QByteArrayList changedKeys(const QByteArray& before, const QByteArray& after)
{
  const QByteArrayList a = before.split('\n'), b = after.split('\n');
  QByteArrayList keys;
  for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
    if (a.value(i) == b.value(i)) continue;
    const QByteArray line = i < b.size() ? b[i] : a[i];
    const int end = line.indexOf('(') >= 0 ? line.indexOf('(') : line.indexOf(':');
    keys.append(line.left(end));
  }
  return keys;
}

// Every value of the containers as bytes, to show that a failed operation changed
// nothing: the key files of the profiles and every keyed engine setting.
QByteArray snapshot(Containers& c)
{
  QTemporaryDir dir;
  QByteArray bytes;
  for (SliceProfile& profile : c.profiles) {
    const QString path = dir.filePath("p.ini");
    profile.SaveSliceProfile(path.toUtf8().constData());
    bytes += readFile(path);
  }
  const QString path = dir.filePath("c.ini");
  c.common.SaveSliceProfile(path.toUtf8().constData());
  bytes += readFile(path);
  for (ConfigSettings& config : c.configs) {
    for (const auto& [key, member] : config.settingIndex)
      bytes += QByteArray(key) + '=' + QByteArray::number(member(config));
    bytes += QByteArray::fromStdString(config.material + config.preSwitchExtruderCode);
  }
  return bytes;
}

// Every keyed engine setting of `config` equals a fresh conversion of the profile with
// the common profile laid over it.
bool agreesWithProfile(ConfigSettings& config, SliceProfile& profile, SliceProfileForCommon& common)
{
  ConfigSettings fresh;
  ProfileToConfig().ConvertToConfig(&profile, &common, &fresh);
  for (size_t k = 0; k < fresh.settingIndex.size(); ++k) {
    const auto& member = fresh.settingIndex[k].second;
    if (member(fresh) != config.settingIndex[k].second(config)) {
      qWarning("%s: %d, converted afresh %d", fresh.settingIndex[k].first, member(config), member(fresh));
      return false;
    }
  }
  return fresh.material == config.material && fresh.preSwitchExtruderCode == config.preSwitchExtruderCode;
}

// The window's recent save of the containers, as on leaving advanced mode.
void saveRecent(Containers& c, const QString& model)
{
  for (std::size_t i = 0; i < c.profiles.size(); ++i)
    c.profiles[i].SaveSliceProfile(
        PathFinder::GetReceneSettingFileName(model, QStringLiteral("recent_profile_setting_value_%1").arg(i + 1))
            .toUtf8()
            .constData());
  c.common.SaveSliceProfile(
      PathFinder::GetReceneSettingFileName(model, "recent_profile_setting_common_value").toUtf8().constData());
}

// Sets the values and ranges of key-file lines ("key(legend): value min max") in profile,
// as a user typing them into that cartridge's editors would, without reading a file.
void typeInto(SliceProfile* profile, const QByteArray& lines)
{
  for (const QByteArray& line : lines.split('\n')) {
    if (line.isEmpty()) continue;
    const int colon = line.indexOf(':');
    const int legend = line.indexOf('(');
    const std::string name = line.left(legend >= 0 && legend < colon ? legend : colon).toStdString();
    const QList<QByteArray> numbers = line.mid(colon + 1).simplified().split(' ');
    bool found = false;
    for (const SliceProfile::NumericKey& key : SliceProfile::numericKeys()) {
      if (key.name != name) continue;
      found = true;
      if (key.d) {
        ProfileDataD& entry = profile->*key.d;
        entry.value = numbers[0].toDouble();
        if (numbers.size() == 3) entry.setRange(numbers[1].toDouble(), numbers[2].toDouble());
      } else {
        ProfileDataI& entry = profile->*key.i;
        entry.value = numbers[0].toInt();
        if (numbers.size() == 3) entry.setRange(numbers[1].toInt(), numbers[2].toInt());
      }
    }
    QVERIFY2(found, line.constData());
  }
}

// Sets values of the common profile as a user typing into the shared editors would:
// key-file lines ("key(legend): value"), each key a common one.
void typeIntoShared(Containers& c, const QByteArray& lines)
{
  SliceProfile shown;
  c.common.SetSliceProfileDataFromCommon(&shown);
  typeInto(&shown, lines);
  c.common.GetCommonProfileFromSliceProfile(&shown);
}

// The key of a key-file line ("key(legend): value min max"), legend left out, and its
// value as written.
QByteArray keyOfLine(const QByteArray& line)
{
  const int colon = line.indexOf(':');
  const int legend = line.indexOf('(');
  return line.left(legend >= 0 && legend < colon ? legend : colon);
}

QByteArray valueOfLine(const QByteArray& line) { return line.mid(line.indexOf(':') + 1).simplified().split(' ').value(0); }

// The value a key file gives for a key, as written; empty when it has no such line.
QByteArray writtenValue(const QByteArray& file, const QByteArray& key)
{
  for (const QByteArray& line : file.split('\n'))
    if (!line.isEmpty() && keyOfLine(line) == key) return valueOfLine(line);
  return QByteArray();
}

// "key value" per line of `lines`: the values as the lines give them, or (from `held`,
// a key file) as it holds them for the same keys.
QByteArray keyValues(const QByteArray& lines, const QByteArray* held = nullptr)
{
  QByteArray values;
  for (const QByteArray& line : lines.split('\n'))
    if (!line.isEmpty())
      values += keyOfLine(line) + ' ' + (held ? writtenValue(*held, keyOfLine(line)) : valueOfLine(line)) + '\n';
  return values;
}

// The same keys as the common profile holds them now.
QByteArray sharedValues(Containers& c, const QByteArray& lines)
{
  const QByteArray held = keyFileOf(c.common);
  return keyValues(lines, &held);
}

// Loads TP-200's profiles as the window does, with the factory profile of `material` in
// the second cartridge.
bool loadTwoMaterials(Containers& c, const QString& material)
{
  return c.loadAdvanced("TP-200") &&
         c.profiles[1].SetProfileDataDefault2(
             installedModel("TP-200").filePath("profile_setting_value_" + material + ".ini").toUtf8().constData());
}

// Everything a slice takes from the containers: the common profile, and each cartridge's
// profile with the common values laid over it, as the conversion reads it.
QByteArray slicedOf(Containers& c)
{
  QByteArray all = keyFileOf(c.common);
  for (const SliceProfile& own : c.profiles) {
    SliceProfile sliced = own;
    c.common.SetSliceProfileDataFromCommon(&sliced);
    all += keyFileOf(sliced);
  }
  return all;
}

// The installed printer models and their cartridge counts.
QList<QPair<QString, int>> installedModels()
{
  QList<QPair<QString, int>> models;
  const QDir folder(installedProfileFolder());
  for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    const QString machineFile = folder.filePath(name + "/machine_setting_value.ini");
    if (!QFileInfo::exists(machineFile)) continue;
    const QString text = QString::fromUtf8(readFile(machineFile));
    int cartridges = 0;
    for (const QString& line : text.split('\n'))
      if (line.startsWith("extruder_count")) cartridges = line.section(' ', 1, 1, QString::SectionSkipEmpty).toInt();
    models.append({name, cartridges});
  }
  return models;
}

}  // namespace

class ProfileControlTest : public QObject {
  Q_OBJECT

  QTemporaryDir program;
  std::unique_ptr<QTemporaryDir> data;
  std::unique_ptr<PathFinder::ScopedInstance> dataFolder;
  const MachineData savedMachine = Profile::machineProfile;
  QTranslator english;

  // Loads a fixture model into fresh containers as a model change in advanced mode does.
  bool loadFixture(const FixtureModel& model, Containers* c, const QString& mode = "advanced")
  {
    Profile::params[1] = model.name();
    return c->control().loadProfileByMachine(mode, true);
  }

private slots:
  void initTestCase()
  {
    tavikp::profiletest::openLog();
    commonDialog::setNonInteractive(true);
    QVERIFY(program.isValid() && tavikp::test::linkProgramFolder(program.path()));
    // The messages as the user reads them, with the file they name.
    QVERIFY(english.load(PathFinder::PathInApplicationOwnDirectory("languages/tavikp_en.qm")));
    QCoreApplication::installTranslator(&english);
  }

  void cleanupTestCase() { QCoreApplication::removeTranslator(&english); }

  void init()
  {
    // A fresh data folder per test: no recent profiles, no custom lists. The installed
    // models are those of the test's own program folder, where its fixture models go.
    data = std::make_unique<QTemporaryDir>();
    dataFolder = std::make_unique<PathFinder::ScopedInstance>(data->path(), program.path());
  }

  void cleanup()
  {
    dataFolder.reset();
    data.reset();
    Profile::machineProfile = savedMachine;
    Profile::params[1].clear();
  }

  void bothPrinterModelsAreInstalled()
  {
    bool one = false, two = false;
    for (const auto& [name, cartridges] : installedModels()) {
      one = one || cartridges == 1;
      two = two || cartridges == 2;
    }
    QVERIFY2(one, "no installed printer model with one cartridge");
    QVERIFY2(two, "no installed printer model with two cartridges");
  }

  void loadsEveryInstalledModel_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    for (const auto& [name, cartridges] : installedModels())
      for (const char* mode : {"easy", "advanced"})
        QTest::newRow(qPrintable(name + " " + mode)) << name << QString(mode);
  }

  void loadsEveryInstalledModel()
  {
    QFETCH(QString, model);
    QFETCH(QString, mode);
    Profile::params[1] = model;
    Containers c;
    QVERIFY(c.control().loadProfileByMachine(mode, true));
    const MachineData& machine = Profile::machineProfile;
    const size_t n = size_t(machine.extruder_count.value);
    QVERIFY(n == 1 || n == 2);
    QCOMPARE(c.profiles.size(), n);
    QCOMPARE(c.configs.size(), n);
    QVERIFY(machine.machine_width.value > 0 && machine.machine_depth.value > 0 && machine.machine_height.value > 0);
    QVERIFY(!machine.start_code.empty());
    QVERIFY(!machine.end_code.empty());
    for (size_t i = 0; i < n; ++i) {
      SliceProfile& profile = c.profiles[i];
      QVERIFY(!profile.profile_name.isEmpty());
      QVERIFY(profile.profile_name != "Unknown Profile");
      QVERIFY(!profile.filament_material.isEmpty());
      QVERIFY(profile.layer_height.value > 0 && profile.layer_height.max >= profile.layer_height.value);
      QVERIFY(profile.nozzle_size.value > 0);
      QVERIFY(profile.print_temperature.value > 0);
      QVERIFY(agreesWithProfile(c.configs[i], profile, c.common));
      QVERIFY(c.configs[i].layerThickness > 0);
    }
    // The common profile is derived from the first cartridge.
    QCOMPARE(c.common.layer_height.value, c.profiles[0].layer_height.value);
    QCOMPARE(c.common.nozzle_size.value, c.profiles[0].nozzle_size.value);
    if (mode == "advanced")  // no recent profiles yet: the PLA factory profile
      for (const SliceProfile& profile : c.profiles) QCOMPARE(profile.filament_material, QString("PLA"));
  }

  void recentProfilesCarryTheVersionAndReadBack()
  {
    FixtureModel model(ModelFiles{2});
    QVERIFY(model.isValid());
    Containers c;
    QVERIFY(loadFixture(model, &c));
    c.profiles[0].fill_density.value = 44;
    c.profiles[1].filament_material = "ABS";
    c.profiles[1].profile_name = "My ABS";
    c.common.platform_adhesion.value = 1;
    c.common.support_cartridge_index.value = 1;

    // Saved as the main window saves them when it leaves the advanced mode.
    QStringList written;
    for (int k = 1; k <= 2; ++k) {
      const QString path =
          PathFinder::GetReceneSettingFileName(model.name(), QString("recent_profile_setting_value_%1").arg(k));
      c.profiles[size_t(k - 1)].SaveSliceProfile(path.toUtf8().constData());
      written << path;
    }
    const QString commonPath =
        PathFinder::GetReceneSettingFileName(model.name(), "recent_profile_setting_common_value");
    c.common.SaveSliceProfile(commonPath.toUtf8().constData());
    written << commonPath;
    for (const QString& path : written) {
      QVERIFY2(path.endsWith("_" TAVIKP_VERSION ".ini"), qPrintable(path));
      QVERIFY(path.endsWith("_1.3.860.ini"));
      QVERIFY(QFileInfo::exists(path));
    }

    Containers back;
    QVERIFY(loadFixture(model, &back));
    QCOMPARE(back.profiles[0].fill_density.value, 44.0);
    QCOMPARE(back.profiles[1].filament_material, QString("ABS"));
    QCOMPARE(back.profiles[1].profile_name, QString("My ABS"));
    QCOMPARE(back.common.platform_adhesion.value, 1);
    QCOMPARE(back.common.support_cartridge_index.value, 1);
    QVERIFY(agreesWithProfile(back.configs[1], back.profiles[1], back.common));
  }

  void withoutRecentCommonTheCommonProfileIsDerived()
  {
    FixtureModel model(ModelFiles{2});
    Containers c;
    QVERIFY(loadFixture(model, &c));
    SliceProfile first = c.profiles[0];
    first.platform_adhesion.value = 1;
    first.adhesion_cartridge_index.value = 1;
    first.support_placement.value = 2;
    first.support_cartridge_index.value = 1;
    first.SaveSliceProfile(
        PathFinder::GetReceneSettingFileName(model.name(), "recent_profile_setting_value_1").toUtf8().constData());
    QVERIFY(c.control().loadRecentProfile());
    QCOMPARE(c.common.platform_adhesion.value, 1);
    QCOMPARE(c.common.adhesion_cartridge_index.value, 1);
    QCOMPARE(c.common.support_placement.value, 2);
    QCOMPARE(c.common.support_cartridge_index.value, 1);
  }

  void exportAndImportRoundTrip()
  {
    tavikp::test::ScopedLocale german("de_DE.UTF-8");
    QVERIFY(german.available());
    FixtureModel model(ModelFiles{2});
    Containers c;
    QVERIFY(loadFixture(model, &c));
    c.profiles[1].fill_density = ProfileDataD{5, 95, 37.5, nullptr, true};
    c.profiles[1].infill_pattern.value = 2;
    c.profiles[1].profile_name = "Exported";
    c.common.layer_height.value = 0.15;
    QTemporaryDir out;
    const QString path = out.filePath("exported.ini");
    QVERIFY(c.control().exportProfile(path, 1));
    QVERIFY(readFile(path).contains("fill_density(%): 37.5 5 95\n"));

    Containers other;
    QVERIFY(loadFixture(model, &other));
    QVERIFY(other.control().importProfile(path, 0));
    SliceProfile& imported = other.profiles[0];
    QCOMPARE(imported.fill_density.value, 37.5);
    QCOMPARE(imported.fill_density.min, 5.0);
    QCOMPARE(imported.fill_density.max, 95.0);
    QCOMPARE(imported.infill_pattern.value, 2);
    QCOMPARE(imported.profile_name, QString("Exported"));
    // The common values travel with the exported profile.
    QCOMPARE(imported.layer_height.value, 0.15);
    QVERIFY(agreesWithProfile(other.configs[0], other.profiles[0], other.common));
  }

  void exportOfTheOnlyCartridgeIgnoresTheNumber()
  {
    FixtureModel model(ModelFiles{1});
    Containers c;
    QVERIFY(loadFixture(model, &c));
    c.common.layer_height.value = 0.3;
    const QByteArray before = snapshot(c);
    QTemporaryDir out;
    QVERIFY(c.control().exportProfile(out.filePath("one.ini"), 7));
    QVERIFY(readFile(out.filePath("one.ini")).contains("layer_height(mm): 0.3 "));
    QCOMPARE(snapshot(c), before);
  }

  void exportOfAllCartridgesWritesOneFileEach()
  {
    FixtureModel model(ModelFiles{2});
    Containers c;
    QVERIFY(loadFixture(model, &c));
    c.profiles[1].profile_name = "Second";
    QTemporaryDir out;
    QVERIFY(c.control().exportProfile(out.filePath("all.profile.ini"), 2));
    QVERIFY(!QFileInfo::exists(out.filePath("all.profile.ini")));
    QVERIFY(readFile(out.filePath("all.profile_1.ini")).contains("profile_name: Factory PLA\n"));
    QVERIFY(readFile(out.filePath("all.profile_2.ini")).contains("profile_name: Second\n"));
    QCOMPARE(QDir(data->path() + "/" + model.name()).entryList({"temp_*"}, QDir::Files), QStringList());
  }

  void exportThatCannotBeWrittenFails()
  {
    FixtureModel model(ModelFiles{1});
    Containers c;
    QVERIFY(loadFixture(model, &c));
    const QString path = "/nonexistent-folder/profile.ini";
    QVERIFY(!c.control().exportProfile(path, 0));
    QVERIFY(logText().contains("commonDialog - The profile could not be written (" +
                               fileErrorCause(ENOENT).toUtf8() + "):\n" + path.toUtf8()));
  }

  // An export to a sticky folder that others share, where another user put a link to one
  // of the saver's private files under the chosen name: the link is not followed, the
  // private file keeps its content, and the user is told why.
  void exportDoesNotFollowAnotherUsersLink()
  {
    if (::geteuid() != 0) QSKIP("only root can make another user's link and the unprivileged user");
    FixtureModel model(ModelFiles{1});
    Containers c;
    QVERIFY(loadFixture(model, &c));
    // A data folder the saver may write, where the export stages its file.
    QTemporaryDir usersData(QStringLiteral("/tmp/tavikp-user-XXXXXX"));
    QVERIFY(usersData.isValid());
    QCOMPARE(::chmod(usersData.path().toUtf8().constData(), 0777), 0);
    const PathFinder::ScopedInstance usersDataFolder(usersData.path());
    const uid_t saver = tavikp::test::ScopedUnprivilegedUser::userId();
    const gid_t group = tavikp::test::ScopedUnprivilegedUser::groupId();
    QTemporaryDir home(QStringLiteral("/tmp/tavikp-user-XXXXXX"));
    QVERIFY(home.isValid());
    const QString mine = home.filePath("private.txt");
    const QByteArray thesis("the saver's thesis\n");
    QVERIFY(writeFile(mine, thesis));
    QCOMPARE(::chown(home.path().toUtf8().constData(), saver, group), 0);
    QCOMPARE(::chown(mine.toUtf8().constData(), saver, group), 0);
    QCOMPARE(::chmod(mine.toUtf8().constData(), 0600), 0);
    QTemporaryDir shared(QStringLiteral("/tmp/tavikp-shared-XXXXXX"));
    QVERIFY(shared.isValid());
    QCOMPARE(::chmod(shared.path().toUtf8().constData(), 01777), 0);
    const QString path = shared.filePath("profile.ini");
    QCOMPARE(::symlink(mine.toUtf8().constData(), path.toUtf8().constData()), 0);
    QCOMPARE(::lchown(path.toUtf8().constData(), 1, 1), 0);
    bool exported = true;
    {
      const tavikp::test::ScopedUnprivilegedUser user;
      QVERIFY(user.switched());
      exported = c.control().exportProfile(path, 0);
    }
    QVERIFY(!exported);
    QCOMPARE(readFile(mine), thesis);
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(QDir(shared.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList{"profile.ini"});
    const QByteArray log = logText();
    QVERIFY2(log.contains("The profile could not be written (" +
                          fileErrorCause(FileReplacement::ForeignLink).toUtf8() + "):\n" + path.toUtf8()),
             log.right(400).constData());
  }

  void badImportsChangeNothing_data()
  {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("cartridge");
    QTest::addColumn<bool>("materialSelection");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("logged");
    QTest::newRow("unreadable file") << "/nonexistent/profile.ini" << 0 << true << "PLA"
                                     << "cannot be read";
    QTest::newRow("cartridge out of range") << "good" << 5 << true << "PLA"
                                            << "cartridge 5 does not exist";
    QTest::newRow("negative cartridge") << "good" << -1 << true << "PLA"
                                        << "cartridge -1 does not exist";
    QTest::newRow("non-PLA cartridge without material selection") << "good" << 0 << false << "ABS"
                                                                  << "takes no profile for a cartridge of ABS";
    QTest::newRow("a line that is no key") << "garbage" << 0 << true << "PLA"
                                           << "gives none of a profile's keys";
    QTest::newRow("empty file") << "empty" << 0 << true << "PLA"
                                << "gives none of a profile's keys";
    QTest::newRow("a value no slice takes") << "bad value" << 0 << true << "PLA"
                                            << "print_temperature";
  }

  void badImportsChangeNothing()
  {
    QFETCH(QString, file);
    QFETCH(int, cartridge);
    QFETCH(bool, materialSelection);
    QFETCH(QString, material);
    QFETCH(QString, logged);
    ModelFiles files{2};
    files.materialSelection = materialSelection;
    FixtureModel model(files);
    Containers c;
    QVERIFY(loadFixture(model, &c));
    c.profiles[0].filament_material = material;
    const QString good = model.file("profile_setting_value_PLA.ini");
    QTemporaryDir out;
    const bool refusedWithMessage = file == "garbage" || file == "empty" || file == "bad value";
    if (file == "good") {
      file = good;
    } else if (refusedWithMessage) {
      QByteArray text;
      if (file == "garbage") text = "this is not a profile\n";
      if (file == "bad value") {
        QFile source(good);
        QVERIFY(source.open(QIODevice::ReadOnly));
        text = source.readAll();
        const QRegularExpression line(QStringLiteral("^print_temperature[^\n]*$"), QRegularExpression::MultilineOption);
        QVERIFY(line.match(QString::fromUtf8(text)).hasMatch());
        text = QString::fromUtf8(text).replace(line, QStringLiteral("print_temperature: 5000 160 260")).toUtf8();
      }
      file = out.filePath("import.ini");
      QVERIFY(writeFile(file, text));
    }
    const QByteArray before = snapshot(c);
    QString refusal;
    QVERIFY(!c.control().importProfile(file, cartridge, &refusal));
    QCOMPARE(snapshot(c), before);
    QVERIFY2(logText().contains(logged.toUtf8()), qPrintable(logged));
    // The user is told which file was refused; the other refusals keep their general message.
    QCOMPARE(refusal.contains(file), refusedWithMessage);
  }

  // An import is checked for the cartridge it fills, as the slice checks that cartridge:
  // the first cartridge's filament diameter extrudes every line of the job, another's
  // none but a raft's of its own; every nozzle's print temperature is read.
  void importIsCheckedForTheCartridgeItFills_data()
  {
    QTest::addColumn<int>("cartridge");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("refused");
    QTest::newRow("diameter into cartridge 1") << 0 << "filament_diameter(mm): abc" << true;
    QTest::newRow("diameter into cartridge 2") << 1 << "filament_diameter(mm): abc" << false;
    QTest::newRow("temperature into cartridge 2") << 1 << "print_temperature: 5000 160 260" << true;
  }

  void importIsCheckedForTheCartridgeItFills()
  {
    QFETCH(int, cartridge);
    QFETCH(QString, line);
    QFETCH(bool, refused);
    FixtureModel model(ModelFiles{2});
    Containers c;
    QVERIFY(loadFixture(model, &c));
    QFile source(model.file("profile_setting_value_PLA.ini"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(source.readAll());
    const QString key = line.left(line.indexOf(QRegularExpression(QStringLiteral("[(:]"))));
    const QRegularExpression entry(QStringLiteral("^%1[(:][^\n]*$").arg(key), QRegularExpression::MultilineOption);
    QVERIFY(entry.match(text).hasMatch());
    text.replace(entry, line);
    QTemporaryDir out;
    const QString file = out.filePath("import.ini");
    QVERIFY(writeFile(file, text.toUtf8()));
    QString refusal;
    QCOMPARE(c.control().importProfile(file, cartridge, &refusal), !refused);
    if (refused) QVERIFY2(refusal.contains(key), qPrintable(refusal));
  }

  void importFromAnotherPrinterModel()
  {
    // Exported on a two-cartridge model with support and raft on the second cartridge.
    FixtureModel twoCartridges(ModelFiles{2});
    Containers two;
    QVERIFY(loadFixture(twoCartridges, &two));
    two.profiles[1].support_cartridge_index.value = 1;
    two.profiles[1].adhesion_cartridge_index.value = 1;
    two.common.support_cartridge_index.value = 1;
    two.common.adhesion_cartridge_index.value = 1;
    two.common.support_placement.value = 1;
    QTemporaryDir out;
    const QString path = out.filePath("from_two.ini");
    QVERIFY(two.control().exportProfile(path, 1));

    FixtureModel oneCartridge(ModelFiles{1});
    Containers one;
    QVERIFY(loadFixture(oneCartridge, &one));
    one.common.support_cartridge_index.value = 1;
    one.common.adhesion_cartridge_index.value = 1;
    QVERIFY(one.control().importProfile(path, 0));
    QCOMPARE(one.common.support_cartridge_index.value, 0);
    QCOMPARE(one.common.adhesion_cartridge_index.value, 0);
    QCOMPARE(one.common.support_placement.value, 1);
    QVERIFY(logText().contains("names support cartridge 1 and adhesion cartridge 1; this printer model has 1"));
    // Deriving the common profile again later must not reach for the missing cartridge.
    one.control().generateCommonProfileFromSliceProfile(
        one.profiles[0].platform_adhesion.value, one.profiles[0].adhesion_cartridge_index.value,
        one.profiles[0].support_placement.value, one.profiles[0].support_cartridge_index.value, {});
    QCOMPARE(one.common.adhesion_cartridge_index.value, 0);
    QVERIFY(logText().contains("cartridge 1 does not exist (1 profiles); cartridge 0 is used"));
  }

  void importOfAFileWithMissingKeys()
  {
    FixtureModel model(ModelFiles{1});
    Containers c;
    QVERIFY(loadFixture(model, &c));
    QTemporaryDir out;
    const QString path = out.filePath("partial.ini");
    QVERIFY(writeFile(path, "layer_height(mm): 0.1 0.05 0.4\nfilament_material: PLA\nprofile_name: Partial\n"));
    const double wallThickness = c.profiles[0].wall_thickness.value;
    QVERIFY(c.control().importProfile(path, 0));
    QCOMPARE(c.profiles[0].layer_height.value, 0.1);
    QCOMPARE(c.profiles[0].profile_name, QString("Partial"));
    QCOMPARE(c.profiles[0].wall_thickness.value, wallThickness);  // the cartridge's own
    QVERIFY(logText().contains("partial.ini lacks 98 keys, which keep the cartridge's values: wall_thickness, "));
  }

  // An import starts from the cartridge's current profile, the common values the user
  // chose laid over it: a file of three keys changes those three values, and of the
  // common profile the one it shares; nothing takes a built-in default.
  void importOfAFewKeysChangesOnlyThose_data()
  {
    QTest::addColumn<QString>("model");
    QTest::newRow("one cartridge") << "TP-100";
    QTest::newRow("two cartridges") << "TP-200";
  }

  void importOfAFewKeysChangesOnlyThose()
  {
    QFETCH(QString, model);
    Containers c;
    QVERIFY(c.loadAdvanced(model));
    // Choices of the common panel that the file does not name, and whose built-in
    // defaults differ.
    c.common.print_bed_temperature.value = 65;
    c.common.layer0_thickness.value = 0.3;
    c.control().updateConfigForMultiCartridge();
    const auto seen = [&c]() {
      SliceProfile profile = c.profiles[0];
      c.common.SetSliceProfileDataFromCommon(&profile);
      return keyFileOf(profile);
    };
    const QByteArray profileBefore = seen();
    const QByteArray commonBefore = keyFileOf(c.common);

    QTemporaryDir out;
    const QString path = out.filePath("three.ini");
    QVERIFY(writeFile(path, "print_temperature: 217 160 260\nfill_density(%): 37 0 100\nbrim_line_count: 13 0 999\n"));
    QString refusal;
    QVERIFY2(c.control().importProfile(path, 0, &refusal), qPrintable(refusal));
    QCOMPARE(changedKeys(profileBefore, seen()),
             QByteArrayList({"fill_density", "print_temperature", "brim_line_count"}));
    QCOMPARE(changedKeys(commonBefore, keyFileOf(c.common)), QByteArrayList({"brim_line_count"}));
    QCOMPARE(c.profiles[0].print_temperature.value, 217.0);
    QCOMPARE(c.common.print_bed_temperature.value, 65.0);
    QCOMPARE(c.common.layer0_thickness.value, 0.3);
    QCOMPARE(c.configs[0].print_temperature, 217);
  }

  // A printer model of one cartridge prints no wipe tower, whatever its profile holds.
  void oneCartridgeModelConvertsNoWipeTower_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("tower");
    QTest::newRow("one cartridge") << "TP-100" << false;
    QTest::newRow("two cartridges") << "TP-200" << true;
  }

  void oneCartridgeModelConvertsNoWipeTower()
  {
    QFETCH(QString, model);
    QFETCH(bool, tower);
    Containers c;
    QVERIFY(c.loadAdvanced(model));
    QTemporaryDir out;
    QVERIFY(writeFile(out.filePath("tower.ini"), "wipe_tower_enabled(0=False,1=True): 1\n"));
    QVERIFY(c.control().importProfile(out.filePath("tower.ini"), 0));
    QVERIFY(c.common.wipe_tower_enabled.value);
    for (const ConfigSettings& config : c.configs) QCOMPARE(config.wipeTowerEnabled != 0, tower);
  }

  // A profile the user brings in without ranges (an older file, one written by hand, a
  // few keys over the built-in defaults) goes the whole way the window takes it: import,
  // export, import of the export, the recent save on leaving advanced mode, a restart in
  // advanced mode from the recent files, and a slice, which refuses nothing.
  void profileWithoutRangesSurvivesTheRoundTrip_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("temperature");  // what the slice then takes
    QTest::newRow("one key without a range, TP-100") << "TP-100" << QByteArray("print_temperature: 190\n") << 190.0;
    QTest::newRow("one key without a range, TP-200") << "TP-200" << QByteArray("print_temperature: 190\n") << 190.0;
    QTest::newRow("several keys without ranges")
        << "TP-100"
        << QByteArray(
               "print_temperature: 200\nlayer_height(mm): 0.15\nfilament_flow(%): 100\nfilament_material: "
               "PLA\nprofile_name: By hand\n")
        << 200.0;
    // What an older save of this program wrote for values that had no range.
    QTest::newRow("ranges of 0 to 0")
        << "TP-100" << QByteArray("print_temperature: 195 0 0\nfilament_flow(%): 100 0 0\nfill_density(%): 20 0 0\n")
        << 195.0;
  }

  void profileWithoutRangesSurvivesTheRoundTrip()
  {
    QFETCH(QString, model);
    QFETCH(QByteArray, text);
    QFETCH(double, temperature);
    Profile::params[1] = model;
    Containers c;
    QVERIFY(c.control().loadProfileByMachine("advanced", true));
    QTemporaryDir out;
    const QString brought = out.filePath("brought.ini");
    QVERIFY(writeFile(brought, text));
    QString refusal;
    QVERIFY2(c.control().importProfile(brought, 0, &refusal), qPrintable(refusal));
    const QString exported = out.filePath("exported.ini");
    QVERIFY(c.control().exportProfile(exported, 0));
    QVERIFY2(c.control().importProfile(exported, 0, &refusal), qPrintable(refusal));

    // The window's recent save, then a start in advanced mode.
    saveRecent(c, model);
    Profile::machineProfile = MachineData();
    Containers restarted;
    QVERIFY(restarted.control().loadProfileByMachine("advanced", true));
    QCOMPARE(restarted.profiles[0].print_temperature.value, temperature);
    ProfileCheck::Fault fault;
    QVERIFY2(ProfileCheck::checkSlice(restarted.profiles, restarted.common, Profile::machineProfile,
                                      std::vector<bool>(restarted.profiles.size(), true), &fault),
             qPrintable(fault.message()));
    // Nothing of the round trip wrote a range of no width.
    for (const QString& file : {exported, PathFinder::GetReceneSettingFileName(model, "recent_profile_setting_value_1"),
                                PathFinder::GetReceneSettingFileName(model, "recent_profile_setting_common_value")})
      QVERIFY2(!readFile(file).contains(" 0 0\n"), qPrintable(file));
  }

  // Each cartridge keeps its own values: a file of one key, imported into either cartridge
  // of TP-200 whichever cartridges print support and adhesion, changes that key of that
  // cartridge's own profile and nothing else of it or of the other cartridge; of the common
  // profile only a value that cartridge gives it under those choices, as a derivation of
  // the common profile would take it. The keys are one of each source of common values.
  void importOfOneKeyChangesOnlyThatKey_data()
  {
    QTest::addColumn<int>("cartridge");
    QTest::addColumn<int>("supportCartridge");
    QTest::addColumn<int>("adhesionCartridge");
    QTest::addColumn<QByteArray>("line");
    const QByteArray lines[] = {
        "print_temperature: 233 160 260",                           // the cartridge's own
        "raft_margin(mm): 7.5 0 999",                               // from the adhesion cartridge
        "print_bed_temperature(C): 97 0 150",                       // with a raft, from the adhesion cartridge
        "support_angle(deg): 33 0 90",                              // from the support cartridge
        "brim_line_count: 17 0 999",                                // from the first cartridge
        "wipe_tower_fill_density(%): 35 10 100",                    // from the heaviest material
        "raft_temperature_control(0=Disabled,1=Enabled): flipped",  // a switch, from the adhesion cartridge
    };
    for (int cartridge : {0, 1})
      for (int support : {0, 1})
        for (int adhesion : {0, 1})
          for (const QByteArray& line : lines)
            QTest::addRow("into %d, support %d, adhesion %d, %s", cartridge + 1, support + 1, adhesion + 1,
                          line.left(line.indexOf(':')).constData())
                << cartridge << support << adhesion << line;
  }

  void importOfOneKeyChangesOnlyThatKey()
  {
    QFETCH(int, cartridge);
    QFETCH(int, supportCartridge);
    QFETCH(int, adhesionCartridge);
    QFETCH(QByteArray, line);
    Containers c;
    QVERIFY(c.loadAdvanced("TP-200"));
    // The second cartridge holds ABS, with adhesion and raft values of its own.
    QString refusal;
    QVERIFY2(c.control().importProfile(installedModel("TP-200").filePath("profile_setting_value_ABS.ini"), 1, &refusal),
             qPrintable(refusal));
    QVERIFY(c.profiles[0].raft_temperature_control.value != c.profiles[1].raft_temperature_control.value ||
            c.profiles[0].platform_adhesion.value != c.profiles[1].platform_adhesion.value);
    c.control().generateCommonProfileFromSliceProfile(3, adhesionCartridge, 1, supportCartridge, {});
    c.control().updateConfigForMultiCartridge();
    const QByteArray own[] = {keyFileOf(c.profiles[0]), keyFileOf(c.profiles[1])};
    const QByteArray commonBefore = keyFileOf(c.common);

    const bool control = c.profiles[size_t(cartridge)].raft_temperature_control.value;
    line.replace("flipped", control ? "0" : "1");
    QTemporaryDir out;
    const QString path = out.filePath("one.ini");
    QVERIFY(writeFile(path, line + '\n'));
    QVERIFY2(c.control().importProfile(path, cartridge, &refusal), qPrintable(refusal));

    const QByteArray key = line.left(line.indexOf(line.contains('(') ? '(' : ':'));
    QCOMPARE(changedKeys(own[cartridge], keyFileOf(c.profiles[size_t(cartridge)])), QByteArrayList({key}));
    QCOMPARE(keyFileOf(c.profiles[size_t(1 - cartridge)]), own[1 - cartridge]);
    // The common profile as the same choices derive it from the cartridges now.
    Containers derived = c;
    derived.control().generateCommonProfileFromSliceProfile(3, adhesionCartridge, 1, supportCartridge, {});
    QCOMPARE(keyFileOf(c.common), keyFileOf(derived.common));
    const QByteArrayList changed = changedKeys(commonBefore, keyFileOf(c.common));
    QVERIFY(changed.isEmpty() || changed == QByteArrayList({key}));
    QCOMPARE(c.common.support_cartridge_index.value, supportCartridge);
    QCOMPARE(c.common.adhesion_cartridge_index.value, adhesionCartridge);
    for (std::size_t i = 0; i < c.profiles.size(); ++i)
      QVERIFY(agreesWithProfile(c.configs[i], c.profiles[i], c.common));
  }

  // A cartridge exported and imported again into the same cartridge changes nothing the
  // user sees or slices: the common profile, every cartridge as the slice takes it (its
  // own values with the common ones laid over), and the support and adhesion values that
  // choosing another cartridge for them would show. Every shipped profile, from each
  // cartridge, whichever cartridges print support and adhesion; the first cartridge's
  // layer height changed on the panel, as the shared editors keep it in the common profile.
  void exportImportedAgainChangesNothing_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("cartridge");
    QTest::addColumn<int>("supportCartridge");
    QTest::addColumn<int>("adhesionCartridge");
    int rows = 0;
    for (const QString& name : {QStringLiteral("TP-100"), QStringLiteral("TP-200")}) {
      const int cartridges = name == "TP-200" ? 2 : 1;
      for (const QString& file : installedModel(name).entryList({"profile_setting_value_*.ini"}, QDir::Files))
        for (int cartridge = 0; cartridge < cartridges; ++cartridge)
          for (int support = 0; support < cartridges; ++support)
            for (int adhesion = 0; adhesion < cartridges; ++adhesion) {
              QTest::addRow("%s %s from %d, support %d, adhesion %d", qPrintable(name), qPrintable(file), cartridge + 1,
                            support + 1, adhesion + 1)
                  << name << file << cartridge << support << adhesion;
              ++rows;
            }
    }
    QVERIFY(rows >= 34);
  }

  void exportImportedAgainChangesNothing()
  {
    QFETCH(QString, model);
    QFETCH(QString, file);
    QFETCH(int, cartridge);
    QFETCH(int, supportCartridge);
    QFETCH(int, adhesionCartridge);
    Containers c;
    QVERIFY(c.loadAdvanced(model));
    QString refusal;
    QVERIFY2(c.control().importProfile(installedModel(model).filePath(file), cartridge, &refusal), qPrintable(refusal));
    // The other cartridge holds another material, so that the two differ.
    if (c.profiles.size() > 1) {
      const QString other = file.contains("PVA") ? "profile_setting_value_ABS.ini" : "profile_setting_value_PVA.ini";
      QVERIFY2(c.control().importProfile(installedModel(model).filePath(other), 1 - cartridge, &refusal),
               qPrintable(refusal));
    }
    c.control().generateCommonProfileFromSliceProfile(-1, adhesionCartridge, -1, supportCartridge, {});
    c.common.layer_height.value = 0.15;
    c.control().updateConfigForMultiCartridge();
    const auto seen = [](Containers& now) {
      QByteArray all = keyFileOf(now.common);
      for (const SliceProfile& own : now.profiles) {
        SliceProfile sliced = own;
        now.common.SetSliceProfileDataFromCommon(&sliced);
        all += keyFileOf(sliced);
      }
      // A later choice of another adhesion type, adhesion or support cartridge takes the
      // cartridges' own values: a raft from the exported cartridge heats the bed it holds.
      for (int type = 0; type <= 3; ++type)
        for (std::size_t adhesion = 0; adhesion < now.profiles.size(); ++adhesion)
          for (std::size_t support = 0; support < now.profiles.size(); ++support) {
            SliceProfileForCommon chosen = now.common;
            now.control().setRaftProfile(&now.profiles, &chosen, type, int(adhesion));
            now.control().setSupportProfile(&now.profiles, &chosen, now.common.support_placement.value, int(support));
            all += keyFileOf(chosen);
          }
      return all;
    };
    const QByteArray before = seen(c);
    const QByteArray ownBefore = keyFileOf(c.profiles[size_t(cartridge)]);

    QTemporaryDir out;
    const QString exported = out.filePath("exported.ini");
    QVERIFY(c.control().exportProfile(exported, cartridge));
    // Exporting leaves every profile as it was.
    QCOMPARE(keyFileOf(c.profiles[size_t(cartridge)]), ownBefore);
    QCOMPARE(seen(c), before);
    QVERIFY2(c.control().importProfile(exported, cartridge, &refusal), qPrintable(refusal));
    const QByteArray after = seen(c);
    QCOMPARE(changedKeys(before, after), QByteArrayList());
    QCOMPARE(after, before);
  }

  // An import prints what typing the same values into the same cartridge prints: the
  // window's derivation of the common profile under the same adhesion type, adhesion and
  // support cartridges and used cartridges. Both printer models, each cartridge, mixed
  // materials, every adhesion type, files of 1, 3 and 10 keys and one that changes the
  // adhesion type.
  void importPrintsWhatTypingPrints_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("materials");
    QTest::addColumn<int>("cartridge");
    QTest::addColumn<int>("adhesionType");
    QTest::addColumn<int>("adhesionCartridge");
    QTest::addColumn<int>("supportCartridge");
    QTest::addColumn<QList<int>>("used");
    QTest::addColumn<QByteArray>("file");
    const QByteArray bed = "print_bed_temperature(C): 75 0 110\n";
    const QByteArray three = bed + "layer0_thickness(mm): 0.25 0 0.4\nsupport_angle(deg): 33 0 90\n";
    const QByteArray ten = three +
                           "raft_margin(mm): 7.5 0 999\nwipe_tower_fill_density(%): 35 10 100\n"
                           "layer_height(mm): 0.15 0.05 0.4\nprint_temperature(C): 215 160 260\n"
                           "brim_line_count: 17 0 999\nraft_base_thickness(mm): 0.35 0 0.4\n"
                           "layer0_width_factor(%): 150 50 300\n";
    const QList<QPair<const char*, QByteArray>> files = {{"1 key", bed}, {"3 keys", three}, {"10 keys", ten}};
    const auto addRows = [&](const QString& model, const QStringList& materials, int cartridge, int type,
                             int adhesion, int support, const QList<int>& used) {
      const QString tag = QStringLiteral("%1 %2 into %3, adhesion %4 from %5, support from %6, used %7")
                              .arg(model, materials.join('+'))
                              .arg(cartridge + 1)
                              .arg(type)
                              .arg(adhesion + 1)
                              .arg(support + 1)
                              .arg(used.isEmpty() ? QStringLiteral("all") : QString::number(used.size() == 2 ? 12 : used[0] + 1));
      for (const auto& [name, text] : files)
        QTest::addRow("%s, %s", qPrintable(tag), name)
            << model << materials << cartridge << type << adhesion << support << used << text;
      // A file that changes the adhesion type: raft, or none from a raft.
      const QByteArray changed =
          QByteArray("platform_adhesion(0=None,1=Skirt,2=Brim,3=Raft): ") + (type == 3 ? "0" : "3") + "\n" + bed;
      QTest::addRow("%s, changes the adhesion", qPrintable(tag))
          << model << materials << cartridge << type << adhesion << support << used << changed;
    };
    for (const QString& material : {QStringLiteral("PLA"), QStringLiteral("ABS")})
      for (int type = 0; type <= 3; ++type) addRows("TP-100", {material}, 0, type, 0, 0, {});
    for (const QStringList& materials : {QStringList{"PLA", "ABS"}, QStringList{"PVA", "PLA"}})
      for (int cartridge : {0, 1})
        for (int type = 0; type <= 3; ++type)
          for (int adhesion : {0, 1})
            for (int support : {0, 1})
              for (const QList<int>& used : {QList<int>{0}, QList<int>{1}, QList<int>{0, 1}})
                addRows("TP-200", materials, cartridge, type, adhesion, support, used);
  }

  void importPrintsWhatTypingPrints()
  {
    QFETCH(QString, model);
    QFETCH(QStringList, materials);
    QFETCH(int, cartridge);
    QFETCH(int, adhesionType);
    QFETCH(int, adhesionCartridge);
    QFETCH(int, supportCartridge);
    QFETCH(QList<int>, used);
    QFETCH(QByteArray, file);
    Containers c;
    QVERIFY(c.loadAdvanced(model));
    for (int i = 0; i < materials.size(); ++i)
      QVERIFY(c.profiles[size_t(i)].SetProfileDataDefault2(
          installedModel(model).filePath("profile_setting_value_" + materials[i] + ".ini").toUtf8().constData()));
    const std::vector<int> usedList(used.begin(), used.end());
    // The choices as the window makes them.
    c.control().generateCommonProfileFromSliceProfile(adhesionType, adhesionCartridge, 1, supportCartridge, usedList);
    c.control().updateConfigForMultiCartridge();

    Containers typed = c;
    typeInto(&typed.profiles[size_t(cartridge)], file);
    if (QTest::currentTestFailed()) return;
    // Choosing an adhesion type belongs to the cartridge that gives the adhesion.
    int type = adhesionType;
    if (file.startsWith("platform_adhesion") && cartridge == typed.common.adhesion_cartridge_index.value)
      type = typed.profiles[size_t(cartridge)].platform_adhesion.value;
    typed.control().generateCommonProfileFromSliceProfile(type, typed.common.adhesion_cartridge_index.value, 1,
                                                          typed.common.support_cartridge_index.value, usedList);
    typed.control().updateConfigForMultiCartridge();

    QTemporaryDir out;
    const QString path = out.filePath("import.ini");
    QVERIFY(writeFile(path, file));
    QString refusal;
    QVERIFY2(c.control().importProfile(path, cartridge, &refusal, usedList), qPrintable(refusal));
    QCOMPARE(changedKeys(slicedOf(typed), slicedOf(c)), QByteArrayList());
    for (std::size_t i = 0; i < c.profiles.size(); ++i)
      QCOMPARE(keyFileOf(c.profiles[i]), keyFileOf(typed.profiles[i]));
    // The engine settings too, every one of them.
    QCOMPARE(snapshot(c), snapshot(typed));
  }

  // An import that brings the adhesion or the support to another cartridge derives the
  // shared values with the cartridges the job uses after it, as when the user had made
  // the file's choice before importing: a model on cartridge 1, cartridge 2 of PVA, the
  // adhesion (or support) by cartridge 2 but none chosen, a file into cartridge 2 that
  // turns it on and gives the first layer and the tower's density.
  void importDerivesWithTheCartridgesUsedAfterIt_data()
  {
    QTest::addColumn<int>("adhesionType");  // the type the file brings; 0 for support
    QTest::addColumn<int>("placement");     // the placement the file brings; 0 for adhesion
    QTest::newRow("brim into cartridge 2") << 2 << 0;
    QTest::newRow("support into cartridge 2") << 0 << 1;
  }

  void importDerivesWithTheCartridgesUsedAfterIt()
  {
    QFETCH(int, adhesionType);
    QFETCH(int, placement);
    // As the window counts them: the model's cartridge, then the adhesion's and the
    // support's when chosen.
    const auto usedUnder = [](const SliceProfileForCommon& common) {
      std::vector<int> used{0};
      if (common.platform_adhesion.value != 0) used.push_back(common.adhesion_cartridge_index.value);
      if (common.support_placement.value != 0) used.push_back(common.support_cartridge_index.value);
      std::sort(used.begin(), used.end());
      used.erase(std::unique(used.begin(), used.end()), used.end());
      return used;
    };
    Containers c;
    QVERIFY(c.loadAdvanced("TP-200"));
    QVERIFY(c.profiles[1].SetProfileDataDefault2(
        installedModel("TP-200").filePath("profile_setting_value_PVA.ini").toUtf8().constData()));
    const auto choose = [&](Containers& job, int type, int support) {
      SliceProfileForCommon choices = job.common;
      choices.platform_adhesion.value = type;
      choices.adhesion_cartridge_index.value = 1;
      choices.support_placement.value = support;
      choices.support_cartridge_index.value = 1;
      job.control().generateCommonProfileFromSliceProfile(type, 1, support, 1, usedUnder(choices));
      job.control().updateConfigForMultiCartridge();
    };
    choose(c, 0, 0);
    Containers chosenFirst = c;
    choose(chosenFirst, adhesionType, placement);

    QTemporaryDir out;
    const QString path = out.filePath("import.ini");
    QByteArray file = "wipe_tower_fill_density(%): 30\nlayer0_thickness(mm): 0.25\n";
    file += adhesionType ? "platform_adhesion(0=None,1=Skirt,2=Brim,3=Raft): " + QByteArray::number(adhesionType)
                         : "support_placement(0=None,1=Touching_buildplate,2=Everywhere): " +
                               QByteArray::number(placement);
    QVERIFY(writeFile(path, file + '\n'));
    QString refusal;
    QVERIFY2(c.control().importProfile(path, 1, &refusal, usedUnder), qPrintable(refusal));
    QVERIFY2(chosenFirst.control().importProfile(path, 1, &refusal, usedUnder), qPrintable(refusal));
    QCOMPARE(c.common.platform_adhesion.value, adhesionType);
    QCOMPARE(c.common.support_placement.value, placement);
    QCOMPARE(c.common.layer0_thickness.value, 0.25);
    QCOMPARE(c.common.wipe_tower_fill_density.value, 30.0);
    QCOMPARE(keyFileOf(c.common), keyFileOf(chosenFirst.common));
    QCOMPARE(snapshot(c), snapshot(chosenFirst));
  }

  // Importing a file again after typing over its shared values gives the job the file's
  // values again, as the first import did; a shared value the file does not give keeps
  // what the user typed.
  void reimportTakesTheFilesSharedValuesAgain_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("cartridge");
    QTest::addColumn<int>("adhesionCartridge");
    QTest::addColumn<int>("supportCartridge");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("kept");
    const QByteArray layers = "layer_height(mm): 0.2 0.05 0.4\nskirt_gap(mm): 3 0 999\n";
    const QByteArray typedLayers = "layer_height(mm): 0.3\nskirt_gap(mm): 5\n";
    const QByteArray brim = "brim_line_count: 13\n";
    QTest::newRow("TP-100") << "TP-100" << 0 << 0 << 0 << layers << typedLayers << brim;
    QTest::newRow("TP-200, cartridge 1") << "TP-200" << 0 << 1 << 1 << layers << typedLayers << brim;
    QTest::newRow("TP-200, cartridge 2 gives raft and support")
        << "TP-200" << 1 << 1 << 1 << QByteArray("raft_margin(mm): 4 0 999\nsupport_angle(deg): 50 0 90\n")
        << QByteArray("raft_margin(mm): 6\nsupport_angle(deg): 70\n") << brim;
    QTest::newRow("TP-200, cartridge 2 gives the hottest bed")
        << "TP-200" << 1 << 0 << 0 << QByteArray("print_bed_temperature(C): 70 0 110\n")
        << QByteArray("print_bed_temperature(C): 80\n") << QByteArray("support_angle(deg): 44\n");
  }

  void reimportTakesTheFilesSharedValuesAgain()
  {
    QFETCH(QString, model);
    QFETCH(int, cartridge);
    QFETCH(int, adhesionCartridge);
    QFETCH(int, supportCartridge);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, kept);
    Containers c;
    QVERIFY(c.loadAdvanced(model));
    c.control().generateCommonProfileFromSliceProfile(-1, adhesionCartridge, 1, supportCartridge, {});
    QTemporaryDir out;
    const QString path = out.filePath("brought.ini");
    QVERIFY(writeFile(path, file));
    QString refusal;
    QVERIFY2(c.control().importProfile(path, cartridge, &refusal), qPrintable(refusal));
    QCOMPARE(sharedValues(c, file), keyValues(file));

    typeIntoShared(c, typed + kept);
    c.control().updateConfigForMultiCartridge();
    QCOMPARE(sharedValues(c, typed + kept), keyValues(typed + kept));
    QVERIFY2(c.control().importProfile(path, cartridge, &refusal), qPrintable(refusal));
    QCOMPARE(sharedValues(c, file), keyValues(file));
    QCOMPARE(sharedValues(c, kept), keyValues(kept));
    // The engine settings follow.
    for (std::size_t i = 0; i < c.profiles.size(); ++i) QVERIFY(agreesWithProfile(c.configs[i], c.profiles[i], c.common));
  }

  // Shared values the user typed, which the derivation does not give, reach every file an
  // export writes, whichever cartridge it writes; the values the user did not set stay
  // the cartridge's own, also after a restart, when the shared values come from the
  // recent common file rather than from the cartridges.
  void exportCarriesTheSharedValuesTheUserSet_data()
  {
    QTest::addColumn<int>("exported");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("restarted");
    for (const bool restarted : {false, true}) {
      const char* when = restarted ? ", after a restart" : "";
      QTest::addRow("cartridge 1%s", when) << 0 << QStringList{"job.ini"} << restarted;
      QTest::addRow("cartridge 2%s", when) << 1 << QStringList{"job.ini"} << restarted;
      QTest::addRow("all%s", when) << 2 << QStringList{"job_1.ini", "job_2.ini"} << restarted;
    }
  }

  void exportCarriesTheSharedValuesTheUserSet()
  {
    QFETCH(int, exported);
    QFETCH(QStringList, files);
    QFETCH(bool, restarted);
    Containers c;
    QVERIFY(loadTwoMaterials(c, "ABS"));
    // The second cartridge's own raft margin, which no choice here takes.
    typeInto(&c.profiles[1], "raft_margin(mm): 7 0 999\n");
    c.control().generateCommonProfileFromSliceProfile(2, 0, 0, 0, {0, 1});
    typeIntoShared(c, "print_bed_temperature(C): 75\nwipe_tower_fill_density(%): 80\n");
    c.control().updateConfigForMultiCartridge();
    if (restarted) {
      saveRecent(c, "TP-200");
      c = Containers();
      QVERIFY(c.loadAdvanced("TP-200"));
    }
    const QByteArray before = snapshot(c);
    QTemporaryDir out;
    QVERIFY(c.control().exportProfile(out.filePath("job.ini"), exported));
    QCOMPARE(snapshot(c), before);
    for (const QString& name : files) {
      const QByteArray text = readFile(out.filePath(name));
      QCOMPARE(writtenValue(text, "print_bed_temperature"), QByteArray("75"));
      QCOMPARE(writtenValue(text, "wipe_tower_fill_density"), QByteArray("80"));
      // A shared value the user left as derived is the cartridge's own (ABS: raft heated,
      // PLA: not), and the brim is the first cartridge's for both.
      const bool second = name.endsWith("_2.ini") || exported == 1;
      QCOMPARE(writtenValue(text, "raft_temperature_control"), QByteArray(second ? "1" : "0"));
      QCOMPARE(writtenValue(text, "raft_margin"), QByteArray(second ? "7" : "3"));
      QCOMPARE(writtenValue(text, "brim_line_count"), QByteArray("10"));
    }
  }

  // A cartridge's own export brings back the adhesion type and support placement in force
  // when it was written, even after the adhesion and support moved to that cartridge,
  // whose stored choices (a factory brim, no support) nobody chose.
  void importOfOwnExportKeepsAdhesionAndSupport_data()
  {
    QTest::addColumn<int>("exported");
    QTest::addColumn<int>("adhesionType");
    QTest::addColumn<int>("supportPlacement");
    QTest::addColumn<bool>("moveAdhesion");
    QTest::addColumn<bool>("moveSupport");
    const char* types[] = {"none", "skirt", "brim", "raft"};
    const char* placements[] = {"no support", "support touching the plate", "support everywhere"};
    for (int exported : {0, 1})
      for (int type = 0; type <= 3; ++type)
        for (int placement = 0; placement <= 2; ++placement)
          for (const auto& [adhesion, support] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}})
            QTest::addRow("cartridge %d, %s, %s, %s moved", exported + 1, types[type], placements[placement],
                          adhesion && support ? "both" : adhesion ? "adhesion" : "support")
                << exported << type << placement << adhesion << support;
  }

  void importOfOwnExportKeepsAdhesionAndSupport()
  {
    QFETCH(int, exported);
    QFETCH(int, adhesionType);
    QFETCH(int, supportPlacement);
    QFETCH(bool, moveAdhesion);
    QFETCH(bool, moveSupport);
    Containers c;
    QVERIFY(loadTwoMaterials(c, "PVA"));
    const int other = 1 - exported;
    c.control().generateCommonProfileFromSliceProfile(adhesionType, other, supportPlacement, other, {});
    c.control().updateConfigForMultiCartridge();
    QTemporaryDir out;
    const QString path = out.filePath("own.ini");
    QVERIFY(c.control().exportProfile(path, exported));
    // The user moves the adhesion or the support to the exported cartridge, keeping the
    // type and placement, as the common panel's cartridge choice does.
    if (moveAdhesion) c.control().setRaftProfile(&c.profiles, &c.common, adhesionType, exported);
    if (moveSupport) c.control().setSupportProfile(&c.profiles, &c.common, supportPlacement, exported);
    c.control().updateConfigForMultiCartridge();
    QString refusal;
    QVERIFY2(c.control().importProfile(path, exported, &refusal), qPrintable(refusal));
    QCOMPARE(c.common.platform_adhesion.value, adhesionType);
    QCOMPARE(c.common.support_placement.value, supportPlacement);
    QCOMPARE(c.common.adhesion_cartridge_index.value, moveAdhesion ? exported : other);
    QCOMPARE(c.common.support_cartridge_index.value, moveSupport ? exported : other);
  }

  // A shipped profile with every range removed, imported over cartridges that held the
  // factory profile with its ranges, stays without ranges through the export, the recent
  // save and a restart from the recent files: no range of the earlier profile comes back.
  void profileWithoutRangesStaysWithout_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("cartridge");
    QTest::newRow("TP-100") << "TP-100" << 0;
    QTest::newRow("TP-200 cartridge 1") << "TP-200" << 0;
    QTest::newRow("TP-200 cartridge 2") << "TP-200" << 1;
  }

  void profileWithoutRangesStaysWithout()
  {
    QFETCH(QString, model);
    QFETCH(int, cartridge);
    Profile::params[1] = model;
    Containers c;
    QVERIFY(c.control().loadProfileByMachine("advanced", true));
    QVERIFY(c.profiles[size_t(cartridge)].SetProfileDataDefault2(
        installedModel(model).filePath("profile_setting_value_PLA.ini").toUtf8().constData()));
    QString text = QString::fromUtf8(readFile(installedModel(model).filePath("profile_setting_value_PLA.ini")));
    const QRegularExpression range(QStringLiteral("^([^:\n]+:\\s*-?[0-9.]+)[ \\t]+-?[0-9.]+[ \\t]+-?[0-9.]+[ \\t]*$"),
                                   QRegularExpression::MultilineOption);
    QVERIFY(range.match(text).hasMatch());
    text.replace(range, QStringLiteral("\\1"));
    QVERIFY(!range.match(text).hasMatch());
    QTemporaryDir out;
    const QString brought = out.filePath("without_ranges.ini");
    QVERIFY(writeFile(brought, text.toUtf8()));
    // Into every cartridge, the chosen one last: the export carries the first cartridge's
    // shared values, as every cartridge slices them.
    QString refusal;
    for (int other = 0; other < int(c.profiles.size()); ++other)
      if (other != cartridge) QVERIFY2(c.control().importProfile(brought, other, &refusal), qPrintable(refusal));
    QVERIFY2(c.control().importProfile(brought, cartridge, &refusal), qPrintable(refusal));
    const QString exported = out.filePath("exported.ini");
    QVERIFY(c.control().exportProfile(exported, cartridge));
    const QString recent =
        PathFinder::GetReceneSettingFileName(model, QStringLiteral("recent_profile_setting_value_%1").arg(cartridge + 1));
    saveRecent(c, model);
    for (const QString& file : {exported, recent}) {
      const QRegularExpressionMatch written = range.match(QString::fromUtf8(readFile(file)));
      QVERIFY2(!written.hasMatch(), qPrintable(file + ": " + written.captured(0)));
    }
    Profile::machineProfile = MachineData();
    Containers restarted;
    QVERIFY(restarted.control().loadProfileByMachine("advanced", true));
    for (const SliceProfile::NumericKey& key : SliceProfile::numericKeys()) {
      const SliceProfile& own = restarted.profiles[size_t(cartridge)];
      QVERIFY2(!(key.d ? (own.*key.d).hasRange() : (own.*key.i).hasRange()), key.name.c_str());
    }
  }

  void importOnOneCartridgeKeepsCartridgeZeroInCommon()
  {
    FixtureModel model(ModelFiles{1});
    Containers c;
    QVERIFY(loadFixture(model, &c));
    c.common.support_cartridge_index.value = 3;
    c.common.adhesion_cartridge_index.value = 2;
    QVERIFY(c.control().importProfile(model.file("profile_setting_value_PLA.ini"), 0));
    QCOMPARE(c.common.support_cartridge_index.value, 0);
    QCOMPARE(c.common.adhesion_cartridge_index.value, 0);
  }

  // A file that an operation needs is missing: the operation returns false, tells the
  // user which file, and leaves every container as it was.
  void missingFileLeavesProfilesAsTheyWere_data()
  {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("easy");
    QTest::addColumn<QStringList>("factory");
    QTest::addColumn<QString>("secondMaterial");
    QTest::addColumn<QString>("missing");
    QTest::newRow("easy preset of the second cartridge")
        << "resetEasyProfile" << QStringList{"PLA"} << QStringList{"PLA"} << "ABS"
        << "profile_setting_easy_normal_ABS.ini";
    QTest::newRow("PLA factory profile for the recent profiles")
        << "loadRecentProfile" << QStringList{"PLA"} << QStringList{} << "PLA"
        << "profile_setting_value_PLA.ini";
    QTest::newRow("factory profile of an unnamed cartridge")
        << "resetProfile" << QStringList{"PLA"} << QStringList{"PLA"} << "WOOD"
        << "profile_setting_value_WOOD.ini";
    QTest::newRow("easy preset on a model change")
        << "loadProfileByMachine" << QStringList{"PLA"} << QStringList{"PLA"} << "ABS"
        << "profile_setting_easy_normal_ABS.ini";
  }

  void missingFileLeavesProfilesAsTheyWere()
  {
    QFETCH(QString, operation);
    QFETCH(QStringList, easy);
    QFETCH(QStringList, factory);
    QFETCH(QString, secondMaterial);
    QFETCH(QString, missing);
    // Loaded first from a complete model.
    FixtureModel complete(ModelFiles{2});
    Containers c;
    QVERIFY(loadFixture(complete, &c));
    c.profiles[1].filament_material = secondMaterial;
    c.profiles[1].profile_name = "Unknown Profile";
    c.profiles[0].fill_density.value = 55;
    c.common.layer_height.value = 0.33;
    ProfileControl(&c.profiles, &c.common, &c.configs).updateConfigForMultiCartridge();
    const QByteArray before = snapshot(c);
    const int machineWidth = Profile::machineProfile.machine_width.value;

    ModelFiles files{2};
    files.easyMaterials = easy;
    files.factoryMaterials = factory;
    FixtureModel incomplete(files);
    Profile::params[1] = incomplete.name();
    Profile::machineProfile.machine_width.value = machineWidth + 1;
    ProfileControl control = c.control();
    bool result = true;
    if (operation == "resetEasyProfile") result = control.resetEasyProfile();
    if (operation == "loadRecentProfile") result = control.loadRecentProfile();
    if (operation == "resetProfile") result = control.resetProfile();
    if (operation == "loadProfileByMachine") result = control.loadProfileByMachine("easy", true);
    QVERIFY(!result);
    QCOMPARE(snapshot(c), before);
    QCOMPARE(Profile::machineProfile.machine_width.value, machineWidth + 1);
    QVERIFY(logText().contains("commonDialog - The file " + incomplete.file(missing).toUtf8() +
                               " could not be read. The profiles were left as they were."));
  }

  void unusableMachineFileChangesNothing_data()
  {
    QTest::addColumn<bool>("machineFile");
    QTest::addColumn<int>("cartridges");
    QTest::addColumn<QString>("message");
    const QString badCount = "The printer file %1 does not give a usable number of cartridges.";
    QTest::newRow("no machine file") << false << 1 << "The file %1 could not be read.";
    QTest::newRow("no cartridge") << true << 0 << badCount;
    QTest::newRow("negative cartridge count") << true << -2 << badCount;
    QTest::newRow("absurd cartridge count") << true << 100000 << badCount;
  }

  void unusableMachineFileChangesNothing()
  {
    QFETCH(bool, machineFile);
    QFETCH(int, cartridges);
    QFETCH(QString, message);
    FixtureModel complete(ModelFiles{2});
    Containers c;
    QVERIFY(loadFixture(complete, &c));
    const QByteArray before = snapshot(c);
    ModelFiles files{cartridges};
    files.machineFile = machineFile;
    FixtureModel broken(files);
    QVERIFY(!loadFixture(broken, &c));
    QCOMPARE(snapshot(c), before);
    QCOMPARE(Profile::machineProfile.extruder_count.value, 2);
    QVERIFY(logText().contains("commonDialog - " + message.arg(broken.file("machine_setting_value.ini")).toUtf8()));
  }

  // A printer-model folder that would make jobs a printer should never run: the model
  // is not loaded, the user is told which file, and nothing the user had changes.
  void damagedPrinterModelIsRefused_data()
  {
    QTest::addColumn<QByteArray>("startEndCode");  // null: no file
    QTest::addColumn<QByteArray>("factoryText");   // null: a complete profile
    QTest::addColumn<QString>("folder");           // the name the model is loaded by; %1: its folder
    QTest::addColumn<QString>("file");             // the file the message names; empty: the name
    QTest::addColumn<QString>("message");          // %1: that file
    QTest::addColumn<bool>("fresh");               // the profiles were never read into
    const QByteArray good(";[START CODE]\nM107\n;[END CODE]\nM2\n");
    const QString noCode = "The file %1 gives no end code.";
    QTest::newRow("no start and end file") << QByteArray() << QByteArray() << "%1"
                                           << "profile_start_end_code.ini" << noCode << false;
    QTest::newRow("blank first line") << "\n" + good << QByteArray() << "%1"
                                      << "profile_start_end_code.ini" << noCode << false;
    QTest::newRow("no end code") << QByteArray(";[START CODE]\nG28\n") << QByteArray() << "%1"
                                 << "profile_start_end_code.ini" << noCode << false;
    QTest::newRow("end code cut off after a letter")
        << QByteArray(";[START CODE]\nG28\n;[END CODE]\nM104 S") << QByteArray() << "%1"
        << "profile_start_end_code.ini"
        << "The file %1 holds the line \"M104 S\"" << false;
    QTest::newRow("empty factory profile, nothing read before")
        << good << QByteArray("") << "%1"
        << "profile_setting_value_PLA.ini"
        << "The profile %1 gives no value for Cartridge No. (support_cartridge_index), "
           "Support Interface (support_interface_enabled), Interface Layers Count (support_interface_count),"
        << true;
    QTest::newRow("factory profile naming a key without its value, nothing read before")
        << good << QByteArray("raft_base_speed(mm/s):\nprofile_name: Partial\n") << "%1"
        << "profile_setting_value_PLA.ini"
        << "The profile %1 gives no value for Cartridge No. (support_cartridge_index), Support Interface "
           "(support_interface_enabled), Interface Layers Count (support_interface_count), Interface Pattern "
           "(support_interface_pattern), Lowering Bed (mm) (toolchange_lowering_bed), Extra Restart Speed (mm/s) "
           "(toolchange_extra_restart_speed), Skin Outline (skin_outline), Skin Type (skin_type), Infill Before Wall "
           "(infill_before_wall), Base Speed (mm/s) (raft_base_speed), Interface Speed (mm/s) (raft_interface_speed), "
           "Surface Speed (mm/s) (raft_surface_speed), which"
        << true;
    QTest::newRow("model name leaving the profile folder") << good << QByteArray() << "../profile/%1" << QString()
                                                           << "The printer model name %1 is no folder name" << false;
    QTest::newRow("model name of two dots")
        << good << QByteArray() << ".." << QString() << "The printer model name %1 is no folder name" << false;
  }

  void damagedPrinterModelIsRefused()
  {
    QFETCH(QByteArray, startEndCode);
    QFETCH(QByteArray, factoryText);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, message);
    QFETCH(bool, fresh);
    FixtureModel complete(ModelFiles{2});
    Containers c;
    QVERIFY(loadFixture(complete, &c));
    if (fresh) c.profiles.assign(c.profiles.size(), SliceProfile());
    const QByteArray before = snapshot(c);
    const std::string startBefore = Profile::machineProfile.start_code;

    ModelFiles files{2};
    files.startEndCode = startEndCode;
    files.factoryText = factoryText;
    FixtureModel damaged(files);
    QVERIFY(damaged.isValid());
    const QString name = folder.contains("%1") ? folder.arg(damaged.name()) : folder;
    Profile::params[1] = name;
    QVERIFY(!c.control().loadProfileByMachine("advanced", true));
    QCOMPARE(snapshot(c), before);
    QCOMPARE(Profile::machineProfile.start_code, startBefore);
    QCOMPARE(Profile::machineProfile.extruder_count.value, 2);
    const QString named = file.isEmpty() ? name : damaged.file(file);
    QVERIFY2(logText().contains("commonDialog - " + message.arg(named).toUtf8()), logText().right(600).constData());
  }

  // A key without a built-in default that a profile leaves out keeps the value of the
  // profile loaded before, and the log says which.
  void keyWithoutDefaultKeepsTheEarlierValue()
  {
    FixtureModel complete(ModelFiles{2});
    Containers c;
    QVERIFY(loadFixture(complete, &c));
    const double earlier = c.profiles.at(0).raft_base_speed.value;
    QVERIFY(c.profiles.at(0).keysWithoutDefaultRead);
    ModelFiles files{2};
    files.factoryText = "raft_base_speed(mm/s):\nprofile_name: Partial\n";
    FixtureModel partial(files);
    QVERIFY(loadFixture(partial, &c));
    QCOMPARE(c.profiles.at(0).profile_name, QString("Partial"));
    QCOMPARE(c.profiles.at(0).raft_base_speed.value, earlier);
    QVERIFY2(logText().contains("raft_base_speed, raft_interface_speed, raft_surface_speed; they keep the values of "
                                "the profile loaded before"),
             logText().right(600).constData());
  }

  void listsShorterThanTheCartridgeCountFailWithALogLine()
  {
    FixtureModel model(ModelFiles{2});
    Containers c;
    QVERIFY(loadFixture(model, &c));
    c.profiles.resize(1);
    c.configs.resize(1);
    const QByteArray before = snapshot(c);
    c.control().updateConfigForMultiCartridge();
    QVERIFY(!c.control().resetEasyProfile());
    QVERIFY(!c.control().loadRecentProfile());
    QVERIFY(!c.control().resetProfile());
    QCOMPARE(snapshot(c), before);
    QVERIFY(logText().contains(
        "updateConfigForMultiCartridge: the printer model has 2 cartridges, the lists hold 1 profiles and 1 engine settings"));
  }

  void easyPresetsByMaterial_data()
  {
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("ETC takes PLA") << "ETC"
                                   << "Easy PLA";
    QTest::newRow("no material takes PLA") << ""
                                           << "Easy PLA";
    QTest::newRow("FLEXIBLE reads the FLEX file") << "FLEXIBLE"
                                                  << "Easy FLEX";
    QTest::newRow("ABS") << "ABS"
                         << "Easy ABS";
  }

  void easyPresetsByMaterial()
  {
    QFETCH(QString, material);
    QFETCH(QString, loaded);
    ModelFiles files{2};
    files.easyMaterials = QStringList{"PLA", "ABS", "FLEX"};
    FixtureModel model(files);
    Containers c;
    QVERIFY(loadFixture(model, &c));
    c.profiles[1].filament_material = material;
    QVERIFY(c.control().resetEasyProfile());
    QCOMPARE(c.profiles[0].profile_name, QString("Easy PLA"));
    QCOMPARE(c.profiles[1].profile_name, loaded);
    QCOMPARE(c.profiles[1].fill_density.value, 21.0);
    QVERIFY(agreesWithProfile(c.configs[1], c.profiles[1], c.common));
  }

  void resetProfileFindsListedProfiles()
  {
    ModelFiles files{2};
    files.factoryMaterials = QStringList{"PLA", "ABS"};
    files.standardList = true;
    FixtureModel model(files);
    Containers c;
    QVERIFY(loadFixture(model, &c));
    // Unnamed: the factory file, which names "Factory PLA", which is not listed.
    c.profiles[0].profile_name = "Unknown Profile";
    // Listed: the listed file is loaded.
    c.profiles[1].profile_name = "Fine PLA";
    c.profiles[1].fill_density.value = 99;
    tavikp::profiletest::StdoutCapture output;
    QVERIFY(c.control().resetProfile());
    QCOMPARE(c.profiles[0].profile_name, QString("Factory PLA"));
    QCOMPARE(c.profiles[1].profile_name, QString("Fine PLA"));
    QCOMPARE(c.profiles[1].fill_density.value, 41.0);
    const QByteArray printed = output.text();
    QVERIFY(printed.contains("l_material1 : PLA\n"));
    QVERIFY(printed.contains("l_material2 : PLA\n"));
  }

  void bedTemperatureOfTheHottestCartridge()
  {
    std::vector<SliceProfile> profiles(3);
    profiles[0].print_bed_temperature = ProfileDataD{0, 100, 60};
    profiles[1].print_bed_temperature = ProfileDataD{1, 111, 110};
    profiles[2].print_bed_temperature = ProfileDataD{2, 112, 110};
    ProfileControl control;
    const ProfileDataD hottest = control.getMaxBedTemperature(profiles);
    QCOMPARE(hottest.value, 110.0);
    QCOMPARE(hottest.min, 1.0);
    QCOMPARE(hottest.max, 111.0);
    for (SliceProfile& profile : profiles) profile.print_bed_temperature = ProfileDataD{5, 6, 0};
    const ProfileDataD none = control.getMaxBedTemperature(profiles);
    QCOMPARE(none.value, 0.0);
    QCOMPARE(none.min, 0.0);
    QCOMPARE(none.max, 0.0);
    // A value no bed can have, and text where the number goes (read as 0), are handed on
    // with their file for the slice to refuse, not taken for "no heating".
    profiles[2].print_bed_temperature = ProfileDataD{0, 0, -5};
    QCOMPARE(control.getMaxBedTemperature(profiles).value, -5.0);
    profiles[1].print_bed_temperature = ProfileDataD{};
    std::copy_n("warm", 5, profiles[1].print_bed_temperature.unread);
    QCOMPARE(QByteArray(control.getMaxBedTemperature(profiles).unread), QByteArray("warm"));
    profiles[0].print_bed_temperature = ProfileDataD{0, 100, 60};
    QCOMPARE(control.getMaxBedTemperature(profiles).value, 0.0);
  }

  void heaviestUsedCartridge_data()
  {
    QTest::addColumn<QStringList>("materials");
    QTest::addColumn<QVector<int>>("used");
    QTest::addColumn<int>("expected");
    QTest::newRow("unknown material used alone") << QStringList{"PLA", "XYZ"} << QVector<int>{1} << 0;
    QTest::newRow("PVA outweighs PLA") << QStringList{"PLA", "PVA"} << QVector<int>{0, 1} << 1;
    QTest::newRow("nothing used: cartridge 0") << QStringList{"PLA", "PVA"} << QVector<int>{} << 0;
    QTest::newRow("equal weights: the first") << QStringList{"ABS", "PETG"} << QVector<int>{1, 0} << 1;
    QTest::newRow("index beyond the list is skipped") << QStringList{"PLA", "ABS"} << QVector<int>{1, 9} << 1;
  }

  void heaviestUsedCartridge()
  {
    QFETCH(QStringList, materials);
    QFETCH(QVector<int>, used);
    QFETCH(int, expected);
    std::vector<SliceProfile> profiles(size_t(materials.size()));
    for (int i = 0; i < materials.size(); ++i) profiles[size_t(i)].filament_material = materials[i];
    QCOMPARE(ProfileControl().getCartIndex_maxWeight(&profiles, std::vector<int>(used.begin(), used.end())), expected);
  }

  void raftProfileRules_data()
  {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("cartridge");
    QTest::addColumn<bool>("heatedBed");
    QTest::addColumn<bool>("customFirst");
    QTest::addColumn<int>("adhesion");
    QTest::addColumn<double>("bed");
    QTest::addColumn<double>("firstLayerWidth");
    // Cartridge 0 has brim, bed 60, width 130; cartridge 1 raft, bed 90, width 140.
    QTest::newRow("not given: cartridge 0's type") << -1 << -1 << true << false << 2 << 90.0 << 100.0;
    QTest::newRow("no heated bed") << -1 << -1 << false << false << 2 << 0.0 << 120.0;
    QTest::newRow("skirt") << 1 << 0 << true << false << 1 << 90.0 << 200.0;
    QTest::newRow("raft keeps the raft cartridge's bed") << 3 << 1 << true << false << 3 << 90.0 << 100.0;
    QTest::newRow("raft on cartridge 0") << 3 << 0 << true << false << 3 << 60.0 << 100.0;
    QTest::newRow("custom profile keeps the cartridge's width") << 2 << 1 << true << true << 2 << 90.0 << 140.0;
    QTest::newRow("cartridge out of range: the first") << 2 << 4 << true << false << 2 << 90.0 << 100.0;
  }

  void raftProfileRules()
  {
    QFETCH(int, type);
    QFETCH(int, cartridge);
    QFETCH(bool, heatedBed);
    QFETCH(bool, customFirst);
    QFETCH(int, adhesion);
    QFETCH(double, bed);
    QFETCH(double, firstLayerWidth);
    Profile::machineProfile.has_heated_bed.value = heatedBed;
    std::vector<SliceProfile> profiles(2);
    profiles[0].platform_adhesion.value = 2;
    profiles[0].print_bed_temperature.value = 60;
    profiles[0].layer0_width_factor.value = 130;
    profiles[0].custom_profile = customFirst;
    profiles[0].brim_line_count.value = 7;
    profiles[1].platform_adhesion.value = 3;
    profiles[1].print_bed_temperature.value = 90;
    profiles[1].layer0_width_factor.value = 140;
    profiles[1].raft_margin.value = 9;
    profiles[1].brim_line_count.value = 8;
    SliceProfileForCommon common;
    ProfileControl().setRaftProfile(&profiles, &common, type, cartridge);
    QCOMPARE(common.platform_adhesion.value, adhesion);
    QCOMPARE(common.print_bed_temperature.value, bed);
    QCOMPARE(common.layer0_width_factor.value, firstLayerWidth);
    QCOMPARE(common.brim_line_count.value, 7);  // always the first cartridge's
    const int expectedCartridge = (cartridge == 1) ? 1 : 0;
    QCOMPARE(common.adhesion_cartridge_index.value, expectedCartridge);
    QCOMPARE(common.raft_margin.value, expectedCartridge == 1 ? 9.0 : 0.0);
  }
};

TAVIKP_REGISTER_TEST(ProfileControlTest);
#include "ProfileControlTest.moc"
