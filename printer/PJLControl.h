#pragma once

#include "printer/Communication.h"
#include "printer/CommunicationInterface.h"
#include "printer/PrinterData.h"
#include "profile/CartridgeInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class ModelMatchList;

// Questions to the maker's USB printers by PJL inquiry: finding them among the attached
// devices, picking one by serial number, and reading its identity, state, memory,
// security print and cartridges. An inquiry runs on the calling thread and takes no
// lock; every answer the printer does not give becomes a fixed default, so nothing is
// reported as an error. A handle without transport stands for "no printer": callers test
// it before asking.
class PJLControl {
public:
  PJLControl();

  // Every attached device with one of the maker's id pairs, pair by pair in order.
  std::vector<CommunicationInterface<Communication>> getAllTarvelPrinter(bool unused = false);
  // The attached printer whose serial number is serial exactly; printers are asked in
  // device order and the first match is taken. A handle without transport when none is.
  CommunicationInterface<Communication> getSelectPrinter(QString serial, bool unused = false);

  // One inquiry: the printer's value of variable, or an empty text when none came.
  QString getPJLValue(CommunicationInterface<Communication> transport, QString variable);
  // One inquiry per name, in order; always one answer (maybe empty) per name.
  QStringList getPJLValue(CommunicationInterface<Communication> transport, QStringList variables);

  QString getSerial(CommunicationInterface<Communication> transport);
  // The record of a USB printer: its serial as the address, the model folder of its model
  // code, its user-given name or, without one, its model code.
  PrinterData getPrinterInfo(CommunicationInterface<Communication> transport, ModelMatchList* matchList);
  // "3" when online ("Y"), "2" when not or silent, any other answer as it came.
  QString getStatus(CommunicationInterface<Communication> transport);
  // The printer state a PRINTONLINE answer stands for, as getStatus reads it.
  static QString statusOfOnlineAnswer(const QString& online);
  // Free job memory in units of 10^6 bytes; 99999999 when the printer does not say.
  int getMemory(CommunicationInterface<Communication> transport);
  // The free-memory answer as the printer gave it; empty when it gave none.
  QString getMemoryAnswer(CommunicationInterface<Communication> transport);
  // The security-print flag, a comma and the digest; the off value "0,0000" when the
  // printer does not say.
  QString getSecurityPrint(CommunicationInterface<Communication> transport);
  // Length minus used per cartridge, one entry per used entry; 0 where the printer gave a
  // used figure but no length, since nothing is then known to be left.
  std::vector<int> getFilaRemainsList(CommunicationInterface<Communication> transport);
  // The printer's cartridges as records, in cartridge order: one per material entry.
  // Unknown materials read "No Info."; unknown, open-material and malformed colours the
  // position's default; missing or non-numeric lengths 0. Sets or clears the printer
  // model's open-material flag.
  QList<CartData> getFilaInfoList(CommunicationInterface<Communication> transport);
  // getFilaInfoList into the program's cartridge table; false, and the table unchanged,
  // when the printer reports more cartridges than the table holds.
  bool setFilaInfoList(CommunicationInterface<Communication> transport);

  // The name the user gave the printer; its model code when it has none.
  QString getUserPrinterName(CommunicationInterface<Communication> transport);
  int getFilaLength(CommunicationInterface<Communication> transport);        // 0 when unknown
  int getFilaUsed(CommunicationInterface<Communication> transport);          // 0 when unknown
  QString getFilaMaterial(CommunicationInterface<Communication> transport);  // "None" for "NA"
  QString getFilaColor(CommunicationInterface<Communication> transport);     // "r,g,b", checked
  QString getPrinterName(CommunicationInterface<Communication> transport);   // the model code
  // The printer-model folder of the printer's model code; "No Model" when none matches.
  QString getModel(CommunicationInterface<Communication> transport, ModelMatchList* matchList);
  QString getTLIModel(QString modelName, ModelMatchList* matchList);
  int getFilaRemains(CommunicationInterface<Communication> transport);
  QStringList getFilaMaterialList(CommunicationInterface<Communication> transport);  // "None" for "NA"
  QStringList getZOffsetList(CommunicationInterface<Communication> transport);       // "0" when unknown

  // An older cutter of the lines that follow the echoed inquiry in reply, joined; reads
  // no more than count bytes of reply.
  QString ParsePJL(char* reply, int count, QString variable);

  static constexpr int receiveCapacity = 256;  // bytes taken from one read
  // Replies to earlier inquiries skipped before one inquiry gives up; a printer repeating
  // an old reply for ever must not hold the thread that asks.
  static constexpr int maxStaleReplies = 32;

private:
  std::vector<std::pair<int, int>> printerIds;  // (vendor id, product id) of the maker's printers
};
