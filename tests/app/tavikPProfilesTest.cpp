#include "app/tavikP.h"
#include "app/UIProfile.h"
#include "tests/app/ModelFiles.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/ShownMessage.h"
#include "tests/support/TestSupport.h"

#include "common/FileReplacement.h"
#include "common/PathFinder.h"
#include "common/SettingsStore.h"
#include "common/Utilities.h"
#include "common/commonDialog.h"
#include "profile/Profile.h"
#include "profile/ProfileControl.h"
#include "profile/SliceProfile.h"
#include "ui/dialogs/Switch.h"
#include "ui/profiles/ProfileSettingMachineDlg.h"
#include "ui/profiles/SelectCartridgePopDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <functional>
#include <memory>

#include <unistd.h>

using tavikp::test::answerFileDialog;
using tavikp::test::onQuestion;
using tavikp::test::pressYes;
using tavikp::test::questionText;
using tavikp::test::readFile;
using tavikp::test::writeFile;

namespace {

QString data(const QString& name) { return tavikp::test::dataDir() + QStringLiteral("/model/") + name; }

QString text(const char* key) { return QCoreApplication::translate("tavikP", key); }

// Whether a non-interactive box showed the message of the key, whatever its arguments.
bool shown(const char* key)
{
  const QString start = text(key).section(QLatin1Char('%'), 0, 0);
  for (const QString& message : commonDialog::shownMessages())
    if (message.startsWith(start)) return true;
  return false;
}

QStringList recentFiles(const QString& model, int cartridges)
{
  QStringList files;
  for (int n = 1; n <= cartridges; ++n)
    files << PathFinder::GetReceneSettingFileName(model, QStringLiteral("recent_profile_setting_value_%1").arg(n));
  files << PathFinder::GetReceneSettingFileName(model, QStringLiteral("recent_profile_setting_common_value"));
  return files;
}

}  // namespace

// The printer-model change, the settings modes and the Profile menu of the main window.
class tavikPProfilesTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder;

  static std::unique_ptr<tavikP> open(const QString& model, const QString& mode)
  {
    SettingsStore::setValue(QStringLiteral("mode"), mode);
    return tavikp::test::openWindow(model);
  }

  // Chooses the adhesion and the support with their cartridges as the panels do: the
  // derivation over the cartridges the job then uses.
  static void choose(tavikP& window, int type, int adhesionCartridge, int placement, int supportCartridge)
  {
    JobDocument& doc = window.document();
    ProfileControl control(&doc.sliceProfiles, &doc.commonProfile, &doc.configs);
    SliceProfileForCommon choices = doc.commonProfile;
    choices.platform_adhesion.value = type;
    choices.adhesion_cartridge_index.value = adhesionCartridge;
    choices.support_placement.value = placement;
    choices.support_cartridge_index.value = supportCartridge;
    control.generateCommonProfileFromSliceProfile(type, adhesionCartridge, placement, supportCartridge,
                                                  window.getUsedCartIdx(choices));
    control.updateConfigForMultiCartridge();
  }

private slots:
  void initTestCase()
  {
    QVERIFY(folder.isValid());
    commonDialog::setNonInteractive(true);
    SettingsStore::setValue(QStringLiteral("lang"), QStringLiteral("en"));
  }

  void init()
  {
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Default);
    commonDialog::clearShownMessages();
  }

  void modelChangeFitsCartridges_data()
  {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("cartridges");
    QTest::newRow("two cartridges to one") << QStringLiteral("TP-200") << QStringLiteral("TP-100") << 1;
    QTest::newRow("one cartridge to two") << QStringLiteral("TP-100") << QStringLiteral("TP-200") << 2;
  }

  void modelChangeFitsCartridges()
  {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, cartridges);
    auto window = open(from, QStringLiteral("advanced"));
    const int before = window->modelCartridgeCount();
    window->loadModelFile(data(QStringLiteral("three_objects.amf")));
    QVERIFY(!window->document().dataStorage.volumes.empty());
    for (Volume& model : window->document().dataStorage.volumes)
      for (VolumePart& part : model.parts) part.cartridgeIdx = before - 1;
    window->document().coloredLayerList = {{0, 0}, {5, before - 1}, {9, -1}, {12, 0}};
    const std::vector<ColoredLayer> entries = window->document().coloredLayerList;
    // The window keeps the entry out of its menus; a hidden action never reads as enabled.
    window->form().actionReplication_Print->setVisible(true);
    window->form().actionReplication_Print->setChecked(true);

    window->modelChanged(to, true);

    QCOMPARE(window->document().currentModel, to);
    QCOMPARE(window->modelCartridgeCount(), cartridges);
    QCOMPARE(int(window->document().sliceProfiles.size()), cartridges);
    QCOMPARE(SettingsStore::value(QStringLiteral("model")), to);
    QCOMPARE(window->form().actionReplication_Print->isEnabled(), cartridges >= 2);
    QVERIFY(!window->form().actionReplication_Print->isChecked());
    QCOMPARE(window->document().coloredLayerList.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const int expected = cartridges == 1 ? -1 : (entries[i].cartIdx >= cartridges ? 0 : entries[i].cartIdx);
      QCOMPARE(window->document().coloredLayerList[i].layerNr, entries[i].layerNr);
      QCOMPARE(window->document().coloredLayerList[i].cartIdx, expected);
    }
    for (const Volume& model : window->document().dataStorage.volumes)
      for (const VolumePart& part : model.parts) QCOMPARE(part.cartridgeIdx, before - 1 >= cartridges ? 0 : before - 1);

    // And back: the first model's cartridges return, replication can be chosen again.
    window->modelChanged(from, true);
    QCOMPARE(window->modelCartridgeCount(), before);
    QCOMPARE(int(window->document().sliceProfiles.size()), before);
    QCOMPARE(window->form().actionReplication_Print->isEnabled(), before >= 2);
    QVERIFY(commonDialog::shownMessages().isEmpty());
    tavikp::test::saveScreenshot(*window, QStringLiteral("tavikPProfilesTest_modelChange_") + to);
  }

  void modelThatCannotLoadIsNotHalfSwitched_data()
  {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("reloadMachine");
    QTest::newRow("machine file missing") << QStringLiteral("advanced") << true;
    QTest::newRow("easy presets missing") << QStringLiteral("easy") << false;
  }

  void modelThatCannotLoadIsNotHalfSwitched()
  {
    QFETCH(QString, mode);
    QFETCH(bool, reloadMachine);
    auto window = open(QStringLiteral("TP-200"), mode);
    window->form().actionReplication_Print->setChecked(true);
    const QString easyProp = SettingsStore::value(QStringLiteral("EasyProp"));
    const int cartridges = window->modelCartridgeCount();
    commonDialog::clearShownMessages();

    window->modelChanged(QStringLiteral("NoSuchModel"), reloadMachine);

    QVERIFY(shown("MainMsg_ModelNotChanged"));
    QCOMPARE(window->document().currentModel, QStringLiteral("TP-200"));
    QCOMPARE(Profile::params[1], QStringLiteral("TP-200"));
    QCOMPARE(SettingsStore::value(QStringLiteral("model")), QStringLiteral("TP-200"));
    QCOMPARE(SettingsStore::value(QStringLiteral("EasyProp")), easyProp);
    QCOMPARE(window->modelCartridgeCount(), cartridges);
    QCOMPARE(Profile::machineProfile.extruder_count.value, cartridges);
    QCOMPARE(int(window->document().sliceProfiles.size()), cartridges);
    QVERIFY(window->form().actionReplication_Print->isChecked());
  }

  // The printer settings dialog switching to a model whose profiles cannot be loaded
  // (here its folder in the data folder cannot be made): the window stays on its model,
  // and so does the program-wide machine record the dialog had replaced.
  void printerSettingsSwitchThatCannotLoadKeepsTheRecord()
  {
    auto window = open(QStringLiteral("TP-200"), QStringLiteral("advanced"));
    const MachineData before = Profile::machineProfile;
    const QString blocker = PathFinder::FilePathInApplictionDataLocationDirectory(QStringLiteral("TP-100"));
    QDir(blocker).removeRecursively();
    QFile block(blocker);
    QVERIFY(block.open(QIODevice::WriteOnly));
    block.close();
    const auto unblock = qScopeGuard([blocker] { QFile::remove(blocker); });

    auto* dialog = new ProfileSettingMachineDlg(window.get(), window.get());
    dialog->show();
    auto* models = dialog->findChild<QComboBox*>(QStringLiteral("comboBox_machineList"));
    models->setCurrentIndex(models->findText(QStringLiteral("TP-100")));
    commonDialog::clearShownMessages();
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pushButton_ok")), Qt::LeftButton);

    QVERIFY(shown("MainMsg_ModelNotChanged"));
    QCOMPARE(window->document().currentModel, QStringLiteral("TP-200"));
    QCOMPARE(Profile::machineProfile.machine_model, before.machine_model);
    QCOMPARE(Profile::machineProfile.extruder_count.value, 2);
    QCOMPARE(window->modelCartridgeCount(), 2);
    QCOMPARE(int(window->document().sliceProfiles.size()), 2);
    QCOMPARE(models->currentText(), QStringLiteral("TP-200"));
    tavikp::test::saveScreenshot(*dialog, QStringLiteral("tavikPProfilesTest_printerSettingsRefused"));
    dialog->close();
  }

  void modeSwitchAsksFirst_data()
  {
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("yes");
    QTest::newRow("easy to advanced, yes") << QStringLiteral("easy") << true;
    QTest::newRow("easy to advanced, no") << QStringLiteral("easy") << false;
    QTest::newRow("advanced to easy, yes") << QStringLiteral("advanced") << true;
    QTest::newRow("advanced to easy, no") << QStringLiteral("advanced") << false;
  }

  void modeSwitchAsksFirst()
  {
    QFETCH(QString, from);
    QFETCH(bool, yes);
    auto window = open(QStringLiteral("TP-200"), from);
    const QStringList recent = recentFiles(window->document().currentModel, window->modelCartridgeCount());
    for (const QString& file : recent) QFile::remove(file);
    const bool toEasy = from == QLatin1String("advanced");
    const QString to = toEasy ? QStringLiteral("easy") : QStringLiteral("advanced");
    QAction* target = toEasy ? window->form().actionEasy_Mode : window->form().actionAdvanced_Mode;
    QAction* current = toEasy ? window->form().actionAdvanced_Mode : window->form().actionEasy_Mode;
    QVERIFY(current->isChecked());
    commonDialog::clearShownMessages();
    commonDialog::setNonInteractiveAnswer(yes ? commonDialog::Answer::Default : commonDialog::Answer::No);

    target->trigger();

    const QString mode = yes ? to : from;
    const bool easy = mode == QLatin1String("easy");
    QVERIFY(shown(toEasy ? "MainMsg_ModeChange_ToEasy" : "MainMsg_ModeChange_ToAdvanced"));
    QCOMPARE(shown("MainMsgE"), yes);
    QCOMPARE(window->settingModeKey(), mode);
    QCOMPARE(SettingsStore::value(QStringLiteral("mode")), mode);
    QCOMPARE(window->form().actionEasy_Mode->isChecked(), easy);
    QCOMPARE(window->form().actionAdvanced_Mode->isChecked(), !easy);
    QCOMPARE(window->form().actionStartEnd_Gcode->isEnabled(), !easy);
    QCOMPARE(window->form().actionReset_Profile->isEnabled(), !easy);
    QCOMPARE(window->form().actionImport_Profile->isEnabled(), !easy);
    QVERIFY(window->form().actionExport_Profile->isEnabled());
    QCOMPARE(window->form().printingMode->text(), window->getCurrentMode());
    // Only leaving the advanced mode keeps its profiles for the next time.
    for (const QString& file : recent) QCOMPARE(QFileInfo::exists(file), toEasy && yes);

    commonDialog::clearShownMessages();
    current->trigger();  // Back to where the test began, or the mode it is in already.
    QCOMPARE(commonDialog::shownMessages().isEmpty(), !yes);
    tavikp::test::saveScreenshot(*window, QStringLiteral("tavikPProfilesTest_mode_") + QTest::currentDataTag());
  }

  void exportChoiceListsEveryCartridgeAndAll_data()
  {
    QTest::addColumn<QString>("model");
    QTest::newRow("one cartridge") << QStringLiteral("TP-100");
    QTest::newRow("two cartridges") << QStringLiteral("TP-200");
  }

  void exportChoiceListsEveryCartridgeAndAll()
  {
    QFETCH(QString, model);
    auto window = open(model, QStringLiteral("easy"));
    window->form().actionExport_Profile->trigger();
    SelectCartridgePopDialog* choice = nullptr;
    QTRY_VERIFY((choice = window->findChild<SelectCartridgePopDialog*>()) != nullptr);
    auto* list = choice->findChild<QComboBox*>(QStringLiteral("comboBox_cartridge_selection"));
    QVERIFY(list);
    QCOMPARE(list->count(), window->modelCartridgeCount() + 1);
    tavikp::test::saveScreenshot(*choice, QStringLiteral("tavikPProfilesTest_exportChoice_") + model);
    choice->close();
  }

  void exportReportsWhatHappened_data()
  {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("writable");
    QTest::newRow("first cartridge") << 0 << true;
    QTest::newRow("second cartridge") << 1 << true;
    QTest::newRow("every cartridge") << 2 << true;
    QTest::newRow("folder gone before the write") << 0 << false;
    QTest::newRow("every cartridge, folder gone before the write") << 2 << false;
  }

  void exportReportsWhatHappened()
  {
    QFETCH(int, index);
    QFETCH(bool, writable);
    auto window = open(QStringLiteral("TP-200"), QStringLiteral("advanced"));
    // The dialog only accepts a folder that exists; taking it away after the choice makes
    // the write itself fail, as on a removed stick or a full disk.
    const QString subfolder =
        folder.path() + QStringLiteral("/export_%1").arg(QTest::currentDataTag()).replace(' ', '_');
    QVERIFY(QDir().mkpath(subfolder));
    const QString target = subfolder + QStringLiteral("/export.ini");
    commonDialog::clearShownMessages();
    answerFileDialog(target, [subfolder, writable] {
      if (!writable) QDir(subfolder).removeRecursively();
    });
    window->ExportProfile(index);
    QCOMPARE(commonDialog::shownMessages().size(), 1);
    QCOMPARE(shown("MainMsgO"), writable);
    if (!writable)
      QVERIFY(commonDialog::shownMessages().constFirst().startsWith(
          QCoreApplication::translate("ProfileControl", "ProfileMsg_ExportFailedCause")
              .section(QLatin1Char('%'), 0, 0)));
    if (writable && index < window->modelCartridgeCount()) QVERIFY(QFileInfo(target).size() > 0);
  }

  // The export asks itself whether to replace a file, naming where a link leads, and its
  // answer holds for that file alone: in a folder others may write, another user puts a
  // link to one of the user's private files in the name's place while the question is
  // up; Yes then writes nothing into that file, and the export says the name changed.
  void exportQuestionNamesTheLinksEndAndHoldsForThatFile()
  {
    auto window = open(QStringLiteral("TP-200"), QStringLiteral("advanced"));
    const QTemporaryDir local;
    QVERIFY(QDir(local.path()).mkpath(QStringLiteral("shared/real")));
    QVERIFY(QDir(local.path()).mkpath(QStringLiteral("home")));
    QVERIFY(QFile::setPermissions(local.filePath(QStringLiteral("shared")), QFileDevice::ReadOwner |
                                      QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                      QFileDevice::WriteOther | QFileDevice::ExeOther));
    const QString real = local.filePath(QStringLiteral("shared/real/real.ini"));
    const QString link = local.filePath(QStringLiteral("shared/p.ini"));
    const QString secret = local.filePath(QStringLiteral("home/secret.txt"));
    const QByteArray earlier("; the profile the link led to\n");
    const QByteArray mine("the user's private notes\n");
    QVERIFY(writeFile(real, earlier));
    QVERIFY(writeFile(secret, mine));
    QCOMPARE(::symlink("real/real.ini", link.toUtf8().constData()), 0);
    QString asked;
    onQuestion([&](QDialog& box) {
      asked = questionText(box);
      tavikp::test::saveScreenshot(box, QStringLiteral("tavikPProfiles_exportQuestion"));
      // The other user swaps the link while the user reads the question.
      QFile::remove(link);
      QFile::link(secret, link);
      commonDialog::setNonInteractive(true);
      pressYes(box);
    });
    commonDialog::setNonInteractive(false);
    const auto headless = qScopeGuard([] { commonDialog::setNonInteractive(true); });
    commonDialog::clearShownMessages();
    answerFileDialog(link);
    window->ExportProfile(0);
    QCOMPARE(asked, text("MainMsg_SaveModel_ReplaceOne").arg(QStringLiteral("p.ini \u2192 ") + real));
    QCOMPARE(readFile(secret), mine);
    QCOMPARE(readFile(real), earlier);
    QCOMPARE(QFileInfo(link).symLinkTarget(), secret);
    QVERIFY(!shown("MainMsgO"));
    const QStringList messages = commonDialog::shownMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(fileErrorCause(FileReplacement::OtherFile)), qPrintable(messages.first()));
    QCOMPARE(QDir(local.filePath(QStringLiteral("shared"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                                        QDir::Hidden | QDir::System),
             (QStringList{QStringLiteral("p.ini"), QStringLiteral("real")}));
    QCOMPARE(QDir(local.filePath(QStringLiteral("shared/real"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("real.ini")});
  }

  // An export of every cartridge writes names the user did not type (<name>_1.ini,
  // <name>_2.ini): one question names those that exist, No (the default) keeps them all
  // as they were, Yes replaces them.
  void exportOfEveryCartridgeAsksAboutItsNumberedFiles_data()
  {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Return: No") << false;
    QTest::newRow("Yes") << true;
  }
  void exportOfEveryCartridgeAsksAboutItsNumberedFiles()
  {
    QFETCH(bool, yes);
    auto window = open(QStringLiteral("TP-200"), QStringLiteral("advanced"));
    const QTemporaryDir local;
    const QByteArray earlier("; the user's own file\n");
    QVERIFY(writeFile(local.filePath(QStringLiteral("job_1.ini")), earlier));
    QVERIFY(writeFile(local.filePath(QStringLiteral("job_2.ini")), earlier));
    commonDialog::clearShownMessages();
    commonDialog::setNonInteractiveAnswer(yes ? commonDialog::Answer::Yes : commonDialog::Answer::Default);
    answerFileDialog(local.filePath(QStringLiteral("job.ini")));
    window->ExportProfile(2);
    const QStringList messages = commonDialog::shownMessages();
    QVERIFY(!messages.isEmpty());
    QCOMPARE(messages.first(), text("MainMsg_SaveModel_ReplaceMany").arg(QStringLiteral("job_1.ini\njob_2.ini")));
    QCOMPARE(shown("MainMsgO"), yes);
    for (const char* name : {"job_1.ini", "job_2.ini"}) {
      const QByteArray now = readFile(local.filePath(QString::fromLatin1(name)));
      if (yes)
        QVERIFY2(now != earlier && now.contains("layer_height"), name);
      else
        QCOMPARE(now, earlier);
    }
    QCOMPARE(QDir(local.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("job_1.ini"), QStringLiteral("job_2.ini")}));
  }

  // When the second cartridge's file cannot replace its target once the first's has (a
  // file mounted over the name), the export says exactly that the first was replaced.
  void exportOfEveryCartridgeTellsWhichFilesItReplaced()
  {
    if (::geteuid() != 0) QSKIP("only root can mount a file over a name");
    auto window = open(QStringLiteral("TP-200"), QStringLiteral("advanced"));
    const QTemporaryDir local;
    const QByteArray earlier("; the user's own file\n");
    for (const char* name : {"job_1.ini", "job_2.ini", "mounted"})
      QVERIFY(writeFile(local.filePath(QString::fromLatin1(name)), earlier));
    const tavikp::test::ScopedBindMount mounted(local.filePath(QStringLiteral("mounted")),
                                                local.filePath(QStringLiteral("job_2.ini")));
    QVERIFY(mounted.mounted());
    commonDialog::clearShownMessages();
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Yes);
    answerFileDialog(local.filePath(QStringLiteral("job.ini")));
    window->ExportProfile(2);
    const QStringList messages = commonDialog::shownMessages();
    QCOMPARE(messages.size(), 2);
    const FileFailure told{local.filePath(QStringLiteral("job_2.ini")), EBUSY,
                           {local.filePath(QStringLiteral("job_1.ini"))}};
    // The cause within the sentence, the files replaced after it.
    QCOMPARE(messages.last(), QCoreApplication::translate("ProfileControl", "ProfileMsg_ExportFailedCause")
                                      .arg(told.file, fileErrorCause(EBUSY)) +
                                  QLatin1Char('\n') + replacedBeforeFailure(told));
    QVERIFY(readFile(local.filePath(QStringLiteral("job_1.ini"))).contains("layer_height"));
    QCOMPARE(readFile(local.filePath(QStringLiteral("job_2.ini"))), earlier);
    QCOMPARE(QDir(local.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("job_1.ini"), QStringLiteral("job_2.ini"), QStringLiteral("mounted")}));
  }

  void importRefusesUnsupportedProfile_data()
  {
    QTest::addColumn<bool>("materialSelection");
    QTest::addColumn<QString>("material");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("PLA cartridge, fixed material") << false << QStringLiteral("PLA") << true;
    QTest::newRow("ABS cartridge, fixed material") << false << QStringLiteral("ABS") << false;
    QTest::newRow("ABS cartridge, material chosen") << true << QStringLiteral("ABS") << true;
  }

  void importRefusesUnsupportedProfile()
  {
    QFETCH(bool, materialSelection);
    QFETCH(QString, material);
    QFETCH(bool, accepted);
    auto window = open(QStringLiteral("TP-200"), QStringLiteral("advanced"));
    const bool selection = Profile::machineProfile.material_selection_enabled.value;
    Profile::machineProfile.material_selection_enabled.value = materialSelection;
    window->document().sliceProfiles[0].filament_material = material;
    const double height = window->document().sliceProfiles[0].layer_height.value;
    // A profile that differs from the cartridge's in its layer height.
    SliceProfile source = window->document().sliceProfiles[0];
    source.layer_height.value = height + 0.05;
    const QString path = folder.path() + QStringLiteral("/import.ini");
    source.SaveSliceProfile(path.toUtf8().constData());
    QVERIFY(QFileInfo(path).size() > 0);
    commonDialog::clearShownMessages();
    answerFileDialog(path);
    window->ImportProfile(0);
    Profile::machineProfile.material_selection_enabled.value = selection;
    QCOMPARE(shown("MainMsgN"), accepted);
    QCOMPARE(shown("MainMsg_Warning_NotSupportedProfile"), !accepted);
    QCOMPARE(window->document().sliceProfiles[0].layer_height.value, accepted ? height + 0.05 : height);
  }

  // An import derives the shared values with the cartridges the job uses after it: a
  // model on cartridge 1, cartridge 2 of PVA (the heavier material, whose first layer and
  // tower the job takes once it prints), no adhesion or support yet, both by cartridge 2;
  // a file into cartridge 2 that turns on a raft or a support gives the job its first
  // layer and tower density, as when the raft or support had been chosen first. A brim is
  // laid by the model's cartridge: cartridge 2 stays idle and gives the job nothing.
  void importDerivesWithTheCartridgesTheJobUsesAfterIt_data()
  {
    QTest::addColumn<int>("typeBefore");       // adhesion type chosen before the import
    QTest::addColumn<int>("placementBefore");  // support placement chosen before the import
    QTest::addColumn<QByteArray>("turnsOn");   // the line of the file that turns it on
    QTest::addColumn<bool>("secondPrints");    // cartridge 2 prints after the import
    const QByteArray raft = "platform_adhesion(0=None,1=Skirt,2=Brim,3=Raft): 3\n";
    const QByteArray brim = "platform_adhesion(0=None,1=Skirt,2=Brim,3=Raft): 2\n";
    const QByteArray support = "support_placement(0=None,1=Touching_buildplate,2=Everywhere): 1\n";
    QTest::newRow("raft brought by the file") << 0 << 0 << raft << true;
    QTest::newRow("raft chosen before") << 3 << 0 << raft << true;
    QTest::newRow("brim brought by the file") << 0 << 0 << brim << false;
    QTest::newRow("support brought by the file") << 0 << 0 << support << true;
    QTest::newRow("support chosen before") << 0 << 1 << support << true;
  }

  void importDerivesWithTheCartridgesTheJobUsesAfterIt()
  {
    QFETCH(int, typeBefore);
    QFETCH(int, placementBefore);
    QFETCH(QByteArray, turnsOn);
    QFETCH(bool, secondPrints);
    auto window = open(QStringLiteral("TP-200"), QStringLiteral("advanced"));
    window->loadModelFile(data(QStringLiteral("cube_ascii.stl")));
    JobDocument& doc = window->document();
    QVERIFY(doc.sliceProfiles[1].SetProfileDataDefault2(
        (QCoreApplication::applicationDirPath() + QStringLiteral("/profile/TP-200/profile_setting_value_PVA.ini"))
            .toUtf8()
            .constData()));
    choose(*window, typeBefore, 1, placementBefore, 1);
    // The derivation before the import takes the first layer from cartridge 1 unless the
    // job already prints with cartridge 2.
    const double firstLayerBefore = doc.commonProfile.layer0_thickness.value;
    if (typeBefore == 0 && placementBefore == 0) QVERIFY(firstLayerBefore != 0.25);

    const QString path = folder.path() + QStringLiteral("/into_cartridge_2.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("wipe_tower_fill_density(%): 30\nlayer0_thickness(mm): 0.25\n" + turnsOn);
    file.close();
    commonDialog::clearShownMessages();
    answerFileDialog(path);
    window->ImportProfile(1);
    QVERIFY2(shown("MainMsgN"), qPrintable(commonDialog::shownMessages().join(QLatin1Char('\n'))));
    QCOMPARE(doc.commonProfile.platform_adhesion.value,
             turnsOn.startsWith("platform") ? turnsOn.trimmed().right(1).toInt() : typeBefore);
    QCOMPARE(doc.commonProfile.support_placement.value, turnsOn.startsWith("support") ? 1 : placementBefore);
    QCOMPARE(doc.commonProfile.layer0_thickness.value, secondPrints ? 0.25 : firstLayerBefore);
    if (secondPrints) QCOMPARE(doc.commonProfile.wipe_tower_fill_density.value, 30.0);
  }

  // The files of an export of every cartridge, imported into a fresh window in either
  // order, give the job what it printed: the shared values the user set (tower density,
  // first layer, the raft's air gap) and the adhesion and support with their cartridges,
  // the skirt by cartridge 2 and the support by cartridge 1.
  void exportOfEveryCartridgeImportsBackInEitherOrder_data()
  {
    QTest::addColumn<QList<int>>("order");  // cartridges in the order imported
    QTest::newRow("cartridge 1, then 2") << QList<int>{0, 1};
    QTest::newRow("cartridge 2, then 1") << QList<int>{1, 0};
  }

  void exportOfEveryCartridgeImportsBackInEitherOrder()
  {
    QFETCH(QList<int>, order);
    const QString base = folder.path() + QStringLiteral("/both_%1%2").arg(order[0]).arg(order[1]);
    {
      auto window = open(QStringLiteral("TP-200"), QStringLiteral("advanced"));
      window->loadModelFile(data(QStringLiteral("cube_ascii.stl")));
      JobDocument& doc = window->document();
      choose(*window, 1, 1, 1, 0);
      // As the user types them into the shared values.
      doc.commonProfile.wipe_tower_fill_density.value = 80;
      doc.commonProfile.layer0_thickness.value = 0.25;
      doc.commonProfile.raft_airgap_all.value = 0.1;
      ProfileControl(&doc.sliceProfiles, &doc.commonProfile, &doc.configs).updateConfigForMultiCartridge();
      commonDialog::clearShownMessages();
      answerFileDialog(base + QStringLiteral(".ini"));
      window->ExportProfile(2);
      QVERIFY(shown("MainMsgO"));
    }
    for (const QString& recent : recentFiles(QStringLiteral("TP-200"), 2)) QFile::remove(recent);
    auto fresh = open(QStringLiteral("TP-200"), QStringLiteral("advanced"));
    fresh->loadModelFile(data(QStringLiteral("cube_ascii.stl")));
    const SliceProfileForCommon& common = fresh->document().commonProfile;
    QVERIFY(common.wipe_tower_fill_density.value != 80 || common.layer0_thickness.value != 0.25);
    for (int cartridge : order) {
      commonDialog::clearShownMessages();
      answerFileDialog(base + QStringLiteral("_%1.ini").arg(cartridge + 1));
      fresh->ImportProfile(cartridge);
      QVERIFY2(shown("MainMsgN"), qPrintable(commonDialog::shownMessages().join(QLatin1Char('\n'))));
    }
    QCOMPARE(common.platform_adhesion.value, 1);
    QCOMPARE(common.adhesion_cartridge_index.value, 1);
    QCOMPARE(common.support_placement.value, 1);
    QCOMPARE(common.support_cartridge_index.value, 0);
    QCOMPARE(common.wipe_tower_fill_density.value, 80.0);
    QCOMPARE(common.layer0_thickness.value, 0.25);
    QCOMPARE(common.raft_airgap_all.value, 0.1);
  }

  // A saved shared profile whose cartridge index names no cartridge of the printer: the
  // window names the setting, its value and where to mend it, from the start on and at
  // the slice, and the advanced settings show its choice, empty, where the user picks a
  // cartridge of the printer; then the job slices.
  void cartridgeIndexPastThePrinterCanBeMended_data()
  {
    QTest::addColumn<int>("adhesionIndex");
    QTest::addColumn<int>("supportIndex");
    QTest::addColumn<int>("placement");   // the saved support placement
    QTest::addColumn<int>("adhesion");    // the saved adhesion type
    QTest::addColumn<QString>("key");     // the setting refused first
    QTest::addColumn<QString>("choice");  // its editor
    // Only a raft is laid by the cartridge the adhesion names.
    QTest::newRow("raft below cartridge 1, support past the cartridges but none placed")
        << -1000000 << 5 << 0 << 3 << "adhesion_cartridge_index"
        << "comboBox_adhesion_cart_index";
    QTest::newRow("support placed past the cartridges") << 0 << 5 << 2 << 2 << "support_cartridge_index"
                                                        << "comboBox_support_cart_index";
  }

  void cartridgeIndexPastThePrinterCanBeMended()
  {
    QFETCH(int, adhesionIndex);
    QFETCH(int, supportIndex);
    QFETCH(int, placement);
    QFETCH(int, adhesion);
    QFETCH(QString, key);
    QFETCH(QString, choice);
    const QString model = QStringLiteral("TP-200");
    // The factory profiles, saved as the recent ones when the window closes.
    for (const QString& recent : recentFiles(model, 2)) QFile::remove(recent);
    open(model, QStringLiteral("advanced")).reset();
    const QString common = recentFiles(model, 0).front();
    QByteArray saved;
    for (const QByteArray& line : readFile(common).split('\n')) {
      if (line.startsWith("adhesion_cartridge_index"))
        saved += "adhesion_cartridge_index: " + QByteArray::number(adhesionIndex) + '\n';
      else if (line.startsWith("support_cartridge_index"))
        saved += "support_cartridge_index: " + QByteArray::number(supportIndex) + '\n';
      else if (line.startsWith("support_placement("))
        saved += line.left(line.indexOf(':') + 1) + ' ' + QByteArray::number(placement) + '\n';
      else if (line.startsWith("platform_adhesion("))
        saved += line.left(line.indexOf(':') + 1) + ' ' + QByteArray::number(adhesion) + '\n';
      else if (!line.isEmpty())
        saved += line + '\n';
    }
    QVERIFY(saved.contains("adhesion_cartridge_index: ") && saved.contains("support_cartridge_index: "));
    QVERIFY(writeFile(common, saved));
    const auto namesTheSetting = [&](const QString& message) {
      return message.contains(key) && message.contains(common) &&
             message.contains(QStringLiteral("Mend it in the advanced settings"));
    };

    commonDialog::clearShownMessages();
    auto window = open(model, QStringLiteral("advanced"));
    for (const QString& message : commonDialog::shownMessages())
      QVERIFY2(namesTheSetting(message), qPrintable(message));
    window->loadModelFile(data(QStringLiteral("cube_ascii.stl")));
    commonDialog::clearShownMessages();
    QVERIFY(!window->Slice());
    QCOMPARE(commonDialog::shownMessages().size(), 1);
    QVERIFY2(namesTheSetting(commonDialog::shownMessages().front()), qPrintable(commonDialog::shownMessages().front()));
    // As the user meets it: the box shows that message whole.
    const QString refusal = commonDialog::shownMessages().front();
    const tavikp::test::SeenBox seen = tavikp::test::seenInBox(
        [&] { QVERIFY(!window->Slice()); }, QStringLiteral("tavikPProfilesTest_cartridgeIndexRefused_") + key);
    QCOMPARE(seen.text, refusal);
    QVERIFY2(seen.unshown.isEmpty(), qPrintable(seen.unshown.join(QLatin1Char('\n'))));

    // The way out, as the user takes it: the settings button, the tab of the choice, a
    // cartridge of the printer picked from its list, OK.
    QTest::mouseClick(window->form().settingIcon, Qt::LeftButton);
    QDialog* advanced = nullptr;
    QTRY_VERIFY((advanced = [] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->objectName() == QLatin1String("ProfileSettingMultiDlg"))
          return qobject_cast<QDialog*>(top);
      return static_cast<QDialog*>(nullptr);
    }()));
    auto* box = advanced->findChild<QComboBox*>(choice);
    QVERIFY(box);
    QTabWidget* tabs = nullptr;
    QWidget* page = box;
    for (; page && page->parentWidget(); page = page->parentWidget()) {
      tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
      if (tabs && tabs->indexOf(page) >= 0) break;
    }
    QVERIFY(tabs && page);
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tabs->indexOf(page)).center());
    QTRY_VERIFY(box->isVisible());
    QVERIFY(box->isEnabled());
    // No cartridge of the printer is shown as chosen.
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->count(), 2);
    tavikp::test::saveScreenshot(*advanced, QStringLiteral("tavikPProfilesTest_cartridgeIndexToMend_") + key);
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView* list = box->view();
    QTRY_VERIFY(list->isVisible());
    // The first row is the printer's cartridge 1.
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(list->currentIndex().row(), 0);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(box->currentIndex(), 0);
    auto* ok = advanced->findChild<QPushButton*>(QStringLiteral("pushButton_ok"));
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_VERIFY(!advanced->isVisible());

    const SliceProfileForCommon& now = window->document().commonProfile;
    QCOMPARE(key == QLatin1String("adhesion_cartridge_index") ? now.adhesion_cartridge_index.value
                                                             : now.support_cartridge_index.value,
             0);
    commonDialog::clearShownMessages();
    QVERIFY2(window->Slice(), qPrintable(commonDialog::shownMessages().join(QLatin1Char('|'))));
  }

  // The cartridges a job uses, which the print road asks the printer for and the
  // derivation weighs, are those the engine prints with: on a model of one cartridge, an
  // old shared profile's support and adhesion by a second cartridge are the first's.
  void usedCartridgesAreThoseTheEnginePrintsWith_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("stored");  // both cartridge indexes of the shared values
    QTest::addColumn<QList<int>>("used");
    QTest::newRow("TP-100, a second cartridge stored") << "TP-100" << 1 << QList<int>{0};
    QTest::newRow("TP-200, the second cartridge") << "TP-200" << 1 << QList<int>{0, 1};
    QTest::newRow("TP-200, the first cartridge") << "TP-200" << 0 << QList<int>{0};
  }

  void usedCartridgesAreThoseTheEnginePrintsWith()
  {
    QFETCH(QString, model);
    QFETCH(int, stored);
    QFETCH(QList<int>, used);
    auto window = open(model, QStringLiteral("advanced"));
    window->loadModelFile(data(QStringLiteral("cube_ascii.stl")));
    SliceProfileForCommon common = window->document().commonProfile;
    common.platform_adhesion.value = 2;
    common.support_placement.value = 1;
    common.adhesion_cartridge_index.value = stored;
    common.support_cartridge_index.value = stored;
    QList<int> taken;
    for (int cartridge : window->getUsedCartIdx(common)) taken << cartridge;
    QCOMPARE(taken, used);
  }

  // A file that is no profile at all is refused by name, and the profile in use stays.
  void importOfANonProfileFileIsRefused_data()
  {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("one line that is no key") << QByteArray("garbage that is no profile\n");
    QTest::newRow("empty file") << QByteArray();
  }

  void importOfANonProfileFileIsRefused()
  {
    QFETCH(QByteArray, content);
    auto window = open(QStringLiteral("TP-200"), QStringLiteral("advanced"));
    const SliceProfile before = window->document().sliceProfiles[0];
    const QString path = folder.path() + QStringLiteral("/not_a_profile.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
    file.close();
    commonDialog::clearShownMessages();
    answerFileDialog(path);
    window->ImportProfile(0);
    QVERIFY(!shown("MainMsgN"));
    QCOMPARE(commonDialog::shownMessages().size(), 1);
    QVERIFY2(commonDialog::shownMessages().constFirst().contains(path),
             qPrintable(commonDialog::shownMessages().constFirst()));
    const SliceProfile& after = window->document().sliceProfiles[0];
    QCOMPARE(after.profile_name, before.profile_name);
    QCOMPARE(after.layer_height.value, before.layer_height.value);
    QCOMPARE(after.print_temperature.value, before.print_temperature.value);
  }

  void resetThatFailsSaysSo_data()
  {
    QTest::addColumn<bool>("filesPresent");
    QTest::newRow("profile files present") << true;
    QTest::newRow("profile files missing") << false;
  }

  void resetThatFailsSaysSo()
  {
    QFETCH(bool, filesPresent);
    auto window = open(QStringLiteral("TP-200"), QStringLiteral("advanced"));
    const double height = window->document().sliceProfiles[0].layer_height.value;
    window->document().sliceProfiles[0].layer_height.value = height + 0.05;
    // The printer-model folder the profile files are read from.
    if (!filesPresent) Profile::params[1] = QStringLiteral("NoSuchModel");
    commonDialog::clearShownMessages();
    window->ResetProfile();
    Profile::params[1] = window->document().currentModel;
    QVERIFY(shown("MainMsgM"));
    QCOMPARE(shown("MainMsgC"), filesPresent);
    QCOMPARE(shown("MainMsg_ResetFailed"), !filesPresent);
    QCOMPARE(window->document().sliceProfiles[0].layer_height.value != height + 0.05, filesPresent);
  }

  // The job record describes the scene as the window holds it: one entry per model with
  // its part records, the layer changes, each cartridge's profile in a file of its own,
  // and the printer model's two files.
  void jobRecordDescribesTheScene_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("models");
    QTest::addColumn<bool>("colouredLayers");
    QTest::newRow("one cartridge, one model") << "TP-100" << 1 << false;
    QTest::newRow("two cartridges, two models, layer colours on") << "TP-200" << 2 << true;
  }
  void jobRecordDescribesTheScene()
  {
    QFETCH(QString, model);
    QFETCH(int, models);
    QFETCH(bool, colouredLayers);
    auto window = open(model, QStringLiteral("advanced"));
    QStringList paths;
    for (int i = 0; i < models; ++i) {
      paths << folder.filePath(QStringLiteral("box%1.stl").arg(i));
      QVERIFY(tavikp::test::writeBox(paths.last(), 10 + i, 10, 5));
      window->loadModelFile(paths.last());
    }
    QCOMPARE(int(window->document().dataStorage.volumes.size()), models);
    window->form().btn_coloredLayer->state = colouredLayers;
    window->document().coloredLayerList = {ColoredLayer(-10, 0), ColoredLayer(7, -1), ColoredLayer(10000, 0)};
    // Distinct layer heights show that each file holds its own cartridge's profile.
    for (std::size_t n = 0; n < window->document().sliceProfiles.size(); ++n)
      window->document().sliceProfiles[n].layer_height.value = 0.1 + 0.05 * double(n);

    UIProfile job;
    job.gcodeFile = QStringLiteral("left over");
    window->generateUIProfile(&job);
    window->generateUIProfile(nullptr);

    QCOMPARE(int(job.models.size()), models);
    for (int i = 0; i < models; ++i) {
      QCOMPARE(QFileInfo(job.models[std::size_t(i)].filePath).fileName(), QFileInfo(paths[i]).fileName());
      QCOMPARE(job.models[std::size_t(i)].parts.size(),
               std::next(window->document().dataStorage.volumes.begin(), i)->parts.size());
    }
    QCOMPARE(job.layerChangeOn, colouredLayers);
    QCOMPARE(int(job.layerChanges.size()), 3);
    QCOMPARE(job.layerChanges[1].cartIdx, -1);
    QVERIFY(job.gcodeFile.isEmpty());
    QCOMPARE(int(job.profileFiles.size()), window->modelCartridgeCount());
    for (int n = 0; n < window->modelCartridgeCount(); ++n) {
      const QString& path = job.profileFiles[std::size_t(n)];
      QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("temp_slice_profile_setting_value_%1.ini").arg(n + 1));
      QCOMPARE(path, PathFinder::FilePathInApplictionDataLocationDirectory(QFileInfo(path).fileName()));
      SliceProfile written;
      QVERIFY(written.SetProfileDataDefault2(path.toUtf8().constData()));
      QCOMPARE(written.layer_height.value, 0.1 + 0.05 * n);
    }
    QVERIFY(job.machineFile.endsWith(model + QStringLiteral("/machine_setting_value.ini")));
    QVERIFY(QFileInfo::exists(job.machineFile));
    QVERIFY(job.startEndCodeFile.endsWith(model + QStringLiteral("/profile_start_end_code.ini")));
    QVERIFY(QFileInfo::exists(job.startEndCodeFile));
  }
};

TAVIKP_REGISTER_TEST(tavikPProfilesTest);
#include "tavikPProfilesTest.moc"
