#pragma once

#include "ui/profiles/CustomCheckBox.h"
#include "ui/profiles/CustomComboBox.h"
#include "ui/profiles/CustomDoubleSpinBox.h"
#include "ui/profiles/CustomSpinBox.h"

#include "profile/Profile.h"
#include "profile/ProfileCheck.h"
#include "profile/ProfileToConfig.h"
#include "profile/SliceProfile.h"

#include <QString>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

// The job the profile panels edit for: the printer model's cartridges and replication
// mode, and whether the window prints coloured layers. Which settings it uses
// (ProfileCheck::usedByJob) decides the panels' pages, marks and checks alike.
inline ProfileCheck::Job panelJob(bool colouredLayers)
{
  const MachineData& machine = Profile::machineProfile;
  return ProfileCheck::Job(machine.extruder_count.value, machine.replication_print_mode.value, colouredLayers);
}

// The dynamic property that names the setting (its key, legend left out) a bound number
// editor or choice edits.
inline const char* const kSettingProperty = "setting";

// Ties value editors to the entries of one profile record (SliceProfile or
// SliceProfileForCommon) so that a panel loads, saves and sets reference values of a
// whole group of editors in one call. Editors are visited in the order they were added.
template <class Record>
class ProfileEditorBinding {
public:
  void add(CustomDoubleSpinBox* editor, ProfileDataD Record::*entry) { bind(editor, entry); }
  void add(CustomSpinBox* editor, ProfileDataI Record::*entry) { bind(editor, entry); }
  void add(CustomComboBox* editor, ProfileDataI Record::*entry) { bind(editor, entry); }
  void add(CustomCheckBox* editor, ProfileDataB Record::*entry) { bind(editor, entry); }

  void load(const Record& record) const
  {
    for (const auto& f : loaders) f(record);
  }
  void save(Record* record) const
  {
    for (const auto& f : savers) f(record);
  }
  void setOriginal(const Record& record) const
  {
    for (const auto& f : originals) f(record);
  }
  // Marks each number editor whose setting a slice printing with profile (as a save would
  // write it, the common values laid over) refuses, and clears the mark of the others.
  void markRefusals(const SliceProfile& profile, const ProfileCheck::Job& job) const
  {
    // What the job reads comes from a whole conversion: taken once for every editor.
    const std::vector<std::string> taken = ProfileToConfig::keysRead(profile, job);
    for (const auto& f : markers) f(profile, taken);
  }
  int size() const { return static_cast<int>(loaders.size()); }

private:
  template <class Editor, class Entry>
  void bind(Editor* editor, Entry Record::*entry)
  {
    // The setting an editor edits, readable where the panel is inspected.
    if constexpr (!std::is_same_v<Entry, ProfileDataB>) editor->setProperty(kSettingProperty, QString::fromStdString(Record::keyName(entry)));
    // A number editor offers no value that the slice's limits refuse.
    if constexpr (std::is_same_v<Editor, CustomDoubleSpinBox> || std::is_same_v<Editor, CustomSpinBox>) {
      const std::string key = Record::keyName(entry);
      editor->setLimitKey(key);
      markers.push_back([=](const SliceProfile& profile, const std::vector<std::string>& taken) {
        ProfileCheck::Fault fault;
        const bool refused = !ProfileCheck::checkSetting(profile, taken, key, &fault);
        editor->markRefusal(refused ? &fault : nullptr);
        // A switch that closes the editor (the tower, standby, preheat, an inset, an
        // interface) does not keep the user from mending a value that stops the slice.
        if (refused) editor->setEnabled(true);
      });
    }
    // A choice the slice refuses (text where its code goes) opens as a number editor does.
    if constexpr (std::is_same_v<Editor, CustomComboBox>) {
      const std::string key = Record::keyName(entry);
      markers.push_back([=](const SliceProfile& profile, const std::vector<std::string>& taken) {
        ProfileCheck::Fault fault;
        if (!ProfileCheck::checkSetting(profile, taken, key, &fault)) editor->setEnabled(true);
      });
    }
    loaders.push_back([=](const Record& r) { editor->setProfileValue(r.*entry); });
    savers.push_back([=](Record* r) { editor->getProfileValue(&(r->*entry)); });
    originals.push_back([=](const Record& r) { editor->setOriginalValue((r.*entry).value); });
  }

  std::vector<std::function<void(const Record&)>> loaders;
  std::vector<std::function<void(Record*)>> savers;
  std::vector<std::function<void(const Record&)>> originals;
  std::vector<std::function<void(const SliceProfile&, const std::vector<std::string>&)>> markers;
};
