/*
 * Checks how a slice profile and the global printer model are converted into the engine's
 * ConfigSettings. The rows of convertsProfile_data() give a cartridge count, an optional earlier
 * conversion, a change to baseProfile() and the settings expected afterwards, and
 * convertsProfile() runs them. The printer model is shared state in Profile::machineProfile, which
 * setMachine() fills and cleanup() resets after each row. The remaining tests cover settings that
 * a conversion must leave alone, the merge with common values, the stand-alone calculators and the
 * G-code around a cartridge change.
 */
#include "tests/support/TestSupport.h"

#include "profile/ConfigSettings.h"
#include "profile/MachineData.h"
#include "profile/Profile.h"
#include "profile/ProfileToConfig.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"

#include <climits>
#include <functional>

namespace {

// Changes a profile (and the printer model) from the base fixture for one case.
using Setup = std::function<void(SliceProfile&)>;

// One engine setting that a case checks, read by name for the failure message.
struct Expect {
  // Filled by EXPECT with the spelling of the member, for example "objectPosition.X".
  const char* name;
  // Reads the setting as int whatever the type of the member, so a flag compares as 0 or 1.
  std::function<int(const ConfigSettings&)> read;
  int value;
};
using Expects = QVector<Expect>;

// The member may be a path such as objectPosition.X, because it is pasted behind "s." in the
// lambda. The cast to int would cut off a fraction.
#define EXPECT(member, v)                                             \
  Expect                                                              \
  {                                                                   \
#member, [](const ConfigSettings& s) { return int(s.member); }, v \
  }

// The seventeen raft settings that the adhesion types other than raft zero.
Expects raftZero()
{
  // Raft switches such as raftInclineEnabled are not among them: the skirt row adds this list and
  // still expects raftInclineEnabled to be 1.
  return {EXPECT(raftMargin, 0),
          EXPECT(raftLineSpacing, 0),
          EXPECT(raftBaseThickness, 0),
          EXPECT(raftBaseLinewidth, 0),
          EXPECT(raftBaseSpeed, 0),
          EXPECT(raftInterfaceThickness, 0),
          EXPECT(raftInterfaceLinewidth, 0),
          EXPECT(raftInterfaceLineSpacing, 0),
          EXPECT(raftInterfaceSpeed, 0),
          EXPECT(raftFanSpeed, 0),
          EXPECT(raftSurfaceThickness, 0),
          EXPECT(raftSurfaceLinewidth, 0),
          EXPECT(raftSurfaceLineSpacing, 0),
          EXPECT(raftSurfaceLayers, 0),
          EXPECT(raftSurfaceSpeed, 0),
          EXPECT(raftAirGapAll, 0),
          EXPECT(raftAirGapLayer0, 0)};
}

// A printer model of the given cartridge count with a 210 x 200 x 195 mm bed.
void setMachine(int cartridges)
{
  // Sets every machine field that a row changes, so a row starts from the same model whatever ran
  // before. A row that changes a further field needs it reset here too, or the change reaches
  // later rows.
  MachineData& m = Profile::machineProfile;
  m.extruder_count.value = cartridges;
  m.machine_width.value = 210;
  m.machine_depth.value = 200;
  m.machine_height.value = 195;
  m.auto_center.value = false;
  m.machine_center_is_zero.value = false;
  m.has_heated_bed.value = true;
  m.gcode_flavor.value = 0;
}

// The built-in defaults with a 0.2 mm layer and a 0.8 mm wall from a 0.4 mm nozzle:
// E = 0.4 mm, W = 400 µm; brim, no support, no wipe tower.
SliceProfile baseProfile()
{
  SliceProfile p;
  // The defaults come first, and the assignments after them pin the values from which many
  // expected numbers are worked out. Fields not pinned, such as the retraction amount of 6 mm,
  // stay at the built-in default, and some rows depend on that.
  p.SetProfileDataDefault();
  p.layer_height.value = 0.2;
  p.wall_thickness.value = 0.8;
  p.nozzle_size.value = 0.4;
  p.fill_density.value = 20;
  p.layer0_thickness.value = 0.3;
  p.layer0_width_factor.value = 100;
  p.platform_adhesion.value = 2;
  p.support_placement.value = 0;
  p.wipe_tower_enabled.value = false;
  return p;
}

}  // namespace

// addColumn and QFETCH need both types known to Qt's meta-type system. The macro specialises a
// template in the global namespace, so it stands outside the unnamed one.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Expects)

class ProfileToConfigTest : public QObject {
  Q_OBJECT

private slots:
  // Qt Test calls this after each test function and each data row. It puts back a one-cartridge
  // model for tests that make no setMachine() call of their own.
  void cleanup() { setMachine(1); }

  // Every case converts the base profile changed by `setup` on a model of `cartridges`
  // cartridges into a fresh record; with `before`, the record first receives a
  // conversion of the base profile changed by `before`, to show what a later conversion
  // keeps.
  void convertsProfile_data()
  {
    // A row streams its values in the order of these columns, so a column cannot be moved without
    // changing the rows.
    QTest::addColumn<int>("cartridges");
    QTest::addColumn<Setup>("before");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Expects>("expects");
    // An empty function; convertsProfile() tests for it and skips the first conversion.
    const Setup none;

    // Line width and walls.
    QTest::newRow("wall 0.8 on nozzle 0.4")
        << 1 << none << Setup([](SliceProfile&) {})
        << Expects{EXPECT(extrusionWidth, 400), EXPECT(insetCount, 2), EXPECT(layer0extrusionWidth, 400),
                   EXPECT(wipeTowerOuterWallWidth, 1200)};
    // 1.0 / 0.4 is 2.5, so two full lines fit, and the wall is shared out between them as 1000 / 2
    // = 500 µm.
    QTest::newRow("wall 1.0: two lines of 0.5")
        << 1 << none << Setup([](SliceProfile& p) { p.wall_thickness.value = 1.0; })
        << Expects{EXPECT(extrusionWidth, 500), EXPECT(insetCount, 2)};
    // 0.7 / 0.4 is 1.75. One line would have to be 0.7 mm wide, so there are two, and each gets
    // 350 µm.
    QTest::newRow("wall 0.7: one line too wide, two of 0.35")
        << 1 << none << Setup([](SliceProfile& p) { p.wall_thickness.value = 0.7; })
        << Expects{EXPECT(extrusionWidth, 350), EXPECT(insetCount, 2)};
    // 1.2 / 3 in binary floating point lies just under 0.4, so a thousand times that is cut to
    // 399. The row fixes this truncation; rounding would give 400 and fail it.
    QTest::newRow("wall 1.2: width truncated to 399")
        << 1 << none << Setup([](SliceProfile& p) { p.wall_thickness.value = 1.2; })
        << Expects{EXPECT(extrusionWidth, 399), EXPECT(layer0extrusionWidth, 400), EXPECT(insetCount, 3)};
    // A wall thinner than the nozzle is still printed, as one line of the wall's own width.
    QTest::newRow("wall 0.3 thinner than the nozzle")
        << 1 << none << Setup([](SliceProfile& p) { p.wall_thickness.value = 0.3; })
        << Expects{EXPECT(extrusionWidth, 300), EXPECT(insetCount, 1)};
    // Too thin to count as a wall: no inset remains, and the width falls back to the nozzle's 400
    // µm.
    QTest::newRow("wall 0.005: no wall") << 1 << none << Setup([](SliceProfile& p) { p.wall_thickness.value = 0.005; })
                                         << Expects{EXPECT(extrusionWidth, 400), EXPECT(insetCount, 0)};
    // Both one-line modes take the whole wall of 1.0 mm as the line width. They differ in the
    // inset count, which is 0 here and 1 for spiralize.
    QTest::newRow("simple mode: one wide line, no insets") << 1 << none << Setup([](SliceProfile& p) {
      p.simple_mode.value = true;
      p.wall_thickness.value = 1.0;
    }) << Expects{EXPECT(extrusionWidth, 1000), EXPECT(insetCount, 0), EXPECT(simpleMode, 1)};
    QTest::newRow("spiralize: one wide line") << 1 << none << Setup([](SliceProfile& p) {
      p.spiralize.value = true;
      p.wall_thickness.value = 1.0;
    }) << Expects{EXPECT(extrusionWidth, 1000), EXPECT(insetCount, 1), EXPECT(spiralizeMode, 1)};
    // 400 µm × 150 / 100 = 600 µm.
    QTest::newRow("first layer 150 % wide")
        << 1 << none << Setup([](SliceProfile& p) { p.layer0_width_factor.value = 150; })
        << Expects{EXPECT(layer0extrusionWidth, 600)};

    // Fill and skins.
    QTest::newRow("fill 20 %") << 1 << none << Setup([](SliceProfile&) {
    }) << Expects{EXPECT(sparseInfillLineDistance, 2000), EXPECT(downSkinCount, 3), EXPECT(upSkinCount, 3)};
    // The line distance is the line width divided by the filled share: 400 × 100 / 15 = 2666.7,
    // cut to 2666. At the base density of 20 % it is 2000.
    QTest::newRow("fill 15 % truncated") << 1 << none << Setup([](SliceProfile& p) { p.fill_density.value = 15; })
                                         << Expects{EXPECT(sparseInfillLineDistance, 2666)};
    // At full density the lines lie one width apart, and the skin counts rise to 10000, so that
    // the layers of an ordinary print are all skin.
    QTest::newRow("fill 100 %: every layer solid")
        << 1 << none << Setup([](SliceProfile& p) { p.fill_density.value = 100; })
        << Expects{EXPECT(sparseInfillLineDistance, 400), EXPECT(downSkinCount, 10000), EXPECT(upSkinCount, 10000)};
    // -1 marks that there is no infill; the distance formula would divide by zero here.
    QTest::newRow("fill 0 %: no infill") << 1 << none << Setup([](SliceProfile& p) { p.fill_density.value = 0; })
                                         << Expects{EXPECT(sparseInfillLineDistance, -1)};
    // Switching off the top must leave the bottom count as it is.
    QTest::newRow("no top skin") << 1 << none << Setup([](SliceProfile& p) { p.solid_top.value = false; })
                                 << Expects{EXPECT(upSkinCount, 0), EXPECT(downSkinCount, 3)};

    // Layers; a zero layer height must not divide by zero.
    QTest::newRow("layer 0.2, first layer 0.3")
        << 1 << none << Setup([](SliceProfile&) {})
        << Expects{EXPECT(layerThickness, 200), EXPECT(initialLayerThickness, 300), EXPECT(fanFullOnLayerNr, 2)};
    // Zero means not set, so the first layer takes its 200 µm from the layer height.
    QTest::newRow("no first-layer thickness: the layer height")
        << 1 << none << Setup([](SliceProfile& p) { p.layer0_thickness.value = 0; })
        << Expects{EXPECT(initialLayerThickness, 200)};
    // The first layer reaches 0.3 mm, already above the height asked for, so the layer number is 0
    // and does not turn negative.
    QTest::newRow("fan full at 0.2, below the first layer")
        << 1 << none << Setup([](SliceProfile& p) { p.fan_full_height.value = 0.2; })
        << Expects{EXPECT(fanFullOnLayerNr, 0)};
    // The layer thickness comes out as 1000 µm and the skin counts as 1. The first layer stays at
    // 0, since its fallback is the layer height, which is 0 as well.
    QTest::newRow("layer height 0") << 1 << none << Setup([](SliceProfile& p) {
      p.layer_height.value = 0;
      p.layer0_thickness.value = 0;
    })
                                    << Expects{EXPECT(layerThickness, 1000), EXPECT(initialLayerThickness, 0),
                                               EXPECT(fanFullOnLayerNr, 0), EXPECT(downSkinCount, 1),
                                               EXPECT(upSkinCount, 1)};
    // Converting an out-of-range double to int is undefined in C++, so the value has to be clamped
    // before the cast, at both ends of the range.
    QTest::newRow("value beyond the int range saturates") << 1 << none << Setup([](SliceProfile& p) {
      p.travel_speed.value = 1e30;
      p.retraction_amount.value = -1e30;
    }) << Expects{EXPECT(moveSpeed, INT_MAX), EXPECT(retractionAmount, INT_MIN)};

    // Speeds and cooling.
    QTest::newRow("unset speeds fall back to the print speed") << 1 << none << Setup([](SliceProfile& p) {
      p.printer_speed.value = 60;
      p.infill_speed.value = 0;
      // A negative speed counts as unset, just like 0.
      p.inset0_speed.value = -5;
      p.insetx_speed.value = 0;
      p.solidarea_speed.value = 0;
    }) << Expects{EXPECT(printSpeed, 60),
                  EXPECT(infillSpeed, 60),
                  EXPECT(inset0Speed, 60),
                  EXPECT(insetXSpeed, 60),
                  EXPECT(skinSpeed, 60),
                  EXPECT(supportSpeed, 60),
                  EXPECT(supportInterfaceSpeed, 60),
                  EXPECT(bottomSpeedupLayers, 4)};
    QTest::newRow("own speeds") << 1 << none << Setup([](SliceProfile& p) {
      p.infill_speed.value = 70;
      p.inset0_speed.value = 25;
      p.insetx_speed.value = 40;
      // Cut to 35, not rounded to 36.
      p.solidarea_speed.value = 35.9;
    }) << Expects{EXPECT(infillSpeed, 70), EXPECT(inset0Speed, 25), EXPECT(insetXSpeed, 40), EXPECT(skinSpeed, 35)};
    // Turning the fan off overrides both speeds, whatever they are set to.
    QTest::newRow("fan off") << 1 << none << Setup([](SliceProfile& p) { p.fan_enabled.value = false; })
                             << Expects{EXPECT(fanSpeedRegular, 0), EXPECT(fanSpeedMax, 0)};
    QTest::newRow("fan on") << 1 << none << Setup([](SliceProfile& p) {
      p.fan_speed_regular.value = 40;
      p.fan_speed_max.value = 90;
    })
                            << Expects{EXPECT(fanSpeedRegular, 40), EXPECT(fanSpeedMax, 90),
                                       EXPECT(preheatCoolingRate, 10000), EXPECT(preheatHeatingRate, 400)};

    // Retraction and combing.
    QTest::newRow("retraction off") << 1 << none << Setup([](SliceProfile& p) { p.retraction_enable.value = false; })
                                    << Expects{EXPECT(retractionAmount, 0)};
    // Lengths go from millimetres to micrometres and keep their sign: 1.5 becomes 1500 and -0.5
    // becomes -500. The inputs are built-in defaults, so a changed default changes this row.
    QTest::newRow("retraction 6 mm") << 1 << none << Setup([](SliceProfile&) {})
                                     << Expects{EXPECT(retractionAmount, 6000),
                                                EXPECT(retractionMinimalDistance, 1500),
                                                EXPECT(minimalExtrusionBeforeRetraction, 20),
                                                EXPECT(toolchangeRetractionAmount, 16500),
                                                EXPECT(toolchangeExtraRestartAmount, -500),
                                                EXPECT(retractionWithComb, 0)};
    QTest::newRow("combing without skin") << 1 << none << Setup([](SliceProfile& p) { p.retraction_combing.value = 2; })
                                          << Expects{EXPECT(enableCombing, 2)};
    // The previous row passes code 2 through unchanged; 3 is beyond the known codes and turns
    // combing off instead of reaching the engine.
    QTest::newRow("unknown combing code: off")
        << 1 << none << Setup([](SliceProfile& p) { p.retraction_combing.value = 3; })
        << Expects{EXPECT(enableCombing, 0)};
    QTest::newRow("negative object sink: 0")
        << 1 << none << Setup([](SliceProfile& p) { p.object_sink.value = -2; }) << Expects{EXPECT(objectSink, 0)};
    // 0x17 is 0x10 + 0x04 + 0x02 + 0x01. The next row shows that 0x10 belongs to the open bits,
    // which leaves 0x07 for the other three switches.
    QTest::newRow("mesh repair bits") << 1 << none << Setup([](SliceProfile& p) {
      p.fix_horrible_union_all_type_a.value = true;
      p.fix_horrible_union_all_type_b.value = true;
      p.fix_horrible_use_open_bits.value = true;
      p.fix_horrible_extensive_stitching.value = true;
    }) << Expects{EXPECT(fixHorrible, 0x17)};
    QTest::newRow("open bits alone") << 1 << none
                                     << Setup([](SliceProfile& p) { p.fix_horrible_use_open_bits.value = true; })
                                     << Expects{EXPECT(fixHorrible, 0x10)};

    // Support, on one and two cartridges.
    QTest::newRow("no support") << 2 << none << Setup([](SliceProfile& p) { p.support_cartridge_index.value = 1; })
                                << Expects{EXPECT(supportExtruder, 0), EXPECT(supportAngle, -1),
                                           EXPECT(supportPlacement, 0), EXPECT(supportEverywhere, 0),
                                           EXPECT(supportExtruderCopy, 0)};
    // The profile asks for cartridge 2, but the model has one, so the support falls to extruder 0.
    QTest::newRow("support on one cartridge") << 1 << none << Setup([](SliceProfile& p) {
      p.support_placement.value = 1;
      p.support_cartridge_index.value = 1;
    }) << Expects{EXPECT(supportExtruder, 0),        EXPECT(supportAngle, 50),
                  EXPECT(supportPlacement, 1),       EXPECT(supportEverywhere, 0),
                  EXPECT(supportLineDistance, 2666), EXPECT(supportXYDistance, 700),
                  EXPECT(supportZDistance, 150),     EXPECT(supportHorizontalExpansion, 800),
                  EXPECT(supportInterfaceFixed1, 1), EXPECT(supportInterfaceOverlap, 15)};
    // With a second cartridge the index is honoured. Placement 2 also sets supportEverywhere,
    // which placement 1 leaves at 0.
    QTest::newRow("support on cartridge 2 of two") << 2 << none << Setup([](SliceProfile& p) {
      p.support_placement.value = 2;
      p.support_cartridge_index.value = 1;
    }) << Expects{EXPECT(supportExtruder, 1), EXPECT(supportExtruderCopy, 1), EXPECT(supportEverywhere, 1)};
    // The first conversion writes extruder 1 into the record, and index -1 in the second leaves it
    // there. Without the first one, a kept value could not be told from the record's initial one.
    QTest::newRow("support cartridge -1 keeps the previous one") << 2 << Setup([](SliceProfile& p) {
      p.support_placement.value = 1;
      p.support_cartridge_index.value = 1;
    }) << Setup([](SliceProfile& p) {
      p.support_placement.value = 1;
      p.support_cartridge_index.value = -1;
    }) << Expects{EXPECT(supportExtruder, 1), EXPECT(supportExtruderCopy, 1)};
    // An angle of -1 stands for no support, as the row without support shows. With support on, an
    // angle of 0 is lifted to 1.
    QTest::newRow("support angle 0") << 1 << none << Setup([](SliceProfile& p) {
      p.support_placement.value = 1;
      p.support_angle.value = 0;
    }) << Expects{EXPECT(supportAngle, 1)};
    // As with the infill, -1 stands for no lines and avoids a division by zero.
    QTest::newRow("support fill below 1 %") << 1 << none << Setup([](SliceProfile& p) {
      p.support_placement.value = 1;
      p.support_fill_rate.value = 0;
    }) << Expects{EXPECT(supportLineDistance, -1)};
    QTest::newRow("support interface") << 1 << none << Setup([](SliceProfile& p) {
      p.support_placement.value = 1;
      p.support_interface_enabled.value = true;
      // Cut to 3, and all three count settings receive it.
      p.support_interface_count.value = 3.7;
      p.support_interface_pattern.value = 1;
      p.support_pattern.value = 2;
    }) << Expects{EXPECT(supportInterfaceEnabled, 1), EXPECT(supportInterfaceCount, 3),
                  EXPECT(supportInterfaceCount2, 3),  EXPECT(supportInterfaceCount3, 3),
                  EXPECT(supportInterfacePattern, 1), EXPECT(supportType, 2)};

    // Adhesion: skirt, brim, raft, none, and an unknown type.
    // A skirt is laid by the cartridge the first layer starts with, whatever the index says.
    QTest::newRow("skirt named for cartridge 2")
        << 2 << none << Setup([](SliceProfile& p) {
             // The rows of this group show the codes: 1 is a skirt, 2 a brim, 3 a raft and 0 none.
             p.platform_adhesion.value = 1;
             p.adhesion_cartridge_index.value = 1;
             p.skirt_line_count.value = 3;
           })
        << Expects{EXPECT(adhesionExtruder, 0), EXPECT(skirtDistance, 3000), EXPECT(skirtLineCount, 3),
                   EXPECT(skirtMinLength, 150000), EXPECT(raftInclineEnabled, 1)} +
               raftZero();
    // A brim sets the skirt distance to 0 and writes its own line count, but it does not touch the
    // minimal length. The 150 mm of the earlier skirt therefore stay in the record as 150000.
    QTest::newRow("brim after skirt keeps the skirt length")
        << 1 << Setup([](SliceProfile& p) { p.platform_adhesion.value = 1; }) << Setup([](SliceProfile& p) {
             p.platform_adhesion.value = 2;
             p.brim_line_count.value = 12;
           })
        << Expects{EXPECT(skirtMinLength, 150000), EXPECT(skirtDistance, 0), EXPECT(skirtLineCount, 12),
                   EXPECT(adhesionExtruder, 0)} +
               raftZero();
    // A line count of 0 is what switches the skirt off; distance and length keep what the earlier
    // conversion wrote.
    QTest::newRow("no adhesion after skirt")
        << 1 << Setup([](SliceProfile& p) { p.platform_adhesion.value = 1; })
        << Setup([](SliceProfile& p) { p.platform_adhesion.value = 0; })
        << Expects{EXPECT(skirtLineCount, 0), EXPECT(skirtDistance, 3000), EXPECT(skirtMinLength, 150000)} + raftZero();
    QTest::newRow("raft on one cartridge") << 1 << none << Setup([](SliceProfile& p) {
      p.platform_adhesion.value = 3;
      // The interface and surface speeds differ from each other and from the expected base speed
      // of 10, so a mix-up of the three fields would show.
      p.raft_interface_speed.value = 20;
      p.raft_surface_speed.value = 30;
      p.raft_airgap_all.value = 0.1;
    })
                                           << Expects{EXPECT(adhesionExtruder, 0),
                                                      EXPECT(skirtDistance, 0),
                                                      EXPECT(skirtLineCount, 0),
                                                      EXPECT(raftMargin, 4000),
                                                      EXPECT(raftLineSpacing, 2000),
                                                      EXPECT(raftBaseThickness, 300),
                                                      EXPECT(raftBaseLinewidth, 1000),
                                                      EXPECT(raftBaseSpeed, 10),
                                                      EXPECT(raftInterfaceThickness, 270),
                                                      EXPECT(raftInterfaceLinewidth, 400),
                                                      EXPECT(raftInterfaceLineSpacing, 800),
                                                      EXPECT(raftInterfaceSpeed, 20),
                                                      EXPECT(raftFanSpeed, 0),
                                                      EXPECT(raftSurfaceThickness, 140),
                                                      EXPECT(raftSurfaceLinewidth, 400),
                                                      EXPECT(raftSurfaceLineSpacing, 400),
                                                      EXPECT(raftSurfaceLayers, 2),
                                                      EXPECT(raftSurfaceSpeed, 30),
                                                      EXPECT(raftAirGapAll, 100),
                                                      EXPECT(raftAirGapLayer0, 400),
                                                      EXPECT(raftInsetEnabled, 1),
                                                      EXPECT(raftInsetOffset, 500),
                                                      EXPECT(raftTemperatureControl, 1)};
    // A line width of 0 is replaced by the nozzle's 400 µm, and the spacings follow from that:
    // twice the width for the interface, 800, and once for the surface, 400. A raft line spacing
    // of 0 comes out as 100 µm. The adhesion index is honoured here, unlike for a skirt.
    QTest::newRow("raft line widths 0 take the nozzle") << 2 << none << Setup([](SliceProfile& p) {
      p.platform_adhesion.value = 3;
      p.adhesion_cartridge_index.value = 1;
      p.raft_line_spacing.value = 0;
      p.raft_interface_linewidth.value = 0;
      p.raft_surface_linewidth.value = 0;
    }) << Expects{EXPECT(adhesionExtruder, 1),         EXPECT(raftLineSpacing, 100),
                  EXPECT(raftInterfaceLinewidth, 400), EXPECT(raftInterfaceLineSpacing, 800),
                  EXPECT(raftSurfaceLinewidth, 400),   EXPECT(raftSurfaceLineSpacing, 400)};
    // Type 7 matches no known case, so the extruder, the line count and the raft margin stay as
    // the earlier raft conversion left them. The incline switch does not depend on this and still
    // changes to 0.
    QTest::newRow("unknown adhesion type writes no adhesion setting")
        << 1 << Setup([](SliceProfile& p) { p.platform_adhesion.value = 3; }) << Setup([](SliceProfile& p) {
             p.platform_adhesion.value = 7;
             p.adhesion_cartridge_index.value = 1;
             p.raft_incline_enabled.value = false;
           })
        << Expects{EXPECT(adhesionExtruder, 0), EXPECT(skirtLineCount, 0), EXPECT(raftMargin, 4000),
                   EXPECT(raftInclineEnabled, 0)};

    // Wipe tower, on one and two cartridges.
    QTest::newRow("no wipe tower") << 2 << none << Setup([](SliceProfile&) {})
                                   << Expects{EXPECT(wipeTowerEnabled, 0), EXPECT(wipeTowerLineDistance, 800)};
    // The line distance of 800 µm is what a fill of 50 % gives, 400 × 100 / 50, and the outer wall
    // is three lines of 400 µm. The raft margin is 0 because the base profile has a brim.
    QTest::newRow("wipe tower on two cartridges") << 2 << none << Setup([](SliceProfile& p) {
      p.wipe_tower_enabled.value = true;
      p.wipe_tower_position.value = 5;
      // Outer and inner part get different cartridges, so that an exchange of the two would show.
      p.wipe_tower_outer_cartridge_index.value = 1;
      p.wipe_tower_inner_cartridge_index.value = 0;
      p.ooze_shield.value = true;
    }) << Expects{EXPECT(wipeTowerEnabled, 1),           EXPECT(wipeTowerLineDistance, 800),
                  EXPECT(wipeTowerOuterSize, 9000),      EXPECT(wipeTowerBaseSize, 15000),
                  EXPECT(wipeTowerInnerSize, 5000),      EXPECT(wipeTowerFlow, 100),
                  EXPECT(wipeTowerOuterWallWidth, 1200), EXPECT(wipeTowerPosition, 5),
                  EXPECT(wipeTowerRaftMargin, 0),        EXPECT(wipeTowerOuterExtruder, 1),
                  EXPECT(wipeTowerInnerExtruder, 0),     EXPECT(enableOozeShield, 1)};
    // Only a raft reaches under the tower.
    QTest::newRow("wipe tower on a raft") << 2 << none << Setup([](SliceProfile& p) {
      p.wipe_tower_enabled.value = true;
      p.platform_adhesion.value = 3;
    }) << Expects{EXPECT(wipeTowerEnabled, 1), EXPECT(wipeTowerRaftMargin, 5000)};
    // A full tower puts its lines one width apart, 400 µm.
    QTest::newRow("wipe tower solid") << 2 << none << Setup([](SliceProfile& p) {
      p.wipe_tower_enabled.value = true;
      p.wipe_tower_fill_density.value = 100;
    }) << Expects{EXPECT(wipeTowerLineDistance, 400)};
    // -1 again stands for no lines.
    QTest::newRow("wipe tower without fill") << 2 << none << Setup([](SliceProfile& p) {
      p.wipe_tower_enabled.value = true;
      p.wipe_tower_fill_density.value = 0;
    }) << Expects{EXPECT(wipeTowerLineDistance, -1)};
    // Raft, support and tower together must give the settings that they give on their own.
    QTest::newRow("raft, support and wipe tower on two cartridges") << 2 << none << Setup([](SliceProfile& p) {
      p.platform_adhesion.value = 3;
      p.adhesion_cartridge_index.value = 1;
      p.support_placement.value = 1;
      p.support_cartridge_index.value = 1;
      p.wipe_tower_enabled.value = true;
    }) << Expects{EXPECT(adhesionExtruder, 1), EXPECT(raftMargin, 4000),    EXPECT(supportExtruder, 1),
                  EXPECT(supportAngle, 50),    EXPECT(wipeTowerEnabled, 1), EXPECT(skirtLineCount, 0)};

    // Placement on the bed and the printer model's values.
    QTest::newRow("auto centre: half the bed")
        << 1 << none << Setup([](SliceProfile&) { Profile::machineProfile.auto_center.value = true; })
        << Expects{EXPECT(objectPosition.X, 105000), EXPECT(objectPosition.Y, 100000), EXPECT(autoCenter, 1)};
    // Either switch alone puts the object at half the bed: 210 × 1000 / 2 = 105000 and 200 × 1000
    // / 2 = 100000.
    QTest::newRow("origin at the centre: half the bed")
        << 1 << none << Setup([](SliceProfile&) { Profile::machineProfile.machine_center_is_zero.value = true; })
        << Expects{EXPECT(objectPosition.X, 105000), EXPECT(objectPosition.Y, 100000), EXPECT(machineCenterIsZero, 1)};
    // With both switches on, the middle of the bed is itself the origin, so the position is 0.
    QTest::newRow("auto centre with origin at the centre: 0") << 1 << none << Setup([](SliceProfile&) {
      Profile::machineProfile.auto_center.value = true;
      Profile::machineProfile.machine_center_is_zero.value = true;
    }) << Expects{EXPECT(objectPosition.X, 0), EXPECT(objectPosition.Y, 0)};
    QTest::newRow("neither: 0") << 1 << none << Setup([](SliceProfile&) {
    }) << Expects{EXPECT(objectPosition.X, 0),  EXPECT(objectPosition.Y, 0),   EXPECT(machineWidth, 210000),
                  EXPECT(machineDepth, 200000), EXPECT(machineHeight, 195000), EXPECT(gcodeFlavor, 0)};

    // Settings whose micrometres (or whole units) do not fit 32 bits saturate.
    QTest::newRow("bed beyond 32-bit micrometres saturates")
        << 1 << none << Setup([](SliceProfile&) {
             // Centring is on so that the object position is derived from the bed size and has to
             // be clamped as well.
             Profile::machineProfile.auto_center.value = true;
             // 5,000,000 mm are 5,000,000,000 µm, while INT_MAX is 2,147,483,647. Half of it,
             // 2,500,000,000 for the object position, does not fit either.
             Profile::machineProfile.machine_width.value = 5000000;
             Profile::machineProfile.machine_depth.value = -5000000;
             Profile::machineProfile.machine_height.value = INT_MAX;
           })
        << Expects{EXPECT(machineWidth, INT_MAX), EXPECT(machineDepth, INT_MIN), EXPECT(machineHeight, INT_MAX),
                   EXPECT(objectPosition.X, INT_MAX), EXPECT(objectPosition.Y, INT_MIN)};
    QTest::newRow("line width beyond 32 bits saturates, the tower ring too")
        << 1 << none << Setup([](SliceProfile& p) {
             // Simple mode makes the whole wall one line, so the oversized wall arrives undivided
             // as the line width. The tower's outer wall is three times the line width and needs a
             // clamp of its own, since INT_MAX times three overflows an int.
             p.simple_mode.value = true;
             p.wall_thickness.value = 1e300;
           })
        << Expects{EXPECT(extrusionWidth, INT_MAX), EXPECT(wipeTowerOuterWallWidth, INT_MAX),
                   EXPECT(layer0extrusionWidth, INT_MAX)};
    QTest::newRow("speeds, flows, lengths and margins saturate") << 1 << none << Setup([](SliceProfile& p) {
      p.printer_speed.value = 1e12;
      // A negative travel speed is not replaced by the print speed, as the unset speeds above are,
      // but saturates at the low end.
      p.travel_speed.value = -1e12;
      p.filament_flow.value = 1e300;
      p.retraction_amount.value = -1e300;
      // Expected as 0 in spite of its size, because this row has a skirt; the next row repeats the
      // value with a raft.
      p.wipe_tower_raft_margin.value = 1e300;
      p.skirt_gap.value = 1e300;
      // The brim of the base profile would set the skirt distance to 0 and hide the oversized gap.
      p.platform_adhesion.value = 1;
    }) << Expects{EXPECT(printSpeed, INT_MAX),       EXPECT(supportSpeed, INT_MAX),
                  EXPECT(moveSpeed, INT_MIN),        EXPECT(filamentFlow, INT_MAX),
                  EXPECT(retractionAmount, INT_MIN), EXPECT(wipeTowerRaftMargin, 0),
                  EXPECT(skirtDistance, INT_MAX)};
    QTest::newRow("raft margin under the tower saturates") << 1 << none << Setup([](SliceProfile& p) {
      p.wipe_tower_raft_margin.value = 1e300;
      p.platform_adhesion.value = 3;
    }) << Expects{EXPECT(wipeTowerRaftMargin, INT_MAX)};

    // Temperatures.
    QTest::newRow("temperatures") << 1 << none << Setup([](SliceProfile& p) {
      // The fraction is cut off, which gives 215.
      p.print_temperature.value = 215.7;
      p.standby_temperature_enabled.value = true;
      p.operating_standby_temperature.value = 180;
      p.initial_standby_temperature.value = 150;
      p.preheat_enabled.value = true;
      p.preheat_threshold_time.value = 45;
    })
                                  << Expects{EXPECT(print_temperature, 215),
                                             EXPECT(standby_temperature_enabled, 1),
                                             EXPECT(operating_standby_temperature, 180),
                                             EXPECT(initial_standby_temperature, 150),
                                             EXPECT(preheatEnabled, 1),
                                             EXPECT(preheatThresholdTime, 45)};
  }

  // Both conversions go into the same record, and that is the one way in which the first can
  // affect the second: the machine fields are reset, and the profile and the converter are made
  // anew.
  void convertsProfile()
  {
    QFETCH(int, cartridges);
    QFETCH(Setup, before);
    QFETCH(Setup, setup);
    QFETCH(Expects, expects);
    ConfigSettings settings;
    if (before) {
      setMachine(cartridges);
      SliceProfile first = baseProfile();
      before(first);
      ProfileToConfig().ConvertToConfig(&first, &settings);
    }
    // Has to come before setup, which may change the printer model as well as the profile.
    setMachine(cartridges);
    SliceProfile profile = baseProfile();
    setup(profile);
    ProfileToConfig().ConvertToConfig(&profile, &settings);
    // QFAIL leaves the function, so the first wrong setting ends the row. Its message names the
    // setting, which a plain QCOMPARE in this loop would not.
    for (const Expect& expect : expects) {
      const int actual = expect.read(settings);
      if (actual != expect.value)
        QFAIL(qPrintable(QStringLiteral("%1 is %2, expected %3").arg(expect.name).arg(actual).arg(expect.value)));
    }
  }

  void leavesUnconvertedSettingsAlone()
  {
    ConfigSettings settings;
    // Recognisable values in settings that the conversion does not write; they must come through
    // unchanged.
    settings.retractionAmountPrime = 123;
    settings.extruderOffset[1].X = 456;
    settings.startCode = "kept";
    SliceProfile profile = baseProfile();
    ProfileToConfig().ConvertToConfig(&profile, &settings);
    QCOMPARE(settings.retractionAmountPrime, 123);
    QCOMPARE(settings.extruderOffset[1].X, 456);
    QCOMPARE(settings.startCode, std::string("kept"));
    // Shows that the conversion did run, since the material is taken from the profile.
    QCOMPARE(settings.material, std::string("PLA"));
  }

  void commonValuesWinAndNothingElseChanges()
  {
    SliceProfile profile = baseProfile();
    profile.layer_height.value = 0.1;
    profile.filament_material = QStringLiteral("ABS");
    // Kept to show that the common values are not merged into the caller's own profile.
    const SliceProfile original = profile;
    SliceProfileForCommon common;
    // Differs from the 0.1 of the cartridge profile, so the 300 µm in the result must come from
    // here.
    common.layer_height.value = 0.3;
    common.platform_adhesion.value = 1;
    // Takes effect because adhesion type 1 comes from the common values too; the brim of the base
    // profile would use the brim line count.
    common.skirt_line_count.value = 4;
    const double commonLayer = common.layer_height.value;

    ConfigSettings settings;
    ProfileToConfig().ConvertToConfig(&profile, &common, &settings);
    QCOMPARE(settings.layerThickness, 300);
    QCOMPARE(settings.skirtLineCount, 4);
    // The material still comes from the cartridge profile.
    QCOMPARE(settings.material, std::string("ABS"));
    QCOMPARE(profile.layer_height.value, original.layer_height.value);
    QCOMPARE(profile.platform_adhesion.value, original.platform_adhesion.value);
    QCOMPARE(common.layer_height.value, commonLayer);
  }

  void calculators_data()
  {
    QTest::addColumn<double>("wall");
    QTest::addColumn<bool>("simpleMode");
    QTest::addColumn<bool>("spiralize");
    // lineCount is what CalculateLineCount() returns, and insetCount is what the conversion
    // stores.
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("insetCount");
    QTest::newRow("wall 0.8") << 0.8 << false << false << 2 << 2;
    QTest::newRow("wall 0.7") << 0.7 << false << false << 2 << 2;
    QTest::newRow("wall 0.005") << 0.005 << false << false << 0 << 0;
    // The stand-alone count gives a simple-mode wall one line; the conversion none.
    QTest::newRow("simple mode") << 1.0 << true << false << 1 << 0;
    // Without a wall, simple mode does not give a line either.
    QTest::newRow("simple mode, no wall") << 0.005 << true << false << 0 << 0;
    QTest::newRow("spiralize") << 1.0 << false << true << 1 << 1;
  }

  void calculators()
  {
    QFETCH(double, wall);
    QFETCH(bool, simpleMode);
    QFETCH(bool, spiralize);
    QFETCH(int, lineCount);
    QFETCH(int, insetCount);
    SliceProfile profile = baseProfile();
    profile.wall_thickness.value = wall;
    profile.simple_mode.value = simpleMode;
    profile.spiralize.value = spiralize;
    ProfileToConfig converter;
    ConfigSettings settings;
    converter.ConvertToConfig(&profile, &settings);
    QCOMPARE(converter.CalculateLineCount(&profile), lineCount);
    QCOMPARE(settings.insetCount, insetCount);
    // The same scaling and truncation as in the conversion, so the stand-alone width and the
    // stored one must agree exactly.
    QCOMPARE(int(1000 * converter.CalculateEdgeWidth(&profile)), settings.extrusionWidth);
  }

  void solidLayerCountAndExtruderCount()
  {
    ProfileToConfig converter;
    SliceProfile profile = baseProfile();
    QCOMPARE(converter.CalculateSolidLayerCount(&profile), 3);
    // A layer height of zero must give one layer and not a division by zero.
    profile.layer_height.value = 0;
    QCOMPARE(converter.CalculateSolidLayerCount(&profile), 1);

    QCOMPARE(converter.MinimalExtruderCount(&profile), 1);
    profile.support_placement.value = 1;
    // Support is on, but the model has a single cartridge, so the count stays at 1.
    QCOMPARE(converter.MinimalExtruderCount(&profile), 1);
    setMachine(2);
    // The unchanged profile needs two cartridges once the model has them, so the result depends on
    // the global printer model too.
    QCOMPARE(converter.MinimalExtruderCount(&profile), 2);
  }

  void extruderSwitchCodes()
  {
    // A comma-decimal interface language must not reach the G-code.
    tavikp::test::ScopedLocale german("de_DE.UTF-8");
    // Under a locale with a decimal point the test would prove nothing, so a missing German locale
    // fails it.
    QVERIFY(german.available());
    SliceProfile profile = baseProfile();
    // A fraction is needed to make the separator visible: 0.250 must not turn into 0,250.
    profile.layer_height.value = 0.25;
    ConfigSettings settings;
    ProfileToConfig converter;
    converter.ConvertToConfig(&profile, &settings);
    QCOMPARE(settings.preSwitchExtruderCode, std::string("G0 Z0.250\n"));
    // The same distance as before the change, with the sign reversed.
    QCOMPARE(settings.postSwitchExtruderCode, std::string("G0 Z-0.250\n"));
    // Called on their own, the generators must return the text that the conversion stored.
    QCOMPARE(converter.GeneratePreSwitchExtruderCode(&profile), settings.preSwitchExtruderCode);
    QCOMPARE(converter.GeneratePostSwitchExtruderCode(&profile), settings.postSwitchExtruderCode);
  }
};

TAVIKP_REGISTER_TEST(ProfileToConfigTest);
#include "ProfileToConfigTest.moc"
