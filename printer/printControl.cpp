#include "printer/printControl.h"

#include "common/Diagnostics.h"
#include "common/Logger.h"
#include "common/SettingsStore.h"
#include "printer/NetworkConnection.h"
#include "printer/NetworkControl.h"
#include "printer/PJLControl.h"
#include "printer/PrintJobHost.h"
#include "printer/SecurityPrint.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpSocket>

#include <cmath>
#include <cstring>
#include <string>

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

std::string utf8(const QString& text)
{
  return text.toStdString();
}

}  // namespace

printControl::printControl() : QThread(nullptr), adminSetting(SettingsStore::value(QStringLiteral("admin"))) {}

printControl::~printControl()
{
  stopJob();
  wait();
}

void printControl::threadCancel()
{
  cancelRequested.store(true, std::memory_order_release);
}

void printControl::stopJob()
{
  stopRequested.store(true, std::memory_order_release);
}

void printControl::connectHost(PrintJobHost* host)
{
  QObject* window = host->hostObject();
  connect(this, &printControl::sendDialogContents, window,
          [host](QString message, int type, bool ok, bool cancel, bool yes, bool no, bool delay) {
            host->showJobMessage(message, type, ok, cancel, yes, no, delay);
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
  connect(window, &QObject::destroyed, this, [this] { stopJob(); }, Qt::DirectConnection);
}

void printControl::tell(const char* key, int type, bool ok, bool cancel, bool delay)
{
  outcomeKey = QString::fromLatin1(key);
  emit sendDialogContents(tr(key), type, ok, cancel, false, false, delay);
}

void printControl::tellNew(const char* key, int type)
{
  outcomeKey = QString::fromLatin1(key);
  emit sendNewDialogContents(tr(key), type, true, false, false, false, false);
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
  if (layerViewerMode) tell("PrintMsgA", 0, false, false, true);
  cancelRequested.store(false, std::memory_order_release);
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
      tell("PrintMsgB", 3);
      return false;
    }
    emit sendLayerViewerMode();
  }
  tell("PrintMsgA", 0, false, false, true);
  return true;
}

bool printControl::checkPrinterStatus(QString status)
{
  if (status == QLatin1String("3") || status == QLatin1String("4")) return true;
  if (status == QLatin1String("1"))
    tell("MainMsgX", 2);
  else if (status == QLatin1String("6"))
    tell("MainMsg_bedLevelling_req", 2);
  else if (status == QLatin1String("7"))
    tell("MainMsg_nozzleCalib_req", 2);
  else
    tell("MainMsgL", 2);
  return false;
}

qint64 printControl::megabytes(qint64 bytes)
{
  return bytes / 1000000;
}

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
    emit sendDialogExec(tr("PrintMsgC"), 4, false, false, true, true, false);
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
  tell("PrintMsg_fileUnreadable", 3);
  return false;
}

void printControl::endCancelled()
{
  if (stopped()) return;
  tellNew("PrintMsgF", 2);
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

bool printControl::WriteDataToSocket(QTcpSocket* socket, const char* data, int length)
{
  if (adminSetting == QLatin1String("Y") && !sendingPassword) logBlock("Gcode : ", data, length);
  qint64 remaining = length;
  const char* next = data;
  while (true) {
    const qint64 count = socket->write(next, remaining);
    if (count < 0) {
      if (cancelled()) return false;
      Logger::GetInstance() << ">>> printControl::WriteDataToSocket - socket write fails\n";
      tell("PrintMsgE", 3);
      return false;
    }
    if (cancelled()) return false;
    Logger::GetInstance() << ">>> printControl::WriteDataToSocket - Sent Length =" << count
                          << " length to send = " << remaining << std::endl;
    next += count;
    remaining -= count;
    if (remaining <= 0) {
      Logger::GetInstance() << ">>> printControl::WriteDataToSocket Success!!!" << std::endl;
      return true;
    }
  }
}

bool printControl::WaitForSocketWrite(QTcpSocket* socket)
{
  for (int round = 0; round < writeRounds; ++round) {
    if (socket->bytesToWrite() == 0) {
      Logger::GetInstance() << "WaitForSocketWrite Success" << std::endl;
      return true;
    }
    // One round: at most writeRoundMs for some bytes to go out.
    bool wrote = false;
    QElapsedTimer waited;
    waited.start();
    while (!wrote && waited.elapsed() < writeRoundMs && !cancelled()) {
      wrote = socket->waitForBytesWritten(waitSliceMs);
      if (!wrote && socket->state() != QAbstractSocket::ConnectedState) break;
    }
    if (wrote && socket->bytesToWrite() == 0) {
      Logger::GetInstance() << "WaitForSocketWrite Success" << std::endl;
      return true;
    }
    if (!wrote && cancelled()) return false;
  }
  Logger::GetInstance() << ">>> printControl::WaitForSocketWrite - Wait for write fails\n";
  tell("PrintMsgE", 3);
  return false;
}

bool printControl::fileToNetworkPrinter(QString file, QString address)
{
  const std::string prefix = ">>> printControl::fileToNetworkPrinter() - ";
  const std::string at = prefix + utf8(address);
  Logger::GetInstance() << ">>> printControl::fileToNetworkPrinter() -" + utf8(file) + "," + utf8(address) << std::endl;

  QFile job(file);
  if (!openJobFile(job)) return false;
  const qint64 size = job.size();

  if (!NetworkConnection().checkNetwork()) {
    Logger::GetInstance() << at + ", No network connection.(MainMsgI)" << std::endl;
    tell("MainMsgI", 2);
    return false;
  }

  Logger::GetInstance() << at + ", File seding by network" << std::endl;
  QTcpSocket socket;
  // Only an address is connected to: a name would be looked up, and a USB serial number
  // must never reach a name server.
  bool connected = false;
  if (NetworkConnection::isIPv4Address(address)) {
    socket.connectToHost(QHostAddress(address), jobPort);
    QElapsedTimer waited;
    waited.start();
    while (!connected && waited.elapsed() < connectWaitMs && !stopped()) {
      connected = socket.waitForConnected(waitSliceMs);
      if (!connected && socket.state() == QAbstractSocket::UnconnectedState) break;
    }
  }
  if (stopped()) return false;
  if (!connected) {
    Logger::GetInstance() << at + ", (PrintMsgB)" << std::endl;
    tell("PrintMsgB", 3);
    return false;
  }

  NetworkControl printer;
  const QString state = printer.getStatus(address);
  Logger::GetInstance() << at + ", printStatus - " + utf8(state) << std::endl;
  if (!checkPrinterStatus(state)) {
    socket.close();
    return false;
  }

  if (!filamentSufficient(printer.getFilaRemainsList(address))) return false;

  Logger::GetInstance() << prefix + "file size = " << megabytes(size) << "MB" << std::endl;
  const int memory = printer.getMemory(address);
  Logger::GetInstance() << prefix + "memorySize = " << memory << "MB" << std::endl;
  if (megabytes(size) > memory) {
    Logger::GetInstance() << at + ", (PrintMsgI) memory over.." << std::endl;
    tell("PrintMsgI", 2);
    socket.close();
    return false;
  }

  tell("PrintMsgD", 5, false, true);
  const auto failed = [&](const char* step) {
    Logger::GetInstance() << at + ", (PrintMsgE), " + step << std::endl;
    socket.close();
    if (cancelled()) endCancelled();
    return false;
  };
  if (!passwordHash.isEmpty()) {
    const QByteArray block = SecurityPrint::jobPrefix(passwordHash);
    sendingPassword = true;
    const bool written = WriteDataToSocket(&socket, block.constData(), block.size());
    sendingPassword = false;
    if (!written) return failed("writeDataToSocket");
    if (!WaitForSocketWrite(&socket)) return failed("waitForSocketWrite");
  }
  if (cancelled()) {
    Logger::GetInstance() << at + ", (PrintMsgF) cancel.." << std::endl;
    endCancelled();
    socket.close();
    return false;
  }

  QByteArray block(blockSize, Qt::Uninitialized);
  qint64 sent = 0;
  while (true) {
    const qint64 count = job.read(block.data(), blockSize);
    if (count < 0) {
      Logger::GetInstance() << at + ", job file read fails" << std::endl;
      tell("PrintMsg_fileUnreadable", 3);
      socket.close();
      return false;
    }
    if (count == 0) {
      if (adminSetting == QLatin1String("Y") && !logCarry.isEmpty()) logBlock("Gcode : ", "\n", 1);
      socket.close();
      Logger::GetInstance() << at + ", (PrintMsgG) print file sent." << std::endl;
      tell("PrintMsgG", 1);
      return true;
    }
    if (!WriteDataToSocket(&socket, block.constData(), static_cast<int>(count))) return failed("writeDataToSocket");
    if (!WaitForSocketWrite(&socket)) return failed("waitForSocketWrite");
    sent += count;
    emit sendProgressValue(static_cast<int>(std::trunc(static_cast<double>(sent) / static_cast<double>(size) * 100)));
    if (cancelled()) {
      Logger::GetInstance() << at + ", (PrintMsgF) cancel.." << std::endl;
      endCancelled();
      socket.close();
      return false;
    }
  }
}

bool printControl::writeToPrinter(Communication* transport, const char* data, int length)
{
  for (int attempt = 0; attempt < writeAttempts; ++attempt) {
    if (stopped()) return false;
    if (transport->WriteDataToPrinter(data, length)) return true;
  }
  tell("PrintMsgE", 3);
  return false;
}

bool printControl::fileToUSBPrinter(QString file, QString serial)
{
  const std::string prefix = ">>> printControl::fileToUSBPrinter() - ";
  Logger::GetInstance() << prefix + utf8(file) + "," + utf8(serial) << std::endl;

  QFile job(file);
  if (!openJobFile(job)) return false;
  const qint64 size = job.size();

  PJLControl pjl;
  CommunicationInterface<Communication> printer = pjl.getSelectPrinter(serial);
  if (!printer.hasTransport()) {
    tell("PrintMsgH", 2);
    return false;
  }
  if (!checkPrinterStatus(pjl.getStatus(printer))) return false;
  if (!filamentSufficient(pjl.getFilaRemainsList(printer))) return false;
  Logger::GetInstance() << prefix + "file size = " << megabytes(size) << "MB" << std::endl;
  const int memory = pjl.getMemory(printer);
  Logger::GetInstance() << prefix + "memory size = " << memory << "MB" << std::endl;
  if (megabytes(size) > memory) {
    tell("PrintMsgI", 2);
    return false;
  }

  tell("PrintMsgD", 5, false, true);
  if (!passwordHash.isEmpty()) {
    const QByteArray block = SecurityPrint::jobPrefix(passwordHash);
    if (!writeToPrinter(printer.get(), block.constData(), block.size())) return false;
  }
  diagnostic("while true.....\n");
  if (cancelled()) {
    endCancelled();
    return false;
  }

  QByteArray block(blockSize, Qt::Uninitialized);
  qint64 sent = 0;
  while (true) {
    const qint64 count = job.read(block.data(), blockSize);
    if (count < 0) {
      tell("PrintMsg_fileUnreadable", 3);
      return false;
    }
    if (count == 0) {
      if (adminSetting == QLatin1String("Y") && !logCarry.isEmpty())
        logBlock(">>> printControl::fileToUSBPrinter() - GCode = ", "\n", 1);
      break;
    }
    diagnostic("WriteDataToPrinter\n");
    sent += count;
    const int progress = static_cast<int>(std::trunc(static_cast<double>(sent) / static_cast<double>(size) * 100));
    if (!writeToPrinter(printer.get(), block.constData(), static_cast<int>(count))) return false;
    if (adminSetting == QLatin1String("Y"))
      logBlock(">>> printControl::fileToUSBPrinter() - GCode = ", block.constData(), static_cast<int>(count));
    emit sendProgressValue(progress);
    if (cancelled()) {
      endCancelled();
      return false;
    }
  }
  job.close();
  Logger::GetInstance() << prefix + utf8(serial) + ", (PrintMsgG) print file sent." << std::endl;
  tell("PrintMsgG", 1);
  return true;
}
