#pragma once

#include "common/Messages.h"
#include "printer/Communication.h"
#include "printer/CommunicationInterface.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QThread>

#include <atomic>
#include <vector>

class PrintJobHost;
class QFile;

// One print job on a thread of its own: it asks the window to slice when the slice on
// show is not current, checks the printer (state, filament of each used cartridge,
// memory) and streams the G-code file to it, over TCP port 9100 to a network printer or
// by USB bulk writes, with the security-print block first when the job has a password
// digest. Everything the user sees goes out through queued signals; the thread touches
// no widget. The window fills the fields below before start(); while the job waits for
// an answer, the window writes the answer fields first and requestDone last. One object
// serves one job; the window connects finished() to deleteLater().
//
// Cancel (threadCancel, from the Cancel button of the job's box, which the job shows on
// "PrintMsgA" while it asks the printer and on "PrintMsgD" while it sends) ends every
// network wait within about 50 ms: the connection to the job port, each SNMP question
// and each wait for the printer to take data; the job then ends with "PrintMsgF". A
// network printer whose SNMP agent lets a question go unanswered ends the job with
// "MainMsg_printerNoAnswer", never with a status message. On the network the progress
// counts the bytes the printer has acknowledged. What the printer says back is read and
// dropped as it comes, and its end of its own side does not end the sending. Once the
// printer has acknowledged every byte and the end of the stream, the job waits, saying so
// in its box ("PrintMsg_printerStillReading"), until the printer ends its side (it has
// read the job), for as long as the printer talks; a printer that says nothing for
// endSilenceLimitMs (90 s) ends the wait too. Then the job counts as sent and the
// connection closes normally with nothing unread. A reset is never a printer's clean end:
// one after the whole job and its end went out, with at most two full-sized segments
// unacknowledged, ends the job with "PrintMsg_printerResetAtEnd" (the printer may not have
// all of it); one with more unacknowledged, or before the whole job went out, fails it.
// Cancel during that wait ends the job with "PrintMsg_cancelledWhileReading": the printer
// may not have read the end of the job. A job that ends any other way, the process's own
// end included, resets the connection.
class printControl : public QThread {
  Q_OBJECT

public:
  printControl();
  // A job still running is stopped and joined first, so that deleting it never leaves
  // a thread behind.
  ~printControl() override;

  QString connectionType;              // "Network" or "USB"; anything else sends nothing
  QString printerAddress;              // IPv4 address, or the serial number of a USB printer
  QString loadedGCodePath;             // the G-code file the user opened, sent when gcodeFileLoaded
  QString jobFilePath;                 // the file to send: the slicer's final G-code file
  QString passwordHash;                // empty, or the accepted security-print digest (32 hex digits)
  std::vector<double> filamentNeeded;  // per cartridge, millimetres; rewritten by a slicing request
  std::vector<int> usedCartridges;     // cartridge indices the job uses, ascending
  bool layerViewerMode = false;        // the slice on show is current: no new slice
  bool gcodeFileLoaded = false;        // the layers on show come from loadedGCodePath
  std::atomic<bool> cancelRequested{false};
  std::atomic<bool> answerYes{false};       // answer to the last question
  std::atomic<bool> sliceSucceeded{false};  // result of the last slicing request
  std::atomic<bool> requestDone{false};     // raised by the window once its answer is written
  QString adminSetting;                     // settings key "admin"; "Y" logs every block sent

  // After the printer has acknowledged the whole job, the job waits for it to end its
  // side for as long as it talks; once it has said nothing for this long, the wait ends
  // and the job counts as sent.
  static constexpr qint64 printerSilenceLimitMs = 90000;
  qint64 endSilenceLimitMs = printerSilenceLimitMs;  // set before start(); tests shorten it

  // Key of the last message the job gave ("PrintMsgG" when the whole file went out,
  // "PrintMsg_printerResetAtEnd" when the printer reset at the end); empty when it gave
  // none. Written by the job thread; read once it has finished.
  QString outcomeKey;

  // Connects every signal of the job to host, queued onto the thread of its object, and
  // makes the job stop waiting when that object goes. Call before start().
  void connectHost(PrintJobHost* host);
  // Ends the job as soon as it notices, without a message to anyone: the window is
  // closing. Any thread may call it; join with wait(). Ends the network waits as Cancel does.
  void stopJob();

  // The slicing request; false when the slice failed (the user has been told).
  bool fileControl(QString file);
  bool fileToNetworkPrinter(QString file, QString address);
  bool fileToUSBPrinter(QString file, QString serial);
  // Hands length bytes to the system for the connection fd (non-blocking), waiting as
  // long as the printer takes them, and drops what the printer says meanwhile; false,
  // with "PrintMsgE" unless the job was cancelled, when the connection fails or the
  // printer takes nothing for the rounds allowed. Progress follows what the printer
  // acknowledges; a printer that takes nothing for a while is shown as waited for;
  // Cancel ends the wait at once.
  bool WriteDataToSocket(int fd, const char* data, int length);
  // True for the states that take a job ("3" idle, "4" printing); otherwise shows the
  // state's message and returns false.
  bool checkPrinterStatus(QString status);

signals:
  void sendDialogContents(QString p_message, int p_type, bool p_OkVisible, bool p_cancelVisible, bool p_yesVisible,
                          bool p_noVisible, bool p_delay);
  void sendNewDialogContents(QString p_message, int p_type, bool p_OkVisible, bool p_cancelVisible, bool p_yesVisible,
                             bool p_noVisible, bool p_delay);
  void sendDialogExec(QString p_message, int p_type, bool p_OkVisible, bool p_cancelVisible, bool p_yesVisible,
                      bool p_noVisible, bool p_delay);
  void sendProgressValue(int value);
  void sendSliceSignal();
  void sendLayerViewerMode();
  void sendClose();

public slots:
  void threadCancel();

protected:
  void run() override;

private:
  // What sets the roads apart where the job is otherwise the same: the texts of their log
  // lines, and which steps they log or trace.
  struct RoadPolicy {
    const char* logPrefix;        // begins the road's log lines
    const char* firstLinePrefix;  // begins its first line, before the job file and the address
    const char* memoryLine;       // the free-memory line, after logPrefix
    const char* adminLinePrefix;  // begins each admin-mode line of job text
    bool logsEachStep;            // refusals, failures and Cancel are logged with the address
    bool failedSendMayBeCancel;   // a send that failed while Cancel was pressed ends as cancelled
    bool countsAcknowledged;      // progress follows the printer's acknowledgements, not each block
  };
  class Road;
  class NetworkRoad;
  class UsbRoad;

  // The one job of every road: reach the printer, the checks before a job, the
  // security-print block, then the file block by block with progress and Cancel.
  bool sendJob(Road& road, const QString& file);
  // State, filament of each used cartridge and free memory, asked through road; false,
  // with the user told, when the printer cannot take the job now.
  bool printerReady(Road& road, qint64 size);
  // Ends the job after step failed or Cancel was seen; always false.
  bool endEarly(Road& road, const char* step, bool userCancel);
  // Ends the job of a printer that let a question go unanswered; always false.
  bool notAnswering(Road& road);

  // The three dialog signals carry the message dialog's own row of flags.
  using DialogSignal = void (printControl::*)(QString, int, bool, bool, bool, bool, bool);
  void post(DialogSignal signal, const QString& text, MessageKind kind, MessageButtons buttons);
  // Message of the job's box, translated, remembered as the outcome.
  void tell(const char* key, MessageKind kind, MessageButtons buttons = MessageButton::Ok);
  // The same in a new modal box of the window.
  void tellNew(const char* key, MessageKind kind);
  // True once the window has answered; false when the job was stopped while waiting.
  bool waitForRequest();
  bool stopped() const { return stopRequested.load(std::memory_order_acquire); }
  bool cancelled() const { return cancelRequested.load(std::memory_order_acquire) || stopped(); }
  // Opens the job file; false, with "PrintMsg_fileUnreadable", when it cannot be read.
  bool openJobFile(QFile& file);
  // The filament check: false when the user chose not to print with too little filament
  // (the message box is gone then) or the job was stopped while asking.
  bool filamentSufficient(std::vector<int> remaining);
  // Megabytes as the printer counts its free memory: whole 10^6 bytes, rounded down.
  static qint64 megabytes(qint64 bytes);
  // A user's Cancel ends the job with "PrintMsgF" in a new box, or, once the printer has
  // acknowledged the whole job, with "PrintMsg_cancelledWhileReading"; a stop, silently.
  void endCancelled();
  // Writes to the log what admin mode logs of a block: the text up to its first zero
  // byte, whole lines only, without the e-mail lines of the job header.
  void logBlock(const char* prefix, const char* data, int length);
  // One write of the transport, repeated until it succeeds, at most 1000 times; each
  // attempt writes only what the earlier ones did not move.
  bool writeToPrinter(Communication* transport, const char* data, int length);
  // After the last block: ends the sending side and waits until the printer has
  // acknowledged every byte and the end (true), or resets after the end went out (judged
  // by judgeResetAtTheEnd); false, with "PrintMsgE" unless the job was cancelled, on a
  // close before that, a reset before the end went out, or when the printer stops taking
  // data for the rounds allowed.
  bool finishStream(int fd);
  // A reset (error) after the whole job and its end went out: true, noting printerReset,
  // when at most two full-sized segments are unacknowledged; else false with "PrintMsgE".
  // Logs the counts either way.
  bool judgeResetAtTheEnd(int fd, int error);
  // After the whole job was acknowledged: reads and drops what the printer says until it
  // ends its side, or says nothing for endSilenceLimitMs (true: the job is sent), or
  // resets (true, noting printerReset), or the job is cancelled or stopped (false), so
  // that the connection never closes while a printer that talks may still be reading.
  bool awaitPrinterEnd(int fd);
  // Reads and drops what the printer has sent on the job port so far, at most 256 KB a
  // call; notes the end of its side (peerDone). 0 while the connection stands, else the
  // error that ended it.
  int dropReplies(int fd);
  // Reads how much of what the system took the printer has acknowledged, and whether that
  // includes the end of the stream, moves the progress bar and the waiting notice with it;
  // true when more was acknowledged than before.
  bool noteAcknowledged(int fd);
  // Sends the progress value of fileBytes of the job when it is above the one shown.
  void showProgress(qint64 fileBytes);
  // Closes the connection with a reset, discarding whatever is still queued for the printer.
  static void resetConnection(int fd);
  // Keeps the box's text in step with the printer: "waiting for the printer" after
  // stallNoticeMs without progress, the progress bar again once data moves.
  void noteProgress(bool moved);

  std::atomic<bool> stopRequested{false};
  std::atomic<bool> waitsAbandoned{false};  // Cancel or a stop: every wait on the printer ends
  bool sendingPassword = false;             // the block on its way is the security-print block
  QByteArray logCarry;                      // admin log: the unfinished last line of the blocks so far
  int progressShown = 0;                    // the last progress value sent, per cent
  bool stallShown = false;                  // the box says the job waits for the printer
  QElapsedTimer sinceProgress;              // since the printer last took data
  qint64 jobBytes = 0;                      // size of the job file
  qint64 prefixBytes = 0;                   // the security-print block ahead of the file, 0 or 42
  qint64 handedToSocket = 0;                // bytes the system took, security block included
  qint64 acknowledgedSeen = 0;              // of those, the most the printer has acknowledged so far
  bool endQueued = false;                   // the end of the stream went to the printer after the last byte
  bool peerDone = false;                    // the printer has ended its side: it says nothing more
  bool printerReset = false;                // the printer reset the connection after the whole job and its end went out
  qint64 repliesRead = 0;                   // bytes the printer has said on the job port, read and dropped
  bool wholeAcknowledged = false;           // the printer acknowledged every byte of the job and its end
};
