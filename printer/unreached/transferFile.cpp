/*
 * Sends a file in blocks through one shared loop, sendBlocks, which receives the actual write as a
 * function: the network path queues a block on the socket and drains it, the USB path retries on
 * the printer's transport. A transfer shows its dialog with prepare and ends in finish, or in an
 * early status when file or printer is missing. The socket must be connected by doConnect
 * beforehand and serves one transfer only. Events are processed along the way so that Cancel is
 * noticed, which also lets other slots run in the middle of a transfer.
 */
#include "printer/unreached/transferFile.h"

#include "common/Logger.h"
#include "printer/NetworkConnection.h"
#include "printer/PJLControl.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QProgressDialog>
#include <QTcpSocket>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace {

const QString connectedText = QStringLiteral("Connected with printer!!\n");
const QString notConnectedText = QStringLiteral("Not connected with printer!!\n");
const QString completeText = QStringLiteral("Complete File Transfer!!");
const QString cancelledText = QStringLiteral("File Transfer Cancelled!!");
const QString failedText = QStringLiteral("File Transfer Failed!!");

// How long one wait for the socket lasts before the dialog is answered again.
const int waitSliceMs = 50;

// Multiplying first, in 64 bits, keeps the fraction: 262144 of 1000000 bytes gives 26. A size of 0
// gives 100 and avoids the division.
int percentOf(qint64 sent, qint64 size) { return size > 0 ? int(sent * 100 / size) : 100; }

}  // namespace

transferFile::transferFile(QObject* parent) : QObject(parent) {}

transferFile::~transferFile() { delete ownFile; }

QWidget* transferFile::dialogParent() const { return qobject_cast<QWidget*>(parent()); }

bool transferFile::doConnect(const QString& host, quint16 port)
{
  // Drops an earlier connection, so the sender holds at most one socket.
  closeSocket();
  socket = new QTcpSocket(this);
  printerAddress = host;
  // Text that is no IPv4 address skips the attempt and ends in the same not-connected report as a
  // time-out.
  if (NetworkConnection::isIPv4Address(host)) {
    socket->connectToHost(QHostAddress(host), port);
    if (socket->waitForConnected(connectTimeoutMs)) {
      Logger::GetInstance() << ">>> transferFile::doConnect() - connected" << std::endl;
      emit SendStatus(connectedText);
      return true;
    }
  }
  Logger::GetInstance() << ">>> transferFile::doConnect() - not connected" << std::endl;
  closeSocket();
  emit SendStatus(notConnectedText);
  return false;
}

void transferFile::closeSocket()
{
  if (!socket) return;
  // Signals to this object are cut before abort(), so dropping the connection cannot call back
  // into it. The socket itself is deleted later by the event loop, and the null pointer tells the
  // other methods that there is none.
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
  socket = nullptr;
}

void transferFile::prepare(QProgressDialog& progress, const QString& label, qint64 size) const
{
  progress.setLabelText(label);
  progress.setCancelButtonText(tr("Cancel"));
  progress.setWindowTitle(tr("Sending.."));
  progress.setWindowModality(Qt::ApplicationModal);
  // sendBlocks sets the maximum before the last block is written. With auto close or auto reset
  // on, the dialog would vanish or reset at that point, while Cancel still has to work.
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  progress.setMinimumDuration(0);
  // The dialog's range is an int; a file past 2 GiB is shown in kilobytes.
  progress.setRange(0, int(size > INT_MAX ? size / 1024 : size));
  progress.setValue(0);
  progress.show();
  QCoreApplication::processEvents();
}

bool transferFile::openOwnFile(const QString& path)
{
  // The previous file stays allocated until the next one is opened or the sender is destroyed; on
  // the first call the pointer is null and the delete does nothing.
  delete ownFile;
  filePath = path;
  ownFile = new QFile(path);
  if (ownFile->open(QIODevice::ReadOnly)) return true;
  Logger::GetInstance() << ">>> transferFile - the file to send cannot be read" << std::endl;
  emit SendStatus(failedText);
  return false;
}

transferFile::Outcome transferFile::sendBlocks(QFile& file, QProgressDialog& progress,
                                               const std::function<bool(const QByteArray&)>& write)
{
  const qint64 size = file.size();
  const bool scaled = size > INT_MAX;
  qint64 sent = 0;
  while (true) {
    // An empty block means either the end of the file or a read error; the test after the loop
    // tells them apart.
    const QByteArray block = file.read(blockSize);
    if (block.isEmpty()) break;
    sent += block.size();
    // The bar already counts the block about to be written, while SendProgress follows only once
    // it is out. A 3 GiB file has the range 3145728, and its first block sets the value 256.
    progress.setValue(int(scaled ? sent / 1024 : sent));
    QCoreApplication::processEvents();
    // Cancel is tested first, so a block read before the user cancelled is not written.
    if (progress.wasCanceled() || !write(block)) {
      file.close();
      // The write also returns false when it notices Cancel itself, so the dialog is asked again
      // to tell a cancelled transfer from a failed one.
      return progress.wasCanceled() ? Outcome::Cancelled : Outcome::Failed;
    }
    emit SendProgress(percentOf(sent, size));
  }
  const bool complete = file.error() == QFileDevice::NoError && file.atEnd();
  file.close();
  return complete ? Outcome::Sent : Outcome::Failed;
}

bool transferFile::finish(QProgressDialog& progress, Outcome outcome)
{
  progress.close();
  if (outcome == Outcome::Sent) {
    emit SendStatus(completeText);
    return true;
  }
  const bool cancelled = outcome == Outcome::Cancelled;
  emit SendStatus(cancelled ? cancelledText : failedText);
  Logger::GetInstance() << ">>> transferFile - " << (cancelled ? "cancelled" : "failed") << std::endl;
  return false;
}

bool transferFile::readFile(QFile* file)
{
  // Returns before the socket is touched, so a connection made by doConnect stays open for another
  // call.
  if (!file || !file->isOpen()) {
    emit SendStatus(failedText);
    return false;
  }
  QProgressDialog progress(dialogParent());
  prepare(progress, tr("Generating "), file->size());
  return sendOverSocket(*file, progress);
}

bool transferFile::flushSocket(QProgressDialog& progress)
{
  // The deadline covers the whole block, while each wait is a slice of at most 50 ms. A slice that
  // passes without progress is no failure; only a lost connection, Cancel or the deadline ends the
  // loop early.
  QDeadlineTimer deadline(blockTimeoutMs);
  while (socket->bytesToWrite() > 0) {
    if (socket->state() != QAbstractSocket::ConnectedState) return false;
    socket->waitForBytesWritten(waitSliceMs);
    QCoreApplication::processEvents();
    if (progress.wasCanceled() || deadline.hasExpired()) return false;
  }
  // An empty buffer counts as success only while the connection still stands.
  return socket->state() == QAbstractSocket::ConnectedState;
}

bool transferFile::sendOverSocket(QFile& file, QProgressDialog& progress)
{
  if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
    file.close();
    progress.close();
    emit SendStatus(notConnectedText);
    return false;
  }
  const Outcome outcome = sendBlocks(file, progress, [this, &progress](const QByteArray& block) {
    // write() merely queues the bytes. Draining after each block keeps no more than one block in
    // the buffer and ties the progress to data the system has taken.
    return socket->write(block) == block.size() && flushSocket(progress);
  });
  if (outcome == Outcome::Sent) {
    // A complete transfer is closed in an orderly way, because the abort() in closeSocket would
    // discard data still pending. The socket may be unconnected at once, and then there is nothing
    // to wait for. Cancelled and failed transfers go straight to the abort.
    socket->disconnectFromHost();
    if (socket->state() != QAbstractSocket::UnconnectedState) socket->waitForDisconnected(connectTimeoutMs);
  }
  closeSocket();
  return finish(progress, outcome);
}

bool transferFile::fileToNetworkPrinter(const QString& file, const QString& address)
{
  // Opened before connecting, so an unreadable file never causes a connection to the printer.
  if (!openOwnFile(file)) return false;
  if (!doConnect(address, 9100)) {
    ownFile->close();
    return false;
  }
  QProgressDialog progress(dialogParent());
  prepare(progress, tr("File sending..."), ownFile->size());
  return sendOverSocket(*ownFile, progress);
}

bool transferFile::fileToUSBPrinter(const QString& file, const QString& serial)
{
  printerAddress = serial;
  if (!openOwnFile(file)) return false;
  const CommunicationInterface<Communication> printer = PJLControl().getSelectPrinter(serial);
  if (!printer.hasTransport()) {
    ownFile->close();
    emit SendStatus(notConnectedText);
    return false;
  }
  emit SendStatus(connectedText);

  QProgressDialog progress(dialogParent());
  prepare(progress, tr("File sending..."), ownFile->size());
  const Outcome outcome = sendBlocks(*ownFile, progress, [&printer, &progress](const QByteArray& block) {
    // Kept across the attempts on one block: if the first fails after 100000 of 262144 bytes, the
    // second starts at byte 100000 with 162144 left.
    int done = 0;
    for (int attempt = 0; attempt < usbAttemptsPerBlock; ++attempt) {
      if (attempt > 0) QCoreApplication::processEvents();
      if (progress.wasCanceled()) return false;
      if (printer->WriteDataToPrinter(block.constData() + done, block.size() - done)) return true;
      // What went out before the attempt failed is not sent a second time.
      done += std::clamp(printer->lastWriteCount(), 0, block.size() - done);
    }
    return false;
  });
  return finish(progress, outcome);
}

bool transferFile::fileToPrinter(const QString& type, const QString& file, const QString& address)
{
  // The comparison is case-sensitive, and an unknown type returns false without any status signal.
  // For USB the address argument carries the serial number.
  if (type == QLatin1String("Network")) return fileToNetworkPrinter(file, address);
  if (type == QLatin1String("USB")) return fileToUSBPrinter(file, address);
  return false;
}
