// The main window's current printer, the printer dialogs and the filament panel.
#include "app/tavikP.h"

#include "common/LogCategories.h"
#include "common/Logger.h"
#include "common/PathFinder.h"
#include "common/Utilities.h"
#include "printer/FindPrinterInfo.h"
#include "printer/PrinterData.h"
#include "profile/CartridgeInfo.h"
#include "profile/Profile.h"
#include "ui/dialogs/CartridgeLevelBar.h"
#include "ui/dialogs/ColoredLayerDialog.h"
#include "ui/dialogs/IconDialog.h"
#include "ui/dialogs/Switch.h"
#include "ui/dialogs/widgets/ElidedLabel.h"
#include "ui/printers/AddIPAddress.h"
#include "ui/printers/AddMyPrinter.h"
#include "ui/printers/CartridgeDialog.h"
#include "ui/printers/MyPrinters.h"
#include "ui/printers/PrinterListFile.h"
#include "ui/printers/SelectCartridgeDialog.h"
#include "view/Viewer.h"

#include <QDebug>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextStream>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace {

// Besides being shown, this text is a marker: addFilaInfo compares the material with it to leave
// out the level bar. Both sides must use this same constant, so translating it at one place only
// would make the placeholder look like a real material.
const QString kFinding = QStringLiteral("Finding..");
// deleteFilaInfo gives the rows' layout this name and addFilaInfo finds the layout by it, so the
// two must agree.
const char* const kFilaLayout = "vertical_filaInfo";
// The object that shows the printer's name anew when its panel changes size.
const char* const kNameWatcher = "printerNameWatcher";

// Calls back whenever the widget it watches changes its size.
class SizeWatcher : public QObject {
public:
  // The watcher becomes a child of the widget it watches, so it is destroyed with that widget and
  // needs no other owner.
  SizeWatcher(QWidget* watched, std::function<void()> resized) : QObject(watched), resized(std::move(resized))
  {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject* /*watched*/, QEvent* event) override
  {
    if (event->type() == QEvent::Resize) resized();
    // False lets the event travel on, so the widget still handles its own resize.
    return false;
  }

private:
  std::function<void()> resized;
};

}  // namespace

// Takes the first printer in the list marked as default and puts it through getPrinterInfo, the
// same path as a choice made in the printer dialog. Without a default the current printer stays as
// it is. A refused list and entries left out are only logged, with no message to the user.
void tavikP::getDefaultPrinter()
{
  QList<PrinterListFile::Printer> printers;
  QList<PrinterListFile::LeftOut> leftOut;
  QString why;
  const PrinterListFile::Reading reading = PrinterListFile::readPrinters(
      PathFinder::FilePathInApplictionDataLocationDirectory(QStringLiteral("myPrinters.ini")),
      PrinterListFile::TrailingLines::Ignore, &printers, &why, &leftOut);
  if (reading == PrinterListFile::Reading::Refused)
    Logger::GetInstance() << ">>> getDefaultPrinter: the printer list is not read: " << why.toStdString() << std::endl;
  for (const PrinterListFile::LeftOut& left : leftOut)
    Logger::GetInstance() << ">>> getDefaultPrinter: left out " << Utilities::OneLine(left.why) << std::endl;
  for (const PrinterListFile::Printer& printer : printers) {
    if (printer.isDefault()) {
      getPrinterInfo(printer.connectionType, printer.address, printer.name, printer.modelFolder);
      return;
    }
  }
}

// Makes the given printer the current one and starts a thread that reports its cartridges. The
// record is set first, because showPrinterName reads the name from it. Until the thread reports,
// the filament panel holds a single placeholder row.
void tavikP::getPrinterInfo(QString connectionType, QString ip, QString printerName, QString model)
{
  qCDebug(lcApp) << "getPrinterInfo";
  setCurrentPrinterRecord(PrinterData{connectionType, printerName, ip, model});
  showPrinterName();
  // The model is switched only when one is given and it differs from the active machine profile,
  // so choosing another printer of the same model leaves the profile alone.
  if (!model.isEmpty() && model != Profile::machineProfile.machine_model) modelChanged(model, true);
  deleteFilaInfo();
  addFilaInfo(0, 0, QString(), kFinding);

  // The last printer chosen wins: the threads of earlier choices stop without touching the
  // cartridge table, and what they reported before is not shown.
  abandonPrinterStateThreads();
  auto* state = new FindPrinterInfo(this, this);
  // Threads that are already destroyed have left null pointers behind; they are dropped here so
  // that the list does not grow with each choice.
  printerStateThreads.removeAll(nullptr);
  printerStateThreads << state;
  // Each choice gets its own number, which the two handlers below capture. A report already queued
  // when the user chooses again still arrives, but is then out of date: a row from turn 4 is
  // dropped once printerStateTurn is 5. Abandoning the thread alone would not stop such a queued
  // row.
  const int turn = ++printerStateTurn;
  connect(state, &FindPrinterInfo::sig_deleteFilaInfo, this, [this, turn] {
    if (turn == printerStateTurn) deleteFilaInfo();
  });
  connect(state, &FindPrinterInfo::sig_addFilaInfo, this,
          [this, turn](int idx, int filaRemainCnt, QString rgb, QString material) {
            if (turn == printerStateTurn) addFilaInfo(idx, filaRemainCnt, rgb, material);
          });
  if (selectCartridgeDialog)
    connect(state, &QThread::finished, selectCartridgeDialog.data(), &SelectCartridgeDialog::volumeSelected);
  // Started only after the connections are made, so that no early report is lost.
  state->start(QThread::InheritPriority);
}

// Shows the whole name if it fits the panel, otherwise the longest shortened form that does, found
// by laying out trial texts in the panel itself. It runs again on every resize, always starting
// from the full name, so a widened panel regains the characters cut before.
void tavikP::showPrinterName()
{
  QTextBrowser* panel = ui.printerName;
  // This method runs for each printer chosen and also from the watcher itself; the lookup by name
  // keeps it to one watcher per panel.
  if (!panel->findChild<QObject*>(QString::fromLatin1(kNameWatcher), Qt::FindDirectChildrenOnly))
    (new SizeWatcher(panel, [this] { showPrinterName(); }))->setObjectName(QString::fromLatin1(kNameWatcher));
  // A name from the printer list is shown as text, never as markup; the panel's two lines
  // take it when the space above and below them is kept small. Every line is as high as
  // the panel's own font makes it: a sign borrowed from a font with taller lines ("\uFFFD"
  // for a control character, "\u2103") would otherwise leave room for one line only.
  const int lineHeight = QFontMetrics(panel->font()).lineSpacing();
  // Margins and line height are applied after the text, since the line height is merged into the
  // blocks that exist at that moment. Each trial text therefore has to go through this whole step
  // before its height is measured.
  const auto show = [panel, lineHeight](const QString& text) {
    panel->setPlainText(text);
    QTextFrameFormat frame = panel->document()->rootFrame()->frameFormat();
    frame.setTopMargin(1);
    frame.setBottomMargin(1);
    panel->document()->rootFrame()->setFrameFormat(frame);
    QTextCursor all(panel->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat lines;
    lines.setLineHeight(lineHeight, QTextBlockFormat::FixedHeight);
    all.mergeBlockFormat(lines);
  };
  const QString name = currentPrinter->printerName;
  show(name);
  const int room = panel->viewport()->height();
  const auto fits = [panel, room] { return panel->document()->size().height() <= room; };
  // A panel without height yet has nothing to measure against; the full name stays until a resize
  // brings the watcher back here.
  if (room <= 0 || fits()) return;
  // Cut in the middle, so that both the start and the end of the name stay in view: the
  // most characters that still fit the panel's lines.
  const auto cut = [&name](int kept) { return name.left((kept + 1) / 2) + QChar(0x2026) + name.right(kept / 2); };
  int low = 0;
  // The full name has just failed to fit, so at most all characters but one can be kept.
  int high = name.size() - 1;
  while (low < high) {
    // Rounding up keeps the search moving. With low 3 and high 4 it tries 4; rounding down would
    // try 3 again and, if that fits, loop forever.
    const int kept = (low + high + 1) / 2;
    show(cut(kept));
    if (fits())
      low = kept;
    else
      high = kept - 1;
  }
  // The last trial may have been one that did not fit, so the best length is laid out once more.
  show(cut(low));
}

// Only asks the threads to stop and does not wait for them. Entries whose thread is already
// destroyed are null and skipped.
void tavikP::abandonPrinterStateThreads()
{
  for (const QPointer<FindPrinterInfo>& state : printerStateThreads)
    if (state) state->abandon();
}

PrinterData tavikP::currentPrinterRecord() const { return *currentPrinter; }

// Replaces the record's contents only; the name panel and the filament rows are refreshed by
// getPrinterInfo, not here.
void tavikP::setCurrentPrinterRecord(const PrinterData& printer) { *currentPrinter = printer; }

PrinterInfo* tavikP::currentPrinterInfo() { return printerInfo.get(); }

// Clears the filament panel and gives it a new empty layout, which addFilaInfo needs before it can
// add a row.
void tavikP::deleteFilaInfo()
{
  for (QObject* child : ui.frame_filaInfo->children()) delete child;
  auto* layout = new QVBoxLayout(ui.frame_filaInfo);
  layout->setObjectName(QString::fromLatin1(kFilaLayout));
  layout->setSpacing(2);
  layout->setContentsMargins(0, 0, 0, 0);
}

// Adds one cartridge row below those already there. The level, colour and index feed the level
// bar; a placeholder row shows its text alone.
void tavikP::addFilaInfo(int idx, int filaRemainCnt, QString rgb, QString material)
{
  auto* panel = findChild<QVBoxLayout*>(QString::fromLatin1(kFilaLayout));
  // Without the layout that deleteFilaInfo creates, the row is silently dropped.
  if (!panel) return;
  const QString id = QString::number(idx);
  auto* row = new QFrame(ui.frame_filaInfo);
  row->setObjectName(QStringLiteral("filaRemains_") + id);
  row->setMinimumSize(0, 20);
  row->setFrameShape(QFrame::NoFrame);
  row->setFrameShadow(QFrame::Plain);
  row->setLineWidth(0);
  auto* rowLayout = new QHBoxLayout(row);
  rowLayout->setObjectName(QStringLiteral("horizontal_filaRemains_") + id);
  rowLayout->setSpacing(0);
  rowLayout->setContentsMargins(0, 0, 0, 0);

  if (material != QLatin1String(CartData::noInfo) && material != kFinding) {
    // With open material detected, an icon takes the place of the level bar, and the remaining
    // amount is not shown.
    if (Profile::machineProfile.open_material_detected) {
      rowLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
      auto* icon = new QLabel(row);
      icon->setObjectName(QStringLiteral("label_openMaterialImg"));
      icon->setAutoFillBackground(false);
      icon->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0%)"));
      icon->setPixmap(QPixmap(QStringLiteral(":/tavikP/Resources/open_material.png")));
      rowLayout->addWidget(icon);
    } else {
      rowLayout->addWidget(new CartridgeLevelBar(idx, filaRemainCnt, rgb, CartridgeLevelBar::Look::Panel, row));
    }
  }
  // A long material text shows its start, cut at the end; a material's short name keeps
  // the room it needs whole, and the level bar beside it narrows instead.
  auto* label = new ElidedLabel(row);
  label->setObjectName(QStringLiteral("filaInfo"));
  QFont font(QStringLiteral("Liberation Sans"), 9);
  font.setWeight(QFont::Bold);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("background-color: none;\n color: rgb(255, 255, 255);"));
  // A printer's material name and the two placeholders are shown as they are, in every language.
  label->setText(material);
  label->setAlignment(Qt::AlignCenter);
  rowLayout->addWidget(label);
  panel->addWidget(row);
}

// Rebuilds the rows from the stored cartridge table without asking the printer.
void tavikP::refreshFilaInfo()
{
  // Records and colours from one version of the table, whoever writes it meanwhile.
  const CartDatas table = CartridgeInfo::snapshot();
  // An empty table leaves the panel untouched, so a placeholder row stays visible, and no colour
  // change is signalled.
  if (table.cartList.isEmpty()) return;
  deleteFilaInfo();
  for (int i = 0; i < table.cartList.size(); ++i) {
    const CartData& record = table.cartList.at(i);
    addFilaInfo(i, FindPrinterInfo::remainLevel(record.totalLength, record.usedLength),
                CartridgeInfo::getCartColorString(table, i), record.material);
  }
  emit customColorChanged();
}

// Shows the cartridge button only in the normal view. With coloured layers on, that is enough;
// otherwise it also takes at least two cartridges and replication off, so two cartridges with
// replication on hide it. Dialogs that no longer suit the state are closed along with it.
void tavikP::setSelectCartDlgVisible()
{
  const bool normal = ui.normalViewer->isChecked();
  bool shown = false;
  if (ui.btn_coloredLayer->state) {
    shown = normal;
    if (!normal && coloredLayerDialog) coloredLayerDialog->close();
  } else {
    shown = normal && cartridgeCount >= 2 && !ui.actionReplication_Print->isChecked();
    if (!normal && coloredLayerDialog) coloredLayerDialog->close();
  }
  if (!shown && selectCartridgeDialog) selectCartridgeDialog->close();
  ui.Button_SelectCartridge->setVisible(shown);
}

// Brings profile, buttons and models in line with the replication action, whether it was switched
// on or off. Support and adhesion go back to cartridge 0 in both cases.
void tavikP::setReplicationPrintModeForAction()
{
  const bool on = ui.actionReplication_Print->isChecked();
  Profile::machineProfile.replication_print_mode.value = on;
  ui.btn_coloredLayer->setVisible(!on);
  ui.lab_coloredLayer->setVisible(!on);
  doc.commonProfile.support_cartridge_index.value = 0;
  doc.commonProfile.adhesion_cartridge_index.value = 0;
  ui.printString->setText(on && !doc.gcodeFile.gcodeReplicationPrint ? tr("Replication Print Mode") : QString());
  setSelectCartDlgVisible();
  if (!doc.dataStorage.volumes.empty()) {
    // Each volume's range is checked anew after the print mode has changed.
    for (Volume& volume : doc.dataStorage.volumes) ui.viewer->checkVolumeRange(&volume.vbo);
    if (Profile::machineProfile.extruder_count.value > 1) {
      // Only neighbouring repeats are left out: cartridges 0, 0, 1 give two entries and 0, 1, 0
      // give three. The size is thus no count of different cartridges, but it reaches 2 exactly
      // when at least two volumes differ. Then the first part of every volume goes to cartridge 0.
      std::vector<int> firstParts;
      for (const Volume& volume : doc.dataStorage.volumes) {
        const int cartridge = volume.cartridge();
        if (firstParts.empty() || firstParts.back() != cartridge) firstParts.push_back(cartridge);
      }
      if (firstParts.size() >= 2)
        for (Volume& volume : doc.dataStorage.volumes)
          if (!volume.parts.empty()) volume.parts.front().cartridgeIdx = 0;
    }
  }
  ui.viewer->update();
}

// The dialog deletes itself when closed, so a caller should use the returned pointer at once and
// not keep it. A printer chosen in it goes to getPrinterInfo.
MyPrinters* tavikP::showMyPrinters()
{
  Logger::GetInstance() << ">>> showMyPrinters() ..." << std::endl;
  auto* list = new MyPrinters(this, modelMatchList.get());
  list->setAttribute(Qt::WA_DeleteOnClose);
  connect(list, &MyPrinters::sigSelectPrinter, this, &tavikP::getPrinterInfo);
  list->currentPrinterAddress = currentPrinter->address;
  list->showMyPrinters();
  return list;
}

void tavikP::showAddNetPrinter()
{
  auto* search = new AddMyPrinter(this, modelMatchList.get());
  search->setAttribute(Qt::WA_DeleteOnClose);
  search->showAddMyPrinter(QStringLiteral("Network"));
  connect(search, &AddMyPrinter::sigAddMyPrinter, this, &tavikP::addMyPrinterComp);
  connect(search, &AddMyPrinter::sigShowAddIP, this, &tavikP::showFindIPPrinter);
}

void tavikP::showAddUSBPrinter()
{
  auto* search = new AddMyPrinter(this, modelMatchList.get());
  search->setAttribute(Qt::WA_DeleteOnClose);
  search->showAddMyPrinter(QStringLiteral("USB"));
  connect(search, &AddMyPrinter::sigAddMyPrinter, this, &tavikP::addMyPrinterComp);
  connect(search, &AddMyPrinter::sigShowAddIP, this, &tavikP::showFindIPPrinter);
}

void tavikP::showFindIPPrinter()
{
  auto* byAddress = new AddIPAddress(this, modelMatchList.get());
  byAddress->setAttribute(Qt::WA_DeleteOnClose);
  byAddress->initForm();
  connect(byAddress, &AddIPAddress::sigAddMyPrinter, this, &tavikP::addMyPrinterComp);
}

// Every way of adding a printer, by network or USB search or by address, ends here: the printer
// list is opened and the new entry handed to it.
void tavikP::addMyPrinterComp(QString connectionType, QString printerName, QString ip, QString model)
{
  showMyPrinters()->addCompWithCheck(connectionType, printerName, ip, model, QStringLiteral("N"));
}

// Works as a toggle: a press opens the dialog that suits the coloured layer switch, and the next
// press closes it, together with the other one if that is open.
void tavikP::showSelectCartridgeDlg()
{
  if (ui.btn_coloredLayer->state) {
    if (!coloredLayerDialog) {
      deleteControlDialog();
      auto* panel = new ColoredLayerDialog(this, this, this);
      // The panel is remembered only once its initial values are set. If that fails it is deleted
      // and the pointer stays null, so the next press tries again.
      if (panel->setInitValue()) {
        panel->show();
        coloredLayerDialog = panel;
      } else {
        delete panel;
      }
    } else {
      if (selectCartridgeDialog) selectCartridgeDialog->close();
      coloredLayerDialog->close();
    }
    return;
  }
  if (!selectCartridgeDialog) {
    deleteControlDialog();
    selectCartridgeDialog = new SelectCartridgeDialog(this, this, this);
    // Lets the open dialog follow refreshFilaInfo, which emits this signal after rebuilding the
    // rows.
    connect(this, &tavikP::customColorChanged, selectCartridgeDialog.data(), &SelectCartridgeDialog::volumeSelected);
    selectCartridgeDialog->setContents();
  } else {
    selectCartridgeDialog->close();
    if (coloredLayerDialog) coloredLayerDialog->close();
  }
}

void tavikP::showCartridgeInfoDlg() { (new CartridgeDialog(this, this, this))->show(); }
