#pragma once

#include "printer/unreached/Printer.h"

class Communication;
class PJLControl;
class QWidget;

// One of the maker's USB printers, reached by PJL through the transport of its serial
// number. Readings are kept until the next one.
//
// The program does not reach it. Nothing constructs it; the window keeps its printer as
// PrinterData and reads it through PrinterInfo. Kept because the printer layer offers
// it: it is built and tested, so it can be put to use without being written again.
class USBPrinter : public Printer {
public:
  USBPrinter(QWidget* mainWindow, const QString& serial, const QString& name);

  QString PrinterName() const override { return name; }
  QString PrinterAddress() const override { return QStringLiteral("USB"); }
  QString PrinterID() const override { return serial; }
  QString FilamentColor() const override { return color; }
  int FilamentTotalLength() const override { return totalLength; }
  int ConsumedFilamentLength() const override { return usedLength; }
  QString FilamentMaterialType() const override { return material; }
  bool GetPrinterInfo(const QString& defaultMaterial) override;
  // Not found: not connected, state "5".
  bool GetPrinterInfoForPrinting() override;
  bool CheckConnectionToPrinter() override;
  bool PrinterConnected() const override { return connected; }
  QString GetStatusOfPrinter() const override { return state; }
  int GetAailableFilamentLength() const override { return totalLength - usedLength; }
  CommunicationInterface<Sender> GetPrinterSender() override;

private:
  // The four cartridge readings of one inquiry round.
  void readCartridge(PJLControl& pjl, const CommunicationInterface<Communication>& printer);

  QWidget* mainWindow;                           // the window it belongs to; not used yet
  QString name;                                  // the name the user sees
  QString serial;                                // USB serial number
  QString color = QStringLiteral("230,240,50");  // "r,g,b"
  int totalLength = 0;                           // filament when full, printer's unit
  int usedLength = 0;                            // used so far, same unit
  QString material;
  bool connected = false;
  QString state;  // printer status code; "5" when not found
};
