/*
 * Looks the printer up by its serial number again for every inquiry and keeps what it answers in
 * the members that the getters return. Both inquiries set the connection flag first and read the
 * cartridge only when a transport was found, so after a failed lookup the earlier cartridge values
 * remain.
 */
#include "printer/unreached/USBPrinter.h"

#include "common/CommonDef.h"
#include "common/Logger.h"
#include "printer/PJLControl.h"
#include "printer/unreached/USBPrinterSender.h"

USBPrinter::USBPrinter(QWidget* mainWindow, const QString& serial, const QString& name)
    : mainWindow(mainWindow), name(name), serial(serial)
{
}

bool USBPrinter::GetPrinterInfo(const QString& defaultMaterial)
{
  PJLControl pjl;
  const CommunicationInterface<Communication> printer = pjl.getSelectPrinter(serial);
  connected = printer.hasTransport();
  if (connected) {
    readCartridge(pjl, printer);
  } else {
    Logger::GetInstance() << "getPrinterInfo fails not able to get in USB handle" << std::endl;
  }
  // Applies when the printer gave no material text or was not found. A material kept from an
  // earlier inquiry outlasts a failed lookup and is not replaced by the default.
  if (material.isEmpty()) material = defaultMaterial;
  return connected;
}

bool USBPrinter::GetPrinterInfoForPrinting()
{
  PJLControl pjl;
  const CommunicationInterface<Communication> printer = pjl.getSelectPrinter(serial);
  connected = printer.hasTransport();
  if (!connected) {
    state = QStringLiteral("5");
    return false;
  }
  state = pjl.getStatus(printer);
  readCartridge(pjl, printer);
  return true;
}

void USBPrinter::readCartridge(PJLControl& pjl, const CommunicationInterface<Communication>& printer)
{
  color = pjl.getFilaColor(printer);
  totalLength = pjl.getFilaLength(printer);
  usedLength = pjl.getFilaUsed(printer);
  material = pjl.getFilaMaterial(printer);
}

// Leaves connected and the readings alone, so PrinterConnected() can still give an older answer.
bool USBPrinter::CheckConnectionToPrinter() { return PJLControl().getSelectPrinter(serial).hasTransport(); }

CommunicationInterface<Sender> USBPrinter::GetPrinterSender()
{
  try {
    return CommunicationInterface<Sender>(new USBPrinterSender(serial, false));
  } catch (const CommonDef::Excpetion& failure) {
    Logger::GetInstance() << ">>> USBPrinter::GetPrinterSender() - " << failure.GetMessage() << std::endl;
  }
  return CommunicationInterface<Sender>();
}
