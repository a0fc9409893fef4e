/*
 * Keeps three views of the custom list in step: the XML document held by the reader, the entries
 * parsed from it, and the table, where one index means the same profile in each. Changes go into
 * the document first; the entries are then rebuilt from it and, after a deletion, the table is
 * refilled. Key files of deleted profiles are only queued until saveProfileList has written the
 * list. New and Edit open their own dialogs, and the list is read from disk again once the New
 * dialog is gone.
 */
#include "ui/profiles/CustomProfileList.h"

#include "common/Diagnostics.h"
#include "common/DialogFrame.h"
#include "common/Messages.h"
#include "common/Utilities.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/profiles/CustomProfileEditor.h"
#include "ui/profiles/NewCustomProfile.h"
#include "ui_CustomProfileList.h"

#include <QDebug>
#include <QDomNodeList>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QSet>
#include <QTableWidgetItem>

#include <algorithm>
#include <functional>

CustomProfileList::CustomProfileList(QWidget* parent) : QDialog(parent), ui(new Ui::CustomProfileList)
{
  ui->setupUi(this);
  ui->listBtn_apply->setEnabled(false);
  setUI();
  setDialogFrame(this);
  setWindowIcon(QIcon());
  setModal(true);
  setAttribute(Qt::WA_DeleteOnClose);

  // The reader has made sure the custom list exists. One that exists but cannot be
  // read is the user's: the table stays empty and no save writes over it.
  if (!readList() && QFileInfo::exists(reader.customListPath()))
    showAlert(tr("msgErrorFailOpenList") + "\n" + reader.customListPath());
  // The first fill happens before the connections below, so it reaches none of the slots.
  showXmlList();

  connect(ui->listBtn_new, &QPushButton::clicked, this, &CustomProfileList::ViewAddProfileList);
  connect(ui->listBtn_delete, &QPushButton::clicked, this, &CustomProfileList::listBtn_delete_clicked);
  connect(ui->listBtn_edit, &QPushButton::clicked, this, &CustomProfileList::listBtn_edit_clicked);
  connect(ui->listBtn_OK, &QPushButton::clicked, this, &CustomProfileList::listBtn_OK_clicked);
  connect(ui->listBtn_apply, &QPushButton::clicked, this, &CustomProfileList::saveProfileList);
  connect(ui->profile_list, &QTableWidget::cellChanged, this, &CustomProfileList::onDataChanged);
  connect(ui->profile_list, &QTableWidget::cellDoubleClicked, this, &CustomProfileList::blockColumn);
}

CustomProfileList::~CustomProfileList() { delete ui; }

bool CustomProfileList::isCustomFileName(const QString& fileLocation)
{
  return CustomProfileListReader::isPlainFileName(fileLocation);
}

void CustomProfileList::setUI()
{
  ui->profile_list->setColumnCount(2);
  ui->profile_list->verticalHeader()->setVisible(false);
  ui->profile_list->setShowGrid(false);
  // Delete and Edit depend on this: selectedRows() reports only rows in which every column is
  // selected, so a single selected cell would count as no selection.
  ui->profile_list->setSelectionBehavior(QAbstractItemView::SelectRows);
  ui->profile_list->setColumnWidth(0, 200);
  ui->profile_list->setColumnWidth(1, 300);
}

// The root element decides the result, after the reader has done its work: a list with a root but
// no profiles counts as readable and may be saved, while a null root blocks saving.
bool CustomProfileList::readList()
{
  entries = reader.getProfileList(false, false);
  listReadable = !reader.customDocument().documentElement().isNull();
  return listReadable;
}

// QDomElement is a handle on a shared node, so changing a returned element changes the reader's
// document itself. deleteProfile and onDataChanged rely on this.
std::vector<QDomElement> CustomProfileList::profileElements()
{
  // The same walk as the list reader's, so that element i is entry i and row i.
  std::vector<QDomElement> elements;
  const QDomElement root = reader.customDocument().documentElement();
  for (QDomElement group = root.firstChildElement(); !group.isNull(); group = group.nextSiblingElement()) {
    if (group.tagName() != QLatin1String("custom")) continue;
    const QDomNodeList profiles = group.elementsByTagName(QStringLiteral("profile"));
    for (int i = 0; i < profiles.count(); ++i) elements.push_back(profiles.item(i).toElement());
  }
  return elements;
}

// Parses the document in memory and not the file, so unsaved deletions and descriptions stay;
// readList would replace them with what is on disk.
void CustomProfileList::rebuildEntries()
{
  entries = CustomProfileListReader::getProfileList(reader.customDocument().documentElement(), false, false);
}

void CustomProfileList::showXmlList()
{
  // Placing items fires cellChanged. Without this flag onDataChanged would take each description
  // put in the table for a user's edit and enable Apply.
  filling = true;
  ui->profile_list->clearContents();
  ui->profile_list->setRowCount(0);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int row = int(i);
    ui->profile_list->insertRow(row);
    QTableWidgetItem* name = new QTableWidgetItem(entries[i].name);
    name->setFlags(name->flags() & ~Qt::ItemIsEditable);
    ui->profile_list->setItem(row, 0, name);
    ui->profile_list->setItem(row, 1, new QTableWidgetItem(entries[i].description));
  }
  filling = false;
}

void CustomProfileList::showAlert(const QString& text) { tell(this, MessageKind::Warning, text); }

void CustomProfileList::listBtn_delete_clicked()
{
  const QModelIndexList selected = ui->profile_list->selectionModel()->selectedRows();
  if (selected.isEmpty()) {
    qCDebug(lcUi) << "no selected row";
    return;
  }
  // Tells ViewAddProfileList that the document lacks profiles which the file may still list.
  pendingDeletion = true;
  std::vector<int> rows;
  for (const QModelIndex& index : selected) rows.push_back(index.row());
  deleteProfile(rows);
}

void CustomProfileList::deleteProfile(std::vector<int> rows)
{
  // From the last row up, so that each removal leaves the rows still to go in place.
  std::sort(rows.begin(), rows.end(), std::greater<int>());
  // A repeated row would do harm: with row 3 given twice, the second deleteFile(3) would find the
  // profile that moved up from row 4 and queue its file.
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  // This snapshot keeps its indexes during the loop, but deleteFile walks the shrinking document
  // anew each time, which is why the order matters. For rows 1 and 3, taking 3 first leaves row 1
  // in place; taking 1 first would make deleteFile(3) queue the file of the former row 4.
  const std::vector<QDomElement> elements = profileElements();
  for (int row : rows) {
    if (row < 0 || row >= int(elements.size())) continue;
    // Must run before the element is removed, since it reads the file name from the document at
    // this row.
    deleteFile(row);
    QDomElement element = elements[std::size_t(row)];
    element.parentNode().removeChild(element);
  }
  rebuildEntries();
  showXmlList();
  SetEnabledApplyButton(true);
}

// Removes nothing itself; it only queues the path, and saveProfileList does the removal once the
// list is written. A profile without a fileLocation has nothing to queue.
void CustomProfileList::deleteFile(int row)
{
  const std::vector<QDomElement> elements = profileElements();
  if (row < 0 || row >= int(elements.size())) return;
  const QString location = elements[std::size_t(row)].firstChildElement(QStringLiteral("fileLocation")).text();
  if (location.isEmpty()) return;
  // A hand-edited list must not make the program remove a file outside the model folder.
  if (!isCustomFileName(location) || reader.customListPath().isEmpty()) {
    diagnosticError("not removing \"%s\"; it is not a file of the model folder\n",
                    Utilities::OneLine(location).c_str());
    return;
  }
  // saveProfileList compares these paths as plain strings with ones it builds from the same
  // folder, so both places must join folder and name in the same way.
  const QString path = QFileInfo(reader.customListPath()).path() + "/" + location;
  qCDebug(lcUi) << "File Location for delete:" << path;
  deletionQueue.append(path);
}

bool CustomProfileList::onDataChanged(int row, int column)
{
  if (filling || column != 1) return false;
  const std::vector<QDomElement> elements = profileElements();
  if (row < 0 || row >= int(elements.size())) return false;
  const QString text = ui->profile_list->item(row, column)->text();

  QDomDocument& document = reader.customDocument();
  QDomElement profile = elements[std::size_t(row)];
  QDomElement description = profile.firstChildElement(QStringLiteral("description"));
  if (description.isNull()) {
    description = document.createElement(QStringLiteral("description"));
    // Places the new element right after the name. When the profile has no name element,
    // insertAfter gets a null node and appends it as the last child.
    profile.insertAfter(description, profile.firstChildElement(QStringLiteral("name")));
  }
  while (description.hasChildNodes()) description.removeChild(description.firstChild());
  // Clearing the cell leaves an empty description element in the document.
  if (!text.isEmpty()) description.appendChild(document.createTextNode(text));

  // The table needs no refill here, because the cell already shows the new text.
  rebuildEntries();
  SetEnabledApplyButton(true);
  return true;
}

void CustomProfileList::blockColumn(int row, int column)
{
  if (column != 0) return;
  if (QTableWidgetItem* item = ui->profile_list->item(row, column)) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
}

void CustomProfileList::SetEnabledApplyButton(bool enabled) { ui->listBtn_apply->setEnabled(enabled); }

void CustomProfileList::saveProfileList()
{
  // Returns before the queue is looked at, so no key file is removed on the strength of a list
  // that was not understood.
  if (!listReadable) {
    diagnosticError("the custom profile list could not be read; it is left as it is\n");
    return;
  }
  // The list goes first: when it cannot be written, the deleted profiles stay listed and
  // their files stay with them, and the next save tries again.
  if (!reader.writeCustomList(reader.customDocument())) {
    showAlert(tr("msgErrorFailSaveList") + "\n" + reader.customListPath());
    return;
  }
  // Two entries may name the same key file. If one of them is deleted, the path is in the queue
  // and also in this set, and the file stays for the other entry.
  QSet<QString> stillListed;
  const QString folder = QFileInfo(reader.customListPath()).path() + "/";
  for (const Generals::ProfileList& entry : entries) stillListed.insert(folder + entry.fileLocation);
  for (const QString& path : deletionQueue) {
    // A file that is already gone is skipped without an alert, since the wanted state is reached.
    if (stillListed.contains(path) || !QFileInfo::exists(path)) continue;
    if (!QFile::remove(path)) showAlert(tr("msgErrorDeleteFile") + "\n" + path);
  }
  // A file that could not be removed has been told to the user and is not tried again by the next
  // save.
  deletionQueue.clear();
  SetEnabledApplyButton(false);
}

void CustomProfileList::listBtn_OK_clicked()
{
  // Taking the focus ends a description edit in progress, so its text arrives first.
  // Focus moves synchronously only in an active window, so the open editor is also
  // committed by hand.
  ui->listBtn_OK->setFocus();
  // Editors of no open edit are ignored by the view.
  for (QLineEdit* editor : ui->profile_list->viewport()->findChildren<QLineEdit*>())
    QMetaObject::invokeMethod(ui->profile_list, "commitData", Q_ARG(QWidget*, editor));
  // A committed description has by now passed through cellChanged and onDataChanged into the
  // document, so this save includes it.
  saveProfileList();
  close();
}

void CustomProfileList::listBtn_edit_clicked()
{
  const QModelIndexList selected = ui->profile_list->selectionModel()->selectedRows();
  if (selected.isEmpty()) {
    qCDebug(lcUi) << "no selected row";
    showAlert(tr("msgAlertNoSelection"));
    return;
  }
  if (selected.size() > 1) {
    qCDebug(lcUi) << "too many selected rows :" << selected.size();
    showAlert(tr("msgAlertManyRows"));
    return;
  }
  rebuildEntries();
  const int row = selected.first().row();
  if (row >= int(entries.size())) return;
  // A reference into entries, valid only until the vector is next rebuilt or read again; nothing
  // between here and its last use does either.
  const Generals::ProfileList& entry = entries[std::size_t(row)];
  CustomProfileEditor* editor = new CustomProfileEditor(this);
  if (!editor->loadProfile(entry.fileLocation, entry.name)) {
    // Deleted by hand because an editor that was never shown gets no close to trigger its own
    // deletion.
    delete editor;
    showAlert(tr("msgErrorCannotFindProfile") + "\n" + entry.name);
    return;
  }
  editor->show();
}

void CustomProfileList::ViewAddProfileList()
{
  // The New dialog's end leads to resetProfileList, which reads the file again. Deletions not yet
  // written would come back into the table.
  if (pendingDeletion) saveProfileList();
  pendingDeletion = false;
  NewCustomProfile* dialog = new NewCustomProfile(this);
  connect(dialog, &NewCustomProfile::new_customprofile_destroyed, this, &CustomProfileList::resetProfileList);
  dialog->show();
}

void CustomProfileList::resetProfileList()
{
  diagnostic(lcUi(), "resetProfile\n");
  readList();
  showXmlList();
}

void CustomProfileList::mousePressEvent(QMouseEvent* event) { DialogPlacement::recordPress(event, &pressX, &pressY); }

void CustomProfileList::mouseMoveEvent(QMouseEvent* event) { DialogPlacement::drag(this, event, pressX, pressY); }
