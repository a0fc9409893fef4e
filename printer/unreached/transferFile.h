#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QByteArray;
class QFile;
class QProgressDialog;
class QTcpSocket;
class QWidget;

// Sends a finished job file straight to a printer, under a modal progress dialog with a
// Cancel button: over TCP to a network printer's job port, or through the transport of a
// USB printer found by its serial number. Runs on the interface thread; every wait is
// bounded and keeps the dialog answering. Reports what happens through SendStatus.
//
// The program does not reach it. Only the converter print dialog creates it, and the
// window never opens that dialog; print jobs go through printControl. Kept because the
// printer layer offers it: it is built and tested, so it can be put to use without
// being written again.
class transferFile : public QObject {
  Q_OBJECT

public:
  static constexpr qint64 blockSize = 262144;  // bytes read and sent at a time
  static constexpr int connectTimeoutMs = 5000;
  static constexpr int blockTimeoutMs = 30000;   // for one block to leave
  static constexpr int usbAttemptsPerBlock = 4;  // a USB write that fails is tried again

  // The progress dialogs are children of parent when it is a widget.
  explicit transferFile(QObject* parent = nullptr);
  ~transferFile() override;

  // Connects a new socket to host, a dotted IPv4 address (no name is ever looked up), and
  // reports "Connected with printer!!" or "Not connected with printer!!".
  bool doConnect(const QString& host, quint16 port);
  // Sends the open file over the socket that doConnect connected ("Generating " dialog),
  // then closes file and socket. True when every byte went out.
  bool readFile(QFile* file);
  // doConnect(address, 9100) and the file at path sent over it ("File sending..." dialog).
  bool fileToNetworkPrinter(const QString& file, const QString& address);
  // The file at path written block by block to the USB printer with this serial number.
  bool fileToUSBPrinter(const QString& file, const QString& serial);
  // fileToNetworkPrinter for "Network", fileToUSBPrinter for "USB"; false for others.
  bool fileToPrinter(const QString& type, const QString& file, const QString& address);

signals:
  // A line for a status monitor.
  void SendStatus(QString status);
  // Per cent of the file sent, after each block.
  void SendProgress(int percent);

private:
  QWidget* dialogParent() const;
  // The dialog every transfer shows: modal, ranged over the file's bytes, shown at once.
  void prepare(QProgressDialog& progress, const QString& label, qint64 size) const;
  enum class Outcome { Sent, Cancelled, Failed };

  // Opens the file at path as this sender's own; false, reported, when it cannot be read.
  bool openOwnFile(const QString& path);
  // Reads the open file block by block and hands each to write, with the dialog's value
  // following and Cancel answered between blocks; closes the file.
  Outcome sendBlocks(QFile& file, QProgressDialog& progress, const std::function<bool(const QByteArray&)>& write);
  // Closes the dialog and reports how the transfer ended; true when every byte went out.
  bool finish(QProgressDialog& progress, Outcome outcome);
  // Sends file over the connected socket under progress; closes file and socket.
  bool sendOverSocket(QFile& file, QProgressDialog& progress);
  // Waits for the socket to hand every byte to the system; false on a time-out, a broken
  // connection or Cancel.
  bool flushSocket(QProgressDialog& progress);
  void closeSocket();

  QFile* ownFile = nullptr;      // the file being sent when this sender opened it
  QString filePath;              // that file's path
  QString printerAddress;        // address or serial number it goes to
  QTcpSocket* socket = nullptr;  // made by doConnect, child of this sender
};
