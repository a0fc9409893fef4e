#include "tests/support/TestSupport.h"

#include "common/commonDialog.h"
#include "profile/Profile.h"
#include "profile/ProfileCheck.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"
#include "tests/engine/SliceTestSupport.h"

#include <QElapsedTimer>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include <omp.h>

using tavikp::enginetest::makeBoxes;
using tavikp::slicetest::printedPart;
using tavikp::slicetest::SliceRig;

// Whether a job reads a setting is told by the G-code alone: two usable values of it that
// give different printed G-code. A slice must refuse an unusable value of the setting
// (text where its number goes, as a damaged file gives, or a number past what the setting
// can hold, within the range its file writes) exactly when the job reads it, naming the
// setting and the cartridge whose settings hold it. The table runs over every numeric
// setting, every adhesion, support placement and way of using the cartridges.
namespace {

// How the job uses the printer's cartridges.
enum class Cartridges {
  One,          // a model of one cartridge
  ModelOnFirst,  // two cartridges: the model, support and adhesion on the first, the second idle
  ModelOnSecond,  // two cartridges: everything on the second, the first idle
  SupportOnly,  // two cartridges: the model on the first, support and adhesion on the second
  SupportOnSecond,   // two cartridges: the model and adhesion on the first, support on the second
  AdhesionOnSecond,  // two cartridges: the model and support on the first, adhesion on the second
};

const char* cartridgesName(Cartridges c)
{
  switch (c) {
    case Cartridges::One: return "TP-100";
    case Cartridges::ModelOnFirst: return "TP-200 model on 1";
    case Cartridges::ModelOnSecond: return "TP-200 model on 2";
    case Cartridges::SupportOnly: return "TP-200 support and adhesion on 2";
    case Cartridges::SupportOnSecond: return "TP-200 support on 2";
    case Cartridges::AdhesionOnSecond: return "TP-200 adhesion on 2";
  }
  return "?";
}

const char* const adhesionNames[] = {"no adhesion", "skirt", "brim", "raft"};
const char* const supportNames[] = {"no support", "support touching the plate", "support everywhere"};

// One job of the table: what varies besides the setting.
struct Job {
  Cartridges cartridges;
  int adhesion;  // 0 none, 1 skirt, 2 brim, 3 raft
  int support;   // 0 none, 1 touching the plate, 2 everywhere

  int modelCartridge() const { return cartridges == Cartridges::ModelOnSecond ? 1 : 0; }
  int supportCartridge() const
  {
    return cartridges == Cartridges::ModelOnSecond || cartridges == Cartridges::SupportOnly ||
                   cartridges == Cartridges::SupportOnSecond
               ? 1
               : 0;
  }
  int adhesionCartridge() const
  {
    return cartridges == Cartridges::ModelOnSecond || cartridges == Cartridges::SupportOnly ||
                   cartridges == Cartridges::AdhesionOnSecond
               ? 1
               : 0;
  }
  QString printer() const { return cartridges == Cartridges::One ? "TP-100" : "TP-200"; }
  QByteArray name() const
  {
    return QByteArray(cartridgesName(cartridges)) + ", " + adhesionNames[adhesion] + ", " + supportNames[support];
  }
};

// One bit per adhesion and support placement of the table.
constexpr unsigned job(int adhesion, int support) { return 1u << (adhesion * 3 + support); }
constexpr unsigned everyJob = (1u << 12) - 1;
constexpr unsigned adhesionOnly = job(1, 0) | job(2, 0) | job(3, 0);
constexpr unsigned noAdhesion = job(0, 0) | job(0, 1) | job(0, 2);
constexpr unsigned noSupport = job(0, 0) | job(1, 0) | job(2, 0) | job(3, 0);

// The jobs of the table for a way of using the cartridges: a cartridge named for what the
// job does not lay gives the same job as another row.
unsigned jobsOf(Cartridges cartridges)
{
  switch (cartridges) {
    case Cartridges::SupportOnSecond: return everyJob & ~noSupport;
    case Cartridges::AdhesionOnSecond: return everyJob & ~noAdhesion;
    default: return everyJob;
  }
}

// Settings the slice refuses though this table's G-code does not change with them. The
// check runs before the layers are planned, so it cannot know what this one plate leaves
// out: each is read on other plates, or by a value outside the file's range. A row listed
// here that comes to agree fails as an unexpected pass.
struct OpenGap {
  Cartridges cartridges;
  const char* key;
  int record;
  unsigned jobs;
  const char* why;
};
const char* const towerGate =
    "refused: below 1 mm the tower gets no block at all, though the file's range holds no such size";
const char* const longLayers =
    "refused: the slowest speed acts only on a layer shorter than its minimal time; with support on the other "
    "cartridge this plate's layers are longer";
const char* const firstOfLayerZero =
    "refused: without adhesion the nozzle heated first is the one the first layer starts with, the support's "
    "only where the plate has support on it";
const char* const oneArea =
    "refused: only travels that leave the area they comb in retract; this plate's support and raft of that "
    "cartridge are one area each";
const char* const wideSupport =
    "refused: the raft's line width only drops support too narrow to need a raft from the raft's outline; this "
    "plate's support is wide enough for either width";
const OpenGap openGaps[] = {
    {Cartridges::ModelOnSecond, "wipe_tower_outer_size", -1, everyJob, towerGate},
    {Cartridges::SupportOnly, "cool_min_feedrate", 0, everyJob & ~(job(0, 0) | adhesionOnly), longLayers},
    {Cartridges::SupportOnly, "initial_standby_temperature", 1, job(0, 1) | job(0, 2), firstOfLayerZero},
    {Cartridges::SupportOnly, "retraction_min_travel", 1, job(0, 1) | job(1, 1) | job(2, 1) | job(3, 0) | job(3, 1),
     oneArea},
    {Cartridges::SupportOnly, "retraction_minimal_extrusion", 1, job(3, 0), oneArea},
    {Cartridges::SupportOnSecond, "cool_min_feedrate", 0, everyJob & ~noSupport, longLayers},
    {Cartridges::SupportOnSecond, "initial_standby_temperature", 1, job(0, 1) | job(0, 2), firstOfLayerZero},
    {Cartridges::SupportOnSecond, "retraction_min_travel", 1, job(0, 1) | job(1, 1) | job(2, 1) | job(3, 1), oneArea},
    {Cartridges::AdhesionOnSecond, "retraction_min_travel", 1, job(3, 0) | job(3, 1) | job(3, 2), oneArea},
    {Cartridges::AdhesionOnSecond, "retraction_minimal_extrusion", 1, job(3, 0), oneArea},
    {Cartridges::AdhesionOnSecond, "wall_thickness", 1, job(3, 1) | job(3, 2), wideSupport},
};

const OpenGap* openGap(const Job& row, const std::string& key, int record)
{
  for (const OpenGap& gap : openGaps)
    if (gap.cartridges == row.cartridges && key == gap.key && gap.record == record &&
        (gap.jobs & job(row.adhesion, row.support)) != 0)
      return &gap;
  return nullptr;
}

// One small model that gives each setting something to act on, a few layers tall: a slab
// on two pillars standing on a plinth (a bridge between the pillars, overhangs beyond the
// plinth that need support from the plate, and over the plinth support that stands on the
// model), a block with infill between its top and bottom skins, and a thin wall, each an
// island of its own, tall enough for the wipe tower's fill to thin down to its density.
// No joint lies on a slicing plane.
Volume tableModel(int cartridge)
{
  const double x = 95, y = 92;
  Volume volume = makeBoxes({
      {x, y, 0, 12, 4, 0.45},         // plinth
      {x, y, 0.45, 3, 4, 1.0},        // left pillar
      {x + 9, y, 0.45, 3, 4, 1.0},    // right pillar
      {x - 3, y, 1.45, 18, 4, 0.8},   // slab: bridge and overhangs
      {x, y + 8, 0, 10, 10, 4.25},    // block
      {x + 13, y + 8, 0, 0.6, 10, 4.25},  // thin wall
  });
  volume.parts.front().cartridgeIdx = cartridge;
  return volume;
}

// A setting's entry in a record, whichever its type.
struct Setting {
  const SliceProfile::NumericKey* key;

  double value(const SliceProfile& p) const { return key->d ? (p.*key->d).value : double((p.*key->i).value); }
  // The value, with the range beside it widened to hold it where the file's does not.
  void set(SliceProfile* p, double v) const
  {
    if (key->d) {
      ProfileDataD& d = p->*key->d;
      d.value = v;
      if (d.hasRange() && (v < d.min || v > d.max)) d.setRange(std::min(d.min, v), std::max(d.max, v));
    } else {
      ProfileDataI& i = p->*key->i;
      i.value = int(v);
      if (i.hasRange() && (v < i.min || v > i.max)) i.setRange(std::min(i.min, int(v)), std::max(i.max, int(v)));
    }
  }
  // A number past what the setting can hold, within the range beside it (widened as a
  // file may write it): a code no choice of its list gives, a cartridge the printer does
  // not have, past the highest value it can physically have, or too large for any
  // setting.
  double pastItsLimits() const
  {
    const std::string& name = key->name;
    int lastCode = 0;
    if (ProfileCheck::chosenFromList(name, &lastCode)) return lastCode + 1;
    if (name == "support_cartridge_index" || name == "adhesion_cartridge_index") return 2;
    double lowest, highest;
    if (ProfileCheck::offered(name, 2, &lowest, &highest) && std::isfinite(highest)) return highest * 2 + 1;
    return ProfileCheck::maxMagnitude * 2;
  }
  // As a damaged file leaves it: the reader's 0 and the text it could not read.
  void breakValue(SliceProfile* p) const
  {
    if (key->d) {
      (p->*key->d).value = 0;
      std::strcpy((p->*key->d).unread, "abc");
    } else {
      (p->*key->i).value = 0;
      std::strcpy((p->*key->i).unread, "abc");
    }
  }
  bool ranged(const SliceProfile& p, double* low, double* high) const
  {
    if (key->d) {
      *low = (p.*key->d).min, *high = (p.*key->d).max;
      return (p.*key->d).hasRange();
    }
    *low = (p.*key->i).min, *high = (p.*key->i).max;
    return (p.*key->i).hasRange();
  }
};

// Whether the common values lay their own entry over the cartridges' for the setting.
bool laidByCommon(const Setting& setting, const SliceProfile& profile, SliceProfileForCommon common)
{
  SliceProfile probe = profile;
  common.SetSliceProfileDataFromCommon(&probe);
  const double shared = setting.value(probe);
  setting.set(&probe, shared + 7);
  common.SetSliceProfileDataFromCommon(&probe);
  return setting.value(probe) == shared;
}

// Changes the setting where a job takes it from: in the common values for one they lay
// over the cartridges, else in the record of the cartridge.
void change(const Setting& setting, int record, SliceRig* rig, const std::function<void(SliceProfile*)>& how)
{
  if (record >= 0) {
    how(&rig->host.sliceProfiles[std::size_t(record)]);
    return;
  }
  SliceProfile carrier = rig->host.sliceProfiles.front();
  rig->host.commonProfile.SetSliceProfileDataFromCommon(&carrier);
  how(&carrier);
  rig->host.commonProfile.GetCommonProfileFromSliceProfile(carrier, [&](const std::string& name) {
    return name == setting.key->name;
  });
}

// Second values the limits alone do not give: the value from which a change shows in
// any job, never whether a job reads it.
const std::map<std::string, double>& secondValues()
{
  static const std::map<std::string, double> values = {
      {"wall_thickness", 0.5},                // 1.5 times gives lines of the same width
      {"skirt_minimal_length", 1000},         // longer than the skirt around the model
      {"nozzle_size", 0.6},  // the files allow their own nozzle alone; 0.5 gives 0.4 mm walls too
      {"support_z_distance", 0.6},            // a whole layer more
      {"support_interface_count", 1},         // fewer than the support's layers
      {"infill_pattern", 2},                  // lines, where automatic gives a grid
      {"retraction_min_travel", 10},          // longer than the travels between the islands
      {"retraction_minimal_extrusion", 2},    // more than a short line extrudes
      {"cool_min_feedrate", 40},              // above the speed a short layer slows to
  };
  return values;
}

// Further usable values, tried when the second changes nothing: where a setting acts only
// beyond a threshold the plate's layers or travels may not reach with the second value (a
// minimal layer time longer than a layer, travels shorter than the shortest that retracts).
const std::map<std::string, std::vector<double>>& furtherValues()
{
  static const std::map<std::string, std::vector<double>> values = {
      {"cool_min_layer_time", {60}},
      {"retraction_min_travel", {0}},
      {"retraction_minimal_extrusion", {0}},
  };
  return values;
}

// A usable value other than the factory's: within the file's range and the limits an
// editor offers.
double secondValue(const Setting& setting, const SliceProfile& profile)
{
  const auto exception = secondValues().find(setting.key->name);
  if (exception != secondValues().end()) return exception->second;
  // A cartridge index names the other cartridge.
  if (setting.key->name == "support_cartridge_index" || setting.key->name == "adhesion_cartridge_index")
    return 1 - setting.value(profile);
  const bool whole = setting.key->i != nullptr;
  double low = -INFINITY, high = INFINITY;
  double lowest, highest;
  if (ProfileCheck::offered(setting.key->name, whole ? 0 : 2, &lowest, &highest)) low = lowest, high = highest;
  int lastCode;
  if (ProfileCheck::chosenFromList(setting.key->name, &lastCode)) low = 0, high = lastCode;
  double min, max;
  if (setting.ranged(profile, &min, &max)) low = std::max(low, min), high = std::min(high, max);
  const double now = setting.value(profile);
  if (whole) return now + 1 <= high ? now + 1 : now - 1;
  double up = now == 0 ? 1 : now * 1.5;
  if (up > high) up = (now + high) / 2;
  if (up > now) return std::round(up * 100) / 100;
  const double down = std::isfinite(low) ? (now + low) / 2 : now / 2;
  return std::round(down * 100) / 100;
}

}  // namespace

// The table split by how the job uses the cartridges, one test class each, so that the
// parts run side by side.
class JobSettingsRead : public QObject {
  Q_OBJECT

public:
  explicit JobSettingsRead(Cartridges cartridges) : cartridges(cartridges) {}

private slots:
  void initTestCase()
  {
    commonDialog::setNonInteractive(true);
    // Thousands of small slices, each too small to gain from threads: on a machine shared
    // with other runs, threads waiting for each other cost more than the slice.
    omp_set_num_threads(1);
  }
  void refusedExactlyWhenRead_data();
  void refusedExactlyWhenRead();
  void cleanupTestCase()
  {
    qInfo("%d slices in %.1f s", slices, double(sliceTime.nsecsElapsed()) / 1e9);
  }

private:
  // Sets up the job with the setting changed by how (none: the factory profile's).
  bool prepare(SliceRig* rig, const Job& job, const Setting* setting, int record,
               const std::function<void(SliceProfile*)>& how);
  bool sliced(const Job& job, const Setting* setting, int record, double value, QByteArray* gcode);

  Cartridges cartridges;
  // The printer model folder's profiles as read, while the rows keep to one model.
  QString loadedPrinter;
  std::vector<SliceProfile> loadedProfiles;
  SliceProfileForCommon loadedCommon;
  std::vector<ConfigSettings> loadedConfigs;
  std::map<QByteArray, QByteArray> plain;  // by job: the factory profile's printed G-code
  QElapsedTimer sliceTime;
  int slices = 0;
};

void JobSettingsRead::refusedExactlyWhenRead_data()
{
  QTest::addColumn<int>("key");      // in SliceProfile::numericKeys()
  QTest::addColumn<int>("record");   // the cartridge whose record changes; -1 the common values
  QTest::addColumn<int>("adhesion");
  QTest::addColumn<int>("support");

  const Job probeJob{cartridges, 0, 0};
  SliceRig rig;
  QVERIFY(rig.loadPrinter(probeJob.printer()));
  const int records = int(rig.host.sliceProfiles.size());
  const auto& keys = SliceProfile::numericKeys();
  for (int adhesion = 0; adhesion < 4; ++adhesion)
    for (int support = 0; support < 3; ++support) {
      if ((jobsOf(cartridges) & job(adhesion, support)) == 0) continue;
      for (int k = 0; k < int(keys.size()); ++k) {
        const Setting setting{&keys[std::size_t(k)]};
        const bool common = laidByCommon(setting, rig.host.sliceProfiles.front(), rig.host.commonProfile);
        for (int record = common ? -1 : 0; record < (common ? 0 : records); ++record)
          QTest::addRow("%s of %s, %s, %s", keys[std::size_t(k)].name.c_str(),
                        record < 0 ? "the common values" : record == 0 ? "cartridge 1" : "cartridge 2",
                        adhesionNames[adhesion], supportNames[support])
              << k << record << adhesion << support;
      }
    }
}

bool JobSettingsRead::prepare(SliceRig* rig, const Job& job, const Setting* setting, int record,
                              const std::function<void(SliceProfile*)>& how)
{
  if (loadedPrinter != job.printer()) {
    loadedPrinter.clear();
    if (!rig->loadPrinter(job.printer())) return false;
    loadedPrinter = job.printer();
    loadedProfiles = rig->host.sliceProfiles;
    loadedCommon = rig->host.commonProfile;
    loadedConfigs = rig->configs;
  }
  rig->host.sliceProfiles = loadedProfiles;
  rig->host.commonProfile = loadedCommon;
  rig->configs = loadedConfigs;
  SliceProfileForCommon& common = rig->host.commonProfile;
  common.platform_adhesion.value = job.adhesion;
  common.support_placement.value = job.support;
  common.adhesion_cartridge_index.value = job.adhesionCartridge();
  common.support_cartridge_index.value = job.supportCartridge();
  if (setting) change(*setting, record, rig, how);
  rig->host.addModel(tableModel(job.modelCartridge()));
  return true;
}

bool JobSettingsRead::sliced(const Job& job, const Setting* setting, int record, double value, QByteArray* gcode)
{
  SliceRig rig;
  if (!prepare(&rig, job, setting, record, [&](SliceProfile* p) { setting->set(p, value); })) return false;
  if (setting) {
    SliceProfile taken = rig.host.sliceProfiles[std::size_t(std::max(record, 0))];
    rig.host.commonProfile.SetSliceProfileDataFromCommon(&taken);
    if (setting->value(taken) != value) {
      qWarning("the job does not take %g", value);
      return false;
    }
  }
  if (!sliceTime.isValid()) sliceTime.start();
  ++slices;
  if (!rig.slice(gcode)) {
    qWarning("the slice failed in %s", qPrintable(rig.failedStep));
    return false;
  }
  *gcode = printedPart(*gcode);
  return true;
}

void JobSettingsRead::refusedExactlyWhenRead()
{
  QFETCH(int, key);
  QFETCH(int, record);
  QFETCH(int, adhesion);
  QFETCH(int, support);
  const Job job{cartridges, adhesion, support};
  const Setting setting{&SliceProfile::numericKeys()[std::size_t(key)]};

  if (!plain.count(job.name())) QVERIFY(sliced(job, nullptr, -1, 0, &plain[job.name()]));
  SliceRig factory;
  QVERIFY(prepare(&factory, job, nullptr, -1, {}));
  SliceProfile shown = factory.host.sliceProfiles[std::size_t(std::max(record, 0))];
  factory.host.commonProfile.SetSliceProfileDataFromCommon(&shown);
  const double usable = secondValue(setting, shown);
  QVERIFY2(usable != setting.value(shown), "no second usable value");
  QByteArray changed;
  QVERIFY2(sliced(job, &setting, record, usable, &changed), qPrintable(QString::number(usable)));
  bool read = changed != plain[job.name()];
  const auto further = furtherValues().find(setting.key->name);
  if (!read && further != furtherValues().end())
    for (double value : further->second) {
      if (value == setting.value(shown)) continue;
      QVERIFY2(sliced(job, &setting, record, value, &changed), qPrintable(QString::number(value)));
      read = changed != plain[job.name()];
      if (read) break;
    }

  // Broken as a damaged file leaves it, and as a number no editor offers.
  const struct {
    const char* how;
    std::function<void(SliceProfile*)> breaking;
  } breakings[] = {
      {"as text", [&](SliceProfile* p) { setting.breakValue(p); }},
      {"as a number past its limits", [&](SliceProfile* p) { setting.set(p, setting.pastItsLimits()); }},
  };
  for (const auto& broke : breakings) {
    SliceRig broken;
    QVERIFY(prepare(&broken, job, &setting, record, broke.breaking));
    broken.host.getUsedCartridgeStateFromIndex();
    ProfileCheck::Fault fault;
    const bool accepted =
        ProfileCheck::checkSlice(broken.host.sliceProfiles, broken.host.commonProfile, Profile::machineProfile,
                                 broken.host.usedCartridgeStateFromIndex, &fault, false, false,
                                 broken.host.modelCartridgeState);
    if (const OpenGap* gap = openGap(job, setting.key->name, record)) QEXPECT_FAIL("", gap->why, Continue);
    QVERIFY2(accepted != read,
             read ? qPrintable(QStringLiteral("read (%1 changes the G-code) but accepted %2").arg(usable).arg(broke.how))
                  : qPrintable(QStringLiteral("not read (%1 changes nothing) but refused %2: %3")
                                   .arg(usable)
                                   .arg(broke.how)
                                   .arg(fault.message())));
    if (read) {
      QCOMPARE(fault.key, setting.key->name);
      if (record >= 0)
        QCOMPARE(fault.cartridge, record);
      else
        QVERIFY(fault.cartridge >= 0 && fault.cartridge < int(broken.host.sliceProfiles.size()));
    }
  }
}

class JobSettingsReadOneCartridgeTest : public JobSettingsRead {
  Q_OBJECT
public:
  JobSettingsReadOneCartridgeTest() : JobSettingsRead(Cartridges::One) {}
};
class JobSettingsReadModelOnFirstTest : public JobSettingsRead {
  Q_OBJECT
public:
  JobSettingsReadModelOnFirstTest() : JobSettingsRead(Cartridges::ModelOnFirst) {}
};
class JobSettingsReadModelOnSecondTest : public JobSettingsRead {
  Q_OBJECT
public:
  JobSettingsReadModelOnSecondTest() : JobSettingsRead(Cartridges::ModelOnSecond) {}
};
class JobSettingsReadSupportOnlyTest : public JobSettingsRead {
  Q_OBJECT
public:
  JobSettingsReadSupportOnlyTest() : JobSettingsRead(Cartridges::SupportOnly) {}
};

TAVIKP_REGISTER_TEST(JobSettingsReadOneCartridgeTest);
TAVIKP_REGISTER_TEST(JobSettingsReadModelOnFirstTest);
TAVIKP_REGISTER_TEST(JobSettingsReadModelOnSecondTest);
class JobSettingsReadSupportOnSecondTest : public JobSettingsRead {
  Q_OBJECT
public:
  JobSettingsReadSupportOnSecondTest() : JobSettingsRead(Cartridges::SupportOnSecond) {}
};
class JobSettingsReadAdhesionOnSecondTest : public JobSettingsRead {
  Q_OBJECT
public:
  JobSettingsReadAdhesionOnSecondTest() : JobSettingsRead(Cartridges::AdhesionOnSecond) {}
};

TAVIKP_REGISTER_TEST(JobSettingsReadSupportOnlyTest);
TAVIKP_REGISTER_TEST(JobSettingsReadSupportOnSecondTest);
TAVIKP_REGISTER_TEST(JobSettingsReadAdhesionOnSecondTest);
#include "JobSettingsReadTest.moc"
