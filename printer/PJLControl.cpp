/*
 * Puts questions to USB printers as PJL inquiries and turns the replies into records, lists and
 * defaults. A scan by id pair yields handles, and a printer is picked by asking each handle for
 * its serial. Every question goes through the single-variable getPJLValue, which writes one
 * inquiry and reads until its own answer arrives, so two threads asking over one handle could take
 * each other's replies. Failure comes back as empty text, which many readers replace with a
 * default. Per-cartridge answers are ":"-separated texts matched by position. The object keeps
 * just the id pairs, but getFilaInfoList also writes a flag in the shared machine profile.
 */
#include "printer/PJLControl.h"

#include "common/CommonDef.h"
#include "common/Diagnostics.h"
#include "common/Logger.h"
#include "printer/FilamentRemains.h"
#include "printer/NetworkControl.h"
#include "printer/PJLCommandHandler.h"
#include "printer/PrinterText.h"
#include "printer/UsbDeviceProvider.h"
#include "profile/Profile.h"

#include <QByteArray>

#include <algorithm>

namespace {

using Handle = CommunicationInterface<Communication>;

// The printer's own way of saying that it has no value; most readers below treat it like an empty
// answer.
const QString notAvailable = QStringLiteral("NA");
const QString firstDefaultColor = QStringLiteral("230,240,50");
const QString otherDefaultColor = QStringLiteral("255,148,53");
// Not a displayable colour, since 999 lies outside 0 to 255: it marks open material and is
// replaced by a default before a colour is handed out.
const QString openMaterialColor = QStringLiteral("999,999,999");
const QString black = QStringLiteral("0,0,0");
// Handed out in place of a reported "0,0,0".
const QString visibleBlack = QStringLiteral("30,30,30");

// Universal Exit Language: puts the printer into PJL, and leaves it again.
const QByteArray exitLanguage = QByteArrayLiteral("\x1B%-12345X");

// For "TLI" the text between the two exit sequences is "@PJL", a newline, " @PJL INQUIRE TLI", a
// newline and a space.
QByteArray inquiry(const QString& variable)
{
  return exitLanguage + "@PJL\n @PJL INQUIRE " + variable.toUtf8() + "\n " + exitLanguage;
}

// Entry n of a ":"-separated answer, or an empty text past its end.
QString entry(const QStringList& list, int n) { return n < list.size() ? list.at(n) : QString(); }

QString defaultColor(int position) { return position == 0 ? firstDefaultColor : otherDefaultColor; }

}  // namespace

// The order of the pairs matters: it sets the order of the scan, and so which printer
// getSelectPrinter asks first.
PJLControl::PJLControl() : printerIds{{0x2E7C, 0x61B5}, {0x2E7C, 0x61C8}} {}

std::vector<Handle> PJLControl::getAllTarvelPrinter(bool)
{
  std::vector<Handle> printers;
  for (const auto& [vendorId, productId] : printerIds) {
    std::vector<Handle> found = GetAllCommunicationInterface(vendorId, productId);
    for (Handle& handle : found) {
      // Handles without transport are dropped here, so callers of the scan can ask each result at
      // once. Moving is fine because found is discarded after this pass.
      if (handle.hasTransport()) printers.push_back(std::move(handle));
    }
  }
  return printers;
}

Handle PJLControl::getSelectPrinter(QString serial, bool)
{
  // Each candidate costs a full USB inquiry for its serial, so the search stops at the first
  // match. The match is returned as a copy, because the list of handles lives only as long as the
  // loop.
  for (const Handle& printer : getAllTarvelPrinter()) {
    if (getSerial(printer) == serial) return printer;
  }
  return Handle();
}

// Writes the inquiry once, then reads replies until one parses as the value of variable. A reply
// that names another command is a leftover from an earlier inquiry and is skipped; a reply that
// names none ends the attempt. A missing transport, a failed write, an empty read and a
// CommonDef::Excpetion all give an empty text, so callers cannot tell them apart.
QString PJLControl::getPJLValue(Handle transport, QString variable)
{
  if (!transport.hasTransport()) return QString();
  try {
    const QByteArray request = inquiry(variable);
    // One byte beyond the room a read may fill, so that the reply always ends in a zero
    // at its received count, whatever the printer sent.
    std::vector<char> buffer(receiveCapacity + 1, '\0');
    if (!transport->WriteDataToPrinter(request.constData(), request.size())) {
      Logger::GetInstance() << "Write on USB failed failed\n";
      return QString();
    }
    const PJLCommandHandler& handler = PJLCommandHandler::GetPJLCommandHanlder();
    for (int stale = 0;; ++stale) {
      // Set afresh for each read, because the call receives the pointer's address and could change
      // it. The returned count is capped at receiveCapacity so that the terminating zero below
      // stays inside the buffer.
      char* room = buffer.data();
      const int received = std::min(transport->ReadDataFromPrinter(&room, receiveCapacity), receiveCapacity);
      if (received < 1) {
        Logger::GetInstance() << "PJLControl::getPJLValue--> Reattach the USB cable\n";
        return QString();
      }
      buffer[static_cast<std::size_t>(received)] = '\0';
      // Built with an explicit length, so a zero byte inside the reply does not cut it short.
      const std::string reply(buffer.data(), static_cast<std::size_t>(received));
      const std::string value = handler.ParsePJL(reply, received, variable);
      if (!value.empty()) return PrinterText::answer(QByteArray::fromStdString(value));
      const std::string other = handler.FindCommandofResponse(reply);
      // The counter starts at 0 and the test follows the read, so with maxStaleReplies at 32 the
      // 33rd foreign reply is the one that gives up.
      if (other.empty() || stale >= maxStaleReplies) return QString();
      Logger::GetInstance() << "Command sent for = " << variable.toStdString()
                            << ": but response from printer = " << other << std::endl;
    }
  } catch (const CommonDef::Excpetion& failure) {
    Logger::GetInstance() << "PJLControl::getPJLValue--> exception received = " << failure.GetMessage() << std::endl;
  }
  return QString();
}

// Each name is a separate write and read. A failed inquiry still adds an empty entry, which is why
// callers may index the result with at() without checking its size.
QStringList PJLControl::getPJLValue(Handle transport, QStringList variables)
{
  QStringList answers;
  answers.reserve(variables.size());
  for (const QString& variable : variables) answers << getPJLValue(transport, variable);
  return answers;
}

QString PJLControl::getSerial(Handle transport) { return getPJLValue(transport, QStringLiteral("SERIAL")); }

PrinterData PJLControl::getPrinterInfo(Handle transport, ModelMatchList* matchList)
{
  const QStringList answers =
      getPJLValue(transport, QStringList{QStringLiteral("SERIAL"), QStringLiteral("MECHNAME"), QStringLiteral("TLI")});
  PrinterData printer;
  printer.connectionType = QStringLiteral("USB");
  // The serial serves as the address because getSelectPrinter finds the printer again by it.
  printer.address = answers.at(0);
  printer.modelFolder = getTLIModel(answers.at(2), matchList);
  printer.printerName = PrinterText::boundedName(answers.at(1).isEmpty() ? answers.at(2) : answers.at(1));
  return printer;
}

QString PJLControl::getStatus(Handle transport)
{
  return statusOfOnlineAnswer(getPJLValue(transport, QStringLiteral("PRINTONLINE")));
}

// The comparison is exact and case-sensitive: "Y" gives "3", "N" and an empty text give "2", while
// "y" comes back as "y".
QString PJLControl::statusOfOnlineAnswer(const QString& online)
{
  if (online == QLatin1String("Y")) return QStringLiteral("3");
  if (online.isEmpty() || online == QLatin1String("N")) return QStringLiteral("2");
  return online;
}

int PJLControl::getMemory(Handle transport)
{
  const QString answer = getMemoryAnswer(transport);
  // An absent answer reads as ample memory, so it does not look like a full printer. Text that is
  // present but not a number gives 0 through toInt().
  return answer.isEmpty() || answer == notAvailable ? 99999999 : answer.toInt();
}

QString PJLControl::getMemoryAnswer(Handle transport) { return getPJLValue(transport, QStringLiteral("MEMSTATUS")); }

QString PJLControl::getSecurityPrint(Handle transport)
{
  const QString answer = getPJLValue(transport, QStringLiteral("SECURITYPRINT"));
  return answer.isEmpty() || answer == notAvailable ? QStringLiteral("0,0000") : answer;
}

// Splitting an empty answer gives one empty entry, so a silent printer yields one figure computed
// from 0 and 0, not an empty list. With lengths "500:500" and used "100:200:50" the third entry is
// 0, because no length matches it.
std::vector<int> PJLControl::getFilaRemainsList(Handle transport)
{
  const QStringList answers =
      getPJLValue(transport, QStringList{QStringLiteral("FILALENGTH"), QStringLiteral("FILAUSED")});
  const QStringList lengths = answers.at(0).split(QLatin1Char(':'));
  const QStringList used = answers.at(1).split(QLatin1Char(':'));
  std::vector<int> remains;
  remains.reserve(static_cast<std::size_t>(used.size()));
  for (int n = 0; n < used.size(); ++n)
    remains.push_back(n < lengths.size() ? filamentRemains(lengths.at(n).toInt(), used.at(n).toInt()) : 0);
  return remains;
}

// The material answer decides how many records there are; the other three lists are read by index
// and may be shorter. A silent printer therefore still gives one record, with no material
// information, the first default colour and lengths of 0.
QList<CartData> PJLControl::getFilaInfoList(Handle transport)
{
  const QStringList answers =
      getPJLValue(transport, QStringList{QStringLiteral("FILAMATERIAL"), QStringLiteral("FILACOLOR"),
                                         QStringLiteral("FILAUSED"), QStringLiteral("FILALENGTH")});
  const QStringList materials = answers.at(0).split(QLatin1Char(':'));
  const QStringList colors = answers.at(1).split(QLatin1Char(':'));
  const QStringList used = answers.at(2).split(QLatin1Char(':'));
  const QStringList lengths = answers.at(3).split(QLatin1Char(':'));

  bool openMaterial = false;
  // Looks through all reported colours, even those past the last material. The flag is assigned
  // afterwards whatever the outcome, so a printer without open material clears what an earlier one
  // set.
  for (const QString& color : colors) {
    diagnostic(lcPrinter(), "l_color.at(j):%s\n", color.toUtf8().constData());
    openMaterial = openMaterial || color == openMaterialColor;
  }
  Profile::machineProfile.open_material_detected = openMaterial;

  QList<CartData> cartridges;
  cartridges.reserve(materials.size());
  for (int n = 0; n < materials.size(); ++n) {
    CartData cartridge;
    const QString& material = materials.at(n);
    cartridge.material = material.isEmpty() || material == notAvailable ? QLatin1String(CartData::noInfo) : material;
    const QString color = entry(colors, n);
    // Black is tested first, then the marker and malformed text, so only a checked colour is
    // passed on unchanged. At position 1, "999,999,999" becomes "255,148,53".
    if (color == black)
      cartridge.color = visibleBlack;
    else if (color == openMaterialColor || !CartridgeInfo::isColorText(color))
      cartridge.color = defaultColor(n);
    else
      cartridge.color = color;
    cartridge.usedLength = entry(used, n).toInt();
    cartridge.totalLength = entry(lengths, n).toInt();
    cartridges << cartridge;
  }
  return cartridges;
}

bool PJLControl::setFilaInfoList(Handle transport)
{
  return CartridgeInfo::fillFromPrinter(getFilaInfoList(transport), false, CartridgeInfo::ExtraCartridges::Refuse);
}

QString PJLControl::getUserPrinterName(Handle transport)
{
  const QString name = getPJLValue(transport, QStringLiteral("MECHNAME"));
  // The model code is asked for only when the name is empty, which saves an inquiry for named
  // printers.
  return PrinterText::boundedName(name.isEmpty() ? getPJLValue(transport, QStringLiteral("TLI")) : name);
}

// The whole answer is converted as one number: "500" gives 500, while a list such as "500:500"
// gives 0.
int PJLControl::getFilaLength(Handle transport) { return getPJLValue(transport, QStringLiteral("FILALENGTH")).toInt(); }

int PJLControl::getFilaUsed(Handle transport) { return getPJLValue(transport, QStringLiteral("FILAUSED")).toInt(); }

QString PJLControl::getFilaMaterial(Handle transport)
{
  const QString answer = getPJLValue(transport, QStringLiteral("FILAMATERIAL"));
  // Only "NA" is replaced; an empty answer stays empty, so a caller can still tell silence from no
  // material.
  return answer == notAvailable ? QStringLiteral("None") : answer;
}

QString PJLControl::getFilaColor(Handle transport)
{
  const QString answer = getPJLValue(transport, QStringLiteral("FILACOLOR"));
  if (answer == black) return visibleBlack;
  // The marker is excluded separately from the format check, and position 0's default stands in
  // for either kind of rejected answer.
  return CartridgeInfo::isColorText(answer) && answer != openMaterialColor ? answer : firstDefaultColor;
}

QString PJLControl::getPrinterName(Handle transport) { return getPJLValue(transport, QStringLiteral("TLI")); }

QString PJLControl::getModel(Handle transport, ModelMatchList* matchList)
{
  return getTLIModel(getPrinterName(transport), matchList);
}

QString PJLControl::getTLIModel(QString modelName, ModelMatchList* matchList)
{
  // Both roads map a printer's model name to its folder alike.
  return NetworkControl().getTLIModel(modelName, matchList);
}

int PJLControl::getFilaRemains(Handle transport)
{
  // Kept in a local so that the length is asked before the used figure; as two arguments of one
  // call, the order of the inquiries would be unspecified.
  const int length = getFilaLength(transport);
  return filamentRemains(length, getFilaUsed(transport));
}

QStringList PJLControl::getFilaMaterialList(Handle transport)
{
  QStringList materials = getPJLValue(transport, QStringLiteral("FILAMATERIAL")).split(QLatin1Char(':'));
  for (QString& material : materials) {
    if (material == notAvailable) material = QStringLiteral("None");
  }
  return materials;
}

QStringList PJLControl::getZOffsetList(Handle transport)
{
  // An empty answer splits into one empty entry, so a silent printer gives a list holding a single
  // "0".
  QStringList offsets = getPJLValue(transport, QStringLiteral("NZOFFSET")).split(QLatin1Char(':'));
  for (QString& offset : offsets) {
    if (offset.isEmpty() || offset == notAvailable) offset = QStringLiteral("0");
  }
  return offsets;
}

// Copies what stands between each '\n' after the echo and the next '\r'. For "TLI" the echo is 16
// bytes, so "@PJL INQUIRE TLI\r\nABC\r\n\f" has count 24 and end 23, and gives "ABC". Several
// lines are joined without a separator.
QString PJLControl::ParsePJL(char* reply, int count, QString variable)
{
  const QByteArray echo = "@PJL INQUIRE " + variable.toUtf8();
  if (!reply || count < 2 || echo.size() < 2) return QString();
  bool echoed = false;
  for (int i = 0; i < echo.size() - 1 && i < count; ++i) echoed = echoed || reply[i] == echo.at(i);
  if (!echoed) return QString();
  // The last received byte is left out, as the printer ends its reply with a form feed.
  const int end = count - 1;
  QByteArray lines;
  for (int at = echo.size(); at < end; ++at) {
    if (reply[at] != '\n') continue;
    int next = at + 1;
    while (next < end && reply[next] != '\r') lines += reply[next++];
    // The loop's own increment then resumes at next, the '\r' or the end.
    at = next - 1;
  }
  return QString::fromUtf8(lines);
}
