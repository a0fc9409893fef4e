// Feeds arbitrary bytes to the code that reads what a printer answers: PJL replies that a
// USB printer sends through the transport (the scripted printer of the tests stands in for
// the device), and SNMP variables as the network library hands them over. The first byte
// picks the road. For PJL the rest is split at NUL bytes into the replies the printer
// gives, one per read, to every inquiry. For SNMP the next byte picks the variable's type
// and the rest is its value (an octet string's bytes, a number's bytes in machine order);
// the value is then read as the program reads answers: as printer text, a printer name,
// the security-print flag and the online state. A crash, a sanitizer report or a result
// outside what the readers promise is a finding; keep the input as a row of the PJL, SNMP
// or printer-text tests in tests/printer/.
#include "common/Logger.h"
#include "common/PathFinder.h"
#include "printer/PJLCommandHandler.h"
#include "printer/PJLControl.h"
#include "printer/PrinterText.h"
#include "printer/SNMPMultiThread.h"
#include "printer/SecurityPrint.h"
#include "profile/CartridgeInfo.h"
#include "tests/printer/FakeUsbPrinter.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

// The types an answer's variable may have: those that carry a value and those that do not.
const u_char answerTypes[] = {ASN_OCTET_STR,     ASN_INTEGER,         ASN_COUNTER,      ASN_GAUGE,     ASN_TIMETICKS,
                              ASN_UINTEGER,      ASN_COUNTER64,       ASN_NULL,         ASN_IPADDRESS, ASN_OBJECT_ID,
                              SNMP_NOSUCHOBJECT, SNMP_NOSUCHINSTANCE, SNMP_ENDOFMIBVIEW};

// A number as valueOf gives it: decimal digits, a minus sign only where the type is signed.
bool isDecimal(const std::string& text, bool signedType)
{
  const std::size_t sign = signedType && !text.empty() && text[0] == '-' ? 1 : 0;
  return text.size() > sign && text.size() <= 20 &&
         std::all_of(text.begin() + long(sign), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether a character would steer a terminal or break a line: C0, DEL, C1 and the line
// and paragraph separators.
bool isControl(QChar c)
{
  const ushort u = c.unicode();
  return u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029;
}

// The answer's bytes as the program reads them. Text keeps every byte (nothing dropped),
// shows no control character (each replaced by one U+FFFD) and reads valid UTF-8 as UTF-8
// otherwise; a name never grows past the list's limit nor splits a character.
void readAsText(const QByteArray& bytes)
{
  const QString text = PrinterText::decode(bytes);
  if (text.isEmpty() != bytes.isEmpty() || text.size() > bytes.size()) std::abort();
  if (std::any_of(text.begin(), text.end(), isControl)) std::abort();
  const QString utf8 = QString::fromUtf8(bytes);
  if (utf8.toUtf8() == bytes) {
    if (text.size() != utf8.size()) std::abort();
    for (int i = 0; i < text.size(); ++i)
      if (text[i] != utf8[i] && !(isControl(utf8[i]) && text[i] == QChar(QChar::ReplacementCharacter))) std::abort();
  }
  const QString name = PrinterText::boundedName(text);
  if (name.size() > PrinterText::maxNameLength || !text.startsWith(name)) std::abort();
  if (name.size() < std::min(text.size(), PrinterText::maxNameLength) - 1) std::abort();
  if (name.size() < text.size() && !name.isEmpty() && name.back().isHighSurrogate()) std::abort();
  QString expected;
  if (SecurityPrint::isOn(text, &expected) && expected.size() >= text.size()) std::abort();
  if (PJLControl::statusOfOnlineAnswer(text).isEmpty()) std::abort();
}

void snmpRoad(const QByteArray& input)
{
  if (input.isEmpty()) return;
  const u_char type = answerTypes[std::uint8_t(input[0]) % (sizeof answerTypes / sizeof answerTypes[0])];
  const QByteArray bytes = input.mid(1);
  // A number's bytes fill a long (or counter64) from the lowest byte; the rest stays 0.
  long integer = 0;
  counter64 wide{0, 0};
  const oid name[] = {1, 3, 6, 1, 2, 1, 1, 5, 0};
  netsnmp_variable_list* list = nullptr;
  if (type == ASN_COUNTER64) {
    std::memcpy(&wide, bytes.constData(), std::min(std::size_t(bytes.size()), sizeof wide));
    snmp_varlist_add_variable(&list, name, OID_LENGTH(name), type, &wide, sizeof wide);
  } else if (type == ASN_INTEGER || type == ASN_COUNTER || type == ASN_GAUGE || type == ASN_TIMETICKS ||
             type == ASN_UINTEGER) {
    std::memcpy(&integer, bytes.constData(), std::min(std::size_t(bytes.size()), sizeof integer));
    snmp_varlist_add_variable(&list, name, OID_LENGTH(name), type, &integer, sizeof integer);
  } else {
    snmp_varlist_add_variable(&list, name, OID_LENGTH(name), type, bytes.constData(), std::size_t(bytes.size()));
  }
  // The library refuses a value that does not fit the type (an address of other than four
  // bytes): no answer.
  if (!list) return;
  std::string value = "untouched";
  const bool has = SNMPMultiThread::valueOf(*list, &value);
  snmp_free_varbind(list);
  if (type == ASN_OCTET_STR) {
    if (!has || value != bytes.toStdString()) std::abort();
  } else if (type == ASN_COUNTER64 || type == ASN_INTEGER || type == ASN_COUNTER || type == ASN_GAUGE ||
             type == ASN_TIMETICKS || type == ASN_UINTEGER) {
    if (!has || !isDecimal(value, type == ASN_INTEGER)) std::abort();
  } else if (has || value != "untouched") {
    std::abort();
  }
  if (has) readAsText(QByteArray::fromStdString(value));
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
