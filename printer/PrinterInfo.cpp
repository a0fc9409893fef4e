#include "printer/PrinterInfo.h"

#include "common/Logger.h"
#include "printer/NetworkConnection.h"
#include "printer/NetworkControl.h"
#include "printer/PJLControl.h"
#include "printer/PrinterData.h"
#include "profile/CartridgeInfo.h"

#include <algorithm>
#include <vector>

namespace {

const int reachTimeoutMs = 7000;

// The record a reset gives cartridge index: a field the printer leaves out stays so.
CartData resetRecord(int index)
{
  CartData record = CartridgeInfo::cartData;
  if (index == 1) record.color = QStringLiteral("255,148,53");
  return record;
}

}  // namespace

PrinterInfo::PrinterInfo() : ownPrinter(std::make_unique<PrinterData>()) {}

PrinterInfo::~PrinterInfo() = default;

bool PrinterInfo::setFilamentData(PrinterData* printer, const std::atomic<bool>* abandon, PortCheck port)
{
  if (!printer) return false;
  if (printer->connectionType == QLatin1String("Network")) return setNetworkFilamentData(*printer, abandon, port);
  if (printer->connectionType == QLatin1String("USB")) return setUsbFilamentData(*printer);
  return false;
}

bool PrinterInfo::setNetworkFilamentData(const PrinterData& printer, const std::atomic<bool>* abandon, PortCheck port)
{
  if (port == PortCheck::First && !NetworkConnection().checkConnection(printer.address, reachTimeoutMs, abandon))
    return false;
  NetworkControl snmp;
  snmp.setAbandon(abandon);
  const QStringList materials = snmp.getFilaMaterialList(printer.address);
  const QStringList colors = snmp.getFilaColorList(printer.address);
  const std::vector<int> totals = snmp.getFilaLengthList(printer.address);
  const std::vector<int> used = snmp.getFilaUsedList(printer.address);

  // One record per reported material; the table keeps only those it has room for. A
  // colour or length list shorter than the materials leaves those fields as a reset
  // leaves them, rather than taking a neighbour's figure.
  QList<CartData> reported;
  reported.reserve(materials.size());
  for (int i = 0; i < materials.size(); ++i) {
    const auto at = static_cast<std::size_t>(i);
    CartData record = resetRecord(i);
    if (i < colors.size()) record.color = colors.at(i);
    if (at < totals.size()) record.totalLength = totals[at];
    if (at < used.size()) record.usedLength = used[at];
    const QString& material = materials.at(i);
    if (material.isEmpty() || material == QLatin1String("None")) {
      record.color.clear();
      record.material = QLatin1String(CartData::noInfo);
    } else {
      record.material = material;
    }
    reported << record;
  }
  // Defaults in place of answers never waited for or never given must not pass for the
  // printer's.
  if (snmp.abandoned()) return false;
  if (snmp.notAnswering(printer.address)) {
    Logger::GetInstance() << ">>> PrinterInfo::setFilamentData() - the printer does not answer over SNMP" << std::endl;
    return false;
  }
  Logger::GetInstance() << ">>> PrinterInfo::setFilamentData() - " << materials.size()
                        << " cartridges reported over SNMP" << std::endl;
  return CartridgeInfo::fillFromPrinter(reported, false, CartridgeInfo::ExtraCartridges::Ignore);
}

bool PrinterInfo::setUsbFilamentData(const PrinterData& printer)
{
  PJLControl pjl;
  const CommunicationInterface<Communication> transport = pjl.getSelectPrinter(printer.address);
  if (!transport.hasTransport()) {
    Logger::GetInstance() << ">>> PrinterInfo::setFilamentData() - the USB printer is not attached" << std::endl;
    return false;
  }
  return pjl.setFilaInfoList(transport);
}
