#pragma once

#include <QString>
#include <QThread>

#include <atomic>

class ModelMatchList;

// The questions that adding a printer by its address asks of the network, on a thread
// of its own so that the dialog keeps answering while a printer is slow or silent: does
// the address take a connection on the job port (waiting as long as a print job does),
// is the device one of the maker's 3D printers, which model is it and what is it called.
// It shows nothing; the dialog reads the outcome once the thread has finished.
// abandon() ends every wait within about 50 ms.
class PrinterAddressQuery : public QThread {
  Q_OBJECT

public:
  enum class Outcome {
    Accepted,      // one of the maker's printers of a known model: name and model hold it
    Unreachable,   // nothing took a connection on the job port in time
    NoAnswer,      // the job port answered, the device's SNMP agent did not
    NotSupported,  // the device answered, but is no 3D printer of the maker
    NoModel,       // one of the maker's printers of a model without profiles here
    Abandoned      // the user gave up before the answers were in
  };

  // How long the job port is waited for, as long as a print job waits for its printer.
  static const int connectWaitMs = 7000;

  // address: a dotted IPv4 address; matchList: the main window's, read only, which must
  // outlive the thread.
  PrinterAddressQuery(const QString& address, ModelMatchList* matchList);
  // Gives up and joins.
  ~PrinterAddressQuery() override;

  // Any thread may call it.
  void abandon() { abandoned.store(true, std::memory_order_release); }

  const QString& address() const { return asked; }

  // Results; read once the thread has finished.
  Outcome outcome = Outcome::Abandoned;
  QString printerName;  // the printer's user-given name (Accepted)
  QString modelFolder;  // its printer-model folder (Accepted)

protected:
  void run() override;

private:
  bool wasAbandoned() const { return abandoned.load(std::memory_order_acquire); }

  const QString asked;  // the dotted IPv4 address asked
  ModelMatchList* matchList;
  std::atomic<bool> abandoned{false};
};
