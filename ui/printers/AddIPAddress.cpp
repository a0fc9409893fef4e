#include "ui/printers/AddIPAddress.h"

#include "common/DialogFrame.h"
#include "ui_AddIPAddress.h"

#include "common/AppInfo.h"
#include "common/Logger.h"
#include "common/Messages.h"
#include "common/SettingsStore.h"
#include "common/Utilities.h"
#include "printer/NetworkConnection.h"
#include "printer/NetworkControl.h"
#include "ui/dialogs/DialogPlacement.h"

#include <QDesktopServices>
#include <QIcon>
#include <QPixmap>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

const QString noModel = QStringLiteral("No Model");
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
  connect(ui->buttonCancel, &QPushButton::clicked, this, &QDialog::close);
  const QList<QLineEdit*> fields = {ui->ip0, ui->ip1, ui->ip2, ui->ip3};
  for (int i = 0; i < fields.size(); ++i) {
    fields.at(i)->setMaxLength(pastedAddressLength);
    connect(fields.at(i), &QLineEdit::textEdited, this, [this, i](const QString& text) { spreadAddress(i, text); });
  }
  setModal(true);
  setDialogFrame(this, DialogFrame::TitledClosable);
  setWindowTitle(tr("Find printer by IP address"));
  QPixmap blank(16, 16);
  blank.fill(Qt::transparent);
  setWindowIcon(QIcon(blank));
}

AddIPAddress::~AddIPAddress() = default;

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

void AddIPAddress::clickAdd()
{
  if (checkIPAddress())
    showMyPrinters();
  else
    ui->ip0->setFocus();
}

bool AddIPAddress::checkIPAddress()
{
  Logger::GetInstance() << ">>> AddIPAddress::checkIPAddress()"
                        << "." << std::endl;
  const auto alert = [this](const QString& message) { tell(this, MessageKind::Warning, message); };
  NetworkConnection network;
  if (!network.checkNetwork()) {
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
    // send the probe to an address the user never typed.
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    if (!isNumber || value < 0 || value > 255) {
      Logger::GetInstance() << ">>> AddIPAddress::checkIPAddress() - Invalid IP address." << std::endl;
      alert(tr("AddIPAddressMsgB"));
      return false;
    }
    octets << QString::number(value);
  }
  const QString address = octets.join(QLatin1Char('.'));

  if (!network.checkConnection(address, 1000)) {
    Logger::GetInstance() << ">>> AddIPAddress::checkIPAddress() - " << address.toStdString()
                          << " Cannot connect to IP address." << std::endl;
    alert(tr("AddIPAddressMsgC"));
    return false;
  }
  NetworkControl control;
  if (!control.checkTarvelMachine(address)) {
    Logger::GetInstance() << ">>> AddIPAddress::checkIPAddress() - (AddIPAddressMsgD)Unsupported Printer system.."
                          << std::endl;
    alert(tr("AddIPAddressMsgD"));
    return false;
  }
  ipAddress = address;
  modelFolder = control.getModel(address, matchList);
  if (modelFolder == noModel) {
    Logger::GetInstance() << ">>> AddIPAddress::checkIPAddress() - NoPrinterModelMsg.." << std::endl;
    if (ask(this, tr("NoPrinterModelMsg").replace(QLatin1String("%1"), AppInfo::getAppName())))
      QDesktopServices::openUrl(QUrl(AppInfo::getDownloadURL() + SettingsStore::value(QStringLiteral("lang"))));
    return false;
  }
  printerName = control.getUserPrinterName(address);
  Logger::GetInstance() << ">>> AddIPAddress::checkIPAddress() - printerName : " << Utilities::OneLine(printerName)
                        << std::endl;
  return true;
}

void AddIPAddress::showMyPrinters()
{
  emit sigAddMyPrinter(QStringLiteral("Network"), printerName, ipAddress, modelFolder);
  close();
}

void AddIPAddress::showEvent(QShowEvent* /*event*/) { DialogPlacement::centreOnParent(this); }

void AddIPAddress::mousePressEvent(QMouseEvent* event) { DialogPlacement::recordPress(event, &pressX, &pressY); }

void AddIPAddress::mouseMoveEvent(QMouseEvent* event) { DialogPlacement::drag(this, event, pressX, pressY); }
