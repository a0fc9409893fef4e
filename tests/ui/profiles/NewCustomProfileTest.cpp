/*
 * Fills in the dialog that creates a custom profile, presses its buttons and checks the key file,
 * the list entry, the recorded messages and the editor that opens. A ModelData comes first in each
 * test, then a parent widget, then the Form, because the dialog reads the profile list while it is
 * being constructed. A list or file meant to be there from the start is therefore written before
 * the Form, and damage meant to strike later is done after it. Successful cases follow the profile
 * from source to copy to list entry, while refused ones check that the dialog does not leave a new
 * profile behind.
 */
#include "tests/support/TestSupport.h"
#include "tests/ui/dialogs/ModalDriver.h"
#include "tests/ui/profiles/CustomProfileFixtures.h"

#include "profile/CustomProfileListReader.h"
#include "ui/profiles/NewCustomProfile.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

using customprofiles::Entry;
using customprofiles::ModelData;

namespace {

// Opens the dialog and keeps pointers to the widgets that the tests use. It owns nothing: the
// dialog belongs to the parent widget, which must be declared first and deletes the dialog at the
// end of the test.
struct Form {
  explicit Form(QWidget* parent) : dialog(new NewCustomProfile(parent))
  {
    name = dialog->findChild<QLineEdit*>("addPro_lineEdit");
    description = dialog->findChild<QPlainTextEdit*>("addPro_plainTextEdit");
    source = dialog->findChild<QComboBox*>("addPro_comboBox");
    ok = dialog->findChild<QPushButton*>("addPro_OK");
  }
  NewCustomProfile* dialog;
  QLineEdit* name;
  QPlainTextEdit* description;
  QComboBox* source;
  QPushButton* ok;
};

// Plain file names without sub-folders, in case-sensitive order, so "Retry.ini" comes before
// "profile_list.xml".
QStringList filesIn(const QString& folder)
{
  QStringList files = QDir(folder).entryList(QDir::Files);
  files.sort();
  return files;
}

}  // namespace

class NewCustomProfileTest : public QObject {
  Q_OBJECT

private slots:
  // OK copies the chosen source as name + ".ini", lists it, and opens the editor, which
  // gives the file the new name.
  void createsTheProfileFromItsSource_data()
  {
    QTest::addColumn<QString>("source");  // a listed name, or "exported"
    // Empty where there is no installed file to compare the copy with.
    QTest::addColumn<QString>("sourceFile");
    QTest::newRow("standard profile") << "PLA Fast"
                                      << "profile_setting_easy_fast_PLA.ini";
    QTest::newRow("custom profile") << "Mine"
                                    << "";
    // "exported" is no entry of the box. The test takes it as the sign to choose a file through
    // the file dialog.
    QTest::newRow("exported profile file") << "exported"
                                           << "";
  }
  void createsTheProfileFromItsSource()
  {
    QFETCH(QString, source);
    QFETCH(QString, sourceFile);
    ModelData data;
    data.writeList({{"Mine", "my own", "Mine.ini"}});
    // Lies in the temporary root beside the data folder, so the source is reached only through the
    // path chosen in the file dialog.
    const QString exported = data.rootFolder() + "exported profile.ini";
    QVERIFY(QFile::copy(data.factoryFile(), exported));

    QWidget parent;
    Form form(&parent);
    // Connected before OK is pressed, or the signal would be missed.
    QSignalSpy created(form.dialog, &NewCustomProfile::new_customprofile_destroyed);
    form.dialog->show();
    // Fixes the order of the source box: installed profiles first, custom ones after them, and
    // "Exported Profile" last. With one custom profile, "Mine" is the last but one.
    QVERIFY(form.source->findText("PLA Standard") == 0);
    QCOMPARE(form.source->itemText(form.source->count() - 1), QString("Exported Profile"));
    QCOMPARE(form.source->itemText(form.source->count() - 2), QString("Mine"));

    if (source == "exported") {
      // Has to be in place before the index changes, because that change opens the file dialog and
      // does not return until it is closed.
      ModalDriver driver([&](QWidget& modal) {
        auto* files = qobject_cast<QFileDialog*>(&modal);
        if (!files) {
          // Some other modal dialog is closed at once, so that the test goes on to a proper
          // failure and does not wait for a user.
          modal.close();
          return;
        }
        files->selectFile(exported);
        // QFileDialog's accept is protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(files, "accept");
      });
      form.source->setCurrentIndex(form.source->count() - 1);
      QVERIFY(driver.acted && !driver.timedOut);
    } else {
      form.source->setCurrentIndex(form.source->findText(source));
    }
    form.name->setText("My PLA");
    form.description->setPlainText("slower outer walls");
    QTest::mouseClick(form.ok, Qt::LeftButton);

    QCOMPARE(ModelData::takeMessages(), QStringList());
    const QString file = data.modelFolder() + "My PLA.ini";
    QVERIFY(QFile::exists(file));
    // Reads the name stored inside the file, which is separate from the file name. A plain copy
    // would still carry the name of its source.
    QCOMPARE(ModelData::profileName(file), QString("My PLA"));
    if (!sourceFile.isEmpty()) {
      // Apart from the name line the copy is the source.
      SliceProfile copy, original;
      QVERIFY(copy.SetProfileDataDefault2(file.toUtf8().constData()));
      QVERIFY(
          original.SetProfileDataDefault2((panels::profileFolder() + "/TP-100/" + sourceFile).toUtf8().constData()));
      QCOMPARE(copy.layer_height.value, original.layer_height.value);
      QCOMPARE(copy.printer_speed.value, original.printer_speed.value);
    }
    CustomProfileListReader reader;
    const std::vector<Generals::ProfileList> custom = reader.getProfileList(false, false);
    // The new entry is appended, so "Mine" stays at index 0 and "My PLA" is at index 1.
    QCOMPARE(custom.size(), std::size_t(2));
    QCOMPARE(custom[1].name, QString("My PLA"));
    QCOMPARE(custom[1].description, QString("slower outer walls"));
    QCOMPARE(custom[1].fileLocation, QString("My PLA.ini"));
    QCOMPARE(created.count(), 1);
    // A successful OK hides the dialog but does not destroy it at once, so the pointer can still
    // be asked here.
    QVERIFY(!form.dialog->isVisible());
    const QList<CustomProfileEditor*> editors = ModelData::openEditors();
    QCOMPARE(editors.size(), 1);
    QCOMPARE(editors.first()->profileFilePath(), file);
    // Opened over the window the dialog was opened from (the custom profile list), as the
    // list's Edit opens it, so that it is placed on that window's screen.
    QCOMPARE(editors.first()->parentWidget(), &parent);
  }

  // What typing leaves in the name box: 30 characters are kept, the 31st is cut off, and
  // each forbidden character is removed again, typed or pasted.
  void nameBoxKeepsOnlyUsableNames_data()
  {
    // The typed text, what the box must hold afterwards, and the alerts in between.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QStringList>("messages");
    // Three runs of ten characters, exactly the longest name allowed. One more "K" is the 31st and
    // is dropped with a single alert.
    const QString thirty = "abcdefghij0123456789ABCDEFGHIJ";
    QTest::newRow("30 characters") << thirty << thirty << QStringList();
    QTest::newRow("31 characters") << thirty + "K" << thirty << QStringList{"msgAlertLongName"};
    // One row for each character the dialog itself declares forbidden, so a character added there
    // is tested without a change here. A typed "<", for instance, turns "ab<cd" into "abcd".
    for (QChar c : NewCustomProfile::forbiddenCharacters())
      QTest::newRow(qPrintable(QString("typed %1").arg(c)))
          << QString("ab%1cd").arg(c) << "abcd" << QStringList{"msgAlertSpecialChar"};
    // "<", "/" and ">" all leave in one pass, and a single alert covers them because the text
    // arrived as one change.
    QTest::newRow("pasted with two") << "<a/b>"
                                     << "ab" << QStringList{"msgAlertSpecialChar"};
  }
  void nameBoxKeepsOnlyUsableNames()
  {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QStringList, messages);
    ModelData data;
    QWidget parent;
    Form form(&parent);
    form.dialog->show();
    // Only the pasted row starts with "<". The others are typed key by key, so each character
    // triggers the checks separately.
    if (typed.startsWith('<')) {
      form.name->insert(typed);  // one change, as a paste makes it
    } else {
      QTest::keyClicks(form.name, typed);
    }
    QCOMPARE(form.name->text(), kept);
    QCOMPARE(ModelData::takeMessages(), messages);
    // The box must accept a 31st character for the dialog to notice it. With a limit of 30,
    // QLineEdit would drop the character silently and no alert would appear.
    QVERIFY(form.name->maxLength() >= 31);
  }

  // However the text got into the name box, OK refuses a name that is not usable, and
  // nothing appears on the disk.
  void okRefusesUnusableNames_data()
  {
    // Each name is put in the box whole and must give exactly the one message beside it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << "msgAlertNameRequired";
    QTest::newRow("blanks only") << "   "
                                 << "msgAlertNameRequired";
    QTest::newRow("listed standard name") << "PLA Standard"
                                          << "msgAlertNameExists";
    // Blanks at both ends are dropped before the name is compared, so this is "Mine" again.
    QTest::newRow("listed custom name, blanks around") << "  Mine "
                                                       << "msgAlertNameExists";
    QTest::newRow("climbs out of the folder") << "../evil"
                                              << "msgAlertSpecialChar";
    QTest::newRow("folder part") << "sub/evil"
                                 << "msgAlertSpecialChar";
    QTest::newRow("back slash") << "sub\\evil"
                                << "msgAlertSpecialChar";
    QTest::newRow("two dots") << ".."
                              << "msgAlertSpecialChar";
    QTest::newRow("dots only") << "....."
                               << "msgAlertSpecialChar";
    QTest::newRow("colon") << "a:b"
                           << "msgAlertSpecialChar";
    QTest::newRow("line feed") << "two\nlines"
                               << "msgAlertSpecialChar";
    // One character more than the 30 that are allowed.
    QTest::newRow("too long") << QString(31, 'x') << "msgAlertLongName";
  }
  void okRefusesUnusableNames()
  {
    QFETCH(QString, name);
    QFETCH(QString, message);
    ModelData data;
    data.writeList({{"Mine", "", "Mine.ini"}});
    const QMap<QString, QByteArray> before = data.snapshot();
    QWidget parent;
    Form form(&parent);
    form.dialog->show();
    // As code would set it, past the checks that run while typing.
    form.name->blockSignals(true);
    // setText cuts its text to the current limit, so the limit is raised first. The signals are
    // blocked so that the dialog's own checks do not shorten or clean the name before OK sees it.
    form.name->setMaxLength(100);
    form.name->setText(name);
    form.name->blockSignals(false);
    QTest::mouseClick(form.ok, Qt::LeftButton);
    QCOMPARE(ModelData::takeMessages(), QStringList{message});
    // The dialog stays open, so the user can correct the name.
    QVERIFY(form.dialog->isVisible());
    QCOMPARE(data.snapshot(), before);
    QVERIFY(ModelData::openEditors().isEmpty());
  }

  // A name that differs from a listed one only in letter case is a new name.
  void letterCaseMakesANewName()
  {
    ModelData data;
    QWidget parent;
    Form form(&parent);
    // Installed is "PLA Standard". With the blanks dropped, the two differ only in their capitals.
    form.name->setText("  pla standard ");
    QTest::mouseClick(form.ok, Qt::LeftButton);
    QCOMPARE(ModelData::takeMessages(), QStringList());
    // The cleaned name is also put back into the box, and not just used for the file.
    QCOMPARE(form.name->text(), QString("pla standard"));
    QVERIFY(QFile::exists(data.modelFolder() + "pla standard.ini"));
  }

  // When the list cannot take the entry, the copy is removed again, so the same name
  // works once the list is mended.
  void failedListUpdateRemovesTheCopy_data()
  {
    // Each kind of damage has its own message, and the texts are compared character for character.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::newRow("list not well-formed") << "malformed"
                                          << "msgErrorFailOpenList";
    QTest::newRow("list is a folder") << "folder"
                                      << "msgErrrFailOpenList";
  }
  void failedListUpdateRemovesTheCopy()
  {
    QFETCH(QString, damage);
    QFETCH(QString, message);
    ModelData data;
    QWidget parent;
    Form form(&parent);  // reads the list while it is sound
    form.dialog->show();
    if (damage == "malformed") {
      // The elements are never closed, so the file opens but cannot be parsed.
      ModelData::writeFile(data.listPath(), "<profiles><custom>");
    } else {
      // Removal has to succeed, so a list file must exist by now although this test has not
      // written one.
      QVERIFY(QFile::remove(data.listPath()));
      // A folder under the list's name cannot be opened as a file, which makes the update fail
      // earlier than bad content does.
      QVERIFY(QDir().mkpath(data.listPath()));
    }
    form.name->setText("Retry");
    QTest::mouseClick(form.ok, Qt::LeftButton);
    QCOMPARE(ModelData::takeMessages(), QStringList{message});
    // A leftover copy would occupy the name, and the second attempt below could then not succeed.
    QVERIFY(!QFile::exists(data.modelFolder() + "Retry.ini"));
    QVERIFY(form.dialog->isVisible());

    // The folder has to go first, since writeList cannot open a path that is a folder. The
    // malformed file is simply overwritten.
    if (damage == "folder") QVERIFY(QDir(data.listPath()).removeRecursively());
    data.writeList({});
    // The same dialog with "Retry" still in the name box, so the failed attempt must have left it
    // fully usable.
    QTest::mouseClick(form.ok, Qt::LeftButton);
    QCOMPARE(ModelData::takeMessages(), QStringList());
    QCOMPARE(filesIn(data.modelFolder()), (QStringList{"Retry.ini", "profile_list.xml"}));
  }

  // The description is cut at 300 characters.
  void descriptionIsCutAt300_data()
  {
    // The limit is met exactly at 300 without an alert; 301 and 1000 both end at 300.
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("kept");
    QTest::addColumn<bool>("alert");
    QTest::newRow("300") << 300 << 300 << false;
    QTest::newRow("301") << 301 << 300 << true;
    QTest::newRow("1000") << 1000 << 300 << true;
  }
  void descriptionIsCutAt300()
  {
    QFETCH(int, length);
    QFETCH(int, kept);
    QFETCH(bool, alert);
    ModelData data;
    QWidget parent;
    Form form(&parent);
    // The whole text arrives as one change. Cutting it changes the box once more, yet only one
    // alert may be recorded.
    form.description->setPlainText(QString(length, 'd'));
    QCOMPARE(form.description->toPlainText().size(), kept);
    QCOMPARE(ModelData::takeMessages(), alert ? QStringList{"msgAlertLongDesc"} : QStringList());
  }

  // Choosing "Exported Profile" and then no file goes back to the first listed profile.
  void cancelledFileChoiceSelectsTheFirstProfile()
  {
    ModelData data;
    QWidget parent;
    Form form(&parent);
    form.dialog->show();
    // Starts away from the first entry, so ending at 0 is a real reset and neither the old choice
    // nor an untouched box. This entry must not be "Exported Profile", because no driver is
    // waiting yet.
    form.source->setCurrentIndex(2);
    // Closes the file dialog without a choice. It is set up before the index changes, since that
    // call waits for the dialog to end.
    ModalDriver driver([](QWidget& modal) { modal.close(); });
    form.source->setCurrentIndex(form.source->count() - 1);
    QVERIFY(driver.acted && !driver.timedOut);
    QCOMPARE(form.source->currentIndex(), 0);
  }

  // A source file that has gone is reported, and nothing is created.
  void missingSourceIsReported()
  {
    ModelData data;
    data.writeList({{"Gone", "", "Gone.ini"}});
    // writeList has just made this file. Removing it leaves an entry that is still listed and can
    // be chosen but has no key file behind it.
    QVERIFY(QFile::remove(data.modelFolder() + "Gone.ini"));
    QWidget parent;
    Form form(&parent);
    form.source->setCurrentIndex(form.source->findText("Gone"));
    form.name->setText("From gone");
    QTest::mouseClick(form.ok, Qt::LeftButton);
    QCOMPARE(ModelData::takeMessages(), QStringList{"msgErrorCannotFindProfile"});
    // Only the list remains, so no empty or partial "From gone.ini" was left behind.
    QCOMPARE(filesIn(data.modelFolder()), QStringList{"profile_list.xml"});
  }

  // Fills the form but does not press OK, so no profile is created.
  void screenshot()
  {
    ModelData data;
    QWidget parent;
    Form form(&parent);
    form.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.dialog));
    form.name->setText("My PLA");
    form.description->setPlainText("PLA with slower outer walls for glossy surfaces");
    QVERIFY(!tavikp::test::saveScreenshot(*form.dialog, "NewCustomProfileTest_filled").isEmpty());
  }
};

// The .moc file is included after the class because a Q_OBJECT class defined in a .cpp file gets
// its meta-object from there.
TAVIKP_REGISTER_TEST(NewCustomProfileTest);
#include "NewCustomProfileTest.moc"
