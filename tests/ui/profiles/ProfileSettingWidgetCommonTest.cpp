/*
 * Drives a ProfileSettingWidgetCommon panel through its child widgets and checks what it shows,
 * stores and signals. Each data function fills rows for the test slot of the same name, which
 * builds a shared profile with sharedWith() and, in most tests, opens the panel through
 * openPanel(). The panel works on the caller's profiles through pointers, so results are read back
 * from those structs as well as from the widgets. Signal spies are attached only after the panel
 * is loaded, so that they count what the test itself triggers.
 */
#include "tests/ui/profiles/PanelFixtures.h"

#include "ui/profiles/CustomDoubleSpinBox.h"
#include "ui/profiles/ProfileSettingWidgetCommon.h"

#include <QComboBox>
#include <QFrame>
#include <QSignalSpy>
#include <QTabWidget>

#include <memory>

namespace {

// The advanced-mode dialog's situation: working and reference copies of every cartridge's
// factory profile and of the shared profile, the panel on top of them.
struct OpenPanel {
  // setParameter() gets the addresses of these members, so they must stay put while the panel
  // lives. Passing the struct around by unique_ptr keeps them at one place.
  std::vector<SliceProfile> work, ref;
  SliceProfileForCommon workCommon, refCommon;
  // Declared last, so it is destroyed first, while the profiles it was given pointers to still
  // exist.
  std::unique_ptr<ProfileSettingWidgetCommon> panel;

  template <class T>
  T* get(const QString& name) const
  {
    // findChild() gives null when no child has both this object name and this type, so the names
    // must match the form's and T must be the widget's class or a base of it.
    return panel->findChild<T*>(name);
  }
  QComboBox* combo(const QString& name) const { return get<QComboBox>(name); }
  // Whether the widget shows while its tab page does.
  bool shows(const QString& name) const { return !get<QWidget>(name)->isHidden(); }
};

// Entry i of materials becomes the profile of cartridge i. Gives null when the model cannot be
// selected, which is why callers run QVERIFY(open) before they touch anything.
std::unique_ptr<OpenPanel> openPanel(const QString& model, const QStringList& materials, bool coloredLayer,
                                     std::vector<int> used, SliceProfileForCommon* shared = nullptr)
{
  if (!panels::useModel(model)) return nullptr;
  auto open = std::make_unique<OpenPanel>();
  for (const QString& material : materials) open->work.push_back(panels::factoryProfile(model, material));
  // Copied before the panel exists, so the references hold the factory values and later edits of
  // the work copies do not reach them.
  open->ref = open->work;
  // The shared profile is copied, so the panel never writes to the caller's struct. Without one
  // the first material supplies it, so materials must not be empty.
  open->workCommon = shared ? *shared : panels::factoryCommon(model, materials.first());
  open->refCommon = open->workCommon;
  open->panel = std::make_unique<ProfileSettingWidgetCommon>();
  open->panel->setParameter(&open->work, &open->workCommon, &open->ref, &open->refCommon, coloredLayer, used);
  open->panel->loadOriginalValue(open->refCommon);
  return open;
}

// Cartridge indexes count from 0. Placement 0 means no support; adhesion is 0 none, 1 skirt, 2
// brim, 3 raft. Just the four values are replaced: ranges stay as the factory profile has them, so
// a test that needs a wider range must set it on the result.
SliceProfileForCommon sharedWith(const QString& model, int placement, int supportCartridge, int adhesion,
                                 int adhesionCartridge)
{
  SliceProfileForCommon common = panels::factoryCommon(model, "PLA");
  common.support_placement.value = placement;
  common.support_cartridge_index.value = supportCartridge;
  common.platform_adhesion.value = adhesion;
  common.adhesion_cartridge_index.value = adhesionCartridge;
  return common;
}

}  // namespace

class ProfileSettingWidgetCommonTest : public QObject {
  Q_OBJECT

private slots:
  // Qt Test calls init() before and cleanup() after each data row, not once per function, so a
  // guard spans exactly one row. The row's panel is a local of the test slot and is gone before
  // cleanup() runs.
  void init() { globals = std::make_unique<panels::GlobalsGuard>(); }
  void cleanup() { globals.reset(); }

  // Which cartridge choices and frames show, by printer model, list size, coloured-layer
  // and replication mode, placement and adhesion type.
  void visibilityRules_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("profiles");
    QTest::addColumn<bool>("coloredLayer");
    QTest::addColumn<bool>("replication");
    QTest::addColumn<int>("placement");
    QTest::addColumn<int>("adhesion");
    QTest::addColumn<bool>("supportCartridge");
    QTest::addColumn<bool>("adhesionCartridge");
    // Checked on hidden combo boxes too: the one-cartridge row expects both boxes hidden and still
    // enabled.
    QTest::addColumn<bool>("cartridgesEnabled");
    QTest::addColumn<QString>("frames");  // support, raft, brim, skirt shown: "s r b k"
    // Placement 1 shows the support frame and adhesion 3 the raft frame, hence "s r", though there
    // is no cartridge to choose.
    QTest::newRow("one cartridge") << "TP-100" << 1 << false << false << 1 << 3 << false << false << true << "s r";
    // The length of the profile list counts as well as the model: with one profile there is
    // nothing to choose between, even on a two-cartridge printer.
    QTest::newRow("two cartridges, one-profile list")
        << "TP-200" << 1 << false << false << 1 << 3 << false << false << true << "s r";
    QTest::newRow("two, support and raft")
        << "TP-200" << 2 << false << false << 2 << 3 << true << true << true << "s r";
    // A skirt or brim is laid by the cartridge the first layer starts with: the adhesion
    // cartridge is offered under a raft alone.
    QTest::newRow("two, no support, skirt")
        << "TP-200" << 2 << false << false << 0 << 1 << false << false << true << "k";
    QTest::newRow("two, brim") << "TP-200" << 2 << false << false << 1 << 2 << true << false << true << "s b";
    QTest::newRow("two, adhesion none") << "TP-200" << 2 << false << false << 1 << 0 << true << false << true << "s";
    // Coloured layers print the support and the adhesion with the cartridges chosen.
    QTest::newRow("coloured layers, raft")
        << "TP-200" << 2 << true << false << 2 << 3 << true << true << true << "s r";
    QTest::newRow("coloured layers, brim")
        << "TP-200" << 2 << true << false << 2 << 2 << true << false << true << "s b";
    // Placement 0 and adhesion 0 leave no frame to show, and joining an empty list gives the empty
    // string expected here.
    QTest::newRow("coloured layers, no support, adhesion none")
        << "TP-200" << 2 << true << false << 0 << 0 << false << false << true << "";
    // Replication shows the choices for what is placed and disables them.
    QTest::newRow("replication") << "TP-200" << 2 << false << true << 2 << 3 << true << true << false << "s r";
  }
  void visibilityRules()
  {
    QFETCH(QString, model);
    QFETCH(int, profiles);
    QFETCH(bool, coloredLayer);
    QFETCH(bool, replication);
    QFETCH(int, placement);
    QFETCH(int, adhesion);
    QVERIFY(panels::useModel(model));
    Profile::machineProfile.replication_print_mode.value = replication;
    // Both cartridge indexes are 0, so they are valid for the one-profile rows as well.
    SliceProfileForCommon shared = sharedWith(model, placement, 0, adhesion, 0);
    const QStringList materials = profiles == 1 ? QStringList{"PLA"} : QStringList{"PLA", "ABS"};
    auto open = openPanel(model, materials, coloredLayer, {0}, &shared);
    QVERIFY(open);
    // openPanel() selects the model again, so the flag is written once more and setParameter()
    // repeated. The panel then works from the row's value, whatever selecting the model did to it.
    Profile::machineProfile.replication_print_mode.value = replication;
    open->panel->setParameter(&open->work, &open->workCommon, &open->ref, &open->refCommon, coloredLayer, {0});

    // This panel is never shown, so isVisible() would be false for every widget. shows() relies on
    // isHidden(), which stays false for a child that merely waits for its parent to appear.
    QTEST(open->shows("comboBox_support_cart_index"), "supportCartridge");
    QTEST(open->shows("label_support_cart_index"), "supportCartridge");
    QTEST(open->shows("comboBox_adhesion_cart_index"), "adhesionCartridge");
    QTEST(open->shows("label_adhesion_cart_index"), "adhesionCartridge");
    QTEST(open->combo("comboBox_support_cart_index")->isEnabled(), "cartridgesEnabled");
    QTEST(open->combo("comboBox_adhesion_cart_index")->isEnabled(), "cartridgesEnabled");
    // Letters are added in the fixed order s, r, b, k, so the joined text can be compared
    // directly: support and brim give "s b".
    QStringList frames;
    if (open->shows("frame_support")) frames << "s";
    if (open->shows("frame_raft")) frames << "r";
    if (open->shows("frame_brim")) frames << "b";
    if (open->shows("frame_skirt")) frames << "k";
    QTEST(frames.join(' '), "frames");
  }

  // Switching the support or adhesion cartridge keeps what was edited for the one left:
  // it comes back on switching back, and only the cartridge left received it.
  void switchingCartridgesKeepsEditedValues_data()
  {
    QTest::addColumn<QString>("cartridgeCombo");
    QTest::addColumn<QString>("editor");
    QTest::newRow("support distance") << "comboBox_support_cart_index"
                                      << "doubleSpinBox_support_xy_distance";
    QTest::newRow("raft margin") << "comboBox_adhesion_cart_index"
                                 << "doubleSpinBox_raft_margin";
  }
  void switchingCartridgesKeepsEditedValues()
  {
    QFETCH(QString, cartridgeCombo);
    QFETCH(QString, editor);
    // Support is placed and the adhesion is a raft, so both cartridge choices apply. Both start at
    // 0, which makes the later switch to 1 a real change.
    SliceProfileForCommon shared = sharedWith("TP-200", 2, 0, 3, 0);
    auto open = openPanel("TP-200", {"PLA", "ABS"}, false, {0, 1}, &shared);
    QVERIFY(open);
    auto* box = open->get<QDoubleSpinBox>(editor);
    // One step above the minimum is a value the box can hold without rounding. The check below
    // makes sure it differs from what is shown, otherwise setValue() would change nothing and the
    // test would prove nothing.
    const double edited = box->minimum() + box->singleStep();
    QVERIFY(box->value() != edited);
    box->setValue(edited);
    open->combo(cartridgeCombo)->setCurrentIndex(1);
    // The box must now show the other cartridge's own value. If it still showed the edit, getting
    // the edit back after the return switch would be no evidence that it was kept.
    QVERIFY(box->value() != edited);
    open->combo(cartridgeCombo)->setCurrentIndex(0);
    QCOMPARE(box->value(), edited);
    // Cartridge 0 is shown again when the panel saves, so the edit belongs in work[0], and work[1]
    // must still differ from it.
    open->panel->saveProfileValue();
    SliceProfile left = open->work[0];
    // Looks up the stored field by editor name, so one comparison serves all rows. A name missing
    // from a const QMap yields 0.0, so a new row needs an entry in this map and in the one below.
    const QMap<QString, double> stored{{"doubleSpinBox_support_xy_distance", left.support_xy_distance.value},
                                       {"doubleSpinBox_raft_margin", left.raft_margin.value},
                                       {"doubleSpinBox_raft_airgap_all", left.raft_airgap_all.value}};
    QCOMPARE(stored[editor], edited);
    const QMap<QString, double> other{{"doubleSpinBox_support_xy_distance", open->work[1].support_xy_distance.value},
                                      {"doubleSpinBox_raft_margin", open->work[1].raft_margin.value},
                                      {"doubleSpinBox_raft_airgap_all", open->work[1].raft_airgap_all.value}};
    QVERIFY(other[editor] != edited);
  }

  // The cartridges the job uses, with the adhesion cartridge under a raft (a skirt or brim
  // is laid by a cartridge that prints a part) and the support cartridge for any placement
  // but None.
  void usedCartridges_data()
  {
    QTest::addColumn<std::vector<int>>("used");
    QTest::addColumn<int>("placement");
    QTest::addColumn<int>("supportCartridge");
    QTest::addColumn<int>("adhesion");
    QTest::addColumn<int>("adhesionCartridge");
    QTest::addColumn<std::vector<int>>("expected");
    // Placement 0 rules out support cartridge 1, and a skirt does not bring in adhesion cartridge
    // 0, so {1} stays {1}.
    QTest::newRow("{1}, skirt on the first, no support")
        << std::vector<int>{1} << 0 << 1 << 1 << 0 << std::vector<int>{1};
    // Same as the row above but with adhesion 3: cartridge 0 now joins and sorts ahead of 1.
    QTest::newRow("{1}, raft on the first, no support")
        << std::vector<int>{1} << 0 << 1 << 3 << 0 << std::vector<int>{0, 1};
    QTest::newRow("{1}, nothing added") << std::vector<int>{1} << 0 << 0 << 0 << 0 << std::vector<int>{1};
    QTest::newRow("{0}, support on the second") << std::vector<int>{0} << 1 << 1 << 0 << 0 << std::vector<int>{0, 1};
    QTest::newRow("brim named for the second adds nothing")
        << std::vector<int>{0} << 0 << 0 << 2 << 1 << std::vector<int>{0};
    // The list {1, 0, 1} gains 1 for the support and 1 for the raft, and must still come out as
    // {0, 1}.
    QTest::newRow("duplicates go, order ascending")
        << std::vector<int>{1, 0, 1} << 2 << 1 << 3 << 1 << std::vector<int>{0, 1};
  }
  void usedCartridges()
  {
    QFETCH(std::vector<int>, used);
    QFETCH(int, placement);
    QFETCH(int, supportCartridge);
    QFETCH(int, adhesion);
    QFETCH(int, adhesionCartridge);
    SliceProfileForCommon shared = sharedWith("TP-200", placement, supportCartridge, adhesion, adhesionCartridge);
    auto open = openPanel("TP-200", {"PLA", "ABS"}, false, used, &shared);
    QVERIFY(open);
    QTEST(open->panel->getUsedCardIdx(), "expected");
  }

  // The first-layer air gap warns above 0.5 mm for PLA and 0.2 mm for ABS, once per change.
  void airGapWarning_data()
  {
    QTest::addColumn<QString>("material");
    QTest::addColumn<double>("gap");
    QTest::addColumn<bool>("warns");
    QTest::newRow("PLA 0.5") << "PLA" << 0.5 << false;
    QTest::newRow("PLA 0.51") << "PLA" << 0.51 << true;
    QTest::newRow("ABS 0.2") << "ABS" << 0.2 << false;
    QTest::newRow("ABS 0.21") << "ABS" << 0.21 << true;
    // No limit applies to this material: 0.9 would be far above both of the others.
    QTest::newRow("PVA 0.9") << "PVA" << 0.9 << false;
  }
  void airGapWarning()
  {
    QFETCH(QString, material);
    QFETCH(double, gap);
    QFETCH(bool, warns);
    // The tested material sits in cartridge 1, which lays the raft, while cartridge 0 is PLA. This
    // shows whose material the check reads: ABS at 0.21 would pass under the PLA limit, and PVA at
    // 0.9 would fail it.
    SliceProfileForCommon shared = sharedWith("TP-200", 0, 0, 3, 1);
    // A spin box clamps what it is given, so the range is opened to 0..1 to let every gap in the
    // table, up to 0.9, arrive unchanged.
    shared.raft_airgap_layer0.min = 0;
    shared.raft_airgap_layer0.max = 1;
    auto open = openPanel("TP-200", {"PLA", material}, false, {0}, &shared);
    QVERIFY(open);
    QSignalSpy warnings(open->panel.get(), &ProfileSettingWidgetCommon::warningMessage);
    auto* box = open->get<CustomDoubleSpinBox>("doubleSpinBox_raft_airgap_layer0");
    box->setValue(gap);
    // setValue() does not send editingFinished(), which normally comes from Enter or from losing
    // the focus, so it is sent by hand.
    emit box->editingFinished();
    QCOMPARE(warnings.count(), warns ? 1 : 0);
    if (warns) QCOMPARE(warnings.at(0).at(0).toString(), QString("SettingMsgC"));
    // Finishing again without a new value must add no warning. The isChangedValue property marks
    // an edit still to be checked and has to be down by now, whether or not the gap was too large.
    emit box->editingFinished();
    QCOMPARE(warnings.count(), warns ? 1 : 0);
    QCOMPARE(box->property("isChangedValue").toBool(), false);
  }

  // Choosing an adhesion type by hand warns unless it is Raft; a load never warns, never
  // touches the profiles and sends no raftValueChanged().
  void adhesionTypeWarning_data()
  {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("warns");
    QTest::newRow("None") << 0 << true;
    QTest::newRow("Skirt") << 1 << true;
    QTest::newRow("Brim") << 2 << true;
    QTest::newRow("Raft") << 3 << false;
  }
  void adhesionTypeWarning()
  {
    QFETCH(int, type);
    QFETCH(bool, warns);
    // Starts from a type other than the one to be chosen, since setCurrentIndex() with the current
    // index sends no signal: the Raft row starts at brim, the others at raft.
    SliceProfileForCommon shared = sharedWith("TP-200", 0, 0, type == 3 ? 2 : 3, 0);
    auto open = openPanel("TP-200", {"PLA", "ABS"}, false, {0}, &shared);
    QVERIFY(open);
    QSignalSpy warnings(open->panel.get(), &ProfileSettingWidgetCommon::warningMessage);
    QSignalSpy raft(open->panel.get(), &ProfileSettingWidgetCommon::raftValueChanged);
    open->combo("comboBox_platform_adhesion")->setCurrentIndex(type);
    QCOMPARE(warnings.count(), warns ? 1 : 0);
    if (warns) QCOMPARE(warnings.at(0).at(0).toString(), QString("SettingMsgH"));
    // One signal is due for every type, with or without a warning, and the choice reaches the
    // shared work profile at once, with no save call.
    QCOMPARE(raft.count(), 1);
    QCOMPARE(open->workCommon.platform_adhesion.value, type);

    SliceProfileForCommon other = open->workCommon;
    // Loads a different type again, so the combo box really changes. The Raft row loads skirt,
    // which would warn if chosen by hand; the counts must stay as they were all the same.
    other.platform_adhesion.value = type == 3 ? 1 : 3;
    const SliceProfileForCommon before = open->workCommon;
    open->panel->loadProfileCommonValue(other);
    QCOMPARE(warnings.count(), warns ? 1 : 0);
    QCOMPARE(raft.count(), 1);
    QCOMPARE(open->workCommon.platform_adhesion.value, before.platform_adhesion.value);
  }

  // The single-profile form given the dialog's shared profile, whose cartridges lie past
  // its one-profile list: every operation stays inside the list, none throws.
  void singleProfileFormWithIndexPastTheList_data()
  {
    QTest::addColumn<QString>("operation");
    QTest::newRow("adhesion type") << "adhesion type";
    QTest::newRow("air gap check") << "air gap check";
    QTest::newRow("cartridge choices") << "cartridge choices";
    QTest::newRow("save") << "save";
    QTest::newRow("re-derive") << "re-derive";
  }
  void singleProfileFormWithIndexPastTheList()
  {
    QFETCH(QString, operation);
    QVERIFY(panels::useModel("TP-200"));
    SliceProfile profile = panels::factoryProfile("TP-200", "PLA");
    // Support and adhesion both name cartridge 1, while the form below holds one profile, whose
    // index is 0.
    SliceProfileForCommon shared = sharedWith("TP-200", 2, 1, 3, 1);
    // Lets the box take 0.8, which the air gap case needs to get above the 0.5 limit for PLA.
    shared.raft_airgap_layer0.max = 1;
    ProfileSettingWidgetCommon panel;
    panel.setParameter(profile, &shared, false, {0});
    panel.loadOriginalValue(shared);
    QSignalSpy warnings(&panel, &ProfileSettingWidgetCommon::warningMessage);
    QSignalSpy raft(&panel, &ProfileSettingWidgetCommon::raftValueChanged);
    // A checked access past the end of the list throws, and the handler turns that into a failure
    // of this row with the exception's text.
    try {
      if (operation == "adhesion type") {
        panel.findChild<QComboBox*>("comboBox_platform_adhesion")->setCurrentIndex(2);
        QCOMPARE(raft.count(), 1);
        // The choice of cartridge survives; the values come from the one profile.
        QCOMPARE(shared.adhesion_cartridge_index.value, 1);
        QCOMPARE(shared.platform_adhesion.value, 2);
      } else if (operation == "air gap check") {
        auto* box = panel.findChild<CustomDoubleSpinBox*>("doubleSpinBox_raft_airgap_layer0");
        box->setValue(0.8);
        emit box->editingFinished();
        QCOMPARE(warnings.count(), 1);
      } else if (operation == "cartridge choices") {
        // Two choices are changed but a single raftValueChanged() is expected in all.
        panel.findChild<QComboBox*>("comboBox_support_cart_index")->setCurrentIndex(0);
        panel.findChild<QComboBox*>("comboBox_adhesion_cart_index")->setCurrentIndex(0);
        QCOMPARE(raft.count(), 1);
      } else if (operation == "save") {
        // Saving must not pull the stored index down to the one profile the form has: it stays 1.
        panel.saveProfileValue();
        panel.saveProfileCommonValue();
        QCOMPARE(shared.adhesion_cartridge_index.value, 1);
      } else {
        // Nothing is compared in this branch: getting through the four calls without an exception
        // is the test, apart from the check after the try block.
        panel.setRaftValueUI(0);
        panel.setSupportValueUI(0);
        panel.setCommonValueUI();
        panel.reloadProfileCommonValue(0);
      }
    } catch (const std::exception& e) {
      QFAIL(e.what());
    }
    // Holds after every operation: although a raft and cartridge 1 were asked for, a one-profile
    // list offers no choice.
    QVERIFY(panel.findChild<QComboBox*>("comboBox_adhesion_cart_index")->isHidden());
  }

  // A second setParameter does not connect the Apply enabler again: one edit, one signal.
  void applyEnablerConnectsOnce_data()
  {
    QTest::addColumn<int>("calls");
    QTest::newRow("one setParameter") << 1;
    QTest::newRow("three") << 3;
  }
  void applyEnablerConnectsOnce()
  {
    QFETCH(int, calls);
    auto open = openPanel("TP-200", {"PLA", "ABS"}, false, {0});
    QVERIFY(open);
    // Counts from 1 because openPanel() has already made the first call: for 3 the loop adds two
    // more. If each call connected again, the single edit below would send three signals.
    for (int i = 1; i < calls; ++i)
      open->panel->setParameter(&open->work, &open->workCommon, &open->ref, &open->refCommon, false, {0});
    QSignalSpy apply(open->panel.get(), &ProfileSettingWidgetCommon::enableApplyButton);
    auto* box = open->get<QDoubleSpinBox>("doubleSpinBox_support_angle");
    // Picks whichever of the two angles is not shown, so that the value changes and the signal is
    // due.
    box->setValue(box->value() == 45 ? 50 : 45);
    QCOMPARE(apply.count(), 1);
    QCOMPARE(apply.at(0).at(0).toBool(), true);
  }

  // Reset returns the value editors to their references and leaves the four choices.
  void resetKeepsTheChoices()
  {
    SliceProfileForCommon shared = sharedWith("TP-200", 2, 1, 3, 1);
    auto open = openPanel("TP-200", {"PLA", "ABS"}, false, {0}, &shared);
    QVERIFY(open);
    auto* margin = open->get<QDoubleSpinBox>("doubleSpinBox_raft_margin");
    // The work and reference copies start out equal, so the value shown right after opening is
    // also the one Reset must bring back.
    const double reference = margin->value();
    margin->setValue(reference + 1);
    // Leaving the raft hides its frame, so this also checks that Reset reaches an editor that is
    // not on view.
    open->combo("comboBox_platform_adhesion")->setCurrentIndex(1);
    open->combo("comboBox_support")->setCurrentIndex(1);
    // Sends the panel's own reset signal instead of clicking a button, so what is tested is the
    // panel's reaction to that signal.
    emit open->panel->pushButton_reset_clicked_sig();
    QCOMPARE(margin->value(), reference);
    QCOMPARE(open->combo("comboBox_platform_adhesion")->currentIndex(), 1);
    QCOMPARE(open->combo("comboBox_support")->currentIndex(), 1);
    // The test never touches the two cartridge boxes: they must still show the 1 they were opened
    // with.
    QCOMPARE(open->combo("comboBox_support_cart_index")->currentIndex(), 1);
    QCOMPARE(open->combo("comboBox_adhesion_cart_index")->currentIndex(), 1);
  }

  void screenshotsOfEveryTab_data()
  {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("de") << "de";
  }
  void screenshotsOfEveryTab()
  {
    QFETCH(QString, language);
    // Created before the panel, so the translation is in place while the widgets get their texts,
    // and it outlives the panel.
    panels::ScopedLanguage translation(language);
    QVERIFY(translation.isLoaded());
    SliceProfileForCommon shared = sharedWith("TP-200", 2, 1, 3, 0);
    auto open = openPanel("TP-200", {"PLA", "ABS"}, false, {0}, &shared);
    QVERIFY(open);
    open->panel->resize(896, 420);
    open->panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(open->panel.get()));
    auto* tabs = open->get<QTabWidget>("tabWidget");
    const QStringList adhesions{"none", "skirt", "brim", "raft"};
    for (int page = 0; page < tabs->count(); ++page) {
      tabs->setCurrentIndex(page);
      const QString base =
          QString("ProfileSettingWidgetCommonTest_%1_%2").arg(language, tabs->widget(page)->objectName());
      // The first page gets one picture, taken while the adhesion is still the raft it was opened
      // with. The later pages get one for each type in the loop below.
      if (page == 0) {
        QVERIFY(!tavikp::test::saveScreenshot(*open->panel, base).isEmpty());
        continue;
      }
      // The box keeps the last type, skirt, when the page changes, so each page begins by choosing
      // raft again. The type also indexes the adhesions list, which gives each picture its own
      // file name.
      for (int type : {3, 2, 1}) {
        open->combo("comboBox_platform_adhesion")->setCurrentIndex(type);
        QVERIFY(!tavikp::test::saveScreenshot(*open->panel, base + "_" + adhesions[type]).isEmpty());
      }
    }
  }

private:
  std::unique_ptr<panels::GlobalsGuard> globals;
};

// The class has Q_OBJECT and is defined in a .cpp, so the moc output must be included here, after
// the full class definition.
TAVIKP_REGISTER_TEST(ProfileSettingWidgetCommonTest);
#include "ProfileSettingWidgetCommonTest.moc"
