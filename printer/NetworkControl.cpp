/*
 * Turns single SNMP GETs to a printer into names, states and cartridge lists, with defaults for
 * many of the answers that may be missing. The getters send their queries through ask(), which
 * adds the configured community, to getSnmpValue(), where the query is run, logged and its ending
 * recorded. That method keeps the state carried from one call to the next: last, answers and
 * silentPeer. An empty text is the signal on which getters turn to a second object or a default.
 * Cartridge lists are split at colons, and getFilaColorList() also writes a flag in
 * Profile::machineProfile.
 */
#include "printer/NetworkControl.h"

#include "common/Diagnostics.h"
#include "common/Logger.h"
#include "common/Utilities.h"
#include "printer/FilamentRemains.h"
#include "printer/NetworkConnection.h"
#include "printer/PrinterText.h"
#include "printer/SNMPMultiThread.h"
#include "printer/SnmpSettings.h"
#include "profile/ModelMatchList.h"
#include "profile/Profile.h"

#include <QRegularExpression>

namespace {

// Each identifier carries its instance, as a GET needs: .0 for a single object, a row index such
// as .1 for a table entry.
const char sysDescr[] = "1.3.6.1.2.1.1.1.0";
const char sysName[] = "1.3.6.1.2.1.1.5.0";
const char hrDeviceDescr[] = "1.3.6.1.2.1.25.3.2.1.3.1";
const char hrPrinterStatus[] = "1.3.6.1.2.1.25.3.5.1.1.1";
const char prtGeneralPrinterName[] = "1.3.6.1.2.1.43.5.1.1.16.1";
// From here on the objects lie under 1.3.6.1.4.1, the branch for makers' own objects, so another
// make of device need not know them.
const char freeMemory[] = "1.3.6.1.4.1.48213.1.1.7.0";
const char category[] = "1.3.6.1.4.1.48213.1.1.8.0";
const char status[] = "1.3.6.1.4.1.48213.1.1.9.0";
const char cartridgeColors[] = "1.3.6.1.4.1.48213.3.1.0";
const char cartridgeLengths[] = "1.3.6.1.4.1.48213.3.2.0";
const char cartridgeUsed[] = "1.3.6.1.4.1.48213.3.3.0";
const char cartridgeMaterials[] = "1.3.6.1.4.1.48213.3.4.0";
const char zOffsets[] = "1.3.6.1.4.1.48213.4.2.0";
const char securityPrint[] = "1.3.6.1.4.1.48213.10.1.0";

const QString notAvailable = QStringLiteral("NA");
const QString firstDefaultColor = QStringLiteral("230,240,50");
const QString otherDefaultColor = QStringLiteral("255,148,53");
// Each part is above 255, so this marker cannot pass isRgb() and ends up replaced by a default
// colour.
const QString openMaterialColor = QStringLiteral("999,999,999");
const QString black = QStringLiteral("0,0,0");
const QString visibleBlack = QStringLiteral("30,30,30");

// Whole numbers of a ":"-separated list; empty and non-numeric entries read as 0.
std::vector<int> numberList(const QStringList& entries)
{
  std::vector<int> numbers;
  // No entry is dropped, because the position is the cartridge number: "120:NA:80" gives 120, 0,
  // 80. An empty answer splits into one empty entry and gives a single 0.
  for (const QString& entry : entries) numbers.push_back(entry.toInt());
  return numbers;
}

// A colour the program can use: three whole numbers from 0 to 255 joined by commas.
bool isRgb(const QString& text)
{
  static const QRegularExpression rgb(QStringLiteral("^([0-9]{1,3}),([0-9]{1,3}),([0-9]{1,3})$"));
  const QRegularExpressionMatch match = rgb.match(text);
  if (!match.hasMatch()) return false;
  // The pattern alone admits parts up to 999, so each is checked as well: "255,148,53" passes,
  // "256,0,0" does not.
  for (int i = 1; i <= 3; ++i) {
    if (match.captured(i).toInt() > 255) return false;
  }
  return true;
}

// What the log shows of a query's end: the answer, or how it ended without one.
std::string logged(SnmpReply reply, const QString& answer)
{
  switch (reply) {
    case SnmpReply::Value:
      return Utilities::OneLine(answer);
    case SnmpReply::NoSuchObject:
      return "<no such object>";
    case SnmpReply::Error:
      return "<error status>";
    case SnmpReply::Silent:
      return "<no answer>";
    case SnmpReply::Abandoned:
      return "<abandoned>";
    // No query ended, for instance because the text was no IPv4 address; the outcome in the log
    // line is then empty.
    case SnmpReply::None:
      break;
  }
  return std::string();
}

}  // namespace

NetworkControl::NetworkControl()
    : expectedVendor(QStringLiteral("TARVEL")), expectedCategory(QStringLiteral("3D Machine"))
{
}

QString NetworkControl::getSnmpValue(const QString& ip, const QString& oid, const QString& community)
{
  QString result;
  // This answer holds the password digest, so its value is kept out of the log; a query that ends
  // without a value is logged as usual.
  const bool secret = oid == QLatin1String(securityPrint);
  const auto logLine = [&](const std::string& outcome) {
    Logger::GetInstance() << ">>> control::getSnmpValue() - " << Utilities::OneLine(ip) << ", "
                          << Utilities::OneLine(oid) << ", " << outcome << std::endl;
  };
  // Cleared first, so that lastReply() cannot report the previous query's ending when this one is
  // never sent.
  last = SnmpReply::None;
  if (abandoned()) {
    last = SnmpReply::Abandoned;
    return result;
  }
  // Recorded as Silent although nothing is sent, so lastReply() tells the caller the same as after
  // the query that timed out.
  if (notAnswering(ip)) {
    last = SnmpReply::Silent;
    logLine("<not asked: the printer did not answer before>");
    return result;
  }
  try {
    if (NetworkConnection::isIPv4Address(ip)) {
      const SnmpSettings settings = SnmpSettings::read();
      SNMPMultiThread query(ip.toUtf8().toStdString(), community.toUtf8().toStdString());
      // Timing and stop flag have to be set before execute() runs the query.
      query.setTiming(settings.timeoutMs, settings.retries);
      query.setAbandon(abandon);
      query.execute(oid.toUtf8().toStdString());
      last = query.reply();
      if (last == SnmpReply::Value) {
        // The size is passed along, so a zero byte inside the answer does not cut it short.
        const std::string& bytes = query.getResponse();
        result = PrinterText::answer(QByteArray(bytes.data(), static_cast<int>(bytes.size())));
        // Counted once the text has been made, and also when that text is empty, so a getter's
        // default can be told from an empty answer.
        ++answers;
      }
      // Only silence bars further questions; an error status or a missing object still shows a
      // printer that answers. One address is held, so a second silent printer replaces the first.
      if (last == SnmpReply::Silent) silentPeer = ip;
    }
    logLine(secret && last == SnmpReply::Value ? std::string("<redacted>") : logged(last, result));
  } catch (...) {
    // The exception stops here and the caller gets whatever result holds, empty unless the text
    // was already made, so the getters fall back as they do for a missing answer.
    logLine("exception received");
  }
  return result;
}

QString NetworkControl::getSnmp(QString ip, QString community, QString oid, int)
{
  return getSnmpValue(ip, oid, community);
}

QString NetworkControl::ask(const QString& ip, const char* oid)
{
  return getSnmpValue(ip, QString::fromLatin1(oid), SnmpSettings::read().community);
}

bool NetworkControl::checkTarvelMachine(QString ip)
{
  Logger::GetInstance() << ">>> control::checkTarvelMachine() - " << Utilities::OneLine(ip) << std::endl;
  // A silent printer gives an empty vendor, which differs from the expected one, so it is refused
  // here without a category query.
  if (getVendor(ip) != expectedVendor) return false;
  return getCategory(ip) == expectedCategory;
}

QString NetworkControl::getVendor(QString ip) { return ask(ip, sysDescr); }

QString NetworkControl::getCategory(QString ip)
{
  const QString answer = ask(ip, hrDeviceDescr);
  // After a silent first query the second returns at once, through the silentPeer check, instead
  // of waiting again.
  return answer.isEmpty() ? ask(ip, category) : answer;
}

QString NetworkControl::getUserPrinterName(QString ip)
{
  const QString name = ask(ip, sysName);
  if (!name.isEmpty() && name != QLatin1String("DEFAULT_PRODUCT_STRING")) return PrinterText::boundedName(name);
  return getPrinterName(ip);
}

// The printer list keeps no longer name; a longer one would make the whole list unreadable.
QString NetworkControl::getPrinterName(QString ip) { return PrinterText::boundedName(ask(ip, prtGeneralPrinterName)); }

QString NetworkControl::getModel(QString ip, ModelMatchList* matchList)
{
  // The answer is matched uncut, since a name shortened as in getPrinterName() could miss its
  // pair.
  return getTLIModel(ask(ip, prtGeneralPrinterName), matchList);
}

QString NetworkControl::getTLIModel(QString modelName, ModelMatchList* matchList)
{
  if (matchList) {
    for (const auto& [model, folder] : matchList->matchList) {
      if (model == modelName) return folder;
    }
  }
  return QStringLiteral("No Model");
}

QString NetworkControl::getStatus(QString ip)
{
  const QString answer = getStatusAnswer(ip);
  return answer.isEmpty() ? QStringLiteral("2") : answer;
}

QString NetworkControl::getStatusAnswer(QString ip)
{
  const QString answer = ask(ip, hrPrinterStatus);
  return answer.isEmpty() ? ask(ip, status) : answer;
}

int NetworkControl::getMemory(QString ip)
{
  const QString answer = getMemoryAnswer(ip);
  // Only an empty answer counts as unknown; a text that is no number reads as 0.
  return answer.isEmpty() ? 99999999 : answer.toInt();
}

QString NetworkControl::getMemoryAnswer(QString ip) { return ask(ip, freeMemory); }

QString NetworkControl::getSecurityPrint(QString ip)
{
  const QString answer = ask(ip, securityPrint);
  return answer.isEmpty() ? QStringLiteral("0,0000") : answer;
}

std::vector<int> NetworkControl::getFilaLengthList(QString ip) { return numberList(getFilaLengthAnswers(ip)); }

std::vector<int> NetworkControl::getFilaUsedList(QString ip) { return numberList(getFilaUsedAnswers(ip)); }

QStringList NetworkControl::getFilaLengthAnswers(QString ip)
{
  return ask(ip, cartridgeLengths).split(QLatin1Char(':'));
}

QStringList NetworkControl::getFilaUsedAnswers(QString ip) { return ask(ip, cartridgeUsed).split(QLatin1Char(':')); }

std::vector<int> NetworkControl::getFilaRemainsList(QString ip)
{
  const std::vector<int> lengths = getFilaLengthList(ip);
  const std::vector<int> used = getFilaUsedList(ip);
  // The result follows the length list: lengths 200, 150 with a single used figure 50 give 150, 0.
  // Surplus used entries are ignored.
  std::vector<int> remains;
  remains.reserve(lengths.size());
  // Without a used figure nothing is known to be left; claiming the full length could
  // let a job start that the cartridge cannot finish.
  for (std::size_t n = 0; n < lengths.size(); ++n)
    remains.push_back(n < used.size() ? filamentRemains(lengths[n], used[n]) : 0);
  return remains;
}

QStringList NetworkControl::getFilaMaterialList(QString ip)
{
  QStringList materials = ask(ip, cartridgeMaterials).split(QLatin1Char(':'));
  for (QString& material : materials) {
    if (material == notAvailable) material.clear();
  }
  return materials;
}

QStringList NetworkControl::getFilaColorList(QString ip)
{
  QStringList colors = ask(ip, cartridgeColors).split(QLatin1Char(':'));
  // Cleared before the loop, so that the flag describes this answer alone; it stays false when the
  // printer gives no colours.
  Profile::machineProfile.open_material_detected = false;
  for (int n = 0; n < colors.size(); ++n) {
    QString& color = colors[n];
    diagnostic(lcPrinter(), "rtn.at(i)%s\n", color.toUtf8().constData());
    // This test has to precede the replacement below, which overwrites the marker.
    // "0,0,0:999,999,999" sets the flag and returns "30,30,30" and "255,148,53".
    if (color == openMaterialColor) Profile::machineProfile.open_material_detected = true;
    if (color == black) {
      color = visibleBlack;
    } else if (!isRgb(color)) {
      color = n == 0 ? firstDefaultColor : otherDefaultColor;
    }
  }
  return colors;
}

// A list such as "120:80" is not a number as a whole, so toInt() gives 0.
int NetworkControl::getFilaLength(QString ip) { return ask(ip, cartridgeLengths).toInt(); }

int NetworkControl::getFilaUsed(QString ip) { return ask(ip, cartridgeUsed).toInt(); }

int NetworkControl::getFilaRemains(QString ip)
{
  const int length = getFilaLength(ip);
  return filamentRemains(length, getFilaUsed(ip));
}

QString NetworkControl::getFilaMaterial(QString ip)
{
  const QString answer = ask(ip, cartridgeMaterials);
  return answer == notAvailable ? QStringLiteral("None") : answer;
}

QString NetworkControl::getFilaColor(QString ip)
{
  const QString answer = ask(ip, cartridgeColors);
  // Black is tested first because it is a valid colour and would otherwise be returned unchanged.
  if (answer == black) return visibleBlack;
  return isRgb(answer) ? answer : firstDefaultColor;
}

QStringList NetworkControl::getZOffsetList(QString ip)
{
  QStringList offsets = ask(ip, zOffsets).split(QLatin1Char(':'));
  for (QString& offset : offsets) {
    // "NA:0.2" becomes "0", "0.2", and a missing answer gives a single "0".
    if (offset.isEmpty() || offset == notAvailable) offset = QStringLiteral("0");
  }
  return offsets;
}
