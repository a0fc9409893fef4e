#include "tests/ui/profiles/PanelFixtures.h"

#include "common/Generals.h"
#include "profile/ProfileCheck.h"
#include "profile/ProfileToConfig.h"
#include "ui/profiles/CustomCheckBox.h"
#include "ui/profiles/CustomComboBox.h"
#include "ui/profiles/CustomDoubleSpinBox.h"
#include "ui/profiles/CustomSpinBox.h"
#include "ui/profiles/CustomStringComboBox.h"
#include "ui/profiles/ProfileSettingWidget.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

namespace {

// A panel showing a factory profile of a printer model, with its references set, as the
// profile dialogs leave it after opening.
struct OpenPanel {
  SliceProfile profile;
  SliceProfileForCommon common;
  std::unique_ptr<ProfileSettingWidget> panel;

  template <class T>
  T* get(const QString& name) const
  {
    return panel->findChild<T*>(name);
  }
  CustomDoubleSpinBox* box(const QString& name) const { return get<CustomDoubleSpinBox>(name); }
};

std::unique_ptr<OpenPanel> openPanel(const QString& model, const QString& material, bool coloredLayer = false)
{
  auto open = std::make_unique<OpenPanel>();
  if (!panels::useModel(model)) return nullptr;
  open->profile = panels::factoryProfile(model, material);
  open->common = panels::factoryCommon(model, material);
  open->panel = std::make_unique<ProfileSettingWidget>();
  open->panel->setParameter(&open->profile, &open->common, coloredLayer);
  open->panel->loadOriginalValue(open->profile);
  open->panel->loadOriginalCommonValue(open->common);
  return open;
}

// The user finishes an edit of a box: the value, then editingFinished as Enter gives it.
void finishEdit(CustomDoubleSpinBox* box, double value)
{
  box->setValue(value);
  emit box->editingFinished();
}

// What an editor shows, as one comparable text.
QString shown(QWidget* w)
{
  if (auto* b = qobject_cast<QAbstractSpinBox*>(w)) return b->text();
  if (auto* b = qobject_cast<QCheckBox*>(w)) return b->isChecked() ? "on" : "off";
  if (auto* b = qobject_cast<QComboBox*>(w)) return QString::number(b->currentIndex()) + ":" + b->currentText();
  return QString();
}

// Moves an editor away from what it shows.
void change(QWidget* w)
{
  if (auto* b = qobject_cast<QDoubleSpinBox*>(w))
    b->setValue(b->value() == b->minimum() ? b->maximum() : b->minimum());
  else if (auto* b = qobject_cast<QSpinBox*>(w))
    b->setValue(b->value() == b->minimum() ? b->maximum() : b->minimum());
  else if (auto* b = qobject_cast<QCheckBox*>(w))
    b->setChecked(!b->isChecked());
  else if (auto* b = qobject_cast<QComboBox*>(w))
    b->setCurrentIndex((b->currentIndex() + 1) % b->count());
}

}  // namespace

class ProfileSettingWidgetTest : public QObject {
  Q_OBJECT

private slots:
  void init() { globals = std::make_unique<panels::GlobalsGuard>(); }
  void cleanup() { globals.reset(); }

  // A finished print-temperature edit that left the reference warns outside the
  // material's range in Celsius; the bounds themselves pass.
  void printTemperatureWarning_data()
  {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("material");
    QTest::addColumn<double>("reference");  // Celsius; 0 keeps the factory profile's
    QTest::addColumn<double>("typed");      // in the unit shown
    QTest::addColumn<bool>("warns");
    QTest::newRow("PLA 189 C") << "C"
                               << "PLA" << 0.0 << 189.0 << true;
    QTest::newRow("PLA 190 C") << "C"
                               << "PLA" << 0.0 << 190.0 << false;
    QTest::newRow("PLA 210 C") << "C"
                               << "PLA" << 0.0 << 210.0 << false;
    QTest::newRow("PLA 211 C") << "C"
                               << "PLA" << 0.0 << 211.0 << true;
    QTest::newRow("PLA 373 F (189.4 C)") << "F"
                                         << "PLA" << 0.0 << 373.0 << true;
    QTest::newRow("PLA 374 F (190 C)") << "F"
                                       << "PLA" << 0.0 << 374.0 << false;
    QTest::newRow("PLA 410 F (210 C)") << "F"
                                       << "PLA" << 0.0 << 410.0 << false;
    QTest::newRow("PLA 411 F (210.6 C)") << "F"
                                         << "PLA" << 0.0 << 411.0 << true;
    QTest::newRow("PLA 400 F (204.4 C)") << "F"
                                         << "PLA" << 0.0 << 400.0 << false;
    QTest::newRow("PLA 428 F (220 C)") << "F"
                                       << "PLA" << 0.0 << 428.0 << true;
    QTest::newRow("PVA 224 C") << "C"
                               << "PVA" << 0.0 << 224.0 << true;
    QTest::newRow("PVA 225 C") << "C"
                               << "PVA" << 0.0 << 225.0 << false;
    QTest::newRow("PVA 240 C") << "C"
                               << "PVA" << 0.0 << 240.0 << false;
    QTest::newRow("PVA 241 C") << "C"
                               << "PVA" << 0.0 << 241.0 << true;
    QTest::newRow("ABS 219 C") << "C"
                               << "ABS" << 0.0 << 219.0 << true;
    QTest::newRow("ABS 230 C") << "C"
                               << "ABS" << 0.0 << 230.0 << false;
    QTest::newRow("back to an out-of-range reference") << "C"
                                                       << "PLA" << 250.0 << 250.0 << false;
    QTest::newRow("back to it in F") << "F"
                                     << "PLA" << 250.0 << 482.0 << false;
  }
  void printTemperatureWarning()
  {
    QFETCH(QString, unit);
    QFETCH(QString, material);
    QFETCH(double, reference);
    QFETCH(double, typed);
    Profile::params[0] = unit;
    auto open = openPanel("TP-200", material);
    QVERIFY(open);
    if (reference > 0) {
      SliceProfile ref = open->profile;
      ref.print_temperature.value = reference;
      open->panel->loadOriginalValue(ref);
    }
    QSignalSpy warnings(open->panel.get(), &ProfileSettingWidget::warningMessage);
    CustomDoubleSpinBox* box = open->box("doubleSpinBox_print_temperature");
    finishEdit(box, typed);
    QCOMPARE(box->value(), typed);
    QFETCH(bool, warns);
    QCOMPARE(warnings.count(), warns ? 1 : 0);
    if (warns) QCOMPARE(warnings.at(0).at(0).toString(), QString("SettingMsgB"));
    QCOMPARE(box->property("isChangedValue").toBool(), false);
  }

  void firstLayerSpeedWarning_data()
  {
    QTest::addColumn<double>("reference");
    QTest::addColumn<double>("typed");
    QTest::addColumn<bool>("warns");
    QTest::newRow("30") << 20.0 << 30.0 << false;
    QTest::newRow("31") << 20.0 << 31.0 << true;
    QTest::newRow("back to a reference above 30") << 40.0 << 40.0 << false;
    QTest::newRow("from that reference to 45") << 40.0 << 45.0 << true;
  }
  void firstLayerSpeedWarning()
  {
    QFETCH(double, reference);
    QFETCH(double, typed);
    auto open = openPanel("TP-200", "PLA");
    QVERIFY(open);
    SliceProfile ref = open->profile;
    ref.bottom_layer_speed.value = reference;
    open->panel->loadOriginalValue(ref);
    QSignalSpy warnings(open->panel.get(), &ProfileSettingWidget::warningMessage);
    finishEdit(open->box("doubleSpinBox_bottom_layer_speed"), typed);
    QFETCH(bool, warns);
    QCOMPARE(warnings.count(), warns ? 1 : 0);
    if (warns) QCOMPARE(warnings.at(0).at(0).toString(), QString("SettingMsgC"));
  }

  // The factory PLA profile prints 0.4 mm lines (w = 400 µm): the base must hold the
  // outer part plus five line widths on each side, the inner part must fit in the outer
  // part less five line widths; equality passes. A finished edit of any size box runs it.
  void wipeTowerSizeCheck_data()
  {
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("outer");
    QTest::addColumn<double>("inner");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<bool>("valid");
    QTest::newRow("base 14 holds outer 10") << 14.0 << 10.0 << 5.0 << "base" << true;
    QTest::newRow("base 13.99 does not") << 13.99 << 10.0 << 5.0 << "base" << false;
    QTest::newRow("inner 8 fits outer 10") << 20.0 << 10.0 << 8.0 << "inner" << true;
    QTest::newRow("inner 8.01 does not") << 20.0 << 10.0 << 8.01 << "inner" << false;
    QTest::newRow("outer 10.01 outgrows base 14") << 14.0 << 10.01 << 5.0 << "outer" << false;
  }
  void wipeTowerSizeCheck()
  {
    QFETCH(double, base);
    QFETCH(double, outer);
    QFETCH(double, inner);
    QFETCH(QString, edited);
    QFETCH(bool, valid);
    auto open = openPanel("TP-200", "PLA");
    QVERIFY(open);
    QCOMPARE(int(ProfileToConfig().CalculateEdgeWidth(&open->profile) * 1000), 400);
    open->box("doubleSpinBox_wipetower_base_size")->setValue(base);
    open->box("doubleSpinBox_wipetower_outer_size")->setValue(outer);
    open->box("doubleSpinBox_wipetower_inner_size")->setValue(inner);
    QSignalSpy warnings(open->panel.get(), &ProfileSettingWidget::warningMessage);
    CustomDoubleSpinBox* box = open->box("doubleSpinBox_wipetower_" + edited + "_size");
    emit box->editingFinished();
    QCOMPARE(warnings.count(), valid ? 0 : 1);
    QCOMPARE(open->panel->isWarning, !valid);
    QCOMPARE(open->panel->warningMsg, valid ? QString() : QString("MSG_wipeTowerWarning"));
    QCOMPARE(open->panel->validateWipeTowerSize(), valid);
  }

  // After the dialog switches to another cartridge, the size check uses the line width of
  // the cartridge shown, not of the one the panel was opened with.
  void wipeTowerCheckUsesTheShownCartridge_data()
  {
    QTest::addColumn<double>("wall");
    QTest::addColumn<bool>("valid");
    QTest::newRow("0.5 mm wall: 0.5 mm lines") << 0.5 << false;
    QTest::newRow("1.2 mm wall: 0.4 mm lines") << 1.2 << true;
  }
  void wipeTowerCheckUsesTheShownCartridge()
  {
    QFETCH(double, wall);
    auto open = openPanel("TP-200", "PLA");
    QVERIFY(open);
    open->box("doubleSpinBox_wipetower_base_size")->setValue(14);
    open->box("doubleSpinBox_wipetower_outer_size")->setValue(10);
    open->box("doubleSpinBox_wipetower_inner_size")->setValue(5);
    QVERIFY(open->panel->validateWipeTowerSize());

    SliceProfile second = panels::factoryProfile("TP-200", "ABS");
    second.wall_thickness.value = wall;
    open->panel->saveProfileValue(&open->profile);
    open->panel->loadProfileValue(second);
    QCOMPARE(open->box("doubleSpinBox_wipetower_base_size")->value(), 14.0);
    QTEST(open->panel->validateWipeTowerSize(), "valid");
  }

  // The tool-change and wipe-tower pages are open while the job reads a setting on them:
  // one cartridge reads only the bed lowering of its first choice of nozzle, replication
  // and coloured layers change tools but build no tower. Pages are disabled, never hidden.
  void multiCartridgePagesFollowThePrinterModel_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("replication");
    QTest::addColumn<bool>("coloredLayer");
    QTest::addColumn<bool>("toolChanges");
    QTest::addColumn<bool>("tower");
    QTest::newRow("TP-100, one cartridge") << "TP-100" << false << false << false << false;
    QTest::newRow("TP-200, two cartridges") << "TP-200" << false << false << true << true;
    QTest::newRow("TP-200, replication print") << "TP-200" << true << false << true << false;
    QTest::newRow("TP-200, coloured layers") << "TP-200" << false << true << true << false;
  }
  void multiCartridgePagesFollowThePrinterModel()
  {
    QFETCH(QString, model);
    QFETCH(bool, replication);
    QFETCH(bool, coloredLayer);
    QFETCH(bool, toolChanges);
    QFETCH(bool, tower);
    QVERIFY(panels::useModel(model));
    Profile::machineProfile.replication_print_mode.value = replication;
    SliceProfile profile = panels::factoryProfile(model, "PLA");
    SliceProfileForCommon common = panels::factoryCommon(model, "PLA");
    ProfileSettingWidget panel;
    panel.setParameter(&profile, &common, coloredLayer);
    auto* tabs = panel.findChild<QTabWidget*>("tabWidget_commonProfile");
    QCOMPARE(tabs->count(), 7);
    for (int page = 0; page < tabs->count(); ++page)
      QCOMPARE(tabs->isTabEnabled(page), page == 5 ? tower : true);
    QCOMPARE(tabs->widget(4)->objectName(), QString("tab_multi"));
    QCOMPARE(tabs->widget(5)->objectName(), QString("tab_wipetower"));
    QVERIFY(panel.findChild<QWidget*>("doubleSpinBox_toolchange_lowering_bed")->isEnabled());
    for (const char* name : {"doubleSpinBox_toolchange_retraction_amount", "doubleSpinBox_toolchange_retraction_speed",
                             "doubleSpinBox_toolchange_extra_restart_amount",
                             "doubleSpinBox_toolchange_extra_restart_speed", "gridGroupBox"})
      QCOMPARE(panel.findChild<QWidget*>(name)->isEnabled(), toolChanges);
  }

  // Reset returns every editor that carries a reference value to it, leaves the profile
  // name as it is, and the dialog's Apply is enabled by it.
  void resetRestoresEveryMarkedEditor()
  {
    auto open = openPanel("TP-200", "PLA");
    QVERIFY(open);
    const QList<panels::EditorRow> rows = panels::readEditorTable("ProfileSettingWidget.txt");
    QMap<QString, QString> before;
    for (const panels::EditorRow& r : rows) before[r.editor] = shown(open->get<QWidget>(r.editor));
    for (const panels::EditorRow& r : rows)
      if (r.markers.contains("original")) change(open->get<QWidget>(r.editor));
    auto* names = open->get<QComboBox>("comboBox_profileNameList");
    names->addItem("Other");
    names->setCurrentIndex(names->count() - 1);
    const QString chosenName = shown(names);

    QSignalSpy apply(open->panel.get(), &ProfileSettingWidget::enableApplyButton);
    open->get<QPushButton>("pushButton_reset")->click();
    for (const panels::EditorRow& r : rows) {
      if (r.markers.contains("original"))
        QVERIFY2(shown(open->get<QWidget>(r.editor)) == before[r.editor], qPrintable(r.editor));
    }
    // Its partner follows the outer tower cartridge back.
    QCOMPARE(shown(open->get<QWidget>("comboBox_wipetower_inner_cartridge_index")),
             before["comboBox_wipetower_inner_cartridge_index"]);
    QCOMPARE(shown(names), chosenName);
    QVERIFY(!apply.isEmpty());
  }

  // Every number editor shows the profile entry its table row names: each entry gets a
  // value of its own, so an editor bound to the wrong entry shows the wrong number.
  void everyNumberEditorShowsItsProfileKey_data()
  {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("key");
    for (const panels::EditorRow& r : panels::readEditorTable("ProfileSettingWidget.txt"))
      if ((r.cls == "CustomDoubleSpinBox" || r.cls == "CustomSpinBox") && r.key != "-")
        QTest::newRow(qPrintable(r.editor)) << r.editor << r.key;
  }
  void everyNumberEditorShowsItsProfileKey()
  {
    QFETCH(QString, editor);
    QFETCH(QString, key);
    QVERIFY(panels::useModel("TP-200"));
    Profile::params[0] = "C";
    SliceProfile profile = panels::factoryProfile("TP-200", "PLA");
    double expected = -1;
    int next = 1;
    for (const SliceProfile::NumericKey& k : SliceProfile::numericKeys()) {
      const QString name = QString::fromStdString(k.name).section(QRegExp("[(:]"), 0, 0);
      // Negative ranges for the one editor whose form range lies below 0.
      double value = key == "toolchange_extra_restart_amount" && name == key ? -next : next;
      // Within what the slice takes, which the editors offer alone, and still unique.
      double lowest = 0, highest = 0;
      if (ProfileCheck::offered(name.toStdString(), 2, &lowest, &highest)) {
        if (value > highest) value = next / 100.0;
        if (value < lowest) value += lowest;
      }
      if (k.d)
        (profile.*k.d) = ProfileDataD{-99, 999, value, nullptr, true};
      else
        (profile.*k.i) = ProfileDataI{-99, 999, int(value), nullptr, true};
      if (name == key) expected = value;
      ++next;
    }
    QVERIFY2(expected != -1, "key not in the profile");
    QTemporaryDir dir;
    const QByteArray file = (dir.path() + "/unique.ini").toUtf8();
    profile.SaveSliceProfile(file.constData());
    SliceProfileForCommon common;
    QVERIFY(common.SetProfileDataDefault2(file.constData()));
    // The tower cartridge pair is not in the file; keep it valid.
    common.wipe_tower_outer_cartridge_index.value = 0;

    ProfileSettingWidget panel;
    panel.setParameter(&profile, &common, false);
    auto* box = panel.findChild<QAbstractSpinBox*>(editor);
    QVERIFY(box);
    QCOMPARE(box->text().toDouble(), expected);
  }

  // Choosing an item stores its index in the profile entry the editor edits.
  void comboItemsStoreTheirIndex_data()
  {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("stored");
    QTest::newRow("Crystal (2)") << "comboBox_fill_pattern"
                                 << "Crystal (2)" << 5;
    QTest::newRow("Concentric skin") << "comboBox_skin_type"
                                     << "Concentric" << 1;
    QTest::newRow("No Skin") << "comboBox_retraction_combing"
                             << "No Skin" << 2;
    QTest::newRow("Front Right") << "comboBox_wipetower_position"
                                 << "Front Right" << 7;
    QTest::newRow("outer Cartridge(2)") << "comboBox_wipetower_outer_cartridge_index"
                                        << "Cartridge(2)" << 1;
  }
  void comboItemsStoreTheirIndex()
  {
    QFETCH(QString, editor);
    QFETCH(QString, item);
    auto open = openPanel("TP-200", "PLA");
    QVERIFY(open);
    open->get<QComboBox>(editor)->setCurrentText(item);
    SliceProfile profile = open->profile;
    SliceProfileForCommon common = open->common;
    open->panel->saveProfileValue(&profile);
    open->panel->saveProfileCommonValue(&common);
    const QMap<QString, int> stored{
        {"comboBox_fill_pattern", profile.infill_pattern.value},
        {"comboBox_skin_type", profile.skin_type.value},
        {"comboBox_retraction_combing", common.retraction_combing.value},
        {"comboBox_wipetower_position", common.wipe_tower_position.value},
        {"comboBox_wipetower_outer_cartridge_index", common.wipe_tower_outer_cartridge_index.value}};
    QTEST(stored.value(editor), "stored");
    // Choosing a tower cartridge gives the inner part the other one; a pair left as shown
    // keeps the inner cartridge the profile held, so that showing it changes no job.
    if (editor == "comboBox_wipetower_outer_cartridge_index")
      QCOMPARE(common.wipe_tower_inner_cartridge_index.value + common.wipe_tower_outer_cartridge_index.value, 1);
    else
      QCOMPARE(common.wipe_tower_inner_cartridge_index.value, open->common.wipe_tower_inner_cartridge_index.value);
  }

  // The one-shot guard: a finished edit that ends while the panel loads is checked at the
  // next finished edit; filling the name list or loading a name sends no change of
  // profile; choosing "Unknown Profile" is refused.
  void finishedEditDuringLoadIsCheckedLater()
  {
    QVERIFY(panels::useModel("TP-200"));
    ProfileSettingWidget panel;
    QSignalSpy warnings(&panel, &ProfileSettingWidget::warningMessage);
    auto* speed = panel.findChild<CustomDoubleSpinBox*>("doubleSpinBox_bottom_layer_speed");
    finishEdit(speed, 50);
    QCOMPARE(warnings.count(), 0);
    QCOMPARE(speed->property("isChangedValue").toBool(), true);

    SliceProfile profile = panels::factoryProfile("TP-200", "PLA");
    SliceProfileForCommon common = panels::factoryCommon("TP-200", "PLA");
    panel.setParameter(&profile, &common, false);
    speed->setValue(60);
    emit speed->editingFinished();
    QCOMPARE(warnings.count(), 1);
    QCOMPARE(speed->property("isChangedValue").toBool(), false);
  }

  void profileNameListSendsOnlyTheUsersChoices()
  {
    QVERIFY(panels::useModel("TP-200"));
    ProfileSettingWidget panel;
    QSignalSpy changes(&panel, &ProfileSettingWidget::comboBox_profileNameList_change_sig);
    QSignalSpy warnings(&panel, &ProfileSettingWidget::warningMessage);
    auto* names = panel.findChild<QComboBox*>("comboBox_profileNameList");

    std::vector<Generals::ProfileList> list(3);
    list[0].name = "PLA Standard";
    list[1].name = "PLA Fine";
    list[2].name = "PLA Fast";
    panel.resetProfileNameList(list);
    QCOMPARE(names->currentIndex(), 0);
    SliceProfile profile = panels::factoryProfile("TP-200", "PLA");
    profile.profile_name = "PLA Fine";
    SliceProfileForCommon common = panels::factoryCommon("TP-200", "PLA");
    panel.setParameter(&profile, &common, false);
    QCOMPARE(names->currentText(), QString("PLA Fine"));
    QCOMPARE(changes.count(), 0);

    names->setCurrentIndex(2);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toInt(), 2);

    // A name the list lacks: shown as "Unknown Profile", which the user cannot choose.
    SliceProfile mine = profile;
    mine.profile_name = "Mine";
    panel.loadProfileValue(mine);
    QCOMPARE(names->currentText(), Generals::unknownProfileName);
    names->setCurrentIndex(0);
    QCOMPARE(changes.count(), 2);
    names->setCurrentText(Generals::unknownProfileName);
    QCOMPARE(names->currentText(), QString("PLA Standard"));
    QCOMPARE(changes.count(), 2);
    QCOMPARE(warnings.count(), 1);
    QCOMPARE(warnings.at(0).at(0).toString(), QString("msgAlertCannotUseProfile"));
    names->setCurrentIndex(1);
    QCOMPARE(changes.count(), 3);

    // Writing back while "Unknown Profile" shows keeps the stored name.
    panel.loadProfileValue(mine);
    SliceProfile saved = mine;
    saved.profile_name = "Stored";
    panel.saveProfileValue(&saved);
    QCOMPARE(saved.profile_name, QString("Stored"));
  }

  void temperatureLabelsCarryTheUnit_data()
  {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("C") << "C" << QString(" (") + QChar(0x2103) + ")";
    QTest::newRow("F") << "F" << QString(" (") + QChar(0x2109) + ")";
    QTest::newRow("anything else") << "K" << QString();
  }
  void temperatureLabelsCarryTheUnit()
  {
    QFETCH(QString, unit);
    QFETCH(QString, suffix);
    Profile::params[0] = unit;
    auto open = openPanel("TP-200", "PLA");
    QVERIFY(open);
    QCOMPARE(open->get<QLabel>("label_nozzle_temperature")->text(), "Nozzle Temperature" + suffix);
    QCOMPARE(panels::plainText(open->get<QLabel>("label_bed_temperature")), "Bed Temperature" + suffix);
    QVERIFY(open->get<QLabel>("label_bed_temperature")->text().contains("linked.png"));
    QCOMPARE(open->get<QLabel>("label_operating_standby_temperature")->text(),
             "Operating Standby Temperature" + suffix);
    QCOMPARE(open->get<QLabel>("label_initial_standby_temperature")->text(), "Initial Standby Temperature" + suffix);
  }

  // Without a heated bed the bed temperature shows 0, disabled, and is saved so; Reset
  // brings the reference back and a save after it writes the reference.
  void modelWithoutHeatedBed()
  {
    QVERIFY(panels::useModel("TP-200"));
    Profile::machineProfile.has_heated_bed.value = false;
    SliceProfile profile = panels::factoryProfile("TP-200", "PLA");
    SliceProfileForCommon common = panels::factoryCommon("TP-200", "PLA");
    QCOMPARE(common.print_bed_temperature.value, 60.0);
    ProfileSettingWidget panel;
    panel.setParameter(&profile, &common, false);
    panel.loadOriginalCommonValue(common);
    auto* bed = panel.findChild<CustomDoubleSpinBox*>("doubleSpinBox_print_bed_temperature");
    QVERIFY(!bed->isEnabled());
    QVERIFY(!panel.findChild<QLabel*>("label_bed_temperature")->isEnabled());
    QCOMPARE(bed->value(), 0.0);
    SliceProfileForCommon saved = common;
    panel.saveProfileCommonValue(&saved);
    QCOMPARE(saved.print_bed_temperature.value, 0.0);
    panel.pushButton_reset_clicked();
    QCOMPARE(bed->value(), 60.0);
    panel.saveProfileCommonValue(&saved);
    QCOMPARE(saved.print_bed_temperature.value, 60.0);
  }

  // Every tab of the panel, in English and in German, for a person to look at.
  void screenshotsOfEveryTab_data()
  {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("de") << "de";
  }
  void screenshotsOfEveryTab()
  {
    QFETCH(QString, language);
    panels::ScopedLanguage translation(language);
    QVERIFY(translation.isLoaded());
    Profile::params[0] = "C";
    auto open = openPanel("TP-200", "PLA");
    QVERIFY(open);
    open->panel->resetProfileNameList(open->profile.profile_name);
    open->panel->loadProfileValue(open->profile);
    open->panel->setTabStyle("230,240,50");
    open->panel->resize(896, 420);
    open->panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(open->panel.get()));
    auto* tabs = open->get<QTabWidget>("tabWidget_commonProfile");
    for (int page = 0; page < tabs->count(); ++page) {
      tabs->setCurrentIndex(page);
      QVERIFY(
          !tavikp::test::saveScreenshot(
               *open->panel, QString("ProfileSettingWidgetTest_%1_%2").arg(language, tabs->widget(page)->objectName()))
               .isEmpty());
    }
  }

private:
  std::unique_ptr<panels::GlobalsGuard> globals;
};

TAVIKP_REGISTER_TEST(ProfileSettingWidgetTest);
#include "ProfileSettingWidgetTest.moc"
