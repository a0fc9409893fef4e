#pragma once

#include "printer/SnmpReply.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <vector>

class ModelMatchList;

// Questions to a network printer over SNMP: is it one of the maker's 3D printers, its
// name, model, status, job memory, security-print setting and cartridges. Each getter
// asks one or two objects with one GET each, on the calling thread, and puts a fixed
// default in place of every answer the printer does not give. Nothing is reported as an
// error; a caller that must tell a silent printer from one that answered asks
// notAnswering() after the getter. The read community and the timing come from
// SnmpSettings.
//
// Texts are taken from the bytes the printer sent: UTF-8, any other byte as Latin-1
// (PrinterText::answer: line ends and blanks around a value dropped), shown as they
// came; an empty text is an answer like any other.
// Names (getUserPrinterName, getPrinterName) are cut to PrinterText::maxNameLength.
//
// A cancellable question from a window: run the getters on a worker thread with
// setAbandon(&flag); setting the flag (the user's Cancel, the window closing) ends the
// question under way within 50 ms and skips every later one, each getter then returning
// its default at once (check abandoned() before trusting a value).
class NetworkControl {
public:
  NetworkControl();

  // A caller that may be cancelled or stopped passes its flag: once it is set, a query
  // under way gives up within 50 ms and every later one is not asked at all, so each
  // getter returns its default at once. Null (the default) asks as usual.
  void setAbandon(const std::atomic<bool>* flag) { abandon = flag; }
  bool abandoned() const { return abandon && abandon->load(std::memory_order_acquire); }
  // How many queries of this object the printer has answered with a value so far: a
  // getter after which it is unchanged returned its default, not the printer's value.
  int answersReceived() const { return answers; }
  // True once a query of this object to ip got no answer in its whole time (the time-out
  // and every resend). A printer that stays silent that long is not asked again by this
  // object: each later getter for ip returns its default at once, so that a silent
  // printer costs one question's time, not one per object. Tell the user "the printer
  // does not answer" then, never its defaults (status "2" is not "not ready").
  bool notAnswering(const QString& ip) const { return !silentPeer.isEmpty() && ip == silentPeer; }
  // How the last query of this object ended.
  SnmpReply lastReply() const { return last; }

  // One GET of oid (numeric, dotted, with its instance) from ip (a dotted IPv4 address):
  // the answer as text, or an empty text when there is none. Anything but a dotted IPv4
  // address is not asked at all, so that no host name is ever looked up.
  QString getSnmpValue(const QString& ip, const QString& oid, const QString& community);
  // getSnmpValue(ip, oid, community); the last argument is not used.
  QString getSnmp(QString ip, QString community, QString oid, int unused);

  // True when the vendor text is "TARVEL" and the device category "3D Machine"; another
  // vendor is refused after the first query.
  bool checkTarvelMachine(QString ip);
  QString getVendor(QString ip);
  // hrDeviceDescr.1, or the printer's own category object when that gives nothing.
  QString getCategory(QString ip);
  // The name the user gave the printer; the model name when it has none or the
  // placeholder "DEFAULT_PRODUCT_STRING". At most PrinterText::maxNameLength long.
  QString getUserPrinterName(QString ip);
  // The printer's model name, at most PrinterText::maxNameLength long.
  QString getPrinterName(QString ip);
  // The printer-model folder of the printer's model name; "No Model" when none matches.
  QString getModel(QString ip, ModelMatchList* matchList);
  // The folder of the first pair whose model name is modelName; "No Model" when none is
  // (or there is no list).
  QString getTLIModel(QString modelName, ModelMatchList* matchList);
  // "1" to "7" as the printer reports it; "2" (unknown) when it gives no status.
  QString getStatus(QString ip);
  // The state as the printer gave it; empty when it gave none.
  QString getStatusAnswer(QString ip);
  // Free job memory in units of 10^6 bytes; 99999999 when the printer does not say.
  int getMemory(QString ip);
  // The free-memory answer as the printer gave it; empty when it gave none.
  QString getMemoryAnswer(QString ip);
  // The security-print flag ("1" on), a comma and the printer's password digest; the off
  // value "0,0000" when the printer does not say.
  QString getSecurityPrint(QString ip);

  // Per-cartridge lists: entry n belongs to cartridge n; a printer that does not answer
  // gives one entry.
  std::vector<int> getFilaLengthList(QString ip);  // metres of filament; 0 when unknown
  std::vector<int> getFilaUsedList(QString ip);    // metres used; 0 when unknown
  // The same two lists' entries as the printer gave them ("NA", empty, ...).
  QStringList getFilaLengthAnswers(QString ip);
  QStringList getFilaUsedAnswers(QString ip);
  // Length minus used, one entry per length entry; 0 where the used list has no entry.
  std::vector<int> getFilaRemainsList(QString ip);
  QStringList getFilaMaterialList(QString ip);  // empty text where unknown
  // "r,g,b" per cartridge. Unknown, open-material ("999,999,999") and malformed colours
  // become the position's default; black becomes a visible dark grey. Sets or clears the
  // printer model's open-material flag.
  QStringList getFilaColorList(QString ip);
  // Single-cartridge readings; a list of several cartridges reads as 0.
  int getFilaLength(QString ip);
  int getFilaUsed(QString ip);
  int getFilaRemains(QString ip);
  QString getFilaMaterial(QString ip);  // "None" when unknown
  QString getFilaColor(QString ip);
  QStringList getZOffsetList(QString ip);  // per nozzle, millimetres; "0" when unknown

private:
  // getSnmpValue with the configured read community.
  QString ask(const QString& ip, const char* oid);

  QString expectedVendor;                      // "TARVEL"
  QString expectedCategory;                    // "3D Machine"
  const std::atomic<bool>* abandon = nullptr;  // the caller's stop flag, or none
  int answers = 0;                             // queries answered with a value
  SnmpReply last = SnmpReply::None;            // how the last query ended
  QString silentPeer;                          // the address that let a query time out, not asked again
};
