// Feeds arbitrary bytes to the code that reads what a printer answers: PJL replies that a
// USB printer sends through the transport (the scripted printer of the tests stands in for
// the device), and SNMP values as the library prints them. The first byte picks the road;
// for PJL the rest is split at NUL bytes into the replies the printer gives, one per read,
// to every inquiry. A crash, a sanitizer report or a result outside what the readers
// promise is a finding; keep the input as a row of the PJL or SNMP tests in tests/printer/.
#include "common/Logger.h"
#include "common/PathFinder.h"
#include "printer/PJLCommandHandler.h"
#include "printer/PJLControl.h"
#include "printer/SNMPMultiThread.h"
#include "printer/SecurityPrint.h"
#include "profile/CartridgeInfo.h"
#include "tests/printer/FakeUsbPrinter.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

const char* const variables[] = {"TLI",          "MECHNAME",  "PRINTONLINE",   "SERIAL",    "FILALENGTH", "FILAUSED",
                                 "FILAMATERIAL", "FILACOLOR", "SECURITYPRINT", "MEMSTATUS", "NZOFFSET"};

void pjlRoad(const QByteArray& input)
{
  const QList<QByteArray> replies = input.split('\0');
  FakeUsbPrinter printer;
  // Every inquiry gets the same replies; what one inquiry leaves unread the next one
  // reads first, as on a real printer.
  for (const char* variable : variables) printer.reply(QString::fromLatin1(variable), replies);
  PJLControl control;
  const CommunicationInterface<Communication> transport = printer.open();
  const QString status = control.getStatus(transport);
  if (status.isEmpty()) std::abort();
  const QString color = control.getFilaColor(transport);
  if (color.split(QLatin1Char(',')).size() != 3) std::abort();
  control.getSecurityPrint(transport);
  control.getSerial(transport);
  control.getUserPrinterName(transport);
  control.getFilaMaterial(transport);
  control.getPrinterName(transport);
  control.getMemory(transport);
  control.getFilaRemainsList(transport);
  control.getZOffsetList(transport);
  const int cartridges = CartridgeInfo::getCartCount();
  const bool set = control.setFilaInfoList(transport);
  if (!set && CartridgeInfo::getCartCount() != cartridges) std::abort();

  // The cutters on their own, on the input as one reply.
  const std::string reply = input.toStdString();
  const PJLCommandHandler& handler = PJLCommandHandler::GetPJLCommandHanlder();
  handler.FindCommandofResponse(reply);
  for (const char* variable : variables) handler.ParsePJL(reply, int(reply.size()), QString::fromLatin1(variable));
  QByteArray buffer = input;
  control.ParsePJL(buffer.data(), buffer.size(), QStringLiteral("FILACOLOR"));
}

void snmpRoad(const QByteArray& input)
{
  const std::string printed = input.toStdString();
  const std::string cut = SNMPMultiThread::cutPrinted(printed);
  if (cut.size() > printed.size()) std::abort();
  std::string answer = printed;
  try {
    SNMPMultiThread::cutAnswer(answer);
  } catch (const std::runtime_error&) {
    // The agent's "no such object": the caller's own path.
  }
  QString expected;
  SecurityPrint::isOn(QString::fromStdString(cut), &expected);
  PJLControl::statusOfOnlineAnswer(QString::fromStdString(cut));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
  static QCoreApplication app(*argc, *argv);
  // The log stays closed (its folder is never made), so no line per input is written.
  static PathFinder::ScopedInstance data(QStringLiteral("/dev/shm/tavikp-printer-fuzz-missing"));
  Logger::GetInstance();
  CartridgeInfo::cartInit(2);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  if (size == 0) return 0;
  const QByteArray input(reinterpret_cast<const char*>(data) + 1, int(size - 1));
  if (data[0] & 1)
    snmpRoad(input);
  else
    pjlRoad(input);
  return 0;
}
