#include "profile/ConfigSettings.h"
#include "profile/MachineData.h"
#include "profile/MachineProfile.h"
#include "profile/Profile.h"
#include "profile/ProfileCheck.h"
#include "profile/ProfileControl.h"
#include "profile/ProfileToConfig.h"
#include "profile/SettingLabel.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"
#include "tests/profile/ProfileTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

using namespace tavikp::profiletest;

namespace {

// What a slice's refusal adds: where the user mends the value, in the settings of the
// cartridge that holds it, or in its file for a setting no panel edits.
const QString mendInSettings = QStringLiteral(" Mend it in the advanced settings of cartridge 1.");
const QString mendInFile = QStringLiteral(
    " No editor shows this setting: correct it in that file, or import a profile that gives a usable value.");


using Kind = ProfileCheck::Fault::Kind;
constexpr int passes = -1;

// The machine record of the built-in defaults, which every check passes.
MachineData defaultMachine()
{
  const MachineData saved = Profile::machineProfile;
  MachineProfile().SetMachineDataDefault();
  MachineData machine = Profile::machineProfile;
  Profile::machineProfile = saved;
  return machine;
}

// The built-in defaults over a record that a profile was read into before, which gave the
// members without a built-in default the values the authored profiles have.
SliceProfile defaultProfile()
{
  SliceProfile profile;
  profile.SetProfileDataDefault();
  profile.toolchange_lowering_bed.value = 0.2;
  profile.toolchange_extra_restart_speed.value = 20;
  profile.support_interface_count.value = 3;
  profile.raft_base_speed.value = 15;
  profile.raft_interface_speed.value = 25;
  profile.raft_surface_speed.value = 40;
  return profile;
}

// What a slice of these cartridges, every one of them printing, checks; the common values
// taken from cartridge `commonFrom`.
bool checkSlice(const std::vector<SliceProfile>& profiles, const MachineData& machine, ProfileCheck::Fault* fault,
                std::size_t commonFrom = 0)
{
  SliceProfileForCommon common;
  SliceProfile source = profiles.at(commonFrom);
  common.GetCommonProfileFromSliceProfile(&source);
  return ProfileCheck::checkSlice(profiles, common, machine, std::vector<bool>(profiles.size(), true), fault);
}

// Reads the file at path as a machine file ("machine") or a cartridge key file over the
// records given.
bool readOverDefaults(const QString& fileKind, const QString& path, MachineData* machine, SliceProfile* profile)
{
  if (fileKind == "machine") return MachineProfile().SetMachineDataDefault2(path.toUtf8().constData(), machine);
  return profile->SetProfileDataDefault2(path.toUtf8().constData());
}

}  // namespace

class ProfileCheckTest : public QObject {
  Q_OBJECT

private:
  QTemporaryDir dir;

  QString write(const QString& name, const QByteArray& content)
  {
    const QString path = dir.filePath(name);
    return writeFile(path, content) ? path : QString();
  }

private slots:
  void initTestCase()
  {
    openLog();
    QVERIFY(dir.isValid());
  }

  // One line of a cartridge key file ("profile") or of a machine file ("machine") over the
  // built-in defaults; the first value a slice cannot use, or none.
  void refusesValuesTheEngineCannotUse_data()
  {
    QTest::addColumn<QString>("fileKind");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("limit");
    const int outside = int(Kind::OutsideRange), below = int(Kind::BelowLimit), large = int(Kind::TooLarge),
              above = int(Kind::AboveLimit);
    const QString profile = "profile", machine = "machine";

    // The skin stage crashed on a negative layer height and a negative solid thickness.
    QTest::newRow("layer height below its range") << profile << QByteArray("layer_height(mm): -0.2 0.05 0.4\n")
                                                  << outside << "layer_height" << -0.2 << 0.05 << 0.4 << 0.0;
    QTest::newRow("negative layer height without a range")
        << profile << QByteArray("layer_height(mm): -0.2\n") << below << "layer_height" << -0.2 << 0.0 << 0.0 << 0.01;
    QTest::newRow("negative solid-layer thickness") << profile << QByteArray("solid_layer_thickness(mm): -0.8 0.2 10\n")
                                                    << outside << "solid_layer_thickness" << -0.8 << 0.2 << 10.0 << 0.0;
    QTest::newRow("negative solid-layer thickness without a range")
        << profile << QByteArray("solid_layer_thickness(mm): -0.8\n") << below << "solid_layer_thickness" << -0.8 << 0.0
        << 0.0 << 0.0;
    // The wall count overflowed and the slice hung; a negative nozzle ran E backwards.
    QTest::newRow("nozzle of 0.0001 mm") << profile << QByteArray("nozzle_size(mm): 0.0001 0.4 0.4\n") << outside
                                         << "nozzle_size" << 0.0001 << 0.4 << 0.4 << 0.0;
    QTest::newRow("nozzle of 0.0001 mm without a range")
        << profile << QByteArray("nozzle_size(mm): 0.0001\n") << below << "nozzle_size" << 0.0001 << 0.0 << 0.0 << 0.01;
    QTest::newRow("negative nozzle") << profile << QByteArray("nozzle_size(mm): -0.4 0.4 0.4\n") << outside
                                     << "nozzle_size" << -0.4 << 0.4 << 0.4 << 0.0;
    // A brim of 2^31 - 1 lines hung.
    QTest::newRow("brim of 2147483647 lines") << profile << QByteArray("brim_line_count: 2147483647 0 999\n") << outside
                                              << "brim_line_count" << 2147483647.0 << 0.0 << 999.0 << 0.0;
    QTest::newRow("brim of 2147483647 lines without a range")
        << profile << QByteArray("brim_line_count: 2147483647\n") << large << "brim_line_count" << 2147483647.0 << 0.0
        << 0.0 << ProfileCheck::maxMagnitude;
    // A speed of -50 mm/s was written as F-3000.
    QTest::newRow("speed -50") << profile << QByteArray("printer_speed(mm/s): -50 10 150\n") << outside
                               << "printer_speed" << -50.0 << 10.0 << 150.0 << 0.0;
    QTest::newRow("speed -50 without a range") << profile << QByteArray("printer_speed(mm/s): -50\n") << below
                                               << "printer_speed" << -50.0 << 0.0 << 0.0 << 1.0;
    QTest::newRow("speed 0 without a range")
        << profile << QByteArray("printer_speed(mm/s): 0\n") << below << "printer_speed" << 0.0 << 0.0 << 0.0 << 1.0;
    // The engine holds speeds in whole mm/s: 0.0001 was written as F0.
    QTest::newRow("speed 0.0001 within its file's range")
        << profile << QByteArray("printer_speed(mm/s): 0.0001 0 100\n") << below << "printer_speed" << 0.0001 << 0.0
        << 100.0 << 1.0;
    QTest::newRow("retraction speed 0") << profile << QByteArray("retraction_speed(mm/s): 0\n") << below
                                        << "retraction_speed" << 0.0 << 0.0 << 0.0 << 1.0;
    QTest::newRow("raft interface speed 0") << profile << QByteArray("platform_adhesion(0=None,1=Skirt,2=Brim,3=Raft): 3\nraft_interface_speed(mm/s): 0\n") << below
                                            << "raft_interface_speed" << 0.0 << 0.0 << 0.0 << 1.0;
    QTest::newRow("speed past any printer's") << profile << QByteArray("travel_speed(mm/s): 5000 0 10000\n") << above
                                              << "travel_speed" << 5000.0 << 0.0 << 10000.0 << 1000.0;
    // One move extruded 191,909 mm of filament.
    QTest::newRow("flow 2147483 % within its file's range")
        << profile << QByteArray("filament_flow(%): 2147483 0 3000000\n") << above << "filament_flow" << 2147483.0
        << 0.0 << 3000000.0 << 500.0;
    QTest::newRow("filament of 0.01 mm") << profile << QByteArray("filament_diameter(mm): 0.01 0 10\n") << below
                                         << "filament_diameter" << 0.01 << 0.0 << 10.0 << 1.0;
    QTest::newRow("filament of 5 mm") << profile << QByteArray("filament_diameter(mm): 5\n") << above
                                      << "filament_diameter" << 5.0 << 0.0 << 0.0 << 3.5;
    // A 416 MB job of 2,184 km of filament.
    QTest::newRow("infill overlap 2147483 %") << profile << QByteArray("infill_overlap(%): 2147483 0 3000000\n")
                                              << above << "infill_overlap" << 2147483.0 << 0.0 << 3000000.0 << 100.0;
    // The raft's margin and base line width overflowed 32 bits when added.
    QTest::newRow("raft margin of 2 km") << profile << QByteArray("platform_adhesion(0=None,1=Skirt,2=Brim,3=Raft): 3\nraft_margin(mm): 2000000 0 3000000\n") << above
                                         << "raft_margin" << 2000000.0 << 0.0 << 3000000.0 << 5000.0;
    QTest::newRow("raft base line of 2 km") << profile << QByteArray("platform_adhesion(0=None,1=Skirt,2=Brim,3=Raft): 3\nraft_base_linewidth(mm): 2000000\n") << above
                                            << "raft_base_linewidth" << 2000000.0 << 0.0 << 0.0 << 5.0;
    // M109 S0 with PLA to print; below 150 °C no filament flows, whatever the material.
    QTest::newRow("PLA nozzle at 0 within its file's range")
        << profile << QByteArray("print_temperature: 0 0 300\n") << below << "print_temperature" << 0.0 << 0.0 << 300.0
        << 150.0;
    QTest::newRow("nozzle of an unknown material at 149")
        << profile << QByteArray("filament_material: NYLON\nprint_temperature: 149\n") << below << "print_temperature"
        << 149.0 << 0.0 << 0.0 << 150.0;
    // A cool nozzle prints poorly but harms nothing: the files' own ranges offer these.
    QTest::newRow("PLA nozzle at 160, the lowest its file offers")
        << profile << QByteArray("print_temperature: 160 160 260\n") << passes << "" << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("ABS nozzle at 190") << profile << QByteArray("filament_material: ABS\nprint_temperature: 190\n")
                                       << passes << "" << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("nozzle of an unknown material at 150")
        << profile << QByteArray("filament_material: NYLON\nprint_temperature: 150\n") << passes << "" << 0.0 << 0.0
        << 0.0 << 0.0;
    // Raft settings are read only for a raft: with a brim no raft is converted.
    QTest::newRow("raft margin of 2 km under a brim")
        << profile << QByteArray("platform_adhesion(0=None,1=Skirt,2=Brim,3=Raft): 2\nraft_margin(mm): 2000000\n")
        << passes << "" << 0.0 << 0.0 << 0.0 << 0.0;
    // Negative raft and tool-change heights were written as negative Z.
    QTest::newRow("negative raft base") << profile << QByteArray("platform_adhesion(0=None,1=Skirt,2=Brim,3=Raft): 3\nraft_base_thickness(mm): -0.3 0 0.4\n") << outside
                                        << "raft_base_thickness" << -0.3 << 0.0 << 0.4 << 0.0;
    QTest::newRow("negative raft base without a range") << profile << QByteArray("platform_adhesion(0=None,1=Skirt,2=Brim,3=Raft): 3\nraft_base_thickness(mm): -0.3\n")
                                                        << below << "raft_base_thickness" << -0.3 << 0.0 << 0.0 << 0.0;
    QTest::newRow("negative tool-change lowering without a range")
        << profile << QByteArray("toolchange_lowering_bed(mm): -2\n") << below << "toolchange_lowering_bed" << -2.0
        << 0.0 << 0.0 << 0.0;
    // 1e300 was written as E1e+300 and Z2147483.647.
    QTest::newRow("retraction of 1e300") << profile << QByteArray("retraction_amount(mm): 1e300 0 20\n") << outside
                                         << "retraction_amount" << 1e300 << 0.0 << 20.0 << 0.0;
    QTest::newRow("object sink of 1e300, a key without a range")
        << profile << QByteArray("object_sink(mm): 1e300\n") << large << "object_sink" << 1e300 << 0.0 << 0.0
        << ProfileCheck::maxMagnitude;
    QTest::newRow("object sink of -1e300") << profile << QByteArray("object_sink(mm): -1e300\n") << large
                                           << "object_sink" << -1e300 << 0.0 << 0.0 << ProfileCheck::maxMagnitude;
    // No stage of the engine overlaps parts: the value reaches nothing.
    QTest::newRow("overlap of -1e300, read by nothing")
        << profile << QByteArray("overlap_dual(mm): -1e300\n") << passes << "" << 0.0 << 0.0 << 0.0 << 0.0;
    // Negative jerk limits gave a negative print time.
    QTest::newRow("negative jerk") << machine << QByteArray("machine_max_jerk_XY(mm/s): -10\n") << below
                                   << "machine_max_jerk_XY" << -10.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("negative acceleration") << machine << QByteArray("machine_acceleration(mm/s^2): -1500\n") << below
                                           << "machine_acceleration" << -1500.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("bed whose micrometres overflow")
        << machine << QByteArray("machine_width(mm): 3000000\n") << large << "machine_width" << 3000000.0 << 0.0 << 0.0
        << ProfileCheck::maxMagnitude;
    QTest::newRow("bed of no width") << machine << QByteArray("machine_width(mm): 0\n") << below << "machine_width"
                                     << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("machine value outside its range") << machine << QByteArray("startcode_Z_leveling(mm): 30 0 10\n")
                                                     << outside << "startcode_Z_leveling" << 30.0 << 0.0 << 10.0 << 0.0;
    // Z to 2 km, X to 1,073 m, and M206 Z-50 with the nozzle driven into the bed.
    QTest::newRow("start height of 2 km within its file's range")
        << machine << QByteArray("startcode_Z_leveling(mm): 2147483 0 3000000\n") << above << "startcode_Z_leveling"
        << 2147483.0 << 0.0 << 3000000.0 << 5000.0;
    QTest::newRow("start height above the machine")
        << machine << QByteArray("startcode_Z_leveling(mm): 196 0 300\n") << above << "startcode_Z_leveling" << 196.0
        << 0.0 << 300.0 << 195.0;
    QTest::newRow("bed 2 km wide") << machine << QByteArray("machine_width(mm): 2147483\n") << above << "machine_width"
                                   << 2147483.0 << 0.0 << 0.0 << 5000.0;
    QTest::newRow("offset beyond the bed") << machine << QByteArray("machine_depth_offset(mm): 201\n") << above
                                           << "machine_depth_offset" << 201.0 << 0.0 << 0.0 << 200.0;
    QTest::newRow("Z offset -50 within its file's range")
        << machine << QByteArray("startcode_Z_offsetFuction_value(mm): -50 -100 100\n") << below
        << "startcode_Z_offsetFuction_value" << -50.0 << -100.0 << 100.0 << -2.0;
    QTest::newRow("thumbnail of 100000 pixels") << machine << QByteArray("thumbnail_image_width(pixel): 100000\n")
                                                << above << "thumbnail_image_width" << 100000.0 << 0.0 << 0.0 << 4096.0;

    // A range of 0 to 0 is what an older save wrote for a value without one: no range.
    QTest::newRow("flow 100 with a range of 0 to 0")
        << profile << QByteArray("filament_flow(%): 100 0 0\n") << passes << "" << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("temperature 190 with a range of 0 to 0")
        << profile << QByteArray("print_temperature: 190 0 0\n") << passes << "" << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("flow 0 with a range of 0 to 0 still breaks its limit")
        << profile << QByteArray("filament_flow(%): 0 0 0\n") << below << "filament_flow" << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("a range of no width other than 0 holds") << profile << QByteArray("fill_density(%): 20 30 30\n")
                                                            << outside << "fill_density" << 20.0 << 30.0 << 30.0 << 0.0;

    // What slices today still slices.
    QTest::newRow("values on the edges of their ranges")
        << profile
        << QByteArray("layer_height(mm): 0.4 0.05 0.4\nprinter_speed(mm/s): 10 10 150\nnozzle_size(mm): 0.4 0.4 0.4\n")
        << passes << "" << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("negative values that mean something")
        << profile
        << QByteArray(
               "toolchange_extra_restart_amount(mm): -0.5 -5 5\nobject_sink(mm): -1\n"
               "infill_speed(mm/s): -1\n")
        << passes << "" << 0.0 << 0.0 << 0.0 << 0.0;
    // A layer height of 0 gave a header of Layer_Height 0 over layers 1 mm apart.
    QTest::newRow("zero layer height") << profile << QByteArray("layer_height(mm): 0\n") << below << "layer_height"
                                       << 0.0 << 0.0 << 0.0 << 0.01;
    QTest::newRow("layer height of 1e-9")
        << profile << QByteArray("layer_height(mm): 1e-9\n") << below << "layer_height" << 1e-9 << 0.0 << 0.0 << 0.01;
    // 15,000 layers of 0.001 mm for a model 15 mm high, extruded at Z0.001.
    QTest::newRow("layer height of 0.001 within its file's range")
        << profile << QByteArray("layer_height(mm): 0.001 0 0.4\n") << below << "layer_height" << 0.001 << 0.0 << 0.4
        << 0.01;
    QTest::newRow("first layer of 0.001 within its file's range")
        << profile << QByteArray("layer0_thickness(mm): 0.001 0 0.4\n") << below << "layer0_thickness" << 0.001 << 0.0
        << 0.4 << 0.01;
    QTest::newRow("negative first layer") << profile << QByteArray("layer0_thickness(mm): -0.3\n") << below
                                          << "layer0_thickness" << -0.3 << 0.0 << 0.0 << 0.01;
    QTest::newRow("first layer of 0, as high as the others")
        << profile << QByteArray("layer0_thickness(mm): 0 0 0.4\n") << passes << "" << 0.0 << 0.0 << 0.0 << 0.0;
    // G4 P3403547 with the nozzle hot, and a wait of less than nothing.
    QTest::newRow("minimal layer time of an hour") << profile << QByteArray("cool_min_layer_time(sec): 3600\n") << above
                                                   << "cool_min_layer_time" << 3600.0 << 0.0 << 0.0 << 300.0;
    QTest::newRow("negative minimal layer time") << profile << QByteArray("cool_min_layer_time(sec): -5 -10 60\n")
                                                 << below << "cool_min_layer_time" << -5.0 << -10.0 << 60.0 << 0.0;
    QTest::newRow("minimal layer time of 300 s")
        << profile << QByteArray("cool_min_layer_time(sec): 300\n") << passes << "" << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("layer height above the nozzle") << profile << QByteArray("layer_height(mm): 0.6 0.05 0.8\n") << above
                                                   << "layer_height" << 0.6 << 0.05 << 0.8 << 0.4;
    // M109 S-300 and M109 S0 reached the job.
    QTest::newRow("temperature -300 without a range") << profile << QByteArray("print_temperature: -300\n") << below
                                                      << "print_temperature" << -300.0 << 0.0 << 0.0 << 150.0;
    QTest::newRow("temperature 450 without a range") << profile << QByteArray("print_temperature: 450\n") << above
                                                     << "print_temperature" << 450.0 << 0.0 << 0.0 << 400.0;
    QTest::newRow("bed at 500 within its file's range")
        << profile << QByteArray("print_bed_temperature(C): 500 0 600\n") << above << "print_bed_temperature" << 500.0
        << 0.0 << 600.0 << 150.0;
    QTest::newRow("bed at 350 within its file's range")
        << profile << QByteArray("print_bed_temperature(C): 350 0 400\n") << above << "print_bed_temperature" << 350.0
        << 0.0 << 400.0 << 150.0;
    QTest::newRow("infill of 150 %") << profile << QByteArray("fill_density(%): 150\n") << above << "fill_density"
                                     << 150.0 << 0.0 << 0.0 << 100.0;
    QTest::newRow("support fill of -5 %")
        << profile
        << QByteArray("support_placement(0=None,1=Touching_buildplate,2=Everywhere): 1\nsupport_fill_rate(%): -5\n")
        << below
                                          << "support_fill_rate" << -5.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("acceleration 0") << machine << QByteArray("machine_acceleration(mm/s^2): 0\n") << below
                                    << "machine_acceleration" << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("Z acceleration 0") << machine << QByteArray("machine_max_acceleration_Z(mm/s^2): 0\n") << below
                                      << "machine_max_acceleration_Z" << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("a range of two tokens is no range")
        << profile << QByteArray("layer_height(mm): 0.3 0.1\n") << passes << "" << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("zero jerk") << machine << QByteArray("machine_max_jerk_Z(mm/s): 0\n") << passes << "" << 0.0 << 0.0
                               << 0.0 << 0.0;
    QTest::newRow("temperatures and densities on their limits")
        << profile
        << QByteArray(
               "print_temperature: 400\nprint_bed_temperature(C): 0\nfill_density(%): 100\n"
               "wipe_tower_fill_density(%): 0\nlayer_height(mm): 0.01\n")
        << passes << "" << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("a number written as a number, 0 included")
        << profile << QByteArray("fill_density(%): 0 0 100\nprint_bed_temperature(C): +0.0\n") << passes << "" << 0.0
        << 0.0 << 0.0 << 0.0;
  }

  void refusesValuesTheEngineCannotUse()
  {
    QFETCH(QString, fileKind);
    QFETCH(QByteArray, line);
    QFETCH(int, kind);
    QFETCH(QString, key);
    QFETCH(double, value);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, limit);
    const QString path = write(fileKind + ".ini", line);
    QVERIFY(!path.isEmpty());
    MachineData machine = defaultMachine();
    SliceProfile profile = defaultProfile();
    QVERIFY(readOverDefaults(fileKind, path, &machine, &profile));

    ProfileCheck::Fault fault;
    const bool usable = checkSlice({profile}, machine, &fault);
    if (kind == passes) {
      QVERIFY2(usable, qPrintable(fault.message()));
      return;
    }
    QVERIFY(!usable);
    QCOMPARE(int(fault.kind), kind);
    QCOMPARE(fault.file, path);
    QCOMPARE(QString::fromStdString(fault.key), key);
    QCOMPARE(fault.value, value);
    QCOMPARE(fault.min, min);
    QCOMPARE(fault.max, max);
    QCOMPARE(fault.limit, limit);
    const QString message = fault.message();
    QVERIFY2(message.contains(path) && message.contains(key), qPrintable(message));
  }

  // Text where a number goes: the reader stores 0 for it (which a slice would take for
  // a setting), the check refuses it and shows it as the file wrote it.
  void refusesTextWhereANumberGoes_data()
  {
    QTest::addColumn<QString>("fileKind");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("hint");
    // The setting as the message names it: its editor's label, with the key beside it.
    QTest::addColumn<QString>("named");
    // What the message says of the text: no number, or a decimal where a whole number goes.
    QTest::addColumn<QString>("says");
    const QString noNumber = QStringLiteral("\", which is no number.");
    const QString notWhole = QStringLiteral("\"; it must be a whole number.");
    const QString profile = "profile", machine = "machine";
    QTest::newRow("temperature hot") << profile << QByteArray("print_temperature: hot\n") << "print_temperature"
                                     << "hot" << mendInSettings << "Nozzle Temperature (print_temperature)" << noNumber;
    QTest::newRow("text before a range") << profile << QByteArray("fill_density(%): abc 0 100\n") << "fill_density"
                                         << "abc" << mendInSettings << "Infill Density (%) (fill_density)" << noNumber;
    QTest::newRow("NaN") << profile << QByteArray("layer_height(mm): NaN\n") << "layer_height"
                         << "NaN" << mendInSettings << "Layer Height (mm) (layer_height)" << noNumber;
    QTest::newRow("infinity") << profile << QByteArray("retraction_amount(mm): inf 0 20\n") << "retraction_amount"
                              << "inf" << mendInSettings << "Amount (mm) (retraction_amount)" << noNumber;
    QTest::newRow("a count with a fraction")
        << profile << QByteArray("brim_line_count: 15.5 0 999\n") << "brim_line_count"
        << "15.5" << mendInSettings << "Brim Line Count (brim_line_count)" << notWhole;
    QTest::newRow("value of 4000 bytes, shown cut")
        << profile << "nozzle_size(mm): " + QByteArray(4000, '4') + "\n"
        << "nozzle_size" << QString(28, '4') + "..." << mendInFile << "nozzle_size" << noNumber;
    QTest::newRow("a number of 32 digits") << profile << "fill_density(%): " + QByteArray(32, '1') + "\n"
                                           << "fill_density" << QString(28, '1') + "..." << mendInSettings
                                           << "Infill Density (%) (fill_density)" << noNumber;
    QTest::newRow("machine acceleration fast")
        << machine << QByteArray("machine_max_acceleration_X(mm/s^2): fast\n") << "machine_max_acceleration_X"
        << "fast" << QString() << "machine_max_acceleration_X" << noNumber;
    QTest::newRow("machine width of text")
        << machine << QByteArray("machine_width(mm): wide 100 300\n") << "machine_width"
        << "wide" << QString() << "Maximum Width (mm) (machine_width)" << noNumber;
  }

  void refusesTextWhereANumberGoes()
  {
    QFETCH(QString, fileKind);
    QFETCH(QByteArray, line);
    QFETCH(QString, key);
    QFETCH(QString, written);
    QFETCH(QString, hint);
    QFETCH(QString, named);
    QFETCH(QString, says);
    const QString path = write(fileKind + "-text.ini", line);
    MachineData machine = defaultMachine();
    SliceProfile profile = defaultProfile();
    QVERIFY(readOverDefaults(fileKind, path, &machine, &profile));
    ProfileCheck::Fault fault;
    QVERIFY(!checkSlice({profile}, machine, &fault));
    QCOMPARE(int(fault.kind), int(Kind::NotNumber));
    QCOMPARE(QString::fromStdString(fault.key), key);
    QCOMPARE(fault.file, path);
    QCOMPARE(fault.written, written);
    QCOMPARE(fault.message(), QString("The setting %1 in %2 is written as \"%3").arg(named, path, written) + says +
                                  QStringLiteral(" Slicing stopped.") + hint);
  }

  // A value the program sets after the file gave text is the program's own: the text no
  // longer stands for it.
  void valueSetAfterTextIsTheProgramsOwn()
  {
    const QString path = write("text-then-set.ini", "print_temperature: hot\n");
    SliceProfile profile = defaultProfile();
    QVERIFY(profile.SetProfileDataDefault2(path.toUtf8().constData()));
    ProfileCheck::Fault fault;
    QVERIFY(!checkSlice({profile}, defaultMachine(), &fault));
    profile.print_temperature.value = 215;
    QVERIFY2(checkSlice({profile}, defaultMachine(), &fault), qPrintable(fault.message()));
    // A later file that writes a number clears what an earlier one wrote.
    const QString number = write("number.ini", "print_temperature: 190\n");
    QVERIFY(profile.SetProfileDataDefault2(path.toUtf8().constData()));
    QVERIFY(profile.SetProfileDataDefault2(number.toUtf8().constData()));
    QCOMPARE(profile.print_temperature.value, 190.0);
    QVERIFY2(checkSlice({profile}, defaultMachine(), &fault), qPrintable(fault.message()));
  }

  void messageNamesFileKeyValueAndRange_data()
  {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("message");
    QTest::newRow("outside the range")
        << QByteArray("layer_height(mm): -0.2 0.05 0.4\n")
        << "The setting Layer Height (mm) (layer_height) in %1 is -0.2, outside the range 0.05 to 0.4 written beside it. "
           "Slicing stopped." + mendInSettings;
    QTest::newRow("at least") << QByteArray("nozzle_size(mm): 0.0001\n")
                              << "The setting nozzle_size in %1 is 0.0001; it must be at least 0.01. Slicing stopped." + mendInFile;
    QTest::newRow("greater than")
        << QByteArray("filament_flow(%): 0\n")
        << "The setting Flow Compensation (%) (filament_flow) in %1 is 0; it must be greater than 0. Slicing stopped." + mendInSettings;
    QTest::newRow("at most")
        << QByteArray("print_temperature: 450\n")
        << "The setting Nozzle Temperature (print_temperature) in %1 is 450 °C; it must be at most 400 °C. Slicing stopped." + mendInSettings;
    QTest::newRow("at most another setting")
        << QByteArray("layer_height(mm): 0.5\nnozzle_size(mm): 0.35\n")
        << "The setting Layer Height (mm) (layer_height) in %1 is 0.5; it must be at most 0.35, the value of nozzle_size. "
           "Slicing stopped." + mendInSettings;
    QTest::newRow("too large")
        << QByteArray("object_sink(mm): 1e300\n")
        << "The setting object_sink in %1 is 1e+300; no setting may exceed 2147483 in size. Slicing stopped." + mendInFile;
  }

  // The numbers are those of the file in the C locale, whatever the user's locale.
  void messageNamesFileKeyValueAndRange()
  {
    QFETCH(QByteArray, line);
    QFETCH(QString, message);
    tavikp::test::ScopedLocale german("de_DE.UTF-8");
    const QString path = write("message.ini", line);
    SliceProfile profile = defaultProfile();
    QVERIFY(profile.SetProfileDataDefault2(path.toUtf8().constData()));
    ProfileCheck::Fault fault;
    QVERIFY(!checkSlice({profile}, defaultMachine(), &fault));
    QCOMPARE(fault.message(), message.arg(path));
  }

  // A refusal gives a temperature with its unit, in the unit the user chose; other values
  // as the file holds them.
  void messageGivesTemperaturesInTheUsersUnit_data()
  {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("message");
    QTest::newRow("above the hot end's limit, Fahrenheit")
        << "F" << QByteArray("print_temperature: 450\n")
        << "The setting Nozzle Temperature (print_temperature) in %1 is 842 °F; it must be at most 752 °F. Slicing stopped." + mendInSettings;
    QTest::newRow("below the printing floor, Fahrenheit")
        << "F" << QByteArray("print_temperature: 140.5 100 300\n")
        << "The setting Nozzle Temperature (print_temperature) in %1 is 284.9 °F; it must be at least 302 °F. Slicing stopped." + mendInSettings;
    QTest::newRow("outside its range, Fahrenheit")
        << "F" << QByteArray("print_bed_temperature(C): 120 0 110\n")
        << "The setting Bed Temperature (print_bed_temperature) in %1 is 248 °F, outside the range 32 °F to 230 °F written beside it. "
           "Slicing stopped." + mendInSettings;
    QTest::newRow("standby above the limit, Fahrenheit")
        << "F" << QByteArray("platform_adhesion(0=None,1=Skirt,2=Brim,3=Raft): 0\ninitial_standby_temperature(C): 401\n")
        << "The setting Initial Standby Temperature (initial_standby_temperature) in %1 is 753.8 °F; it must be at most 752 °F. Slicing stopped." + mendInSettings;
    QTest::newRow("above the hot end's limit, Celsius")
        << "C" << QByteArray("print_temperature: 450\n")
        << "The setting Nozzle Temperature (print_temperature) in %1 is 450 °C; it must be at most 400 °C. Slicing stopped." + mendInSettings;
    QTest::newRow("no temperature, Fahrenheit")
        << "F" << QByteArray("layer_height(mm): 0.5\nnozzle_size(mm): 0.35\n")
        << "The setting Layer Height (mm) (layer_height) in %1 is 0.5; it must be at most 0.35, the value of nozzle_size. "
           "Slicing stopped." + mendInSettings;
  }

  void messageGivesTemperaturesInTheUsersUnit()
  {
    QFETCH(QString, unit);
    QFETCH(QByteArray, line);
    QFETCH(QString, message);
    const QString path = write("unit.ini", line);
    SliceProfile profile = defaultProfile();
    QVERIFY(profile.SetProfileDataDefault2(path.toUtf8().constData()));
    ProfileCheck::Fault fault;
    // Two cartridges, which use their standby temperatures.
    QVERIFY(!checkSlice({profile, profile}, defaultMachine(), &fault));
    const QString saved = Profile::params[0];
    Profile::params[0] = unit;
    const QString shown = fault.message();
    Profile::params[0] = saved;
    QCOMPARE(shown, message.arg(path));
  }

  void valueThatIsNoFiniteNumberIsRefused_data()
  {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "nan";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "inf";
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "-inf";
  }

  // No file gives such a value (the readers take it as no number); the program can.
  void valueThatIsNoFiniteNumberIsRefused()
  {
    QFETCH(double, value);
    QFETCH(QString, shown);
    SliceProfile profile = defaultProfile();
    profile.fan_full_height.value = value;
    ProfileCheck::Fault fault;
    QVERIFY(!checkSlice({profile}, defaultMachine(), &fault));
    QCOMPARE(int(fault.kind), int(Kind::NotFinite));
    QCOMPARE(fault.key, std::string("fan_full_height"));
    QVERIFY(fault.file.isEmpty());
    QCOMPARE(fault.message(), QString("The setting Height at Regular Fan Speed (mm) (fan_full_height) in the current settings is %1, which is no "
                                      "finite number. Slicing stopped.")
                                      .arg(shown) +
                                  mendInSettings);

    MachineData machine = defaultMachine();
    machine.machine_max_jerk_E.value = value;
    QVERIFY(!ProfileCheck::check(machine, &fault));
    QCOMPARE(int(fault.kind), int(Kind::NotFinite));
    QCOMPARE(fault.key, std::string("machine_max_jerk_E"));
  }

  // The common profile carries a value of one cartridge's file into every cartridge's
  // conversion; the fault names that file, and a fault of the second cartridge's own
  // file is found as well.
  void faultNamesTheFileTheValueCameFrom()
  {
    const QString first = write("first.ini", "brim_line_count: 10 0 999\nwall_thickness(mm): 0.8 0.4 5\n");
    const QString second = write("second.ini", "brim_line_count: 1000 0 999\nwall_thickness(mm): 0.8 0.4 5\n");
    std::vector<SliceProfile> profiles(2, defaultProfile());
    QVERIFY(profiles[0].SetProfileDataDefault2(first.toUtf8().constData()));
    QVERIFY(profiles[1].SetProfileDataDefault2(second.toUtf8().constData()));
    const MachineData machine = defaultMachine();

    ProfileCheck::Fault fault;
    QVERIFY(checkSlice(profiles, machine, &fault, 0));
    QVERIFY(!checkSlice(profiles, machine, &fault, 1));
    QCOMPARE(fault.file, second);
    QCOMPARE(fault.key, std::string("brim_line_count"));

    const QString third = write("third.ini", "wall_thickness(mm): 9 0.4 5\n");
    QVERIFY(profiles[1].SetProfileDataDefault2(third.toUtf8().constData()));
    QVERIFY(!checkSlice(profiles, machine, &fault, 0));
    QCOMPARE(fault.file, third);
    QCOMPARE(fault.key, std::string("wall_thickness"));
  }

  // The recent common profile is a key file of its own; its values name it.
  void valueOfTheCommonFileNamesThatFile()
  {
    const QString path =
        write("recent_common.ini", "platform_adhesion(0=None,1=Skirt,2=Brim,3=Raft): 2\nbrim_line_count: 5000 0 999\n");
    SliceProfileForCommon common;
    QVERIFY(common.SetProfileDataDefault2(path.toUtf8().constData()));
    ProfileCheck::Fault fault;
    QVERIFY(!ProfileCheck::checkSlice({defaultProfile()}, common, defaultMachine(), {true}, &fault));
    QCOMPARE(fault.file, path);
    QCOMPARE(fault.key, std::string("brim_line_count"));
    QCOMPARE(fault.value, 5000.0);
  }

  // A value that is no file's (a built-in default, a value the program chose) keeps the
  // range an earlier file gave the entry but does not answer to it.
  void valuesNoFileGaveAnswerToNoRange()
  {
    const QString narrow = write("narrow.ini", "brim_line_count: 5 0 10\nprint_bed_temperature(C): 60 40 110\n");
    const QString empty = write("empty.ini", "");
    SliceProfile profile = defaultProfile();
    QVERIFY(profile.SetProfileDataDefault2(narrow.toUtf8().constData()));
    ProfileCheck::Fault fault;
    QVERIFY(checkSlice({profile}, defaultMachine(), &fault));

    QVERIFY(profile.SetProfileDataDefault2(empty.toUtf8().constData()));
    QCOMPARE(profile.brim_line_count.value, 20);
    QCOMPARE(profile.brim_line_count.max, 10);
    QVERIFY2(checkSlice({profile}, defaultMachine(), &fault), qPrintable(fault.message()));

    // Without a heated bed the common bed temperature becomes 0, below the file's 40.
    QVERIFY(profile.SetProfileDataDefault2(narrow.toUtf8().constData()));
    const MachineData saved = Profile::machineProfile;
    Profile::machineProfile = defaultMachine();
    Profile::machineProfile.has_heated_bed.value = false;
    std::vector<SliceProfile> profiles{profile};
    SliceProfileForCommon common;
    ProfileControl().setRaftProfile(&profiles, &common, -1, -1);
    const bool usable = ProfileCheck::checkSlice(profiles, common, Profile::machineProfile, {true}, &fault);
    Profile::machineProfile = saved;
    QCOMPARE(common.print_bed_temperature.value, 0.0);
    QVERIFY2(usable, qPrintable(fault.message()));
  }

  // A setting chosen from a list holds one of its list's codes, whatever range its file
  // writes beside it: the engine has no branch for another code, and slices without skins,
  // infill or adhesion. The list's last code is taken; one past it, a negative code and a
  // huge one are refused by name, with where to mend them. Two cartridges with support
  // everywhere, its interface and the wipe tower on, so that the job reads each of them.
  void settingChosenFromAListHoldsOneOfItsCodes_data()
  {
    QTest::addColumn<QString>("fileKind");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("lastCode");
    const QString profile = "profile", machine = "machine";
    // Every setting whose editor is a choice box, and whose engine value is a code.
    for (const char* key : {"skin_type", "infill_pattern", "support_pattern", "support_interface_pattern",
                            "support_placement", "platform_adhesion", "retraction_combing", "wipe_tower_position"}) {
      int last = -1;
      QVERIFY2(ProfileCheck::chosenFromList(key, &last), key);
      const QByteArray line = QByteArray(key) + ": ";
      const QString name = QString::fromLatin1(key);
      QTest::addRow("%s at its last code", key) << profile << line + QByteArray::number(last) + "\n" << name << false
                                                << last;
      QTest::addRow("%s past its list", key) << profile << line + QByteArray::number(last + 1) + "\n" << name << true
                                             << last;
      QTest::addRow("%s past its list, within the file's range", key)
          << profile << line + QByteArray::number(last + 1) + " 0 1000000\n" << name << true << last;
      QTest::addRow("%s negative", key) << profile << line + "-5\n" << name << true << last;
      QTest::addRow("%s huge, within the file's range", key)
          << profile << line + "1000000 -10 1000000\n" << name << true << last;
    }
    QTest::newRow("skin type 7, as a printer model's profile gave it")
        << profile << QByteArray("skin_type(0=Line,1=Concentric): 7 0 7\n") << "skin_type" << true << 1;
    QTest::newRow("infill pattern 9")
        << profile << QByteArray("infill_pattern(0=Automatic,1=Grid,2=Lines,3=Concentric,4=Crystal(I),5=Crystal(II)): 9\n")
        << "infill_pattern" << true << 5;
    // The look-ahead patterns are the engine's own: no file offers them.
    QTest::newRow("infill pattern of the engine's own")
        << profile << QByteArray("infill_pattern: 6\n") << "infill_pattern" << true << 5;
    QTest::newRow("G-code flavour at its last code")
        << machine << QByteArray("gcode_flavor: 5\n") << "gcode_flavor" << false << 5;
    QTest::newRow("G-code flavour past its list, within the file's range")
        << machine << QByteArray("gcode_flavor: 9 0 9\n") << "gcode_flavor" << true << 5;
    QTest::newRow("G-code flavour negative")
        << machine << QByteArray("gcode_flavor: -5\n") << "gcode_flavor" << true << 5;
  }

  void settingChosenFromAListHoldsOneOfItsCodes()
  {
    QFETCH(QString, fileKind);
    QFETCH(QByteArray, line);
    QFETCH(QString, key);
    QFETCH(bool, refused);
    QFETCH(int, lastCode);
    const MachineData saved = Profile::machineProfile;
    Profile::machineProfile = defaultMachine();
    Profile::machineProfile.extruder_count.value = 2;
    const auto restore = qScopeGuard([&] { Profile::machineProfile = saved; });
    int shownLast = -1;
    QVERIFY(ProfileCheck::chosenFromList(key.toStdString(), &shownLast));
    QCOMPARE(shownLast, lastCode);

    const QByteArray everythingRead = key == "support_placement" || key == "platform_adhesion"
                                          ? QByteArray("wipe_tower_enabled: 1\n")
                                          : QByteArray("support_placement: 2\nsupport_interface_enabled: 1\n"
                                                       "wipe_tower_enabled: 1\n");
    const QString path = write("list.ini", fileKind == "machine" ? line : everythingRead + line);
    MachineData machine = defaultMachine();
    machine.extruder_count.value = 2;
    SliceProfile profile = defaultProfile();
    QVERIFY(readOverDefaults(fileKind, path, &machine, &profile));
    ProfileCheck::Fault fault;
    const bool usable = checkSlice({profile, profile}, machine, &fault);
    if (!refused) {
      QVERIFY2(usable, qPrintable(fault.message()));
      return;
    }
    QVERIFY(!usable);
    QCOMPARE(QString::fromStdString(fault.key), key);
    QCOMPARE(int(fault.kind), int(Kind::NotInList));
    QCOMPARE(fault.file, path);
    QCOMPARE(fault.limit, double(lastCode));
    // The choices as the editor lists them; a list no editor shows, by its codes.
    QStringList choices = SettingLabel::choices(key.toStdString());
    if (fileKind == "machine")
      for (int code = 0; code <= lastCode; ++code) choices << QString::number(code);
    QCOMPARE(choices.size(), lastCode + 1);
    const QString shown =
        QString("The setting %1 in %2 is %3, which is none of its choices: %4. Slicing stopped.")
            .arg(SettingLabel::named(key.toStdString()), path, fault.shownValue(), choices.join(QStringLiteral(", ")));
    QCOMPARE(fault.message(), fileKind == "machine" ? shown : shown + mendInSettings);
  }

  // A refusal says what it stopped: the slice, or a view that builds the job's settings
  // without slicing; where to mend the value stays the same.
  void messageSaysWhatStopped_data()
  {
    QTest::addColumn<int>("stopped");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("slice") << int(ProfileCheck::Stopped::Slicing) << "Slicing stopped.";
    QTest::newRow("support editing") << int(ProfileCheck::Stopped::SupportEditing)
                                     << "The support editor was not opened.";
    QTest::newRow("coloured layers") << int(ProfileCheck::Stopped::LayerChanges)
                                     << "The Layer Color panel was not opened.";
  }

  void messageSaysWhatStopped()
  {
    QFETCH(int, stopped);
    QFETCH(QString, sentence);
    const QString path = write("stopped.ini", "support_placement: 2\nsupport_angle: abc\n");
    SliceProfile profile = defaultProfile();
    QVERIFY(profile.SetProfileDataDefault2(path.toUtf8().constData()));
    ProfileCheck::Fault fault;
    QVERIFY(!checkSlice({profile}, defaultMachine(), &fault));
    QCOMPARE(fault.message(true, ProfileCheck::Stopped(stopped)),
             QString("The setting %1 in %2 is written as \"abc\", which is no number. ")
                     .arg(SettingLabel::named("support_angle"), path) +
                 sentence + mendInSettings);
  }

  // The start code holds every nozzle but the one it waits for at its initial standby
  // temperature: the raft's, or the one the first layer starts with, which lays the skirt
  // whatever cartridge the skirt names. A nozzle named for the skirt and for support that
  // the plate may not need, or one whose part the first layer comes to after another's,
  // has its standby written, and it must be one a heater can hold (not 1000000, not -5,
  // not text, which writes S0). The raft's nozzle, or the only one printing, is waited for
  // at its print temperature: its standby is never written.
  void standbyOfANozzleHeldAtStandbyIsChecked_data()
  {
    QTest::addColumn<QByteArray>("secondLine");
    QTest::addColumn<int>("adhesion");
    QTest::addColumn<int>("support");  // placement, on the second cartridge
    QTest::addColumn<bool>("partOnSecond");
    QTest::addColumn<bool>("partOnFirst");
    QTest::addColumn<bool>("refused");
    const int skirt = codeOf(AdhesionType::Skirt), raft = codeOf(AdhesionType::Raft);
    const int everywhere = codeOf(SupportPlacement::Everywhere), none = codeOf(SupportPlacement::None);
    const QByteArray huge("initial_standby_temperature(C): 1000000 0 1000000\n");
    QTest::newRow("skirt and support, 1000000") << huge << skirt << everywhere << false << true << true;
    QTest::newRow("skirt and support, -5")
        << QByteArray("initial_standby_temperature(C): -5 -10 280\n") << skirt << everywhere << false << true << true;
    QTest::newRow("skirt and support, text")
        << QByteArray("initial_standby_temperature(C): abc\n") << skirt << everywhere << false << true << true;
    QTest::newRow("raft and support, 1000000") << huge << raft << everywhere << false << true << false;
    QTest::newRow("skirt named for a part the first layer comes to second, 1000000")
        << huge << skirt << none << true << true << true;
    QTest::newRow("only cartridge printing, 1000000") << huge << skirt << everywhere << true << false << false;
  }

  void standbyOfANozzleHeldAtStandbyIsChecked()
  {
    QFETCH(QByteArray, secondLine);
    QFETCH(int, adhesion);
    QFETCH(int, support);
    QFETCH(bool, partOnSecond);
    QFETCH(bool, partOnFirst);
    QFETCH(bool, refused);
    const MachineData saved = Profile::machineProfile;
    Profile::machineProfile = defaultMachine();
    Profile::machineProfile.extruder_count.value = 2;
    const auto restore = qScopeGuard([&] { Profile::machineProfile = saved; });
    const QString path = write("standby.ini", secondLine);
    std::vector<SliceProfile> profiles(2, defaultProfile());
    QVERIFY(profiles[1].SetProfileDataDefault2(path.toUtf8().constData()));
    SliceProfileForCommon common;
    common.GetCommonProfileFromSliceProfile(&profiles[0]);
    common.platform_adhesion.value = adhesion;
    common.adhesion_cartridge_index.value = 1;
    common.support_placement.value = support;
    common.support_cartridge_index.value = 1;
    const std::vector<bool> models{partOnFirst, partOnSecond};
    const std::vector<bool> used{true, true};
    ProfileCheck::Fault fault;
    const bool usable =
        ProfileCheck::checkSlice(profiles, common, Profile::machineProfile, used, &fault, false, false, models);
    if (!refused) {
      QVERIFY2(usable, qPrintable(fault.message()));
      return;
    }
    QVERIFY(!usable);
    QCOMPARE(fault.key, std::string("initial_standby_temperature"));
    QCOMPARE(fault.cartridge, 1);
    QCOMPARE(fault.file, path);
  }

  // An idle cartridge may be off: only the cartridges the job prints with answer for their
  // print settings; the standby temperatures the start code writes for every nozzle are
  // checked whoever prints.
  void idleCartridgeMayBeOff_data()
  {
    QTest::addColumn<QByteArray>("idleLine");
    QTest::addColumn<bool>("idlePrints");
    QTest::addColumn<QString>("refusedKey");  // empty: the slice goes on
    QTest::newRow("heater off, idle") << QByteArray("print_temperature: 0 0 260\n") << false << "";
    QTest::newRow("heater off, printing") << QByteArray("print_temperature: 0 0 260\n") << true << "print_temperature";
    QTest::newRow("no flow, idle") << QByteArray("filament_flow(%): 0\n") << false << "";
    QTest::newRow("no flow, printing") << QByteArray("filament_flow(%): 0\n") << true << "filament_flow";
    QTest::newRow("speed 0, idle") << QByteArray("printer_speed(mm/s): 0\n") << false << "";
    QTest::newRow("standby at 500, idle")
        << QByteArray("initial_standby_temperature(C): 500\n") << false << "initial_standby_temperature";
    QTest::newRow("negative standby, idle")
        << QByteArray("operating_standby_temperature(C): -5\n") << false << "operating_standby_temperature";
  }

  void idleCartridgeMayBeOff()
  {
    QFETCH(QByteArray, idleLine);
    QFETCH(bool, idlePrints);
    QFETCH(QString, refusedKey);
    const QString path = write("idle.ini", idleLine);
    std::vector<SliceProfile> profiles(2, defaultProfile());
    QVERIFY(profiles[1].SetProfileDataDefault2(path.toUtf8().constData()));
    SliceProfileForCommon common;
    common.GetCommonProfileFromSliceProfile(&profiles[0]);
    ProfileCheck::Fault fault;
    const bool usable = ProfileCheck::checkSlice(profiles, common, defaultMachine(), {true, idlePrints}, &fault);
    if (refusedKey.isEmpty()) {
      QVERIFY2(usable, qPrintable(fault.message()));
      return;
    }
    QVERIFY(!usable);
    QCOMPARE(QString::fromStdString(fault.key), refusedKey);
    QCOMPARE(fault.file, path);
  }

  // A setting the job never reads refuses nothing, and one it reads still does: a model of
  // one cartridge changes no tools (but lowers the bed for its first nozzle), preheats and
  // parks no nozzle and builds no wipe tower;
  // a job in replication or with coloured layers builds no wipe tower but changes tools.
  // The editors' marks (checkSetting) follow the same rule.
  void settingsTheJobNeverReadsRefuseNothing_data()
  {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("cartridges");
    QTest::addColumn<bool>("replication");
    QTest::addColumn<bool>("coloured");
    QTest::addColumn<bool>("refused");
    const QByteArray lines[] = {
        "toolchange_retraction_amount(mm): 150 0 30\n",  "toolchange_retraction_speed(mm/s): 900 1 100\n",
        "toolchange_extra_restart_amount(mm): 99 0 10\n", "toolchange_lowering_bed(mm): 9 0 1\n",
        "preheat_threshold_time(sec): 9999 0 600\n",      "initial_standby_temperature(C): 500 0 280\n",
        "wipe_tower_base_size(mm): 5 9 200\n",
    };
    for (const QByteArray& line : lines) {
      const QByteArray key = line.left(line.indexOf('('));
      const bool tower = key.startsWith("wipe_tower_");
      // The first choice of the only nozzle lowers the bed too.
      const bool lowering = key == "toolchange_lowering_bed";
      QTest::addRow("%s, one cartridge", key.constData()) << line << 1 << false << false << lowering;
      QTest::addRow("%s, two cartridges", key.constData()) << line << 2 << false << false << true;
      QTest::addRow("%s, replication", key.constData()) << line << 2 << true << false << !tower;
      QTest::addRow("%s, coloured layers", key.constData()) << line << 2 << false << true << !tower;
    }
  }

  void settingsTheJobNeverReadsRefuseNothing()
  {
    QFETCH(QByteArray, line);
    QFETCH(int, cartridges);
    QFETCH(bool, replication);
    QFETCH(bool, coloured);
    QFETCH(bool, refused);
    const QString path = write("job.ini", line);
    SliceProfile profile = defaultProfile();
    QVERIFY(profile.SetProfileDataDefault2(path.toUtf8().constData()));
    const std::vector<SliceProfile> profiles(size_t(cartridges), profile);
    SliceProfileForCommon common;
    common.GetCommonProfileFromSliceProfile(profile, nullptr);
    ProfileCheck::Fault fault;
    const bool usable = ProfileCheck::checkSlice(profiles, common, defaultMachine(),
                                                 std::vector<bool>(profiles.size(), true), &fault, replication,
                                                 coloured);
    QCOMPARE(usable, !refused);
    const std::string key = line.left(line.indexOf('(')).toStdString();
    if (refused) QCOMPARE(fault.key, key);
    SliceProfile sliced = profile;
    common.SetSliceProfileDataFromCommon(&sliced);
    const ProfileCheck::Job job(cartridges, replication, coloured);
    QCOMPARE(ProfileCheck::checkSetting(sliced, job, key, &fault), !refused);
    QCOMPARE(ProfileCheck::usedByJob(key, job), refused);
  }

  // A cartridge index the job reads names one of the printer model's cartridges, or the
  // slice stops naming it; a model of one cartridge prints everything with it and reads
  // no index, as no choice reads one it does not make.
  void cartridgeIndexNamesACartridgeOfTheModel_data()
  {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("cartridges");
    QTest::addColumn<int>("choice");  // support placement, or adhesion type
    QTest::addColumn<int>("kind");    // Kind, or passes
    QTest::addColumn<double>("limit");
    const QString support = QStringLiteral("support_cartridge_index");
    const QString adhesion = QStringLiteral("adhesion_cartridge_index");
    QTest::newRow("support on the second, one cartridge") << support << 1 << 1 << 1 << passes << 0.0;
    QTest::newRow("support on a third, two cartridges") << support << 2 << 2 << 1 << int(Kind::NotInList) << 1.0;
    QTest::newRow("support below the first") << support << -1 << 2 << 2 << int(Kind::NotInList) << 1.0;
    QTest::newRow("support on a third, no support") << support << 2 << 2 << 0 << passes << 0.0;
    QTest::newRow("support on the second") << support << 1 << 2 << 1 << passes << 0.0;
    QTest::newRow("adhesion far below the first, raft")
        << adhesion << -1000000 << 2 << 3 << int(Kind::NotInList) << 1.0;
    // A skirt or brim is laid by the cartridge the first layer starts with: the index is
    // not read.
    QTest::newRow("adhesion far below the first, skirt") << adhesion << -1000000 << 2 << 1 << passes << 0.0;
    QTest::newRow("adhesion on a third, brim") << adhesion << 2 << 2 << 2 << passes << 0.0;
    QTest::newRow("adhesion on a third, raft") << adhesion << 2 << 2 << 3 << int(Kind::NotInList) << 1.0;
    QTest::newRow("adhesion on the second, one cartridge") << adhesion << 1 << 1 << 3 << passes << 0.0;
    QTest::newRow("adhesion on a third, no adhesion") << adhesion << 2 << 2 << 0 << passes << 0.0;
  }

  void cartridgeIndexNamesACartridgeOfTheModel()
  {
    QFETCH(QString, key);
    QFETCH(int, index);
    QFETCH(int, cartridges);
    QFETCH(int, choice);
    QFETCH(int, kind);
    QFETCH(double, limit);
    const std::vector<SliceProfile> profiles(size_t(cartridges), defaultProfile());
    SliceProfileForCommon common;
    common.GetCommonProfileFromSliceProfile(profiles.front(), nullptr);
    common.support_placement.value = 0;
    common.platform_adhesion.value = 0;
    if (key == QLatin1String("support_cartridge_index")) {
      common.support_placement.value = choice;
      common.support_cartridge_index.value = index;
    } else {
      common.platform_adhesion.value = choice;
      common.adhesion_cartridge_index.value = index;
    }
    ProfileCheck::Fault fault;
    const bool usable = ProfileCheck::checkSlice(profiles, common, defaultMachine(),
                                                 std::vector<bool>(profiles.size(), true), &fault);
    QCOMPARE(usable, kind == passes);
    SliceProfile sliced = profiles.front();
    common.SetSliceProfileDataFromCommon(&sliced);
    ProfileCheck::Fault editorFault;
    QCOMPARE(ProfileCheck::checkSetting(sliced, ProfileCheck::Job(cartridges), key.toStdString(), &editorFault),
             kind == passes);
    if (usable) return;
    QCOMPARE(QString::fromStdString(fault.key), key);
    QCOMPARE(int(fault.kind), kind);
    QCOMPARE(fault.value, double(index));
    QCOMPARE(fault.limit, limit);
    // Named as the editor names the cartridges, the choices as it lists them.
    const QString value = index >= 0 ? QStringLiteral("Cartridge(%1)").arg(index + 1) : QString::number(index);
    QCOMPARE(fault.message(), QStringLiteral("The setting Cartridge No. (%1) in the current settings is %2, which is "
                                             "none of its choices: Cartridge(1), Cartridge(2). Slicing stopped.")
                                      .arg(key, value) +
                                  mendInSettings);
    // Without editors the codes the file holds, each with its name.
    QCOMPARE(fault.message(false), QStringLiteral("The setting %1 in the current settings is %2, which is none of its "
                                                  "choices: 0 = Cartridge(1), 1 = Cartridge(2). Slicing stopped. "
                                                  "Correct it in that file, or pass a profile with a usable value.")
                                       .arg(key)
                                       .arg(index));
  }

  // A value is refused exactly when a slice of the job reads it: over every entry, every
  // adhesion type and support placement, one cartridge, both, replication and coloured
  // layers, an entry written as no number stops the slice just when the conversion's
  // report for that job names it; and an entry the report leaves out changes neither the
  // engine settings nor the start code's heat-up blocks when its value changes. On two
  // cartridges the adhesion and support go to the second one.
  void refusesExactlyWhatTheJobReads_data()
  {
    QTest::addColumn<int>("cartridges");
    QTest::addColumn<bool>("replication");
    QTest::addColumn<bool>("coloured");
    QTest::addColumn<int>("adhesion");
    QTest::addColumn<int>("support");
    const struct {
      const char* name;
      int cartridges;
      bool replication;
      bool coloured;
    } jobs[] = {{"one cartridge", 1, false, false},
                {"two cartridges", 2, false, false},
                {"replication", 2, true, false},
                {"coloured layers", 2, false, true}};
    const char* adhesions[] = {"none", "skirt", "brim", "raft"};
    for (const auto& job : jobs)
      for (int adhesion = 0; adhesion < 4; ++adhesion)
        for (int support : {0, 1})
          QTest::addRow("%s, %s, support %s", job.name, adhesions[adhesion], support ? "placed" : "none")
              << job.cartridges << job.replication << job.coloured << adhesion << support;
  }

  void refusesExactlyWhatTheJobReads()
  {
    QFETCH(int, cartridges);
    QFETCH(bool, replication);
    QFETCH(bool, coloured);
    QFETCH(int, adhesion);
    QFETCH(int, support);
    const MachineData saved = Profile::machineProfile;
    Profile::machineProfile = defaultMachine();
    Profile::machineProfile.extruder_count.value = cartridges;
    Profile::machineProfile.replication_print_mode.value = replication;
    const auto restore = qScopeGuard([&] { Profile::machineProfile = saved; });
    const ProfileCheck::Job job(cartridges, replication, coloured);
    const auto choices = [&](SliceProfileForCommon* common) {
      common->platform_adhesion.value = adhesion;
      common->support_placement.value = support;
      common->adhesion_cartridge_index.value = cartridges - 1;
      common->support_cartridge_index.value = cartridges - 1;
    };
    // The engine settings and heat-up blocks of a job of these profiles, as bytes.
    const auto converted = [&](std::vector<SliceProfile> profiles, SliceProfileForCommon common) {
      QByteArray bytes;
      for (SliceProfile& profile : profiles) {
        ConfigSettings config;
        ProfileToConfig().ConvertToConfig(&profile, &common, &config);
        for (const auto& [name, member] : config.settingIndex)
          bytes += QByteArray(name) + '=' + QByteArray::number(member(config)) + '\n';
        bytes += QByteArray::fromStdString(config.material + config.preSwitchExtruderCode);
      }
      for (SliceProfile& profile : profiles) common.SetSliceProfileDataFromCommon(&profile);
      const std::vector<bool> used(profiles.size(), true);
      ProfileToConfig converter;
      bytes += QByteArray::fromStdString(converter.GenerateStartTemperatureCode(&profiles, used, {0}) +
                                         converter.GenerateStartTemperatureCode2(&profiles, used, {0}));
      return bytes;
    };

    const std::vector<SliceProfile> fine(size_t(cartridges), defaultProfile());
    SliceProfileForCommon fineCommon;
    fineCommon.GetCommonProfileFromSliceProfile(fine.front(), nullptr);
    choices(&fineCommon);
    SliceProfile sliced = fine.front();
    fineCommon.SetSliceProfileDataFromCommon(&sliced);
    const std::vector<std::string> read = ProfileToConfig::keysRead(sliced, job);
    const QByteArray fineSettings = converted(fine, fineCommon);
    int refusedCount = 0;
    for (const SliceProfile::NumericKey& key : SliceProfile::numericKeys()) {
      const bool reads = std::find(read.begin(), read.end(), key.name) != read.end();
      // The same entry as no number in every cartridge and in the shared values.
      std::vector<SliceProfile> broken = fine;
      for (SliceProfile& profile : broken) {
        char* unread = key.d ? (profile.*key.d).unread : (profile.*key.i).unread;
        if (key.d) (profile.*key.d).value = 0;
        if (key.i) (profile.*key.i).value = 0;
        std::strcpy(unread, "x");
      }
      SliceProfileForCommon common = fineCommon;
      common.GetCommonProfileFromSliceProfile(broken.front(), [&](const std::string& k) { return k == key.name; });
      ProfileCheck::Fault fault;
      const bool usable = ProfileCheck::checkSlice(broken, common, Profile::machineProfile,
                                                   std::vector<bool>(broken.size(), true), &fault, replication,
                                                   coloured);
      // Converted, but laid by nothing in this job: the prints-per-setting table of the
      // engine's tests decides these by the G-code.
      const bool unusedByTheEngine = key.name == "printer_speed" && cartridges == 1 && adhesion == 3 && support == 0;
      if (usable == reads && !(usable && unusedByTheEngine))
        QFAIL(qPrintable(QStringLiteral("%1 is %2 though the job %3 it")
                             .arg(QString::fromStdString(key.name), usable ? "taken" : "refused",
                                  reads ? "reads" : "does not read")));
      if (!usable) {
        QCOMPARE(fault.key, key.name);
        ++refusedCount;
      }
      if (reads || !ProfileCheck::usedByJob(key.name, job)) continue;
      // An entry left out of the report reaches nothing the engine gets, whatever its value.
      std::vector<SliceProfile> changed = fine;
      for (SliceProfile& profile : changed) {
        if (key.d) (profile.*key.d).value = (profile.*key.d).value * 2 + 1.5;
        if (key.i) (profile.*key.i).value = (profile.*key.i).value * 2 + 1;
      }
      SliceProfileForCommon changedCommon = fineCommon;
      changedCommon.GetCommonProfileFromSliceProfile(changed.front(),
                                                     [&](const std::string& k) { return k == key.name; });
      if (converted(changed, changedCommon) != fineSettings)
        QFAIL(qPrintable(QStringLiteral("%1 changes the engine settings but the job is said not to read it")
                             .arg(QString::fromStdString(key.name))));
    }
    QVERIFY(refusedCount > 0);
  }

  // The program's own defaults are values it offers too: a record read from nothing but
  // them (a partial import fills the rest from them) slices.
  void builtInDefaultsPass()
  {
    const QString empty = write("nothing.ini", "");
    SliceProfile profile;
    QVERIFY(profile.SetProfileDataDefault2(empty.toUtf8().constData()));
    SliceProfileForCommon defaults;
    ProfileCheck::Fault fault;
    QVERIFY2(ProfileCheck::checkSlice({profile}, defaults, defaultMachine(), {true}, &fault),
             qPrintable(fault.message()));
    SliceProfileForCommon common;
    common.GetCommonProfileFromSliceProfile(&profile);
    QVERIFY2(ProfileCheck::checkSlice({profile, profile}, common, defaultMachine(), {true, true}, &fault),
             qPrintable(fault.message()));
  }

  // What an editor with so many decimals may offer: the limits on its grid.
  void offeredBoundsFollowTheLimits_data()
  {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("covered");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    const double none = std::numeric_limits<double>::infinity();
    QTest::newRow("print temperature") << "print_temperature" << 0 << true << 150.0 << 400.0;
    QTest::newRow("layer height, 2 decimals") << "layer_height" << 2 << true << 0.01 << 5.0;
    QTest::newRow("layer height, 3 decimals") << "layer_height" << 3 << true << 0.01 << 5.0;
    QTest::newRow("first layer, 2 decimals: 0 and then the floor") << "layer0_thickness" << 2 << true << 0.0 << 5.0;
    QTest::newRow("first layer, 3 decimals: the floor") << "layer0_thickness" << 3 << true << 0.01 << 5.0;
    QTest::newRow("flow above 0, whole numbers") << "filament_flow" << 0 << true << 1.0 << 500.0;
    QTest::newRow("flow above 0, 2 decimals") << "filament_flow" << 2 << true << 0.01 << 500.0;
    QTest::newRow("infill speed: 0 or less is the print speed") << "infill_speed" << 0 << true << -none << 1000.0;
    QTest::newRow("minimal layer time") << "cool_min_layer_time" << 0 << true << 0.0 << 300.0;
    QTest::newRow("filament of at least 1 mm") << "filament_diameter" << 2 << true << 1.0 << 3.5;
    QTest::newRow("a setting no limit covers") << "preheat_threshold_time" << 0 << false << 0.0 << 0.0;
  }

  void offeredBoundsFollowTheLimits()
  {
    QFETCH(QString, key);
    QFETCH(int, decimals);
    QFETCH(bool, covered);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    double low = 0, high = 0;
    QCOMPARE(ProfileCheck::offered(key.toStdString(), decimals, &low, &high), covered);
    if (!covered) return;
    QCOMPARE(low, lowest);
    QCOMPARE(high, highest);
  }

  // Every authored printer model slices: its machine file and each of its profiles.
  void authoredPrinterModelsPass()
  {
    const QDir root(authoredProfileFolder());
    const QStringList models = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY(models.size() >= 2);
    int checked = 0;
    for (const QString& model : models) {
      const QDir folder(root.filePath(model));
      MachineData machine = defaultMachine();
      QVERIFY(MachineProfile().SetMachineDataDefault2(folder.filePath("machine_setting_value.ini").toUtf8().constData(),
                                                      &machine));
      for (const QString& name : folder.entryList({"profile_setting_*.ini"}, QDir::Files)) {
        SliceProfile profile;
        QVERIFY(profile.SetProfileDataDefault2(folder.filePath(name).toUtf8().constData()));
        ProfileCheck::Fault fault;
        QVERIFY2(checkSlice({profile}, machine, &fault), qPrintable(fault.message()));
        ++checked;
      }
    }
    QVERIFY(checked >= 20);
  }

  // One setting answers for itself, as the whole check would for it alone, whatever else
  // the profile breaks first: its range, its limits, and the limit another setting sets.
  void oneSettingAnswersForItself_data()
  {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("kind");  // passes, or the fault's kind
    QTest::addColumn<double>("limit");
    QTest::newRow("layer above the nozzle, found after an earlier fault")
        << "layer_height" << int(Kind::AboveLimit) << 0.4;
    QTest::newRow("the earlier fault itself") << "travel_speed" << int(Kind::AboveLimit) << 1000.0;
    QTest::newRow("outside its written range") << "print_temperature" << int(Kind::OutsideRange) << 0.0;
    QTest::newRow("within its limits") << "printer_speed" << passes << 0.0;
    QTest::newRow("no numeric setting") << "profile_name" << passes << 0.0;
  }
  void oneSettingAnswersForItself()
  {
    QFETCH(QString, key);
    QFETCH(int, kind);
    QFETCH(double, limit);
    SliceProfile profile = defaultProfile();
    profile.layer_height.value = 0.6;
    profile.nozzle_size.value = 0.4;
    profile.travel_speed.value = 2000;
    profile.print_temperature = {160, 240, 250, nullptr, true};
    ProfileCheck::Fault fault;
    QVERIFY(!ProfileCheck::check(profile, 2, &fault));
    QCOMPARE(fault.key, std::string("print_temperature"));
    fault = ProfileCheck::Fault();
    QCOMPARE(ProfileCheck::checkSetting(profile, 2, key.toStdString(), &fault), kind == passes);
    if (kind == passes) return;
    QCOMPARE(fault.key, key.toStdString());
    QCOMPARE(int(fault.kind), kind);
    QCOMPARE(fault.limit, limit);
  }
};

TAVIKP_REGISTER_TEST(ProfileCheckTest);
#include "ProfileCheckTest.moc"
