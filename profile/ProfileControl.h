#pragma once

#include "common/FileReplacement.h"
#include "profile/ProfileDataD.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class ConfigSettings;
class SliceProfile;
class SliceProfileForCommon;

// Keeps the main window's three profile containers (the cartridge profiles, the common
// profile and the engine settings, one record per cartridge) consistent with each other
// and with the profile files of the current printer model: loads them when the model or
// the settings mode changes, resets them to the factory or easy-mode files, imports and
// exports profiles, derives the common profile from the cartridge profiles and refreshes
// the engine settings. Owns nothing; made on the stack per request.
//
// The bound forms work on the three pointers and return false (or do nothing) when a
// pointer they need is null; the explicit forms take the containers as arguments.
//
// An operation that loads files either completes or changes nothing: when a file it
// needs cannot be read, the containers keep what they held, the user is told which file
// is missing, and the result is false.
class ProfileControl {
public:
  ProfileControl();
  ProfileControl(std::vector<SliceProfile>* sliceProfiles, SliceProfileForCommon* commonProfile,
                 std::vector<ConfigSettings>* configSettings);
  ~ProfileControl();

  // Reads the model's machine file (when reloadMachine), sizes the lists to its
  // cartridge count, reads its start and end G-code, then loads the easy presets (mode
  // "easy") or the recent profiles (any other mode). On failure the machine record and
  // the containers are left as they were; a folder name that is no plain name, a start
  // and end file without an end code or with a line that would harm a printer, a file
  // with a line longer than any setting needs, and a profile that lacks a key without a
  // built-in default where the record holds no earlier value for it are refused with a
  // message.
  bool loadProfileByMachine(QString mode, bool reloadMachine);
  bool loadProfileByMachine(QString mode, bool reloadMachine, std::vector<SliceProfile>* profiles,
                            SliceProfileForCommon* common, std::vector<ConfigSettings>* configs);
  // Longest printer-model folder name taken from the settings or the printer list.
  static constexpr int maxFolderNameLength = 255;
  // True for a name that stays inside the folder it is looked up in: not empty, not "."
  // or "..", no separator, no NUL, at most maxFolderNameLength characters.
  static bool isPlainFolderName(const QString& name);
  // The folder of the printer models installed beside the program.
  static QString installedProfileFolder();
  // The printer-model folder of that name, in profileFolder.
  static QString modelFolderOf(const QString& folder, const QString& profileFolder = installedProfileFolder());
  // The machine file of the printer-model folder of that name, in profileFolder.
  static QString machineFileOf(const QString& folder, const QString& profileFolder = installedProfileFolder());
  // What keeps the printer-model folder of that name from serving a job: no such folder
  // (or no plain folder name), a machine file that cannot be read or gives no cartridge
  // count the program can use, or a list.ini (the printers of the model) that cannot be
  // read or names none.
  enum class ModelFault { None, NoFolder, MachineFile, PrinterList };
  static ModelFault modelFault(const QString& folder, const QString& profileFolder = installedProfileFolder());
  // The file of the printer-model folder a fault names (its machine file or list.ini).
  static QString faultyFileOf(const QString& folder, ModelFault fault,
                              const QString& profileFolder = installedProfileFolder());
  // Whether folder names an installed printer model: one without a fault (modelFault).
  // The window, slicejob and printjob decide by it alike.
  static bool isInstalledModel(const QString& folder, const QString& profileFolder = installedProfileFolder());
  // The installed printer models (isInstalledModel), by name, letter case ignored.
  static QStringList installedModels(const QString& profileFolder = installedProfileFolder());
  // The folders in profileFolder that hold a printer model but cannot serve a job (a
  // MachineFile or PrinterList fault), by name, letter case ignored, each as its path
  // and the name of the file that cannot be read: "/.../profile/TP-200 (list.ini)".
  static QStringList damagedModels(const QString& profileFolder = installedProfileFolder());
  // The cartridge count of the current printer model.
  int getCartridgeCountTotal();

  // Every cartridge gets the easy "normal" preset of its material (PLA for "ETC" or none).
  bool resetEasyProfile();
  bool resetEasyProfile(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common,
                        std::vector<ConfigSettings>* configs);
  // Every cartridge gets its recent profile (or the PLA factory profile), the common
  // profile its recent file (or a derivation from cartridge 0's choices).
  bool loadRecentProfile();
  bool loadRecentProfile(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common,
                         std::vector<ConfigSettings>* configs);
  // Every cartridge back to the listed profile of its name, or the factory profile of
  // its material.
  bool resetProfile();
  bool resetProfile(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common,
                    std::vector<ConfigSettings>* configs);
  // Reads the key file at path over cartridge profile `cartridge` as it is now: a key the
  // file does not give keeps its value. The common profile changes where the derivation,
  // under the user's adhesion and support choices and the cartridges `used` (empty: every
  // cartridge), changes with that cartridge's new values, and a shared value the file
  // gives that the derivation takes from this cartridge is the derivation's, whatever the
  // user typed over it; the file's adhesion type and support placement count only from
  // the cartridge that gives them. False, with nothing changed, for an unreadable file,
  // an unknown cartridge, a non-PLA cartridge on a model without material selection, a
  // file that gives none of a profile's keys, or a value a slice would refuse; for the
  // last two *refusal (when given) gets the user's message.
  bool importProfile(QString path, int cartridge, QString* refusal = nullptr, std::vector<int> used = {});
  // The cartridges a job uses under the adhesion and support choices of a common profile
  // (the models' cartridges and those of the adhesion and the support in force).
  using UsedCartridges = std::function<std::vector<int>(const SliceProfileForCommon&)>;
  // The same, the job's cartridges following the choices: the derivation after the import
  // takes the cartridges the job uses with the adhesion type and support placement the
  // file brings, as the window's own derivation does once the user chooses them.
  bool importProfile(QString path, int cartridge, QString* refusal, const UsedCartridges& usedUnder);
  bool importProfile(QString path, int cartridge, std::vector<SliceProfile>* profiles, SliceProfileForCommon* common,
                     std::vector<ConfigSettings>* configs, QString* refusal, const UsedCartridges& usedUnder);
  // Writes cartridge profile `cartridge` to path as the cartridge holds it, with the
  // common values every cartridge shares from cartridge 0, the adhesion type and support
  // placement in force and every shared value the user set (one the derivation under the
  // choices in force and the cartridges `used` does not give), so that the file imported
  // again into that cartridge changes nothing; with one cartridge that one whatever the
  // number, with every common value; with cartridge == the number of profiles, every
  // cartridge to <base>_<k>.ini beside path (exportedFiles). Every file is written before
  // any is replaced; `answers`, when given (one for each file), are the user's answers
  // whether to replace them: a file that is no longer the one asked about is not
  // written. The profiles stay as they are. False, with a message naming the file and
  // why, and the files replaced before it, when a file cannot be written.
  bool exportProfile(QString path, int cartridge, std::vector<int> used = {},
                     const std::vector<FileReplacement::Answer>* answers = nullptr);
  bool exportProfile(QString path, int cartridge, std::vector<SliceProfile>* profiles, SliceProfileForCommon* common,
                     std::vector<int> used = {}, const std::vector<FileReplacement::Answer>* answers = nullptr);
  // The files an export of `cartridge` of `count` profiles to `path` writes, in order;
  // none for a cartridge there is not.
  static QStringList exportedFiles(const QString& path, int cartridge, std::size_t count);

  // Rebuilds the common profile: every value from cartridge 0, then the adhesion values
  // from the adhesion cartridge, the support values from the support cartridge and the
  // shared values by the rules of setCommonProfile. -1 means "not given"; an empty
  // `used` means every cartridge.
  void generateCommonProfileFromSliceProfile(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common,
                                             int adhesionType, int adhesionCartridge, int supportPlacement,
                                             int supportCartridge, std::vector<int> used);
  void generateCommonProfileFromSliceProfile(int adhesionType, int adhesionCartridge, int supportPlacement,
                                             int supportCartridge, std::vector<int> used);
  // The same with the adhesion and support choices the first cartridge's profile names,
  // as the window takes a printer model's profiles when it has no shared values saved.
  void generateCommonProfileFromFirstProfile(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common);
  void setRaftProfile(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common, int adhesionType,
                      int adhesionCartridge);
  void setSupportProfile(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common, int supportPlacement,
                         int supportCartridge);
  void setCommonProfile(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common, std::vector<int> used);
  // The bed temperature entry of the first cartridge with the highest value above 0; an
  // all-zero entry when none is above 0. An entry below 0 or written as no number comes
  // first: it is returned as it is, for the slice to refuse.
  ProfileDataD getMaxBedTemperature(std::vector<SliceProfile> profiles);
  // The first used cartridge whose material weighs most; 0 when none weighs anything.
  int getCartIndex_maxWeight(std::vector<SliceProfile>* profiles, std::vector<int> used);
  // Copies the shared values of the common profile into every cartridge profile.
  void setSliceProfileFromCommon(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common);
  // Converts every cartridge profile, with the common values laid over a copy, into its
  // engine settings.
  void updateConfigForMultiCartridge();
  void updateConfigForMultiCartridge(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common,
                                     std::vector<ConfigSettings>* configs);

  std::vector<SliceProfile>* sliceProfiles = nullptr;     // the cartridge profiles
  std::vector<ConfigSettings>* configSettings = nullptr;  // the engine settings, one per cartridge
  SliceProfileForCommon* commonProfile = nullptr;         // the values shared by all cartridges
};
