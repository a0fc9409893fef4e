/*
 * Drives PrintDialog through its real buttons and file dialogs, with a stub in place of the
 * converter program and fakes in place of USB printers. A test puts its files in one temporary
 * folder, queues an answer for the coming file dialog, clicks, and then compares the status text
 * with what arrived outside the dialog: the stub's argument log, its output file, or the bytes a
 * fake printer received. The stub is steered through environment variables, which are reset before
 * each data row, and installed copies are removed after it. Because the folder is shared by the
 * rows, leftover files have to be deleted before their existence can prove anything.
 */
#include "tests/printer/FakeUsbDeviceProvider.h"
#include "tests/printer/FakeUsbPrinter.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/dialogs/RecordingWindowHost.h"

#include "printer/PrinterData.h"
#include "printer/PrinterInfo.h"
#include "printer/PrinterStateHost.h"
#include "ui/printers/PrintDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

namespace {

// The fakes are attached under this vendor and product pair, and usbPrint is checked to look up
// exactly the same pair.
const int makerVendor = 0x2E7C;
const int makerProduct = 0x61B5;

// The window with a chosen printer, as the Print button sees it.
class PrinterWindow : public RecordingWindowHost, public PrinterStateHost {
public:
  // Left as default constructed, this record stands for no chosen printer; the print test fills it
  // only when its row has a serial.
  PrinterData printer;
  PrinterInfo reader;

  PrinterData currentPrinterRecord() const override { return printer; }
  // The pointer leads into this object, so the window has to outlive a dialog that uses it.
  PrinterInfo* currentPrinterInfo() override { return &reader; }
};

// Answers the next file dialog with path (an empty path cancels it); sets *seen to the
// dialog's title.
void answerFileDialog(const QString& path, QString* seen)
{
  // The file dialog blocks its caller in its own event loop, so the answer has to be queued before
  // the click that opens it. The zero timer then fires inside that loop.
  QTimer::singleShot(0, [path, seen] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    // No file dialog is up yet, so the answer queues itself again until one appears. It never
    // gives up, so call this only where a dialog will open, and keep seen valid until then.
    if (!dialog) {
      answerFileDialog(path, seen);
      return;
    }
    // Stores more than the title: the title, a bar, then the name filters joined by semicolons, as
    // in "Select a g-code file to transform|G-code type(*.gcode)".
    if (seen) *seen = dialog->windowTitle() + "|" + dialog->nameFilters().join(";");
    if (path.isEmpty()) {
      dialog->reject();
    } else {
      dialog->selectFile(path);
      // QFileDialog declares accept() protected, so it is called by name through the meta-object;
      // reject() is public and needs no such detour.
      QMetaObject::invokeMethod(dialog, "accept");
    }
  });
}

// True only if the file opened and took every byte. Existing content is replaced, and the data is
// flushed when file goes out of scope on return.
bool writeFile(const QString& path, const QByteArray& bytes)
{
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A missing file and an empty one both give an empty array; tests that need to tell them apart ask
// QFile::exists.
QByteArray readFile(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray pattern(int size)
{
  QByteArray bytes(size, '\0');
  // The i / 251 term keeps the bytes from repeating every 256: byte 0 is 0, but byte 256 is (1792
  // + 1) & 0xff = 1. A lost, repeated or swapped block therefore shows up in a comparison.
  for (int i = 0; i < size; ++i) bytes[i] = char((i * 7 + i / 251) & 0xff);
  return bytes;
}

}  // namespace

class PrintDialogTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder;
  QStringList installed;  // converters put into the program's folder for a test

  // The stub converter under the name of a version, in the program's own folder.
  bool installConverter(const QString& version)
  {
    const QString stub = QDir::cleanPath(tavikp::test::dataDir() + "/../ui/printers/stubConverter.sh");
    const QString target = PrintDialog::converterPath(version);
    // QFile::copy refuses to overwrite, so an existing file at the target has to go first.
    QFile::remove(target);
    if (!QFile::copy(stub, target)) return false;
    // Noted before the permissions are set, so cleanup() removes the copy even if that last step
    // fails.
    installed << target;
    return QFile::setPermissions(target, QFile::permissions(target) | QFile::ExeOwner);
  }

  QString logged() { return QString::fromUtf8(readFile(folder.filePath("arguments.log"))); }

private slots:
  // Qt Test runs this before every data row. The variables belong to the whole process and are
  // inherited by the converters it starts, so a gate or exit code left from one row would steer
  // the next.
  void init()
  {
    qputenv("STUB_CONVERTER_LOG", folder.filePath("arguments.log").toUtf8());
    qunsetenv("STUB_CONVERTER_GATE");
    qunsetenv("STUB_CONVERTER_EXIT");
    // Tests read the existence of this log as proof that a converter started, so an old one must
    // not survive.
    QFile::remove(folder.filePath("arguments.log"));
  }
  // Runs after failed rows too, so a row that expects a missing converter does not find a copy
  // left by an earlier one.
  void cleanup()
  {
    for (const QString& path : installed) QFile::remove(path);
    installed.clear();
  }

  // The mode decides both the suffix and the argument count: old mode puts "old" in front of the
  // two paths. Only a .gcode ending is dropped, in either case, so cube.gc becomes cube.gc.v2.bin.
  void outputNamesAndArguments_data()
  {
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("newMode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("new mode") << "/jobs/cube.gcode" << true << "/jobs/cube.v2New.bin"
                              << QStringList{"/jobs/cube.gcode", "/jobs/cube.v2New.bin"};
    QTest::newRow("old mode") << "/jobs/cube.gcode" << false << "/jobs/cube.v2.bin"
                              << QStringList{"old", "/jobs/cube.gcode", "/jobs/cube.v2.bin"};
    QTest::newRow("suffix in capitals") << "/jobs/CUBE.GCODE" << true << "/jobs/CUBE.v2New.bin"
                                        << QStringList{"/jobs/CUBE.GCODE", "/jobs/CUBE.v2New.bin"};
    QTest::newRow("name without the suffix keeps its whole name")
        << "/jobs/cube.gc" << false << "/jobs/cube.gc.v2.bin"
        << QStringList{"old", "/jobs/cube.gc", "/jobs/cube.gc.v2.bin"};
  }

  void outputNamesAndArguments()
  {
    QFETCH(QString, input);
    QFETCH(bool, newMode);
    QFETCH(QString, output);
    QFETCH(QStringList, arguments);
    QCOMPARE(PrintDialog::outputPath(input, newMode), output);
    QCOMPARE(PrintDialog::converterArguments(newMode, input, output), arguments);
  }

  // The convert button asks for a G-code file and starts the converter of the chosen
  // version by its full path with the mode's arguments, and returns while it runs; its
  // outputs reach the two monitors and its exit code decides the final line.
  void conversionRunsTheChosenConverter_data()
  {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("installed");
    // Text rather than a number, because "crash" is a value here besides the exit codes.
    QTest::addColumn<QString>("exit");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("line");

    QTest::newRow("new mode, latest version") << "New"
                                              << "v3_0_3" << true << "0"
                                              << ".v2New.bin"
                                              << "GcodeToBin completed the conversion.";
    QTest::newRow("old mode, exit code 1") << "Old"
                                           << "v2_0_7" << true << "1"
                                           << ".v2.bin"
                                           << "GcodeToBin failed: it ended with exit code 1.";
    QTest::newRow("converter crashes") << "New"
                                       << "v2_1_1" << true << "crash"
                                       << ".v2New.bin"
                                       << "GcodeToBin failed: it did not exit normally.";
    QTest::newRow("converter missing") << "New"
                                       << "v2_0_8" << false << "0" << QString() << "could not be started.";
  }

  void conversionRunsTheChosenConverter()
  {
    QFETCH(QString, mode);
    QFETCH(QString, version);
    QFETCH(bool, installed);
    QFETCH(QString, exit);
    QFETCH(QString, suffix);
    QFETCH(QString, line);
    if (installed) QVERIFY(installConverter(version));
    const QString gate = folder.filePath("gate");
    // Rows share the folder, and a gate left by the previous row would let the converter finish
    // before the running state is checked.
    QFile::remove(gate);
    qputenv("STUB_CONVERTER_GATE", gate.toUtf8());
    qputenv("STUB_CONVERTER_EXIT", exit.toUtf8());
    const QString input = folder.filePath("cube.gcode");
    QVERIFY(writeFile(input, "G1 X1\n"));
    const QString output = folder.filePath("cube") + suffix;
    // Makes sure that the output read at the end was written in this row.
    QFile::remove(output);

    PrintDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.findChild<QComboBox*>("comboBox_mode")->setCurrentText(mode);
    dialog.findChild<QComboBox*>("comboBox_version")->setCurrentText(version);
    auto* status = dialog.findChild<QTextBrowser*>("textBrowser_status");
    auto* errors = dialog.findChild<QTextBrowser*>("textBrowser_error");
    auto* convert = dialog.findChild<QPushButton*>("pushButton_processStart");
    QString asked;
    answerFileDialog(input, &asked);
    convert->click();
    QCOMPARE(asked, QString("Select a g-code file to transform|G-code type(*.gcode)"));
    if (installed) {
      // The click returned while the converter still waits at its gate. The wait follows the
      // converter: its start or its end (the status then names it), not a time a busy
      // machine may miss.
      QTRY_VERIFY_WITH_TIMEOUT(
          QFile::exists(folder.filePath("arguments.log")) || status->toPlainText().contains("GcodeToBin"),
          tavikp::test::slowBuildMs(120000));
      // The wait above also ends when the status names the converter, as after a failed start;
      // this tells the two apart and shows the status text on failure.
      QVERIFY2(QFile::exists(folder.filePath("arguments.log")), qPrintable(status->toPlainText()));
      QVERIFY(!convert->isEnabled());
      QVERIFY(!status->toPlainText().contains("GcodeToBin"));
      // Until this file exists the converter cannot end, which keeps the two checks above free of
      // a race.
      QVERIFY(writeFile(gate, "go"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(status->toPlainText().contains(line), tavikp::test::slowBuildMs(120000));
    // The button has to come back after every outcome, including a crash and a converter that
    // never started.
    QVERIFY(convert->isEnabled());
    if (installed) {
      const QStringList arguments = PrintDialog::converterArguments(mode == "New", input, output);
      QCOMPARE(logged(), arguments.join('\n') + '\n');
      // The number is the argument count: "converting 2" in new mode, "converting 3" in old mode.
      QVERIFY(status->toPlainText().contains(QString("converting %1").arg(arguments.size())));
      QVERIFY(errors->toPlainText().contains("stub warning"));
      // Expected in the failing rows as well, so the presence of an output file does not count as
      // success; the way the process ended does.
      QCOMPARE(readFile(output), QByteArray("BIN"));
    }
    tavikp::test::saveScreenshot(dialog, QString("PrintDialogTest_convert_") + QTest::currentDataTag());
  }

  // Cancelling the file dialog starts nothing and writes nothing.
  void cancelledFileDialogStartsNothing()
  {
    QVERIFY(installConverter("v3_0_3"));
    PrintDialog dialog;
    answerFileDialog(QString(), nullptr);
    dialog.findChild<QPushButton*>("pushButton_processStart")->click();
    QCoreApplication::processEvents();
    QVERIFY(!QFile::exists(folder.filePath("arguments.log")));
    // A failed start leaves no log but does write a status line, so the empty status covers that
    // case too.
    QVERIFY(dialog.findChild<QTextBrowser*>("textBrowser_status")->toPlainText().isEmpty());
  }

  // The direct conversion runs its own converter version and judges it by how it ended.
  void directConversionReportsTheOutcome_data()
  {
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("exit");
    QTest::addColumn<bool>("ok");

    QTest::newRow("exit code 0") << true << "0" << true;
    QTest::newRow("exit code 1") << true << "1" << false;
    QTest::newRow("crash") << true << "crash" << false;
    QTest::newRow("missing converter") << false << "0" << false;
  }

  void directConversionReportsTheOutcome()
  {
    QFETCH(bool, installed);
    QFETCH(QString, exit);
    QFETCH(bool, ok);
    if (installed) QVERIFY(installConverter("v3_0_4"));
    qputenv("STUB_CONVERTER_EXIT", exit.toUtf8());
    const QString input = folder.filePath("direct.gcode");
    const QString output = folder.filePath("direct.bin");
    PrintDialog dialog;
    // The result is checked with no event loop in between: this call returns only once the outcome
    // is known. That is why no gate is set here, as nothing could open it during the call.
    QCOMPARE(dialog.GcodeToBinStart(input, output), ok);
    if (installed) QCOMPARE(logged(), input + '\n' + output + '\n');
    const QString text = dialog.findChild<QTextBrowser*>("textBrowser_status")->toPlainText();
    QVERIFY2(text.contains(ok ? "completed" : "failed"), qPrintable(text));
  }

  // Print sends a packed file to the window's chosen printer; without one it says so
  // and sends nothing.
  void printSendsToTheChosenPrinter_data()
  {
    QTest::addColumn<QString>("serial");
    QTest::addColumn<bool>("sent");

    QTest::newRow("chosen USB printer") << "SN-7" << true;
    QTest::newRow("no printer chosen") << "" << false;
  }

  void printSendsToTheChosenPrinter()
  {
    QFETCH(QString, serial);
    QFETCH(bool, sent);
    FakeUsbPrinter printer;
    // The same serial as in the USB row, so the chosen record and the attached fake match.
    printer.answer("SERIAL", "SN-7");
    FakeUsbDeviceProvider usb;
    usb.attach(makerVendor, makerProduct, &printer);
    const QByteArray job = pattern(300000);
    const QString path = folder.filePath("job.bin");
    QVERIFY(writeFile(path, job));

    PrinterWindow window;
    if (!serial.isEmpty()) window.printer = PrinterData{"USB", "Desk", serial, "TP-200"};
    auto* dialog = new PrintDialog(&window, Qt::WindowFlags(), QString(), QString(), QString(), &window);
    QString asked;
    // Without a chosen printer no file dialog is expected, and a queued answer would go on waiting
    // beyond this test with a pointer to the local variable asked.
    if (sent) answerFileDialog(path, &asked);
    dialog->findChild<QPushButton*>("pushButton_printStart")->click();
    QCOMPARE(printer.jobBytes(), sent ? job : QByteArray());
    if (sent) QCOMPARE(asked, QString("Select a bin file to send to Zefta|Binary File (*.bin)"));
    const QString text = dialog->findChild<QTextBrowser*>("textBrowser_status")->toPlainText();
    QVERIFY2(text.contains(sent ? "Complete File Transfer!!" : "No printer is chosen."), qPrintable(text));
    // Deleted while the window, the provider and the printer it works with still exist.
    delete dialog;
  }

  // usbPrint writes the whole file to every attached printer in turn; a printer whose
  // writes fail does not keep the next one from getting the file.
  void usbPrintWritesEveryPrinter_data()
  {
    QTest::addColumn<int>("printers");
    // Index of the fake whose writes fail, or -1 for none.
    QTest::addColumn<int>("failing");

    QTest::newRow("none attached") << 0 << -1;
    QTest::newRow("one") << 1 << -1;
    QTest::newRow("two") << 2 << -1;
    QTest::newRow("two, the first failing") << 2 << 0;
  }

  void usbPrintWritesEveryPrinter()
  {
    QFETCH(int, printers);
    QFETCH(int, failing);
    FakeUsbPrinter fakes[2];
    FakeUsbDeviceProvider usb;
    for (int i = 0; i < printers; ++i) usb.attach(makerVendor, makerProduct, &fakes[i]);
    if (failing >= 0) fakes[failing].failWrites(-1);
    // Longer than two blocks, so sending only the first block, or only whole blocks, would not
    // pass.
    const QByteArray job = pattern(int(PrintDialog::usbBlockSize) * 2 + 1000);
    const QString path = folder.filePath("usb.bin");
    QVERIFY(writeFile(path, job));
    PrintDialog dialog;
    QString asked;
    answerFileDialog(path, &asked);
    dialog.usbPrint();
    QCOMPARE(asked, QString("Select a model file to open|Binary (*.bin)"));
    for (int i = 0; i < 2; ++i) {
      // With two printers and failing 0, fake 0 must hold nothing and fake 1 the whole job; with
      // one printer, fake 1 was never attached and stays empty.
      const bool gets = i < printers && i != failing;
      QCOMPARE(fakes[i].jobBytes(), gets ? job : QByteArray());
    }
    // One lookup serves all printers, and it takes place even when none is attached.
    QCOMPARE(usb.lookups().size(), 1);
    QCOMPARE(usb.lookups().first(), qMakePair(makerVendor, makerProduct));
  }
};

TAVIKP_REGISTER_TEST(PrintDialogTest);
#include "PrintDialogTest.moc"
