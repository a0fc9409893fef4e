/*
 * Edits the printer list as tree rows and reports the printer the user confirms. showMyPrinters()
 * clears the tree and loadFile() fills it; additions from the search and address dialogs all
 * arrive at addMyPrinterComp(), which checks them before a row is made. Confirming runs
 * saveFile(), then selectPrinter(), then close(). Ticks and name edits come back through the
 * model's dataChanged signal to itemDataChanged(), which keeps a newly ticked default the sole
 * one, while buildingRow silences that slot as addComp() fills a row.
 */
#include "ui/printers/MyPrinters.h"

#include "common/DialogFrame.h"
#include "ui_MyPrinters.h"

#include "common/Logger.h"
#include "common/Messages.h"
#include "common/PathFinder.h"
#include "common/Utilities.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/printers/AddIPAddress.h"
#include "ui/printers/AddMyPrinter.h"
#include "ui/printers/PrinterListFile.h"
#include "ui/printers/PrinterAlert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QTextStream>

// The cross of the Del column lives in this library's resource file; a static library's
// resources are registered only when asked for, and this must run at global scope.
static void registerPrinterListResources()
{
  // The static local is initialised on the first call, so the resource is registered once however
  // many dialogs are made.
  static const bool registered = [] {
    Q_INIT_RESOURCE(MyPrinters);
    return true;
  }();
  (void)registered;
}

namespace {

const char listFileName[] = "myPrinters.ini";

QString listFilePath()
{
  return PathFinder::FilePathInApplictionDataLocationDirectory(QString::fromLatin1(listFileName));
}

void alert(QWidget* parent, const QString& message) { tell(parent, MessageKind::Warning, message); }

}  // namespace

MyPrinters::MyPrinters(QWidget* parent, ModelMatchList* list)
    : QDialog(parent), ui(std::make_unique<Ui::MyPrinters>()), matchList(list)
{
  registerPrinterListResources();
  ui->setupUi(this);
  setDialogFrame(this, DialogFrame::TitledClosable);
  // A null icon would make the window fall back to the application's icon; a transparent picture
  // leaves the place empty.
  QPixmap blank(16, 16);
  blank.fill(Qt::transparent);
  setWindowIcon(QIcon(blank));

  QTreeWidget* tree = ui->myPrinters;
  QHeaderView* header = tree->header();
  header->setDefaultAlignment(Qt::AlignCenter);
  header->setSectionsMovable(false);
  // The selected row's white text colour would also paint the tick white on its white
  // box; drawn boxes stay readable on every row.
  tree->setStyleSheet(
      tree->styleSheet() +
      QStringLiteral("\nQTreeView::indicator:checked { image: url(:/tavikP/Resources/checkOn.png); }"
                     "\nQTreeView::indicator:unchecked { image: url(:/tavikP/Resources/checkOff.png); }"));
  QFont bold = tree->font();
  bold.setBold(true);
  for (int column = 0; column < tree->columnCount(); ++column) tree->headerItem()->setFont(column, bold);
  tree->setColumnWidth(typeColumn, 70);
  tree->setColumnWidth(nameColumn, 140);
  tree->setColumnWidth(modelColumn, 100);
  tree->setColumnWidth(ipColumn, 110);
  tree->setColumnWidth(defaultColumn, 80);
  tree->setColumnWidth(deleteColumn, 60);

  connect(ui->openAddMyPrinter, &labelControl::labelClicked, this, &MyPrinters::showAddNetPrinter);
  connect(ui->openAddUSBPrinter, &labelControl::labelClicked, this, &MyPrinters::showAddUSBPrinter);
  connect(ui->buttonOK, &QPushButton::clicked, this, &MyPrinters::clickedOkPre);
  connect(ui->buttonCancel, &QPushButton::clicked, this, &QDialog::close);
  connect(tree, &QTreeWidget::itemDoubleClicked, this, &MyPrinters::doubleClickAction);
  connect(tree, &QTreeWidget::itemClicked, this, &MyPrinters::clickAction);
  // One signal reports both a changed tick and an edited name. It also fires for changes made in
  // code, which is why itemDataChanged() has to cope with being re-entered.
  connect(tree->model(), &QAbstractItemModel::dataChanged, this, &MyPrinters::itemDataChanged);
}

MyPrinters::~MyPrinters() = default;

void MyPrinters::reUI() { ui->retranslateUi(this); }

// The tree is cleared first because loadFile() appends rows and takes a printer's position in the
// file's list as its row number. The current row is set after loading, since addComp() makes each
// new row current and would otherwise leave the last one chosen. With an empty list there is no
// row at defaultRow and nothing is selected.
void MyPrinters::showMyPrinters()
{
  Logger::GetInstance() << ">>> MyPrinters::showMyPrinters().." << std::endl;
  ui->myPrinters->clear();
  loadFile();
  QTreeWidgetItem* row = ui->myPrinters->topLevelItem(defaultRow);
  if (row) ui->myPrinters->setCurrentItem(row, typeColumn);
  show();
  // The user learns which printers are missing from the list they see, and why the next
  // save leaves them out.
  for (const PrinterListFile::LeftOut& left : leftOut)
    PrinterAlert::alert(this, tr("MyPrintersMsgD"), {left.printer.name, left.printer.address});
}

// Fills the tree and works out defaultRow and fileUnread. It does not clear old rows itself, so a
// caller that wants a fresh list clears the tree beforehand, as showMyPrinters() does.
void MyPrinters::loadFile()
{
  Logger::GetInstance() << ">>> MyPrinters::loadFile().." << std::endl;
  defaultRow = 0;
  fileUnread = false;
  const QString path = listFilePath();
  QList<PrinterListFile::Printer> printers;
  QString why;
  const PrinterListFile::Reading reading =
      PrinterListFile::readPrinters(path, PrinterListFile::TrailingLines::Refuse, &printers, &why, &leftOut);
  for (const PrinterListFile::LeftOut& left : leftOut)
    Logger::GetInstance() << ">>> MyPrinters::loadFile() >>> left out " << Utilities::OneLine(left.why) << std::endl;
  if (reading != PrinterListFile::Reading::Read) {
    // A missing file is no reason to keep anything, so the next save simply creates one. When the
    // file exists but could not be taken in, the flag makes saveFile() move it aside first.
    fileUnread = QFileInfo::exists(path);
    if (reading == PrinterListFile::Reading::Refused)
      Logger::GetInstance() << ">>> MyPrinters::loadFile() >>> not loaded: " << why.toStdString() << std::endl;
    return;
  }

  bool chosen = false;
  for (int block = 0; block < printers.size(); ++block) {
    const PrinterListFile::Printer& printer = printers.at(block);
    // The current printer's address decides when there is one; otherwise the default flag does.
    // The first match wins: with no current address and the flags N, Y, Y, defaultRow becomes 1.
    // Without a match it stays 0.
    const bool matches =
        currentPrinterAddress.isEmpty() ? printer.isDefault() : printer.address == currentPrinterAddress;
    if (matches && !chosen) {
      defaultRow = block;
      chosen = true;
    }
    Logger::GetInstance() << ">>> " << printer.connectionType.toStdString() << "," << printer.name.toStdString() << ","
                          << printer.address.toStdString() << "," << printer.modelFolder.toStdString() << ","
                          << printer.defaultFlag.toStdString() << std::endl;
    addComp(printer.connectionType, printer.name, printer.address, printer.modelFolder, printer.defaultFlag);
  }
}

bool MyPrinters::setAsideUnreadFile(const QString& path)
{
  QString aside = path + QStringLiteral(".unread");
  for (int n = 2; QFileInfo::exists(aside); ++n) aside = path + QStringLiteral(".unread-%1").arg(n);
  if (!QFile::rename(path, aside)) return false;
  Logger::GetInstance() << ">>> MyPrinters::saveFile() >>> the unreadable list was kept as " << aside.toStdString()
                        << std::endl;
  alert(this, tr("MyPrintersMsgC").replace(QLatin1String("%1"), QDir::toNativeSeparators(aside)));
  return true;
}

void MyPrinters::saveFile()
{
  const QString path = listFilePath();
  // The tests run from left to right: a rename is tried only for a file that failed to load and is
  // still there. If the rename fails the save is given up with fileUnread still set, so a later
  // save tries again.
  if (fileUnread && QFileInfo::exists(path) && !setAsideUnreadFile(path)) {
    Logger::GetInstance() << ">>> MyPrinters::saveFile() >>> the unreadable list could not be set aside; not saved."
                          << std::endl;
    return;
  }
  fileUnread = false;
  std::string text;
  // A value is told apart only by the line it stands on, so a line break inside one would shift
  // all that follow. Two printers give ten lines.
  for (const QString& value : getComp()) text += Utilities::OneLine(value) + '\n';
  if (!Utilities::WriteWholeFile(path, text.data(), static_cast<qint64>(text.size())))
    Logger::GetInstance() << ">>> MyPrinters::saveFile() >>> the list could not be written." << std::endl;
}

// The order of the values here is the line order of the file, since saveFile() writes them just as
// they come. Changing it changes the file format.
QList<QString> MyPrinters::getComp()
{
  QList<QString> values;
  for (int row = 0; row < ui->myPrinters->topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = ui->myPrinters->topLevelItem(row);
    values << item->text(typeColumn) << item->text(nameColumn) << item->text(modelColumn) << item->text(ipColumn)
           << (isDefault(row) ? QStringLiteral("Y") : QStringLiteral("N"));
  }
  return values;
}

// A row number without an item counts as not default, so callers need no range check.
bool MyPrinters::isDefault(int row) const
{
  const QTreeWidgetItem* item = ui->myPrinters->topLevelItem(row);
  return item && item->checkState(defaultColumn) == Qt::Checked;
}

// Appends the row and makes it current. The text passes through PrinterListFile's helpers, so the
// row shows what a save will write.
void MyPrinters::addComp(QString connectionType, QString printerName, QString ip, QString model, QString defaultYN)
{
  // The item belongs to the tree from its creation, so setting texts and the tick emits
  // dataChanged. Without this flag a row loaded with Y would clear the ticks of the rows before
  // it.
  buildingRow = true;
  auto* item = new QTreeWidgetItem(ui->myPrinters);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
  item->setText(typeColumn, PrinterListFile::oneLine(connectionType));
  item->setText(nameColumn, PrinterListFile::listedName(printerName));
  item->setText(modelColumn, PrinterListFile::oneLine(model));
  item->setTextAlignment(modelColumn, Qt::AlignCenter);
  item->setText(ipColumn, PrinterListFile::oneLine(ip));
  item->setCheckState(defaultColumn, defaultYN == QLatin1String("Y") ? Qt::Checked : Qt::Unchecked);
  item->setIcon(deleteColumn, QIcon(QStringLiteral(":/tavikP/Resources/cancel.png")));
  buildingRow = false;
  ui->myPrinters->setCurrentItem(item);
  ui->myPrinters->viewport()->update();
}

// Scans from the top and stops at a match, so hasDefault then covers just the rows above it. The
// flag is complete only when the result is false, which is the one case where addCompWithCheck()
// goes on to read it.
bool MyPrinters::checkDup(QString ip)
{
  hasDefault = false;
  for (int row = 0; row < ui->myPrinters->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = ui->myPrinters->topLevelItem(row);
    if (item->text(ipColumn) == ip) {
      ui->myPrinters->setCurrentItem(item, typeColumn);
      return true;
    }
    if (isDefault(row)) hasDefault = true;
  }
  return false;
}

// Adds a printer in three steps: duplicate address, values the file can hold, default flag.
// checkDup() has to come first because it also sets hasDefault, which the last step uses.
void MyPrinters::addCompWithCheck(QString connectionType, QString printerName, QString ip, QString model,
                                  QString defaultYN)
{
  if (checkDup(ip)) {
    alert(this, tr("MyPrintersMsgA"));
    return;
  }
  // The values are shaped here exactly as addComp() shapes them, so the check judges the text the
  // row will hold. Their order is that of the file, with the model before the address.
  const QString problem =
      PrinterListFile::problemOf({PrinterListFile::oneLine(connectionType), PrinterListFile::listedName(printerName),
                                  PrinterListFile::oneLine(model), PrinterListFile::oneLine(ip), defaultYN});
  if (!problem.isEmpty()) {
    Logger::GetInstance() << ">>> MyPrinters::addCompWithCheck() >>> not added: " << Utilities::OneLine(problem)
                          << std::endl;
    alert(this, tr("MyPrintersMsgE"));
    return;
  }
  // Covers an empty list and also one whose default was unticked or deleted: the next printer
  // added takes the role.
  if (!hasDefault) defaultYN = QStringLiteral("Y");
  addComp(connectionType, printerName, ip, model, defaultYN);
}

// Common entry for the search and address dialogs. It offers the printer as no default;
// addCompWithCheck() may turn that into Y.
void MyPrinters::addMyPrinterComp(QString connectionType, QString printerName, QString IP, QString model)
{
  addCompWithCheck(connectionType, printerName, IP, model, QStringLiteral("N"));
}

// Emits sigSelectPrinter in either case, so a receiver has to expect four empty texts.
void MyPrinters::selectPrinter()
{
  const QTreeWidgetItem* row = ui->myPrinters->currentItem();
  // The tree can have a current item that is not selected, so both are tested before a printer
  // counts as chosen.
  if (!row || ui->myPrinters->selectedItems().isEmpty()) {
    alert(this, tr("MyPrintersMsgB"));
    emit sigSelectPrinter(QString(), QString(), QString(), QString());
    return;
  }
  emit sigSelectPrinter(row->text(typeColumn), row->text(ipColumn), row->text(nameColumn), row->text(modelColumn));
}

void MyPrinters::clickedOkPre()
{
  // Taking the focus ends an open name editor, which stores its text first.
  ui->buttonOK->setFocus();
  clickedOK();
}

// Saving comes before the selection signal, so receivers run after the attempt to write the list.
// Closing comes last.
void MyPrinters::clickedOK()
{
  saveFile();
  selectPrinter();
  close();
}

// The name column opens an editor; a double click in another column confirms the row just as OK
// does, including the save.
void MyPrinters::doubleClickAction(QTreeWidgetItem* tree, int col)
{
  const Qt::ItemFlags fixed =
      Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
  if (col == nameColumn) {
    // The view opens the editor after this signal, so the row must be editable now.
    tree->setFlags(fixed | Qt::ItemIsEditable);
    return;
  }
  // Takes away the editable flag that an earlier double click on the name may have left, so that
  // this click confirms and does not edit.
  tree->setFlags(fixed);
  clickedOK();
}

// Reacts to the clicked column: the delete column removes the row, the others make it read-only
// again. The file keeps a deleted printer until the next save.
void MyPrinters::clickAction(QTreeWidgetItem* tree, int col)
{
  if (col == deleteColumn) {
    // Taking the item out of the tree hands it to the caller, so it has to be deleted here.
    delete ui->myPrinters->takeTopLevelItem(ui->myPrinters->indexOfTopLevelItem(tree));
    return;
  }
  tree->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
}

// Runs after a change to a row, whether by the user or by code. It first settles the name and
// then, if the row is ticked, clears the other ticks. Example: with row 0 ticked, ticking row 2
// unticks row 0 and ends with row 2 current.
void MyPrinters::itemDataChanged(const QModelIndex& itm, const QModelIndex& /*ind*/)
{
  if (buildingRow) return;
  const int changed = itm.row();
  // A name typed into the editor is kept as an added one is; the change re-enters this
  // slot once with the kept name, which stays.
  QTreeWidgetItem* edited = ui->myPrinters->topLevelItem(changed);
  if (edited) {
    const QString kept = PrinterListFile::listedName(edited->text(nameColumn));
    if (kept != edited->text(nameColumn)) edited->setText(nameColumn, kept);
  }
  // Unticking stops here, so a list may be left without a default.
  if (!isDefault(changed)) return;
  // Clearing another tick re-enters this slot for that row, which is then unticked and
  // leaves at once.
  for (int row = 0; row < ui->myPrinters->topLevelItemCount(); ++row) {
    if (row == changed || !isDefault(row)) continue;
    QTreeWidgetItem* other = ui->myPrinters->topLevelItem(row);
    other->setCheckState(defaultColumn, Qt::Unchecked);
    ui->myPrinters->setCurrentItem(other, typeColumn);
  }
  // The loop makes rows current while it clears them; this brings the selection back to the row
  // the user ticked.
  ui->myPrinters->setCurrentItem(ui->myPrinters->topLevelItem(changed), typeColumn);
}

// Opens the network search. Its results go through addMyPrinterComp(), and its request to add by
// address leads to showFindIPPrinter(). The search window deletes itself on closing.
void MyPrinters::showAddNetPrinter()
{
  Logger::GetInstance() << ">>> MyPrinters::showAddNetPrinter().." << std::endl;
  auto* search = new AddMyPrinter(this, matchList);
  search->setAttribute(Qt::WA_DeleteOnClose);
  connect(search, &AddMyPrinter::sigAddMyPrinter, this, &MyPrinters::addMyPrinterComp);
  connect(search, &AddMyPrinter::sigShowAddIP, this, &MyPrinters::showFindIPPrinter);
  search->showAddNetPrinter();
}

void MyPrinters::showAddUSBPrinter()
{
  Logger::GetInstance() << ">>> MyPrinters::showAddUSBPrinter().." << std::endl;
  auto* search = new AddMyPrinter(this, matchList);
  search->setAttribute(Qt::WA_DeleteOnClose);
  connect(search, &AddMyPrinter::sigAddMyPrinter, this, &MyPrinters::addMyPrinterComp);
  connect(search, &AddMyPrinter::sigShowAddIP, this, &MyPrinters::showFindIPPrinter);
  search->showAddUSBPrinter();
}

void MyPrinters::showFindIPPrinter()
{
  Logger::GetInstance() << ">>> MyPrinters::showFindIPPrinter().." << std::endl;
  auto* byAddress = new AddIPAddress(this, matchList);
  byAddress->initForm();
  connect(byAddress, &AddIPAddress::sigAddMyPrinter, this, &MyPrinters::addMyPrinterComp);
}

void MyPrinters::showEvent(QShowEvent* /*event*/) { DialogPlacement::centreOnParent(this); }

void MyPrinters::mousePressEvent(QMouseEvent* event) { DialogPlacement::recordPress(event, &pressX, &pressY); }

// Uses the point stored by the last press to move the dialog, so the two handlers belong together.
void MyPrinters::mouseMoveEvent(QMouseEvent* event) { DialogPlacement::drag(this, event, pressX, pressY); }
