/*
 * Sends a file to a printer block by block, over a TCP socket or a USB transport, behind a modal
 * progress dialog. fileToPrinter() picks the route. The network route connects with doConnect()
 * and passes the open file to sendOverSocket(), which readFile() also uses on a connection made
 * earlier; the USB route has a loop of its own. Both work on the calling thread and keep the
 * dialog responsive with processEvents(). A socket transfer uses up its connection, so the next
 * one needs doConnect() again.
 */
#include "printer/transferFile.h"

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

#include <climits>

namespace {

const QString connectedText = QStringLiteral("Connected with printer!!\n");
const QString notConnectedText = QStringLiteral("Not connected with printer!!\n");
const QString completeText = QStringLiteral("Complete File Transfer!!");
const QString cancelledText = QStringLiteral("File Transfer Cancelled!!");
const QString failedText = QStringLiteral("File Transfer Failed!!");

// How long one wait for the socket lasts before the dialog is answered again.
const int waitSliceMs = 50;

int percentOf(qint64 sent, qint64 size)
{
  // Multiplied before dividing, as sent / size alone would stay 0 until the end: 1 of 3 bytes
  // gives 33. An empty file counts as done.
  return size > 0 ? int(sent * 100 / size) : 100;
}

}  // namespace

transferFile::transferFile(QObject* parent) : QObject(parent) {}

transferFile::~transferFile()
{
  delete ownFile;
}

QWidget* transferFile::dialogParent() const
{
  // Null when the parent is not a widget; the dialogs then have no parent window.
  return qobject_cast<QWidget*>(parent());
}

bool transferFile::doConnect(const QString& host, quint16 port)
{
  closeSocket();
  socket = new QTcpSocket(this);
  printerAddress = host;
  // Host names are not looked up: anything but an IPv4 address goes straight to the failure path.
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
  // Signals are cut first so that abort() cannot call back into this object. abort() drops unsent
  // data, so a finished transfer must disconnect gracefully before coming here. deleteLater()
  // keeps the socket valid until control is back in the event loop.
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
  // The bar reaches its maximum before the last block is written; with the automatic close or
  // reset the dialog would vanish at that point.
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  progress.setMinimumDuration(0);
  // The dialog's range is an int; a file past 2 GiB is shown in kilobytes.
  progress.setRange(0, int(size > INT_MAX ? size / 1024 : size));
  progress.setValue(0);
  progress.show();
  QCoreApplication::processEvents();
}

bool transferFile::fail(QProgressDialog& progress, bool cancelled)
{
  // QProgressDialog treats being closed as a cancel, so callers read wasCanceled() beforehand and
  // pass the result in.
  progress.close();
  emit SendStatus(cancelled ? cancelledText : failedText);
  Logger::GetInstance() << ">>> transferFile - " << (cancelled ? "cancelled" : "failed") << std::endl;
  return false;
}

bool transferFile::readFile(QFile* file)
{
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
  // The deadline covers one block, not the file, and partial progress does not extend it.
  QDeadlineTimer deadline(blockTimeoutMs);
  while (socket->bytesToWrite() > 0) {
    if (socket->state() != QAbstractSocket::ConnectedState) return false;
    socket->waitForBytesWritten(waitSliceMs);
    QCoreApplication::processEvents();
    if (progress.wasCanceled() || deadline.hasExpired()) return false;
  }
  // The buffer can be empty although the connection has dropped, so the state decides.
  return socket->state() == QAbstractSocket::ConnectedState;
}

bool transferFile::sendOverSocket(QFile& file, QProgressDialog& progress)
{
  const bool scaled = file.size() > INT_MAX;
  if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
    file.close();
    progress.close();
    emit SendStatus(notConnectedText);
    return false;
  }
  const qint64 size = file.size();
  qint64 sent = 0;
  while (true) {
    const QByteArray block = file.read(blockSize);
    if (block.isEmpty()) break;
    sent += block.size();
    // The bar moves before the block is written, SendProgress only afterwards. A 3 GiB file is
    // scaled to 3145728 steps, since its byte count does not fit an int.
    progress.setValue(int(scaled ? sent / 1024 : sent));
    QCoreApplication::processEvents();
    // A cancel skips the write. Flushing after each block keeps at most one block in the socket's
    // buffer.
    bool written = !progress.wasCanceled() && socket->write(block) == block.size();
    written = written && flushSocket(progress);
    if (!written) {
      const bool cancelled = progress.wasCanceled();
      file.close();
      closeSocket();
      return fail(progress, cancelled);
    }
    emit SendProgress(percentOf(sent, size));
  }
  // An empty block means either the end of the file or a read error; error() tells them apart. It
  // is read before close(), which can clear it.
  const bool complete = file.error() == QFileDevice::NoError && file.atEnd();
  file.close();
  // Lets the connection end in order before closeSocket() aborts it; the wait is skipped when the
  // socket is already down.
  socket->disconnectFromHost();
  if (socket->state() != QAbstractSocket::UnconnectedState) socket->waitForDisconnected(connectTimeoutMs);
  closeSocket();
  if (!complete) return fail(progress, false);
  progress.close();
  emit SendStatus(completeText);
  return true;
}

bool transferFile::fileToNetworkPrinter(const QString& file, const QString& address)
{
  delete ownFile;
  filePath = file;
  ownFile = new QFile(file);
  if (!ownFile->open(QIODevice::ReadOnly)) {
    Logger::GetInstance() << ">>> transferFile::fileToNetworkPrinter() - the file cannot be read" << std::endl;
    emit SendStatus(failedText);
    return false;
  }
  // The file is opened first, so an unreadable one never causes a connection. doConnect() has
  // already emitted the failure status.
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
  delete ownFile;
  filePath = file;
  printerAddress = serial;
  ownFile = new QFile(file);
  if (!ownFile->open(QIODevice::ReadOnly)) {
    Logger::GetInstance() << ">>> transferFile::fileToUSBPrinter() - the file cannot be read" << std::endl;
    emit SendStatus(failedText);
    return false;
  }
  const CommunicationInterface<Communication> printer = PJLControl().getSelectPrinter(serial);
  if (!printer.hasTransport()) {
    ownFile->close();
    emit SendStatus(notConnectedText);
    return false;
  }
  emit SendStatus(connectedText);

  const qint64 size = ownFile->size();
  const bool scaled = size > INT_MAX;
  QProgressDialog progress(dialogParent());
  prepare(progress, tr("File sending..."), size);
  qint64 sent = 0;
  while (true) {
    const QByteArray block = ownFile->read(blockSize);
    if (block.isEmpty()) break;
    sent += block.size();
    progress.setValue(int(scaled ? sent / 1024 : sent));
    bool written = false;
    // Events are handled before each attempt, so a cancel is noticed between retries; it leaves
    // written false and is reported below as cancelled.
    for (int attempt = 0; attempt < usbAttemptsPerBlock && !written; ++attempt) {
      QCoreApplication::processEvents();
      if (progress.wasCanceled()) break;
      written = printer->WriteDataToPrinter(block.constData(), block.size());
    }
    if (!written) {
      const bool cancelled = progress.wasCanceled();
      ownFile->close();
      return fail(progress, cancelled);
    }
    emit SendProgress(percentOf(sent, size));
  }
  // An empty file skips the loop and still counts as complete.
  const bool complete = ownFile->error() == QFileDevice::NoError;
  ownFile->close();
  if (!complete) return fail(progress, false);
  progress.close();
  emit SendStatus(completeText);
  return true;
}

bool transferFile::fileToPrinter(const QString& type, const QString& file, const QString& address)
{
  if (type == QLatin1String("Network")) return fileToNetworkPrinter(file, address);
  if (type == QLatin1String("USB")) return fileToUSBPrinter(file, address);
  // Any other type, including a different letter case, sends nothing and emits no status.
  return false;
}
