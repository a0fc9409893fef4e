/*
 * Builds the comment lines of a G-code file's header as plain strings; the functions share no
 * state, and each returns a finished text. A cartridge's settings run through ProfileBlock, whose
 * methods append one line each to a single growing string, so the order of the calls is the order
 * of the lines in the file. Free text such as the application name, the filament material and the
 * model's name is flattened to one line or Base64-encoded first, because a G-code comment ends at
 * its line break.
 */
#include "engine/GCodeHeaderText.h"

#include "common/AppInfo.h"
#include "common/CLocale.h"
#include "common/Utilities.h"
#include "common/Version.h"

#include <QByteArray>

#include <algorithm>

namespace {

// Collects one cartridge's settings, with one method per kind of profile entry. The labels bring
// their own leading ";" and trailing " : ", and the methods add just the value and the line break,
// so a label without its ";" would turn the setting into a G-code line.
class ProfileBlock {
public:
  // Holds the heading first, then grows by one line per call; currentProfileOutput returns it as
  // it stands.
  std::string text;

  // "%f" writes six decimals, so 0.2 becomes "0.200000". std::to_string would not do for a real
  // number: its decimal point follows the program's locale and could become a comma.
  void real(const char* label, const ProfileDataD& entry) { text += label + formatC(128, "%f", entry.value) + '\n'; }
  void integer(const char* label, const ProfileDataI& entry) { text += label + std::to_string(entry.value) + '\n'; }
  void flag(const char* label, const ProfileDataB& entry)
  {
    // The label is made a std::string first because two character pointers cannot be added.
    text += std::string(label) + (entry.value ? "1\n" : "0\n");
  }
  // A text from a profile: a line break inside it would end the comment and put the
  // rest into the G-code.
  void words(const char* label, const QString& value) { text += label + Utilities::OneLine(value) + '\n'; }
};

}  // namespace

std::string GCodeHeaderText::currentVersionOutput()
{
  // The leading line break closes whatever line came before, so that the ";" starts its own.
  // TAVIKP_VERSION is joined to its neighbours as adjacent string literals and so has to be a
  // literal itself, not a variable.
  return "\n;" + Utilities::OneLine(AppInfo::getAppName()) + " Version : " TAVIKP_VERSION "\n\n";
}

int GCodeHeaderText::getUsedCountFromCartridgeState(std::vector<bool> state)
{
  // The flags true, false, true give 2; an empty state gives 0.
  return static_cast<int>(std::count(state.begin(), state.end(), true));
}

std::string GCodeHeaderText::getTFstringFromCartridgeState(std::vector<bool> state)
{
  std::string text;
  for (std::size_t i = 0; i < state.size(); ++i) {
    // The colon goes before each flag but the first, so none trails: true, false, true gives
    // "T:F:T", and an empty state gives an empty text.
    if (i > 0) text += ':';
    text += state[i] ? 'T' : 'F';
  }
  return text;
}

// Values are written as stored, without range checks or conversion. The numbers in a label's
// parentheses are the legend for the value behind it, so renumbering a setting's choices means
// changing its label too. A new setting takes one call here, to the method that matches its
// ProfileData type.
std::string GCodeHeaderText::currentProfileOutput(SliceProfile p, int cartridgeIndex)
{
  ProfileBlock b;
  // The index goes in unshifted, so cartridge 0 is headed "<0>".
  b.text = "\n;[Cartridge_Number] : <" + std::to_string(cartridgeIndex) + ">\n;" + std::string(41, '-') + '\n';
  b.real(";Layer_Height(mm) : ", p.layer_height);
  b.real(";Wall_Thickness(mm) : ", p.wall_thickness);
  b.flag(";Retraction_Enabled(0=Off,1=On) : ", p.retraction_enable);
  b.real(";Bottom/Top_Thickness(mm) : ", p.solid_layer_thickness);
  b.real(";Fill_Density(%) : ", p.fill_density);
  b.real(";Nozzle_Size(mm) : ", p.nozzle_size);
  b.real(";Print_Speed(mm/s) : ", p.printer_speed);
  b.real(";Temperature_Nozzle(C) : ", p.print_temperature);
  b.real(";Temperature_Bed(C) : ", p.print_bed_temperature);
  b.flag(";Standby_Temperature_Enabled(0=False,1=True) : ", p.standby_temperature_enabled);
  b.real(";Standby_Temperature_Operating(C) : ", p.operating_standby_temperature);
  b.real(";Standby_Temperature_Initial(C) : ", p.initial_standby_temperature);
  b.flag(";Preheat_Enabled(0=False,1=True) : ", p.preheat_enabled);
  b.real(";Preheat_Threshold_Time(sec) : ", p.preheat_threshold_time);
  b.integer(";Support_Cartridge_Index : ", p.support_cartridge_index);
  b.integer(";Support_Placement(0=None,1=Touching_buildplate,2=Everywhere) : ", p.support_placement);
  b.integer(";Support_Pattern(0=Grid,1=Line,2=Zigzag) : ", p.support_pattern);
  b.real(";Support_Overhang_Angle(deg) : ", p.support_angle);
  b.integer(";Support_Fill_Amount(%) : ", p.support_fill_rate);
  b.real(";Support_Distance_X/Y(mm) : ", p.support_xy_distance);
  b.real(";Support_Distance_Z(mm) : ", p.support_z_distance);
  b.real(";Support_Horizontal_Expansion(mm) : ", p.support_horizontal_expansion);
  b.flag(";Support_Interface(0=Off,1=On) : ", p.support_interface_enabled);
  // This count is a real entry, so 2 is written as "2.000000", and whatever reads the line has to
  // accept decimals. The same holds for Raft_Surface_Layers_Amount.
  b.real(";Support_Interface_Count : ", p.support_interface_count);
  b.integer(";Support_Interface_Pattern(0=Line,1=Concentric) : ", p.support_interface_pattern);
  b.flag(";Wipe_Tower_Enabled(0=False,1=True) : ", p.wipe_tower_enabled);
  b.integer(";Wipe_Tower_Position : ", p.wipe_tower_position);
  b.real(";Wipe_Tower_Fill_Density(%) : ", p.wipe_tower_fill_density);
  b.real(";Wipe_Tower_Raft_Margin(mm) : ", p.wipe_tower_raft_margin);
  b.real(";Wipe_Tower_Base_Size(mm) : ", p.wipe_tower_base_size);
  b.integer(";Wipe_Tower_Outer_Cartridge_Index : ", p.wipe_tower_outer_cartridge_index);
  b.real(";Wipe_Tower_Outer_Size(mm) : ", p.wipe_tower_outer_size);
  b.integer(";Wipe_Tower_Inner_Cartridge_Index : ", p.wipe_tower_inner_cartridge_index);
  b.real(";Wipe_Tower_Inner_Size(mm) : ", p.wipe_tower_inner_size);
  // The only free text among the settings, hence the only one that goes through words.
  b.words(";Filament_Material : ", p.filament_material);
  b.real(";Filament_Diameter(mm) : ", p.filament_diameter);
  b.real(";Filament_Flow_Compensation(%) : ", p.filament_flow);
  b.real(";Bottom_Layer_Thickness(mm) : ", p.layer0_thickness);
  b.real(";Bottom_Layer_Line_Width(%) : ", p.layer0_width_factor);
  b.real(";Speed_Travel(mm/s) : ", p.travel_speed);
  b.real(";Speed_First_Layer(mm/s) : ", p.bottom_layer_speed);
  b.real(";Speed_Infill(mm/s) : ", p.infill_speed);
  b.real(";Speed_Top/Bottom(mm/s) : ", p.solidarea_speed);
  b.real(";Speed_Outer_Wall(mm/s) : ", p.inset0_speed);
  b.real(";Speed_Inner_Wall(mm/s) : ", p.insetx_speed);
  b.real(";Cooling_Minimal_Layer_Time(sec) : ", p.cool_min_layer_time);
  b.flag(";Cooling_Enable_Cooling_Fan(0=Off,1=On) : ", p.fan_enabled);
  b.real(";Cooling_Fan_Full_On_at_Height(mm) : ", p.fan_full_height);
  b.real(";Cooling_Regular_Fan_Speed(%) : ", p.fan_speed_regular);
  b.real(";Cooling_Maximum_Fan_Speed(%) : ", p.fan_speed_max);
  b.real(";Cooling_Minimum_Speed(mm/s) : ", p.cool_min_feedrate);
  b.flag(";Cooling_Lowering_Bed(0=Off,1=On) : ", p.cool_head_lift);
  // Just the number is written after the legend: a concentric infill ends the line with " : 3".
  b.integer(";Infill_Pattern(0=Automatic,1=Grid,2=Lines,3=Concentric,4=Crystal(I),5=Crystal(II)) : ", p.infill_pattern);
  b.integer(";Infill_OVerlap(%) : ", p.infill_overlap);
  b.flag(";Infill_Solid_Top(0=Off,1=On) : ", p.solid_top);
  b.flag(";Infill_Solid_Bottom(0=Off,1=On) : ", p.solid_bottom);
  b.flag(";Infill_Before_Wall(0=Off,1=On) : ", p.infill_before_wall);
  b.flag(";Skin_Outline(0=Off,1=On) : ", p.skin_outline);
  b.integer(";Skin_Type(0=Line,1=Concentric) : ", p.skin_type);
  b.integer(";Bed_Adhesion_Type(0=None,1=Skirt,2=Brim,3=Raft) : ", p.platform_adhesion);
  b.integer(";Brim_Line_Amount : ", p.brim_line_count);
  b.integer(";Skirt_Line_Count : ", p.skirt_line_count);
  b.real(";Skirt_Gap(mm) : ", p.skirt_gap);
  b.real(";Skirt_Minimal_Length(mm) : ", p.skirt_minimal_length);
  b.real(";Retraction_Speed(mm/s) : ", p.retraction_speed);
  b.real(";Retraction_Amount : ", p.retraction_amount);
  b.real(";Retraction_Minimal_Travel(mm) : ", p.retraction_min_travel);
  b.real(";Retraction_Minimal_Extrusion(mm) : ", p.retraction_minimal_extrusion);
  b.real(";Retraction_Z_Hop(mm) : ", p.retraction_hop);
  // Off is one of three choices here, so this is an integer entry, unlike the on/off flag of
  // Retraction_Enabled.
  b.integer(";Retraction_Combing(0=off,1=All,2=No_Skin) : ", p.retraction_combing);
  b.real(";ToolChange_Retraction_Amount(mm) : ", p.toolchange_retraction_amount);
  b.real(";ToolChange_Retraction_Speed(mm/s) : ", p.toolchange_retraction_speed);
  b.real(";ToolChange_Lowering_Bed(mm) : ", p.toolchange_lowering_bed);
  b.real(";ToolChange_Extra_Restart_Amount(mm) : ", p.toolchange_extra_restart_amount);
  b.real(";ToolChange_Extra_Restart_Speed(mm/s) : ", p.toolchange_extra_restart_speed);
  b.integer(";Adhesion_Cartridge_Index : ", p.adhesion_cartridge_index);
  b.real(";Raft_Extra_Margin(mm) : ", p.raft_margin);
  b.real(";Raft_Line_Spacing(mm) : ", p.raft_line_spacing);
  b.real(";Raft_Airgap_All(mm) : ", p.raft_airgap_all);
  b.real(";Raft_Airgap_First_Layer(mm) : ", p.raft_airgap_layer0);
  b.flag(";Raft_Outline_Inset_Enabled(0=Off,1=On) : ", p.raft_inset_enabled);
  b.real(";Raft_Inset_Offset_Amount(mm) : ", p.raft_inset_offset);
  b.flag(";Raft_Temperature_Control(0=Off,1=On) : ", p.raft_temperature_control);
  b.flag(";Raft_Incline_Enabled(0=Off,1=On) : ", p.raft_incline_enabled);
  b.real(";Raft_Base_Thickness(mm) : ", p.raft_base_thickness);
  b.real(";Raft_Base_Linewidth(mm) : ", p.raft_base_linewidth);
  b.real(";Raft_Base_Speed(mm/s) : ", p.raft_base_speed);
  b.real(";Raft_Interface_Thickness(mm) : ", p.raft_interface_thickness);
  b.real(";Raft_Interface_Linewidth(mm) : ", p.raft_interface_linewidth);
  b.real(";Raft_Interface_Speed(mm) : ", p.raft_interface_speed);
  b.real(";Raft_Surface_Layers_Amount : ", p.raft_surface_layers);
  b.real(";Raft_Surface_Thickness(mm) : ", p.raft_surface_thickness);
  b.real(";Raft_Surface_Linewidth(mm) : ", p.raft_surface_linewidth);
  b.real(";Raft_Surface_Speed(mm) : ", p.raft_surface_speed);
  // These are five separate switches, not one mode number, so several of the lines can read 1 in
  // the same block.
  b.flag(";Error_Correction_Only_Follow_Mesh_Surface(0=Off,1=On) : ", p.simple_mode);
  b.flag(";Error_Correction_Combination_Mode_A(0=Off,1=On) : ", p.fix_horrible_union_all_type_a);
  b.flag(";Error_Correction_Combination_Mode_B(0=Off,1=On) : ", p.fix_horrible_union_all_type_b);
  b.flag(";Error_Correction_Keep_Open_Face(0=Off,1=On) : ", p.fix_horrible_use_open_bits);
  b.flag(";Error_Correction_Extensive_Stitching(0=Off,1=On) : ", p.fix_horrible_extensive_stitching);
  return b.text;
}

// Base64 over the UTF-8 bytes keeps the lines plain ASCII, whatever letters the name holds. To get
// the name back, the parts are joined in the order of their numbers and decoded.
std::string GCodeHeaderText::encodeFileName(QString path)
{
  // Only "/" separates folders here; a backslash stays part of the name. A path without "/" is
  // taken whole.
  QString name = path.section(QLatin1Char('/'), -1);
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  // The last dot counts, so "part.v2.stl" gives "part.v2". A name without a dot ends up empty,
  // just like ".stl", and then no line is written.
  name = dot < 0 ? QString() : name.left(dot);
  const QByteArray base64 = name.toUtf8().toBase64();
  const int length = base64.size();
  if (length == 0) return std::string();
  const int chunkSize = 80;
  // Rounds up: a name of 100 bytes makes 136 Base64 characters, and (136 + 79) / 80 = 2 parts, of
  // 80 and 56 characters. Exactly 160 characters also make 2, with no empty third part.
  const int chunks = (length + chunkSize - 1) / chunkSize;
  std::string lines;
  for (int k = 0; k < chunks; ++k) {
    // Parts are numbered from 1, and each carries the total, so a reader can tell when one is
    // absent.
    lines += ";FILENAME[" + std::to_string(k + 1) + '/' + std::to_string(chunks) + "] ";
    // mid stops at the end of the data, so a shorter last part needs no special case.
    lines += base64.mid(k * chunkSize, chunkSize).toStdString();
    lines += '\n';
  }
  return lines;
}
