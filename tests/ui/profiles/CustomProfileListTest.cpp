/*
 * Drives the custom profile list dialog through its real buttons and table, then compares the
 * files on disk, the stored list and the recorded messages with what each case expects. A test
 * makes a ModelData first, writes a list into its folder and only then constructs the dialog,
 * which fills its table from that list during construction. Disk checks compare snapshots of the
 * whole temporary folder, so a stray file or a changed byte anywhere in it fails the test.
 * Messages are gathered program-wide and emptied by takeMessages, so a test takes them at the
 * point where it wants to count them.
 */
#include "tests/support/TestSupport.h"
#include "tests/ui/profiles/CustomProfileFixtures.h"

#include "profile/CustomProfileListReader.h"
#include "ui/profiles/CustomProfileList.h"
#include "ui/profiles/NewCustomProfile.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

using customprofiles::Entry;
using customprofiles::ModelData;

namespace {

// Name, description and file name carry the row number, so a test can work out what it expects
// from the rows alone: row 3 is "Profile 3", "description 3" and "Profile 3.ini".
QList<Entry> fiveProfiles()
{
  QList<Entry> entries;
  for (int i = 0; i < 5; ++i)
    entries << Entry{QString("Profile %1").arg(i), QString("description %1").arg(i), QString("Profile %1.ini").arg(i)};
  return entries;
}

// Parses the file on disk itself and hands the root element to the reader, so the result shows
// what was saved and not what the dialog holds. A file that cannot be opened or parsed gives one
// marker name instead of an empty list, which keeps a broken file from passing where no entries
// are expected.
QStringList listedNames(const QString& listPath)
{
  QDomDocument document;
  QFile file(listPath);
  if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file)) return {"<unreadable>"};
  QStringList names;
  for (const Generals::ProfileList& entry :
       CustomProfileListReader::getProfileList(document.documentElement(), false, false))
    names << entry.name;
  return names;
}

// Column 0 holds the name and column 1 the description. Each row must have an item in column 0,
// because its text is read without a null check.
QStringList tableNames(QTableWidget* table)
{
  QStringList names;
  for (int row = 0; row < table->rowCount(); ++row) names << table->item(row, 0)->text();
  return names;
}

// Adds the rows one by one through the selection model, so rows that do not touch can be selected
// together and the order given is the order of selection. An empty list leaves nothing selected.
void selectRows(QTableWidget* table, const QList<int>& rows)
{
  table->clearSelection();
  for (int row : rows)
    table->selectionModel()->select(table->model()->index(row, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Searches at any depth by object name. The result is null for a name that does not exist, and
// callers use it unchecked, so a renamed button in the dialog has to be renamed here too.
QPushButton* button(QWidget* dialog, const char* name) { return dialog->findChild<QPushButton*>(name); }

}  // namespace

// The dialogs are made without a parent, so a test either deletes its dialog or waits until
// closing has deleted it. ModelData is declared before the dialog in each test, because the dialog
// needs the model and data folder that it sets up.
class CustomProfileListTest : public QObject {
  Q_OBJECT

private slots:
  // Deleting changes nothing on the disk until Apply or OK; then exactly the deleted
  // profiles' key files and entries go. Cancel and the close button drop everything.
  void deletionsReachTheDiskOnlyOnApplyOrOk_data()
  {
    // The rows are table rows before any deletion, and the last column tells whether the ending
    // writes the deletions to disk.
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("saved");
    QTest::newRow("rows 1 and 3, Apply") << QList<int>{1, 3} << "Apply" << true;
    // Selected from the bottom up, so deletion may not depend on the order of selection. Taking
    // row 1 out first would move "Profile 3" up to row 2, and a stale row number would then hit
    // "Profile 4".
    QTest::newRow("rows 3 and 1, OK") << QList<int>{3, 1} << "OK" << true;
    QTest::newRow("first and last, Apply") << QList<int>{0, 4} << "Apply" << true;
    // Leaves a list without entries, which must still be a readable file: the marker from
    // listedNames would differ from the empty list expected.
    QTest::newRow("all five, OK") << QList<int>{0, 1, 2, 3, 4} << "OK" << true;
    QTest::newRow("rows 1 and 3, Cancel") << QList<int>{1, 3} << "Cancel" << false;
    QTest::newRow("row 2, close button") << QList<int>{2} << "close" << false;
  }
  void deletionsReachTheDiskOnlyOnApplyOrOk()
  {
    QFETCH(QList<int>, rows);
    QFETCH(QString, ending);
    QFETCH(bool, saved);
    ModelData data;
    data.writeList(fiveProfiles());
    // Taken before the dialog exists, so a write made by merely opening it would show up as well.
    const QMap<QString, QByteArray> before = data.snapshot();

    // The QPointer becomes null when the dialog is destroyed, which is how the end of the test
    // sees that closing deleted it.
    QPointer<CustomProfileList> dialog = new CustomProfileList(nullptr);
    auto* table = dialog->findChild<QTableWidget*>("profile_list");
    QCOMPARE(tableNames(table), (QStringList{"Profile 0", "Profile 1", "Profile 2", "Profile 3", "Profile 4"}));
    // Apply is enabled only while there is something to save, so it starts disabled, turns on
    // after the deletion and goes off again once applied.
    QVERIFY(!button(dialog, "listBtn_apply")->isEnabled());

    selectRows(table, rows);
    QTest::mouseClick(button(dialog, "listBtn_delete"), Qt::LeftButton);
    // Works out the survivors from the deleted rows. For rows 1 and 3, kept is "Profile 0",
    // "Profile 2" and "Profile 4", and the files are those three .ini files plus the list itself.
    // The comma joins both appends under the one condition.
    QStringList kept, remainingFiles{"profile_list.xml"};
    for (int i = 0; i < 5; ++i)
      if (!rows.contains(i)) kept << QString("Profile %1").arg(i), remainingFiles << QString("Profile %1.ini").arg(i);
    QCOMPARE(tableNames(table), kept);
    QVERIFY(button(dialog, "listBtn_apply")->isEnabled());
    // The table has already lost the rows here, while the list and all key files are still as they
    // were.
    QCOMPARE(data.snapshot(), before);

    if (ending == "Apply") {
      QTest::mouseClick(button(dialog, "listBtn_apply"), Qt::LeftButton);
      QVERIFY(!button(dialog, "listBtn_apply")->isEnabled());
      // Unlike OK, Apply leaves the dialog open.
      QVERIFY(dialog);
      // OK afterwards writes the same list again and removes nothing more.
      const QMap<QString, QByteArray> applied = data.snapshot();
      QTest::mouseClick(button(dialog, "listBtn_OK"), Qt::LeftButton);
      QCOMPARE(data.snapshot(), applied);
    } else if (ending == "OK") {
      QTest::mouseClick(button(dialog, "listBtn_OK"), Qt::LeftButton);
    } else if (ending == "Cancel") {
      QTest::mouseClick(button(dialog, "listBtn_cancel"), Qt::LeftButton);
    } else {
      dialog->close();
    }
    // The deletion is carried out by the event loop after the close, so the check has to keep
    // processing events until the pointer is null.
    QTRY_VERIFY(!dialog);  // deleted on close

    if (saved) {
      QCOMPARE(listedNames(data.listPath()), kept);
      QStringList files = QDir(data.modelFolder()).entryList(QDir::Files);
      // Both lists go through the same case-sensitive sort, since the order of entryList need not
      // match it. Capital letters come first, so "Profile 0.ini" stands before "profile_list.xml".
      files.sort();
      remainingFiles.sort();
      QCOMPARE(files, remainingFiles);
    } else {
      // After Cancel or the close button even the list file must be byte for byte the old one, not
      // just equal in content.
      QCOMPARE(data.snapshot(), before);
    }
    QCOMPARE(ModelData::takeMessages(), QStringList());
  }

  // A list entry that names a file outside the model folder (a hand-edited list) loses
  // its entry on Delete, but the file it names is neither removed nor opened.
  void fileOutsideTheModelFolderIsNeverRemovedOrRead_data()
  {
    // The location is what the list entry says, relative to the model folder data/TP-100.
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("victim");  // relative to the temporary root
    QTest::newRow("parent folder") << "../victim.ini"
                                   << "data/victim.ini";
    // Two steps up from data/TP-100 is the temporary root itself, beside the data folder.
    QTest::newRow("two folders up") << "../../victim.ini"
                                    << "victim.ini";
    QTest::newRow("sub-folder") << "sub/victim.ini"
                                << "data/TP-100/sub/victim.ini";
    // Starts like a sub-folder but resolves to data/victim.ini: "sub" is entered, left again, and
    // the second ".." leaves the model folder.
    QTest::newRow("climbing out of a sub-folder") << "sub/../../victim.ini"
                                                  << "data/victim.ini";
    // Names a folder, so there is no victim file to plant or compare. The test then checks only
    // the messages, the list and the neighbouring profile.
    QTest::newRow("parent alone") << ".."
                                  << "";
    // Where a backslash is an ordinary character, this is a single odd file name inside the model
    // folder. Where it separates folders, the same path leads to the parent. The entry has to be
    // refused in both cases.
    QTest::newRow("back-slashed") << "..\\victim.ini"
                                  << "data/TP-100/..\\victim.ini";
  }
  void fileOutsideTheModelFolderIsNeverRemovedOrRead()
  {
    QFETCH(QString, location);
    QFETCH(QString, victim);
    ModelData data;
    data.writeList({{"Kept", "", "Kept.ini"}, {"Intruder", "", location}});
    if (!victim.isEmpty()) {
      // Opening a file for writing does not create its folder, so "sub" has to be made first.
      QDir().mkpath(QFileInfo(data.rootFolder() + victim).path());
      // The victim is a valid profile, so Edit cannot fail merely because the content is unusable;
      // the refusal has to come from the location.
      ModelData::writeFile(data.rootFolder() + victim, ModelData::readFile(data.factoryFile()));
      QVERIFY(QFile::exists(data.rootFolder() + victim));
    }
    const QMap<QString, QByteArray> before = data.snapshot();

    QPointer<CustomProfileList> dialog = new CustomProfileList(nullptr);
    auto* table = dialog->findChild<QTableWidget*>("profile_list");
    QCOMPARE(tableNames(table), (QStringList{"Kept", "Intruder"}));

    // Edit refuses to open the profile.
    selectRows(table, {1});
    QTest::mouseClick(button(dialog, "listBtn_edit"), Qt::LeftButton);
    QVERIFY(ModelData::openEditors().isEmpty());
    // One message is expected for the refused Edit. Taking it here also empties the record.
    QCOMPARE(ModelData::takeMessages().size(), 1);
    QCOMPARE(data.snapshot(), before);

    // Row 1 is still selected from the Edit step, so Delete acts on "Intruder".
    QTest::mouseClick(button(dialog, "listBtn_delete"), Qt::LeftButton);
    QTest::mouseClick(button(dialog, "listBtn_OK"), Qt::LeftButton);
    QCOMPARE(listedNames(data.listPath()), QStringList{"Kept"});
    // Snapshot keys are paths with the temporary root cut off and keep their leading slash, so
    // "data/victim.ini" is looked up as "/data/victim.ini".
    if (!victim.isEmpty()) QCOMPARE(ModelData::readFile(data.rootFolder() + victim), before.value("/" + victim));
    QVERIFY(QFile::exists(data.modelFolder() + "Kept.ini"));
    // OK has already closed the dialog. Deleting through the QPointer works whether or not the
    // event loop has destroyed it yet, because deleting null does nothing.
    delete dialog;
  }

  // A custom list that cannot be parsed shows an empty table and is never written over.
  void unreadableListIsLeftByteIdentical_data()
  {
    // The cases fail in different ways: an element left open, no content at all, and bytes that
    // are no XML.
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not well-formed") << QByteArray("<profiles><custom><profile><name>A</name></custom>");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("not XML at all") << QByteArray("\x01\x02 profile list \xff\xfe");
    // Well-formed, but the 40 nested elements sit inside two outer ones and reach 42 levels, so it
    // is the depth that has to be refused.
    QTest::newRow("nested too deep") << QByteArray("<profiles><custom>") + QByteArray("<a>").repeated(40) +
                                            QByteArray("</a>").repeated(40) + QByteArray("</custom></profiles>");
  }
  void unreadableListIsLeftByteIdentical()
  {
    QFETCH(QByteArray, content);
    ModelData data;
    ModelData::writeFile(data.listPath(), content);
    // A key file that no readable entry mentions. It must survive too, so an unreadable list may
    // not be taken for an empty one when files are removed.
    QVERIFY(QFile::copy(data.factoryFile(), data.modelFolder() + "A.ini"));
    const QMap<QString, QByteArray> before = data.snapshot();

    QPointer<CustomProfileList> dialog = new CustomProfileList(nullptr);
    QCOMPARE(dialog->findChild<QTableWidget*>("profile_list")->rowCount(), 0);
    QCOMPARE(ModelData::takeMessages().size(), 1);  // the user learns why the table is empty
    // OK is the step that would normally write the list, and with an empty table it would wipe out
    // whatever the user could still rescue from the file.
    QTest::mouseClick(button(dialog, "listBtn_OK"), Qt::LeftButton);
    QTRY_VERIFY(!dialog);
    QCOMPARE(data.snapshot(), before);
  }

  // A description typed into the table is stored exactly, whatever it held before.
  void descriptionChangesAreStoredExactly_data()
  {
    // The first column is the stored description, the second the text put into the cell.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("empty to text") << ""
                                   << "fine layers";
    QTest::newRow("text to text") << "old words"
                                  << "new words";
    QTest::newRow("text to empty") << "old words"
                                   << "";
    // These characters have a meaning in XML, so they come back unchanged only if writing escapes
    // them and reading undoes it exactly once.
    QTest::newRow("markup characters") << "plain"
                                       << "<b>bold</b> & \"quoted\"";
    QTest::newRow("beyond ASCII") << "plain"
                                  << "Düse 0,4 mm — 細かい";
  }
  void descriptionChangesAreStoredExactly()
  {
    QFETCH(QString, before);
    QFETCH(QString, after);
    ModelData data;
    data.writeList({{"First", "untouched", "First.ini"}, {"Second", before, "Second.ini"}});
    QPointer<CustomProfileList> dialog = new CustomProfileList(nullptr);
    auto* table = dialog->findChild<QTableWidget*>("profile_list");
    // Setting the item's text raises the same change signal as finishing an edit in the cell,
    // which is what enables Apply. The cell needs an item even when the stored description is
    // empty.
    table->item(1, 1)->setText(after);
    QVERIFY(button(dialog, "listBtn_apply")->isEnabled());
    QTest::mouseClick(button(dialog, "listBtn_apply"), Qt::LeftButton);

    // A fresh reader loads the list from disk, so the values compared are the saved ones and not
    // those in the table.
    CustomProfileListReader reader;
    const std::vector<Generals::ProfileList> entries = reader.getProfileList(false, false);
    // Checked before the entries are indexed. The untouched first entry shows that the change went
    // to its own row only.
    QCOMPARE(entries.size(), std::size_t(2));
    QCOMPARE(entries[0].description, QString("untouched"));
    QCOMPARE(entries[1].description, after);
    QCOMPARE(entries[1].fileLocation, QString("Second.ini"));
    delete dialog;
  }

  // OK while a description is still being typed saves the typed text.
  void okWhileEditingSavesTheTypedText()
  {
    ModelData data;
    data.writeList({{"Only", "old", "Only.ini"}});
    QPointer<CustomProfileList> dialog = new CustomProfileList(nullptr);
    dialog->show();
    // The dialog has to be really on screen before a cell editor is opened and typed into.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto* table = dialog->findChild<QTableWidget*>("profile_list");
    table->setCurrentCell(0, 1);
    table->editItem(table->item(0, 1));
    // An open cell editor is a QLineEdit inside the table's viewport, so it is looked up there.
    // None is found if the cell did not open.
    QLineEdit* editor = table->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    // Return is not pressed, so the item still holds "old" and the new text lives only in the cell
    // editor. OK has to commit that editor before it writes the list.
    QTest::keyClicks(editor, "typed but not committed");
    QTest::mouseClick(button(dialog, "listBtn_OK"), Qt::LeftButton);
    QTRY_VERIFY(!dialog);
    CustomProfileListReader reader;
    QCOMPARE(reader.getProfileList(false, false).at(0).description, QString("typed but not committed"));
  }

  // Names are the profiles' file names' owners: no edit trigger opens a Name cell.
  void nameCellsCannotBeEdited()
  {
    ModelData data;
    data.writeList({{"Only", "words", "Only.ini"}});
    CustomProfileList* dialog = new CustomProfileList(nullptr);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto* table = dialog->findChild<QTableWidget*>("profile_list");
    const QRect nameCell = table->visualItemRect(table->item(0, 0));
    // The rectangle of the cell is in viewport coordinates, so the double click goes to the
    // viewport and not to the table. F2 and a direct editItem call follow as the other two ways
    // in.
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, nameCell.center());
    table->setCurrentCell(0, 0);
    QTest::keyClick(table, Qt::Key_F2);
    table->editItem(table->item(0, 0));
    QVERIFY(!(table->item(0, 0)->flags() & Qt::ItemIsEditable));
    QCOMPARE(table->viewport()->findChildren<QLineEdit*>().size(), 0);
    // The description cell opens.
    table->editItem(table->item(0, 1));
    // Also proves the count above: the same search does find an editor once one is open.
    QCOMPARE(table->viewport()->findChildren<QLineEdit*>().size(), 1);
    delete dialog;
  }

  // Edit needs exactly one row; with one it opens the editor on that profile's file.
  void editNeedsExactlyOneRow_data()
  {
    // An empty message means that no alert is expected, an empty file name that no editor opens.
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("opened");
    QTest::newRow("none") << QList<int>{} << "msgAlertNoSelection"
                          << "";
    // Two rows that do not touch must count as two selected rows.
    QTest::newRow("two") << QList<int>{0, 2} << "msgAlertManyRows"
                         << "";
    QTest::newRow("the second") << QList<int>{1} << ""
                                << "Profile 1.ini";
  }
  void editNeedsExactlyOneRow()
  {
    QFETCH(QList<int>, rows);
    QFETCH(QString, message);
    QFETCH(QString, opened);
    ModelData data;
    data.writeList(fiveProfiles());
    CustomProfileList* dialog = new CustomProfileList(nullptr);
    selectRows(dialog->findChild<QTableWidget*>("profile_list"), rows);
    QTest::mouseClick(button(dialog, "listBtn_edit"), Qt::LeftButton);
    QCOMPARE(ModelData::takeMessages(), message.isEmpty() ? QStringList() : QStringList{message});
    const QList<CustomProfileEditor*> editors = ModelData::openEditors();
    QCOMPARE(editors.size(), opened.isEmpty() ? 0 : 1);
    // The editor gets the full path, so row 1 leads to "Profile 1.ini" inside the model folder.
    if (!opened.isEmpty()) QCOMPARE(editors.first()->profileFilePath(), data.modelFolder() + opened);
    delete dialog;
  }

  // New saves a pending deletion first, since the new-profile dialog rewrites the list
  // on the disk; a description changed meanwhile is dropped when the list is read again.
  void newSavesPendingDeletionsFirst()
  {
    ModelData data;
    data.writeList(fiveProfiles());
    CustomProfileList* dialog = new CustomProfileList(nullptr);
    auto* table = dialog->findChild<QTableWidget*>("profile_list");
    selectRows(table, {0});
    QTest::mouseClick(button(dialog, "listBtn_delete"), Qt::LeftButton);
    // The click returns while the new-profile dialog is still open, so the test can look at the
    // disk before anything has been created.
    QTest::mouseClick(button(dialog, "listBtn_new"), Qt::LeftButton);
    QCOMPARE(listedNames(data.listPath()), (QStringList{"Profile 1", "Profile 2", "Profile 3", "Profile 4"}));
    QVERIFY(!QFile::exists(data.modelFolder() + "Profile 0.ini"));
    // The new-profile dialog is a child of the list dialog and is destroyed along with it.
    NewCustomProfile* created = dialog->findChild<NewCustomProfile*>();
    QVERIFY(created && created->isVisible());

    table->item(0, 1)->setText("not applied");
    created->findChild<QLineEdit*>("addPro_lineEdit")->setText("Brand new");
    QTest::mouseClick(created->findChild<QPushButton*>("addPro_OK"), Qt::LeftButton);
    QCOMPARE(tableNames(table), (QStringList{"Profile 1", "Profile 2", "Profile 3", "Profile 4", "Brand new"}));
    // With "Profile 0" gone, row 0 is "Profile 1". Its stored text is back in place of "not
    // applied", since the table was filled again from disk.
    QCOMPARE(table->item(0, 1)->text(), QString("description 1"));
    delete dialog;
  }

  // Shows a selected row between two others and one profile without a description. An empty path
  // from saveScreenshot counts as failure.
  void screenshot()
  {
    ModelData data;
    data.writeList({{"My PLA", "PLA, slower outer walls", "My PLA.ini"},
                    {"Draft ABS", "ABS, 0.3 mm layers for quick drafts", "Draft ABS.ini"},
                    {"Vase", "", "Vase.ini"}});
    CustomProfileList* dialog = new CustomProfileList(nullptr);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    selectRows(dialog->findChild<QTableWidget*>("profile_list"), {1});
    QVERIFY(!tavikp::test::saveScreenshot(*dialog, "CustomProfileListTest_list").isEmpty());
    delete dialog;
  }
};

// A class with Q_OBJECT that is defined in a .cpp file needs its .moc file included after the
// definition, or its meta-object would be missing when linking.
TAVIKP_REGISTER_TEST(CustomProfileListTest);
#include "CustomProfileListTest.moc"
