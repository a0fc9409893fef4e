/*
 * Turns profile and printer keys into the names a user sees, by searching constant tables and
 * translating the English text at the moment of the call. One lookup goes through three label
 * tables in a fixed order and yields an empty string on a miss; the longer name for messages is
 * built on it and falls back to the bare key. List items come from a separate table, and cartridge
 * names are formed from a number alone. Nothing is cached, so calls may come in any order, but the
 * application object has to exist before the test for a widget application can succeed.
 */
#include "profile/SettingLabel.h"

#include <QApplication>

#include <cstddef>

namespace {

// A row holds pointers to string literals only, so the tables own nothing and need no clean-up.
// The translation context is not part of the row: the code that searches a table passes it, so one
// table must not mix contexts.
struct Label {
  const char* key;
  // Qt finds a translation by context and exact source text, so a wording that differs from the
  // form's by a single character shows up in English. It must not be empty either, because an
  // empty result counts as "key not found".
  const char* text;  // the label as its form writes it, in English
};

// The same texts as the forms' labels, in the forms' translation contexts, so that each
// language translates a label once, wherever it is shown.
const Label kCartridgePanel[] = {
    {"layer_height", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Layer Height (mm)")},
    {"print_temperature", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Nozzle Temperature")},
    {"print_bed_temperature", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Bed Temperature")},
    {"fill_density", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Infill Density (%)")},
    {"filament_diameter", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Diameter (mm)")},
    {"filament_flow", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Flow Compensation (%)")},
    {"wall_thickness", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Wall Thickness (mm)")},
    {"solid_layer_thickness", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Bottom/Top Thickness (mm)")},
    {"layer0_thickness", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Bottom Layer Thickness (mm)")},
    {"layer0_width_factor", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Bottom Layer Line Width (%)")},
    {"retraction_combing", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Retraction Combing")},
    {"infill_pattern", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Infill Pattern")},
    {"infill_overlap", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Infill Overlap (%)")},
    {"solid_top", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Solid Infill Top")},
    {"solid_bottom", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Solid Infill Bottom")},
    {"infill_before_wall", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Infill Before Wall")},
    {"skin_outline", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Skin Outline")},
    {"skin_type", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Skin Type")},
    {"printer_speed", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Print Speed (mm/s)")},
    {"solidarea_speed", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Top/Bottom Speed (mm/s)")},
    {"travel_speed", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Travel Speed (mm/s)")},
    {"inset0_speed", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Outer Wall Speed (mm/s)")},
    {"bottom_layer_speed", QT_TRANSLATE_NOOP("ProfileSettingWidget", "First Layer Speed (mm/s)")},
    {"insetx_speed", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Inner Wall Speed (mm/s)")},
    {"infill_speed", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Infill Speed (mm/s)")},
    {"retraction_enable", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Enable Retraction")},
    {"retraction_speed", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Speed (mm/s)")},
    {"retraction_amount", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Amount (mm)")},
    {"retraction_min_travel", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Minimal Travel (mm)")},
    {"retraction_minimal_extrusion", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Minimal Extrusion Before Retraction (mm)")},
    {"retraction_hop", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Z Hop When Retracting (mm)")},
    {"fan_speed_regular", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Regular Fan Speed (%)")},
    {"fan_speed_max", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Maximum Fan Speed (%)")},
    {"fan_full_height", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Height at Regular Fan Speed (mm)")},
    {"fan_enabled", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Enable Cooling Fan (on/off)")},
    {"cool_min_layer_time", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Minimal Layer Time (sec)")},
    {"cool_min_feedrate", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Minimum Speed (mm/s)")},
    {"cool_head_lift", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Lowering Bed")},
    {"toolchange_retraction_amount", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Retraction Amount (mm)")},
    {"toolchange_retraction_speed", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Retraction Speed (mm/s)")},
    {"toolchange_lowering_bed", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Lowering Bed (mm)")},
    {"toolchange_extra_restart_amount", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Extra Restart Position (mm)")},
    {"toolchange_extra_restart_speed", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Extra Restart Speed (mm/s)")},
    {"standby_temperature_enabled", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Enable Standby Temperature")},
    {"operating_standby_temperature", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Operating Standby Temperature")},
    {"initial_standby_temperature", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Initial Standby Temperature")},
    {"preheat_enabled", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Enable Preheat")},
    {"preheat_threshold_time", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Preheat Threshold Time (sec)")},
    {"wipe_tower_enabled", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Enable Wipe Tower")},
    {"wipe_tower_position", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Tower Position")},
    {"wipe_tower_fill_density", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Tower Infill Density (%)")},
    {"wipe_tower_base_size", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Tower Base Size (mm)")},
    {"wipe_tower_raft_margin", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Tower Raft Margin (mm)")},
    {"wipe_tower_outer_size", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Tower Outer Size (mm)")},
    {"wipe_tower_inner_size", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Tower Inner Size (mm)")},
    {"spiralize", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Spiralize Outer Contour")},
    {"simple_mode", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Only Follow Mesh Surface")},
    {"fix_horrible_union_all_type_a", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Combination Mode A")},
    {"fix_horrible_union_all_type_b", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Combination Mode B")},
    {"fix_horrible_use_open_bits", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Close Open Face")},
    {"fix_horrible_extensive_stitching", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Extensive Stitching")},
};
// QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves the bare literal
// behind, so the context written in these rows is lost at run time and has to agree with the one
// SettingLabel::of passes for this table. Labels may repeat: "Cartridge No." stands for both the
// support and the adhesion key, and only the key tells them apart.
const Label kSharedPanel[] = {
    {"support_placement", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Placement")},
    {"support_cartridge_index", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Cartridge No.")},
    {"support_pattern", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Support Pattern")},
    {"support_xy_distance", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Distance X/Y (mm)")},
    {"support_fill_rate", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Fill Amount (%)")},
    {"support_z_distance", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Distance Z (mm)")},
    {"support_angle", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Overhang Angle (deg)")},
    {"support_interface_enabled", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Support Interface")},
    {"support_horizontal_expansion", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Horizontal Expansion (mm)")},
    {"support_interface_count", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Interface Layers Count")},
    {"support_interface_pattern", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Interface Pattern")},
    {"platform_adhesion", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Bed Adhesion Type")},
    {"adhesion_cartridge_index", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Cartridge No.")},
    {"raft_margin", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Extra Margin (mm)")},
    {"raft_base_thickness", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Base Thickness (mm)")},
    {"raft_line_spacing", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Line Spacing (mm)")},
    {"raft_base_linewidth", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Base Line Width (mm)")},
    {"raft_temperature_control", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Enable Temperature Control")},
    {"raft_base_speed", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Base Speed (mm/s)")},
    {"raft_airgap_all", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Airgap (mm)")},
    {"raft_interface_thickness", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Interface Thickness (mm)")},
    {"raft_airgap_layer0", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "First Layer Airgap (mm)")},
    {"raft_interface_linewidth", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Interface Line Width (mm)")},
    {"raft_incline_enabled", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Enable Incline")},
    {"raft_interface_speed", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Interface Speed (mm/s)")},
    {"raft_inset_enabled", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Enable Outline Inset")},
    {"raft_surface_layers", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Surface Layers Amount")},
    {"raft_inset_offset", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Outline Inset Amount (0mm~1mm)")},
    {"raft_surface_thickness", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Surface Thickness (mm)")},
    {"raft_surface_linewidth", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Surface Line Width (mm)")},
    {"raft_surface_speed", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Surface Speed (mm/s)")},
    {"brim_line_count", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Brim Line Count")},
    {"skirt_line_count", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Skirt Line Count")},
    {"skirt_minimal_length", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Skirt Minimal Length (mm)")},
    {"skirt_gap", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Skirt Line Gap (mm)")},
};
// Kept apart from the panels' rows because these labels belong to a third context, the one given
// when this table is searched.
const Label kPrinterSettings[] = {
    {"machine_width", QT_TRANSLATE_NOOP("ProfileSettingMachineDlg", "Maximum Width (mm)")},
    {"machine_depth", QT_TRANSLATE_NOOP("ProfileSettingMachineDlg", "Maximum Depth (mm)")},
    {"machine_height", QT_TRANSLATE_NOOP("ProfileSettingMachineDlg", "Maximum Height (mm)")},
};

// The items of the editors' lists, as their forms write them, in code order.
struct Choices {
  // Should occur in one row only: the search does not stop at a match, so a second row with the
  // same key would append its items to the first row's.
  const char* key;
  // Stored per row, unlike in Label, because this table mixes lists of both panels. "Line", for
  // instance, occurs in both contexts and may be translated differently in each.
  const char* context;
  // Eight places are just enough for wipe_tower_position, the longest list; a ninth item does not
  // compile until the array grows. A full row has no null at its end, so a reader must go by the
  // array's size and not look for a terminator.
  const char* items[8];  // unused places null
};
// The place of an item is its meaning: for platform_adhesion, 0 is "None", 1 "Skirt", 2 "Brim" and
// 3 "Raft". Reordering or inserting items therefore changes which name a stored code gets.
const Choices kChoices[] = {
    {"retraction_combing",
     "ProfileSettingWidget",
     {QT_TRANSLATE_NOOP("ProfileSettingWidget", "Off"), QT_TRANSLATE_NOOP("ProfileSettingWidget", "All"),
      QT_TRANSLATE_NOOP("ProfileSettingWidget", "No Skin")}},
    {"infill_pattern",
     "ProfileSettingWidget",
     {QT_TRANSLATE_NOOP("ProfileSettingWidget", "Automatic"), QT_TRANSLATE_NOOP("ProfileSettingWidget", "Grid"),
      QT_TRANSLATE_NOOP("ProfileSettingWidget", "Line"), QT_TRANSLATE_NOOP("ProfileSettingWidget", "Concentric"),
      QT_TRANSLATE_NOOP("ProfileSettingWidget", "Crystal (1)"),
      QT_TRANSLATE_NOOP("ProfileSettingWidget", "Crystal (2)")}},
    {"skin_type",
     "ProfileSettingWidget",
     {QT_TRANSLATE_NOOP("ProfileSettingWidget", "Line"), QT_TRANSLATE_NOOP("ProfileSettingWidget", "Concentric")}},
    {"wipe_tower_position",
     "ProfileSettingWidget",
     {QT_TRANSLATE_NOOP("ProfileSettingWidget", "Rear Left"), QT_TRANSLATE_NOOP("ProfileSettingWidget", "Rear Center"),
      QT_TRANSLATE_NOOP("ProfileSettingWidget", "Rear Right"), QT_TRANSLATE_NOOP("ProfileSettingWidget", "Middle Left"),
      QT_TRANSLATE_NOOP("ProfileSettingWidget", "Middle Right"),
      QT_TRANSLATE_NOOP("ProfileSettingWidget", "Front Left"),
      QT_TRANSLATE_NOOP("ProfileSettingWidget", "Front Center"),
      QT_TRANSLATE_NOOP("ProfileSettingWidget", "Front Right")}},
    {"support_placement",
     "ProfileSettingWidgetCommon",
     {QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "None"),
      QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Touching Buildplate"),
      QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Everywhere")}},
    {"support_pattern",
     "ProfileSettingWidgetCommon",
     {QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Grid"), QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Line"),
      QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Zigzag")}},
    {"support_interface_pattern",
     "ProfileSettingWidgetCommon",
     {QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Line"),
      QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Concentric")}},
    {"platform_adhesion",
     "ProfileSettingWidgetCommon",
     {QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "None"), QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Skirt"),
      QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Brim"),
      QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Raft")}},
};

// Takes the table by reference to an array, so that n is deduced from it and rows can be added
// without keeping a count anywhere.
template <std::size_t n>
QString labelIn(const char* context, const Label (&labels)[n], const std::string& key)
{
  // A plain scan that compares whole keys by content, case included; if a key stood twice in a
  // table, the first row would win. Translating here and not when the tables are set up makes the
  // text follow the translators installed at the time of the call.
  for (const Label& label : labels)
    if (key == label.key) return QCoreApplication::translate(context, label.text);
  // An empty string is the sign for "not in this table" on which the caller's step to the next
  // table depends.
  return QString();
}

}  // namespace

// Works without any widget as well, since translation needs no more than QCoreApplication. Callers
// have to expect an empty result for a key that has no row.
QString SettingLabel::of(const std::string& key)
{
  QString label = labelIn("ProfileSettingWidget", kCartridgePanel, key);
  // Reached only when the table before gave nothing, so a key present in two tables would take the
  // label of the earlier one.
  if (label.isEmpty()) label = labelIn("ProfileSettingWidgetCommon", kSharedPanel, key);
  if (label.isEmpty()) label = labelIn("ProfileSettingMachineDlg", kPrinterSettings, key);
  return label;
}

// The cast gives null for a console application and also when no application object exists yet, so
// both count as having no editors. The answer depends on the kind of application, not on whether a
// window is open.
bool SettingLabel::editorsShown() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// Counts from 0 on input and from 1 in the text: index 0 gives "Cartridge(1)" in English. The
// index is not checked, so the -1 that ProfileToConfig uses for "no cartridge" would come out as
// "Cartridge(0)"; callers have to sort it out first.
QString SettingLabel::cartridge(int index)
{
  // The number is put into the literal before the two parts are joined, so a percent sign in a
  // translated word cannot be taken for a place marker.
  return QCoreApplication::translate("ProfileSettingWidgetCommon",
                                     QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Cartridge")) +
         QStringLiteral("(%1)").arg(index + 1);
}

// The result can be indexed with the setting's code as long as the code is below its size: for
// infill_pattern, code 1 gives "Grid". A key without a list gives an empty result, so check the
// size before indexing.
QStringList SettingLabel::choices(const std::string& key)
{
  QStringList names;
  // Null places are skipped, so skin_type yields two names and not eight. A null between two items
  // would shift the later names away from their codes; unused places belong at the end.
  for (const Choices& list : kChoices)
    if (key == list.key)
      for (const char* item : list.items)
        if (item) names << QCoreApplication::translate(list.context, item);
  return names;
}

// With editors, layer_height becomes "Layer Height (mm) (layer_height)" in English. The key stays
// visible because some labels, such as "Speed (mm/s)", say little without the form around them.
QString SettingLabel::named(const std::string& key)
{
  const QString name = QString::fromStdString(key);
  // Without editors there is no form on which the user could find a label, so the key alone is the
  // useful name.
  if (!editorsShown()) return name;
  const QString label = of(key);
  // A key with no row still gets a usable name, the key itself. The parts are joined with +
  // because labels such as "Infill Density (%)" contain percent signs.
  return label.isEmpty() ? name : label + QStringLiteral(" (") + name + QLatin1Char(')');
}
