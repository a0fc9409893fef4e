#pragma once

#include <QString>

#include <string>
#include <vector>

class MachineData;
class SliceProfile;
class SliceProfileForCommon;

// Finds the first printer-model or profile value that a slice cannot use: text where a
// number goes, one outside the range written beside it in its own file, one that is no
// finite number or too large for the engine's 32-bit micrometres, one below a physical
// limit (a nozzle of no width, a layer finer than a Z step, a negative raft or tool-change
// height, a speed too slow to give an F above 0, no flow, a filament thinner than any
// sold, an acceleration of 0, a printing nozzle too cold for any filament) or above one (a
// hot end past 400 °C, a bed past 150 °C, a density past 100 %, a length or machine of
// more than a few metres, a speed or flow no printer reaches, a layer higher than the
// nozzle is wide, an offset or start height outside the machine, a cooling wait that
// chars the filament), or a code that none of its setting's list holds.
// The readers store such values as the files give them; the slice sequence and the
// headless driver ask here before any stage runs and stop with the fault's message.
//
// Values without a range on their line are held to the physical limits alone; a value
// the program set itself (no file) has no range to answer to.
class ProfileCheck {
public:
  // What a refusal stopped: the slice, or a view that builds the job's settings without
  // slicing.
  enum class Stopped {
    Slicing,
    SupportEditing,  // the support-edit view was not opened
    LayerChanges,    // the coloured-layer panel was not opened
  };

  struct Fault {
    enum class Kind {
      OutsideRange,  // outside min..max written beside it
      NotFinite,     // NaN or infinite
      TooLarge,      // its magnitude exceeds maxMagnitude
      BelowLimit,    // below the lowest value the setting can physically have
      AboveLimit,    // above the highest value it can physically have, or above another setting
      NotNumber,     // its file wrote text where a number goes
      NotInList,     // a setting chosen from a list (a cartridge too) holds none of the list's codes
    };
    Kind kind = Kind::OutsideRange;
    QString file;      // the key file the value was read from; empty when the program set it
    std::string key;   // the setting's name as its key file writes it, legend left out
    double value = 0;  // as held, in the key's unit
    double min = 0;    // OutsideRange: the range written beside the value
    double max = 0;
    QString written;           // NotNumber: the value as the file wrote it (cut when long)
    double limit = 0;          // BelowLimit: the lowest value; AboveLimit: the highest;
                               // TooLarge: maxMagnitude; NotInList: the list's last code
                               // (for a cartridge index, the last cartridge's)
    bool limitAllowed = true;  // BelowLimit: the limit itself is allowed
    std::string limitKey;      // AboveLimit: the setting whose value is the limit, if any
    int cartridge = -1;        // the cartridge whose settings hold it, 0 = first; -1 when no slice asked
    bool whole = false;        // the setting holds whole numbers only

    // The user's message, translated: the setting (as the window's editor names it, with
    // the key beside it; without editors the key alone), the file, the value and the range
    // or limit it breaks, and what stopped for it; for a slice's fault, where to mend it.
    // A cartridge, and a code of a list, is named as its editor names it ("Cartridge(2)",
    // "No Skin"); without editors the codes are given with those names beside them.
    // Temperatures are given with their unit, in °F when the user chose Fahrenheit
    // (Profile::params). Without editors (the headless driver) the user is sent to the
    // file whatever editor the window would offer.
    QString message(bool editors = true, Stopped stopped = Stopped::Slicing) const;
    // The value as message() gives it: as its file wrote it when that was no number, a
    // temperature with its unit.
    QString shownValue() const;
    // NotNumber: the file wrote a number with a fraction where a whole number goes, which
    // is a number all the same.
    bool writtenAsFraction() const;
  };

  // What decides which settings a job reads: the printer model's cartridges, and whether
  // the job prints in replication or with coloured layers, which build no wipe tower.
  struct Job {
    // A printer model of that many cartridges on its own makes a job (implicit).
    Job(int cartridges = 1, bool replication = false, bool colouredLayers = false)
        : cartridges(cartridges), replication(replication), colouredLayers(colouredLayers)
    {
    }
    int cartridges;
    bool replication;
    bool colouredLayers;
    // How many cartridges lay a part, support or raft; -1 when not known, as for a profile
    // edited before any model is placed, taken as all of them. A job printing with one
    // changes no tools.
    int printing = -1;
    // How many of them lay lines on the model's layers (a part or support), where the
    // tools change and the wipe tower's blocks are laid; -1 when not known.
    int layering = -1;
    // The cartridge that lays the first line (CartridgeLaying::firstLayerCartridge), for
    // which the start code waits; -1 when not known.
    int first = -1;
  };

  // A cartridge's part in a job: which one it is, whether it prints a part, support or
  // adhesion, and whether it prints a part (model) or only support or adhesion. Not known
  // (a profile edited before any model is placed): printing a part.
  struct Role {
    Role(int cartridge = 0, bool printing = true, bool model = true)
        : cartridge(cartridge), printing(printing), model(model)
    {
    }
    int cartridge;
    bool printing;
    bool model;
  };
  // The job and each cartridge's role as a slice takes them from the window's flags and
  // the choices in force (choices: a cartridge profile with the common values laid over
  // it). used holds one flag per cartridge, true for those the window counts as used
  // (its models', the adhesion's and the support's), models the same for those that print
  // a part (none given: not known, as used). A cartridge lays something when it prints a
  // part, the support or the raft: a skirt or brim is laid by the cartridge the first
  // layer starts with, so a cartridge named for one alone lays nothing and idles.
  static Job jobOf(int cartridges, const std::vector<bool>& used, const std::vector<bool>& models,
                   const SliceProfile& choices, bool replication = false, bool colouredLayers = false);
  static Role roleOf(const std::vector<bool>& used, const std::vector<bool>& models, const SliceProfile& choices,
                     int cartridge);

  // Largest magnitude of any numeric setting: a length of that many millimetres still
  // fits the engine's 32-bit micrometres.
  static constexpr double maxMagnitude = 2147483;
  // No hot end of these printers heats past this, in °C.
  static constexpr double hottestNozzle = 400;
  // The slowest speed a setting may ask for, and the slowest the planner writes a move
  // however much the minimal layer time asks, in mm/s: the engine holds speeds in whole
  // mm/s, so a slower one is an F of 0, a move that never ends.
  static constexpr int slowestSpeed = 1;

  // The first unusable numeric value of the machine record, in file order; true when
  // there is none.
  static bool check(const MachineData& machine, Fault* fault);
  // The same for a cartridge profile as the conversion reads it, for a job: settings the
  // conversion does not read for the job and its choices (ProfileToConfig::keysRead)
  // refuse nothing; which of the others answer is readOfCartridge's rule for the cartridge
  // of that index.
  static bool check(const SliceProfile& profile, const Job& job, Fault* fault, const Role& role = Role());
  // Whether a job reads setting key of the cartridge of that index, whose profile (the
  // common values laid over it) is given with what the conversion reads of it for the
  // job (taken, ProfileToConfig::keysRead), printing a part, support or adhesion or not,
  // and a part (model) or only support or adhesion, which reads none of the settings that
  // act on parts alone (actsOnPartsOnly).
  // The first cartridge answers for what the engine takes from it for the whole job
  // (takenFromFirstCartridge) whether or not it prints, the last for the support's and
  // the wipe tower's first-layer speed; on a model of two, every nozzle's print
  // temperature, lift and preheat time are read; another cartridge's filament diameter
  // only for the raft it prints.
  static bool readOfCartridge(const SliceProfile& profile, const std::vector<std::string>& taken, const Job& job,
                              int cartridge, bool printing, bool model, const std::string& key);
  // Whether setting key acts on the parts of a model alone: their walls, skins and infill,
  // and the cooling of their layers.
  static bool actsOnPartsOnly(const std::string& key);
  // Whether the engine takes setting key from the first cartridge's settings for the whole
  // job, whichever cartridges print.
  static bool takenFromFirstCartridge(const std::string& key);
  // Whether a job of that shape uses the settings of key's kind at all, whatever the
  // choices: the conversion's report of what a job reads (ProfileToConfig::keysRead)
  // leaves out the others, and the profile dialogs open their pages by it.
  // A model of one cartridge never changes tools: it holds no nozzle at a standby
  // temperature, preheats none and builds no wipe tower; only the bed lowering of its first
  // choice of nozzle is read. A job in replication or with
  // coloured layers builds no wipe tower either; a job printing with one cartridge of two
  // changes no tools, though it lays the tower's first layer.
  static bool usedByJob(const std::string& key, const Job& job);
  // Whether setting key is one no profile panel edits: only a profile file sets it, so a
  // refusal of it sends the user to the file rather than to the settings.
  static bool editedOnlyInFiles(const std::string& key);
  // Whether setting key belongs to tool changes (retraction, restart, lowering the bed,
  // standby and preheat of the idle nozzle), or to the wipe tower.
  static bool isToolChangeSetting(const std::string& key);
  static bool isWipeTowerSetting(const std::string& key);
  // Whether setting key is one of the two standby temperatures of a nozzle.
  static bool isStandbyTemperature(const std::string& key);
  // What a slice converts: the machine record, then every cartridge profile with the
  // common values laid over a copy of it; used holds one flag per cartridge, true for
  // those the job prints with, models the same for those that print a part (none given:
  // as used).
  static bool checkSlice(const std::vector<SliceProfile>& profiles, const SliceProfileForCommon& common,
                         const MachineData& machine, const std::vector<bool>& used, Fault* fault,
                         bool replication = false, bool colouredLayers = false,
                         const std::vector<bool>& models = {});
  // The lowest and highest value of setting key (its name without the legend) that an
  // editor showing the given number of decimals may offer whatever the file's range: the
  // physical limits on the editor's grid, -infinity or +infinity where a side has none.
  // False when no limit covers the key.
  static bool offered(const std::string& key, int decimals, double* lowest, double* highest);
  // Whether setting key is a temperature, held in °C and shown in the user's unit.
  static bool isTemperature(const std::string& key);
  // Whether setting key is chosen from a list of codes (a pattern, a placement, a mode);
  // if so, lastCode receives the list's last code: every code from 0 up to it is one of
  // the list, whatever range its file writes beside it.
  static bool chosenFromList(const std::string& key, int* lastCode = nullptr);
  // Whether a slice printing with profile (the common values laid over it) in the cartridge
  // of that role takes the value of its setting key as check(profile) does: the value
  // within its range and limits, and within the limit another setting of the profile sets
  // for it. True when key names no numeric setting of the profile, or one that the job does
  // not read from that cartridge (readOfCartridge).
  static bool checkSetting(const SliceProfile& profile, const Job& job, const std::string& key, Fault* fault,
                           const Role& role = Role());
  // The same with what the job reads already taken (ProfileToConfig::keysRead), for a
  // caller that checks many settings of one profile and job.
  static bool checkSetting(const SliceProfile& profile, const std::vector<std::string>& taken, const Job& job,
                           const Role& role, const std::string& key, Fault* fault);
};
