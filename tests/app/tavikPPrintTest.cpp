#include "app/tavikP.h"
#include "tests/app/ModelFiles.h"
#include "tests/app/WindowFixture.h"
#include "tests/printer/FakePrinter.h"
#include "tests/printer/FakeUsbDeviceProvider.h"
#include "tests/printer/FakeUsbPrinter.h"
#include "tests/printer/SnmpTiming.h"
#include "tests/support/TestSupport.h"

#include "common/AppInfo.h"
#include "common/PathFinder.h"
#include "common/commonDialog.h"
#include "model/DataStorage.h"
#include "common/SettingsStore.h"
#include "printer/FindPrinterInfo.h"
#include "printer/NetworkConnection.h"
#include "printer/PrintReadinessCheck.h"
#include "profile/CartridgeInfo.h"
#include "printer/PrinterData.h"
#include "printer/printControl.h"
#include "profile/Profile.h"
#include "ui/dialogs/Switch.h"
#include "ui/printers/MyPrinters.h"
#include "ui/printers/printConfirm.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include <csignal>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include <sys/types.h>

using tavikp::test::Box;
using tavikp::test::openWindow;
using tavikp::test::writeBoxes;

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

const char hrPrinterStatus[] = "1.3.6.1.2.1.25.3.5.1.1.1";

QString text(const char* context, const char* key) { return QCoreApplication::translate(context, key); }

// Whether a non-interactive box showed the message of the key, whatever its arguments.
bool shown(const char* key, const char* context = "tavikP")
{
  const QString start = text(context, key).section(QLatin1Char('%'), 0, 0);
  for (const QString& message : commonDialog::shownMessages())
    if (message.startsWith(start)) return true;
  return false;
}

// Answers the print confirmation when it opens, until it goes out of scope; counts how
// often it was asked.
class ConfirmationAnswer {
public:
  // screenshot: the name under which the dialog is saved when it is first answered;
  // beforeAnswer runs each time, just before the answer.
  explicit ConfirmationAnswer(bool yes, QString screenshot = QString(), std::function<void()> beforeAnswer = {})
      : yes(yes), screenshot(std::move(screenshot)), beforeAnswer(std::move(beforeAnswer))
  {
    poll();
  }
  ~ConfirmationAnswer() { *live = false; }
  int asked() const { return *count; }

private:
  void poll()
  {
    QTimer::singleShot(20, [live = live, count = count, yes = yes, self = this] {
      if (!*live) return;
      auto* dialog = qobject_cast<printConfirm*>(QApplication::activeModalWidget());
      if (dialog) {
        if (*count == 0 && !self->screenshot.isEmpty()) tavikp::test::saveScreenshot(*dialog, self->screenshot);
        ++*count;
        if (self->beforeAnswer) self->beforeAnswer();
        if (yes)
          dialog->clickYes();
        else
          dialog->clickNo();
      }
      self->poll();
    });
  }

  bool yes;
  QString screenshot;
  std::function<void()> beforeAnswer;
  std::shared_ptr<bool> live = std::make_shared<bool>(true);
  std::shared_ptr<int> count = std::make_shared<int>(0);
};

// Holds a fake printer's SNMP agent stopped (by the pid its start script recorded) while
// it lives, so that the printer's job port still answers but its agent falls silent.
class SilentAgent {
public:
  explicit SilentAgent(const FakePrinter& printer)
  {
    QFile file(printer.runDir() + QStringLiteral("/snmpd.pid"));
    if (file.open(QIODevice::ReadOnly)) pid = file.readAll().trimmed().toInt();
    if (pid > 0 && ::kill(pid, SIGSTOP) != 0) pid = 0;
  }
  ~SilentAgent()
  {
    if (pid > 0) ::kill(pid, SIGCONT);
  }
  SilentAgent(const SilentAgent&) = delete;
  SilentAgent& operator=(const SilentAgent&) = delete;
  bool holds() const { return pid > 0; }

private:
  pid_t pid = 0;
};

QStringList captures(const QString& runDir) { return QDir(runDir).entryList({"job-*.bin"}, QDir::Files, QDir::Name); }

// The bytes of the connections made since `before` that carried any, once every new
// connection has been closed. Reachability probes connect and send nothing.
QList<QByteArray> jobsSince(const QString& runDir, const QStringList& before)
{
  QList<QByteArray> jobs;
  for (const QString& name : captures(runDir)) {
    if (before.contains(name)) continue;
    const QString bin = runDir + QLatin1Char('/') + name;
    QString done = bin;
    done.replace(QStringLiteral(".bin"), QStringLiteral(".done"));
    if (!QTest::qWaitFor([&] { return QFile::exists(done); }, 60000)) return {"<connection never closed>"};
    QFile file(bin);
    if (!file.open(QIODevice::ReadOnly)) return {"<capture unreadable>"};
    const QByteArray bytes = file.readAll();
    if (!bytes.isEmpty()) jobs << bytes;
  }
  return jobs;
}

// The bytes the printer has read so far on the connections made since `before`.
qint64 receivedSince(const QString& runDir, const QStringList& before)
{
  qint64 bytes = 0;
  for (const QString& name : captures(runDir))
    if (!before.contains(name)) bytes += QFileInfo(runDir + QLatin1Char('/') + name).size();
  return bytes;
}

QByteArray fileBytes(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Skips the test function it stands in when fake network printers cannot run here: a
// skip only ends the function that makes it, so this cannot be a function of its own.
#define REQUIRE_FAKES()                                   \
  do {                                                    \
    if (!fakeReason.isEmpty()) QSKIP(qPrintable(fakeReason)); \
  } while (false)

// The print button: the checks before a job, the confirmation, the job handed to its
// thread and the window's answers to it; the printer's web page; the cartridges a job uses.
class tavikPPrintTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder;
  std::vector<std::unique_ptr<FakePrinter>> fakes;
  QString fakeReason;  // why fake network printers cannot run here; empty when they can

  QString cube()
  {
    const QString path = folder.filePath(QStringLiteral("cube.stl"));
    if (!QFileInfo::exists(path)) writeBoxes(path, {{0, 0, 0, 10, 10, 10}});
    return path;
  }

  // A window of the model with a cube on cartridge `cartridge`, sliced and in the layer view.
  std::unique_ptr<tavikP> slicedCube(const QString& model, int cartridge)
  {
    auto window = openWindow(model);
    window->loadModelFile(cube());
    if (window->document().dataStorage.volumes.empty()) return nullptr;
    for (VolumePart& part : window->document().dataStorage.volumes.front().parts) part.cartridgeIdx = cartridge;
    window->form().layerViewer->click();
    if (!window->form().layerViewer->isChecked()) return nullptr;
    return window;
  }

  // A sliced cube's window whose print, confirmed, runs to the network printer; *before
  // holds the printer's captures from just before. Null when the cube did not slice.
  std::unique_ptr<tavikP> printingTo(const FakePrinter& printer, QStringList* before)
  {
    auto window = slicedCube(QStringLiteral("TP-200"), 0);
    if (!window) return nullptr;
    choosePrinter(*window, QStringLiteral("Network"), printer.address(), QStringLiteral("TP-200"));
    *before = printer.captures();
    ConfirmationAnswer confirmation(true);
    commonDialog::clearShownMessages();
    window->startPrint();
    return window;
  }

  // The same to the printer that stopped reading (127.0.8.3).
  std::unique_ptr<tavikP> printingToAStalledPrinter()
  {
    QStringList before;
    return printingTo(*fakes.at(2), &before);
  }

  static void choosePrinter(tavikP& window, const QString& type, const QString& address, const QString& model)
  {
    // Set directly: the printer-state thread that choosing starts plays no part here.
    window.setCurrentPrinterRecord(PrinterData{type, QStringLiteral("Test printer"), address, model});
  }


private slots:
  void initTestCase()
  {
    QVERIFY(folder.isValid());
    commonDialog::setNonInteractive(true);
    PathFinder::CreateApplicationLocationDirectory();
    fakeReason = FakePrinter::cannotRunReason();
    if (fakeReason.isEmpty() && !NetworkConnection().checkNetwork())
      fakeReason = QStringLiteral("this machine has no IPv4 network, so every print stops before connecting");
    if (!fakeReason.isEmpty()) return;
    const auto with = [](const QString& extra) {
      QProcessEnvironment environment;
      environment.insert(QStringLiteral("FAKEPRINTER_EXTRA"), extra);
      return environment;
    };
    QProcessEnvironment stall;
    stall.insert(QStringLiteral("FAKEPRINTER_STALL"), QStringLiteral("1"));
    QProcessEnvironment silentAgent;
    silentAgent.insert(QStringLiteral("FAKEPRINTER_SNMP"), QStringLiteral("silent"));
    // Takes a connection only at the second handshake, a second or more after the first.
    QProcessEnvironment slowAccept;
    slowAccept.insert(QStringLiteral("FAKEPRINTER_PEER"), QStringLiteral("handshake:300"));
    // Reads 20 KB a second: a job stays under way for seconds.
    QProcessEnvironment slowReader;
    slowReader.insert(QStringLiteral("FAKEPRINTER_PEER"), QStringLiteral("slow:20000"));
    // Reads the whole job, then talks on and never ends its side of the connection.
    QProcessEnvironment neverEnds;
    neverEnds.insert(QStringLiteral("FAKEPRINTER_PEER"), QStringLiteral("chatter:200,hold:1"));
    QProcessEnvironment resetsAtTheEnd;
    resetsAtTheEnd.insert(QStringLiteral("FAKEPRINTER_PEER"), QStringLiteral("resetafter:0"));
    const QList<std::tuple<const char*, const char*, QProcessEnvironment>> printers = {
        {"127.0.8.1", "ready", {}},
        {"127.0.8.2", "ready", with(QStringLiteral("%1 integer 1").arg(QLatin1String(hrPrinterStatus)))},
        {"127.0.8.3", "ready", stall},
        {"127.0.8.4", "busy", {}},
        {"127.0.8.5", "ready", silentAgent},
        {"127.0.8.6", "ready", {}},
        {"127.0.8.7", "ready", slowAccept},
        {"127.0.8.8", "ready", slowReader},
        {"127.0.8.9", "ready", neverEnds},
        // Reads the whole job and resets at once after the end, mostly before its system
        // has sent the delayed acknowledgement of the last bytes and the end.
        {"127.0.8.10", "ready", resetsAtTheEnd},
    };
    for (const auto& [address, variant, environment] : printers)
      fakes.push_back(
          std::make_unique<FakePrinter>(QString::fromLatin1(address), QString::fromLatin1(variant), environment));
    QString error;
    QVERIFY2(FakePrinter::startAll(fakes, &error), qPrintable(error));
  }

  void cleanupTestCase()
  {
    FakePrinter::stopAll(fakes);
    fakes.clear();
  }

  void init()
  {
    commonDialog::clearShownMessages();
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Default);
  }

  void printerStatusDecidesWhetherAJobMayGo_data()
  {
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    QTest::newRow("idle") << "3" << true << "";
    QTest::newRow("printing") << "4" << true << "";
    QTest::newRow("state 1") << "1" << false << "MainMsgX";
    QTest::newRow("bed levelling") << "6" << false << "MainMsg_bedLevelling_req";
    QTest::newRow("nozzle calibration") << "7" << false << "MainMsg_nozzleCalib_req";
    QTest::newRow("not ready") << "2" << false << "MainMsgL";
    QTest::newRow("no answer") << "" << false << "MainMsgL";
    QTest::newRow("3 with a blank") << "3 " << false << "MainMsgL";
  }
  void printerStatusDecidesWhetherAJobMayGo()
  {
    QFETCH(QString, status);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    auto window = openWindow(QStringLiteral("TP-200"));
    commonDialog::clearShownMessages();
    QCOMPARE(window->checkPrinterStatus(status), accepted);
    QCOMPARE(commonDialog::shownMessages().size(), accepted ? 0 : 1);
    if (!accepted) QVERIFY(shown(message.toLatin1().constData()));
  }

  void usedCartridgesOfAJob_data()
  {
    QTest::addColumn<bool>("coloredLayers");
    QTest::addColumn<bool>("replication");
    QTest::addColumn<std::vector<int>>("parts");
    QTest::addColumn<int>("adhesion");  // -1: none
    QTest::addColumn<int>("support");   // -1: none
    QTest::addColumn<std::vector<int>>("used");
    // The schedule's last entry only bounds it: its cartridge prints no layer.
    QTest::newRow("layer changes and a pause")
        << true << false << std::vector<int>{0} << -1 << -1 << std::vector<int>{1};
    QTest::newRow("parts, nothing from the settings")
        << false << false << std::vector<int>{1, 1} << -1 << -1 << std::vector<int>{1};
    QTest::newRow("raft on cartridge 1") << false << false << std::vector<int>{0} << 1 << -1 << std::vector<int>{0, 1};
    QTest::newRow("support on cartridge 0")
        << false << false << std::vector<int>{1} << -1 << 0 << std::vector<int>{0, 1};
    QTest::newRow("replication uses every cartridge")
        << false << true << std::vector<int>{1} << -1 << -1 << std::vector<int>{0, 1};
  }
  void usedCartridgesOfAJob()
  {
    QFETCH(bool, coloredLayers);
    QFETCH(bool, replication);
    QFETCH(std::vector<int>, parts);
    QFETCH(int, adhesion);
    QFETCH(int, support);
    QFETCH(std::vector<int>, used);
    auto window = openWindow(QStringLiteral("TP-200"));
    const QString path = folder.filePath(QStringLiteral("boxes_%1.stl").arg(parts.size()));
    std::vector<Box> boxes;
    for (std::size_t i = 0; i < parts.size(); ++i) boxes.push_back({20.0 * double(i), 0, 0, 10, 10, 10});
    QVERIFY(writeBoxes(path, boxes));
    window->loadModelFile(path);
    std::size_t next = 0;
    for (Volume& model : window->document().dataStorage.volumes)
      for (VolumePart& part : model.parts) part.cartridgeIdx = parts.at(std::min(next++, parts.size() - 1));
    window->document().coloredLayerList = {ColoredLayer(-10, 1), ColoredLayer(50, -1), ColoredLayer(10000, 0)};
    window->form().btn_coloredLayer->state = coloredLayers;
    window->form().actionReplication_Print->setChecked(replication);
    SliceProfileForCommon common = window->document().commonProfile;
    common.layer_height.value = 0.2;
    common.platform_adhesion.value = adhesion < 0 ? codeOf(AdhesionType::None) : codeOf(AdhesionType::Raft);
    common.adhesion_cartridge_index.value = std::max(adhesion, 0);
    common.support_placement.value =
        support < 0 ? codeOf(SupportPlacement::None) : codeOf(SupportPlacement::Everywhere);
    common.support_cartridge_index.value = std::max(support, 0);
    QCOMPARE(window->getUsedCartIdx(common), used);
    window->form().btn_coloredLayer->state = false;
  }

  // Refusals that need no printer: nothing is contacted and no job starts.
  void refusalsBeforeAnyPrinter_data()
  {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty scene") << "empty"
                                 << "MainMsgQ";
    QTest::newRow("G-code without layers") << "gcode-empty"
                                           << "MainMsgQ";
    QTest::newRow("G-code of another model") << "gcode-other"
                                             << "MainMsg_DifferentModel_Gcode";
    QTest::newRow("model outside the area") << "outside"
                                            << "MainMsgB";
    QTest::newRow("no printer chosen") << "no-printer"
                                       << "MainMsgG";
  }
  void refusalsBeforeAnyPrinter()
  {
    QFETCH(QString, setup);
    QFETCH(QString, message);
    auto window = openWindow(QStringLiteral("TP-200"));
    choosePrinter(*window, QString(), QString(), QString());
    if (setup.startsWith(QLatin1String("gcode"))) {
      window->document().setGCodeFileState(JobDocument::GCodeFileState::Shown);
      window->document().gcodeFilePath = folder.filePath(QStringLiteral("shown.gcode"));
      window->document().gcodeFile.gcodePrinterModel =
          setup == QLatin1String("gcode-other") ? QStringLiteral("QN999") : QStringLiteral("NONE");
      // A file of another model is refused only once it has layers to print.
      if (setup == QLatin1String("gcode-other")) window->form().viewer->vboPath.layers.push_back(nullptr);
    } else if (setup != QLatin1String("empty")) {
      window->loadModelFile(cube());
      QVERIFY(!window->document().dataStorage.volumes.empty());
      if (setup == QLatin1String("outside")) {
        const QString far = folder.filePath(QStringLiteral("far.stl"));
        QVERIFY(writeBoxes(far, {{0, 0, 0, 500, 10, 10}}));
        window->loadModelFile(far);
      }
    }
    commonDialog::clearShownMessages();
    window->startPrint();
    window->form().viewer->vboPath.layers.clear();
    QVERIFY2(shown(message.toLatin1().constData()), qPrintable(commonDialog::shownMessages().join('|')));
    QCOMPARE(commonDialog::shownMessages().size(), 1);
    QVERIFY(!window->currentPrintJob());
    if (setup == QLatin1String("no-printer")) {
      // The printer list opens so that the user can choose one.
      QPointer<MyPrinters> list = window->findChild<MyPrinters*>();
      QVERIFY(list);
      QTRY_VERIFY(list->isVisible());
      list->close();
    }
  }

  // A G-code file made without a printer model goes to any group but the one that insists
  // on its own files.
  void gcodeWithoutModelFitsEveryGroupButOne_data()
  {
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("refused");
    QTest::newRow("other group") << "TP" << false;
    QTest::newRow("QN741") << "QN741" << true;
  }
  void gcodeWithoutModelFitsEveryGroupButOne()
  {
    QFETCH(QString, group);
    QFETCH(bool, refused);
    auto window = openWindow(QStringLiteral("TP-200"));
    choosePrinter(*window, QString(), QString(), QString());
    const QString previousGroup = Profile::machineProfile.group_model;
    Profile::machineProfile.group_model = group;
    window->document().setGCodeFileState(JobDocument::GCodeFileState::Shown);
    window->document().gcodeFilePath = folder.filePath(QStringLiteral("shown.gcode"));
    window->document().gcodeFile.gcodePrinterModel = QStringLiteral("NONE");
    window->form().viewer->vboPath.layers.push_back(nullptr);
    commonDialog::clearShownMessages();
    window->startPrint();
    window->form().viewer->vboPath.layers.clear();
    Profile::machineProfile.group_model = previousGroup;
    QCOMPARE(shown("MainMsg_DifferentModel_Gcode"), refused);
    // Past the model check the next one is the missing printer.
    QCOMPARE(shown("MainMsgG"), !refused);
    if (auto* list = window->findChild<MyPrinters*>()) list->close();
  }

  // A printer-list entry whose address has a zero-padded part is never asked: at Print,
  // and for its web page, the user learns that its address cannot be used, not that the
  // printer does not answer.
  void aPaddedAddressIsReportedAsUnusable()
  {
    if (!NetworkConnection().checkNetwork()) QSKIP("this machine has no IPv4 network, so Print stops before the address");
    auto window = openWindow(QStringLiteral("TP-200"));
    window->loadModelFile(cube());
    QVERIFY(!window->document().dataStorage.volumes.empty());
    choosePrinter(*window, QStringLiteral("Network"), QStringLiteral("127.0.8.01"), QStringLiteral("TP-200"));
    ConfirmationAnswer confirmation(true);
    window->startPrint();
    QVERIFY2(shown("MainMsg_addressUnusable"), qPrintable(commonDialog::shownMessages().join('|')));
    QVERIFY(!shown("MainMsgJ"));
    QCOMPARE(confirmation.asked(), 0);
    QVERIFY(!window->currentPrintJob());
    commonDialog::clearShownMessages();
    window->viewBrowser();
    QVERIFY(shown("MainMsg_addressUnusable"));
    QVERIFY(!shown("MainMsgJ"));
  }

  void webPageOnlyForAnsweringNetworkPrinters_data()
  {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message");
    QTest::newRow("no printer") << ""
                                << ""
                                << "MainMsgG";
    QTest::newRow("USB printer") << "USB"
                                 << "SN1"
                                 << "MainMsgH";
    QTest::newRow("network printer that does not answer") << "Network"
                                                          << "127.0.8.250"
                                                          << "MainMsgJ";
  }
  void webPageOnlyForAnsweringNetworkPrinters()
  {
    QFETCH(QString, type);
    QFETCH(QString, address);
    QFETCH(QString, message);
    if (type == QLatin1String("Network") && !NetworkConnection().checkNetwork())
      QSKIP("this machine has no IPv4 network");
    auto window = openWindow(QStringLiteral("TP-200"));
    choosePrinter(*window, type, address, QStringLiteral("TP-200"));
    commonDialog::clearShownMessages();
    window->viewBrowser();
    QVERIFY2(shown(message.toLatin1().constData()), qPrintable(commonDialog::shownMessages().join('|')));
    if (auto* list = window->findChild<MyPrinters*>()) list->close();
  }

  // The whole road on a fake network printer: the default printer of the list file, the
  // checks, the confirmation, and the job streaming the final G-code byte for byte.
  void printsTheSlicedCubeOnTheDefaultPrinter()
  {
    REQUIRE_FAKES();
    const QString list = PathFinder::FilePathInApplictionDataLocationDirectory(QStringLiteral("myPrinters.ini"));
    {
      QFile file(list);
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write("Network\nLab Printer 1\nTP-200\n127.0.8.1\nY\n");
    }
    auto window = slicedCube(QStringLiteral("TP-200"), 0);
    QFile::remove(list);
    QVERIFY(window);
    QCOMPARE(window->currentPrinterRecord().address, QStringLiteral("127.0.8.1"));
    const QByteArray expected = fileBytes(window->slicingPipeline().finalGCodePath);
    QVERIFY(!expected.isEmpty());
    const QStringList before = captures(fakes.at(0)->runDir());
    ConfirmationAnswer confirmation(true, QStringLiteral("tavikPPrint_confirmation"));
    commonDialog::clearShownMessages();
    window->startPrint();
    QCOMPARE(confirmation.asked(), 1);
    QVERIFY2(window->currentPrintJob(), qPrintable(commonDialog::shownMessages().join('|')));
    QTRY_VERIFY_WITH_TIMEOUT(!window->currentPrintJob(), 60000);
    QCOMPARE(jobsSince(fakes.at(0)->runDir(), before), QList<QByteArray>{expected});
    QVERIFY2(shown("PrintMsgG", "printControl"), qPrintable(commonDialog::shownMessages().join('|')));
  }

  // A printer that reads the whole job and resets at once, before its delayed
  // acknowledgement of the end has gone: the window says, print after print, that the job
  // was sent but the printer may not have all of it, never that it is sent or failed.
  void printerThatResetsRightAfterTheWholeJobMayNotHaveIt()
  {
    REQUIRE_FAKES();
    const FakePrinter& printer = *fakes.at(9);
    QStringList before;
    auto window = printingTo(printer, &before);
    QVERIFY(window);
    const QByteArray expected = fileBytes(window->slicingPipeline().finalGCodePath);
    for (int run = 0; run < 10; ++run) {
      if (run > 0) {
        before = printer.captures();
        ConfirmationAnswer confirmation(true);
        commonDialog::clearShownMessages();
        window->startPrint();
      }
      QVERIFY2(window->currentPrintJob(), qPrintable(commonDialog::shownMessages().join('|')));
      QTRY_VERIFY_WITH_TIMEOUT(!window->currentPrintJob(), 60000);
      const QString where = QStringLiteral("run %1: ").arg(run) + commonDialog::shownMessages().join('|');
      QVERIFY2(shown("PrintMsg_printerResetAtEnd", "printControl"), qPrintable(where));
      QVERIFY2(!shown("PrintMsgG", "printControl") && !shown("PrintMsgE", "printControl"), qPrintable(where));
      QCOMPARE(jobsSince(printer.runDir(), before), QList<QByteArray>{expected});
      if (run > 0) continue;
      // A headless run never shows the box; shown here, as a user sees it.
      QPointer<commonDialog> box = window->currentJobMessageBox();
      QVERIFY(box);
      box->show();
      auto* bar = box->findChild<QProgressBar*>(QStringLiteral("progressBar"));
      QVERIFY(!bar || bar->isHidden());
      box->adjustSize();
      QVERIFY(QTest::qWaitForWindowExposed(box.data()));
      tavikp::test::saveScreenshot(*box, QStringLiteral("tavikPPrint_printerResetAtEnd"));
      box->hide();
    }
  }

  // Printing straight from the normal view: the job asks the window to slice, the window
  // slices, switches to the layer view and the job streams the new final file.
  void slicesOnTheJobsRequest()
  {
    REQUIRE_FAKES();
    auto window = openWindow(QStringLiteral("TP-200"));
    window->loadModelFile(cube());
    QVERIFY(!window->document().dataStorage.volumes.empty());
    QVERIFY(!window->form().layerViewer->isChecked());
    choosePrinter(*window, QStringLiteral("Network"), QStringLiteral("127.0.8.1"), QStringLiteral("TP-200"));
    const QStringList before = captures(fakes.at(0)->runDir());
    ConfirmationAnswer confirmation(true);
    commonDialog::clearShownMessages();
    window->startPrint();
    QVERIFY2(window->currentPrintJob(), qPrintable(commonDialog::shownMessages().join('|')));
    QTRY_VERIFY_WITH_TIMEOUT(!window->currentPrintJob(), 60000);
    QVERIFY2(shown("PrintMsgG", "printControl"), qPrintable(commonDialog::shownMessages().join('|')));
    QVERIFY(window->form().layerViewer->isChecked());
    const QByteArray sliced = fileBytes(window->slicingPipeline().finalGCodePath);
    QVERIFY(sliced.contains(";LAYER:"));
    QCOMPARE(jobsSince(fakes.at(0)->runDir(), before), QList<QByteArray>{sliced});
  }

  // Checks that stop a print at the printer: nothing is confirmed and no job starts.
  void printerRefusals_data()
  {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("printerModel");
    QTest::addColumn<int>("cartridge");
    QTest::addColumn<QString>("message");
    QTest::newRow("state 1") << "127.0.8.2"
                             << "TP-200" << 0 << "MainMsgX";
    QTest::newRow("PLA needed, ABS in the cartridge") << "127.0.8.1"
                                                      << "TP-200" << 1 << "MainMsgK";
    QTest::newRow("cartridge without a material") << "127.0.8.4"
                                                  << "TP-200" << 0 << "MainMsg_cartridge_not_detected";
    QTest::newRow("printer of another model") << "127.0.8.1"
                                              << "TP-100" << 0 << "MainMsg_DiffrentModel";
    QTest::newRow("printer that does not answer") << "127.0.8.250"
                                                  << "TP-200" << 0 << "MainMsgJ";
  }
  void printerRefusals()
  {
    QFETCH(QString, address);
    QFETCH(QString, printerModel);
    QFETCH(int, cartridge);
    QFETCH(QString, message);
    REQUIRE_FAKES();
    auto window = slicedCube(QStringLiteral("TP-200"), cartridge);
    QVERIFY(window);
    choosePrinter(*window, QStringLiteral("Network"), address, printerModel);
    ConfirmationAnswer confirmation(true);
    commonDialog::clearShownMessages();
    window->startPrint();
    QVERIFY2(shown(message.toLatin1().constData()), qPrintable(commonDialog::shownMessages().join('|')));
    QCOMPARE(confirmation.asked(), 0);
    QVERIFY(!window->currentPrintJob());
  }

  // One print at a time: while a job streams to a printer that stopped reading, a second
  // print is refused; closing the window stops the job.
  void secondPrintWhileOneRunsIsRefused()
  {
    REQUIRE_FAKES();
    auto window = slicedCube(QStringLiteral("TP-200"), 0);
    QVERIFY(window);
    choosePrinter(*window, QStringLiteral("Network"), QStringLiteral("127.0.8.3"), QStringLiteral("TP-200"));
    ConfirmationAnswer confirmation(true);
    window->startPrint();
    QVERIFY(window->printJobRunning());
    commonDialog::clearShownMessages();
    window->startPrint();
    QVERIFY(shown("MainMsg_PrintRunning"));
    QCOMPARE(confirmation.asked(), 1);
    QPointer<printControl> job = window->currentPrintJob();
    window.reset();
    QVERIFY(!job);
  }

  // One print at a time also while the checks of the first run: a second press of Print
  // while they wait for the printer, or one queued before they started, is refused, so
  // that one confirmation leads to one job, and the checks stay the ones that closing the
  // window would abandon.
  void aSecondPressWhileThePrinterIsCheckedIsRefused_data()
  {
    QTest::addColumn<bool>("queued");
    QTest::newRow("Print pressed while the checks wait") << false;
    QTest::newRow("a press queued before the checks") << true;
  }
  void aSecondPressWhileThePrinterIsCheckedIsRefused()
  {
    QFETCH(bool, queued);
    REQUIRE_FAKES();
    auto window = slicedCube(QStringLiteral("TP-200"), 0);
    QVERIFY(window);
    choosePrinter(*window, QStringLiteral("Network"), QStringLiteral("127.0.8.7"), QStringLiteral("TP-200"));
    const QByteArray expected = fileBytes(window->slicingPipeline().finalGCodePath);
    const QStringList before = captures(fakes.at(6)->runDir());
    int pressesDuringChecks = 0;
    bool checksKept = false;
    // Right after a press: was it taken while the checks ran, and are they still the
    // window's running checks afterwards?
    const auto afterPress = [&](PrintReadinessCheck* before) {
      if (!before) return;
      ++pressesDuringChecks;
      checksKept = window->runningPrintCheck() == before && window->printUnderWay();
    };
    QTimer presser;
    if (queued) {
      QMetaObject::invokeMethod(window.get(), "startPrint", Qt::QueuedConnection);
      QMetaObject::invokeMethod(
          window.get(), [&] { afterPress(window->runningPrintCheck()); }, Qt::QueuedConnection);
    } else {
      connect(&presser, &QTimer::timeout, window.get(), [&] {
        PrintReadinessCheck* check = window->runningPrintCheck();
        if (!check || pressesDuringChecks > 0) return;
        QTest::mouseClick(window->form().print, Qt::LeftButton);
        afterPress(check);
      });
      presser.start(20);
    }
    ConfirmationAnswer confirmation(true);
    commonDialog::clearShownMessages();
    window->startPrint();
    presser.stop();
    QCOMPARE(pressesDuringChecks, 1);
    QVERIFY(checksKept);
    QCOMPARE(confirmation.asked(), 1);
    QVERIFY2(window->currentPrintJob(), qPrintable(commonDialog::shownMessages().join('|')));
    QTRY_VERIFY_WITH_TIMEOUT(!window->currentPrintJob(), 60000);
    QCoreApplication::processEvents();
    QCOMPARE(confirmation.asked(), 1);
    QCOMPARE(jobsSince(fakes.at(6)->runDir(), before), QList<QByteArray>{expected});
    QCOMPARE(commonDialog::shownMessages().count(text("printControl", "PrintMsgG")), 1);
    // Once the job has ended, Print is taken again.
    QVERIFY(!window->printUnderWay());
  }

  // When a printer's SNMP agent falls silent between the checks and the job, the job's
  // box, which only waits, has a Cancel; Cancel ends the wait for the user at once, with
  // the job's own words, and nothing goes to the printer. Until the job has gone no new
  // print starts, and nothing more of it is shown.
  void cancelEndsTheJobsWaitForASilentPrinter()
  {
    REQUIRE_FAKES();
    auto window = slicedCube(QStringLiteral("TP-200"), 0);
    QVERIFY(window);
    choosePrinter(*window, QStringLiteral("Network"), QStringLiteral("127.0.8.6"), QStringLiteral("TP-200"));
    SnmpTiming timing(1000, 1);
    const QStringList before = captures(fakes.at(5)->runDir());
    std::unique_ptr<SilentAgent> silent;
    ConfirmationAnswer confirmation(true, QString(), [&] { silent = std::make_unique<SilentAgent>(*fakes.at(5)); });
    commonDialog::clearShownMessages();
    window->startPrint();
    QVERIFY(silent && silent->holds());
    QVERIFY(window->printJobRunning());
    QPointer<commonDialog> box = window->currentJobMessageBox();
    QVERIFY(box);
    auto* cancel = box->findChild<QPushButton*>(QStringLiteral("buttonCancel"));
    QTRY_VERIFY_WITH_TIMEOUT(shown("PrintMsgA", "printControl") && !cancel->isHidden(), 10000);
    // The job is now asking the silent agent.
    QTest::qWait(300);
    QVERIFY(window->printJobRunning());
    box->adjustSize();
    tavikp::test::saveScreenshot(*box, QStringLiteral("tavikPPrint_jobWaitsWithCancel"));
    const int shownBefore = commonDialog::shownMessages().size();
    QElapsedTimer sinceCancel;
    sinceCancel.start();
    box->clickCancel();
    QTRY_VERIFY_WITH_TIMEOUT(shown("PrintMsgF", "printControl"), 1000);
    QVERIFY2(sinceCancel.elapsed() < 1000, qPrintable(QString::number(sinceCancel.elapsed())));
    QVERIFY(box->isHidden());
    // No second print while the job is still there.
    if (window->printJobRunning()) {
      window->startPrint();
      QVERIFY(shown("MainMsg_PrintRunning"));
      QCOMPARE(confirmation.asked(), 1);
    }
    // The job itself ends as promptly, although the agent is still silent.
    QTRY_VERIFY_WITH_TIMEOUT(!window->currentPrintJob(), 2000);
    QCoreApplication::processEvents();
    QStringList afterCancel = commonDialog::shownMessages().mid(shownBefore);
    afterCancel.removeAll(text("tavikP", "MainMsg_PrintRunning"));
    QCOMPARE(afterCancel, QStringList{text("printControl", "PrintMsgF")});
    QCOMPARE(jobsSince(fakes.at(5)->runDir(), before), QList<QByteArray>());
    QVERIFY(!window->printUnderWay());
  }

  // Cancel in the job's own box ends a job stuck at a printer that stopped reading, and
  // the user is told.
  void cancelInTheJobsBoxEndsTheJob()
  {
    REQUIRE_FAKES();
    auto window = printingToAStalledPrinter();
    QVERIFY(window);
    QVERIFY(window->printJobRunning());
    QVERIFY(window->currentJobMessageBox());
    // The job clears an earlier Cancel when it starts; Cancel is pressed once the box
    // shows the stream, as a user would.
    QTRY_VERIFY_WITH_TIMEOUT(shown("PrintMsgD", "printControl"), 60000);
    window->currentJobMessageBox()->clickCancel();
    QTRY_VERIFY_WITH_TIMEOUT(!window->currentPrintJob(), 60000);
    QVERIFY2(shown("PrintMsgF", "printControl"), qPrintable(commonDialog::shownMessages().join('|')));
    QVERIFY(!shown("PrintMsgG", "printControl"));
  }

  // Closing the job's box by its frame (its close button, Alt+F4) is its Cancel: the job
  // ends at once with a reset at the printer, the user is told, and Print is free again.
  // Once the printer has the whole job, the box says that the job waits for the printer to
  // finish reading it, not that it is sending; Cancel then tells the user that the printer
  // may not have read the end of the job.
  void cancellingInTheJobsBox_data()
  {
    QTest::addColumn<int>("printer");       // index into fakes
    QTest::addColumn<QString>("shownKey");  // the box's text when the user cancels
    QTest::addColumn<bool>("byFrame");      // closed by its frame; else its Cancel button
    QTest::addColumn<QString>("toldKey");
    QTest::addColumn<bool>("whole");  // the printer holds the whole job
    QTest::newRow("box closed by its frame while the job streams") << 7 << "PrintMsgD" << true << "PrintMsgF" << false;
    QTest::newRow("Cancel while the printer reads the end of the job")
        << 8 << "PrintMsg_printerStillReading" << false << "PrintMsg_cancelledWhileReading" << true;
  }
  void cancellingInTheJobsBox()
  {
    QFETCH(int, printer);
    QFETCH(QString, shownKey);
    QFETCH(bool, byFrame);
    QFETCH(QString, toldKey);
    QFETCH(bool, whole);
    REQUIRE_FAKES();
    const FakePrinter& fake = *fakes.at(std::size_t(printer));
    QStringList before;
    auto window = printingTo(fake, &before);
    QVERIFY(window);
    QVERIFY(window->printJobRunning());
    QPointer<commonDialog> box = window->currentJobMessageBox();
    QVERIFY(box);
    const QByteArray shownSource = shownKey.toLatin1();
    QTRY_VERIFY_WITH_TIMEOUT(shown(shownSource.constData(), "printControl"), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(receivedSince(fake.runDir(), before) > 0, 30000);
    QCoreApplication::processEvents();
    // A headless run never shows the box; shown here, as a user sees it.
    box->show();
    if (whole) {
      // No bar at 100 % beside a text that says what is awaited.
      auto* bar = box->findChild<QProgressBar*>(QStringLiteral("progressBar"));
      QVERIFY(!bar || bar->isHidden());
      box->adjustSize();
      QVERIFY(QTest::qWaitForWindowExposed(box.data()));
      tavikp::test::saveScreenshot(*box, QStringLiteral("tavikPPrint_printerStillReading"));
    }
    QVERIFY(window->printJobRunning());
    if (byFrame)
      QVERIFY(box->close());
    else
      box->clickCancel();
    QTRY_VERIFY_WITH_TIMEOUT(!window->currentPrintJob(), 5000);
    const QByteArray toldSource = toldKey.toLatin1();
    QVERIFY2(shown(toldSource.constData(), "printControl"), qPrintable(commonDialog::shownMessages().join('|')));
    QVERIFY(!shown("PrintMsgG", "printControl"));
    const QList<QByteArray> jobs = jobsSince(fake.runDir(), before);
    QCOMPARE(jobs.size(), 1);
    const QByteArray sliced = fileBytes(window->slicingPipeline().finalGCodePath);
    if (whole)
      QCOMPARE(jobs.first(), sliced);
    else
      QVERIFY(jobs.first().size() < sliced.size());
    QCOMPARE(fake.resetsSince(before), 1);
    QVERIFY(!window->printUnderWay());
  }

  // The program told to end from outside (a session's end, kill, a closed terminal,
  // Ctrl-C) ends with the first signal's status, whatever follows it: while a job streams
  // the job is cancelled, so that the printer sees a reset, never the normal end of a
  // shortened job; a second signal close behind, idle or during a print, changes nothing;
  // a signal while the model named at start-up loads ends the program too, and so does one
  // while the window is still being built, at the printer-model chooser of a first start,
  // which then leaves no model chosen. A signal while the window slices stops the slice
  // as its Cancel would; one while the advanced settings hold a value typed out of its
  // range and not applied ends the program without the value's warning: nobody is there
  // to answer it. Each time the teardown of a built window runs to its end: it logs
  // "Exit Application" and leaves no temporary G-code.
  void endingTheProgramFromOutside_data()
  {
    // "print", "idle", "start-up load", "chooser", "slice" or "unapplied value"
    QTest::addColumn<QString>("during");
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("second");  // sent once the first is taken; 0: none
    QTest::newRow("SIGTERM during a print") << "print" << int(SIGTERM) << 0;
    QTest::newRow("SIGHUP during a print") << "print" << int(SIGHUP) << 0;
    QTest::newRow("SIGINT during a print") << "print" << int(SIGINT) << 0;
    QTest::newRow("SIGTERM then SIGINT during a print") << "print" << int(SIGTERM) << int(SIGINT);
    QTest::newRow("SIGHUP then SIGTERM during a print") << "print" << int(SIGHUP) << int(SIGTERM);
    QTest::newRow("SIGTERM then SIGINT, idle") << "idle" << int(SIGTERM) << int(SIGINT);
    QTest::newRow("SIGINT then SIGHUP, idle") << "idle" << int(SIGINT) << int(SIGHUP);
    QTest::newRow("SIGTERM during the start-up load") << "start-up load" << int(SIGTERM) << 0;
    QTest::newRow("SIGTERM at the first-start chooser") << "chooser" << int(SIGTERM) << 0;
    QTest::newRow("SIGTERM then SIGINT at the first-start chooser") << "chooser" << int(SIGTERM) << int(SIGINT);
    QTest::newRow("SIGTERM during a slice") << "slice" << int(SIGTERM) << 0;
    QTest::newRow("SIGINT then SIGTERM during a slice") << "slice" << int(SIGINT) << int(SIGTERM);
    QTest::newRow("SIGTERM with an unapplied value out of range") << "unapplied value" << int(SIGTERM) << 0;
    QTest::newRow("SIGHUP with an unapplied value out of range") << "unapplied value" << int(SIGHUP) << 0;
  }
  void endingTheProgramFromOutside()
  {
    QFETCH(QString, during);
    QFETCH(int, signal);
    QFETCH(int, second);
    const bool printing = during == QLatin1String("print");
    const bool loading = during == QLatin1String("start-up load");
    const bool slicing = during == QLatin1String("slice");
    const bool unapplied = during == QLatin1String("unapplied value");
    if (printing) REQUIRE_FAKES();
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    QString model = cube();
    if (loading) {
      // Large enough that its load lasts well beyond the moment of the signal.
      std::vector<Box> boxes;
      for (int i = 0; i < 40000; ++i) boxes.push_back({double(i % 200), double(i / 200), 0, 0.5, 0.5, 0.5});
      model = home.filePath(QStringLiteral("large.stl"));
      QVERIFY(tavikp::test::writeBinaryBoxes(model, boxes));
    }
    if (slicing) {
      // Hundreds of layers of a thousand islands each: its slice lasts seconds.
      std::vector<Box> boxes;
      for (int i = 0; i < 1024; ++i) boxes.push_back({double(i % 32) * 2, double(i / 32) * 2, 0, 1, 1, 80});
      model = home.filePath(QStringLiteral("pillars.stl"));
      QVERIFY(tavikp::test::writeBinaryBoxes(model, boxes));
    }
    const bool choosing = during == QLatin1String("chooser");
    QStringList arguments{QStringLiteral("--choose"), QStringLiteral("TP-200"), QStringLiteral("--model"), model};
    if (choosing)
      arguments = QStringList{QStringLiteral("--choose"), QStringLiteral("wait")};
    else if (!loading)
      arguments << QStringLiteral("--slice") << home.filePath(QStringLiteral("sliced.gcode"));
    // Too hot for the factory profile's PLA.
    if (unapplied) arguments << QStringLiteral("--advanced-value") << QStringLiteral("doubleSpinBox_print_temperature=250");
    const FakePrinter* printer = printing ? fakes.at(7).get() : nullptr;
    if (printing)
      arguments << QStringLiteral("--print") << printer->address();
    else
      arguments << QStringLiteral("--stay");
    const QStringList before = printer ? printer->captures() : QStringList();
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(tavikp::test::buildDir() + QStringLiteral("/bin/tavikp_window_driver"), arguments);
    QVERIFY(program.waitForStarted());
    const QByteArray ready = printing    ? "driver: printing"
                             : loading   ? "driver: loading the model"
                             : choosing  ? "driver: chooser shown"
                             : slicing   ? "driver: slicing"
                             : unapplied ? "driver: value typed, not applied"
                                         : "driver: window shown";
    QByteArray err;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                   program.waitForReadyRead(50);
                   err += program.readAllStandardError();
                   return err.contains(ready) || program.state() == QProcess::NotRunning;
                 },
                 120000) &&
                 err.contains(ready),
             err.constData());
    if (printing) QTRY_VERIFY_WITH_TIMEOUT(receivedSince(printer->runDir(), before) > 0, 30000);
    // The signal is sent at once: the load's progress box handles it in its own event
    // processing, while the main event loop has not started yet.
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal), 0);
    if (second != 0) QVERIFY(tavikp::test::signalAfterTaken(program, signal, second));
    QVERIFY(tavikp::test::endsWithin(program, 60000));
    err += program.readAllStandardError();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 128 + signal);
    // The load was under way when the signal came, and the program did not go on after it.
    if (loading) QVERIFY2(!err.contains("driver: model loaded"), err.constData());
    QStringList logs;
    QStringList temporary;
    QDirIterator found(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (found.hasNext()) {
      const QString path = found.next();
      if (path.endsWith(QLatin1String("/Logger.log"))) logs << path;
      if (path.endsWith(QLatin1String(".tempGcodeF")) || path.endsWith(QLatin1String(".tempGcodeI"))) temporary << path;
    }
    QVERIFY2(temporary.isEmpty(), qPrintable(temporary.join(QLatin1Char(' '))));
    QCOMPARE(logs.size(), 1);
    const QString log = QString::fromUtf8(fileBytes(logs.first()));
    QVERIFY2(log.contains(QStringLiteral("asked to end by signal %1").arg(signal)), qPrintable(log.right(2000)));
    if (choosing) {
      // Nothing was chosen: the next start asks again.
      const QSettings settings(home.filePath(QStringLiteral(".config/") + AppInfo::getCompanyName() +
                                             QLatin1Char('/') + AppInfo::getAppName() + QStringLiteral(".conf")),
                               QSettings::IniFormat);
      QCOMPARE(settings.value(QStringLiteral("model")).toString(), QString());
      QVERIFY2(!log.contains(QLatin1String(">>> Init()")), qPrintable(log.right(2000)));
      return;
    }
    QVERIFY2(log.trimmed().section(QLatin1Char('\n'), -1).startsWith(QLatin1String(">>> Exit Application")),
             qPrintable(log.right(2000)));
    // The slice stopped where the signal found it, and the log says why.
    if (slicing) {
      QVERIFY2(log.contains(QLatin1String(">>> Slicing stopped: the program ends")), qPrintable(log.right(2000)));
      QVERIFY2(!log.contains(QLatin1String(">>> Slicing end")), qPrintable(log.right(2000)));
    }
    // The value's warning came as its box lost the focus, and reached neither a box nor
    // the driver's record of boxes, and its key was never shown untranslated.
    if (unapplied) {
      QVERIFY2(log.contains(QLatin1String("commonDialog - not shown, the program ends - ")), qPrintable(log.right(2000)));
      QVERIFY2(!err.contains("SettingMsgB") && !err.contains("[alert]"), err.constData());
      QVERIFY2(!log.contains(QLatin1String("SettingMsgB")), qPrintable(log.right(2000)));
    }
    if (!printing) return;
    const QByteArray whole = fileBytes(home.filePath(QStringLiteral("sliced.gcode")));
    const QList<QByteArray> jobs = jobsSince(printer->runDir(), before);
    QCOMPARE(jobs.size(), 1);
    QVERIFY(whole.startsWith(jobs.first()));
    QVERIFY2(jobs.first().size() < whole.size(), qPrintable(QString::number(jobs.first().size())));
    QCOMPARE(printer->resetsSince(before), 1);
    QVERIFY2(!err.contains("PrintMsgG"), err.constData());
  }

  // The job sends each progress value once; when the box's text turns to waiting for a
  // printer that stopped reading, its bar keeps the value last sent.
  void theBarKeepsItsValueWhileThePrinterIsWaitedFor()
  {
    REQUIRE_FAKES();
    auto window = printingToAStalledPrinter();
    QVERIFY(window);
    QVERIFY(window->printJobRunning());
    QSignalSpy progress(window->currentPrintJob(), &printControl::sendProgressValue);
    QPointer<commonDialog> box = window->currentJobMessageBox();
    QVERIFY(box);
    QTRY_VERIFY_WITH_TIMEOUT(shown("PrintMsg_waitingForPrinter", "printControl"), 60000);
    QCoreApplication::processEvents();
    auto* bar = box->findChild<QProgressBar*>(QStringLiteral("progressBar"));
    QVERIFY(bar && !bar->isHidden());
    for (int i = 1; i < progress.size(); ++i)
      QVERIFY(progress.at(i).first().toInt() > progress.at(i - 1).first().toInt());
    QCOMPARE(bar->value(), progress.isEmpty() ? 0 : progress.last().first().toInt());
    // A headless run never shows the box, nor fits it to its text; shown here, as a user
    // sees it.
    box->show();
    box->adjustSize();
    QVERIFY(QTest::qWaitForWindowExposed(box.data()));
    tavikp::test::saveScreenshot(*box, QStringLiteral("tavikPPrint_jobWaitsForThePrinter"));
    box->clickCancel();
    QTRY_VERIFY_WITH_TIMEOUT(!window->currentPrintJob(), 60000);
  }

  // While the printer checks wait for a printer whose SNMP agent never answers, the window
  // goes on handling events (a timer keeps firing), and the answers are then judged as
  // before: the unknown state refuses the print. Cancel in the check box ends the checks
  // without a message about the printer.
  void printChecksKeepTheWindowAnswering_data()
  {
    QTest::addColumn<bool>("cancel");
    QTest::newRow("checks run to their end") << false;
    QTest::newRow("cancelled by the user") << true;
  }
  void printChecksKeepTheWindowAnswering()
  {
    QFETCH(bool, cancel);
    REQUIRE_FAKES();
    auto window = slicedCube(QStringLiteral("TP-200"), 0);
    QVERIFY(window);
    choosePrinter(*window, QStringLiteral("Network"), QStringLiteral("127.0.8.5"), QStringLiteral("TP-200"));
    SnmpTiming timing(1000, 1);
    int ticksWhileChecking = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, window.get(), [&] {
      if (!window->runningPrintCheck()) return;
      ++ticksWhileChecking;
      // Pictures only once the ticks are counted: grabbing a window drawn in software on
      // a display other tests share can take a second, which would stall the ticker itself.
      if (ticksWhileChecking != 10) return;
      tavikp::test::saveScreenshot(*window, "tavikPPrint_checking");
      auto* box = window->findChild<commonDialog*>(QStringLiteral("printCheckBox"));
      if (box) {
        // The box is not shown in a headless run; its picture is what a user would see.
        box->adjustSize();
        tavikp::test::saveScreenshot(*box, QStringLiteral("tavikPPrint_checkBox"));
        if (cancel) box->clickCancel();
      }
    });
    ticker.start(50);
    ConfirmationAnswer confirmation(true);
    commonDialog::clearShownMessages();
    window->startPrint();
    ticker.stop();
    QVERIFY(!window->runningPrintCheck());
    QVERIFY2(ticksWhileChecking >= 10, qPrintable(QString::number(ticksWhileChecking)));
    QVERIFY(shown("MainMsg_checkingPrinter"));
    // A silent printer is said not to answer, not to be not ready.
    QCOMPARE(shown("MainMsg_printerNoAnswer"), !cancel);
    QVERIFY(!shown("MainMsgL"));
    QCOMPARE(confirmation.asked(), 0);
    QVERIFY(!window->currentPrintJob());
  }

  // Closing the window does not wait out a printer whose SNMP agent is silent: the
  // printer-state thread, stuck in an SNMP wait, gives up at once. The library's own
  // wait for one query is six seconds.
  void closingDoesNotWaitForASilentPrinter()
  {
    REQUIRE_FAKES();
    auto window = openWindow(QStringLiteral("TP-200"));
    window->getPrinterInfo(QStringLiteral("Network"), QStringLiteral("127.0.8.5"), QStringLiteral("Silent"),
                           QStringLiteral("TP-200"));
    QPointer<FindPrinterInfo> state = window->startedPrinterStateThreads().last();
    QVERIFY(state);
    QTest::qWait(500);
    QVERIFY(state->isRunning());
    QElapsedTimer closing;
    closing.start();
    window.reset();
    QVERIFY2(closing.elapsed() < 3000, qPrintable(QString::number(closing.elapsed())));
  }

  // Choosing another printer while the last one is still being asked stops that thread:
  // the last printer chosen fills the cartridge table and the panel.
  void theLastPrinterChosenWins()
  {
    REQUIRE_FAKES();
    auto window = openWindow(QStringLiteral("TP-200"));
    window->getPrinterInfo(QStringLiteral("Network"), QStringLiteral("127.0.8.5"), QStringLiteral("Silent"),
                           QStringLiteral("TP-200"));
    QPointer<FindPrinterInfo> first = window->startedPrinterStateThreads().last();
    QTest::qWait(300);
    QVERIFY(first && first->isRunning());
    window->getPrinterInfo(QStringLiteral("Network"), QStringLiteral("127.0.8.1"), QStringLiteral("Lab Printer 1"),
                           QStringLiteral("TP-200"));
    QPointer<FindPrinterInfo> second = window->startedPrinterStateThreads().last();
    // The earlier thread stops within a network wait step, long before its SNMP time-outs.
    QTRY_VERIFY_WITH_TIMEOUT(!first, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(!second, 30000);
    QCoreApplication::sendPostedEvents();
    const QList<CartData> table = CartridgeInfo::getCartList();
    QCOMPARE(table.size(), 2);
    QCOMPARE(table.at(0).material, QStringLiteral("PLA"));
    QCOMPARE(table.at(1).material, QStringLiteral("ABS"));
    QStringList shownMaterials;
    for (const QLabel* label : window->form().frame_filaInfo->findChildren<QLabel*>(QStringLiteral("filaInfo")))
      shownMaterials << label->text();
    QCOMPARE(shownMaterials, (QStringList{QStringLiteral("PLA"), QStringLiteral("ABS")}));
  }

  // A material or name that came from a printer is shown as text, never as markup.
  void printerTextIsShownPlain()
  {
    auto window = openWindow(QStringLiteral("TP-200"));
    const QString markup = QStringLiteral("<font size=40>PLA</font> <a href=\"https://example.org\">x</a>");
    QString seen;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(100, [&] {
      auto* box = qobject_cast<commonDialog*>(QApplication::activeModalWidget());
      if (!box) return;
      if (auto* label = box->findChild<QLabel*>(QStringLiteral("Message"))) {
        seen = label->text();
        format = label->textFormat();
      }
      tavikp::test::saveScreenshot(*box, QStringLiteral("tavikPPrint_plainPrinterText"));
      box->close();
    });
    commonDialog::setNonInteractive(false);
    tavikP::alertPlain(window.get(), tavikP::tr("MainMsgY").arg(markup));
    commonDialog::setNonInteractive(true);
    QVERIFY(seen.contains(markup));
    QCOMPARE(format, Qt::PlainText);
  }

  // A long printer name, or one in UTF-8, is cut in its middle where it is shown: in the
  // side panel (to the panel's lines) and in an alert, whose own sentence then wraps and
  // is shown to its end.
  void printerNamesFitWhereTheyAreShown_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cut");
    QTest::newRow("UTF-8 name") << QStringLiteral("K\u00fcche \u041f\u0440\u0438\u043d\u0442\u0435\u0440") << false;
    // Signs that Liberation Sans lacks come from fonts with taller lines.
    QTest::newRow("replaced control character") << QStringLiteral("Lab\uFFFDX") << false;
    QTest::newRow("Korean name with a sign") << QStringLiteral("\uc791\uc5c5\uc2e4 \u2103 \ud504\ub9b0\ud130") << false;
    QTest::newRow("long name without a blank") << QStringLiteral("Workshop") + QString(247, QLatin1Char('w')) << true;
    QTest::newRow("long name with blanks")
        << QStringLiteral(
               "Workshop printer in the second building on the left, next to the stairs, "
               "the one with the blue door and the sign that says 3D printing lab, room 214")
        << true;
  }
  void printerNamesFitWhereTheyAreShown()
  {
    QFETCH(QString, name);
    QFETCH(bool, cut);
    auto window = openWindow(QStringLiteral("TP-200"));
    window->getPrinterInfo(QStringLiteral("USB"), QStringLiteral("SN-NAMES"), name, QStringLiteral("TP-200"));
    QTextBrowser* panel = window->form().printerName;
    QTRY_VERIFY(!panel->toPlainText().isEmpty());
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    // The plate as the window shows it once its view has drawn its first frame.
    window->form().viewer->repaint();
    tavikp::test::saveScreenshot(*window, QStringLiteral("tavikPPrint_window_") + tag);
    const QString inPanel = panel->toPlainText();
    QVERIFY(panel->document()->size().height() <= panel->viewport()->height());
    if (cut) {
      QVERIFY2(inPanel.contains(QChar(0x2026)), qPrintable(inPanel));
      QVERIFY(name.startsWith(inPanel.section(QChar(0x2026), 0, 0)));
      QVERIFY(name.endsWith(inPanel.section(QChar(0x2026), 1)));
      QVERIFY(inPanel.size() > 10);
    } else {
      QCOMPARE(inPanel, name);
    }
    tavikp::test::saveScreenshot(*panel->parentWidget(), QStringLiteral("tavikPPrint_sidePanel_") + tag);

    // The alert of a printer that does not answer, as the web page command shows it.
    QString message;
    int widestWord = 0;
    int room = 0;
    QTimer::singleShot(100, [&] {
      auto* box = qobject_cast<commonDialog*>(QApplication::activeModalWidget());
      if (!box) return;
      auto* label = box->findChild<QLabel*>(QStringLiteral("Message"));
      message = label->text();
      room = label->contentsRect().width();
      const QFontMetrics metrics(label->font());
      for (const QString& word : message.split(QRegularExpression(QStringLiteral("\\s+"))))
        widestWord = std::max(widestWord, metrics.horizontalAdvance(word));
      tavikp::test::saveScreenshot(*box, QStringLiteral("tavikPPrint_alert_") + tag);
      box->close();
    });
    commonDialog::setNonInteractive(false);
    tavikP::alertPlain(window.get(), tavikP::tr("MainMsgJ"), {name, QStringLiteral("127.0.8.250")});
    commonDialog::setNonInteractive(true);
    QVERIFY(!message.isEmpty());
    // The sentence is there to its end, and no word of it is wider than the line.
    QVERIFY2(message.endsWith(tavikP::tr("MainMsgJ").section(QLatin1String("%2"), 1)), qPrintable(message));
    QVERIFY2(widestWord <= room, qPrintable(QStringLiteral("%1 > %2").arg(widestWord).arg(room)));
    QCOMPARE(message.contains(QChar(0x2026)), cut);
    if (!cut) QVERIFY(message.contains(name));
  }

  // A USB printer answering "Y" to PRINTONLINE is online and takes the job.
  void onlineUsbPrinterPrints()
  {
    auto window = slicedCube(QStringLiteral("TP-100"), 0);
    QVERIFY(window);
    FakeUsbPrinter printer;
    printer.answer(QStringLiteral("SERIAL"), "SN1");
    printer.answer(QStringLiteral("PRINTONLINE"), "Y");
    printer.answer(QStringLiteral("FILAMATERIAL"), "PLA");
    printer.answer(QStringLiteral("FILACOLOR"), "255,0,0");
    printer.answer(QStringLiteral("FILALENGTH"), "100000");
    printer.answer(QStringLiteral("FILAUSED"), "0");
    printer.answer(QStringLiteral("MEMSTATUS"), "500");
    FakeUsbDeviceProvider provider;
    provider.attach(0x2E7C, 0x61C8, &printer);
    choosePrinter(*window, QStringLiteral("USB"), QStringLiteral("SN1"), QStringLiteral("TP-100"));
    const QByteArray expected = fileBytes(window->slicingPipeline().finalGCodePath);
    ConfirmationAnswer confirmation(true);
    commonDialog::clearShownMessages();
    window->startPrint();
    QVERIFY2(window->currentPrintJob(), qPrintable(commonDialog::shownMessages().join('|')));
    QTRY_VERIFY_WITH_TIMEOUT(!window->currentPrintJob(), 60000);
    QVERIFY2(shown("PrintMsgG", "printControl"), qPrintable(commonDialog::shownMessages().join('|')));
    QCOMPARE(printer.jobBytes(), expected);
  }
};

TAVIKP_REGISTER_TEST(tavikPPrintTest);
#include "tavikPPrintTest.moc"
