#pragma once

#include "profile/ProfileCheck.h"

#include <QString>

#include <string>
#include <vector>

class ConfigSettings;
class MachineData;
struct ProfileDataD;
class SliceProfile;
class SliceProfileForCommon;

// Turns profiles in user units (mm, mm/s, %, °C, s) into the engine's integer settings
// (micrometres for lengths) and into the start, end and header G-code texts. Stateless
// apart from the three result texts; callers create one on the stack per request.
class ProfileToConfig {
public:
  // The hottest the raft's raised nozzle temperature may go for a print temperature entry,
  // in °C: its range maximum where it has a range, and never past what any hot end stands.
  // The print temperature itself is written as it is set; the slice refuses one that
  // breaks its range or the hot end's limit (ProfileCheck).
  static double raftTemperatureCeiling(const ProfileDataD& printTemperature);

  ProfileToConfig();
  ~ProfileToConfig();

  // Lays the common profile over a copy of the cartridge profile and converts the copy
  // into fresh settings: what *settings held before (an earlier job's skirt length, the
  // texts of an earlier G-code) is gone, so that a job's settings depend only on the
  // profiles in force, in the window as in the headless driver. Neither *profile nor
  // *common changes. This is the form every caller uses.
  void ConvertToConfig(SliceProfile* profile, SliceProfileForCommon* common, ConfigSettings* settings);
  // The conversion proper. Writes the converted settings and leaves every other member
  // of *settings (retractionAmountPrime, the extruder offsets, the header and start/end
  // texts) as it was.
  void ConvertToConfig(SliceProfile* profile, ConfigSettings* settings);

  // The numeric entries of profile (the common values laid over it) that a slice of job
  // takes: those the conversion and the start code read for its choices, less those of
  // tool changes and the wipe tower that a job without them never uses
  // (ProfileCheck::usedByJob). Key names, legend left out, in the order read.
  static std::vector<std::string> keysRead(const SliceProfile& profile, const ProfileCheck::Job& job);
  // The cartridge that prints the skirt, brim or raft: the one the profile names on a
  // printer model of two cartridges, else the first; -1 with no adhesion.
  int adhesionCartridge(const SliceProfile& profile);
  // The cartridge that prints the support, by the same rule; -1 with no support placed.
  int supportCartridge(const SliceProfile& profile);

  // How far the engine lowers the models, in micrometres: the profile's sink (the common
  // values laid over it), never below the bed's top.
  int objectSink(const SliceProfile& profile);
  // Line width E in mm, from the wall thickness and the nozzle size.
  double CalculateEdgeWidth(SliceProfile* profile);
  int CalculateSolidLayerCount(SliceProfile* profile);
  int CalculateLineCount(SliceProfile* profile);
  int MinimalExtruderCount(SliceProfile* profile);
  // Zeroes the seventeen raft settings from raftMargin to raftAirGapLayer0.
  void RaftSettingReset(ConfigSettings* settings);
  std::string GeneratePreSwitchExtruderCode(SliceProfile* profile);
  std::string GeneratePostSwitchExtruderCode(SliceProfile* profile);

  // Fills the thumbnail, e-mail, start and end texts of every engine-settings record
  // (all get the same four texts) and the two heat-up blocks of the machine record, from
  // copies of the profiles with the common profile laid over each. usedCartridges has
  // one flag per cartridge; of firstCartridges only the first element is read. The int
  // is not used.
  void GenerateStartEndCode(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common,
                            std::vector<ConfigSettings>* configs, int, std::vector<bool> usedCartridges,
                            std::vector<int> firstCartridges);
  // The same on profiles that already carry the common values; profiles[0]'s bed
  // temperature becomes 0 on a printer model without a heated bed.
  void GenerateStartEndCode(std::vector<SliceProfile>* profiles, std::vector<ConfigSettings>* configs, int,
                            std::vector<bool> usedCartridges, std::vector<int> firstCartridges);
  // Bed and nozzle heating without waiting.
  std::string GenerateStartTemperatureCode(std::vector<SliceProfile>* profiles, std::vector<bool> usedCartridges,
                                           std::vector<int> firstCartridges);
  // Waiting for the bed and the first nozzle, then heating the others to standby.
  std::string GenerateStartTemperatureCode2(std::vector<SliceProfile>* profiles, std::vector<bool> usedCartridges,
                                            std::vector<int> firstCartridges);
  // One heat-up line for a cartridge; empty (with a log line) for an index that has no
  // profile.
  std::string GenerateM104Code(std::vector<SliceProfile>* profiles, int index);
  std::string GenerateM109Code(std::vector<SliceProfile>* profiles, int index);
  // The Z-offset line that the G-code writer places right after the start code.
  std::string GenerateZoffsetCode(SliceProfile* profile, SliceProfileForCommon* common);
  // The thumbnail at path as ";IMAGE[k/T] ..." lines of Base64 text.
  std::string GenerateImageText(const char* path);
  std::string GenerateEmailCount(int count);
  // The recipients as ";EMAIL_RECIPIENTS[k/T] ..." lines of Base64 text. The address
  // itself is never printed or logged.
  std::string GenerateEmailAddress(QString address);
  // Fills the three result texts below.
  void GenerateSlicingResult(double seconds, double filamentLength, double supportLength);

  std::string printTimeText;        // ";Print time ..." line
  std::string filamentText;         // ";Filament: ..." line
  std::string supportFilamentText;  // ";Support Filament: ..." line

private:
  // The value of a profile entry, noted as read when a caller asks what a job reads.
  template <class Data>
  auto read(const Data& data)
  {
    if (reads) reads->push_back(&data);
    return data.value;
  }

  // The value of a profile entry when the job uses it, else 0 for an engine that reads
  // nothing of it: what the job does not use reaches neither its settings nor its check.
  template <class Data>
  auto readWhen(bool used, const Data& data)
  {
    return used ? read(data) : decltype(data.value){};
  }

  // The printer model's cartridges, or those of the job keysRead asks for.
  int cartridgeCount() const;

  MachineData* machine;    // the current printer model's record, Profile::machineProfile
  int jobCartridges = -1;  // set by keysRead: the job's cartridges instead of the model's
  std::vector<const void*>* reads = nullptr;  // the entries read, while keysRead asks
};
