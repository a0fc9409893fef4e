/*
 * Takes an IPv4 address in four fields and passes on the printer found there. clickAdd() has
 * checkIPAddress() test the network and the fields, and the rebuilt address goes to startAsking();
 * the finished signal of its thread brings control back to answered(), which reports the printer
 * or tells the user the reason. The steps share query, which is set while a question is under way;
 * Cancel, closing and the destructor end the question by dropping it.
 */
#include "ui/printers/AddIPAddress.h"

#include "common/DialogFrame.h"
#include "ui_AddIPAddress.h"

#include "common/AppInfo.h"
#include "common/Logger.h"
#include "common/Messages.h"
#include "common/SettingsStore.h"
#include "printer/NetworkConnection.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/printers/PrinterAddressQuery.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

// A field takes a whole dotted address ("255.255.255.255") so that a pasted one is not
// cut to its first number before it can be spread over the four fields.
const int pastedAddressLength = 15;
const int octetLength = 3;

}  // namespace

AddIPAddress::AddIPAddress(QWidget* parent, ModelMatchList* list)
    : QDialog(parent), ui(std::make_unique<Ui::AddIPAddress>()), matchList(list)
{
  ui->setupUi(this);
  connect(ui->buttonAdd, &QPushButton::clicked, this, &AddIPAddress::clickAdd);
  connect(ui->buttonCancel, &QPushButton::clicked, this, &AddIPAddress::clickCancel);
  auto* spinnerLayout = new QHBoxLayout(ui->spinnerFrame);
  spinnerLayout->setContentsMargins(0, 0, 0, 0);
  // The layout makes the spinner a child of the frame although it is a member. It is destroyed
  // with the members, before the base class deletes the child widgets, and leaves the frame's
  // child list then, so it is not deleted twice.
  spinnerLayout->addWidget(&spinner);
  spinner.setAnimationDelay(100);
  const QList<QLineEdit*> fields = {ui->ip0, ui->ip1, ui->ip2, ui->ip3};
  for (int i = 0; i < fields.size(); ++i) {
    fields.at(i)->setMaxLength(pastedAddressLength);
    // textEdited comes from the user's edits only, so the setText() calls in spreadAddress() do
    // not call it again.
    connect(fields.at(i), &QLineEdit::textEdited, this, [this, i](const QString& text) { spreadAddress(i, text); });
  }
  setModal(true);
  setDialogFrame(this, DialogFrame::TitledClosable);
  setWindowTitle(tr("Find printer by IP address"));
  QPixmap blank(16, 16);
  // Without an icon of its own the window would show the application's.
  blank.fill(Qt::transparent);
  setWindowIcon(QIcon(blank));
}

AddIPAddress::~AddIPAddress()
{
  // The questions end before the spinner and the form they report to.
  query.reset();
}

void AddIPAddress::reUI() { ui->retranslateUi(this); }

void AddIPAddress::spreadAddress(int field, const QString& text)
{
  const QList<QLineEdit*> fields = {ui->ip0, ui->ip1, ui->ip2, ui->ip3};
  const QStringList parts = text.trimmed().split(QLatin1Char('.'));
  if (parts.size() == 1) {
    if (text.size() > octetLength) fields.at(field)->setText(text.left(octetLength));
    return;
  }
  // "192." moves on to the next field; "192.168.0.7" fills all four.
  int at = field;
  for (const QString& part : parts) {
    if (at >= fields.size()) break;
    if (at > field && part.isEmpty()) break;
    fields.at(at)->setText(part.trimmed().left(octetLength));
    ++at;
  }
  fields.at(std::min(at, int(fields.size()) - 1))->setFocus();
}

void AddIPAddress::initForm()
{
  for (QLineEdit* field : {ui->ip0, ui->ip1, ui->ip2, ui->ip3}) field->clear();
  show();
  ui->ip0->setFocus();
}

bool AddIPAddress::isAsking() const { return query != nullptr; }

void AddIPAddress::clickAdd()
{
  // The button is disabled while asking, but this public slot can be called without it, and a
  // second start would replace the running query.
  if (isAsking()) return;
  if (!checkIPAddress()) ui->ip0->setFocus();
}

bool AddIPAddress::checkIPAddress()
{
  Logger::GetInstance() << ">>> AddIPAddress::checkIPAddress()"
                        << "." << std::endl;
  const auto alert = [this](const QString& message) { tell(this, MessageKind::Warning, message); };
  if (!NetworkConnection().checkNetwork()) {
    alert(tr("AddIPAddressMsgE"));
    hide();
    return false;
  }
  const QList<QLineEdit*> fields = {ui->ip0, ui->ip1, ui->ip2, ui->ip3};
  QStringList typed;
  for (const QLineEdit* field : fields) typed << field->text();
  Logger::GetInstance() << ">>> AddIPAddress::checkIPAddress() - " << typed.join(QLatin1Char('.')).toStdString()
                        << std::endl;

  QStringList octets;
  for (const QString& text : typed) {
    if (text.isEmpty()) {
      alert(tr("AddIPAddressMsgA"));
      return false;
    }
    // Text that is no number is refused like an octet out of range: read as 0 it would
    // send the probe to an address the user never typed. So is a zero-padded part, which
    // some readers take as octal ("013" as 11).
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    // A single "0" is a valid part; "00" and "013" are padded, although toInt() reads the latter
    // as 13.
    const bool padded = text.size() > 1 && text.startsWith(QLatin1Char('0'));
    if (!isNumber || padded || value < 0 || value > 255) {
      Logger::GetInstance() << ">>> AddIPAddress::checkIPAddress() - Invalid IP address." << std::endl;
      // A padded part may well lie within 0 to 255: the user learns what is wrong with it.
      alert(isNumber && padded ? tr("AddIPAddressMsg_leadingZero") : tr("AddIPAddressMsgB"));
      return false;
    }
    // The parsed number is written back, not the typed text, so spaces around a part do not reach
    // the address.
    octets << QString::number(value);
  }
  startAsking(octets.join(QLatin1Char('.')));
  return true;
}

void AddIPAddress::startAsking(const QString& address)
{
  query = std::make_unique<PrinterAddressQuery>(address, matchList);
  // Connected before start(), so that even a thread that ends at once is reported.
  connect(query.get(), &QThread::finished, this, &AddIPAddress::answered);
  showAsking(true, address);
  query->start(QThread::InheritPriority);
}

void AddIPAddress::stopAsking()
{
  if (!query) return;
  Logger::GetInstance() << ">>> AddIPAddress - asking the printer was cancelled" << std::endl;
  // The connection is cut first, so that the end of the abandoned thread is not taken for an
  // answer.
  query->disconnect(this);
  query.reset();
  showAsking(false);
}

void AddIPAddress::showAsking(bool asking, const QString& address)
{
  for (QLineEdit* field : {ui->ip0, ui->ip1, ui->ip2, ui->ip3}) field->setEnabled(!asking);
  ui->buttonAdd->setEnabled(!asking);
  // replace() leaves a translation without %1 as it is, where arg() would print a warning.
  ui->asking->setText(asking ? tr("AddIPAddressMsg_asking").replace(QLatin1String("%1"), address) : QString());
  if (asking) {
    spinner.startAnimation();
  } else {
    spinner.stopAnimation();
    ui->ip0->setFocus();
  }
}

void AddIPAddress::answered()
{
  // A finished call already queued when the question was cancelled can still arrive, with nothing
  // left to report.
  if (!query) return;
  // Taking the query out makes isAsking() false before any message appears, so the form is ready
  // for another try. The object lives until this method returns, which is why the results are
  // copied into members.
  const std::unique_ptr<PrinterAddressQuery> done = std::move(query);
  // The finished signal is sent from the thread just before it ends; a QThread must not be
  // destroyed while still running.
  done->wait();
  showAsking(false);
  const auto alert = [this](const QString& message) { tell(this, MessageKind::Warning, message); };
  switch (done->outcome) {
    case PrinterAddressQuery::Outcome::Accepted:
      printerName = done->printerName;
      ipAddress = done->address();
      modelFolder = done->modelFolder;
      showMyPrinters();
      return;
    case PrinterAddressQuery::Outcome::Unreachable:
      alert(tr("AddIPAddressMsgC"));
      return;
    case PrinterAddressQuery::Outcome::NoAnswer:
      alert(tr("AddIPAddressMsg_noAnswer"));
      return;
    case PrinterAddressQuery::Outcome::NotSupported:
      alert(tr("AddIPAddressMsgD"));
      return;
    case PrinterAddressQuery::Outcome::NoModel:
      if (ask(this, tr("NoPrinterModelMsg").replace(QLatin1String("%1"), AppInfo::getAppName())))
        QDesktopServices::openUrl(QUrl(AppInfo::getDownloadURL() + SettingsStore::value(QStringLiteral("lang"))));
      return;
    case PrinterAddressQuery::Outcome::Abandoned:
      return;
  }
}

void AddIPAddress::clickCancel()
{
  if (isAsking())
    stopAsking();
  else
    close();
}

void AddIPAddress::reject()
{
  // QDialog's close handling calls reject() on a visible dialog, so close() passes through here
  // too; without a query stopAsking() does nothing.
  stopAsking();
  QDialog::reject();
}

void AddIPAddress::showMyPrinters()
{
  emit sigAddMyPrinter(QStringLiteral("Network"), printerName, ipAddress, modelFolder);
  close();
}

void AddIPAddress::showEvent(QShowEvent* /*event*/) { DialogPlacement::centreOnParent(this); }

void AddIPAddress::mousePressEvent(QMouseEvent* event) { DialogPlacement::recordPress(event, &pressX, &pressY); }

void AddIPAddress::mouseMoveEvent(QMouseEvent* event) { DialogPlacement::drag(this, event, pressX, pressY); }
