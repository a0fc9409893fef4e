#pragma once

#include "printer/unreached/transferFile.h"

#include <QDialog>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

class PrinterStateHost;
class QTextBrowser;

namespace Ui {
class PrintDialog;
}

// A tool window for jobs in the printer's packed format: it turns a G-code file into a
// packed job file by running the outside converter (one executable per converter
// version, in the program's own folder), shows what the converter writes, and sends a
// packed file to the chosen printer or to every attached USB printer. The converter runs
// asynchronously, or under a bounded wait, so the window's thread never hangs on it.
class PrintDialog : public QDialog {
  Q_OBJECT

public:
  static const QString converterName;                // base name of the converter executables
  static constexpr int converterTimeoutMs = 600000;  // longest wait for a conversion
  static constexpr int usbVendorId = 0x2E7C;
  static constexpr int usbProductId = 0x61B5;
  static constexpr qint64 usbBlockSize = 262144;  // bytes per USB write

  // The three texts have no effect. host names the printer the Print button sends to;
  // without one there is no printer to send to.
  PrintDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags(), QString = QString(),
              QString = QString(), QString = QString(), PrinterStateHost* host = nullptr);
  ~PrintDialog() override;

  // Converts input into output with the converter of version "v3_0_4", waiting at most
  // converterTimeoutMs while the window keeps answering; false when the converter could
  // not start, did not finish in time, did not exit normally or ended with a code not 0.
  bool GcodeToBinStart(QString input, QString output);

  // Full path of the converter of a version ("v2_0_7", ...) in the program's own folder.
  static QString converterPath(const QString& version);
  // The packed file beside a G-code file: ".gcode" replaced by ".v2New.bin" (new mode)
  // or ".v2.bin" (old mode); a name without that suffix keeps its whole name.
  static QString outputPath(const QString& input, bool newMode);
  // The converter's command line: input and output, preceded by "old" in the old mode.
  static QStringList converterArguments(bool newMode, const QString& input, const QString& output);

public slots:
  // Asks for a G-code file and starts its conversion with the chosen mode and version;
  // the outcome reaches the status monitor when the converter ends.
  void GcodeToBinStart();
  void ReadStdOutput();
  void ReadStdOutput(QString text);
  void ReadErrOutput();
  // Does nothing: the sender connects for each file it sends.
  void PrinterConnect();
  // Asks for a packed file and sends it to the window's chosen printer.
  void PrintStart();
  // Asks for a packed file and writes it to every attached USB printer of the maker.
  void usbPrint();

private slots:
  void converterFinished(int exitCode, QProcess::ExitStatus exitStatus);
  void converterError(QProcess::ProcessError error);

private:
  // Appends text as its own paragraph, as plain text whatever it holds.
  static void appendPlain(QTextBrowser* monitor, const QString& text);
  // Starts the converter of version with arguments; false (with a line) when one runs.
  // reportOnFinish: the outcome is reported when the converter ends (the asynchronous run).
  bool startConverter(const QString& version, const QStringList& arguments, bool reportOnFinish);
  void reportConversion(bool ok, const QString& detail);
  // Ends the running conversion's bookkeeping and gives the Convert button back.
  void conversionEnded();
  // Why a converter that finished did not make a usable file; empty when it did.
  static QString failureOf(QProcess::ExitStatus exitStatus, int exitCode);

  std::unique_ptr<Ui::PrintDialog> ui;
  PrinterStateHost* host = nullptr;  // the window whose chosen printer Print sends to
  QProcess* converter = nullptr;     // made in the constructor without parent; deleted by the destructor
  transferFile sender;               // sends packed files; its status lines go to the status monitor
  int modeIndex = 0;                 // 0 "New", 1 "Old"; taken from the list at each conversion
  int versionIndex = 0;              // index into the version list at each conversion
  QString runningProgram;            // the converter running now; empty when none
  bool slotConversion = false;       // the running conversion reports through converterFinished
};
