#pragma once

// The road a printer-model folder takes in the headless driver, from its files to the
// engine settings, shared by the profile-folder fuzz target and the test that replays its
// findings. Header-only so that the test executable needs no source from tools/.
//
// An input is up to three files separated by NUL bytes: the machine file, the factory PLA
// profile and the standard profile list. A file the input does not reach is absent from
// the folder, so the readers' failure paths are taken as well. The folder always has a
// usable start and end code.

#include "profile/ConfigSettings.h"
#include "profile/CustomProfileListReader.h"
#include "profile/MachineData.h"
#include "profile/Profile.h"
#include "profile/ProfileCheck.h"
#include "profile/ProfileControl.h"
#include "profile/ProfileToConfig.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace profilefuzz {

constexpr const char* machineFileName = "machine_setting_value.ini";
constexpr const char* profileFileName = "profile_setting_value_PLA.ini";
// The easy-mode preset that the driver's model loading reads before the factory profile;
// a link to the factory profile, so one input feeds both reads.
constexpr const char* easyFileName = "profile_setting_easy_normal_PLA.ini";
constexpr const char* listFileName = "profile_list.xml";
// A fixed start and end code that every input's folder gets.
constexpr const char* startEndFileName = "profile_start_end_code.ini";

// Writes the files of one input into folder (which exists), removing those it lacks.
// False when a file cannot be written.
inline bool writeFolder(const QString& folder, const std::uint8_t* data, std::size_t size)
{
  const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
  const char* const names[] = {machineFileName, profileFileName, listFileName};
  int from = 0;
  for (int k = 0; k < 3; ++k) {
    const QString path = folder + QLatin1Char('/') + QLatin1String(names[k]);
    if (from > input.size()) {
      QFile::remove(path);
      continue;
    }
    // The list takes the rest of the input, separators and all.
    const int end = k == 2 ? -1 : input.indexOf('\0', from);
    const QByteArray part = end < 0 ? input.mid(from) : input.mid(from, end - from);
    from = end < 0 ? input.size() + 1 : end + 1;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(part) != part.size()) return false;
  }
  // The start and end code is no part of the input: a folder without it is refused
  // before the readers under test run.
  const QString startEnd = folder + QLatin1Char('/') + QLatin1String(startEndFileName);
  if (!QFileInfo::exists(startEnd)) {
    QFile file(startEnd);
    const QByteArray code(";[START CODE]\nG28\n;[END CODE]\nM84\n");
    if (!file.open(QIODevice::WriteOnly) || file.write(code) != code.size()) return false;
  }
  const QString easy = folder + QLatin1Char('/') + QLatin1String(easyFileName);
  return QFileInfo(easy).isSymLink() || QFile::link(QLatin1String(profileFileName), easy);
}

// True when path lies strictly inside folder (which ends in "/").
inline bool liesInside(const QString& path, const QString& folder)
{
  return QDir::cleanPath(path).startsWith(QDir::cleanPath(folder) + QLatin1Char('/'));
}

// How far an input went down the road.
enum class Reached {
  Broken,          // a result breaks what the readers promise: a finding
  ModelRefused,    // the model loading failed (unreadable or unusable machine file or preset)
  ProfileRefused,  // the factory profile could not be read
  CheckRefused,    // the settings check stopped the slice
  Converted,       // the engine settings and start/end texts were made
};

// Runs the printer model `model` (a folder under the installed "profile" folder) from
// `machine` on: the model loading and factory profiles of the headless driver, the
// standard and custom profile lists and the named profiles they give, the settings check
// and, when it passes, the conversion that a slice starts with. A crash or a sanitizer
// report on the way is a finding as well.
inline Reached runRoad(const QString& model, const MachineData& machine)
{
  Profile::machineProfile = machine;
  Profile::params[1] = model;
  std::vector<SliceProfile> profiles;
  SliceProfileForCommon common;
  std::vector<ConfigSettings> configs;
  ProfileControl control(&profiles, &common, &configs);
  if (!control.loadProfileByMachine(QStringLiteral("easy"), true)) return Reached::ModelRefused;
  const std::size_t cartridges = std::size_t(Profile::machineProfile.extruder_count.value);
  if (cartridges < 1 || cartridges > std::size_t(ConfigSettings::extruderOffsetCount) ||
      profiles.size() != cartridges || configs.size() != cartridges)
    return Reached::Broken;

  const QString folder = QFileInfo(ProfileControl::modelFolderOf(model)).absoluteFilePath() + QLatin1Char('/');
  const QByteArray factory = (folder + QLatin1String(profileFileName)).toUtf8();
  for (SliceProfile& profile : profiles) {
    if (!profile.SetProfileDataDefault2(factory.constData())) return Reached::ProfileRefused;
  }
  control.generateCommonProfileFromSliceProfile(-1, -1, -1, -1, {});
  control.updateConfigForMultiCartridge();

  CustomProfileListReader lists;
  for (const Generals::ProfileList& entry : lists.getProfileList(true, false)) {
    const QString path = lists.profileFilePath(entry);
    if (path.isEmpty()) continue;
    if (!liesInside(path, entry.isCustom ? QFileInfo(lists.customListPath()).path() + QLatin1Char('/') : folder))
      return Reached::Broken;
  }
  // The profile dialog's reset takes each cartridge's file from the lists by its name.
  {
    std::vector<SliceProfile> named = profiles;
    SliceProfileForCommon namedCommon = common;
    std::vector<ConfigSettings> namedConfigs = configs;
    ProfileControl(&named, &namedCommon, &namedConfigs).resetProfile();
  }

  ProfileCheck::Fault fault;
  if (!ProfileCheck::checkSlice(profiles, common, Profile::machineProfile, std::vector<bool>(cartridges, true),
                                &fault)) {
    (void)fault.message();
    return Reached::CheckRefused;
  }
  for (std::size_t i = 0; i < profiles.size(); ++i)
    ProfileToConfig().ConvertToConfig(&profiles[i], &common, &configs[i]);
  ProfileToConfig().GenerateStartEndCode(&profiles, &common, &configs, 0, std::vector<bool>(cartridges, true), {0});
  return Reached::Converted;
}

}  // namespace profilefuzz
