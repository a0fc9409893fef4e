/*
 * Checks the printer-model folders that ship with the program from three sides: the authored files
 * equal what the program's writers make of the tables below, the installed copy equals the
 * authored files, and the program's readers accept them and write them back unchanged.
 * generatedFiles() turns the tables into a map from relative path to bytes, authoredFiles() reads
 * the same kind of map from the source tree, and the tests compare the two. SaveMachineProfile()
 * and LoadStartEndDefaultCode() work on the global Profile::machineProfile, so code that changes
 * it saves the old value first and puts it back.
 */
#include "common/Generals.h"
#include "common/PathFinder.h"
#include "profile/CustomProfileListReader.h"
#include "profile/MachineData.h"
#include "profile/MachineProfile.h"
#include "profile/Profile.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"
#include "tests/profile/ProfileTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

using namespace tavikp::profiletest;

// The printer-model folders installed beside the program are authored here: every value
// lives in the tables below, and the files under resources/profile/ are what the
// program's own writers make of them. Run this test with TAVIKP_REGENERATE_PROFILES=1
// after changing a value to write the folders anew.
namespace {

// One entry yields four files of its own (machine settings, start and end code, list.ini,
// profile_list.xml) and five per material. TP-100 with two materials comes to 14 files, TP-200
// with four to 24.
struct Model {
  QString folder;  // also the model name printers report
  // One or two: the load test rejects other counts, and the code below treats exactly 2 as a dual
  // machine.
  int cartridges;
  // PLA has to be among them, since the load test looks for it in the machine file of every
  // folder.
  QStringList materials;
  bool webCamera;
  int width, depth, height;  // build volume, mm
  int camDistance;           // mm
};

const std::vector<Model>& models()
{
  // A new row is picked up by the writers and by the expected count at the end, but its files
  // exist only after a regeneration.
  static const std::vector<Model> list = {
      {"TP-100", 1, {"PLA", "ABS"}, false, 210, 200, 195, 420},
      {"TP-200", 2, {"PLA", "ABS", "PVA", "FLEXIBLE"}, true, 230, 200, 190, 450},
  };
  return list;
}

// These names become part of the file names, and the pattern in the load test spells out the same
// four. A new preset has to be added there, in presetProfile() and in standardList(), and it
// changes the count of five files per material.
const QStringList presets = {"normal", "fast", "silent", "fine"};

// The type of the entry picks the overload, so integer arguments for a ProfileDataD entry, such as
// the 30, 50 and 100 for fan_speed_regular, convert to double. Value and limits are not compared
// here; the load test searches the reader's output for "profile error" instead.
void set(ProfileDataD& entry, double value, double min, double max)
{
  entry.value = value;
  entry.setRange(min, max);
}
// Leaves the range as it was. The presets rely on this: the fast layer height of 0.3 keeps the
// limits 0.05 and 0.4 of the factory profile.
void set(ProfileDataD& entry, double value) { entry.value = value; }
void set(ProfileDataI& entry, int value, int min, int max)
{
  entry.value = value;
  entry.setRange(min, max);
}
void set(ProfileDataI& entry, int value) { entry.value = value; }
void set(ProfileDataB& entry, bool value) { entry.value = value; }

// The factory profile of one material: a 0.4 mm nozzle, 0.2 mm layers, 1.75 mm filament.
SliceProfile factoryProfile(const Model& model, const QString& material)
{
  // A second cartridge switches on the standby temperatures, preheating and the wipe tower. The
  // temperatures and sizes that go with them are set on both kinds of machine.
  const bool dual = model.cartridges == 2;
  // The choices below single out ABS and PVA and end with a value for the rest. The print
  // temperature, for example, is 240 for ABS, 215 for PVA and 205 for PLA and FLEXIBLE, which
  // therefore differ in nothing but their name and material.
  const bool abs = material == "ABS";
  const bool pva = material == "PVA";
  // Fields not set below, such as ooze_shield, keep what the constructor gives them, so a changed
  // built-in default can change the generated files.
  SliceProfile p;
  // The standard list shows this name, and the load test looks up the profile name of each key
  // file in that list.
  p.profile_name = material + " Standard";
  // The full material name goes into the file while the file name carries the short one; the load
  // test checks that the two agree.
  p.filament_material = material;
  set(p.layer_height, 0.2, 0.05, 0.4);
  set(p.wall_thickness, 0.8, 0.4, 5);
  set(p.retraction_enable, true);
  set(p.solid_layer_thickness, 0.8, 0.2, 10);
  set(p.fill_density, 20, 0, 100);
  set(p.nozzle_size, 0.4, 0.4, 0.4);
  set(p.printer_speed, pva ? 40 : 50, 10, 150);
  set(p.print_temperature, abs ? 240 : pva ? 215 : 205, 160, 260);
  set(p.print_bed_temperature, abs ? 100 : 60, 0, 110);
  set(p.standby_temperature_enabled, dual);
  set(p.operating_standby_temperature, abs ? 210 : pva ? 185 : 175, 0, 260);
  set(p.initial_standby_temperature, abs ? 180 : pva ? 160 : 150, 0, 260);
  set(p.preheat_enabled, dual);
  set(p.preheat_threshold_time, 30, 0, 300);
  set(p.support_placement, pva ? 2 : 0);
  set(p.support_cartridge_index, 0);
  set(p.support_pattern, pva ? 0 : 1);
  set(p.support_angle, 60, 0, 90);
  set(p.support_fill_rate, pva ? 25 : 20, 0, 100);
  set(p.support_xy_distance, pva ? 0.3 : 0.7, 0, 10);
  set(p.support_z_distance, pva ? 0.1 : 0.2, 0, 5);
  set(p.support_horizontal_expansion, 0.5, 0, 5);
  set(p.support_interface_enabled, pva);
  set(p.support_interface_count, 3, 0, 10);
  set(p.support_interface_pattern, 0);
  set(p.platform_adhesion, abs ? 3 : 2);
  set(p.wipe_tower_enabled, dual);
  set(p.wipe_tower_position, 1);
  set(p.wipe_tower_fill_density, 50, 10, 100);
  set(p.wipe_tower_raft_margin, 8, 0, 999);
  set(p.wipe_tower_base_size, 15, 9, 200);
  set(p.wipe_tower_outer_size, 9, 6, 200);
  set(p.wipe_tower_inner_size, 6, 3, 100);
  set(p.filament_diameter, 1.75, 1.5, 3);
  set(p.filament_flow, 100, 50, 150);
  set(p.retraction_speed, pva ? 30 : 40, 10, 120);
  set(p.retraction_amount, pva ? 4 : 5, 0, 20);
  set(p.retraction_min_travel, 1.5, 0, 10);
  set(p.retraction_combing, 1);
  set(p.retraction_minimal_extrusion, 0.02, 0, 10);
  set(p.retraction_hop, 0, 0, 5);
  set(p.toolchange_retraction_amount, 12, 0, 30);
  set(p.toolchange_retraction_speed, 30, 5, 100);
  set(p.toolchange_lowering_bed, 0.2, 0, 1);
  set(p.toolchange_extra_restart_amount, -0.5, -5, 5);
  set(p.toolchange_extra_restart_speed, 20, 5, 100);
  set(p.layer0_thickness, 0.3, 0, 0.4);
  set(p.layer0_width_factor, 100, 50, 300);
  set(p.object_sink, 0);
  set(p.overlap_dual, 0.15);
  set(p.travel_speed, 150, 50, 300);
  set(p.bottom_layer_speed, 20, 5, 100);
  set(p.infill_speed, 60, 0, 150);
  set(p.solidarea_speed, 40, 0, 150);
  set(p.inset0_speed, 30, 0, 150);
  set(p.insetx_speed, 45, 0, 150);
  set(p.cool_min_layer_time, abs ? 10 : 5, 0, 60);
  set(p.fan_enabled, !abs);
  set(p.skirt_line_count, 2, 0, 999);
  set(p.skirt_gap, 3, 0, 999);
  set(p.skirt_minimal_length, 150, 0, 999);
  set(p.fan_full_height, 0.6, 0, 10);
  set(p.fan_speed_regular, abs ? 30 : pva ? 50 : 100, 0, 100);
  set(p.fan_speed_max, abs ? 50 : 100, 0, 100);
  set(p.cool_min_feedrate, 10, 0, 100);
  set(p.cool_head_lift, false);
  set(p.solid_top, true);
  set(p.solid_bottom, true);
  set(p.skin_outline, false);
  set(p.skin_type, 0);
  set(p.infill_before_wall, false);
  set(p.infill_overlap, 15, 0, 100);
  set(p.infill_pattern, 0);
  set(p.spiralize, false);
  set(p.simple_mode, false);
  set(p.brim_line_count, abs ? 15 : 10, 0, 999);
  set(p.adhesion_cartridge_index, 0);
  set(p.raft_margin, 3, 0, 999);
  set(p.raft_line_spacing, 1, 0.1, 999);
  set(p.raft_airgap_all, 0, 0, 0.4);
  set(p.raft_airgap_layer0, 0.25, 0, 0.4);
  set(p.raft_inset_enabled, true);
  set(p.raft_inset_offset, 0.5, 0, 1);
  set(p.raft_temperature_control, abs);
  set(p.raft_incline_enabled, false);
  set(p.raft_base_thickness, 0.3, 0, 0.4);
  set(p.raft_base_linewidth, 1, 0, 5);
  set(p.raft_base_speed, 15, 5, 100);
  set(p.raft_interface_thickness, 0.27, 0, 0.4);
  set(p.raft_interface_linewidth, 0.4, 0, 5);
  set(p.raft_interface_speed, 25, 5, 100);
  set(p.raft_surface_layers, 2, 0, 10);
  set(p.raft_surface_thickness, 0.2, 0, 0.4);
  set(p.raft_surface_linewidth, 0.4, 0, 5);
  set(p.raft_surface_speed, 40, 5, 100);
  set(p.fix_horrible_union_all_type_a, true);
  set(p.fix_horrible_union_all_type_b, false);
  set(p.fix_horrible_use_open_bits, false);
  set(p.fix_horrible_extensive_stitching, false);
  return p;
}

// An easy-mode preset: "normal" is the factory profile itself.
SliceProfile presetProfile(const Model& model, const QString& material, const QString& preset)
{
  // Starting from the factory profile keeps its ranges and leaves settings that a preset does not
  // mention, the temperatures among them, at their factory values.
  SliceProfile p = factoryProfile(model, material);
  if (preset == "fast") {
    // A preset with changed values takes a name of its own, because the names in the standard list
    // must be unique.
    p.profile_name = material + " Fast";
    set(p.layer_height, 0.3);
    set(p.fill_density, 15);
    set(p.printer_speed, 70);
    set(p.infill_speed, 80);
    set(p.solidarea_speed, 55);
    set(p.inset0_speed, 45);
    set(p.insetx_speed, 60);
    set(p.travel_speed, 180);
  } else if (preset == "silent") {
    // The cap on the fan lowers values but does not raise them: PLA goes from 100 to 70, while ABS
    // keeps its 30 and 50. PVA keeps its regular 50 and has its maximum cut from 100 to 70.
    p.profile_name = material + " Silent";
    set(p.printer_speed, 35);
    set(p.infill_speed, 40);
    set(p.solidarea_speed, 30);
    set(p.inset0_speed, 25);
    set(p.insetx_speed, 30);
    set(p.travel_speed, 100);
    set(p.fan_speed_regular, std::min(p.fan_speed_regular.value, 70.0));
    set(p.fan_speed_max, std::min(p.fan_speed_max.value, 70.0));
  } else if (preset == "fine") {
    // Thinner layers need more of them for a solid skin: 1 mm is ten layers of 0.1 mm, where the
    // factory 0.8 mm is four layers of 0.2 mm.
    p.profile_name = material + " Fine";
    set(p.layer_height, 0.1);
    set(p.solid_layer_thickness, 1);
    set(p.printer_speed, 40);
    set(p.infill_speed, 45);
    set(p.solidarea_speed, 30);
    set(p.inset0_speed, 25);
    set(p.insetx_speed, 35);
  }
  return p;
}

// Fills a local record and leaves the global one alone; generatedFiles() assigns the result to
// Profile::machineProfile when it is time to save.
MachineData machine(const Model& model)
{
  const bool dual = model.cartridges == 2;
  MachineData m;
  // Both names equal the folder; the load test compares machine_model with the folder the file was
  // read from.
  m.machine_model = model.folder;
  m.group_model = model.folder;
  set(m.machine_width, model.width);
  set(m.machine_depth, model.depth);
  set(m.machine_height, model.height);
  set(m.machine_width_offset, 0);
  set(m.machine_depth_offset, 0);
  set(m.machine_shape, 0);
  set(m.machine_center_is_zero, false);
  set(m.machine_max_feedrate_X, 300);
  set(m.machine_max_feedrate_Y, 300);
  set(m.machine_max_feedrate_Z, 12);
  set(m.machine_max_feedrate_E, 40);
  set(m.machine_min_feedrate, 0.01);
  set(m.machine_acceleration, 1500);
  set(m.machine_max_acceleration_X, 2000);
  set(m.machine_max_acceleration_Y, 2000);
  set(m.machine_max_acceleration_Z, 100);
  set(m.machine_max_acceleration_E, 5000);
  set(m.machine_max_jerk_XY, 10);
  set(m.machine_max_jerk_Z, 0.4);
  set(m.machine_max_jerk_E, 5);
  set(m.has_heated_bed, true);
  set(m.auto_center, false);
  set(m.extruder_count, model.cartridges);
  // TP-200 gives "PLA_ABS_PVA_FLEXIBLE". The load test reads the materials back through
  // material_list, which must hold PLA and no empty entry.
  m.available_materials = model.materials.join('_');
  set(m.cooling_control_enabled, true);
  set(m.fan_speed_low_limit_value, 3);
  set(m.material_selection_enabled, true);
  set(m.raft_base_fan_control_enabled, dual);
  set(m.raft_base_retraction_amount, -6, -10, 0);
  set(m.raft_base_pathLengthLimit_enabled, false);
  set(m.restrict_frontUpperRegion_enabled, false);
  set(m.restrict_rearQuadRegion_enabled, dual);
  set(m.startcode_Z_leveling, 3, 0, 10);
  set(m.startcode_Z_offsetFuction_value, -0.15, -1, 1);
  set(m.default_cam_distance, model.camDistance);
  set(m.thumbnail_image_width, 300);
  set(m.thumbnail_image_height, 360);
  set(m.company, 0);
  set(m.has_web_camera, model.webCamera);
  set(m.gcode_flavor, 0);
  return m;
}

// Runs while the heaters warm up, before the program's own wait for them.
QByteArray startCode(const Model&)
{
  // The text has to end with a newline, because the ";[END CODE]" marker is appended directly to
  // it. The load test also expects G28 in it.
  return "G21\t\t;metric values\n"
         "G90\t\t;absolute positioning\n"
         "M82\t\t;absolute extrusion\n"
         "M107\t\t;fan off\n"
         "G28\t\t;home all axes\n"
         "G92 E0\t\t;zero the extruded length\n";
}

// Switches the nozzle heaters off by tool number on a machine with several cartridges, and without
// a tool number on one with a single cartridge.
QByteArray endCode(const Model& model)
{
  QByteArray heaters;
  if (model.cartridges == 1) heaters = "M104 S0\t\t;nozzle heater off\n";
  // T counts from 0 and the remark from 1, so two cartridges give T0 with "nozzle 1" and T1 with
  // "nozzle 2". The first condition keeps a single cartridge, already handled above, out of the
  // loop.
  for (int t = 0; model.cartridges > 1 && t < model.cartridges; ++t)
    heaters += QString("M104 T%1 S0\t\t;nozzle %2 heater off\n").arg(t).arg(t + 1).toLatin1();
  // G91 makes the lift 10 mm from wherever the print ended instead of a move to height 10. G90
  // then restores absolute positioning before the head is parked.
  return heaters +
         "M140 S0\t\t;bed heater off\n"
         "M107\t\t;fan off\n"
         "G91\t\t;relative positioning\n"
         "G1 E-2 F300\t;retract the filament\n"
         "G1 Z10 F1200\t;lift the nozzle\n"
         "G90\t\t;absolute positioning\n"
         "G28 X0 Y0\t;park the head\n"
         "M84\t\t;motors off\n";
}

QString factoryFile(const QString& material)
{
  return "profile_setting_value_" + Generals::getMaterialShortName(material) + ".ini";
}

// The load test builds the same names by hand and also matches them against a pattern, so a change
// here has to be made there too.
QString presetFile(const QString& preset, const QString& material)
{
  return "profile_setting_easy_" + preset + "_" + Generals::getMaterialShortName(material) + ".ini";
}

// The standard list: every factory profile and every preset that is not the factory
// profile, visible, under the name its file carries.
QByteArray standardList(const Model& model)
{
  // Building the list through the DOM leaves the escaping of special characters to Qt. The result
  // is compared byte for byte with the authored file.
  QDomDocument document;
  document.appendChild(document.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"utf-8\""));
  QDomElement root = document.createElement("profiles");
  document.appendChild(root);
  QDomElement group = document.createElement("standard");
  root.appendChild(group);
  // QDomElement is a handle to a shared node, so the children added to entry end up in the element
  // that is appended to the group.
  auto add = [&](const SliceProfile& profile, const QString& description, const QString& file) {
    QDomElement entry = document.createElement("profile");
    // This is the order of the child elements in the file, and it counts in the byte comparison.
    const std::pair<const char*, QString> values[] = {
        {"name", profile.profile_name}, {"description", description}, {"fileLocation", file}, {"visible", "Y"}};
    for (const auto& [tag, text] : values) {
      QDomElement element = document.createElement(tag);
      element.appendChild(document.createTextNode(text));
      entry.appendChild(element);
    }
    group.appendChild(entry);
  };
  // Four entries per material: 8 for TP-100 and 16 for TP-200. Listing "normal" as well would put
  // the "Standard" name in twice, which the load test rejects.
  for (const QString& material : model.materials) {
    add(factoryProfile(model, material), material + ", 0.2 mm layers, balanced speed and quality",
        factoryFile(material));
    // The layer heights in these descriptions are plain text and have to follow presetProfile() by
    // hand.
    const std::pair<const char*, const char*> others[] = {{"fast", "0.3 mm layers, fast print"},
                                                          {"silent", "0.2 mm layers, quiet and slow"},
                                                          {"fine", "0.1 mm layers, fine detail"}};
    for (const auto& [preset, description] : others)
      add(presetProfile(model, material, preset), material + ", " + description, presetFile(preset, material));
  }
  return document.toByteArray(1);
}

// Every file of every model folder, by path relative to the profile folder.
std::map<QString, QByteArray> generatedFiles(const QString& scratch)
{
  // Sorted by path, so that its names can be compared in order with those from authoredFiles().
  std::map<QString, QByteArray> files;
  // SaveMachineProfile() takes its data from the global record, so the record is replaced for each
  // model and restored after the loop.
  const MachineData previous = Profile::machineProfile;
  for (const Model& model : models()) {
    const QString base = model.folder + "/";
    // The writer takes a file path, so the bytes make a detour through the scratch folder. One
    // file name serves all profiles, because its content is read before the next one is written.
    auto keyFile = [&](SliceProfile profile, const QString& name) {
      const QString path = scratch + "/key.ini";
      profile.SaveSliceProfile(path.toUtf8().constData());
      files[base + name] = readFile(path);
    };
    for (const QString& material : model.materials) {
      // The "normal" preset in the loop below repeats this content under its own file name.
      keyFile(factoryProfile(model, material), factoryFile(material));
      for (const QString& preset : presets)
        keyFile(presetProfile(model, material, preset), presetFile(preset, material));
    }
    Profile::machineProfile = machine(model);
    const QString machinePath = scratch + "/machine.ini";
    MachineProfile().SaveMachineProfile(machinePath.toUtf8().constData());
    // The writer leaves out the two names, which the reader takes from any line.
    files[base + "machine_setting_value.ini"] = "machine_model: " + model.folder.toUtf8() +
                                                "\ngroup_model: " + model.folder.toUtf8() + "\n" +
                                                readFile(machinePath);
    // Each marker stands on a line of its own. The load test puts the file together again from
    // both markers and the two loaded codes.
    files[base + "profile_start_end_code.ini"] =
        ";[START CODE]\n" + startCode(model) + ";[END CODE]\n" + endCode(model);
    // The bare folder name has a line to itself because the load test looks for it as a whole
    // line.
    files[base + "list.ini"] = model.folder.toUtf8() + "\nTarvel " + model.folder.toUtf8() + "\n";
    files[base + "profile_list.xml"] = standardList(model);
  }
  Profile::machineProfile = previous;
  return files;
}

std::map<QString, QByteArray> authoredFiles()
{
  std::map<QString, QByteArray> files;
  const QDir root(authoredProfileFolder());
  // Hidden files are included so that a stray one shows up as an unexpected name.
  QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    // The relative path, such as "TP-100/list.ini", has the same form as the keys of
    // generatedFiles().
    files[root.relativeFilePath(path)] = readFile(path);
  }
  return files;
}

// The keys of a file in the order of its lines: each line's text before its first colon.
QStringList keysOf(const QByteArray& content)
{
  // A list and not a set, so that comparing two of them also catches a repeated key or a changed
  // order.
  QStringList keys;
  // The split leaves an empty piece after the final newline, which is skipped.
  for (const QByteArray& line : content.split('\n'))
    if (!line.isEmpty()) keys << QString::fromUtf8(line.left(line.indexOf(':')));
  return keys;
}

// The caller takes the keys from this as the reference for the key files; the values do not matter
// to it.
QByteArray defaultCartridgeFile(const QString& scratch)
{
  SliceProfile profile;
  profile.SaveSliceProfile((scratch + "/default.ini").toUtf8().constData());
  return readFile(scratch + "/default.ini");
}

// The machine writer does not write these two names, so they are dropped from an authored file
// before it is compared with the writer's output.
QByteArray withoutNameLines(QByteArray content)
{
  QByteArray result;
  for (const QByteArray& line : content.split('\n'))
    if (!line.startsWith("machine_model:") && !line.startsWith("group_model:")) result += line + '\n';
  // The loop also adds a newline to the empty piece that the split leaves after the final one. "a:
  // 1\n" becomes "a: 1\n\n", so one byte is cut off to get the original ending back.
  return result.left(result.size() - 1);
}

}  // namespace

// Qt Test runs initTestCase() first, so a regeneration is finished before the other slots read the
// authored files. The slots share one scratch folder.
class ProfileResourcesTest : public QObject {
  Q_OBJECT

private:
  QTemporaryDir scratch;

private slots:
  void initTestCase()
  {
    openLog();
    // If this fails, Qt Test skips the remaining tests, which need the folder.
    QVERIFY(scratch.isValid());
    // Being set is enough: an empty value or 0 starts the regeneration as well.
    if (qEnvironmentVariableIsSet("TAVIKP_REGENERATE_PROFILES")) {
      for (const auto& [name, bytes] : generatedFiles(scratch.path())) {
        const QString path = authoredProfileFolder() + "/" + name;
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // Files are written or overwritten but not removed, so those of a model or material taken
        // out of the tables must be deleted by hand before the name comparison passes.
        QVERIFY(writeFile(path, bytes));
      }
    }
  }

  void authoredFilesAreWhatTheWritersMake()
  {
    const std::map<QString, QByteArray> generated = generatedFiles(scratch.path());
    const std::map<QString, QByteArray> authored = authoredFiles();
    QStringList generatedNames, authoredNames;
    for (const auto& file : generated) generatedNames << file.first;
    for (const auto& file : authored) authoredNames << file.first;
    // The names are compared first, which guarantees that authored.at(name) finds an entry in the
    // loop that follows.
    QCOMPARE(authoredNames, generatedNames);
    for (const auto& [name, bytes] : generated) QVERIFY2(authored.at(name) == bytes, qPrintable(name));
  }

  void installedCopyMatchesTheSources()
  {
    const std::map<QString, QByteArray> authored = authoredFiles();
    const QString installed = PathFinder::PathInApplicationOwnDirectory("profile") + "/";
    // A missing installed file reads as empty bytes and so differs, while additional installed
    // files are not noticed. Regeneration writes to the source tree, so after a changed value the
    // installed copy must be refreshed too.
    for (const auto& [name, bytes] : authored) QVERIFY2(readFile(installed + name) == bytes, qPrintable(name));
  }

  void everyAuthoredFileLoadsWithNoUnknownOrMissingKey()
  {
    const QStringList cartridgeKeys = keysOf(defaultCartridgeFile(scratch.path()));
    const QString root = authoredProfileFolder();
    const QStringList folders = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Guards against a loop that passes because it found nothing to check.
    QVERIFY(folders.size() >= 2);
    // Group 1 is "value" or an easy preset, group 2 the preset name and group 3 the short name of
    // the material, which is used further down.
    const QRegularExpression keyFileName("^profile_setting_(value|easy_(normal|fast|silent|fine))_([A-Z+]+)\\.ini$");

    for (const QString& folder : folders) {
      const QString dir = root + "/" + folder + "/";
      // Shrinks as the checks go on: a file that has been dealt with is removed, so what remains
      // for the last loop must be key files.
      QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden);

      // The machine file: every key the writer writes, once, plus the two names.
      const QByteArray machineFile = readFile(dir + "machine_setting_value.ini");
      QStringList expectedMachineKeys = {"machine_model", "group_model"};
      {
        const MachineData previous = Profile::machineProfile;
        // Default data is enough here, because the keys are wanted and not the values.
        Profile::machineProfile = MachineData();
        MachineProfile().SaveMachineProfile((scratch.path() + "/keys.ini").toUtf8().constData());
        Profile::machineProfile = previous;
        expectedMachineKeys += keysOf(readFile(scratch.path() + "/keys.ini"));
      }
      QCOMPARE(keysOf(machineFile), expectedMachineKeys);
      MachineData data;
      StdoutCapture quiet;
      QVERIFY(MachineProfile().SetMachineDataDefault2((dir + "machine_setting_value.ini").toUtf8().constData(), &data));
      // Ends the capture, so that later failure messages reach the real output.
      quiet.text();
      QCOMPARE(data.machine_model, folder);
      QVERIFY(data.extruder_count.value >= 1 && data.extruder_count.value <= 2);
      QVERIFY(data.material_list.contains("PLA"));
      QVERIFY(!data.material_list.contains(""));
      files.removeAll("machine_setting_value.ini");

      // The start and end code: both markers, and both codes.
      const MachineData previous = Profile::machineProfile;
      MachineProfile().LoadStartEndDefaultCode((dir + "profile_start_end_code.ini").toUtf8().constData());
      const QByteArray start = QByteArray::fromStdString(Profile::machineProfile.start_code);
      const QByteArray end = QByteArray::fromStdString(Profile::machineProfile.end_code);
      // Restored before the checks, since a failing QVERIFY leaves the function at once.
      Profile::machineProfile = previous;
      QVERIFY2(start.contains("G28") && end.contains("M104"), qPrintable(folder));
      // Joining the parts must give the file byte for byte, so the reader has to keep line endings
      // and the remarks behind the commands.
      QCOMPARE(";[START CODE]\n" + start + ";[END CODE]\n" + end, readFile(dir + "profile_start_end_code.ini"));
      files.removeAll("profile_start_end_code.ini");

      // list.ini names the model as printers report it.
      const QList<QByteArray> names = readFile(dir + "list.ini").trimmed().split('\n');
      QVERIFY(names.contains(folder.toUtf8()));
      // trimmed() has removed the final newline, so an empty entry here means a blank line between
      // names.
      QVERIFY(!names.contains(QByteArray()));
      files.removeAll("list.ini");

      // The standard list: names unique, every file there and inside the folder.
      QDomDocument list;
      QVERIFY(list.setContent(readFile(dir + "profile_list.xml")));
      const std::vector<Generals::ProfileList> entries =
          CustomProfileListReader::getProfileList(list.documentElement(), true, true);
      QSet<QString> listed;
      for (const Generals::ProfileList& entry : entries) {
        QVERIFY2(!listed.contains(entry.name), qPrintable(entry.name));
        listed.insert(entry.name);
        QVERIFY2(CustomProfileListReader::isInsideFolder(entry.fileLocation), qPrintable(entry.fileLocation));
        QVERIFY2(QFileInfo(dir + entry.fileLocation).isFile(), qPrintable(entry.fileLocation));
      }
      files.removeAll("profile_list.xml");

      // A factory profile and the four presets for every material.
      for (const QString& material : data.material_list) {
        const QString shortName = Generals::getMaterialShortName(material);
        QVERIFY2(files.contains("profile_setting_value_" + shortName + ".ini"), qPrintable(folder + " " + material));
        for (const QString& preset : presets)
          QVERIFY2(files.contains("profile_setting_easy_" + preset + "_" + shortName + ".ini"),
                   qPrintable(folder + " " + material + " " + preset));
      }

      // Every key file: exactly the writer's keys, values inside their ranges, a listed
      // standard name and the material of its file name.
      for (const QString& file : files) {
        const QRegularExpressionMatch match = keyFileName.match(file);
        QVERIFY2(match.hasMatch(), qPrintable("unexpected file " + folder + "/" + file));
        // Equal lists mean the same keys, as often and in the same order as the writer puts them
        // out.
        QCOMPARE(keysOf(readFile(dir + file)), cartridgeKeys);
        SliceProfile profile;
        SliceProfileForCommon common;
        // Set for both reads and emptied afterwards, so that the folder name does not carry over
        // to later code.
        Profile::params[1] = folder;
        StdoutCapture capture;
        QVERIFY(profile.SetProfileDataDefault2((dir + file).toUtf8().constData()));
        QVERIFY(common.SetProfileDataDefault2((dir + file).toUtf8().constData()));
        const QByteArray output = capture.text();
        Profile::params[1].clear();
        QVERIFY2(!output.contains("profile error"), qPrintable(file + ": " + output));
        QCOMPARE(Generals::getMaterialShortName(profile.filament_material), match.captured(3));
        QVERIFY2(data.material_list.contains(profile.filament_material), qPrintable(file));
        // The "normal" files pass because they carry the name of the factory profile, which is
        // listed.
        QVERIFY2(listed.contains(profile.profile_name), qPrintable(file));
        QVERIFY2(!profile.custom_profile, qPrintable(file));
      }
    }
  }

  void authoredFilesReadAndWriteBackUnchanged_data() { addLocaleRows(); }

  void authoredFilesReadAndWriteBackUnchanged()
  {
    QFETCH(QByteArray, locale);
    tavikp::test::ScopedLocale scoped(locale.constData());
    // A locale that is not installed fails the row instead of skipping it.
    QVERIFY2(scoped.available(), locale.constData());
    const QString out = scratch.path() + "/out.ini";
    const QByteArray outPath = out.toUtf8();
    // Counts the files that went through a round trip, so that a wrong name filter cannot pass by
    // checking none.
    int checked = 0;
    for (const auto& [name, bytes] : authoredFiles()) {
      const QByteArray path = (authoredProfileFolder() + "/" + name).toUtf8();
      StdoutCapture quiet;
      if (name.endsWith("/machine_setting_value.ini")) {
        const MachineData previous = Profile::machineProfile;
        // Starting from default data, a value that the reader did not take over is written as the
        // default and shows up wherever the authored value is another.
        Profile::machineProfile = MachineData();
        QVERIFY(MachineProfile().SetMachineDataDefault2(path.constData(), &Profile::machineProfile));
        MachineProfile().SaveMachineProfile(outPath.constData());
        Profile::machineProfile = previous;
        QVERIFY2(readFile(out) == withoutNameLines(bytes), qPrintable(name));
        ++checked;
      } else if (name.contains("/profile_setting_")) {
        SliceProfile profile;
        QVERIFY(profile.SetProfileDataDefault2(path.constData()));
        profile.SaveSliceProfile(outPath.constData());
        QVERIFY2(readFile(out) == bytes, qPrintable(name));
        // The common keys read from it are written exactly as the cartridge file has them.
        SliceProfileForCommon common;
        QVERIFY(common.SetProfileDataDefault2(path.constData()));
        common.SaveSliceProfile(outPath.constData());
        // Lines are looked up one at a time, so their order is not compared. The empty piece after
        // the last newline becomes a lone newline, which the file contains.
        for (const QByteArray& line : readFile(out).split('\n'))
          QVERIFY2(bytes.contains(line + '\n'), qPrintable(name + ": " + line));
        ++checked;
      }
    }
    // Per model its machine file, and per material its factory file and four presets.
    int expected = 0;
    // TP-100 gives 1 + 5 × 2 = 11 and TP-200 gives 1 + 5 × 4 = 21, together 32.
    for (const Model& model : models()) expected += 1 + 5 * static_cast<int>(model.materials.size());
    QCOMPARE(checked, expected);
  }
};

TAVIKP_REGISTER_TEST(ProfileResourcesTest);
#include "ProfileResourcesTest.moc"
