#include "tests/ui/profiles/ProfileDialogFixtures.h"

#include "common/PathFinder.h"
#include "common/commonDialog.h"
#include "engine/GCodeHeaderText.h"
#include "profile/CustomProfileListReader.h"
#include "model/Volume.h"
#include "profile/ProfileCheck.h"
#include "profile/ProfileToConfig.h"
#include "ui/profiles/CustomDoubleSpinBox.h"
#include "ui/profiles/CustomProfileEditor.h"
#include "ui/profiles/ProfileSettingMultiDlg.h"
#include "ui/profiles/ProfileSettingWidget.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QScopeGuard>
#include <QTranslator>

#include <algorithm>
#include <cstring>

using profiledialogs::DialogHost;

namespace {

// An open advanced-mode dialog over a host loaded with a printer model's factory profiles.
struct OpenDialog {
  panels::GlobalsGuard globals;
  DialogHost host;
  QPointer<ProfileSettingMultiDlg> dialog;

  ~OpenDialog() { delete dialog.data(); }

  QListWidget* list() const { return dialog->findChild<QListWidget*>("listWidget_cartridge_list"); }
  ProfileSettingWidget* panel() const { return dialog->findChild<ProfileSettingWidget*>("widget"); }
  CustomDoubleSpinBox* box(const QString& name) const { return panel()->findChild<CustomDoubleSpinBox*>(name); }
  QComboBox* names() const { return panel()->findChild<QComboBox*>("comboBox_profileNameList"); }
  QPushButton* button(const QString& name) const { return dialog->findChild<QPushButton*>(name); }
  QPushButton* panelButton(const QString& name) const { return panel()->findChild<QPushButton*>(name); }
};

// Opens the dialog as the window does: made with the host as parent, then shown.
bool open(OpenDialog& d, const QString& model, const QStringList& materials, int cartridgeRecords = -1)
{
  if (!profiledialogs::loadModel(d.host, model, materials)) return false;
  if (cartridgeRecords >= 0) CartridgeInfo::cartInit(cartridgeRecords);
  d.host.resize(1200, 900);
  d.dialog = new ProfileSettingMultiDlg(&d.host, &d.host);
  return true;
}

void shoot(QWidget& widget, const QString& name)
{
  tavikp::test::saveScreenshot(widget,
                               "ProfileSettingMultiDlgTest_" + QString(name).replace(QRegExp("[^A-Za-z0-9]+"), "_"));
}

// Writes the model's custom list with one entry per (name, file), and the files of the
// names given in `written` (a factory profile renamed).
void writeCustomProfiles(const QString& model, const QList<QPair<QString, QString>>& entries,
                         const QStringList& written)
{
  CustomProfileListReader reader;
  QDomDocument doc;
  doc.appendChild(doc.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"utf-8\""));
  QDomElement root = doc.createElement("profiles");
  doc.appendChild(root);
  QDomElement custom = doc.createElement("custom");
  root.appendChild(custom);
  for (const auto& [name, file] : entries) {
    QDomElement profile = doc.createElement("profile");
    for (const auto& [tag, text] :
         {qMakePair(QString("name"), name), qMakePair(QString("description"), QString("mine")),
          qMakePair(QString("fileLocation"), file)}) {
      QDomElement e = doc.createElement(tag);
      e.appendChild(doc.createTextNode(text));
      profile.appendChild(e);
    }
    custom.appendChild(profile);
  }
  QVERIFY(reader.writeCustomList(doc));
  const QString folder = PathFinder::FilePathInApplictionDataLocationDirectory2(model);
  for (const auto& [name, file] : entries) {
    if (!written.contains(name)) continue;
    SliceProfile profile = panels::factoryProfile(model, "PLA");
    profile.profile_name = name;
    profile.print_temperature.value = 199;
    profile.SaveSliceProfile((folder + file).toUtf8().constData());
    QVERIFY(QFile::exists(folder + file));
  }
}

}  // namespace

class ProfileSettingMultiDlgTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { commonDialog::setNonInteractive(true); }
  void init() { commonDialog::clearShownMessages(); }
  void cleanup()
  {
    CartridgeInfo::cartInit(1);
    QFile::remove(PathFinder::FilePathInApplictionDataLocationDirectory2("TP-200") + "profile_list.xml");
  }

  // An edit of one cartridge's print temperature reaches only that cartridge's profile
  // and engine settings, by OK (which closes) or Apply (which stays open, disabled).
  void editedTemperatureReachesTheWindow_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("materials");
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<bool>("byOk");
    QTest::newRow("TP-200 cartridge 2 by OK") << "TP-200" << QStringList{"PLA", "ABS"} << 1 << 231.0 << true;
    QTest::newRow("TP-200 cartridge 2 by Apply") << "TP-200" << QStringList{"PLA", "PLA"} << 1 << 198.0 << false;
    QTest::newRow("TP-200 cartridge 1 by OK") << "TP-200" << QStringList{"ABS", "PVA"} << 0 << 236.0 << true;
    QTest::newRow("TP-100 single cartridge by OK") << "TP-100" << QStringList{"PLA"} << 0 << 196.0 << true;
  }
  void editedTemperatureReachesTheWindow()
  {
    QFETCH(QString, model);
    QFETCH(QStringList, materials);
    QFETCH(int, row);
    QFETCH(double, temperature);
    QFETCH(bool, byOk);
    OpenDialog d;
    QVERIFY(open(d, model, materials));
    const std::vector<SliceProfile> before = d.host.job.sliceProfiles;
    d.host.show();
    d.dialog->show();
    QVERIFY(!d.button("pushButton_apply")->isEnabled());

    d.list()->setCurrentRow(row);
    QCOMPARE(d.dialog->findChild<QLabel*>("label_cartridge_profile_setting")->text(),
             QString("Cartridge %1 : Profile Settings").arg(row + 1));
    d.box("doubleSpinBox_print_temperature")->setValue(temperature);
    QVERIFY(d.button("pushButton_apply")->isEnabled());
    shoot(*d.dialog, QTest::currentDataTag());
    d.button(byOk ? "pushButton_ok" : "pushButton_apply")->click();

    QCOMPARE(d.host.calls, QStringList{"afterProfileChanged(true)"});
    for (int i = 0; i < static_cast<int>(materials.size()); ++i) {
      const double expected = i == row ? temperature : before.at(i).print_temperature.value;
      QCOMPARE(d.host.job.sliceProfiles.at(i).print_temperature.value, expected);
      QCOMPARE(d.host.job.configs.at(i).print_temperature, static_cast<int>(expected));
      QCOMPARE(d.host.job.sliceProfiles.at(i).profile_name, before.at(i).profile_name);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(d.dialog.isNull(), byOk);
    if (!byOk) {
      QVERIFY(!d.button("pushButton_apply")->isEnabled());
      // A save without a change since the last one hands false to the window.
      d.button("pushButton_ok")->click();
      QCOMPARE(d.host.calls, (QStringList{"afterProfileChanged(true)", "afterProfileChanged(false)"}));
    }
  }

  // The cartridge list's heading is whole in the narrow left column in each language.
  void cartridgeListHeadingFits_data()
  {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("heading");
    QTest::newRow("English") << "en"
                             << "Cartridge List";
    QTest::newRow("French") << "fr"
                            << "Liste des cartouches";
    QTest::newRow("German") << "de"
                            << "Kartuschenliste";
  }
  void cartridgeListHeadingFits()
  {
    QFETCH(QString, language);
    QFETCH(QString, heading);
    QTranslator translator;
    QVERIFY(translator.load("tavikp_" + language, QCoreApplication::applicationDirPath() + "/languages"));
    QCoreApplication::installTranslator(&translator);
    const auto english = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    OpenDialog d;
    QVERIFY(open(d, "TP-200", {"PLA", "ABS"}));
    d.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.dialog));
    auto* label = d.dialog->findChild<QLabel*>("label_6");
    shoot(*d.dialog, "cartridge_list_" + language);
    QCOMPARE(label->text(), heading);
    QVERIFY2(
        label->heightForWidth(label->width()) <= label->height(),
        qPrintable(QString("%1 px needed, %2 given").arg(label->heightForWidth(label->width())).arg(label->height())));
    for (const QString& word : heading.split(' '))
      QVERIFY2(label->fontMetrics().horizontalAdvance(word) <= label->contentsRect().width(), qPrintable(word));
  }

  // Leaving a row stores its edits in the working copy; coming back shows them again,
  // and OK saves both cartridges.
  void switchingRowsKeepsEdits()
  {
    OpenDialog d;
    QVERIFY(open(d, "TP-200", {"PLA", "ABS"}));
    d.dialog->show();
    d.list()->setCurrentRow(0);
    d.box("doubleSpinBox_print_temperature")->setValue(201);
    d.list()->setCurrentRow(1);
    QCOMPARE(d.box("doubleSpinBox_print_temperature")->value(), d.host.job.sliceProfiles.at(1).print_temperature.value);
    d.box("doubleSpinBox_print_temperature")->setValue(233);
    d.list()->setCurrentRow(0);
    QCOMPARE(d.box("doubleSpinBox_print_temperature")->value(), 201.0);
    d.list()->setCurrentRow(1);
    QCOMPARE(d.box("doubleSpinBox_print_temperature")->value(), 233.0);
    d.button("pushButton_ok")->click();
    QCOMPARE(d.host.job.sliceProfiles.at(0).print_temperature.value, 201.0);
    QCOMPARE(d.host.job.sliceProfiles.at(1).print_temperature.value, 233.0);
  }

  // Apply is enabled by an edit not yet applied, never by choosing a row: showing another
  // cartridge's profile (another material, another profile name) edits nothing, and an
  // edit stays to be applied whichever row is shown. OK after rows were only chosen tells
  // the window that nothing changed.
  void applyFollowsEditsNotRows_data()
  {
    QTest::addColumn<QStringList>("materials");
    QTest::addColumn<QList<int>>("rows");  // clicked in turn
    QTest::addColumn<int>("editAt");       // the click after which the temperature is edited; -1: none
    QTest::addColumn<bool>("applyAt");     // Apply clicked right after the edit
    QTest::addColumn<bool>("enabled");     // Apply at the end
    QTest::newRow("to cartridge 2, other material") << QStringList{"PLA", "ABS"} << QList<int>{1} << -1 << false
                                                    << false;
    QTest::newRow("to cartridge 2 and back") << QStringList{"PVA", "ABS"} << QList<int>{1, 0} << -1 << false << false;
    QTest::newRow("to cartridge 2, same material") << QStringList{"PLA", "PLA"} << QList<int>{1} << -1 << false
                                                   << false;
    QTest::newRow("edit on 1, then to 2") << QStringList{"PLA", "ABS"} << QList<int>{0, 1} << 0 << false << true;
    QTest::newRow("edit on 2, then to 1") << QStringList{"PLA", "ABS"} << QList<int>{1, 0} << 0 << false << true;
    QTest::newRow("edit applied, then to 2") << QStringList{"PLA", "ABS"} << QList<int>{0, 1} << 0 << true << false;
  }
  void applyFollowsEditsNotRows()
  {
    QFETCH(QStringList, materials);
    QFETCH(QList<int>, rows);
    QFETCH(int, editAt);
    QFETCH(bool, applyAt);
    QFETCH(bool, enabled);
    OpenDialog d;
    QVERIFY(open(d, "TP-200", materials));
    d.host.show();
    d.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.dialog));
    QPushButton* apply = d.button("pushButton_apply");
    QVERIFY(!apply->isEnabled());
    QListWidget* list = d.list();
    CustomDoubleSpinBox* temperature = d.box("doubleSpinBox_print_temperature");
    for (int i = 0; i < rows.size(); ++i) {
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(rows.at(i))).center());
      QCOMPARE(list->currentRow(), rows.at(i));
      if (i != editAt) continue;
      // Typed, as a user edits; choosing the next row finishes the edit.
      temperature->setFocus();
      temperature->selectAll();
      QTest::keyClicks(temperature, QString::number(temperature->value() - 3));
      QVERIFY(apply->isEnabled());
      if (applyAt) {
        QTest::mouseClick(apply, Qt::LeftButton);
        QVERIFY(!apply->isEnabled());
      }
    }
    shoot(*d.dialog, QStringLiteral("apply after rows ") + QTest::currentDataTag());
    QCOMPARE(apply->isEnabled(), enabled);
    const bool edited = editAt >= 0;
    QTest::mouseClick(d.button("pushButton_ok"), Qt::LeftButton);
    QStringList calls;
    if (applyAt) calls << "afterProfileChanged(true)";
    calls << QString("afterProfileChanged(%1)").arg(edited && !applyAt ? "true" : "false");
    QCOMPARE(d.host.calls, calls);
  }

  // The chosen row is marked bold and underlined at 11 points, the row left goes back to
  // normal; both stay in the list's family, the window's, which borrows the language's
  // characters (a family of their own would borrow in the desktop's order).
  void chosenRowIsMarkedInTheListsFamily()
  {
    OpenDialog d;
    QVERIFY(open(d, "TP-200", {"PLA", "ABS"}));
    d.dialog->show();
    d.list()->setCurrentRow(0);
    d.list()->setCurrentRow(1);
    const QFont left = d.list()->item(0)->font();
    const QFont chosen = d.list()->item(1)->font();
    QCOMPARE(chosen.family(), d.list()->font().family());
    QCOMPARE(left.family(), d.list()->font().family());
    QCOMPARE(chosen.pointSize(), 11);
    QCOMPARE(left.pointSize(), 11);
    QVERIFY(chosen.bold() && chosen.underline());
    QVERIFY(!left.bold() && !left.underline());
  }

  // A cartridge whose nozzle temperature the slice would refuse shows it as it is, marked,
  // and the mark follows the cartridge shown.
  void refusedValueIsMarkedPerCartridge()
  {
    OpenDialog d;
    QVERIFY(profiledialogs::loadModel(d.host, "TP-200", {"PLA", "ABS"}));
    ProfileDataD& held = d.host.job.sliceProfiles.at(0).print_temperature;
    held.value = 450;
    held.min = 150;
    held.max = 500;
    held.ranged = true;
    d.host.resize(1200, 900);
    d.dialog = new ProfileSettingMultiDlg(&d.host, &d.host);
    d.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.dialog));
    CustomDoubleSpinBox* box = d.box("doubleSpinBox_print_temperature");
    const auto marked = [box] { return box->property("refusal").toString(); };
    d.list()->setCurrentRow(0);
    QCOMPARE(box->value(), 450.0);
    QVERIFY2(marked().contains("400"), qPrintable(marked()));
    shoot(*d.dialog, "refused nozzle temperature");
    d.list()->setCurrentRow(1);
    QCOMPARE(box->value(), d.host.job.sliceProfiles.at(1).print_temperature.value);
    QVERIFY2(marked().isEmpty(), qPrintable(marked()));
    d.list()->setCurrentRow(0);
    QCOMPARE(box->value(), 450.0);
    QVERIFY(!marked().isEmpty());
    d.button("pushButton_ok")->click();
    QCOMPARE(d.host.job.sliceProfiles.at(0).print_temperature.value, 450.0);
    QCOMPARE(d.host.job.sliceProfiles.at(0).print_temperature.max, 500.0);
  }

  // Cancel, Escape and the close button leave the window's profiles and engine settings
  // as they were and call nothing.
  // An editor is marked exactly when a slice of the window's job refuses its value: what
  // the engine reads of each cartridge (the first's for the whole job, an idle nozzle's
  // heater may be off, another cartridge's filament is not extruded) decides, not the plain
  // list of what a profile reads. The value is held as a file gave it; the user meets the
  // mark by choosing the cartridge's row.
  void editorIsMarkedExactlyWhenTheSliceRefuses_data()
  {
    QTest::addColumn<int>("model");        // the cartridge the placed part prints with
    QTest::addColumn<int>("row");          // the row shown; the cartridge whose own profile holds the value
    QTest::addColumn<bool>("shared");      // held in the common profile, laid over every cartridge
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("written");  // the file's text where a number goes, if any
    QTest::addColumn<int>("support");      // the support placement
    QTest::addColumn<bool>("refused");
    QTest::newRow("idle second nozzle's heater off") << 0 << 1 << false << "print_temperature" << 0.0 << "" << 0
                                                     << false;
    QTest::newRow("idle second nozzle past any hot end") << 0 << 1 << false << "print_temperature" << 450.0 << ""
                                                         << 0 << true;
    QTest::newRow("second cartridge's filament, printing")
        << 1 << 1 << false << "filament_diameter" << 0.0 << "abc" << 0 << false;
    QTest::newRow("second cartridge's filament, idle") << 0 << 1 << false << "filament_diameter" << 0.5 << "" << 0
                                                       << false;
    QTest::newRow("idle first cartridge's filament") << 1 << 0 << false << "filament_diameter" << 0.0 << "abc" << 0
                                                     << true;
    QTest::newRow("idle second cartridge's wall speed") << 0 << 1 << false << "inset0_speed" << 0.0 << "abc" << 0
                                                        << false;
    QTest::newRow("support setting, support none, model on 2")
        << 1 << 0 << true << "support_xy_distance" << 0.0 << "abc" << 0 << false;
    QTest::newRow("support setting, support none, model on 1")
        << 0 << 0 << true << "support_xy_distance" << 0.0 << "abc" << 0 << false;
    QTest::newRow("support setting, support everywhere")
        << 0 << 0 << true << "support_xy_distance" << 0.0 << "abc" << 2 << true;
    // A shared value beside a cartridge's own is marked wherever it is shown when any
    // cartridge's slice refuses it, not only when the one shown reads it.
    QTest::newRow("shared layer height, part on 2, idle 1 shown")
        << 1 << 0 << true << "layer_height" << 0.0 << "abc" << 0 << true;
    QTest::newRow("shared layer height, part on 1, idle 2 shown")
        << 0 << 1 << true << "layer_height" << 0.0 << "abc" << 0 << true;
    QTest::newRow("shared layer height, part on 1, 1 shown")
        << 0 << 0 << true << "layer_height" << 0.0 << "abc" << 0 << true;
  }

  void editorIsMarkedExactlyWhenTheSliceRefuses()
  {
    QFETCH(int, model);
    QFETCH(int, row);
    QFETCH(bool, shared);
    QFETCH(QString, key);
    QFETCH(double, value);
    QFETCH(QString, written);
    QFETCH(int, support);
    QFETCH(bool, refused);
    OpenDialog d;
    QVERIFY(profiledialogs::loadModel(d.host, "TP-200", {"PLA", "PLA"}));
    Volume part;
    part.parts.emplace_back();
    part.parts.back().cartridgeIdx = model;
    d.host.job.dataStorage.volumes.push_back(part);
    d.host.job.commonProfile.support_placement.value = support;
    d.host.job.commonProfile.support_cartridge_index.value = model;
    d.host.job.commonProfile.adhesion_cartridge_index.value = model;
    // As a file gives it: the value, and the text it could not read.
    const auto hold = [&](ProfileDataD& entry) {
      entry.value = value;
      std::strncpy(entry.unread, written.toUtf8().constData(), sizeof entry.unread - 1);
    };
    bool found = false;
    if (shared) {
      for (ProfileDataD SliceProfileForCommon::*entry : {&SliceProfileForCommon::support_xy_distance,
                                                         &SliceProfileForCommon::support_angle,
                                                         &SliceProfileForCommon::layer_height})
        if (SliceProfileForCommon::keyName(entry) == key.toStdString()) hold(d.host.job.commonProfile.*entry), found = true;
    } else {
      for (const auto& k : SliceProfile::numericKeys())
        if (key.toStdString() == k.name && k.d) hold(d.host.job.sliceProfiles.at(std::size_t(row)).*k.d), found = true;
    }
    QVERIFY2(found, qPrintable(key));
    // What the slice says of the job as the window holds it.
    d.host.getUsedCartridgeStateFromIndex();
    ProfileCheck::Fault fault;
    const bool sliceRefuses =
        !ProfileCheck::checkSlice(d.host.job.sliceProfiles, d.host.job.commonProfile, Profile::machineProfile,
                                  d.host.job.usedCartridgeStateFromIndex, &fault, false, false,
                                  d.host.job.modelCartridgeState);
    QCOMPARE(sliceRefuses, refused);
    if (refused) QCOMPARE(fault.key, key.toStdString());

    d.host.resize(1200, 900);
    d.dialog = new ProfileSettingMultiDlg(&d.host, &d.host);
    d.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.dialog));
    QListWidget* list = d.list();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    QCOMPARE(list->currentRow(), row);
    // A shared value's editor is on the shared panel or, beside the cartridge's own
    // values, on the cartridge panel.
    const auto editors = d.dialog->findChildren<CustomDoubleSpinBox*>("doubleSpinBox_" + key);
    QVERIFY2(editors.size() == 1, qPrintable(key));
    CustomDoubleSpinBox* editor = editors.front();
    QVERIFY(shared || d.panel()->isAncestorOf(editor));
    const QString mark = editor->property("refusal").toString();
    QVERIFY2(mark.isEmpty() == !refused, qPrintable(mark));
    if (refused) {
      // Where it is marked, the user can reach it.
      QVERIFY(editor->isEnabled());
      QVERIFY(editor->isVisibleTo(d.dialog));
    }
    shoot(*d.dialog, QStringLiteral("marked as the slice ") + QTest::currentDataTag());
  }

  void closingWithoutOkChangesNothing_data()
  {
    QTest::addColumn<int>("how");
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("close button") << 2;
  }
  void closingWithoutOkChangesNothing()
  {
    QFETCH(int, how);
    OpenDialog d;
    QVERIFY(open(d, "TP-200", {"PLA", "ABS"}));
    const std::vector<SliceProfile> before = d.host.job.sliceProfiles;
    const std::vector<ConfigSettings> configsBefore = d.host.job.configs;
    d.dialog->show();
    d.list()->setCurrentRow(1);
    d.box("doubleSpinBox_print_temperature")->setValue(222);
    d.box("doubleSpinBox_layer_height")->setValue(0.3);
    if (how == 0)
      d.button("pushButton_cancel")->click();
    else if (how == 1)
      QTest::keyClick(d.dialog, Qt::Key_Escape);
    else
      d.dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(d.dialog.isNull());
    QVERIFY(d.host.calls.isEmpty());
    for (std::size_t i = 0; i < before.size(); ++i) {
      QCOMPARE(d.host.job.sliceProfiles.at(i).print_temperature.value, before.at(i).print_temperature.value);
      QCOMPARE(d.host.job.configs.at(i).print_temperature, configsBefore.at(i).print_temperature);
      QCOMPARE(d.host.job.configs.at(i).layerThickness, configsBefore.at(i).layerThickness);
    }
  }

  // A warning of the focused box, shown as its edit ends when OK or Apply takes the
  // focus, stops the save.
  void warningOfFocusedBoxStopsTheSave_data()
  {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("OK, PLA too hot") << "pushButton_ok"
                                     << "doubleSpinBox_print_temperature" << 250.0 << "SettingMsgB";
    QTest::newRow("Apply, first layer too fast") << "pushButton_apply"
                                                 << "doubleSpinBox_bottom_layer_speed" << 45.0 << "SettingMsgC";
  }
  void warningOfFocusedBoxStopsTheSave()
  {
    QFETCH(QString, button);
    QFETCH(QString, editor);
    QFETCH(double, value);
    QFETCH(QString, message);
    OpenDialog d;
    QVERIFY(open(d, "TP-200", {"PLA", "PLA"}));
    const std::vector<SliceProfile> before = d.host.job.sliceProfiles;
    d.dialog->show();
    CustomDoubleSpinBox* box = d.box(editor);
    // The box sits on a tab page that may be hidden; show its page so it can take the focus.
    for (QWidget* w = box->parentWidget(); w && w != d.panel(); w = w->parentWidget())
      if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
        tabs->setCurrentWidget(w);
    // Only the active window's widgets hold the focus, and on a busy machine the window
    // system hands the activation over late (or to a window of an earlier case): ask
    // again until the dialog is active and the box has the focus.
    const auto focused = [&] {
      if (QApplication::activeWindow() != d.dialog) {
        d.dialog->activateWindow();
        QApplication::setActiveWindow(d.dialog);
      }
      if (!box->hasFocus()) box->setFocus();
      return QApplication::activeWindow() == d.dialog && box->hasFocus();
    };
    QTRY_VERIFY_WITH_TIMEOUT(focused(), 30000);
    box->setValue(value);
    d.button(button)->click();

    QVERIFY2(commonDialog::shownMessages().contains(message), qPrintable(commonDialog::shownMessages().join('|')));
    QVERIFY(d.host.calls.isEmpty());
    QCOMPARE(d.host.job.sliceProfiles.at(0).print_temperature.value, before.at(0).print_temperature.value);
    QCOMPARE(d.host.job.sliceProfiles.at(0).bottom_layer_speed.value, before.at(0).bottom_layer_speed.value);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!d.dialog.isNull());
  }

  // Wipe-tower sizes that fail the panel's check stop OK and Apply with its warning.
  void failingWipeTowerSizeStopsTheSave_data()
  {
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("outer");
    QTest::addColumn<double>("inner");
    QTest::newRow("OK, base narrower than the outer part") << "pushButton_ok" << 9.0 << 9.0 << 6.0;
    QTest::newRow("Apply, inner part as wide as the outer") << "pushButton_apply" << 30.0 << 9.0 << 9.0;
  }
  void failingWipeTowerSizeStopsTheSave()
  {
    QFETCH(QString, button);
    QFETCH(double, base);
    QFETCH(double, outer);
    QFETCH(double, inner);
    OpenDialog d;
    QVERIFY(open(d, "TP-200", {"PLA", "ABS"}));
    const SliceProfileForCommon before = d.host.job.commonProfile;
    d.dialog->show();
    d.box("doubleSpinBox_wipetower_base_size")->setValue(base);
    d.box("doubleSpinBox_wipetower_outer_size")->setValue(outer);
    d.box("doubleSpinBox_wipetower_inner_size")->setValue(inner);
    d.button(button)->click();
    QCOMPARE(commonDialog::shownMessages(), QStringList{"MSG_wipeTowerWarning"});
    QVERIFY(d.host.calls.isEmpty());
    QCOMPARE(d.host.job.commonProfile.wipe_tower_base_size.value, before.wipe_tower_base_size.value);
    QCOMPARE(d.host.job.commonProfile.wipe_tower_inner_size.value, before.wipe_tower_inner_size.value);
  }

  // A wipe-tower size that only the Wipe Tower tab could change holds up OK only where
  // the job builds a tower and the tab is open: TP-100 with an imported base of 5 mm
  // saves an edit, as its slice takes the profile; TP-200 refuses it, also after the
  // same edit, unless its coloured layers build no tower.
  void wipeTowerSizeHoldsUpOnlyAJobWithATower_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("materials");
    QTest::addColumn<bool>("coloured");
    QTest::addColumn<bool>("saved");
    QTest::newRow("TP-100") << "TP-100" << QStringList{"PLA"} << false << true;
    QTest::newRow("TP-200") << "TP-200" << QStringList{"PLA", "ABS"} << false << false;
    QTest::newRow("TP-200, coloured layers") << "TP-200" << QStringList{"PLA", "ABS"} << true << true;
  }
  void wipeTowerSizeHoldsUpOnlyAJobWithATower()
  {
    QFETCH(QString, model);
    QFETCH(QStringList, materials);
    QFETCH(bool, coloured);
    QFETCH(bool, saved);
    OpenDialog d;
    d.host.coloredLayer = coloured;
    QVERIFY(profiledialogs::loadModel(d.host, model, materials));
    // As an import of "wipe_tower_base_size(mm): 5 0 200" leaves it.
    for (SliceProfile& profile : d.host.job.sliceProfiles) profile.wipe_tower_base_size.setRange(0, 200);
    for (SliceProfile& profile : d.host.job.sliceProfiles) profile.wipe_tower_base_size.value = 5;
    d.host.job.commonProfile.wipe_tower_base_size = d.host.job.sliceProfiles.front().wipe_tower_base_size;
    d.host.resize(1200, 900);
    d.dialog = new ProfileSettingMultiDlg(&d.host, &d.host);
    d.dialog->show();
    const auto* tabs = d.panel()->findChild<QTabWidget*>("tabWidget_commonProfile");
    QCOMPARE(tabs->isTabEnabled(tabs->indexOf(d.panel()->findChild<QWidget*>("tab_wipetower"))), !saved);
    d.box("doubleSpinBox_print_temperature")->setValue(207);
    d.button("pushButton_ok")->click();
    shoot(*d.dialog, QTest::currentDataTag());
    QCOMPARE(commonDialog::shownMessages(), saved ? QStringList() : QStringList{"MSG_wipeTowerWarning"});
    QCOMPARE(d.host.calls, saved ? QStringList{"afterProfileChanged(true)"} : QStringList());
    QCOMPARE(d.host.job.sliceProfiles.front().print_temperature.value == 207, saved);
    QCOMPARE(d.host.job.commonProfile.wipe_tower_base_size.value, 5.0);
  }

  // Every setting a slice of the job can refuse, under the adhesion type and support
  // placement that make the job read it, has an editor the user can reach in the advanced
  // dialog, whatever page, group or switch holds it: the value, written as no number by
  // an old file, is on an enabled editor that is shown once its pages are chosen, marked
  // when it is a number. The settings no panel edits have none, and the slice's message
  // sends the user to the file instead.
  void everyRefusableSettingHasAnOpenEditor_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("materials");
    QTest::addColumn<bool>("replication");
    QTest::addColumn<bool>("coloured");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("adhesion");  // the choices under which the job reads it
    QTest::addColumn<int>("support");
    const struct {
      const char* name;
      const char* model;
      QStringList materials;
      bool replication;
      bool coloured;
    } jobs[] = {
        {"one cartridge", "TP-100", {"PLA"}, false, false},
        {"two cartridges", "TP-200", {"PLA", "ABS"}, false, false},
        {"replication", "TP-200", {"PLA", "PLA"}, true, false},
        {"coloured layers", "TP-200", {"PLA", "ABS"}, false, true},
    };
    for (const auto& job : jobs) {
      const ProfileCheck::Job kind(job.materials.size(), job.replication, job.coloured);
      // What the conversion reads depends on the printer model too (its fan control).
      QVERIFY(panels::useModel(job.model));
      for (const SliceProfile::NumericKey& key : SliceProfile::numericKeys()) {
        // The first choices, the model's own first, under which the conversion reads it.
        bool found = false;
        for (int support : {0, 1})
          for (int adhesion : {2, 1, 3, 0}) {
            if (found) break;
            SliceProfile profile;
            profile.SetProfileDataDefault();
            profile.platform_adhesion.value = adhesion;
            profile.support_placement.value = support;
            const std::vector<std::string> read = ProfileToConfig::keysRead(profile, kind);
            if (std::find(read.begin(), read.end(), key.name) == read.end()) continue;
            found = true;
            QTest::addRow("%s, %s", job.name, key.name.c_str())
                << job.model << job.materials << job.replication << job.coloured << QString::fromStdString(key.name)
                << adhesion << support;
          }
      }
    }
  }

  void everyRefusableSettingHasAnOpenEditor()
  {
    QFETCH(QString, model);
    QFETCH(QStringList, materials);
    QFETCH(bool, replication);
    QFETCH(bool, coloured);
    QFETCH(QString, key);
    QFETCH(int, adhesion);
    QFETCH(int, support);
    OpenDialog d;
    d.host.coloredLayer = coloured;
    QVERIFY(profiledialogs::loadModel(d.host, model, materials));
    Profile::machineProfile.replication_print_mode.value = replication;
    const std::string name = key.toStdString();
    // The choices under which the job reads the setting: its adhesion type, support placed.
    SliceProfileForCommon& common = d.host.job.commonProfile;
    common.platform_adhesion.value = adhesion;
    common.support_placement.value = support;
    for (SliceProfile& profile : d.host.job.sliceProfiles)
      for (const SliceProfile::NumericKey& k : SliceProfile::numericKeys()) {
        if (k.name != name) continue;
        char* unread = k.d ? (profile.*k.d).unread : (profile.*k.i).unread;
        if (k.d) (profile.*k.d).value = 0;
        if (k.i) (profile.*k.i).value = 0;
        std::strcpy(unread, "x");
      }
    common.GetCommonProfileFromSliceProfile(d.host.job.sliceProfiles.front(),
                                            [&](const std::string& k) { return k == name; });
    // The slice refuses it, and says where to mend it.
    ProfileCheck::Fault fault;
    QVERIFY(!ProfileCheck::checkSlice(d.host.job.sliceProfiles, d.host.job.commonProfile, Profile::machineProfile,
                                      std::vector<bool>(size_t(materials.size()), true), &fault, replication,
                                      coloured));
    QCOMPARE(QString::fromStdString(fault.key), key);
    d.host.resize(1200, 900);
    d.dialog = new ProfileSettingMultiDlg(&d.host, &d.host);
    d.dialog->show();
    // The editors of the setting, and whether the user reaches one: shown once the pages
    // that hold it are chosen, and enabled.
    QList<QWidget*> editors;
    for (QWidget* w : d.dialog->findChildren<QWidget*>())
      if (w->property("setting").toString() == key) editors.append(w);
    const auto bringForward = [](QWidget* w) {
      for (QWidget* page = w; page && page->parentWidget(); page = page->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr))
          if (tabs->indexOf(page) >= 0) tabs->setCurrentWidget(page);
    };
    if (ProfileCheck::editedOnlyInFiles(name)) {
      QCOMPARE(editors.size(), 0);
      QVERIFY2(fault.message().endsWith(
                   "No editor shows this setting: correct it in that file, or import a profile that gives a "
                   "usable value."),
               qPrintable(fault.message()));
      return;
    }
    QVERIFY2(fault.message().endsWith(QString("Mend it in the advanced settings of cartridge %1.")
                                          .arg(fault.cartridge + 1)),
             qPrintable(fault.message()));
    QVERIFY(!editors.isEmpty());
    QWidget* reached = nullptr;
    for (QWidget* w : editors) {
      bringForward(w);
      if (w->isEnabled() && w->isVisible()) {
        reached = w;
        break;
      }
    }
    QVERIFY2(reached, qPrintable(editors.front()->objectName()));
    // A number editor marks the refused value.
    if (auto* box = qobject_cast<QAbstractSpinBox*>(reached))
      QVERIFY2(!box->property("refusal").toString().isEmpty(), qPrintable(box->objectName()));
    // The page that holds the editor, as the user sees it, for the settings behind a switch
    // or on the tool-change page.
    if (key == "toolchange_lowering_bed" || key == "toolchange_retraction_amount" || key == "preheat_threshold_time" ||
        key == "support_interface_count")
      shoot(*d.dialog, QTest::currentDataTag());
  }

  // The G-code header's settings block is one text for one job, whether the settings came
  // from an import or went through the dialog's OK unchanged.
  void headerAfterImportAndAfterOkAgree_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("materials");
    QTest::newRow("TP-100") << "TP-100" << QStringList{"PLA"};
    QTest::newRow("TP-200") << "TP-200" << QStringList{"PLA", "ABS"};
  }

  void headerAfterImportAndAfterOkAgree()
  {
    QFETCH(QString, model);
    QFETCH(QStringList, materials);
    OpenDialog d;
    QVERIFY(profiledialogs::loadModel(d.host, model, materials));
    ProfileControl control(&d.host.job.sliceProfiles, &d.host.job.commonProfile, &d.host.job.configs);
    QString refusal;
    QVERIFY2(control.importProfile(panels::factoryFile(model, "PLA"), 0, &refusal), qPrintable(refusal));
    const auto header = [&] {
      std::string text;
      for (std::size_t i = 0; i < d.host.job.sliceProfiles.size(); ++i) {
        SliceProfile sliced = d.host.job.sliceProfiles[i];
        d.host.job.commonProfile.SetSliceProfileDataFromCommon(&sliced);
        text += GCodeHeaderText::currentProfileOutput(sliced, int(i) + 1);
      }
      return QString::fromStdString(text);
    };
    const QString imported = header();
    QVERIFY(imported.contains(";Wipe_Tower_Inner_Cartridge_Index : "));
    d.host.resize(1200, 900);
    d.dialog = new ProfileSettingMultiDlg(&d.host, &d.host);
    d.dialog->show();
    d.button("pushButton_ok")->click();
    QCOMPARE(d.host.calls, QStringList{"afterProfileChanged(false)"});
    QCOMPARE(header(), imported);
  }

  // Replication printing leaves only the first row enabled; rows without a profile or a
  // colour (more cartridge records than profiles) show but never reach past the lists.
  void rowsFollowTheCartridgeRecords_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("materials");
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("replication");
    QTest::addColumn<QList<bool>>("enabled");
    // The cartridges hold the same profile, so that showing another row changes no value.
    QTest::newRow("two cartridges") << "TP-200" << QStringList{"PLA", "PLA"} << -1 << false << QList<bool>{true, true};
    QTest::newRow("replication disables row 2")
        << "TP-200" << QStringList{"PLA", "PLA"} << -1 << true << QList<bool>{true, false};
    QTest::newRow("one cartridge") << "TP-100" << QStringList{"PLA"} << -1 << false << QList<bool>{true};
    QTest::newRow("five records, two profiles")
        << "TP-200" << QStringList{"PLA", "PLA"} << 5 << false << QList<bool>{true, true, true, true, true};
  }
  void rowsFollowTheCartridgeRecords()
  {
    QFETCH(QString, model);
    QFETCH(QStringList, materials);
    QFETCH(int, records);
    QFETCH(bool, replication);
    QFETCH(QList<bool>, enabled);
    OpenDialog d;
    QVERIFY(profiledialogs::loadModel(d.host, model, materials));
    Profile::machineProfile.replication_print_mode.value = replication;
    if (records >= 0) CartridgeInfo::cartInit(records);
    d.dialog = new ProfileSettingMultiDlg(&d.host, &d.host);
    d.dialog->show();
    QCOMPARE(d.list()->count(), enabled.size());
    for (int row = 0; row < enabled.size(); ++row) {
      QCOMPARE(d.list()->item(row)->text(), QString("Cartridge(%1)").arg(row + 1));
      QCOMPARE(bool(d.list()->item(row)->flags() & Qt::ItemIsEnabled), enabled.at(row));
    }
    const double first = d.host.job.sliceProfiles.at(0).print_temperature.value;
    // Every row once, the last (which may have neither profile nor colour) included.
    for (int row = 0; row < enabled.size(); ++row)
      if (enabled.at(row)) d.list()->setCurrentRow(row);
    QCOMPARE(d.dialog->findChild<QLabel*>("label_cartridge_profile_setting")->text(),
             QString("Cartridge %1 : Profile Settings").arg(enabled.lastIndexOf(true) + 1));
    // Only the row shown is coloured; a row without a profile leaves nothing to edit.
    const int last = enabled.lastIndexOf(true);
    for (int row = 0; row < last; ++row) {
      const QBrush brush = d.list()->item(row)->background();
      QVERIFY2(brush.style() == Qt::NoBrush || brush.color() == QColor(Qt::white), qPrintable(QString::number(row)));
    }
    QVERIFY(d.list()->item(last)->background().color() != QColor(Qt::white));
    QCOMPARE(d.panel()->isEnabled(), last < materials.size());
    shoot(*d.dialog, QString("%1_%2").arg(model).arg(QTest::currentDataTag()));
    d.list()->setCurrentRow(0);
    QVERIFY(d.panel()->isEnabled());
    QCOMPARE(d.box("doubleSpinBox_print_temperature")->value(), first);
    d.button("pushButton_ok")->click();
    QCOMPARE(d.host.calls, QStringList{"afterProfileChanged(false)"});
    QCOMPARE(d.host.job.sliceProfiles.size(), static_cast<std::size_t>(materials.size()));
  }

  // A cartridge whose name no list holds takes its factory profile's name, which OK
  // writes back; the values compared with are the factory file's.
  void unlistedNameTakesTheFactoryName_data()
  {
    QTest::addColumn<QStringList>("materials");
    QTest::addColumn<int>("cartridge");
    QTest::newRow("PLA on cartridge 1") << QStringList{"PLA", "ABS"} << 0;
    QTest::newRow("PVA on cartridge 2") << QStringList{"PLA", "PVA"} << 1;
  }
  void unlistedNameTakesTheFactoryName()
  {
    QFETCH(QStringList, materials);
    QFETCH(int, cartridge);
    OpenDialog d;
    QVERIFY(profiledialogs::loadModel(d.host, "TP-200", materials));
    d.host.job.sliceProfiles.at(cartridge).profile_name = "Left over from another model";
    d.host.job.sliceProfiles.at(cartridge).print_temperature.value += 3;
    d.dialog = new ProfileSettingMultiDlg(&d.host, &d.host);
    d.dialog->show();
    d.list()->setCurrentRow(cartridge);
    const SliceProfile factory = panels::factoryProfile("TP-200", materials.at(cartridge));
    QCOMPARE(d.names()->currentText(), factory.profile_name);
    // The edit made before stays, but shows as a change against the factory value.
    CustomDoubleSpinBox* box = d.box("doubleSpinBox_print_temperature");
    QCOMPARE(box->value(), factory.print_temperature.value + 3);
    QCOMPARE(box->property("originalValue").toDouble(), factory.print_temperature.value);
    d.button("pushButton_ok")->click();
    QCOMPARE(d.host.job.sliceProfiles.at(cartridge).profile_name, factory.profile_name);
    QCOMPARE(d.host.job.sliceProfiles.at(cartridge).print_temperature.value, factory.print_temperature.value + 3);
  }

  // Choosing a listed profile loads its file; Edit shows for custom entries only, and a
  // listed profile whose file is missing gives "Unknown Profile", hides Edit and Reset
  // and says so.
  void choosingAListedProfile_data()
  {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<bool>("editShown");
    QTest::addColumn<bool>("resetShown");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<double>("temperature");
    const double fast = panels::factoryProfile("TP-200", "PLA").print_temperature.value;
    // What a profile holds after a read of a file that is not there.
    SliceProfile missing;
    missing.SetProfileDataDefault2("/nonexistent/profile.ini");
    QTest::newRow("standard") << "PLA Fast"
                              << "PLA Fast" << false << true << QStringList{} << fast;
    QTest::newRow("custom") << "My PLA"
                            << "My PLA" << true << true << QStringList{} << 199.0;
    QTest::newRow("custom without its file")
        << "Lost PLA"
        << "Unknown Profile" << false << false << QStringList{"msg_profileFileMissing"}
        << missing.print_temperature.value;
    // The list reader refuses a custom file outside the plain names the editor takes.
    QTest::newRow("custom in a sub-folder") << "Nested PLA"
                                            << "Unknown Profile" << false << false
                                            << QStringList{"msg_profileFileMissing"} << missing.print_temperature.value;
  }
  void choosingAListedProfile()
  {
    QFETCH(QString, choice);
    QFETCH(QString, shownName);
    QFETCH(bool, editShown);
    QFETCH(bool, resetShown);
    QFETCH(QStringList, messages);
    QFETCH(double, temperature);
    OpenDialog d;
    QVERIFY(panels::useModel("TP-200"));
    QVERIFY(QDir().mkpath(PathFinder::FilePathInApplictionDataLocationDirectory2("TP-200") + "sub"));
    writeCustomProfiles("TP-200",
                        {{"My PLA", "My PLA.ini"}, {"Lost PLA", "Lost PLA.ini"}, {"Nested PLA", "sub/Nested PLA.ini"}},
                        {"My PLA", "Nested PLA"});
    QVERIFY(open(d, "TP-200", {"PLA", "ABS"}));
    d.dialog->show();
    d.list()->setCurrentRow(1);
    QVERIFY(d.panelButton("pushButton_edit")->isHidden());
    QVERIFY(!d.panelButton("pushButton_reset")->isHidden());

    const int index = d.names()->findText(choice);
    QVERIFY(index >= 0);
    d.names()->setCurrentIndex(index);
    QCOMPARE(d.names()->currentText(), shownName);
    QCOMPARE(d.panelButton("pushButton_edit")->isHidden(), !editShown);
    QCOMPARE(d.panelButton("pushButton_reset")->isHidden(), !resetShown);
    QCOMPARE(commonDialog::shownMessages(), messages);
    QCOMPARE(d.box("doubleSpinBox_print_temperature")->value(), temperature);
    shoot(*d.dialog, QTest::currentDataTag());

    d.button("pushButton_ok")->click();
    // Cartridge 2 took the chosen file; cartridge 1 kept its profile.
    QCOMPARE(d.host.job.sliceProfiles.at(1).print_temperature.value, temperature);
    QCOMPARE(d.host.job.sliceProfiles.at(0).profile_name, panels::factoryProfile("TP-200", "PLA").profile_name);
  }

  // The edit button opens the editor only on a profile it could load: a listed profile
  // opens; when the model folder is gone meanwhile the user is told, and no empty editor
  // appears.
  void editorOpensOnlyOnALoadedProfile_data()
  {
    QTest::addColumn<bool>("folderGone");
    QTest::newRow("listed profile") << false;
    QTest::newRow("model folder gone") << true;
  }
  void editorOpensOnlyOnALoadedProfile()
  {
    QFETCH(bool, folderGone);
    OpenDialog d;
    QVERIFY(panels::useModel("TP-200"));
    const QString folder = PathFinder::FilePathInApplictionDataLocationDirectory2("TP-200");
    writeCustomProfiles("TP-200", {{"Mine", "Mine.ini"}}, {"Mine"});
    QVERIFY(open(d, "TP-200", {"PLA", "ABS"}));
    d.dialog->show();
    d.names()->setCurrentIndex(d.names()->findText("Mine"));
    QCOMPARE(d.names()->currentText(), QString("Mine"));
    QVERIFY(!d.panelButton("pushButton_edit")->isHidden());
    QCOMPARE(d.box("doubleSpinBox_print_temperature")->value(), 199.0);
    const QString moved = QDir::cleanPath(folder) + ".moved";
    if (folderGone) {
      // A file where the folder was: it cannot be made again.
      QVERIFY(QDir().rename(folder, moved));
      QFile block(QDir::cleanPath(folder));
      QVERIFY(block.open(QIODevice::WriteOnly));
    }
    const auto restore = qScopeGuard([folderGone, folder, moved] {
      if (!folderGone) return;
      QFile::remove(QDir::cleanPath(folder));
      QDir().rename(moved, folder);
    });
    commonDialog::clearShownMessages();
    const auto editors = [] {
      int count = 0;
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<CustomProfileEditor*>(widget) && widget->isVisible()) ++count;
      return count;
    };
    QCOMPARE(editors(), 0);

    QTest::mouseClick(d.panelButton("pushButton_edit"), Qt::LeftButton);

    QCOMPARE(editors(), folderGone ? 0 : 1);
    QCOMPARE(commonDialog::shownMessages(),
             folderGone ? QStringList{"msgErrorCannotFindProfile\nMine"} : QStringList());
    QList<QPointer<CustomProfileEditor>> opened;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* editor = qobject_cast<CustomProfileEditor*>(widget)) opened << editor;
    for (const QPointer<CustomProfileEditor>& editor : opened) delete editor.data();
  }
};

TAVIKP_REGISTER_TEST(ProfileSettingMultiDlgTest);
#include "ProfileSettingMultiDlgTest.moc"
