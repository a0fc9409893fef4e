#include "tests/support/ShownMessage.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/profiles/CustomProfileFixtures.h"

#include "common/FileReplacement.h"
#include "common/Messages.h"
#include "common/commonDialog.h"
#include "ui/profiles/CustomProfileEditor.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

#include <cmath>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using customprofiles::ModelData;

namespace {

QPushButton* button(QWidget* editor, const char* name) { return editor->findChild<QPushButton*>(name); }

// Records the editor's signals in the order they come.
struct SignalLog {
  explicit SignalLog(CustomProfileEditor* editor)
  {
    QObject::connect(
        editor, &CustomProfileEditor::edit_finished_sig,
        [this](SliceProfile* p, SliceProfileForCommon* c) { names << "finished", profiles << p, commons << c; });
    QObject::connect(editor, &CustomProfileEditor::edit_ok_sig,
                     [this](SliceProfile* p, SliceProfileForCommon* c) { names << "ok", profiles << p, commons << c; });
    QObject::connect(editor, &CustomProfileEditor::edit_failed_sig,
                     [this](QString path) { names << "failed:" + path; });
  }
  QStringList names;
  QList<SliceProfile*> profiles;
  QList<SliceProfileForCommon*> commons;
};

}  // namespace

class CustomProfileEditorTest : public QObject {
  Q_OBJECT

private slots:
  // Loading a copied profile gives its file the listed name at once; nothing shows as
  // changed, so Save Profile is off, and the name cannot be changed here.
  void loadingRenamesTheFileAndMarksNothing()
  {
    ModelData data;
    const QString file = data.modelFolder() + "Copied.ini";
    QVERIFY(QFile::copy(data.factoryFile(), file));
    const QString sourceName = ModelData::profileName(file);
    QVERIFY(sourceName != "Copied");

    QPointer<CustomProfileEditor> editor = new CustomProfileEditor(nullptr);
    QVERIFY(editor->loadProfile("Copied.ini", "Copied"));
    editor->show();
    QCOMPARE(ModelData::profileName(file), QString("Copied"));
    QCOMPARE(editor->profileFilePath(), file);
    QVERIFY(!button(editor, "pushButton_saveProfile")->isEnabled());
    QVERIFY(button(editor, "pushButton_ok")->isEnabled());
    QVERIFY(!button(editor, "pushButton_edit")->isVisible());
    auto* names = editor->findChild<QComboBox*>("comboBox_profileNameList");
    QCOMPARE(names->count(), 1);
    QCOMPARE(names->currentText(), QString("Copied"));
    QVERIFY(!names->isEnabled());
    editor->findChild<QDoubleSpinBox*>("doubleSpinBox_fill_density")->setValue(37);
    QVERIFY(button(editor, "pushButton_saveProfile")->isEnabled());
    QCOMPARE(ModelData::takeMessages(), QStringList());
    delete editor;
  }

  // A file location that is not a plain file of the model folder, or a file that cannot
  // be read, leaves the editor empty: nothing can be saved and nothing is written.
  void unreadableProfileCannotBeSaved_data()
  {
    QTest::addColumn<QString>("location");
    QTest::newRow("missing file") << "Missing.ini";
    QTest::newRow("no location") << "";
    QTest::newRow("parent folder") << "../Outside.ini";
    QTest::newRow("sub-folder") << "sub/Inside.ini";
    QTest::newRow("parent alone") << "..";
    QTest::newRow("absolute path") << "/etc/hostname";
  }
  void unreadableProfileCannotBeSaved()
  {
    QFETCH(QString, location);
    ModelData data;
    QVERIFY(QFile::copy(data.factoryFile(), data.rootFolder() + "data/Outside.ini"));
    QVERIFY(QDir().mkpath(data.modelFolder() + "sub"));
    QVERIFY(QFile::copy(data.factoryFile(), data.modelFolder() + "sub/Inside.ini"));
    const QMap<QString, QByteArray> before = data.snapshot();

    CustomProfileEditor* editor = new CustomProfileEditor(nullptr);
    SignalLog log(editor);
    QVERIFY(!editor->loadProfile(location, "Anything"));
    editor->show();
    QVERIFY(!button(editor, "pushButton_ok")->isEnabled());
    QVERIFY(!button(editor, "pushButton_saveProfile")->isEnabled());
    QVERIFY(!editor->SaveSettingValue());
    QCOMPARE(editor->profileFilePath(), QString());
    QCOMPARE(log.names, QStringList());
    QCOMPARE(data.snapshot(), before);
    delete editor;
  }

  // OK and Save Profile write the panels' values, the lower panel's shared values
  // included, and say so: OK with both signals and closing, Save Profile with one,
  // clearing the change marks.
  void savingWritesBothPanelsAndSignals_data()
  {
    QTest::addColumn<QString>("press");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("OK") << "pushButton_ok" << QStringList{"finished", "ok"} << true << QByteArray();
    QTest::newRow("Save Profile") << "pushButton_saveProfile" << QStringList{"finished"} << false << QByteArray();
    // A comma-decimal locale must not change what the key file holds.
    QTest::newRow("OK, German locale") << "pushButton_ok" << QStringList{"finished", "ok"} << true
                                       << QByteArray("de_DE.UTF-8");
  }
  void savingWritesBothPanelsAndSignals()
  {
    QFETCH(QString, press);
    QFETCH(QStringList, expected);
    QFETCH(bool, closes);
    QFETCH(QByteArray, locale);
    std::unique_ptr<tavikp::test::ScopedLocale> scopedLocale;
    if (!locale.isEmpty()) {
      scopedLocale.reset(new tavikp::test::ScopedLocale(locale.constData()));
      if (!scopedLocale->available()) QSKIP("the locale is not installed here");
    }
    ModelData data;
    const QString file = data.modelFolder() + "Edited.ini";
    QVERIFY(QFile::copy(data.factoryFile(), file));
    QPointer<CustomProfileEditor> editor = new CustomProfileEditor(nullptr);
    QVERIFY(editor->loadProfile("Edited.ini", "Edited"));
    editor->show();
    SignalLog log(editor);

    SliceProfile before;
    QVERIFY(before.SetProfileDataDefault2(file.toUtf8().constData()));
    const double density = before.fill_density.value == 37 ? 41 : 37;
    const int placement = before.support_placement.value == 2 ? 1 : 2;
    editor->findChild<QDoubleSpinBox*>("doubleSpinBox_fill_density")->setValue(density);
    editor->findChild<QComboBox*>("comboBox_support")->setCurrentIndex(placement);
    auto* wall = editor->findChild<QDoubleSpinBox*>("doubleSpinBox_wall_thickness");
    wall->setValue(before.wall_thickness.value == 1.25 ? 1.35 : 1.25);
    const double wallShown = wall->value();
    QVERIFY(wallShown != std::floor(wallShown));  // a fraction, which a comma locale would change
    QTest::mouseClick(button(editor, qPrintable(press)), Qt::LeftButton);

    QCOMPARE(log.names, expected);
    SliceProfile saved;
    QVERIFY(saved.SetProfileDataDefault2(file.toUtf8().constData()));
    QCOMPARE(saved.fill_density.value, density);
    QCOMPARE(saved.support_placement.value, placement);
    QCOMPARE(saved.wall_thickness.value, wallShown);
    QCOMPARE(saved.profile_name, QString("Edited"));
    if (closes) {
      QTRY_VERIFY(!editor);
    } else {
      QVERIFY(editor->isVisible());
      QVERIFY(!button(editor, "pushButton_saveProfile")->isEnabled());
    }
  }

  // A key file that cannot be written is reported; the success signals stay silent and
  // the editor stays open with the edits.
  void failedWriteIsReported_data()
  {
    QTest::addColumn<QString>("press");
    QTest::newRow("OK") << "pushButton_ok";
    QTest::newRow("Save Profile") << "pushButton_saveProfile";
  }
  void failedWriteIsReported()
  {
    QFETCH(QString, press);
    ModelData data;
    const QString file = data.modelFolder() + "Blocked.ini";
    QVERIFY(QFile::copy(data.factoryFile(), file));
    QPointer<CustomProfileEditor> editor = new CustomProfileEditor(nullptr);
    QVERIFY(editor->loadProfile("Blocked.ini", "Blocked"));
    editor->show();
    SignalLog log(editor);
    // A folder where the file was: no write can replace it, whoever runs the test.
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkpath(file));
    editor->findChild<QDoubleSpinBox*>("doubleSpinBox_fill_density")->setValue(44);
    QTest::mouseClick(button(editor, qPrintable(press)), Qt::LeftButton);

    QCOMPARE(log.names, QStringList{"failed:" + file});
    const QStringList messages = ModelData::takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().startsWith("msgErrorFailSaveCustomProfile"));
    QVERIFY(editor && editor->isVisible());
    QVERIFY(QFileInfo(file).isDir());
    delete editor;
  }

  // A data folder that others share, sticky as /tmp: a link another user put where the
  // profile's file was is not followed, so the saver's private file it leads to is not
  // overwritten; the user is told why.
  void anotherUsersLinkIsNotFollowed()
  {
    if (::geteuid() != 0) QSKIP("only root can make another user's link and the unprivileged user");
    // The user's words rather than message keys, for the box the user meets.
    QTranslator english;
    QVERIFY(english.load("tavikp_en", QCoreApplication::applicationDirPath() + "/languages"));
    QCoreApplication::installTranslator(&english);
    const auto keys = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    ModelData data;
    const QString file = data.modelFolder() + "Shared.ini";
    QVERIFY(QFile::copy(data.factoryFile(), file));
    QPointer<CustomProfileEditor> editor = new CustomProfileEditor(nullptr);
    QVERIFY(editor->loadProfile("Shared.ini", "Shared"));
    editor->show();
    SignalLog log(editor);
    // The saver's private file, in a folder only the saver may enter.
    QTemporaryDir home(QStringLiteral("/tmp/tavikp-user-XXXXXX"));
    QVERIFY(home.isValid());
    const uid_t saver = tavikp::test::ScopedUnprivilegedUser::userId();
    const gid_t group = tavikp::test::ScopedUnprivilegedUser::groupId();
    const QString mine = home.filePath("private.txt");
    const QByteArray thesis("the saver's thesis\n");
    ModelData::writeFile(mine, thesis);
    QCOMPARE(::chown(home.path().toUtf8().constData(), saver, group), 0);
    QCOMPARE(::chown(mine.toUtf8().constData(), saver, group), 0);
    QCOMPARE(::chmod(mine.toUtf8().constData(), 0600), 0);
    // The shared folder, reachable by all, and another user's (uid 1) link in it.
    // Every folder above it lets the saver pass, as a shared data folder's do; the test
    // run's own folders get their modes back.
    QList<QPair<QByteArray, mode_t>> passed;
    const auto restoreModes = qScopeGuard([&] {
      for (const auto& folder : passed) ::chmod(folder.first.constData(), folder.second);
    });
    for (QString folder = QFileInfo(data.modelFolder() + ".").absolutePath(); folder != "/";
         folder = QFileInfo(folder).path()) {
      struct stat facts {};
      const QByteArray name = folder.toUtf8();
      QCOMPARE(::stat(name.constData(), &facts), 0);
      if ((facts.st_mode & S_IXOTH) != 0) continue;
      passed << qMakePair(name, mode_t(facts.st_mode & 07777));
      QCOMPARE(::chmod(name.constData(), (facts.st_mode & 07777) | S_IXOTH), 0);
    }
    QCOMPARE(::chmod(data.modelFolder().toUtf8().constData(), 01777), 0);
    QVERIFY(QFile::remove(file));
    QCOMPARE(::symlink(mine.toUtf8().constData(), file.toUtf8().constData()), 0);
    QCOMPARE(::lchown(file.toUtf8().constData(), 1, 1), 0);
    editor->findChild<QDoubleSpinBox*>("doubleSpinBox_fill_density")->setValue(44);
    {
      // The editor's scratch file goes where the saver may write, as the system's own
      // temporary folder is.
      const QByteArray temporary = qgetenv("TMPDIR");
      qputenv("TMPDIR", "/tmp");
      const auto restore = qScopeGuard([&] { qputenv("TMPDIR", temporary); });
      const tavikp::test::ScopedUnprivilegedUser user;
      QVERIFY(user.switched());
      QTest::mouseClick(button(editor, "pushButton_ok"), Qt::LeftButton);
    }
    QCOMPARE(ModelData::readFile(mine), thesis);
    QVERIFY(QFileInfo(file).isSymLink());
    QCOMPARE(log.names, QStringList{"failed:" + file});
    const QStringList messages = ModelData::takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(fileErrorCause(FileReplacement::ForeignLink)), qPrintable(messages.first()));
    // The message as the editor's box shows it: whole, with the file and the cause.
    {
      commonDialog::setNonInteractive(false);
      const auto headless = qScopeGuard([] { commonDialog::setNonInteractive(true); });
      commonDialog box(editor);
      setMessage(box, MessageKind::Warning, messages.first(), MessageButton::Ok);
      QVERIFY(QTest::qWaitForWindowExposed(&box));
      tavikp::test::saveScreenshot(box, QStringLiteral("CustomProfileEditorTest_anotherUsersLink"));
      const QStringList unshown = tavikp::test::unshownParts(box, messages.first());
      QVERIFY2(unshown.isEmpty(), qPrintable(unshown.join(QLatin1Char('\n'))));
    }
    delete editor;
  }

  // Edited from the advanced mode: the caller's objects are changed in place, marked
  // against the caller's reference values, and reported back with their own addresses.
  void callerObjectsAreEditedInPlace()
  {
    ModelData data;
    SliceProfile profile = panels::factoryProfile("TP-100", "PLA");
    SliceProfileForCommon common = panels::factoryCommon("TP-100", "PLA");
    SliceProfile reference = profile;
    SliceProfileForCommon referenceCommon = common;
    const double density = profile.fill_density.value == 37 ? 41 : 37;

    CustomProfileEditor* editor = new CustomProfileEditor(nullptr);
    QVERIFY(editor->loadProfile("Caller.ini", "Caller", &profile, &common, &reference, &referenceCommon));
    editor->show();
    SignalLog log(editor);
    QVERIFY(!button(editor, "pushButton_saveProfile")->isEnabled());
    editor->findChild<QDoubleSpinBox*>("doubleSpinBox_fill_density")->setValue(density);
    QTest::mouseClick(button(editor, "pushButton_saveProfile"), Qt::LeftButton);

    QCOMPARE(log.names, QStringList{"finished"});
    QCOMPARE(log.profiles.first(), &profile);
    QCOMPARE(log.commons.first(), &common);
    QCOMPARE(profile.fill_density.value, density);
    QCOMPARE(reference.fill_density.value, panels::factoryProfile("TP-100", "PLA").fill_density.value);
    SliceProfile saved;
    QVERIFY(saved.SetProfileDataDefault2((data.modelFolder() + "Caller.ini").toUtf8().constData()));
    QCOMPARE(saved.fill_density.value, density);
    delete editor;
  }

  void screenshot()
  {
    ModelData data;
    QVERIFY(QFile::copy(data.factoryFile(), data.modelFolder() + "My PLA.ini"));
    CustomProfileEditor* editor = new CustomProfileEditor(nullptr);
    QVERIFY(editor->loadProfile("My PLA.ini", "My PLA"));
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QVERIFY(!tavikp::test::saveScreenshot(*editor, "CustomProfileEditorTest_loaded").isEmpty());
    delete editor;
  }
};

TAVIKP_REGISTER_TEST(CustomProfileEditorTest);
#include "CustomProfileEditorTest.moc"
