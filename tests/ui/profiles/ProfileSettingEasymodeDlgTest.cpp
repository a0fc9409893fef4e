/*
 * Drives the easy-mode profile dialog as a user would, through its radio buttons, combo boxes and
 * OK, Apply and Cancel, and checks what reaches the host's job. Most tests load a model into the
 * host, adjust the job, create the dialog and only then operate it; the order matters because the
 * dialog is expected to show the job's state from the start. Expected profiles are read from the
 * same preset files the dialog is meant to load. The printer profile and the list of shown
 * messages are global, so they need care between tests.
 */
#include "tests/ui/profiles/ProfileDialogFixtures.h"

#include "common/commonDialog.h"
#include "ui/profiles/ProfileSettingEasymodeDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTranslator>

using profiledialogs::DialogHost;

namespace {

// Holds what one dialog test needs. The guard is the first member, so it is made before the host
// and destroyed after it, and the dialog goes before both.
struct OpenDialog {
  panels::GlobalsGuard globals;
  DialogHost host;
  QPointer<ProfileSettingEasymodeDlg> dialog;

  // The dialog may already have deleted itself after OK or Cancel. The QPointer is null by then,
  // and deleting null does nothing.
  ~OpenDialog() { delete dialog.data(); }

  template <class T>
  T* get(const QString& name) const
  {
    // Gives null when the dialog has no child of this type and name.
    return dialog->findChild<T*>(name);
  }
  QComboBox* combo(const QString& name) const { return get<QComboBox>(name); }
  QPushButton* button(const QString& name) const { return get<QPushButton>(name); }
  QStringList items(const QString& name) const
  {
    QStringList texts;
    for (int i = 0; i < combo(name)->count(); ++i) texts << combo(name)->itemText(i);
    return texts;
  }
};

bool open(OpenDialog& d, const QString& model, const QStringList& materials, const QString& preset = "normal")
{
  // When the model cannot be loaded no dialog is made, so callers must check the result before
  // they use d.dialog.
  if (!profiledialogs::loadModel(d.host, model, materials)) return false;
  // The preset is stored before the dialog is constructed, because the dialog's checked radio
  // button is expected to match it.
  d.host.job.easyModeQuality = preset;
  d.host.resize(1000, 800);
  d.dialog = new ProfileSettingEasymodeDlg(&d.host, &d.host);
  return true;
}

// The profile the preset file of `material` holds, read as the program reads it.
SliceProfile presetProfile(const QString& model, const QString& preset, const QString& material)
{
  SliceProfile profile;
  // Builds the path of one preset file under the model's folder, such as
  // TP-200/profile_setting_easy_fine_PVA.ini for the fine preset and PVA.
  const QString path = panels::profileFolder() + '/' + model + "/profile_setting_easy_" + preset + '_' +
                       Generals::getMaterialShortName(material) + ".ini";
  // A file that cannot be read gives only a warning here; the comparison in the calling test then
  // has no preset values to work with.
  if (!profile.SetProfileDataDefault2(path.toUtf8().constData())) qWarning("cannot read %s", qPrintable(path));
  return profile;
}

void selectMaterial(OpenDialog& d, int cartridge, const QString& material)
{
  // Cartridges count from 0 here and from 1 in the widget names, so cartridge 1 is
  // comboBox_material_cartridge_2.
  QComboBox* box = d.combo(QString("comboBox_material_cartridge_%1").arg(cartridge + 1));
  const int index = box->findText(material);
  // A failed QVERIFY2 returns from this helper only: the test is recorded as failed, but its
  // caller goes on.
  QVERIFY2(index >= 0, qPrintable(material));
  box->setCurrentIndex(index);
}

void shoot(QWidget& widget, const QString& name)
{
  // Each run of other characters becomes one underscore, so the tag "TP-100 silent ABS" gives a
  // file name ending in TP_100_silent_ABS. The name is copied first because replace() changes the
  // string it is called on.
  tavikp::test::saveScreenshot(widget,
                               "ProfileSettingEasymodeDlgTest_" + QString(name).replace(QRegExp("[^A-Za-z0-9]+"), "_"));
}

}  // namespace

class ProfileSettingEasymodeDlgTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { commonDialog::setNonInteractive(true); }
  // The message list is shared by all tests, so it is emptied before each row for the checks to
  // see only that row's messages.
  void init() { commonDialog::clearShownMessages(); }
  // QtTest calls cleanup also after a row that failed halfway, so the cartridge setup is put back
  // to this state in either case.
  void cleanup() { CartridgeInfo::cartInit(1); }

  // OK replaces every cartridge's profile by the preset file of its material, rebuilds
  // the engine settings and stores the preset.
  void okLoadsThePresetOfEachMaterial_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("startPreset");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("chosen");
    QTest::newRow("TP-200 fine, FLEXIBLE on cartridge 2")
        << "TP-200"
        << "normal"
        << "fine" << QStringList{"PLA", "PLA"} << QStringList{"PLA", "FLEXIBLE"};
    QTest::newRow("TP-200 fast, ABS and PVA") << "TP-200"
                                              << "fine"
                                              << "fast" << QStringList{"PLA", "PLA"} << QStringList{"ABS", "PVA"};
    QTest::newRow("TP-100 silent ABS") << "TP-100"
                                       << "normal"
                                       << "silent" << QStringList{"PLA"} << QStringList{"ABS"};
    // An empty preset means that no radio button is clicked, so the start preset is expected to
    // stay.
    QTest::newRow("TP-100 normal, nothing changed") << "TP-100"
                                                    << "normal"
                                                    << "" << QStringList{"ABS"} << QStringList{"ABS"};
  }
  void okLoadsThePresetOfEachMaterial()
  {
    QFETCH(QString, model);
    QFETCH(QString, startPreset);
    QFETCH(QString, preset);
    QFETCH(QStringList, before);
    QFETCH(QStringList, chosen);
    OpenDialog d;
    QVERIFY(open(d, model, before, startPreset));
    d.host.show();
    d.dialog->show();
    // Checks every radio button, so a second checked one or a missing choice fails as well.
    for (QRadioButton* button : d.dialog->findChildren<QRadioButton*>())
      QCOMPARE(button->isChecked(), button->property("EasyProp").toString() == startPreset);
    QVERIFY(!d.button("buttonApply")->isEnabled());

    // The object names follow the preset names: "fast" gives radioButton_fast_mode.
    if (!preset.isEmpty()) d.get<QRadioButton>("radioButton_" + preset + "_mode")->click();
    for (int i = 0; i < chosen.size(); ++i) selectMaterial(d, i, chosen.at(i));
    shoot(*d.dialog, QTest::currentDataTag());
    d.button("buttonOk")->click();

    const QString stored = preset.isEmpty() ? startPreset : preset;
    // Choosing a preset or another material counts as a change. In the last row the preset is
    // empty and ABS stays ABS, so afterProfileChanged(false) is expected, though setProps is still
    // called.
    const bool changed = !preset.isEmpty() || chosen != before;
    // The whole list is compared, so an extra call or the two in the other order fails too.
    QCOMPARE(d.host.calls, (QStringList{"setProps(EasyProp=" + stored + ")",
                                        QString("afterProfileChanged(%1)").arg(changed ? "true" : "false")}));
    QCOMPARE(d.host.job.easyModeQuality, stored);
    QVERIFY(commonDialog::shownMessages().isEmpty());
    QCOMPARE(d.host.job.sliceProfiles.size(), static_cast<std::size_t>(chosen.size()));
    // What the engine settings must be once rebuilt from the saved profiles.
    std::vector<SliceProfile> profiles = d.host.job.sliceProfiles;
    SliceProfileForCommon common = d.host.job.commonProfile;
    std::vector<ConfigSettings> expected(profiles.size());
    ProfileControl().updateConfigForMultiCartridge(&profiles, &common, &expected);
    for (int i = 0; i < chosen.size(); ++i) {
      const SliceProfile file = presetProfile(model, stored, chosen.at(i));
      QCOMPARE(d.host.job.sliceProfiles.at(i).profile_name, file.profile_name);
      QCOMPARE(d.host.job.sliceProfiles.at(i).filament_material, file.filament_material);
      QCOMPARE(d.host.job.sliceProfiles.at(i).layer_height.value, file.layer_height.value);
      QCOMPARE(d.host.job.configs.at(i).layerThickness, expected.at(i).layerThickness);
      // The engine settings hold whole degrees, so the preset's temperature is cut to an int
      // before the comparison.
      QCOMPARE(d.host.job.configs.at(i).print_temperature, static_cast<int>(file.print_temperature.value));
    }
    // The test does not return to the event loop, so a deletion that was only posted is carried
    // out here. The QPointer then shows that the dialog is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(d.dialog.isNull());
  }

  // The preset names the radio buttons carry are file and settings names, never
  // translated: under a translation that renames every text of the dialog the chosen
  // preset still loads its files.
  void presetNamesAreNotTranslated()
  {
    // Translates every text of the dialog's context, as a careless translation might.
    class EveryText : public QTranslator {
    public:
      // A QTranslator without a loaded file reports itself empty, and installTranslator() refuses
      // an empty one, so this has to be overridden.
      bool isEmpty() const override { return false; }
      QString translate(const char* context, const char* source, const char*, int) const override
      {
        // A null string for other contexts makes Qt look further, so only this dialog's texts gain
        // the "X-" prefix.
        return QLatin1String(context) == QLatin1String("ProfileSettingEasymodeDlg") ? QStringLiteral("X-") + source
                                                                                    : QString();
      }
    } everyText;
    QVERIFY(QCoreApplication::installTranslator(&everyText));
    // The guard is declared after the translator and before the dialog. On any way out the dialog
    // is destroyed first, then the translator is removed, and only then does it cease to exist.
    const auto remove = qScopeGuard([&everyText] { QCoreApplication::removeTranslator(&everyText); });
    OpenDialog d;
    QVERIFY(open(d, "TP-100", {"PLA"}, "normal"));
    d.host.show();
    d.dialog->show();
    // Shows that the translator took effect; without this the checks on the preset names would
    // prove nothing.
    QVERIFY(d.get<QRadioButton>("radioButton_fine_mode")->text().startsWith("X-"));
    QStringList presets;
    for (const char* name : {"fast", "normal", "silent", "fine"})
      presets << d.get<QRadioButton>(QString("radioButton_%1_mode").arg(name))->property("EasyProp").toString();
    QCOMPARE(presets, (QStringList{"fast", "normal", "silent", "fine"}));
    QVERIFY(d.get<QRadioButton>("radioButton_normal_mode")->isChecked());

    d.get<QRadioButton>("radioButton_fine_mode")->click();
    d.button("buttonOk")->click();
    QCOMPARE(d.host.job.easyModeQuality, QString("fine"));
    QVERIFY(commonDialog::shownMessages().isEmpty());
    QCOMPARE(d.host.job.sliceProfiles.at(0).profile_name, presetProfile("TP-100", "fine", "PLA").profile_name);
  }

  // A preset file that cannot be read is named once per cartridge, and that cartridge
  // keeps the profile it had; the others are saved.
  void missingPresetKeepsTheEarlierProfile_data()
  {
    QTest::addColumn<int>("cartridge");
    QTest::newRow("cartridge 1") << 0;
    QTest::newRow("cartridge 2") << 1;
  }
  void missingPresetKeepsTheEarlierProfile()
  {
    QFETCH(int, cartridge);
    OpenDialog d;
    QVERIFY(profiledialogs::loadModel(d.host, "TP-200", {"PLA", "ABS"}));
    // A material the model lists but ships no preset for.
    Profile::machineProfile.material_list << "NYLON";
    d.host.job.easyModeQuality = "fine";
    d.dialog = new ProfileSettingEasymodeDlg(&d.host, &d.host);
    // A copy, as the save changes the job's profiles in place and the earlier ones are needed for
    // comparison.
    const std::vector<SliceProfile> before = d.host.job.sliceProfiles;
    selectMaterial(d, cartridge, "NYLON");
    // Apply is used instead of OK so that the dialog stays open and its button can be checked at
    // the end.
    d.button("buttonApply")->click();

    // Comparing with a list of one message also catches a second report for the same cartridge.
    QCOMPARE(commonDialog::shownMessages(), QStringList{"msg_profileFailed"});
    // With two cartridges this is the other one: 0 gives 1 and 1 gives 0.
    const int other = 1 - cartridge;
    QCOMPARE(d.host.job.sliceProfiles.at(cartridge).profile_name, before.at(cartridge).profile_name);
    QCOMPARE(d.host.job.sliceProfiles.at(cartridge).layer_height.value, before.at(cartridge).layer_height.value);
    QCOMPARE(d.host.job.sliceProfiles.at(other).profile_name,
             presetProfile("TP-200", "fine", before.at(other).filament_material).profile_name);
    // The host is still told of a change, as the other cartridge's profile was loaded and saved.
    QCOMPARE(d.host.calls.last(), QString("afterProfileChanged(true)"));
    QVERIFY(!d.button("buttonApply")->isEnabled());
  }

  // Choosing one wipe-tower cartridge moves the other to the other cartridge; the save
  // stores both.
  void wipeTowerCartridgesMirrorEachOther_data()
  {
    QTest::addColumn<QString>("changed");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("inner");
    // Indexes count from 0, so "outer 2" chooses index 1 and expects the inner box to move to 0.
    QTest::newRow("outer 2") << "comboBox_wipetower_outer_cartridge_index" << 1 << 1 << 0;
    QTest::newRow("inner 2") << "comboBox_wipetower_inner_cartridge_index" << 1 << 0 << 1;
    QTest::newRow("outer back to 1") << "comboBox_wipetower_outer_cartridge_index" << 0 << 0 << 1;
  }
  void wipeTowerCartridgesMirrorEachOther()
  {
    QFETCH(QString, changed);
    QFETCH(int, index);
    QFETCH(int, outer);
    QFETCH(int, inner);
    OpenDialog d;
    QVERIFY(profiledialogs::loadModel(d.host, "TP-200", {"PLA", "PVA"}));
    d.host.job.commonProfile.wipe_tower_enabled.value = true;
    // Starts from the opposite of the expected result, because a combo box signals only a real
    // change of index. For "inner 2" the outer box starts at 1 and the inner at 0; choosing inner
    // 1 must push the outer back to 0.
    d.host.job.commonProfile.wipe_tower_outer_cartridge_index.value = 1 - outer;
    d.dialog = new ProfileSettingEasymodeDlg(&d.host, &d.host);
    QVERIFY(d.combo("comboBox_wipetower_outer_cartridge_index")->isEnabled());
    QCOMPARE(d.combo("comboBox_wipetower_outer_cartridge_index")->currentIndex(), 1 - outer);
    QCOMPARE(d.combo("comboBox_wipetower_inner_cartridge_index")->currentIndex(), outer);
    d.combo(changed)->setCurrentIndex(index);
    QCOMPARE(d.combo("comboBox_wipetower_outer_cartridge_index")->currentIndex(), outer);
    QCOMPARE(d.combo("comboBox_wipetower_inner_cartridge_index")->currentIndex(), inner);
    d.button("buttonOk")->click();
    QCOMPARE(d.host.job.commonProfile.wipe_tower_outer_cartridge_index.value, outer);
    QCOMPARE(d.host.job.commonProfile.wipe_tower_inner_cartridge_index.value, inner);
    QVERIFY(d.host.job.commonProfile.wipe_tower_enabled.value);
  }

  // What each printer model and print mode leaves the user to choose.
  void rowsFollowModelAndPrintMode_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("materials");
    QTest::addColumn<bool>("coloredLayer");
    QTest::addColumn<bool>("replication");
    QTest::addColumn<bool>("secondMaterialUsable");
    QTest::addColumn<bool>("cartridgeChoice");
    QTest::addColumn<bool>("supportCartridgeShown");
    QTest::addColumn<bool>("wipeTowerUsable");
    QTest::newRow("TP-200") << "TP-200" << QStringList{"PLA", "PVA"} << false << false << true << true << true << true;
    QTest::newRow("TP-100") << "TP-100" << QStringList{"PLA"} << false << false << false << false << true << false;
    // With coloured layers the support cartridge row is hidden and the wipe tower cannot be used,
    // but the second material can still be chosen.
    QTest::newRow("TP-200 coloured layers")
        << "TP-200" << QStringList{"PLA", "ABS"} << true << false << true << true << false << false;
    // In replication the second material and the choice of raft cartridge are locked, while the
    // support cartridge row stays visible.
    QTest::newRow("TP-200 replication") << "TP-200" << QStringList{"PLA", "ABS"} << false << true << false << false
                                        << true << false;
  }
  void rowsFollowModelAndPrintMode()
  {
    QFETCH(QString, model);
    QFETCH(QStringList, materials);
    QFETCH(bool, coloredLayer);
    QFETCH(bool, replication);
    QFETCH(bool, secondMaterialUsable);
    QFETCH(bool, cartridgeChoice);
    QFETCH(bool, supportCartridgeShown);
    QFETCH(bool, wipeTowerUsable);
    OpenDialog d;
    QVERIFY(profiledialogs::loadModel(d.host, model, materials));
    // The print mode is set on the host before the dialog is constructed, so the rows are already
    // laid out for it when the dialog opens.
    d.host.coloredLayer = coloredLayer;
    d.host.replication = replication;
    // Switched on in every row, so that the check for an unticked box further down shows the
    // mode's effect and not just the job's own value.
    d.host.job.commonProfile.wipe_tower_enabled.value = true;
    // isVisible() is true only for widgets on a shown window, so the windows are shown before any
    // row is checked.
    d.host.show();
    d.dialog = new ProfileSettingEasymodeDlg(&d.host, &d.host);
    d.dialog->show();
    shoot(*d.dialog, QTest::currentDataTag());

    QStringList cartridges;
    for (int n = 1; n <= materials.size(); ++n) cartridges << QString("Cartridge(%1)").arg(n);
    QCOMPARE(d.items("comboBox_raft_cartridge_index"), cartridges);
    QCOMPARE(d.items("comboBox_support_cartridge_index"), cartridges);
    QStringList listed = Profile::machineProfile.material_list;
    QCOMPARE(d.items("comboBox_material_cartridge_1"), listed);
    // With one cartridge the second box must be empty, not merely hidden or disabled.
    QCOMPARE(d.items("comboBox_material_cartridge_2"), materials.size() == 2 ? listed : QStringList{});
    QCOMPARE(d.combo("comboBox_material_cartridge_1")->currentText(), materials.at(0));
    const QComboBox* second = d.combo("comboBox_material_cartridge_2");
    // Hidden or disabled both count as unusable, so the test does not fix which of the two the
    // dialog uses.
    QCOMPARE(second->isVisible() && second->isEnabled(), secondMaterialUsable);
    QCOMPARE(d.combo("comboBox_raft_cartridge_index")->isEnabled(), cartridgeChoice);
    QCOMPARE(d.combo("comboBox_support_cartridge_index")->isVisible(), supportCartridgeShown);
    const QCheckBox* wipe = d.get<QCheckBox>("checkBox_wipetower_enable");
    QCOMPARE(wipe->isEnabled(), wipeTowerUsable);
    if (coloredLayer || replication) QVERIFY(!wipe->isChecked());
    // isHidden() asks whether the group box itself is hidden, whatever the state of its parents.
    QVERIFY(d.get<QGroupBox>("groupBox_infill")->isHidden());
    QVERIFY(!d.button("buttonApply")->isEnabled());
  }

  // A model with more cartridges than material rows: the save pairs the first two
  // cartridges with the two rows and leaves the others alone.
  void saveStaysInsideTheMaterialRows()
  {
    OpenDialog d;
    QVERIFY(profiledialogs::loadModel(d.host, "TP-200", {"PLA", "ABS", "PVA"}));
    // Set before the dialog is constructed, so that it meets three cartridges from the start while
    // it has only two material rows.
    Profile::machineProfile.extruder_count.value = 3;
    d.dialog = new ProfileSettingEasymodeDlg(&d.host, &d.host);
    // Copied before the save, as the check at the end compares the third cartridge with its
    // earlier state.
    const SliceProfile third = d.host.job.sliceProfiles.at(2);
    d.get<QRadioButton>("radioButton_fast_mode")->click();
    d.button("buttonOk")->click();
    QCOMPARE(d.host.job.sliceProfiles.size(), std::size_t(3));
    QCOMPARE(d.host.job.sliceProfiles.at(0).profile_name, presetProfile("TP-200", "fast", "PLA").profile_name);
    QCOMPARE(d.host.job.sliceProfiles.at(1).profile_name, presetProfile("TP-200", "fast", "ABS").profile_name);
    QCOMPARE(d.host.job.sliceProfiles.at(2).profile_name, third.profile_name);
    QCOMPARE(d.host.job.sliceProfiles.at(2).layer_height.value, third.layer_height.value);
    QVERIFY(commonDialog::shownMessages().isEmpty());
  }

  // A new material on the support cartridge, or a new support cartridge, presets the
  // support and wipe-tower controls from that material's preset file; a new material on
  // the other cartridge changes none of them.
  void presetsFollowTheSupportCartridge_data()
  {
    QTest::addColumn<int>("supportCartridge");
    QTest::addColumn<bool>("thenChooseCartridge2");
    QTest::addColumn<bool>("placementPreset");
    QTest::addColumn<bool>("patternPreset");
    // Cartridge 2 holds the support and receives PVA, so placement, pattern and wipe tower are all
    // expected to follow the PVA preset.
    QTest::newRow("material of the support cartridge") << 1 << false << true << true;
    QTest::newRow("material of the other cartridge") << 0 << false << false << false;
    // PVA first goes to cartridge 2 while cartridge 1 holds the support, which changes nothing.
    // Choosing cartridge 2 for support then presets the pattern and the wipe tower but leaves the
    // placement as it was.
    QTest::newRow("support cartridge chosen after") << 0 << true << false << true;
  }
  void presetsFollowTheSupportCartridge()
  {
    QFETCH(int, supportCartridge);
    QFETCH(bool, thenChooseCartridge2);
    QFETCH(bool, placementPreset);
    QFETCH(bool, patternPreset);
    OpenDialog d;
    QVERIFY(profiledialogs::loadModel(d.host, "TP-200", {"PLA", "PLA"}));
    d.host.job.commonProfile.support_cartridge_index.value = supportCartridge;
    d.host.job.easyModeQuality = "fine";
    d.dialog = new ProfileSettingEasymodeDlg(&d.host, &d.host);
    // The values shown before any change are kept, as they are what a control must still show
    // where no preset applies.
    const int placement = d.combo("comboBox_support")->currentIndex();
    const int pattern = d.combo("comboBox_support_type")->currentIndex();
    const bool wipe = d.get<QCheckBox>("checkBox_wipetower_enable")->isChecked();
    SliceProfileForCommon pva;
    const QString file = panels::profileFolder() + "/TP-200/profile_setting_easy_fine_PVA.ini";
    QVERIFY(pva.SetProfileDataDefault2(file.toUtf8().constData()));
    // The case only shows something when the PVA preset differs from what is shown.
    QVERIFY(pva.support_placement.value != placement && pva.support_pattern.value != pattern);

    selectMaterial(d, 1, "PVA");
    // Index 1 is cartridge 2, the one that has just received PVA.
    if (thenChooseCartridge2) d.combo("comboBox_support_cartridge_index")->setCurrentIndex(1);
    QCOMPARE(d.combo("comboBox_support")->currentIndex(), placementPreset ? pva.support_placement.value : placement);
    QCOMPARE(d.combo("comboBox_support_type")->currentIndex(), patternPreset ? pva.support_pattern.value : pattern);
    // The wipe tower has no column of its own: in these rows it is preset exactly when the pattern
    // is.
    QCOMPARE(d.get<QCheckBox>("checkBox_wipetower_enable")->isChecked(),
             patternPreset ? pva.wipe_tower_enabled.value : wipe);
  }

  // Cancel saves nothing and calls nothing.
  void cancelChangesNothing()
  {
    OpenDialog d;
    QVERIFY(open(d, "TP-200", {"PLA", "ABS"}));
    const std::vector<SliceProfile> before = d.host.job.sliceProfiles;
    d.get<QRadioButton>("radioButton_fine_mode")->click();
    selectMaterial(d, 1, "PVA");
    // Shows that the dialog noticed the changes, so Cancel has something to discard.
    QVERIFY(d.button("buttonApply")->isEnabled());
    d.button("buttonCancel")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(d.dialog.isNull());
    QVERIFY(d.host.calls.isEmpty());
    // "normal" is the preset that open() stores by default, so the click on the fine mode must
    // have left no trace in the job.
    QCOMPARE(d.host.job.easyModeQuality, QString("normal"));
    QCOMPARE(d.host.job.sliceProfiles.at(1).profile_name, before.at(1).profile_name);
  }
};

TAVIKP_REGISTER_TEST(ProfileSettingEasymodeDlgTest);
#include "ProfileSettingEasymodeDlgTest.moc"
