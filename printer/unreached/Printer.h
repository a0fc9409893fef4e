#pragma once

#include "printer/CommunicationInterface.h"
#include "printer/unreached/Sender.h"

#include <QString>

// One printer as an object: what it is, what it holds, whether it can be reached, and a
// sender for its jobs.
//
// The program does not reach it. Its only kind, USBPrinter, is never constructed; the
// window keeps its printer as PrinterData. Kept because the printer layer offers it: it
// is built and tested, so it can be put to use without being written again.
class Printer {
public:
  virtual ~Printer() = default;

  virtual QString PrinterName() const = 0;
  virtual QString PrinterAddress() const = 0;
  virtual QString PrinterID() const = 0;
  virtual QString FilamentColor() const = 0;       // "r,g,b"
  virtual int FilamentTotalLength() const = 0;     // as the printer reports it
  virtual int ConsumedFilamentLength() const = 0;  // same unit
  virtual QString FilamentMaterialType() const = 0;
  // Reads the cartridge from the printer; an empty material becomes defaultMaterial.
  // False when the printer was not found.
  virtual bool GetPrinterInfo(const QString& defaultMaterial) = 0;
  // Reads state and cartridge from the printer; false when the printer was not found.
  virtual bool GetPrinterInfoForPrinting() = 0;
  virtual bool CheckConnectionToPrinter() = 0;
  virtual bool PrinterConnected() const = 0;          // as found by the last reading
  virtual QString GetStatusOfPrinter() const = 0;     // status code of the last reading
  virtual int GetAailableFilamentLength() const = 0;  // total minus consumed
  // A sender for this printer's jobs; a handle without one when it cannot be reached.
  virtual CommunicationInterface<Sender> GetPrinterSender() = 0;
};
