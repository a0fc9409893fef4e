#pragma once

#include "printer/PrinterConnection.h"
#include "printer/PrinterData.h"
#include "printer/PrinterInfo.h"
#include "profile/CartridgeInfo.h"

#include <QList>
#include <QString>
#include <QThread>

#include <atomic>
#include <vector>

// The printer's side of the checks before a print, on a thread of its own so that the
// window keeps answering while a printer is slow or silent: for a network printer the
// local network, the job port, the state and the security-print answer; for a USB
// printer the transport, the four PJL answers and the security-print answer; then the
// printer's cartridges into the cartridge table. It stops at the first answer that will
// refuse the print, so that a refused print asks no more than the window used to ask.
// It shows nothing: the window reads the answers once the thread has finished and tells
// the user in the usual order. abandon() ends every wait within 50 ms on the network. A
// network printer that does not answer an SNMP question is not asked any further.
class PrintReadinessCheck : public QThread {
  Q_OBJECT

public:
  // How far the checks got: each stage is passed once its answer allows the print.
  enum class Stage {
    None,           // nothing asked yet, or abandoned
    Network,        // this computer has a network address (network printers only)
    Transport,      // the job port answered, or the USB printer is attached
    Answers,        // the USB printer gave its four PJL answers (USB printers only)
    StateAndModel,  // the state takes a job and the printer is of the job's model
    Cartridges      // the security-print answer and the cartridges were read
  };

  // printer: the window's choice, copied; modelMatches: whether it is of the window's
  // printer model (no printer I/O decides that); reader: the window's cartridge reader,
  // which must outlive the thread.
  PrintReadinessCheck(const PrinterData& printer, bool modelMatches, PrinterInfo* reader);
  // Gives up and joins: a check still running must not outlive the window's reader.
  ~PrintReadinessCheck() override;

  // The window is closing or the user pressed Cancel. Any thread may call it.
  void abandon() { abandoned.store(true, std::memory_order_release); }
  bool wasAbandoned() const { return abandoned.load(std::memory_order_acquire); }

  // Results; read once the thread has finished.
  Stage reached = Stage::None;
  QString status;    // the printer's state as a state code ("3" idle); for USB already mapped
  QString security;  // the security-print answer, "0,0000" when the printer gave none
  // A network printer whose job port answered but whose SNMP agent let a question go
  // unanswered: the checks stopped there, and status holds a stand-in, not the printer's
  // state. The window says that the printer does not answer, not that it is not ready.
  bool printerSilent = false;

  // True for the state codes that take a job: "3" idle, "4" printing.
  static bool statusTakesJob(const QString& status);

  // Reads the printer's cartridges into the cartridge table, reset first for
  // cartridgeCount bays: what the checks read, as they read it. False as
  // PrinterInfo::setFilamentData gives false.
  static bool readCartridges(PrinterInfo& reader, const PrinterData& printer, int cartridgeCount,
                             const std::atomic<bool>* abandon, PrinterInfo::PortCheck port);

  // What a job needs of the cartridges it prints with.
  struct JobMaterials {
    std::vector<QString> perCartridge;  // the job's material by cartridge index, short name ("PLA")
    std::vector<int> used;              // the cartridges the job prints with
    bool fromGCode = false;             // a G-code file opened as it is, not a scene sliced for the job
    bool replication = false;           // replication print on a printer model of two or more cartridges
  };
  // The materials and used cartridges a G-code file's header gives (its per-cartridge
  // materials and used flags).
  static JobMaterials gcodeMaterials(const std::vector<QString>& materials, const std::vector<bool>& used);
  // Why the job cannot go to a printer whose cartridges report these (CartridgeInfo's
  // records, by index): the message key, in the window's context, and the printer's own
  // text the message shows (MainMsgY's material), else empty; a null key when every
  // cartridge the job uses holds its material. Replication prints with the first
  // cartridge alone once both hold the same material: job.used then says so.
  struct Refusal {
    const char* key = nullptr;
    QString printerText;
  };
  static Refusal materialRefusal(JobMaterials& job, const QList<CartData>& cartridges);

  // What the checks ask of one kind of printer connection. The sequence is the same for
  // every kind; a stage that only one kind has is a named step the others skip.
  class Transport : public PrinterConnection {
  public:
    // How an optional step ended; Skipped when the connection has no such step.
    enum class Step { Passed, Failed, Skipped };

    using PrinterConnection::PrinterConnection;
    // This computer's own link to the printer (a network address), before the port.
    virtual Step localLink() { return Step::Skipped; }
    // The printer's job port answers, or the printer is attached.
    virtual bool reach() = 0;
    // The answers a connection must give before its state can be read (USB: four PJL answers).
    virtual Step preliminaryAnswers() { return Step::Skipped; }
    // The printer's state as a state code.
    virtual QString state() = 0;
    // The security-print answer.
    virtual QString securityAnswer() = 0;
  };

protected:
  void run() override;

private:
  // The one check sequence, asked of the printer's connection.
  bool checkThrough(Transport& transport);

  const PrinterData printer;
  const bool modelMatches;
  PrinterInfo* reader;
  std::atomic<bool> abandoned{false};
};
