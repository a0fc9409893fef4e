/*
 * Searches for printers with worker threads and lists them for the user to choose one. The showAdd
 * slots set connectionType, and findMyPrinters() ends any earlier search before it starts the new
 * workers. Their signals come back to the dialog as queued calls: addComp() adds a row and
 * stopAni() counts the workers that have ended. threadStop() only asks the scan threads to stop,
 * while stopAndJoin() waits for the workers and deletes them; closeEvent() and the destructor both
 * rely on it.
 */
#include "ui/printers/AddMyPrinter.h"

#include "common/DialogFrame.h"
#include "ui_AddMyPrinter.h"

#include "common/AppInfo.h"
#include "common/Logger.h"
#include "common/Messages.h"
#include "common/SettingsStore.h"
#include "printer/NetworkConnection.h"
#include "printer/findUSBThread.h"
#include "printer/searchIPThread.h"
#include "ui/dialogs/DialogPlacement.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QUrl>

namespace {

// These strings choose the search and also go out unchanged as the first argument of
// sigAddMyPrinter.
const QString networkMode = QStringLiteral("Network");
const QString usbMode = QStringLiteral("USB");
constexpr int scanThreadCount = 8;

}  // namespace

AddMyPrinter::AddMyPrinter(QWidget* parent, ModelMatchList* models)
    : QDialog(parent), ui(std::make_unique<Ui::AddMyPrinter>()), parentWidget(parent), matchList(models)
{
  ui->setupUi(this);
  setDialogFrame(this, DialogFrame::TitledClosable);
  QPixmap blank(16, 16);
  blank.fill(Qt::transparent);
  setWindowIcon(QIcon(blank));

  auto* spinnerLayout = new QHBoxLayout(ui->frame1);
  spinnerLayout->setContentsMargins(0, 0, 0, 0);
  spinnerLayout->addWidget(&spinner);
  spinner.setAnimationDelay(100);
  // Raised above its siblings so that the list does not cover the spinner.
  ui->frame1->raise();

  QTreeWidget* list = ui->machines;
  list->header()->setDefaultAlignment(Qt::AlignCenter);
  QFont bold = list->font();
  bold.setBold(true);
  for (int column = 0; column < list->columnCount(); ++column) list->headerItem()->setFont(column, bold);
  list->setColumnWidth(nameColumn, 140);
  list->setColumnWidth(modelColumn, 100);
  list->setColumnWidth(addressColumn, 110);

  // Over the empty list once a search has ended without a printer, so that the user knows
  // the search is over and found nothing.
  noneFound = new QLabel(tr("AddMyPrinterMsg_noneFound"), list->viewport());
  noneFound->setObjectName(QStringLiteral("noneFound"));
  noneFound->setAlignment(Qt::AlignCenter);
  noneFound->setWordWrap(true);
  noneFound->hide();

  connect(ui->openAddIPAddress, &labelControl::labelClicked, this, &AddMyPrinter::showAddIPAddress);
  connect(list, &QTreeWidget::itemDoubleClicked, this, &AddMyPrinter::click_action);
  connect(ui->buttonAdd, &QPushButton::clicked, this, &AddMyPrinter::clickAdd);
  connect(ui->buttonCancel, &QPushButton::clicked, this, &AddMyPrinter::clickCancel);
}

AddMyPrinter::~AddMyPrinter() { stopAndJoin(); }

void AddMyPrinter::reUI() { ui->retranslateUi(this); }

void AddMyPrinter::setSearchRange(const QHostAddress& host, int prefix)
{
  hostAddress = host;
  prefixLength = prefix;
  rangeGiven = true;
}

void AddMyPrinter::showAddMyPrinter(QString type)
{
  connectionType = type;
  findMyPrinters();
}

void AddMyPrinter::showAddNetPrinter() { showAddMyPrinter(networkMode); }

void AddMyPrinter::showAddUSBPrinter() { showAddMyPrinter(usbMode); }

void AddMyPrinter::findMyPrinters()
{
  Logger::GetInstance() << ">>> AddMyPrinter::findMyPrinters() ..." << std::endl;
  // Must come first: it resets the counters and drops late reports, which would otherwise land in
  // the list cleared next.
  stopAndJoin();
  ui->machines->clear();
  noneFound->hide();
  spinner.startAnimation();

  if (connectionType == networkMode) {
    NetworkConnection network;
    if (!rangeGiven) {
      if (network.checkNetwork()) {
        hostAddress = network.getLocalIP();
        prefixLength = searchIPThread::subnetPrefixOf(hostAddress);
      } else {
        hostAddress.clear();
      }
    }
    // Null when the computer has no network, or when the caller's range has no valid host.
    if (hostAddress.isNull()) {
      Logger::GetInstance() << ">>> AddMyPrinter::findMyPrinters() >>> No network connection(AddMyPrinterMsgB).."
                            << std::endl;
      spinner.stopAnimation();
      // The opener is the message's parent, since this dialog may not have been shown yet.
      tell(parentWidget, MessageKind::Warning, tr("AddMyPrinterMsgB"));
      hide();
      return;
    }
    Logger::GetInstance() << ">>> AddMyPrinter::findMyPrinters() >>> " << connectionType.toStdString() << ","
                          << hostAddress.toString().toStdString() << "/" << prefixLength << ".." << std::endl;
    for (int index = 0; index < scanThreadCount; ++index) {
      auto* thread = new searchIPThread(index, matchList);
      connect(thread, &searchIPThread::stopProgress, this, &AddMyPrinter::stopAni);
      threads << thread;
      // The range is set before start(), while no other thread uses the object.
      thread->hostAddress = hostAddress;
      thread->prefixLength = prefixLength;
      connect(thread, &searchIPThread::gotMachine, this, &AddMyPrinter::addComp);
      thread->stopRequested = false;
      // Reports are queued until control returns to the event loop, so stopAni() sees the full
      // count of eight even if the first worker ends during this loop.
      ++startedWorkers;
      thread->start(QThread::InheritPriority);
    }
  } else if (connectionType == usbMode) {
    // addComp() puts its second value into the third column, which holds a serial number here
    // instead of an address.
    ui->machines->setHeaderLabels({tr("Printer Name"), tr("Model"), tr("Serial")});
    usbThread = new findUSBThread(matchList);
    connect(usbThread, &findUSBThread::stopProgress, this, &AddMyPrinter::stopAni);
    connect(usbThread, &findUSBThread::gotMachine, this, &AddMyPrinter::addComp);
    ++startedWorkers;
    usbThread->start();
  } else {
    // An unknown mode starts no worker, so no report would ever stop the spinner.
    spinner.stopAnimation();
  }
  show();
}

void AddMyPrinter::stopAndJoin()
{
  // All flags are raised before the first wait, so the threads wind down together; stopping them
  // one by one would add up their last probes.
  for (searchIPThread* thread : threads) thread->stopRequested = true;
  for (searchIPThread* thread : threads) {
    thread->wait();
    delete thread;
  }
  threads.clear();
  if (usbThread) {
    // The USB worker gets no stop request, so this wait lasts until its listing is done.
    usbThread->wait();
    delete usbThread;
    usbThread = nullptr;
  }
  // The call below removes every queued slot call to this dialog, not just the workers' reports,
  // so it is made only after a search. It follows the waits because a running worker could still
  // post more.
  if (startedWorkers > 0) {
    // Reports of the workers just ended must not count for, or add rows to, a new search.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
  }
  startedWorkers = 0;
  endedWorkers = 0;
  spinner.stopAnimation();
}

void AddMyPrinter::addComp(QString a, QString b, QString c)
{
  auto* row = new QTreeWidgetItem(ui->machines);
  row->setText(nameColumn, a);
  // The signal's order is name, address, model, while the columns run name, model, address.
  row->setText(modelColumn, c);
  row->setText(addressColumn, b);
  noneFound->hide();
  ui->machines->viewport()->update();
}

void AddMyPrinter::click_action(QTreeWidgetItem* /*tree*/, int /*a*/) { clickAdd(); }

void AddMyPrinter::clickAdd()
{
  QTreeWidget* list = ui->machines;
  // A single row needs no selection: Add takes it at once.
  if (list->topLevelItemCount() == 1) list->setCurrentItem(list->topLevelItem(0));
  if (list->currentItem()) {
    threadStop();
    showMyPrinters();
    return;
  }
  tell(this, MessageKind::Warning, tr("AddMyPrinterMsgA"));
}

void AddMyPrinter::showMyPrinters()
{
  const QTreeWidgetItem* row = ui->machines->currentItem();
  if (!row) return;
  const QString model = row->text(modelColumn);
  if (model == QLatin1String("No Model")) {
    if (ask(this, tr("NoPrinterModelMsg").replace(QLatin1String("%1"), AppInfo::getAppName())))
      QDesktopServices::openUrl(QUrl(AppInfo::getDownloadURL() + SettingsStore::value(QStringLiteral("lang"))));
    return;
  }
  // Sent before close(), while the row surely still exists.
  emit sigAddMyPrinter(connectionType, row->text(nameColumn), row->text(addressColumn), model);
  close();
}

void AddMyPrinter::showAddIPAddress()
{
  threadStop();
  close();
  emit sigShowAddIP();
}

void AddMyPrinter::clickCancel()
{
  threadStop();
  close();
}

void AddMyPrinter::clickClose()
{
  threadStop();
  close();
}

void AddMyPrinter::threadStop()
{
  if (connectionType == networkMode)
    for (searchIPThread* thread : threads) thread->stopRequested = true;
  // With scan threads still at their last probe the spinner keeps turning, and stopAni() stops it
  // once they have reported.
  if (!threadIsRunning()) spinner.stopAnimation();
}

bool AddMyPrinter::threadIsRunning()
{
  for (const searchIPThread* thread : threads)
    if (thread->isRunning()) return true;
  return false;
}

void AddMyPrinter::stopAni()
{
  ++endedWorkers;
  // With eight workers the first seven reports return here; the eighth ends the search.
  if (endedWorkers < startedWorkers) return;
  spinner.stopAnimation();
  if (ui->machines->topLevelItemCount() == 0) {
    // Placed anew each time because the label is in no layout and the list may have been resized.
    // A viewport 350 wide gives a label 334 wide, 8 in from each side.
    noneFound->setGeometry(ui->machines->viewport()->rect().adjusted(8, 0, -8, 0));
    noneFound->show();
  }
}

// Asks for the label's own state relative to the list, so the answer holds even while the dialog
// is hidden.
bool AddMyPrinter::saysNoneFound() const { return noneFound->isVisibleTo(ui->machines); }

void AddMyPrinter::showEvent(QShowEvent* /*event*/) { DialogPlacement::centreOnParent(this); }

void AddMyPrinter::mousePressEvent(QMouseEvent* event) { DialogPlacement::recordPress(event, &pressX, &pressY); }

void AddMyPrinter::mouseMoveEvent(QMouseEvent* event) { DialogPlacement::drag(this, event, pressX, pressY); }

void AddMyPrinter::keyPressEvent(QKeyEvent* event)
{
  // Return must not press Add, and no key reaches the opener.
  if (event->key() == Qt::Key_Escape) {
    // QDialog's own Escape handling would call reject(), which hides the dialog without a close
    // event; close() leads to closeEvent(), where the workers are joined.
    threadStop();
    close();
  }
}

void AddMyPrinter::closeEvent(QCloseEvent* event)
{
  // The workers are joined before the base class finishes closing, so none outlives a dialog that
  // is deleted on close.
  stopAndJoin();
  QDialog::closeEvent(event);
}
