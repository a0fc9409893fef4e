/*
 * Turns g-code into a packed file by running an external converter, and sends such files to a
 * printer. A conversion begins in startConverter(), which records the program in runningProgram to
 * block a second one, and has to end in conversionEnded(), which frees the dialog again. The
 * button's conversion is reported from the process signals, while the two-argument
 * GcodeToBinStart() waits and reports by itself; slotConversion tells the signal handlers which
 * case applies. Output of the process and status texts from the sender go to the text monitors.
 */
#include "ui/printers/PrintDialog.h"

#include "common/LogCategories.h"
#include "common/PathFinder.h"
#include "printer/PrinterData.h"
#include "printer/PrinterStateHost.h"
#include "printer/UsbDeviceProvider.h"
#include "ui_PrintDialog.h"

#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>

#include <vector>

namespace {

// The position matters: GcodeToBinStart() treats index 0 as the new mode.
const QStringList kModes = {QStringLiteral("New"), QStringLiteral("Old")};
// The entries become part of the converter's file name and are indexed by the combo box, so they
// need a matching program. The last one is preselected.
const QStringList kVersions = {QStringLiteral("v2_0_7"), QStringLiteral("v2_0_8"), QStringLiteral("v2_1_0"),
                               QStringLiteral("v2_1_1"), QStringLiteral("v2_1_3"), QStringLiteral("v3_0_0"),
                               QStringLiteral("v3_0_3")};
const QString kDirectVersion = QStringLiteral("v3_0_4");  // the two-argument conversion's converter
const QString kGcodeSuffix = QStringLiteral(".gcode");

}  // namespace

const QString PrintDialog::converterName = QStringLiteral("GcodeToBin");

PrintDialog::PrintDialog(QWidget* parent, Qt::WindowFlags flags, QString, QString, QString, PrinterStateHost* host)
    : QDialog(parent, flags), ui(std::make_unique<Ui::PrintDialog>()), host(host), sender(this)
{
  ui->setupUi(this);
  ui->comboBox_mode->addItems(kModes);
  ui->comboBox_mode->setCurrentIndex(0);
  ui->comboBox_version->addItems(kVersions);
  ui->comboBox_version->setCurrentIndex(kVersions.size() - 1);
  ui->groupBox->setTitle(converterName);

  converter = new QProcess();
  // GcodeToBinStart and ReadStdOutput are overloaded, so the casts pick which version is
  // connected.
  connect(ui->pushButton_processStart, &QPushButton::clicked, this,
          static_cast<void (PrintDialog::*)()>(&PrintDialog::GcodeToBinStart));
  connect(ui->pushButton_printStart, &QPushButton::clicked, this, &PrintDialog::PrintStart);
  connect(converter, &QProcess::readyReadStandardOutput, this,
          static_cast<void (PrintDialog::*)()>(&PrintDialog::ReadStdOutput));
  connect(converter, &QProcess::readyReadStandardError, this, &PrintDialog::ReadErrOutput);
  connect(converter, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
          &PrintDialog::converterFinished);
  connect(converter, &QProcess::errorOccurred, this, &PrintDialog::converterError);
  connect(&sender, &transferFile::SendStatus, this,
          static_cast<void (PrintDialog::*)(QString)>(&PrintDialog::ReadStdOutput));
}

PrintDialog::~PrintDialog()
{
  // The converter has no parent; a conversion still running must not outlive the dialog
  // or report into it.
  converter->disconnect(this);
  if (converter->state() != QProcess::NotRunning) {
    // waitForFinished() can emit finished() from inside; with the disconnect already made,
    // converterFinished() is not called on a dialog being destroyed. The wait is limited to 3
    // seconds.
    converter->kill();
    converter->waitForFinished(3000);
  }
  delete converter;
}

// Builds the program name from the version: v3_0_0 gives GcodeToBin_v3_0_0_2path.exe in the
// application's own directory.
QString PrintDialog::converterPath(const QString& version)
{
  // Started by its full path, never looked up through PATH.
  return PathFinder::PathInApplicationOwnDirectory(converterName + QLatin1Char('_') + version +
                                                   QStringLiteral("_2path.exe"));
}

// Puts the result beside the input. In new mode part.gcode becomes part.v2New.bin, in old mode
// part.v2.bin; the suffix is matched in upper or lower case. A name such as part.txt keeps its
// ending and becomes part.txt.v2New.bin.
QString PrintDialog::outputPath(const QString& input, bool newMode)
{
  const QString suffix = newMode ? QStringLiteral(".v2New.bin") : QStringLiteral(".v2.bin");
  // Cutting six characters off a name that does not end in ".gcode" would write the
  // packed file somewhere the user never chose.
  const QString base =
      input.endsWith(kGcodeSuffix, Qt::CaseInsensitive) ? input.left(input.size() - kGcodeSuffix.size()) : input;
  return base + suffix;
}

// Old mode is marked by an extra first argument; new mode has no marker. The list is passed on as
// separate arguments, so paths with spaces need no quotes.
QStringList PrintDialog::converterArguments(bool newMode, const QString& input, const QString& output)
{
  if (newMode) return {input, output};
  return {QStringLiteral("old"), input, output};
}

// Adds text at the end through a cursor of its own, leaving the user's selection alone, and as
// plain text, so markup in it is shown literally. Only trailing breaks are cut: "a", a break, "b"
// and a closing break become two paragraphs.
void PrintDialog::appendPlain(QTextBrowser* monitor, const QString& text)
{
  // Each chunk becomes its own paragraph, so its closing line break would leave an
  // empty one behind.
  QString line = text;
  while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r'))) line.chop(1);
  QTextCursor cursor(monitor->document());
  cursor.movePosition(QTextCursor::End);
  if (!monitor->document()->isEmpty()) cursor.insertBlock();
  cursor.insertText(line);
  monitor->ensureCursorVisible();
}

// Asks for the start and returns without waiting. False means that another conversion holds the
// dialog; true means only that a start was requested, and a failure to start arrives through
// errorOccurred. With reportOnFinish false the caller has to detect the end and call
// conversionEnded() itself.
bool PrintDialog::startConverter(const QString& version, const QStringList& arguments, bool reportOnFinish)
{
  if (!runningProgram.isEmpty()) {
    appendPlain(ui->textBrowser_status, tr("A conversion is already running."));
    return false;
  }
  // Set before the start: a converter that cannot start may say so at once.
  slotConversion = reportOnFinish;
  runningProgram = converterPath(version);
  ui->pushButton_processStart->setEnabled(false);
  converter->setProgram(runningProgram);
  converter->setArguments(arguments);
  converter->start(QIODevice::ReadWrite);
  return true;
}

void PrintDialog::reportConversion(bool ok, const QString& detail)
{
  appendPlain(ui->textBrowser_status, ok ? tr("%1 completed the conversion.").arg(converterName)
                                         : tr("%1 failed: %2").arg(converterName, detail));
}

// Makes the next conversion possible. An ending that skipped this would leave the button disabled
// and startConverter() refusing.
void PrintDialog::conversionEnded()
{
  slotConversion = false;
  runningProgram.clear();
  ui->pushButton_processStart->setEnabled(true);
}

// An empty text stands for success, and callers test for exactly that. The exit status is checked
// before the code: a normal exit with code 3 gives a text naming 3.
QString PrintDialog::failureOf(QProcess::ExitStatus exitStatus, int exitCode)
{
  // A crashed converter's exit code means nothing, and one that says it failed has not
  // made a usable file either.
  if (exitStatus != QProcess::NormalExit) return tr("it did not exit normally.");
  if (exitCode != 0) return tr("it ended with exit code %1.").arg(exitCode);
  return QString();
}

// Converts a file the user picks and returns once the process has been asked to start. The outcome
// is shown later by converterFinished() or converterError().
void PrintDialog::GcodeToBinStart()
{
  modeIndex = ui->comboBox_mode->currentIndex();
  versionIndex = ui->comboBox_version->currentIndex();
  // The combo box reports -1 when nothing is chosen, which would be outside the version list.
  if (versionIndex < 0 || versionIndex >= kVersions.size()) return;
  const QString input =
      QFileDialog::getOpenFileName(this, tr("Select a g-code file to transform"), QString(), tr("G-code type(*.gcode)"),
                                   nullptr, QFileDialog::DontUseNativeDialog);
  if (input.isEmpty()) return;
  const bool newMode = modeIndex == 0;
  const QString output = outputPath(input, newMode);
  startConverter(kVersions.at(versionIndex), converterArguments(newMode, input, output), true);
}

// Converts with the fixed converter version and returns only when the outcome is known, true for
// success. Events keep running during the wait, so other slots, including the closing of this
// dialog, can run before it returns.
bool PrintDialog::GcodeToBinStart(QString input, QString output)
{
  if (!startConverter(kDirectVersion, {input, output}, false)) return false;
  // A bounded wait that keeps the window answering; the monitors fill meanwhile. A
  // converter that could not start leaves the process not running at once or later.
  bool failedToStart = converter->state() == QProcess::NotRunning;
  QEventLoop loop;
  QTimer limit;
  limit.setSingleShot(true);
  connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  connect(converter, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
  // Of the process errors, a failed start is the one that brings no finished(), so it has to end
  // the loop itself. The others are left to finished() or the time limit.
  connect(converter, &QProcess::errorOccurred, &loop, [&loop, &failedToStart](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    failedToStart = true;
    loop.quit();
  });
  limit.start(converterTimeoutMs);
  // Becomes null when the dialog is deleted. The loop and timer are local and survive that, but
  // the members do not, so the test after the wait has to precede any use of them.
  const QPointer<PrintDialog> alive(this);
  if (!failedToStart) loop.exec();
  // Closing the window during the wait may have deleted the dialog and its converter.
  if (!alive) return false;

  QString detail;
  if (failedToStart) {
    detail = tr("it could not be started.");
  } else if (converter->state() != QProcess::NotRunning) {
    // The finished() emitted while waiting here also reaches converterFinished(), which leaves at
    // once because slotConversion is false. The timeout is therefore reported once, below.
    converter->kill();
    converter->waitForFinished(3000);
    detail = tr("it did not finish in time.");
  } else {
    detail = failureOf(converter->exitStatus(), converter->exitCode());
  }
  conversionEnded();
  reportConversion(detail.isEmpty(), detail);
  return detail.isEmpty();
}

void PrintDialog::ReadStdOutput()
{
  const QByteArray data = converter->readAllStandardOutput();
  appendPlain(ui->textBrowser_status, QString::fromLocal8Bit(data.constData()));
}

void PrintDialog::ReadStdOutput(QString text) { appendPlain(ui->textBrowser_status, text); }

void PrintDialog::ReadErrOutput()
{
  const QByteArray data = converter->readAllStandardError();
  appendPlain(ui->textBrowser_error, QString::fromLocal8Bit(data.constData()));
}

void PrintDialog::PrinterConnect() {}

// Logs the end of any conversion but completes just those started by the button. For the waiting
// overload it has to leave the state alone, since that function still needs to finish and report.
void PrintDialog::converterFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
  qCDebug(lcUi) << "finished";
  qCDebug(lcUi) << "exitcode" << exitCode;
  qCDebug(lcUi) << "exitstatus" << exitStatus;
  if (!slotConversion) return;
  conversionEnded();
  const QString detail = failureOf(exitStatus, exitCode);
  reportConversion(detail.isEmpty(), detail);
}

void PrintDialog::converterError(QProcess::ProcessError error)
{
  // Only a converter that never started ends without finished().
  if (error != QProcess::FailedToStart) return;
  // Copied because conversionEnded() clears runningProgram before the message is made.
  const QString program = runningProgram;
  if (slotConversion) {
    conversionEnded();
    reportConversion(false, tr("%1 could not be started.").arg(program));
  }
}

// Sends a chosen file to the current printer by its connection type and address. Without a state
// host an empty record is used, so that case ends with the same message as a missing printer.
void PrintDialog::PrintStart()
{
  const PrinterData printer = host ? host->currentPrinterRecord() : PrinterData();
  if (printer.address.isEmpty()) {
    appendPlain(ui->textBrowser_status, tr("No printer is chosen."));
    return;
  }
  const QString file =
      QFileDialog::getOpenFileName(this, tr("Select a bin file to send to Zefta"), QString(), tr("Binary File (*.bin)"),
                                   nullptr, QFileDialog::DontUseNativeDialog);
  if (file.isEmpty()) return;
  sender.fileToPrinter(printer.connectionType, file, printer.address);
}

// Sends a chosen file to the USB printers found for the vendor and product ids. With none found
// the loop does nothing.
void PrintDialog::usbPrint()
{
  const QString path = QFileDialog::getOpenFileName(this, tr("Select a model file to open"), QString(),
                                                    tr("Binary (*.bin)"), nullptr, QFileDialog::DontUseNativeDialog);
  if (path.isEmpty()) return;
  std::vector<CommunicationInterface<Communication>> printers = GetAllCommunicationInterface(usbVendorId, usbProductId);
  qCDebug(lcUi) << printers.size();
  for (CommunicationInterface<Communication>& printer : printers) {
    if (!printer.get()) continue;
    // Opened anew for each printer, so each starts from the first byte. If it cannot be opened the
    // whole run stops, as the path is the same for the rest.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      appendPlain(ui->textBrowser_error, tr("%1 cannot be read.").arg(path));
      return;
    }
    for (;;) {
      // Reads at most usbBlockSize bytes at a time, so the file is never held in memory whole. An
      // empty block ends the loop.
      const QByteArray block = file.read(usbBlockSize);
      if (block.isEmpty()) break;
      if (!printer->WriteDataToPrinter(block.constData(), block.size())) {
        qCDebug(lcUi) << "USB send fail!!!!";
        // Leaves only the loop over the blocks; the next printer still gets its turn.
        break;
      }
    }
    file.close();
  }
}
