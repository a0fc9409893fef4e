#include "profile/ProfileControl.h"

#include "common/Diagnostics.h"
#include "common/FileReplacement.h"
#include "common/Generals.h"
#include "common/Logger.h"
#include "common/PathFinder.h"
#include "common/UserMessage.h"
#include "profile/ConfigSettings.h"
#include "profile/CustomProfileListReader.h"
#include "profile/KeyFileFormat.h"
#include "profile/MachineData.h"
#include "profile/MachineProfile.h"
#include "profile/ProfileCheck.h"
#include "profile/SettingLabel.h"
#include "profile/Profile.h"
#include "profile/ProfileToConfig.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

// More cartridges than any engine-settings record has extruder offsets for.
constexpr int maxCartridges = ConfigSettings::extruderOffsetCount;

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

// The read-only files installed for the current printer model, with a final "/".
QString modelProfileFolder()
{
  return ProfileControl::modelFolderOf(Profile::params[1]) + QLatin1Char('/');
}

// The current printer model's folder in the data folder, with a final "/"; created when
// missing, which throws when it cannot be.
QString modelDataFolder() { return PathFinder::FilePathInApplictionDataLocationDirectory2(Profile::params[1]); }

QString factoryProfilePath(const QString& material)
{
  return modelProfileFolder() + QStringLiteral("profile_setting_value_") + Generals::getMaterialShortName(material) +
         QStringLiteral(".ini");
}

// The English texts of the messages below, for a run without translations.
const char* englishText(const char* key)
{
  static const std::pair<const char*, const char*> texts[] = {
      {"ProfileMsg_FileNotRead", "The file %1 could not be read. The profiles were left as they were."},
      {"ProfileMsg_BadMachineFile",
       "The printer file %1 does not give a usable number of cartridges. The profiles were left as they were."},
      {"ProfileMsg_ExportFailed", "The profile could not be written to %1."},
      {"ProfileMsg_ExportFailedCause", "The profile could not be written (%2):\n%1"},
      {"ProfileMsg_NoEndCode",
       "The file %1 gives no end code. A job made without it would leave the heaters and motors on, so the "
       "printer model was not loaded."},
      {"ProfileMsg_BadGCodeLine",
       "The file %1 holds the line \"%2\", which a printer cannot run as it is meant: a command that moves "
       "the head, sets a position or a temperature lacks a number. The printer model was not loaded."},
      {"ProfileMsg_GCodeLineTooLong",
       "The file %1 holds a line longer than %2 characters, far more than any G-code line needs: \"%3\". The "
       "printer model was not loaded."},
      {"ProfileMsg_ValueTooLong",
       "The setting %2 in %1 is longer than %3 characters, far more than any setting needs. The file was "
       "not read."},
      {"ProfileMsg_KeysMissing",
       "The profile %1 gives no value for %2, which have no built-in defaults. The profiles were left as "
       "they were."},
      {"ProfileMsg_ImportNotProfile",
       "%1 is not a profile file: it gives none of a profile's settings. The profile in use was kept."},
      {"ProfileMsg_ImportBadValue",
       "The profile %1 was not imported: its setting %2 is %3, which no print can use. The profile in use "
       "was kept."},
      {"ProfileMsg_BadModelName",
       "The printer model name %1 is no folder name of the installed printer models. The profiles were left "
       "as they were."},
  };
  for (const auto& text : texts)
    if (std::strcmp(text.first, key) == 0) return text.second;
  return key;
}

QString messageText(const char* key) { return translatedOr("ProfileControl", key, englishText(key)); }

// Tells the user through the message dialog (printed instead in a headless run) and
// logs the same fact.
// With a `cause`, the message is followed by it on a line of its own.
void tellUser(const char* key, const QString& file, const QStringList& details = {}, const QString& cause = {})
{
  Logger::GetInstance() << ">>> ProfileControl: " << key << " " << utf8(file) << " "
                        << utf8(details.join(QLatin1Char(' '))) << " " << utf8(cause) << std::endl;
  // Filled in one pass, so that a file name or a line holding "%2" stays as it is.
  const QString text = messageText(key);
  const QString message = details.size() >= 2   ? text.arg(file, details[0], details[1])
                          : details.size() == 1 ? text.arg(file, details[0])
                                                : text.arg(file);
  showUserMessage(QApplication::activeWindow(), cause.isEmpty() ? message : message + QLatin1Char('\n') + cause);
}

// The setting a key-file line names, from the start of the line, as a message names it.
QString lineKey(const std::string& start)
{
  const std::vector<std::string> first = KeyFileFormat::tokens(start, 1);
  return first.empty() ? QString() : SettingLabel::named(KeyFileFormat::keyName(first[0].c_str()));
}

void logError(const std::string& text) { Logger::GetInstance() << ">>> ProfileControl: " << text << std::endl; }

// Keys for the log; labelled, the settings as a message names them.
QString joined(const std::vector<std::string>& names, bool labelled = false)
{
  QStringList list;
  for (const std::string& name : names)
    list.append(labelled ? SettingLabel::named(name) : QString::fromStdString(name));
  return list.join(QStringLiteral(", "));
}

// Reads the key file at path into profile. A file that cannot be read puts its path
// into *unreadFile; one with a line longer than any setting needs, and one that lacks a
// key without a built-in default in a record never read into before (a slice would run
// on no value at all), are refused with a message naming the setting, and *unreadFile
// stays empty. Keys that take their built-in defaults or keep the earlier profile's
// values are logged.
bool loadProfile(SliceProfile* profile, const QString& path, QString* unreadFile)
{
  SliceProfile::ReadReport report;
  if (!profile->SetProfileDataDefault2(path.toUtf8().constData(), &report)) {
    if (report.refusal.kind == KeyFileFormat::Refusal::Kind::LongLine) {
      tellUser("ProfileMsg_ValueTooLong", path,
               {lineKey(report.refusal.start), QString::number(KeyFileFormat::maxLineBytes)});
      return false;
    }
    *unreadFile = path;
    return false;
  }
  if (!report.withDefault.empty())
    logError(utf8(path) + " gives no value for " + utf8(joined(report.withDefault)) +
             "; they take their built-in defaults");
  if (!report.keptEarlier.empty())
    logError(utf8(path) + " gives no value for " + utf8(joined(report.keptEarlier)) +
             "; they keep the values of the profile loaded before");
  if (report.withoutValue.empty()) return true;
  tellUser("ProfileMsg_KeysMissing", path, {joined(report.withoutValue, true)});
  return false;
}

// The cartridge count of the printer model, checked against the lists it indexes.
bool cartridgeCount(const char* operation, size_t profiles, size_t configs, int* n)
{
  *n = Profile::machineProfile.extruder_count.value;
  if (*n < 1 || size_t(*n) > profiles || size_t(*n) > configs) {
    logError(std::string(operation) + ": the printer model has " + std::to_string(*n) + " cartridges, the lists hold " +
             std::to_string(profiles) + " profiles and " + std::to_string(configs) + " engine settings");
    return false;
  }
  return true;
}

// A cartridge index from a profile or a caller: -1 means the first cartridge; an index
// the list does not have falls back to it as well, with a log line, since profile files
// may come from a printer model with more cartridges.
int checkedCartridge(const char* operation, int index, size_t count)
{
  if (index == -1) return 0;
  if (index < 0 || size_t(index) >= count) {
    logError(std::string(operation) + ": cartridge " + std::to_string(index) + " does not exist (" +
             std::to_string(count) + " profiles); cartridge 0 is used");
    return 0;
  }
  return index;
}

// The keys of a cartridge key file that the key file at path does not carry, matched as
// the reader matches them: a line's key carries a name when it begins with it.
QStringList missingKeys(const QString& path)
{
  std::vector<std::string> lines;
  if (!KeyFileFormat::readLines(path.toUtf8().constData(), &lines)) return {};
  std::vector<std::string> lineKeys;
  for (const std::string& line : lines) {
    std::string key, value;
    if (KeyFileFormat::splitKeyLine(line, &key, &value)) lineKeys.push_back(key);
  }
  QStringList missing;
  static const std::vector<std::string> names = SliceProfile::writtenKeyNames();
  for (const std::string& name : names) {
    const bool found = std::any_of(lineKeys.begin(), lineKeys.end(),
                                   [&](const std::string& key) { return KeyFileFormat::startsWith(key, name); });
    if (!found) missing.append(QString::fromStdString(name));
  }
  return missing;
}

// Imported profiles may come from another printer model or an older program: say in
// the log what the file lacks or names that this model does not have.
void logImportFindings(const QString& path, const SliceProfile& loaded, int cartridges)
{
  const QStringList missing = missingKeys(path);
  if (!missing.isEmpty())
    logError("importProfile: " + utf8(path) + " lacks " + std::to_string(missing.size()) +
             " keys, which keep the cartridge's values: " + utf8(missing.join(QStringLiteral(", "))));
  const int support = loaded.support_cartridge_index.value;
  const int adhesion = loaded.adhesion_cartridge_index.value;
  if (support < 0 || support >= cartridges || adhesion < 0 || adhesion >= cartridges)
    logError("importProfile: " + utf8(path) + " names support cartridge " + std::to_string(support) +
             " and adhesion cartridge " + std::to_string(adhesion) + "; this printer model has " +
             std::to_string(cartridges) + " cartridges, so the common profile keeps its own");
}

// The entries every cartridge shares from cartridge 0's own profile (setCommonProfile):
// one list for the derivation and for what an export writes of the common profile.
bool sharedFromFirst(const std::string& key)
{
  static const char* const keys[] = {
      "layer_height",
      "nozzle_size",
      "brim_line_count",
      "skirt_line_count",
      "skirt_gap",
      "skirt_minimal_length",
      "toolchange_lowering_bed",
      "spiralize",
      "simple_mode",
      "fix_horrible_union_all_type_a",
      "fix_horrible_union_all_type_b",
      "fix_horrible_use_open_bits",
      "fix_horrible_extensive_stitching",
      "retraction_combing",
      "overlap_dual",
      "object_sink",
  };
  return std::any_of(std::begin(keys), std::end(keys), [&](const char* name) { return key == name; });
}

// The keys of the common entries that the derivation `derived` (from profiles under
// the choices given) takes from cartridge profile `cartridge`.
std::vector<std::string> sharedKeysTakenFrom(ProfileControl& control, const std::vector<SliceProfile>& profiles,
                                             int cartridge, const SliceProfileForCommon& derived, int adhesionType,
                                             int adhesionCartridge, int supportPlacement, int supportCartridge,
                                             const std::vector<int>& used)
{
  static const char origin[] = "the cartridge looked at";
  std::vector<SliceProfile> marked = profiles;
  SliceProfileForCommon::markShared(&marked.at(size_t(cartridge)), origin);
  SliceProfileForCommon fromMarked;
  control.generateCommonProfileFromSliceProfile(&marked, &fromMarked, adhesionType, adhesionCartridge,
                                                supportPlacement, supportCartridge, used);
  return fromMarked.keysMarkedBy(derived, origin);
}

// A loading step on working copies: false when it failed, with the file that could not
// be read in *unreadFile (empty when the failure was only logged).
using Loader = bool (*)(ProfileControl&, std::vector<SliceProfile>&, SliceProfileForCommon&,
                        std::vector<ConfigSettings>&, QString* unreadFile);

// Runs a loader on copies of the containers and commits them only when it succeeds, so
// that a missing file leaves everything the user had as it was.
bool runLoader(ProfileControl& control, Loader loader, std::vector<SliceProfile>* profiles,
               SliceProfileForCommon* common, std::vector<ConfigSettings>* configs)
{
  std::vector<SliceProfile> workProfiles = *profiles;
  SliceProfileForCommon workCommon = *common;
  std::vector<ConfigSettings> workConfigs = *configs;
  QString unreadFile;
  bool ok = false;
  try {
    ok = loader(control, workProfiles, workCommon, workConfigs, &unreadFile);
  } catch (const std::exception& error) {
    // The model's folder in the data folder could not be created.
    logError(error.what());
    unreadFile = PathFinder::FilePathInApplictionDataLocationDirectory(Profile::params[1]);
  }
  if (!ok) {
    if (!unreadFile.isEmpty()) tellUser("ProfileMsg_FileNotRead", unreadFile);
    return false;
  }
  *profiles = std::move(workProfiles);
  *common = workCommon;
  *configs = std::move(workConfigs);
  return true;
}

bool easyPresets(ProfileControl& control, std::vector<SliceProfile>& profiles, SliceProfileForCommon& common,
                 std::vector<ConfigSettings>& configs, QString* unreadFile)
{
  int n = 0;
  if (!cartridgeCount("resetEasyProfile", profiles.size(), configs.size(), &n)) return false;
  for (int i = 0; i < n; ++i) {
    QString material = profiles.at(size_t(i)).filament_material;
    if (material.isEmpty() || material == QLatin1String("ETC")) material = QStringLiteral("PLA");
    const QString path = modelProfileFolder() + QStringLiteral("profile_setting_easy_normal_") +
                         Generals::getMaterialShortName(material) + QStringLiteral(".ini");
    if (!loadProfile(&profiles.at(size_t(i)), path, unreadFile)) return false;
  }
  control.generateCommonProfileFromSliceProfile(&profiles, &common, -1, -1, -1, -1, {});
  control.updateConfigForMultiCartridge(&profiles, &common, &configs);
  return true;
}

bool recentProfiles(ProfileControl& control, std::vector<SliceProfile>& profiles, SliceProfileForCommon& common,
                    std::vector<ConfigSettings>& configs, QString* unreadFile)
{
  int n = 0;
  if (!cartridgeCount("loadRecentProfile", profiles.size(), configs.size(), &n)) return false;
  const QString& model = Profile::params[1];
  for (int i = 0; i < n; ++i) {
    SliceProfile& profile = profiles.at(size_t(i));
    const QString recent =
        PathFinder::GetReceneSettingFileName(model, QStringLiteral("recent_profile_setting_value_%1").arg(i + 1));
    QString unreadRecent;
    if (loadProfile(&profile, recent, &unreadRecent)) continue;
    const QString factory = modelProfileFolder() + QStringLiteral("profile_setting_value_PLA.ini");
    if (!loadProfile(&profile, factory, unreadFile)) return false;
  }
  const QString recentCommon =
      PathFinder::GetReceneSettingFileName(model, QStringLiteral("recent_profile_setting_common_value"));
  if (!common.SetProfileDataDefault2(recentCommon.toUtf8().constData()))
    control.generateCommonProfileFromFirstProfile(&profiles, &common);
  control.updateConfigForMultiCartridge(&profiles, &common, &configs);
  return true;
}

bool namedProfiles(ProfileControl& control, std::vector<SliceProfile>& profiles, SliceProfileForCommon& common,
                   std::vector<ConfigSettings>& configs, QString* unreadFile)
{
  int n = 0;
  if (!cartridgeCount("resetProfile", profiles.size(), configs.size(), &n)) return false;
  CustomProfileListReader lists;
  const std::vector<Generals::ProfileList> entries = lists.getProfileList(true, false);
  for (int i = 0; i < n; ++i) {
    SliceProfile& profile = profiles.at(size_t(i));
    const QString name = profile.profile_name;
    // Every factory file below is the one of the material the cartridge had at first.
    const QString material = profile.filament_material;
    const QString factory = factoryProfilePath(material);
    diagnostic(lcProfile(), "l_material1 : %s\n", utf8(material).c_str());
    if (name.isEmpty() || name == Generals::unknownProfileName) {
      if (!loadProfile(&profile, factory, unreadFile)) return false;
    }
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const Generals::ProfileList& e) { return e.name == profile.profile_name; });
    if (entry == entries.end()) {
      diagnostic(lcProfile(), "l_material2 : %s\n", utf8(material).c_str());
      if (!loadProfile(&profile, factory, unreadFile)) return false;
      continue;
    }
    const QString listed = lists.profileFilePath(*entry);
    QString unreadListed;
    if (listed.isEmpty() || !loadProfile(&profile, listed, &unreadListed)) {
      diagnostic(lcProfile(), "l_material3 : %s\n", utf8(material).c_str());
      if (!loadProfile(&profile, factory, unreadFile)) return false;
    }
  }
  control.generateCommonProfileFromSliceProfile(&profiles, &common, -1, 0, -1, 0, {});
  control.updateConfigForMultiCartridge(&profiles, &common, &configs);
  return true;
}

// Writes each of `profiles` to its staging file in the model's data folder and copies
// them over `targets`, the user's files, as every file the user names is saved: none is
// replaced before all are written, and `answers`, when given, hold each only for the
// file the user was asked about. On failure the user is told where and why, and which
// files had been replaced by then, and false is returned.
bool writeProfiles(std::vector<SliceProfile> profiles, const QStringList& stagings, const QStringList& targets,
                   const std::vector<FileReplacement::Answer>* answers)
{
  FileFailure failure;
  bool written = true;
  for (std::size_t i = 0; i < profiles.size() && written; ++i) {
    const QString& staging = stagings.at(int(i));
    QFile::remove(staging);
    profiles[i].SaveSliceProfile(staging.toUtf8().constData());
    if (!QFile::exists(staging)) {
      failure = {targets.at(int(i)), EIO, {}};
      written = false;
    }
  }
  written = written && replaceWithCopies(stagings, targets, answers, &failure);
  for (const QString& staging : stagings) QFile::remove(staging);
  if (written) return true;
  const QString replaced = replacedBeforeFailure(failure);
  tellUser("ProfileMsg_ExportFailedCause", failure.file, {fileErrorCause(failure.code)}, replaced);
  return false;
}

}  // namespace

ProfileControl::ProfileControl() = default;

ProfileControl::ProfileControl(std::vector<SliceProfile>* sliceProfiles, SliceProfileForCommon* commonProfile,
                               std::vector<ConfigSettings>* configSettings)
    : sliceProfiles(sliceProfiles), configSettings(configSettings), commonProfile(commonProfile)
{
}

ProfileControl::~ProfileControl() = default;

bool ProfileControl::isPlainFolderName(const QString& name)
{
  return !name.isEmpty() && name.size() <= maxFolderNameLength && name != QLatin1String(".") &&
         name != QLatin1String("..") && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
         !name.contains(QChar(0));
}

QString ProfileControl::installedProfileFolder()
{
  return PathFinder::PathInApplicationOwnDirectory(QStringLiteral("profile"));
}

QString ProfileControl::modelFolderOf(const QString& folder, const QString& profileFolder)
{
  return profileFolder + QLatin1Char('/') + folder;
}

QString ProfileControl::machineFileOf(const QString& folder, const QString& profileFolder)
{
  return modelFolderOf(folder, profileFolder) + QStringLiteral("/machine_setting_value.ini");
}

namespace {

// The cartridge count sizes every per-cartridge list of the program.
bool usableCartridgeCount(const MachineData& machine)
{
  const int n = machine.extruder_count.value;
  return n >= 1 && n <= maxCartridges;
}

}  // namespace

ProfileControl::ModelFault ProfileControl::modelFault(const QString& folder, const QString& profileFolder)
{
  if (!isPlainFolderName(folder) || !QFileInfo(modelFolderOf(folder, profileFolder)).isDir())
    return ModelFault::NoFolder;
  MachineData machine;
  if (!MachineProfile().SetMachineDataDefault2(machineFileOf(folder, profileFolder).toUtf8().constData(), &machine) ||
      !usableCartridgeCount(machine))
    return ModelFault::MachineFile;
  // Without it no printer's answer leads to the model (ModelMatchList).
  std::vector<std::string> lines;
  if (!KeyFileFormat::readLines(faultyFileOf(folder, ModelFault::PrinterList, profileFolder).toUtf8().constData(),
                                &lines) ||
      lines.empty())
    return ModelFault::PrinterList;
  return ModelFault::None;
}

QString ProfileControl::faultyFileOf(const QString& folder, ModelFault fault, const QString& profileFolder)
{
  switch (fault) {
  case ModelFault::MachineFile:
    return machineFileOf(folder, profileFolder);
  case ModelFault::PrinterList:
    return modelFolderOf(folder, profileFolder) + QStringLiteral("/list.ini");
  case ModelFault::None:
  case ModelFault::NoFolder:
    break;
  }
  return QString();
}

bool ProfileControl::isInstalledModel(const QString& folder, const QString& profileFolder)
{
  return modelFault(folder, profileFolder) == ModelFault::None;
}

QStringList ProfileControl::installedModels(const QString& profileFolder)
{
  QStringList models;
  // A missing folder lists as empty.
  for (const QString& folder :
       QDir(profileFolder + QLatin1Char('/')).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    if (isInstalledModel(folder, profileFolder)) models << folder;
  return models;
}

QStringList ProfileControl::damagedModels(const QString& profileFolder)
{
  QStringList models;
  for (const QString& folder : QDir(profileFolder + QLatin1Char('/'))
                                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    const ModelFault fault = modelFault(folder, profileFolder);
    if (fault == ModelFault::MachineFile || fault == ModelFault::PrinterList)
      models << QStringLiteral("%1 (%2)").arg(modelFolderOf(folder, profileFolder),
                                              QFileInfo(faultyFileOf(folder, fault, profileFolder)).fileName());
  }
  return models;
}

bool ProfileControl::loadProfileByMachine(QString mode, bool reloadMachine)
{
  if (!sliceProfiles || !commonProfile || !configSettings) return false;
  return loadProfileByMachine(mode, reloadMachine, sliceProfiles, commonProfile, configSettings);
}

bool ProfileControl::loadProfileByMachine(QString mode, bool reloadMachine, std::vector<SliceProfile>* profiles,
                                          SliceProfileForCommon* common, std::vector<ConfigSettings>* configs)
{
  // Everything below changes the machine record; a failure puts it back.
  const MachineData previousMachine = Profile::machineProfile;
  const auto restore = [&](const char* key, const QString& file, const QStringList& details = {}) {
    Profile::machineProfile = previousMachine;
    tellUser(key, file, details);
    return false;
  };
  // The folder name comes from the settings and the printer list: one that is no plain
  // name would read a printer model from outside the installed profiles.
  if (!ProfileControl::isPlainFolderName(Profile::params[1])) {
    const QString shown = Profile::params[1].left(80);
    logError("loadProfileByMachine: " + utf8(shown) + " is no printer-model folder name");
    return restore("ProfileMsg_BadModelName", shown);
  }
  MachineProfile machineFiles;
  const QString machineFile = machineFileOf(Profile::params[1]);
  KeyFileFormat::Refusal refusal;
  if (reloadMachine &&
      !machineFiles.SetMachineDataDefault2(machineFile.toUtf8().constData(), &Profile::machineProfile, &refusal)) {
    if (refusal.kind == KeyFileFormat::Refusal::Kind::LongLine)
      return restore("ProfileMsg_ValueTooLong", machineFile,
                     {lineKey(refusal.start), QString::number(KeyFileFormat::maxLineBytes)});
    return restore("ProfileMsg_FileNotRead", machineFile);
  }
  const int n = Profile::machineProfile.extruder_count.value;
  if (!usableCartridgeCount(Profile::machineProfile)) {
    logError("loadProfileByMachine: the printer model has " + std::to_string(n) + " cartridges");
    return restore("ProfileMsg_BadMachineFile", machineFile);
  }
  std::vector<SliceProfile> workProfiles = *profiles;
  std::vector<ConfigSettings> workConfigs = *configs;
  workProfiles.resize(size_t(n));
  workConfigs.resize(size_t(n));
  const QString startEndFile = modelProfileFolder() + QStringLiteral("profile_start_end_code.ini");
  MachineProfile::StartEndFault fault;
  if (!machineFiles.LoadStartEndDefaultCode(startEndFile.toUtf8().constData(), &fault)) {
    using Kind = MachineProfile::StartEndFault::Kind;
    if (fault.kind == Kind::BadLine)
      return restore("ProfileMsg_BadGCodeLine", startEndFile, {QString::fromUtf8(fault.line.c_str())});
    if (fault.kind == Kind::LongLine)
      return restore("ProfileMsg_GCodeLineTooLong", startEndFile,
                     {QString::number(KeyFileFormat::maxLineBytes), QString::fromUtf8(fault.line.c_str())});
    if (fault.kind == Kind::NotRead && fault.refusal.kind == KeyFileFormat::Refusal::Kind::NotRegular)
      return restore("ProfileMsg_FileNotRead", startEndFile);
    return restore("ProfileMsg_NoEndCode", startEndFile);
  }

  SliceProfileForCommon workCommon = *common;
  const bool loaded = mode == QLatin1String("easy") ? resetEasyProfile(&workProfiles, &workCommon, &workConfigs)
                                                    : loadRecentProfile(&workProfiles, &workCommon, &workConfigs);
  if (!loaded) {
    Profile::machineProfile = previousMachine;
    return false;
  }
  *profiles = std::move(workProfiles);
  *common = workCommon;
  *configs = std::move(workConfigs);
  return true;
}

int ProfileControl::getCartridgeCountTotal() { return Profile::machineProfile.extruder_count.value; }

bool ProfileControl::resetEasyProfile()
{
  if (!sliceProfiles || !commonProfile || !configSettings) return false;
  return resetEasyProfile(sliceProfiles, commonProfile, configSettings);
}

bool ProfileControl::resetEasyProfile(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common,
                                      std::vector<ConfigSettings>* configs)
{
  return runLoader(*this, easyPresets, profiles, common, configs);
}

bool ProfileControl::loadRecentProfile()
{
  if (!sliceProfiles || !commonProfile || !configSettings) return false;
  return loadRecentProfile(sliceProfiles, commonProfile, configSettings);
}

bool ProfileControl::loadRecentProfile(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common,
                                       std::vector<ConfigSettings>* configs)
{
  return runLoader(*this, recentProfiles, profiles, common, configs);
}

bool ProfileControl::resetProfile()
{
  if (!sliceProfiles || !commonProfile || !configSettings) return false;
  return resetProfile(sliceProfiles, commonProfile, configSettings);
}

bool ProfileControl::resetProfile(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common,
                                  std::vector<ConfigSettings>* configs)
{
  return runLoader(*this, namedProfiles, profiles, common, configs);
}

bool ProfileControl::importProfile(QString path, int cartridge, QString* refusal, std::vector<int> used)
{
  return importProfile(path, cartridge, refusal, [&used](const SliceProfileForCommon&) { return used; });
}

bool ProfileControl::importProfile(QString path, int cartridge, QString* refusal, const UsedCartridges& usedUnder)
{
  if (!sliceProfiles || !commonProfile || !configSettings) return false;
  return importProfile(path, cartridge, sliceProfiles, commonProfile, configSettings, refusal, usedUnder);
}

bool ProfileControl::importProfile(QString path, int cartridge, std::vector<SliceProfile>* profiles,
                                   SliceProfileForCommon* common, std::vector<ConfigSettings>* configs,
                                   QString* refusal, const UsedCartridges& usedUnder)
{
  if (cartridge < 0 || size_t(cartridge) >= profiles->size()) {
    logError("importProfile: cartridge " + std::to_string(cartridge) + " does not exist (" +
             std::to_string(profiles->size()) + " profiles)");
    return false;
  }
  const int n = getCartridgeCountTotal();
  const int supportBefore = n == 1 ? 0 : common->support_cartridge_index.value;
  const int adhesionBefore = n == 1 ? 0 : common->adhesion_cartridge_index.value;

  // A file that gives none of a profile's keys would replace the profile by built-in
  // defaults that match neither the panel nor the next G-code: it is no profile at all.
  if (missingKeys(path).size() == int(SliceProfile::writtenKeyNames().size())) {
    logError("importProfile: " + utf8(path) + " gives none of a profile's keys");
    if (refusal) *refusal = messageText("ProfileMsg_ImportNotProfile").arg(path);
    return false;
  }
  // An import reads the file over the cartridge's own profile: a key the file does not
  // give (it may come from an older program; the log says which) keeps its value, and
  // nothing of the other cartridges changes.
  SliceProfile loaded = profiles->at(size_t(cartridge));
  SliceProfile::ReadReport report;
  if (!loaded.ReadProfileOver(path.toUtf8().constData(), &report)) {
    logError("importProfile: " + utf8(path) + " cannot be read");
    return false;
  }
  if (!Profile::machineProfile.material_selection_enabled.value &&
      profiles->at(size_t(cartridge)).filament_material != QLatin1String("PLA")) {
    logError("importProfile: this printer model takes no profile for a cartridge of " +
             utf8(profiles->at(size_t(cartridge)).filament_material));
    return false;
  }
  logImportFindings(path, loaded, n);

  std::vector<SliceProfile> workProfiles = *profiles;
  SliceProfileForCommon workCommon = *common;
  std::vector<ConfigSettings> workConfigs = *configs;
  workProfiles.at(size_t(cartridge)) = loaded;
  // The common profile changes as the window's derivation, under the user's choices,
  // changes it from the cartridges before to the cartridges after: as if the user had
  // typed the file's values into this cartridge. What the user set in the common profile
  // that the file does not reach stays. The file's adhesion type and support placement
  // are the choice only when this cartridge gives the adhesion or the support, as on a
  // one-cartridge model.
  const std::vector<std::string>& kept = report.keptEarlier;
  const auto fileGives = [&](const char* key) { return std::find(kept.begin(), kept.end(), key) == kept.end(); };
  // A file that names this cartridge as the one printing an adhesion (a support) it turns
  // on brings that choice to this cartridge, as an export of the job wrote it.
  const int type = common->platform_adhesion.value;
  const int placement = common->support_placement.value;
  const auto bringsHere = [&](const char* cartridgeKey, const ProfileDataI& index, const char* typeKey, int value) {
    return n > 1 && fileGives(cartridgeKey) && index.value == cartridge && fileGives(typeKey) && value != 0;
  };
  const int adhesionCartridge =
      bringsHere("adhesion_cartridge_index", loaded.adhesion_cartridge_index, "platform_adhesion",
                 loaded.platform_adhesion.value)
          ? cartridge
          : adhesionBefore;
  const int supportCartridge = bringsHere("support_cartridge_index", loaded.support_cartridge_index,
                                          "support_placement", loaded.support_placement.value)
                                   ? cartridge
                                   : supportBefore;
  const int newType = cartridge == adhesionCartridge && fileGives("platform_adhesion") ? loaded.platform_adhesion.value
                                                                                        : type;
  const int newPlacement =
      cartridge == supportCartridge && fileGives("support_placement") ? loaded.support_placement.value : placement;
  // A shared value the file gives and the job takes from this cartridge is the file's
  // again, whatever the user typed over it since; one the job takes from another
  // cartridge does not reach the job through this file, so the user's value stays, and
  // the file of an export that carried it takes it back unchanged.
  SliceProfileForCommon chosen = *common;
  chosen.platform_adhesion.value = newType;
  chosen.adhesion_cartridge_index.value = adhesionCartridge;
  chosen.support_placement.value = newPlacement;
  chosen.support_cartridge_index.value = supportCartridge;
  const std::vector<int> usedBefore = usedUnder(*common);
  const std::vector<int> usedAfter = usedUnder(chosen);
  SliceProfileForCommon before;
  SliceProfileForCommon after;
  generateCommonProfileFromSliceProfile(profiles, &before, type, adhesionBefore, placement, supportBefore, usedBefore);
  generateCommonProfileFromSliceProfile(&workProfiles, &after, newType, adhesionCartridge, newPlacement,
                                        supportCartridge, usedAfter);
  const std::vector<std::string> reached =
      sharedKeysTakenFrom(*this, workProfiles, cartridge, after, newType, adhesionCartridge, newPlacement,
                          supportCartridge, usedAfter);
  workCommon.TakeChanged(before, after, [&](const std::string& key) {
    return fileGives(key.c_str()) && std::find(reached.begin(), reached.end(), key) != reached.end();
  });
  workCommon.support_cartridge_index.value = supportCartridge;
  workCommon.adhesion_cartridge_index.value = adhesionCartridge;
  updateConfigForMultiCartridge(&workProfiles, &workCommon, &workConfigs);
  // A value of this file that the next slice would refuse (the cartridge's profile with
  // the common values laid over it, as the slice checks it) is refused now, before it
  // replaces the user's profile. Values of other files are not the import's to answer for.
  SliceProfile converted = workProfiles.at(size_t(cartridge));
  workCommon.SetSliceProfileDataFromCommon(&converted);
  ProfileCheck::Fault fault;
  // The role is the cartridge's own: what the slice reads of the first cartridge for the
  // whole job it does not read of another.
  if (!ProfileCheck::check(converted, n, &fault, ProfileCheck::Role(cartridge)) &&
      QFileInfo(fault.file) == QFileInfo(path)) {
    logError("importProfile: " + utf8(path) + ": " + utf8(fault.message()));
    if (refusal)
      *refusal =
          messageText("ProfileMsg_ImportBadValue").arg(path, SettingLabel::named(fault.key), fault.shownValue());
    return false;
  }
  *profiles = std::move(workProfiles);
  *common = workCommon;
  *configs = std::move(workConfigs);
  return true;
}

QStringList ProfileControl::exportedFiles(const QString& path, int cartridge, std::size_t count)
{
  if (count == 0 || (count > 1 && (cartridge < 0 || size_t(cartridge) > count))) return {};
  if (count == 1 || size_t(cartridge) < count) return {path};
  const QFileInfo target(path);
  QStringList files;
  for (size_t i = 0; i < count; ++i)
    files << target.dir().filePath(QStringLiteral("%1_%2.ini").arg(target.completeBaseName()).arg(i + 1));
  return files;
}

bool ProfileControl::exportProfile(QString path, int cartridge, std::vector<int> used,
                                   const std::vector<FileReplacement::Answer>* answers)
{
  if (!sliceProfiles || !commonProfile) return false;
  return exportProfile(path, cartridge, sliceProfiles, commonProfile, std::move(used), answers);
}

bool ProfileControl::exportProfile(QString path, int cartridge, std::vector<SliceProfile>* profiles,
                                   SliceProfileForCommon* common, std::vector<int> used,
                                   const std::vector<FileReplacement::Answer>* answers)
{
  const size_t count = profiles->size();
  const QStringList targets = exportedFiles(path, cartridge, count);
  if (targets.isEmpty()) {
    logError("exportProfile: cartridge " + std::to_string(cartridge) + " does not exist (" + std::to_string(count) +
             " profiles)");
    return false;
  }
  if (answers && answers->size() != size_t(targets.size())) {
    logError("exportProfile: " + std::to_string(answers->size()) + " answers for " + std::to_string(targets.size()) +
             " files");
    return false;
  }
  QString folder;
  try {
    folder = modelDataFolder();
  } catch (const std::exception& error) {
    logError(error.what());
    tellUser("ProfileMsg_ExportFailed", path);
    return false;
  }
  // Staging names carry the process id, so two running copies never share one.
  const QString pid = QString::number(QCoreApplication::applicationPid());
  const QString staging = folder + QStringLiteral("temp_profile_setting_value_%1.ini").arg(pid);

  // What the cartridge holds: its own profile, so that the file imported again into it
  // changes nothing any later choice of adhesion or support takes from it. Over it go the
  // common values every cartridge shares from cartridge 0, which no choice takes from any
  // other cartridge; the adhesion type and support placement in force, with the cartridges
  // printing them, so that importing the file back never turns the job's adhesion or
  // support into the cartridge's stored one; and every shared value the user set, one that
  // differs from what the derivation gives under the choices in force, so that the file
  // prints what the job prints. The only cartridge of a model carries every common value,
  // since the common profile is that cartridge's. The cartridge profiles stay as they are.
  SliceProfileForCommon derived;
  generateCommonProfileFromSliceProfile(profiles, &derived, common->platform_adhesion.value,
                                        common->adhesion_cartridge_index.value, common->support_placement.value,
                                        common->support_cartridge_index.value, std::move(used));
  const std::vector<std::string> userSet = common->keysDifferingFrom(derived);
  const auto exported = [&](size_t i) {
    SliceProfile profile = profiles->at(i);
    if (count == 1)
      common->SetSliceProfileDataFromCommon(&profile);
    else
      common->SetSliceProfileDataFromCommon(&profile, [&](const std::string& key) {
        return sharedFromFirst(key) || key == "platform_adhesion" || key == "support_placement" ||
               key == "adhesion_cartridge_index" || key == "support_cartridge_index" ||
               std::find(userSet.begin(), userSet.end(), key) != userSet.end();
      });
    return profile;
  };
  if (targets.size() == 1)
    return writeProfiles({exported(count == 1 ? 0 : size_t(cartridge))}, {staging}, targets, answers);
  std::vector<SliceProfile> written;
  QStringList stagings;
  for (size_t i = 0; i < count; ++i) {
    written.push_back(exported(i));
    stagings << folder + QStringLiteral("temp_profile_setting_value_%1_%2.ini").arg(i + 1).arg(pid);
  }
  return writeProfiles(std::move(written), stagings, targets, answers);
}

void ProfileControl::generateCommonProfileFromSliceProfile(std::vector<SliceProfile>* profiles,
                                                           SliceProfileForCommon* common, int adhesionType,
                                                           int adhesionCartridge, int supportPlacement,
                                                           int supportCartridge, std::vector<int> used)
{
  if (profiles->empty()) {
    logError("generateCommonProfileFromSliceProfile: no cartridge profile");
    return;
  }
  adhesionCartridge = checkedCartridge("generateCommonProfileFromSliceProfile", adhesionCartridge, profiles->size());
  if (adhesionType == -1) adhesionType = profiles->at(size_t(adhesionCartridge)).platform_adhesion.value;
  supportCartridge = checkedCartridge("generateCommonProfileFromSliceProfile", supportCartridge, profiles->size());
  if (supportPlacement == -1) supportPlacement = profiles->at(size_t(supportCartridge)).support_placement.value;

  common->GetCommonProfileFromSliceProfile(&profiles->front());
  setRaftProfile(profiles, common, adhesionType, adhesionCartridge);
  setSupportProfile(profiles, common, supportPlacement, supportCartridge);
  setCommonProfile(profiles, common, std::move(used));
}

void ProfileControl::generateCommonProfileFromFirstProfile(std::vector<SliceProfile>* profiles,
                                                           SliceProfileForCommon* common)
{
  if (profiles->empty()) {
    logError("generateCommonProfileFromFirstProfile: no cartridge profile");
    return;
  }
  const SliceProfile& first = profiles->front();
  generateCommonProfileFromSliceProfile(profiles, common, first.platform_adhesion.value,
                                        first.adhesion_cartridge_index.value, first.support_placement.value,
                                        first.support_cartridge_index.value, {});
}

void ProfileControl::generateCommonProfileFromSliceProfile(int adhesionType, int adhesionCartridge,
                                                           int supportPlacement, int supportCartridge,
                                                           std::vector<int> used)
{
  if (!sliceProfiles || !commonProfile) return;
  generateCommonProfileFromSliceProfile(sliceProfiles, commonProfile, adhesionType, adhesionCartridge, supportPlacement,
                                        supportCartridge, std::move(used));
}

void ProfileControl::setRaftProfile(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common, int type,
                                    int cart)
{
  if (profiles->empty()) {
    logError("setRaftProfile: no cartridge profile");
    return;
  }
  cart = checkedCartridge("setRaftProfile", cart, profiles->size());
  const SliceProfile& source = profiles->at(size_t(cart));
  const SliceProfile& first = profiles->front();
  if (type == -1) type = source.platform_adhesion.value;

  SliceProfileForCommon& c = *common;
  c.platform_adhesion.value = type;
  c.adhesion_cartridge_index.value = cart;

  c.raft_margin = source.raft_margin;
  c.raft_line_spacing = source.raft_line_spacing;
  c.raft_incline_enabled = source.raft_incline_enabled;
  c.raft_temperature_control = source.raft_temperature_control;
  c.raft_airgap_layer0 = source.raft_airgap_layer0;
  c.raft_base_thickness = source.raft_base_thickness;
  c.raft_base_linewidth = source.raft_base_linewidth;
  c.raft_base_speed = source.raft_base_speed;
  c.raft_interface_thickness = source.raft_interface_thickness;
  c.raft_interface_linewidth = source.raft_interface_linewidth;
  c.raft_interface_speed = source.raft_interface_speed;
  c.raft_surface_layers = source.raft_surface_layers;
  c.raft_surface_thickness = source.raft_surface_thickness;
  c.raft_surface_linewidth = source.raft_surface_linewidth;
  c.raft_surface_speed = source.raft_surface_speed;
  c.raft_inset_enabled = source.raft_inset_enabled;
  c.raft_inset_offset = source.raft_inset_offset;
  c.print_bed_temperature = source.print_bed_temperature;
  c.layer0_width_factor = source.layer0_width_factor;

  // Skirt and brim follow the first cartridge whatever prints them.
  c.brim_line_count = first.brim_line_count;
  c.skirt_line_count = first.skirt_line_count;
  c.skirt_gap = first.skirt_gap;
  c.skirt_minimal_length = first.skirt_minimal_length;

  const bool heatedBed = Profile::machineProfile.has_heated_bed.value;
  if (!heatedBed) {
    c.print_bed_temperature.value = 0;
    // A value the program chooses answers to no file's range.
    c.print_bed_temperature.file = nullptr;
    c.print_bed_temperature.ranged = false;
    c.raft_temperature_control.value = false;
  } else if (type != 3) {
    c.print_bed_temperature = getMaxBedTemperature(*profiles);
  }

  if (!first.custom_profile) {
    if (type == 2 || type == 3)
      c.layer0_width_factor.value = heatedBed ? 100 : 120;
    else
      c.layer0_width_factor.value = 200;
    c.layer0_width_factor.file = nullptr;
    c.layer0_width_factor.ranged = false;
  }
}

void ProfileControl::setSupportProfile(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common,
                                       int placement, int cart)
{
  if (profiles->empty()) {
    logError("setSupportProfile: no cartridge profile");
    return;
  }
  cart = checkedCartridge("setSupportProfile", cart, profiles->size());
  const SliceProfile& source = profiles->at(size_t(cart));
  if (placement == -1) placement = source.support_placement.value;

  SliceProfileForCommon& c = *common;
  c.support_placement.value = placement;
  c.support_cartridge_index.value = cart;
  c.support_pattern = source.support_pattern;
  c.support_xy_distance = source.support_xy_distance;
  c.support_z_distance = source.support_z_distance;
  c.support_interface_enabled = source.support_interface_enabled;
  c.support_interface_count = source.support_interface_count;
  c.support_interface_pattern = source.support_interface_pattern;
  c.support_angle = source.support_angle;
  c.support_fill_rate = source.support_fill_rate;
  c.support_horizontal_expansion = source.support_horizontal_expansion;
}

void ProfileControl::setCommonProfile(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common,
                                      std::vector<int> used)
{
  if (profiles->empty()) {
    logError("setCommonProfile: no cartridge profile");
    return;
  }
  if (used.empty())
    for (size_t i = 0; i < profiles->size(); ++i) used.push_back(int(i));

  SliceProfileForCommon& c = *common;
  c.GetCommonProfileFromSliceProfile(profiles->front(), sharedFromFirst);

  // The wipe tower and the first layer follow the heaviest material in use.
  const SliceProfile& heaviest = profiles->at(size_t(getCartIndex_maxWeight(profiles, used)));
  c.wipe_tower_enabled = heaviest.wipe_tower_enabled;
  c.wipe_tower_position = heaviest.wipe_tower_position;
  c.wipe_tower_fill_density = heaviest.wipe_tower_fill_density;
  c.wipe_tower_raft_margin = heaviest.wipe_tower_raft_margin;
  c.wipe_tower_base_size = heaviest.wipe_tower_base_size;
  c.wipe_tower_outer_size = heaviest.wipe_tower_outer_size;
  c.wipe_tower_inner_size = heaviest.wipe_tower_inner_size;
  c.layer0_thickness = heaviest.layer0_thickness;
  c.raft_airgap_all = heaviest.raft_airgap_all;
  c.wipe_tower_outer_cartridge_index = heaviest.wipe_tower_outer_cartridge_index;
  c.wipe_tower_inner_cartridge_index = heaviest.wipe_tower_inner_cartridge_index;
}

ProfileDataD ProfileControl::getMaxBedTemperature(std::vector<SliceProfile> profiles)
{
  ProfileDataD best;
  for (const SliceProfile& profile : profiles) {
    const ProfileDataD& bed = profile.print_bed_temperature;
    // Passed on as it is, so that the slice's check refuses it, naming its file: taken
    // for "none above 0", it would heat the bed to 0 °C unnoticed.
    if (bed.value < 0 || (bed.value == 0 && bed.unread[0] != '\0')) return bed;
    if (bed.value > best.value) best = bed;
  }
  return best;
}

int ProfileControl::getCartIndex_maxWeight(std::vector<SliceProfile>* profiles, std::vector<int> used)
{
  int result = 0;
  int best = 0;
  for (const int index : used) {
    if (index < 0 || size_t(index) >= profiles->size()) {
      logError("getCartIndex_maxWeight: cartridge " + std::to_string(index) + " does not exist (" +
               std::to_string(profiles->size()) + " profiles)");
      continue;
    }
    const int weight = Generals::getWeightForMaterial(profiles->at(size_t(index)).filament_material);
    if (weight > best) {
      best = weight;
      result = index;
    }
  }
  return result;
}

void ProfileControl::setSliceProfileFromCommon(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common)
{
  const SliceProfileForCommon& c = *common;
  for (SliceProfile& p : *profiles) {
    p.layer_height = c.layer_height;
    p.nozzle_size = c.nozzle_size;
    p.support_placement = c.support_placement;
    p.platform_adhesion = c.platform_adhesion;
    p.wipe_tower_enabled = c.wipe_tower_enabled;
    p.wipe_tower_position = c.wipe_tower_position;
    p.wipe_tower_fill_density = c.wipe_tower_fill_density;
    p.wipe_tower_raft_margin = c.wipe_tower_raft_margin;
    p.wipe_tower_base_size = c.wipe_tower_base_size;
    p.wipe_tower_outer_size = c.wipe_tower_outer_size;
    p.wipe_tower_inner_size = c.wipe_tower_inner_size;
    p.retraction_combing = c.retraction_combing;
    p.toolchange_lowering_bed = c.toolchange_lowering_bed;
    p.object_sink = c.object_sink;
    p.overlap_dual = c.overlap_dual;
    p.support_cartridge_index = c.support_cartridge_index;
    p.support_pattern = c.support_pattern;
    p.support_angle = c.support_angle;
    p.support_fill_rate = c.support_fill_rate;
    p.support_xy_distance = c.support_xy_distance;
    p.support_z_distance = c.support_z_distance;
    p.support_horizontal_expansion = c.support_horizontal_expansion;
    p.spiralize = c.spiralize;
    p.simple_mode = c.simple_mode;
    p.brim_line_count = c.brim_line_count;
    p.skirt_line_count = c.skirt_line_count;
    p.skirt_gap = c.skirt_gap;
    p.skirt_minimal_length = c.skirt_minimal_length;
    p.adhesion_cartridge_index = c.adhesion_cartridge_index;
    p.raft_margin = c.raft_margin;
    p.raft_line_spacing = c.raft_line_spacing;
    p.raft_base_thickness = c.raft_base_thickness;
    p.raft_base_linewidth = c.raft_base_linewidth;
    p.raft_base_speed = c.raft_base_speed;
    p.raft_interface_thickness = c.raft_interface_thickness;
    p.raft_interface_linewidth = c.raft_interface_linewidth;
    p.raft_interface_speed = c.raft_interface_speed;
    p.raft_airgap_layer0 = c.raft_airgap_layer0;
    p.raft_surface_layers = c.raft_surface_layers;
    p.raft_surface_thickness = c.raft_surface_thickness;
    p.raft_surface_linewidth = c.raft_surface_linewidth;
    p.raft_surface_speed = c.raft_surface_speed;
    p.raft_inset_enabled = c.raft_inset_enabled;
    p.raft_inset_offset = c.raft_inset_offset;
    p.raft_temperature_control = c.raft_temperature_control;
    p.raft_incline_enabled = c.raft_incline_enabled;
    p.fix_horrible_union_all_type_a = c.fix_horrible_union_all_type_a;
    p.fix_horrible_union_all_type_b = c.fix_horrible_union_all_type_b;
    p.fix_horrible_use_open_bits = c.fix_horrible_use_open_bits;
    p.fix_horrible_extensive_stitching = c.fix_horrible_extensive_stitching;
    p.wipe_tower_outer_cartridge_index = c.wipe_tower_outer_cartridge_index;
    p.wipe_tower_inner_cartridge_index = c.wipe_tower_inner_cartridge_index;
    p.ooze_shield = c.ooze_shield;
  }
}

void ProfileControl::updateConfigForMultiCartridge()
{
  if (!sliceProfiles || !commonProfile || !configSettings) return;
  updateConfigForMultiCartridge(sliceProfiles, commonProfile, configSettings);
}

void ProfileControl::updateConfigForMultiCartridge(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common,
                                                   std::vector<ConfigSettings>* configs)
{
  int n = 0;
  if (!cartridgeCount("updateConfigForMultiCartridge", profiles->size(), configs->size(), &n)) return;
  ProfileToConfig converter;
  for (size_t i = 0; i < size_t(n); ++i) converter.ConvertToConfig(&profiles->at(i), common, &configs->at(i));
}
