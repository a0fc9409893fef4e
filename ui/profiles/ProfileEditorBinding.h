#pragma once

#include "ui/profiles/CustomCheckBox.h"
#include "ui/profiles/CustomComboBox.h"
#include "ui/profiles/CustomDoubleSpinBox.h"
#include "ui/profiles/CustomSpinBox.h"

#include "profile/Profile.h"
#include "profile/ProfileCheck.h"
#include "profile/ProfileToConfig.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"
#include "ui/profiles/UsedCartridges.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// The job the profile panels edit for: the printer model's cartridges and replication
// mode, and whether the window prints coloured layers. Which settings it uses
// (ProfileCheck::usedByJob) decides the panels' pages, marks and checks alike.
inline ProfileCheck::Job panelJob(bool colouredLayers)
{
  const MachineData& machine = Profile::machineProfile;
  return ProfileCheck::Job(machine.extruder_count.value, machine.replication_print_mode.value, colouredLayers);
}

// A cartridge profile as a slice converts it (the common values laid over), with the job
// and the cartridge's role in it: what a panel's marks ask the slice's check about.
struct PanelCartridge {
  SliceProfile profile;
  ProfileCheck::Job job;
  ProfileCheck::Role role;
};

// The cartridges a panel marks for, of those given (index, profile as stored): each with
// the common values laid over it, in the job and role a slice takes from the window's
// placed models under those common values. Without a window or a placed part, the job is
// not known and each cartridge is taken as printing a part.
inline std::vector<PanelCartridge> panelCartridges(WindowHost* window, bool colouredLayers,
                                                   const std::vector<std::pair<int, const SliceProfile*>>& profiles,
                                                   SliceProfileForCommon common)
{
  ProfileCheck::Job job = panelJob(colouredLayers);
  const UsedCartridges::State state = UsedCartridges::stateOf(window, common);
  const bool known = std::find(state.models.begin(), state.models.end(), true) != state.models.end();
  // The choices in force are the common values, whichever cartridge carries them.
  SliceProfile carrier;
  for (const auto& entry : profiles)
    if (entry.second) {
      carrier = *entry.second;
      break;
    }
  const SliceProfile choices = common.inForce(carrier);
  if (known) job = ProfileCheck::jobOf(job.cartridges, state.used, state.models, choices, job.replication, job.colouredLayers);
  std::vector<PanelCartridge> cartridges;
  for (const auto& [index, profile] : profiles) {
    if (!profile) continue;
    PanelCartridge c{*profile, job, ProfileCheck::Role()};
    common.SetSliceProfileDataFromCommon(&c.profile);
    c.role.cartridge = index;
    if (known) c.role = ProfileCheck::roleOf(state.used, state.models, choices, index);
    cartridges.push_back(std::move(c));
  }
  return cartridges;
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
  // Marks each number editor whose setting a slice of the given cartridges (as a save
  // would write them) refuses in any of them, and clears the mark of the others.
  void markRefusals(const std::vector<PanelCartridge>& cartridges) const
  {
    const std::vector<Read> reads = readsOf(cartridges);
    for (const auto& f : markers) f(reads);
  }

  // A cartridge with what the conversion reads of it for its job.
  struct Read {
    const PanelCartridge* cartridge;
    std::vector<std::string> taken;
  };
  // What the job reads comes from a whole conversion: taken once for every editor.
  static std::vector<Read> readsOf(const std::vector<PanelCartridge>& cartridges)
  {
    std::vector<Read> reads;
    for (const PanelCartridge& c : cartridges) reads.push_back({&c, ProfileToConfig::keysRead(c.profile, c.job)});
    return reads;
  }
  // Whether the slice refuses setting key in any of the cartridges; fault holds the first
  // refusal.
  static bool refusedIn(const std::vector<Read>& reads, const std::string& key, ProfileCheck::Fault* fault)
  {
    for (const Read& r : reads) {
      const PanelCartridge& c = *r.cartridge;
      if (!ProfileCheck::checkSetting(c.profile, r.taken, c.job, c.role, key, fault)) return true;
    }
    return false;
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
      markers.push_back([=](const std::vector<Read>& reads) {
        ProfileCheck::Fault fault;
        const bool refused = refusedIn(reads, key, &fault);
        editor->markRefusal(refused ? &fault : nullptr);
        // A switch that closes the editor (the tower, standby, preheat, an inset, an
        // interface) does not keep the user from mending a value that stops the slice.
        if (refused) editor->setEnabled(true);
      });
    }
    // A choice the slice refuses (text where its code goes) opens as a number editor does.
    if constexpr (std::is_same_v<Editor, CustomComboBox>) {
      const std::string key = Record::keyName(entry);
      markers.push_back([=](const std::vector<Read>& reads) {
        ProfileCheck::Fault fault;
        if (refusedIn(reads, key, &fault)) editor->setEnabled(true);
      });
    }
    loaders.push_back([=](const Record& r) { editor->setProfileValue(r.*entry); });
    savers.push_back([=](Record* r) { editor->getProfileValue(&(r->*entry)); });
    originals.push_back([=](const Record& r) { editor->setOriginalValue((r.*entry).value); });
  }

  std::vector<std::function<void(const Record&)>> loaders;
  std::vector<std::function<void(Record*)>> savers;
  std::vector<std::function<void(const Record&)>> originals;
  std::vector<std::function<void(const std::vector<Read>&)>> markers;
};
