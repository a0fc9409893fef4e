#include "printer/printControl.h"

#include "common/Diagnostics.h"
#include "common/Logger.h"
#include "common/SettingsStore.h"
#include "common/Utilities.h"
#include "printer/NetworkConnection.h"
#include "printer/NetworkControl.h"
#include "printer/PJLControl.h"
#include "printer/PrintJobHost.h"
#include "printer/PrintReadinessCheck.h"
#include "printer/PrinterConnection.h"
#include "printer/SecurityPrint.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>

#include <linux/tcp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const quint16 jobPort = 9100;
const int connectWaitMs = 7000;
const int blockSize = 262144;
const int writeRoundMs = 30000;
const int writeRounds = 1000;
const int writeAttempts = 1000;
// Long waits are cut into slices of this length so that Cancel and the window's closing
// are noticed at once; the limits above stay the same.
const int waitSliceMs = 100;
// A printer that has taken nothing for this long is shown as such, so that the user knows
// why the bar stands still and that Cancel ends the job.
const qint64 stallNoticeMs = 5000;
// A printer that has acknowledged the whole job and ends its side within this time is not
// shown as waited for.
const qint64 endNoticeMs = 300;

// What the printer has acknowledged on the connection so far, counted as the system
// counts it: one for the connection's start, each byte, and one for the end of the
// stream; -1 when unknown. The system keeps the count after a reset, so it still tells
// how far the printer had got.
qint64 acknowledgedCount(int fd)
{
  tcp_info info{};
  socklen_t length = sizeof info;
  if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) return -1;
  if (length < offsetof(tcp_info, tcpi_bytes_acked) + sizeof info.tcpi_bytes_acked) return -1;
  return static_cast<qint64>(info.tcpi_bytes_acked);
}

// The largest segment the connection sends, in bytes; 0 when unknown. The system keeps it
// after a reset.
qint64 fullSegment(int fd)
{
  tcp_info info{};
  socklen_t length = sizeof info;
  if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) return 0;
  if (length < offsetof(tcp_info, tcpi_snd_mss) + sizeof info.tcpi_snd_mss) return 0;
  return static_cast<qint64>(info.tcpi_snd_mss);
}

// The error the connection ended with (a reset, a broken pipe), or 0.
int connectionError(int fd)
{
  int error = 0;
  socklen_t length = sizeof error;
  if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) return errno;
  return error;
}

std::string utf8(const QString& text) { return text.toStdString(); }

}  // namespace

// The transport one job goes through. A road reaches its printer, asks it the questions
// of the checks before a job, and carries the blocks; the job around it (checks, block
// loop, progress, cancel, messages) is the same for every road.
class printControl::Road : public PrinterConnection {
public:
  Road(printControl& job, const RoadPolicy& policy, const QString& address)
      : PrinterConnection(address), policy(policy), job(job)
  {
  }

  const RoadPolicy& policy;

  // Reaches the printer; false, with the user told unless the job was cancelled or
  // stopped, when it cannot be reached.
  virtual bool connect() = 0;
  virtual QString status() = 0;                      // state code, "3" idle
  virtual std::vector<int> remainingFilament() = 0;  // per cartridge, metres
  virtual int freeMemory() = 0;                      // megabytes
  // Hands one block to the printer (the security-print block when password) and returns
  // once it has taken all of it; false when it does not, with the user told unless the
  // job was cancelled.
  virtual bool send(const char* data, int length, bool password) = 0;
  // After the last block: true once the printer has taken the whole job.
  virtual bool finish() = 0;

protected:
  printControl& job;
};

// A job on TCP port 9100, through a plain socket of the job's own. Each block is handed
// to the system as the printer takes it; the job counts as sent only once the printer has
// acknowledged every byte. The socket resets on close from the moment it connects, so
// that any other end (a refusal, a failure, Cancel, a stop, the process killed or
// crashing) is a reset and a printer never takes a cut job, or none, for a whole one;
// only a whole job is closed normally.
class printControl::NetworkRoad : public printControl::Road {
public:
  NetworkRoad(printControl& job, const QString& address) : Road(job, policy, address) { asksThrough(&printer); }
  ~NetworkRoad() override
  {
    if (fd >= 0) resetConnection(fd);
  }

  static const RoadPolicy policy;

  bool connect() override
  {
    const std::string at = policy.logPrefix + utf8(address);
    if (!NetworkConnection().checkNetwork()) {
      Logger::GetInstance() << at + ", No network connection.(MainMsgI)" << std::endl;
      job.tell("MainMsgI", MessageKind::Warning);
      return false;
    }
    Logger::GetInstance() << at + ", File seding by network" << std::endl;
    // Only an address is connected to: a name would be looked up, and a USB serial number
    // must never reach a name server. The whole wait is spent on one attempt, which only
    // Cancel and the window's closing cut short.
    fd = NetworkConnection::isIPv4Address(address)
             ? NetworkConnection::connectWithin(QHostAddress(address).toIPv4Address(), jobPort, connectWaitMs,
                                                &job.waitsAbandoned, true)
             : -1;
    if (job.cancelled()) return false;
    if (fd < 0) {
      Logger::GetInstance() << at + ", (PrintMsgB)" << std::endl;
      job.tell("PrintMsgB", MessageKind::Error);
      return false;
    }
    printer.setAbandon(&job.waitsAbandoned);
    return true;
  }
  QString status() override { return printer.getStatus(address); }
  std::vector<int> remainingFilament() override { return printer.getFilaRemainsList(address); }
  int freeMemory() override { return printer.getMemory(address); }
  bool send(const char* data, int length, bool password) override
  {
    job.sendingPassword = password;
    const bool written = job.WriteDataToSocket(fd, data, length);
    job.sendingPassword = false;
    return written;
  }
  bool finish() override
  {
    if (!job.finishStream(fd) || !job.awaitPrinterEnd(fd)) return false;
    // The printer has read the job, or has reset: from now on the connection ends normally.
    const linger normal{0, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &normal, sizeof normal);
    ::close(fd);
    fd = -1;
    return true;
  }

private:
  int fd = -1;  // the connection to the job port, non-blocking; -1 once closed
  NetworkControl printer;
};

const printControl::RoadPolicy printControl::NetworkRoad::policy = {
    ">>> printControl::fileToNetworkPrinter() - ",
    ">>> printControl::fileToNetworkPrinter() -",
    "memorySize = ",
    "Gcode : ",
    true,  // logsEachStep
    true,  // failedSendMayBeCancel
    true,  // countsAcknowledged
};

// A job over USB bulk writes to the printer found by its serial number. Every write
// returns once the printer has taken the bytes or the transport has given up, so there
// is nothing to wait for after it and nothing in flight to drop; a write that fails is
// tried again, at most writeAttempts times, with only the bytes it did not move.
class printControl::UsbRoad : public printControl::Road {
public:
  UsbRoad(printControl& job, const QString& serial) : Road(job, policy, serial) {}

  static const RoadPolicy policy;

  bool connect() override
  {
    printer = pjl.getSelectPrinter(address);
    if (printer.hasTransport()) return true;
    job.tell("PrintMsgH", MessageKind::Warning);
    return false;
  }
  QString status() override { return pjl.getStatus(printer); }
  std::vector<int> remainingFilament() override { return pjl.getFilaRemainsList(printer); }
  int freeMemory() override { return pjl.getMemory(printer); }
  bool send(const char* data, int length, bool password) override
  {
    if (!password) diagnostic(lcPrinter(), "WriteDataToPrinter\n");
    if (!job.writeToPrinter(printer.get(), data, length)) return false;
    // Admin mode logs a block once the printer has taken it.
    if (!password && job.adminSetting == QLatin1String("Y")) job.logBlock(policy.adminLinePrefix, data, length);
    return true;
  }
  bool finish() override { return true; }

private:
  PJLControl pjl;
  CommunicationInterface<Communication> printer;
};

const printControl::RoadPolicy printControl::UsbRoad::policy = {
    ">>> printControl::fileToUSBPrinter() - ",
    ">>> printControl::fileToUSBPrinter() - ",
    "memory size = ",
    ">>> printControl::fileToUSBPrinter() - GCode = ",
    false,  // logsEachStep
    false,  // failedSendMayBeCancel: a write is retried through Cancel; only stopping ends it
    false,  // countsAcknowledged: a bulk write returns once the printer has taken the bytes
};

printControl::printControl() : QThread(nullptr), adminSetting(SettingsStore::value(QStringLiteral("admin"))) {}

printControl::~printControl()
{
  stopJob();
  wait();
}

void printControl::threadCancel()
{
  cancelRequested.store(true, std::memory_order_release);
  waitsAbandoned.store(true, std::memory_order_release);
}

void printControl::stopJob()
{
  stopRequested.store(true, std::memory_order_release);
  waitsAbandoned.store(true, std::memory_order_release);
}

void printControl::connectHost(PrintJobHost* host)
{
  QObject* window = host->hostObject();
  connect(this, &printControl::sendDialogContents, window,
          [host](QString message, int type, bool ok, bool cancel, bool yes, bool no, bool delay) {
            host->showJobMessage(message, static_cast<MessageKind>(type), messageButtons(ok, cancel, yes, no, delay));
          });
  connect(this, &printControl::sendNewDialogContents, window,
          [host](QString message, int type, bool ok, bool cancel, bool yes, bool no, bool delay) {
            host->setDialogContents(message, type, ok, cancel, yes, no, delay);
          });
  connect(this, &printControl::sendDialogExec, window,
          [host](QString message, int type, bool ok, bool cancel, bool yes, bool no, bool delay) {
            host->setDialogExec(message, type, ok, cancel, yes, no, delay);
          });
  connect(this, &printControl::sendProgressValue, window, [host](int value) { host->setJobProgress(value); });
  connect(this, &printControl::sendSliceSignal, window, [host] { host->SliceForPrint(); });
  connect(this, &printControl::sendLayerViewerMode, window, [host] { host->setLayerViewerMode(); });
  connect(this, &printControl::sendClose, window, [host] { host->closeJobMessage(); });
  // A job waiting for a window that is gone would wait for ever.
  connect(
      window, &QObject::destroyed, this, [this] { stopJob(); }, Qt::DirectConnection);
}

void printControl::post(DialogSignal signal, const QString& text, MessageKind kind, MessageButtons buttons)
{
  emit(this->*signal)(text, static_cast<int>(kind), buttons.testFlag(MessageButton::Ok),
                      buttons.testFlag(MessageButton::Cancel), buttons.testFlag(MessageButton::Yes),
                      buttons.testFlag(MessageButton::No), buttons.testFlag(MessageButton::Busy));
}

void printControl::tell(const char* key, MessageKind kind, MessageButtons buttons)
{
  outcomeKey = QString::fromLatin1(key);
  post(&printControl::sendDialogContents, tr(key), kind, buttons);
}

void printControl::tellNew(const char* key, MessageKind kind)
{
  outcomeKey = QString::fromLatin1(key);
  post(&printControl::sendNewDialogContents, tr(key), kind, MessageButton::Ok);
}

bool printControl::waitForRequest()
{
  while (!requestDone.load(std::memory_order_acquire)) {
    if (stopped()) return false;
    usleep(10000);
  }
  return true;
}

void printControl::run()
{
  Logger::GetInstance() << ">>> printControl::run() - " + utf8(connectionType) + " printStart.." << std::endl;
  // cancelRequested is not cleared: a job never runs twice, and a Cancel pressed while
  // the thread was starting must still count.
  sliceSucceeded.store(false, std::memory_order_release);
  if (gcodeFileLoaded) jobFilePath = loadedGCodePath;

  if (!fileControl(jobFilePath)) return;

  if (connectionType == QLatin1String("Network"))
    fileToNetworkPrinter(jobFilePath, printerAddress);
  else if (connectionType == QLatin1String("USB"))
    fileToUSBPrinter(jobFilePath, printerAddress);
  Logger::GetInstance() << ">>> printControl::run() - " + utf8(connectionType) + " print End.." << std::endl;
}

bool printControl::fileControl(QString /*file*/)
{
  if (!layerViewerMode) {
    requestDone.store(false, std::memory_order_release);
    emit sendSliceSignal();
    if (!waitForRequest()) return false;
    if (!sliceSucceeded.load(std::memory_order_acquire)) {
      tell("PrintMsgB", MessageKind::Error);
      return false;
    }
    emit sendLayerViewerMode();
  }
  // The checks that follow ask the printer, which may keep the job waiting: Cancel ends
  // them at once.
  tell("PrintMsgA", MessageKind::Notice, MessageButton::Cancel | MessageButton::Busy);
  return true;
}

bool printControl::checkPrinterStatus(QString status)
{
  if (PrintReadinessCheck::statusTakesJob(status)) return true;
  if (status == QLatin1String("1"))
    tell("MainMsgX", MessageKind::Warning);
  else if (status == QLatin1String("6"))
    tell("MainMsg_bedLevelling_req", MessageKind::Warning);
  else if (status == QLatin1String("7"))
    tell("MainMsg_nozzleCalib_req", MessageKind::Warning);
  else
    tell("MainMsgL", MessageKind::Warning);
  return false;
}

qint64 printControl::megabytes(qint64 bytes) { return bytes / 1000000; }

bool printControl::filamentSufficient(std::vector<int> remaining)
{
  remaining.resize(filamentNeeded.size(), 0);
  for (const int cartridge : usedCartridges) {
    if (cartridge < 0 || static_cast<std::size_t>(cartridge) >= filamentNeeded.size()) continue;
    const std::size_t n = static_cast<std::size_t>(cartridge);
    // The printer counts metres; 64 bits keep a large count from wrapping.
    if (filamentNeeded[n] <= static_cast<double>(static_cast<qint64>(remaining[n]) * 1000)) continue;
    requestDone.store(false, std::memory_order_release);
    outcomeKey = QStringLiteral("PrintMsgC");
    post(&printControl::sendDialogExec, tr("PrintMsgC"), MessageKind::Question, MessageButton::Yes | MessageButton::No);
    if (!waitForRequest()) return false;
    if (answerYes.load(std::memory_order_acquire)) return true;
    emit sendClose();
    return false;
  }
  return true;
}

bool printControl::openJobFile(QFile& file)
{
  // A folder opens as a file but reads nothing, which would pass for an empty job.
  if (QFileInfo(file.fileName()).isFile() && file.open(QIODevice::ReadOnly)) return true;
  Logger::GetInstance() << ">>> printControl - job file cannot be read: " + utf8(file.fileName()) << std::endl;
  tell("PrintMsg_fileUnreadable", MessageKind::Error);
  return false;
}

void printControl::endCancelled()
{
  if (stopped()) return;
  // After the last byte was acknowledged the job is cut off only where the printer had
  // not read it yet, which nothing here can see.
  tellNew(wholeAcknowledged ? "PrintMsg_cancelledWhileReading" : "PrintMsgF", MessageKind::Warning);
}

void printControl::logBlock(const char* prefix, const char* data, int length)
{
  const int text = static_cast<int>(strnlen(data, static_cast<std::size_t>(length)));
  logCarry.append(data, text);
  // The text ends at a zero byte: the line carried so far ends there too.
  if (text < length && !logCarry.isEmpty()) logCarry.append('\n');
  // Only whole lines are judged, so that an e-mail line cut by a block boundary is still
  // recognised; the unfinished last line waits for the next block.
  const int complete = logCarry.lastIndexOf('\n') + 1;
  std::string kept;
  for (int start = 0; start < complete;) {
    const int next = logCarry.indexOf('\n', start) + 1;
    if (!QByteArray::fromRawData(logCarry.constData() + start, next - start).startsWith(";EMAIL_"))
      kept.append(logCarry.constData() + start, static_cast<std::size_t>(next - start));
    start = next;
  }
  logCarry.remove(0, complete);
  if (!kept.empty()) Logger::GetInstance() << prefix + kept << std::endl;
}

bool printControl::WriteDataToSocket(int fd, const char* data, int length)
{
  if (adminSetting == QLatin1String("Y") && !sendingPassword)
    logBlock(NetworkRoad::policy.adminLinePrefix, data, length);
  int done = 0;
  for (int round = 0; round < writeRounds; ++round) {
    // One round: at most writeRoundMs in which the printer takes no byte.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < writeRoundMs) {
      if (cancelled()) return false;
      int ended = dropReplies(fd);
      if (ended == 0) {
        const ssize_t count =
            ::send(fd, data + done, static_cast<std::size_t>(length - done), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count > 0) {
          handedToSocket += count;
          done += static_cast<int>(count);
          waited.restart();
        } else if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
          ended = errno;
        }
      }
      if (ended != 0) {
        if (cancelled()) return false;
        Logger::GetInstance() << ">>> printControl::WriteDataToSocket - socket write fails: " << std::strerror(ended)
                              << std::endl;
        tell("PrintMsgE", MessageKind::Error);
        return false;
      }
      noteAcknowledged(fd);
      if (done == length) {
        Logger::GetInstance() << ">>> printControl::WriteDataToSocket - Sent Length =" << length << std::endl;
        return true;
      }
      // Woken as soon as the printer makes room or says something.
      pollfd ready{fd, static_cast<short>(POLLOUT | (peerDone ? 0 : POLLIN)), 0};
      ::poll(&ready, 1, waitSliceMs);
    }
  }
  Logger::GetInstance() << ">>> printControl::WriteDataToSocket - the printer took nothing for too long" << std::endl;
  tell("PrintMsgE", MessageKind::Error);
  return false;
}

bool printControl::noteAcknowledged(int fd)
{
  const qint64 count = acknowledgedCount(fd);
  if (count < 0) return false;
  // The connection's start counts one, and so does the end of the stream once queued.
  const bool whole = endQueued && count >= handedToSocket + 2;
  const qint64 acknowledged = std::clamp<qint64>(count - 1, 0, handedToSocket);
  const bool moved = acknowledged > acknowledgedSeen || (whole && !wholeAcknowledged);
  acknowledgedSeen = std::max(acknowledgedSeen, acknowledged);
  wholeAcknowledged = whole;
  noteProgress(moved);
  showProgress(std::clamp<qint64>(acknowledgedSeen - prefixBytes, 0, jobBytes));
  return moved;
}

void printControl::showProgress(qint64 fileBytes)
{
  if (jobBytes <= 0) return;
  const int percent =
      static_cast<int>(std::trunc(static_cast<double>(fileBytes) / static_cast<double>(jobBytes) * 100));
  if (percent <= progressShown) return;
  progressShown = percent;
  emit sendProgressValue(progressShown);
}

void printControl::resetConnection(int fd)
{
  // A close with a zero linger time discards what is still queued and resets.
  const linger abortive{1, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
  ::close(fd);
}

void printControl::noteProgress(bool moved)
{
  if (moved) {
    sinceProgress.restart();
    if (!stallShown) return;
    stallShown = false;
    post(&printControl::sendDialogContents, tr("PrintMsgD"), MessageKind::Progress, MessageButton::Cancel);
    return;
  }
  if (stallShown || sinceProgress.elapsed() < stallNoticeMs) return;
  stallShown = true;
  Logger::GetInstance() << ">>> printControl - the printer takes no data, waiting" << std::endl;
  post(&printControl::sendDialogContents, tr("PrintMsg_waitingForPrinter"), MessageKind::Progress,
       MessageButton::Cancel);
}

bool printControl::finishStream(int fd)
{
  // The printer learns that nothing more comes. A connection it has already reset takes
  // no end any more.
  endQueued = ::shutdown(fd, SHUT_WR) == 0;
  if (!endQueued) Logger::GetInstance() << ">>> printControl::finishStream - " << std::strerror(errno) << std::endl;
  int ended = 0;  // the error that ended the connection, once seen
  for (int round = 0; round < writeRounds; ++round) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < writeRoundMs) {
      // The error is read before the acknowledgements, so that those that came before a
      // reset are counted with it.
      if (ended == 0) ended = connectionError(fd);
      if (noteAcknowledged(fd)) waited.restart();
      if (ended != 0 && endQueued) return judgeResetAtTheEnd(fd, ended);
      if (wholeAcknowledged) {
        dropReplies(fd);
        Logger::GetInstance() << "finishStream Success" << std::endl;
        return true;
      }
      if (ended != 0 || !endQueued) {
        Logger::GetInstance() << ">>> printControl::finishStream - "
                              << (ended != 0 ? std::strerror(ended) : "the connection is gone") << ", "
                              << acknowledgedSeen << " of " << handedToSocket << " bytes acknowledged" << std::endl;
        tell("PrintMsgE", MessageKind::Error);
        return false;
      }
      if (cancelled()) return false;
      pollfd ready{fd, static_cast<short>(peerDone ? 0 : POLLIN), 0};
      const int polled = ::poll(&ready, 1, waitSliceMs);
      // Once both sides are closed the descriptor reports a hang-up at once on every
      // poll; the short pause keeps the wait for the last acknowledgement from spinning.
      if (polled > 0 && peerDone) QThread::msleep(5);
      if (polled > 0 && !peerDone) ended = dropReplies(fd);
    }
  }
  Logger::GetInstance() << ">>> printControl::finishStream - the printer never finished taking the job" << std::endl;
  tell("PrintMsgE", MessageKind::Error);
  return false;
}

bool printControl::judgeResetAtTheEnd(int fd, int error)
{
  // The system ignores the acknowledgement a reset carries, and a printer that read to
  // the end and reset at once has seldom sent its delayed one yet; one that reset with
  // part of the job unread in its buffer acknowledged all of it. Nothing on the wire tells
  // the two apart, so a reset with no more unacknowledged than a receiver that had
  // everything may hold back (two full-sized segments) gets an outcome of its own.
  const qint64 unacknowledged = handedToSocket - acknowledgedSeen;
  const qint64 segment = fullSegment(fd);
  printerReset = unacknowledged <= 2 * segment;
  Logger::GetInstance() << ">>> printControl::finishStream - " << std::strerror(error) << " after the end of the job, "
                        << acknowledgedSeen << " of " << handedToSocket << " bytes acknowledged"
                        << (wholeAcknowledged ? ", the end too" : "") << ", full segment " << segment << " bytes"
                        << std::endl;
  if (printerReset) return true;
  tell("PrintMsgE", MessageKind::Error);
  return false;
}

bool printControl::awaitPrinterEnd(int fd)
{
  // A printer's system acknowledges what its program has not read yet, and at a reset it
  // throws that away: a close with the printer's words unread, or words of its arriving
  // after the close, both reset. So the printer's words are read and dropped until it ends
  // its side, which it does once it has read the end of the job, however long its reading
  // takes while it talks. A printer that says nothing for endSilenceLimitMs has hung or
  // lost its power, or reads without a word: the job counts as sent then. The user's
  // Cancel, or the program's end, stops the wait sooner.
  if (printerReset) return true;
  QElapsedTimer waited;
  waited.start();
  QElapsedTimer quiet;  // since the printer last said something
  quiet.start();
  bool noticeShown = false;
  int ended = 0;
  while (!peerDone && ended == 0 && !cancelled()) {
    if (!noticeShown && waited.elapsed() >= endNoticeMs) {
      noticeShown = true;
      Logger::GetInstance() << ">>> printControl::awaitPrinterEnd - the printer has taken the whole job and is "
                               "still reading it, waiting"
                            << std::endl;
      post(&printControl::sendDialogContents, tr("PrintMsg_printerStillReading"), MessageKind::Notice,
           MessageButton::Cancel | MessageButton::Busy);
    }
    if (quiet.elapsed() >= endSilenceLimitMs) {
      Logger::GetInstance() << ">>> printControl::awaitPrinterEnd - the printer has said nothing for "
                            << quiet.elapsed() / 1000 << " s, " << waited.elapsed() / 1000
                            << " s after the whole job was acknowledged; the job counts as sent" << std::endl;
      return true;
    }
    pollfd ready{fd, POLLIN, 0};
    const int slice = static_cast<int>(std::clamp<qint64>(endSilenceLimitMs - quiet.elapsed(), 1, waitSliceMs));
    if (::poll(&ready, 1, slice) <= 0) continue;
    const qint64 heard = repliesRead;
    ended = dropReplies(fd);
    if (repliesRead != heard) quiet.restart();
  }
  if (peerDone) return true;
  if (ended != 0) {
    // Never a printer's clean end: it may have thrown away what it had not read.
    Logger::GetInstance() << ">>> printControl::awaitPrinterEnd - " << std::strerror(ended) << ", "
                          << waited.elapsed() << " ms after the whole job was acknowledged" << std::endl;
    printerReset = true;
    return true;
  }
  Logger::GetInstance() << ">>> printControl::awaitPrinterEnd - no longer waited for, " << waited.elapsed() / 1000
                        << " s after the whole job was acknowledged" << std::endl;
  return false;
}

int printControl::dropReplies(int fd)
{
  // What a printer says back on its job port is of no use to the job. It is read as it
  // comes, so that it neither piles up anywhere nor stalls a printer that waits for its
  // words to be read; the end of what it says is not the end of the job. A printer that
  // never stops talking is read in turns with the sending, so that the job still moves.
  char reply[4096];
  for (int turn = 0; turn < 64 && !peerDone; ++turn) {
    const ssize_t got = ::recv(fd, reply, sizeof reply, MSG_DONTWAIT);
    if (got > 0) {
      repliesRead += got;
      continue;
    }
    if (got == 0) {
      peerDone = true;
      Logger::GetInstance() << ">>> printControl - the printer has ended its side of the connection" << std::endl;
      break;
    }
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : errno;
  }
  return 0;
}

bool printControl::writeToPrinter(Communication* transport, const char* data, int length)
{
  int done = 0;
  for (int attempt = 0; attempt < writeAttempts; ++attempt) {
    if (stopped()) return false;
    if (transport->WriteDataToPrinter(data + done, length - done)) return true;
    // What went out before the attempt failed is not sent a second time.
    done += std::clamp(transport->lastWriteCount(), 0, length - done);
  }
  tell("PrintMsgE", MessageKind::Error);
  return false;
}

bool printControl::fileToNetworkPrinter(QString file, QString address)
{
  NetworkRoad road(*this, address);
  return sendJob(road, file);
}

bool printControl::fileToUSBPrinter(QString file, QString serial)
{
  UsbRoad road(*this, serial);
  return sendJob(road, file);
}

bool printControl::sendJob(Road& road, const QString& file)
{
  const RoadPolicy& policy = road.policy;
  Logger::GetInstance() << policy.firstLinePrefix + utf8(file) + "," + utf8(road.address) << std::endl;

  QFile job(file);
  if (!openJobFile(job)) return false;
  const qint64 size = job.size();

  if (!road.connect()) {
    // A connection wait that Cancel ended: the road told nothing.
    if (cancelled()) endEarly(road, "cancel", true);
    return false;
  }
  if (cancelled()) return endEarly(road, "cancel", true);
  if (!printerReady(road, size)) return false;

  tell("PrintMsgD", MessageKind::Progress, MessageButton::Cancel);
  progressShown = 0;
  stallShown = false;
  sinceProgress.start();
  jobBytes = size;
  handedToSocket = 0;
  acknowledgedSeen = 0;
  endQueued = false;
  peerDone = false;
  printerReset = false;
  repliesRead = 0;
  wholeAcknowledged = false;
  const QByteArray passwordBlock = passwordHash.isEmpty() ? QByteArray() : SecurityPrint::jobPrefix(passwordHash);
  prefixBytes = passwordBlock.size();
  if (!passwordBlock.isEmpty()) {
    if (!road.send(passwordBlock.constData(), passwordBlock.size(), true))
      return endEarly(road, "writeDataToSocket", false);
  }
  if (cancelled()) return endEarly(road, "cancel", true);

  const std::string at = policy.logPrefix + utf8(road.address);
  QByteArray block(blockSize, Qt::Uninitialized);
  qint64 sent = 0;
  while (true) {
    const qint64 count = job.read(block.data(), blockSize);
    if (count < 0) {
      if (policy.logsEachStep) Logger::GetInstance() << at + ", job file read fails" << std::endl;
      tell("PrintMsg_fileUnreadable", MessageKind::Error);
      return false;
    }
    if (count == 0) {
      if (adminSetting == QLatin1String("Y") && !logCarry.isEmpty()) logBlock(policy.adminLinePrefix, "\n", 1);
      if (!road.finish()) return endEarly(road, "finishStream", false);
      if (printerReset) {
        Logger::GetInstance() << at + ", (PrintMsg_printerResetAtEnd) print file sent, then the connection reset."
                              << std::endl;
        tell("PrintMsg_printerResetAtEnd", MessageKind::Warning);
        return false;
      }
      Logger::GetInstance() << at + ", (PrintMsgG) print file sent." << std::endl;
      tell("PrintMsgG", MessageKind::Information);
      return true;
    }
    if (!road.send(block.constData(), static_cast<int>(count), false))
      return endEarly(road, "writeDataToSocket", false);
    sent += count;
    if (!policy.countsAcknowledged) showProgress(sent);
    if (cancelled()) return endEarly(road, "cancel", true);
  }
}

bool printControl::printerReady(Road& road, qint64 size)
{
  const RoadPolicy& policy = road.policy;
  const std::string at = policy.logPrefix + utf8(road.address);
  // After every question: a Cancel ends the job, and answers of a printer that has gone
  // silent are stand-ins that must not decide anything.
  const auto interrupted = [&] {
    if (cancelled()) {
      endEarly(road, "cancel", true);
      return true;
    }
    if (road.silent()) {
      notAnswering(road);
      return true;
    }
    return false;
  };
  const QString state = road.status();
  if (interrupted()) return false;
  if (policy.logsEachStep) Logger::GetInstance() << at + ", printStatus - " + Utilities::OneLine(state) << std::endl;
  if (!checkPrinterStatus(state)) return false;

  const std::vector<int> remaining = road.remainingFilament();
  if (interrupted()) return false;
  if (!filamentSufficient(remaining)) return false;

  Logger::GetInstance() << policy.logPrefix + std::string("file size = ") << megabytes(size) << "MB" << std::endl;
  const int memory = road.freeMemory();
  if (interrupted()) return false;
  Logger::GetInstance() << policy.logPrefix + std::string(policy.memoryLine) << memory << "MB" << std::endl;
  if (megabytes(size) > memory) {
    if (policy.logsEachStep) Logger::GetInstance() << at + ", (PrintMsgI) memory over.." << std::endl;
    tell("PrintMsgI", MessageKind::Warning);
    return false;
  }
  return true;
}

bool printControl::notAnswering(Road& road)
{
  if (road.policy.logsEachStep)
    Logger::GetInstance() << road.policy.logPrefix + utf8(road.address) + ", (MainMsg_printerNoAnswer) no answer"
                          << std::endl;
  tell("MainMsg_printerNoAnswer", MessageKind::Warning);
  return false;
}

bool printControl::endEarly(Road& road, const char* step, bool userCancel)
{
  const RoadPolicy& policy = road.policy;
  const std::string at = policy.logPrefix + utf8(road.address);
  if (userCancel || (policy.failedSendMayBeCancel && cancelled())) {
    if (policy.logsEachStep)
      Logger::GetInstance() << at + (wholeAcknowledged ? ", (PrintMsg_cancelledWhileReading) cancel.."
                                                       : ", (PrintMsgF) cancel..")
                            << std::endl;
    endCancelled();
  } else if (policy.logsEachStep) {
    Logger::GetInstance() << at + ", (PrintMsgE), " + step << std::endl;
  }
  return false;
}
