/*
 * Prints what a printer reports about itself as key=value lines on standard output, for a printer
 * reached by its IPv4 address or, after --usb, by its serial number. Both forms first make sure
 * there is a printer to ask, then fill a ModelMatchList, print the printer's own facts and end
 * with one group of lines per cartridge. They share the line helpers and the open-material flag in
 * Profile::machineProfile. Reasons for a failure go to standard error, so a script reading the
 * output sees result lines alone.
 */
#include "tools/slicejob/PrinterInfoCommand.h"

#include "printer/NetworkConnection.h"
#include "printer/NetworkControl.h"
#include "printer/PJLControl.h"
#include "printer/PrinterData.h"
#include "printer/SecurityPrint.h"
#include "profile/ModelMatchList.h"
#include "profile/Profile.h"

#include <algorithm>
#include <cstdio>

namespace {

// One key=value line; a printer's text cannot start a line of its own.
void line(const char* key, const QString& value)
{
  QString flat = value;
  // The pair goes first, so that "a\r\nb" becomes "a b"; replacing the single characters first
  // would leave two spaces.
  flat.replace(QLatin1String("\r\n"), QLatin1String(" "));
  flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
  flat.replace(QLatin1Char('\r'), QLatin1Char(' '));
  std::printf("%s=%s\n", key, flat.toUtf8().constData());
}

void line(const char* key, long long value) { std::printf("%s=%lld\n", key, value); }

// Entry n of a list, or an empty text past its end: the printer's lists may differ in
// length.
QString at(const QStringList& list, std::size_t n)
{
  // The comparison is made unsigned, and the cast back to int is reached only for an n below the
  // list's size.
  return n < static_cast<std::size_t>(list.size()) ? list.at(static_cast<int>(n)) : QString();
}

QString at(const std::vector<int>& list, std::size_t n)
{
  return n < list.size() ? QString::number(list[n]) : QString();
}

// The USB form: the printer with this serial number among the attached ones, read by PJL.
int usbPrinterInfo(const QString& serial)
{
  PJLControl pjl;
  // Counted before the search, so that the refusal can tell a wrong serial number from no printer
  // at all.
  const std::size_t attached = pjl.getAllTarvelPrinter().size();
  const CommunicationInterface<Communication> printer = pjl.getSelectPrinter(serial);
  if (!printer.hasTransport()) {
    std::fprintf(stderr, "slicejob: no USB printer with serial number %s is attached (%zu of the maker's printers found)\n",
                 serial.toUtf8().constData(), attached);
    // The command line was well formed, so this is status 1; status 2 would make the driver show
    // its usage.
    return 1;
  }
  ModelMatchList matchList;
  matchList.setMatchList();
  const PrinterData record = pjl.getPrinterInfo(printer, &matchList);
  const QString security = pjl.getSecurityPrint(printer);
  line("connection", record.connectionType);
  line("address", record.address);
  line("name", record.printerName);
  line("model", pjl.getPrinterName(printer));
  line("model_folder", record.modelFolder);
  line("status", pjl.getStatus(printer));
  line("memory", pjl.getMemory(printer));
  line("security", SecurityPrint::isOn(security, nullptr) ? QStringLiteral("on") : QStringLiteral("off"));
  const QList<CartData> cartridges = pjl.getFilaInfoList(printer);
  line("open_material", Profile::machineProfile.open_material_detected ? QStringLiteral("yes") : QStringLiteral("no"));
  line("cartridges", static_cast<long long>(cartridges.size()));
  for (int n = 0; n < cartridges.size(); ++n) {
    // Cartridges are numbered from 0, giving keys such as cartridge0_material. Each joined key is
    // a temporary that lives until its call to line returns, so the pointer stays good for the
    // printing.
    const QByteArray prefix = "cartridge" + QByteArray::number(n) + "_";
    line((prefix + "material").constData(), cartridges.at(n).material);
    line((prefix + "color").constData(), cartridges.at(n).color);
    line((prefix + "length").constData(), cartridges.at(n).totalLength);
    line((prefix + "used").constData(), cartridges.at(n).usedLength);
  }
  std::fflush(stdout);
  return 0;
}

}  // namespace

int printerInfoCommand(const QStringList& args)
{
  // The program and the command name are args 0 and 1, so an address makes three arguments and
  // --usb with its serial number four.
  if (args.size() == 4 && args.at(2) == QLatin1String("--usb")) return usbPrinterInfo(args.at(3));
  if (args.size() != 3) return 2;
  const QString ip = args.at(2);
  if (!NetworkConnection::isIPv4Address(ip)) {
    std::fprintf(stderr, "slicejob: %s is not an IPv4 address\n", ip.toUtf8().constData());
    return 1;
  }
  NetworkControl control;
  const QString vendor = control.getVendor(ip);
  // The connection is tried only when no vendor came back. A printer that gives no vendor but
  // accepts the connection is still reported.
  if (vendor.isEmpty() && !NetworkConnection().checkConnection(ip, 1000)) {
    std::fprintf(stderr, "slicejob: the printer at %s cannot be reached (no SNMP answer, port 9100 closed)\n",
                 ip.toUtf8().constData());
    return 1;
  }

  ModelMatchList matchList;
  matchList.setMatchList();
  const QString security = control.getSecurityPrint(ip);
  line("address", ip);
  line("vendor_check", control.checkTarvelMachine(ip) ? QStringLiteral("yes") : QStringLiteral("no"));
  line("name", control.getUserPrinterName(ip));
  line("model", control.getPrinterName(ip));
  line("model_folder", control.getModel(ip, &matchList));
  line("status", control.getStatus(ip));
  line("memory", control.getMemory(ip));
  line("security", SecurityPrint::isOn(security, nullptr) ? QStringLiteral("on") : QStringLiteral("off"));

  const QStringList materials = control.getFilaMaterialList(ip);
  const QStringList colors = control.getFilaColorList(ip);
  const std::vector<int> lengths = control.getFilaLengthList(ip);
  const std::vector<int> used = control.getFilaUsedList(ip);
  line("open_material", Profile::machineProfile.open_material_detected ? QStringLiteral("yes") : QStringLiteral("no"));
  // The longest list sets the count, so no entry is dropped. With 4 materials, 4 colors and 3
  // lengths the count is at least 4, and cartridge3_length is printed with an empty value.
  const std::size_t count = std::max({static_cast<std::size_t>(materials.size()),
                                      static_cast<std::size_t>(colors.size()), lengths.size(), used.size()});
  line("cartridges", static_cast<long long>(count));
  for (std::size_t n = 0; n < count; ++n) {
    const QByteArray prefix = "cartridge" + QByteArray::number(static_cast<qulonglong>(n)) + "_";
    line((prefix + "material").constData(), at(materials, n));
    line((prefix + "color").constData(), at(colors, n));
    line((prefix + "length").constData(), at(lengths, n));
    line((prefix + "used").constData(), at(used, n));
  }
  std::fflush(stdout);
  return 0;
}
