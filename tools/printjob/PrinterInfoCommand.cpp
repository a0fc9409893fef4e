#include "tools/printjob/PrinterInfoCommand.h"

#include "printer/NetworkConnection.h"
#include "printer/NetworkControl.h"
#include "printer/PJLControl.h"
#include "printer/PrinterData.h"
#include "printer/SecurityPrint.h"
#include "profile/ModelMatchList.h"
#include "profile/Profile.h"
#include "profile/ProfileControl.h"
#include "tools/slicejob/DriverSetup.h"

#include <algorithm>
#include <cstdio>

namespace {

// One key=value line; a printer's text cannot start a line of its own.
void line(const char* key, const QString& value)
{
  QString flat = value;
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
  return n < static_cast<std::size_t>(list.size()) ? list.at(static_cast<int>(n)) : QString();
}

const QString unknown = QStringLiteral("unknown");

// A figure the printer gave as a whole number; unknown for an empty or garbled answer,
// never the stand-in the program uses inside.
QString figure(const QString& answer)
{
  bool isNumber = false;
  const int value = answer.trimmed().toInt(&isNumber);
  return isNumber ? QString::number(value) : unknown;
}

// A text the printer gave; unknown when it gave an empty one.
QString given(const QString& text) { return text.isEmpty() ? unknown : text; }

// The folder a printer's model leads to; unknown when it leads to none.
QString modelFolder(const QString& folder)
{
  return folder.isEmpty() || !ProfileControl::isInstalledModel(folder) ? unknown : folder;
}

// The USB form: the printer with this serial number among the attached ones, read by PJL.
int usbPrinterInfo(const QString& serial)
{
  PJLControl pjl;
  const std::size_t attached = pjl.getAllTarvelPrinter().size();
  const CommunicationInterface<Communication> printer = pjl.getSelectPrinter(serial);
  if (!printer.hasTransport()) {
    std::fprintf(stderr,
                 "printjob: no USB printer with serial number %s is attached (%zu of the maker's printers found)\n",
                 serial.toUtf8().constData(), attached);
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
  line("model_folder", modelFolder(record.modelFolder));
  line("status", pjl.getStatus(printer));
  line("memory", figure(pjl.getMemoryAnswer(printer)));
  line("security", SecurityPrint::isOn(security, nullptr) ? QStringLiteral("on") : QStringLiteral("off"));
  const QList<CartData> cartridges = pjl.getFilaInfoList(printer);
  line("open_material", Profile::machineProfile.open_material_detected ? QStringLiteral("yes") : QStringLiteral("no"));
  line("cartridges", static_cast<long long>(cartridges.size()));
  for (int n = 0; n < cartridges.size(); ++n) {
    const QByteArray prefix = "cartridge" + QByteArray::number(n) + "_";
    line((prefix + "material").constData(), cartridges.at(n).material);
    line((prefix + "color").constData(), cartridges.at(n).color);
    line((prefix + "length").constData(), cartridges.at(n).totalLength);
    line((prefix + "used").constData(), cartridges.at(n).usedLength);
  }
  return standardOutputWritten() ? 0 : 1;
}

}  // namespace

int printerInfoCommand(const QStringList& args)
{
  // An argument error says why before the usage (status 2).
  const auto refused = [](const QString& reason) {
    refuseCommandLine(reason);
    return 2;
  };
  if (!takesOnlyOptions(args, {QStringLiteral("--usb")})) return 2;
  if (args.size() == 4 && args.at(2) == QLatin1String("--usb")) return usbPrinterInfo(args.at(3));
  if (args.size() < 3) return refused(QStringLiteral("no printer is given (ADDRESS or --usb SERIAL)"));
  if (args.at(2) == QLatin1String("--usb"))
    return refused(args.size() == 3 ? QStringLiteral("--usb needs a value")
                                    : QStringLiteral("--usb takes one serial number"));
  if (args.size() != 3) return refused(QStringLiteral("printer-info takes one printer"));
  const QString ip = args.at(2);
  if (!NetworkConnection::isIPv4Address(ip)) {
    std::fprintf(stderr, "printjob: %s is not an IPv4 address\n", ip.toUtf8().constData());
    return 1;
  }
  NetworkControl control;
  const QString vendor = control.getVendor(ip);
  if (vendor.isEmpty() && !NetworkConnection().checkConnection(ip, 1000)) {
    std::fprintf(stderr, "printjob: the printer at %s cannot be reached (no SNMP answer, port 9100 closed)\n",
                 ip.toUtf8().constData());
    return 1;
  }

  ModelMatchList matchList;
  matchList.setMatchList();
  // A value the printer did not give is shown as unknown, never as the default that
  // stands in for it inside the program.
  const auto asked = [&control](auto read, bool* answered) {
    const int before = control.answersReceived();
    auto value = read();
    *answered = control.answersReceived() != before;
    return value;
  };
  bool answered = false;
  const auto report = [&](const char* key, auto read) {
    const auto value = asked(read, &answered);
    if (answered)
      line(key, value);
    else
      line(key, unknown);
  };
  const auto yesNo = [](bool yes) { return yes ? QStringLiteral("yes") : QStringLiteral("no"); };
  line("address", ip);
  report("vendor_check", [&] { return yesNo(control.checkTarvelMachine(ip)); });
  report("name", [&] { return given(control.getUserPrinterName(ip)); });
  report("model", [&] { return given(control.getPrinterName(ip)); });
  report("model_folder", [&] { return modelFolder(control.getModel(ip, &matchList)); });
  report("status", [&] { return given(control.getStatusAnswer(ip)); });
  report("memory", [&] { return figure(control.getMemoryAnswer(ip)); });
  report("security", [&] {
    return SecurityPrint::isOn(control.getSecurityPrint(ip), nullptr) ? QStringLiteral("on") : QStringLiteral("off");
  });

  bool materialsKnown = false;
  bool colorsKnown = false;
  bool lengthsKnown = false;
  bool usedKnown = false;
  const QStringList materials = asked([&] { return control.getFilaMaterialList(ip); }, &materialsKnown);
  const QStringList colors = asked([&] { return control.getFilaColorList(ip); }, &colorsKnown);
  const QStringList lengths = asked([&] { return control.getFilaLengthAnswers(ip); }, &lengthsKnown);
  const QStringList used = asked([&] { return control.getFilaUsedAnswers(ip); }, &usedKnown);
  line("open_material", colorsKnown ? yesNo(Profile::machineProfile.open_material_detected) : unknown);
  // A list the printer did not give stands for no cartridge at all.
  const std::size_t count = std::max({materialsKnown ? static_cast<std::size_t>(materials.size()) : 0,
                                      colorsKnown ? static_cast<std::size_t>(colors.size()) : 0,
                                      lengthsKnown ? static_cast<std::size_t>(lengths.size()) : 0,
                                      usedKnown ? static_cast<std::size_t>(used.size()) : 0});
  if (count == 0)
    line("cartridges", unknown);
  else
    line("cartridges", static_cast<long long>(count));
  for (std::size_t n = 0; n < count; ++n) {
    const QByteArray prefix = "cartridge" + QByteArray::number(static_cast<qulonglong>(n)) + "_";
    line((prefix + "material").constData(), materialsKnown ? given(at(materials, n)) : unknown);
    line((prefix + "color").constData(), colorsKnown ? at(colors, n) : unknown);
    line((prefix + "length").constData(), lengthsKnown ? figure(at(lengths, n)) : unknown);
    line((prefix + "used").constData(), usedKnown ? figure(at(used, n)) : unknown);
  }
  // The report is what the command makes: one that could not be written is no success.
  if (!standardOutputWritten()) return 1;
  // One question unanswered in its whole time: the printer was asked nothing more.
  if (control.notAnswering(ip)) {
    std::fprintf(stderr,
                 "printjob: the printer at %s does not answer SNMP questions; the values it did not give are "
                 "unknown\n",
                 ip.toUtf8().constData());
    return 1;
  }
  if (control.answersReceived() == 0) {
    std::fprintf(stderr, "printjob: the printer at %s answered no SNMP question; every value is unknown\n",
                 ip.toUtf8().constData());
    return 1;
  }
  return 0;
}
