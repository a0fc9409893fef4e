// The main window's printing: the checks from the print button to a running print job,
// the answers to the job's requests while it runs, and the printer's web page.
#include "app/tavikP.h"

#include "common/Generals.h"
#include "common/Logger.h"
#include "common/Messages.h"
#include "common/Utilities.h"
#include "common/commonDialog.h"
#include "printer/NetworkConnection.h"
#include "printer/PrinterData.h"
#include "printer/PrintReadinessCheck.h"
#include "printer/PrinterModelRule.h"
#include "printer/PrinterInfo.h"
#include "printer/SecurityPrint.h"
#include "printer/printControl.h"
#include "profile/CartridgeInfo.h"
#include "profile/ConfigSettings.h"
#include "profile/Profile.h"
#include "profile/ProfileToConfig.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"
#include "ui/dialogs/Switch.h"
#include "ui/printers/PrinterAlert.h"
#include "ui/printers/printConfirm.h"

#include <QDebug>
#include <QDesktopServices>
#include <QEventLoop>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <string>

namespace {

void log(const char* line) { Logger::GetInstance() << line << std::endl; }

// The check box appears only when the printer keeps the user waiting.
const int checkBoxDelayMs = 300;

}  // namespace

bool tavikP::printJobRunning() const { return printJob && printJob->isRunning(); }

printControl* tavikP::currentPrintJob() const { return printJob; }

commonDialog* tavikP::currentJobMessageBox() const { return jobMessageBox; }

PrintReadinessCheck* tavikP::runningPrintCheck() const { return printCheck; }

bool tavikP::printUnderWay() const { return printStarting || printJobRunning(); }

void tavikP::startPrint()
{
  log(">>> tavikP::startPrint()...");
  // One print at a time, from the moment its checks start until its job has ended: a second
  // job would stream to the same printer beside the first. The checks and the questions
  // before the job wait in nested event loops, where a second press, or one queued before,
  // would otherwise start its own checks and its own job.
  if (printJobRunning()) {
    alert(this, tr("MainMsg_PrintRunning"));
    return;
  }
  if (printStarting) {
    log(">>> tavikP::startPrint() - refused: the print started before is still being checked");
    return;
  }
  printStarting = true;
  const auto started = qScopeGuard([this] { printStarting = false; });
  deleteControlDialog();
  const QList<QString> messages{tr("MainMsgP")};
  QString expectedDigest;

  if (doc.gcodeLoaded()) {
    if (ui.viewer->vboPath.layers.empty() || doc.gcodeFilePath.isEmpty()) {
      log(">>> tavikP::startPrint() isGcodefile...(MainMsgQ) - Please open model file before printing.");
      alert(this, tr("MainMsgQ"));
      return;
    }
    if (!PrinterModelRule::refusalOfGCode(doc.gcodeFile.gcodePrinterModel, Profile::machineProfile.group_model)
             .isEmpty()) {
      log(">>> tavikP::startPrint() isGcodefile...(MainMsg_DifferentModel_Gcode).");
      alert(this, tr("MainMsg_DifferentModel_Gcode").arg(Profile::machineProfile.machine_model));
      return;
    }
  } else if (doc.dataStorage.volumes.empty()) {
    log(">>> tavikP::startPrint() model.volumes.empty()...(MainMsgQ) - Please open model file before printing.");
    alert(this, tr("MainMsgQ"));
    return;
  }
  if (anyModelOutOfRange()) {
    log(">>> tavikP::startPrint() model.volumes.size()...(MainMsgB).");
    alert(this, tr("MainMsgB"));
    return;
  }

  const QString type = currentPrinter->connectionType;
  const QString address = currentPrinter->address;
  if (type != QLatin1String("Network") && type != QLatin1String("USB")) {
    alert(this, tr("MainMsgG"));
    showMyPrinters();
    return;
  }
  const bool modelMatches = PrinterModelRule::refusalOfPrinter(currentPrinter->modelFolder, doc.currentModel).isEmpty();
  const auto sameModel = [this, modelMatches] {
    if (!modelMatches) alert(this, tr("MainMsg_DiffrentModel"));
    return modelMatches;
  };

  // The printer is asked on a thread of its own; the answers are judged here, in the
  // order and with the messages of the checks themselves.
  using Stage = PrintReadinessCheck::Stage;
  const std::unique_ptr<PrintReadinessCheck> check = checkPrinterReadiness(modelMatches);
  if (!check) return;
  if (type == QLatin1String("Network")) {
    if (check->reached < Stage::Network) {
      log(">>> tavikP::startPrint() connectionType : Network..(MainMsgI) - No network connection.");
      alert(this, tr("MainMsgI"));
      return;
    }
    if (check->reached < Stage::Transport) {
      if (!NetworkConnection::isIPv4Address(address)) {
        // Never asked: the address is no written-out IPv4 address (a zero-padded part, a name).
        log(">>> tavikP::startPrint() connectionType : Network..(MainMsg_addressUnusable) - Address cannot be used.");
        alertPlain(this, tr("MainMsg_addressUnusable"), {currentPrinter->printerName, address});
        return;
      }
      log(">>> tavikP::startPrint() connectionType : Network..(MainMsgJ) - Connection to printer failed.");
      alertPlain(this, tr("MainMsgJ"), {currentPrinter->printerName, address});
      return;
    }
  } else {
    if (check->reached < Stage::Transport) {
      alert(this, tr("MainMsgS"));
      return;
    }
    if (check->reached < Stage::Answers) return;
  }
  // A printer that does not answer is not one that is not ready: its state and
  // cartridges are stand-ins, which no later check may judge.
  if (check->printerSilent) {
    log(">>> tavikP::startPrint() - (MainMsg_printerNoAnswer) the printer does not answer.");
    alert(this, tr("MainMsg_printerNoAnswer"));
    return;
  }
  const bool network = type == QLatin1String("Network");
  if (network)
    Logger::GetInstance() << ">>> tavikP::startPrint() connectionType : Network..(printStatus) - "
                          << Utilities::OneLine(check->status) << std::endl;
  if (!checkPrinterStatus(check->status)) return;
  if (network)
    Logger::GetInstance() << ">>> tavikP::startPrint() connectionType : Network..(printerModel) - "
                          << Utilities::OneLine(currentPrinter->modelFolder) << std::endl;
  if (!sameModel()) return;
  if (check->reached < Stage::Cartridges) return;
  const QString security = check->security;

  const bool securityOn = SecurityPrint::isOn(security, &expectedDigest);
  if (securityOn) log(">>> SecurityPrint On");

  PrintReadinessCheck::JobMaterials materials;
  if (doc.gcodeLoaded()) {
    materials = PrintReadinessCheck::gcodeMaterials(doc.gcodeFile.gcodeMaterials, doc.gcodeFile.gcodeUsedCartridges);
  } else {
    const int count = Profile::machineProfile.extruder_count.value;
    for (int i = 0; i < count && i < static_cast<int>(doc.sliceProfiles.size()); ++i)
      materials.perCartridge.push_back(
          Generals::getMaterialShortName(doc.sliceProfiles[std::size_t(i)].filament_material));
    materials.used = getUsedCartIdx(doc.commonProfile);
  }
  materials.replication = ui.actionReplication_Print->isChecked() && Profile::machineProfile.extruder_count.value > 1;
  // The cartridges as the checks read them from the printer just now.
  const PrintReadinessCheck::Refusal refusal =
      PrintReadinessCheck::materialRefusal(materials, CartridgeInfo::getCartList());
  if (refusal.key) {
    if (refusal.printerText.isNull())
      alert(this, tr(refusal.key));
    else
      alertPlain(this, tr(refusal.key), {refusal.printerText});
    return;
  }
  const std::vector<int>& used = materials.used;

  printConfirm confirmation(this);
  confirmation.setWebPage(address);
  confirmation.setContents(messages, type, securityOn, expectedDigest, Profile::machineProfile.has_web_camera.value);
  confirmation.exec();
  if (!confirmation.confirmed) return;

  delete jobMessageBox.data();
  jobMessageBox = new commonDialog(this);
  auto* job = new printControl;
  printJob = job;
  job->connectionType = type;
  job->printerAddress = address;
  job->loadedGCodePath = doc.gcodeFilePath;
  job->jobFilePath = processor.finalGCodePath;
  job->layerViewerMode = ui.layerViewer->isChecked();
  job->filamentNeeded = processor.filamentPerCartridge;
  job->usedCartridges = used;
  job->gcodeFileLoaded = doc.gcodeLoaded();
  job->passwordHash = securityOn ? confirmation.passwordHash : QString();
  job->adminSetting = getProps(QStringLiteral("admin"));
  job->connectHost(this);
  jobProgress = 0;
  // The job's own box offers Cancel wherever the job can be cancelled; the job alone
  // decides what a Cancel ends and what the user is told.
  connect(jobMessageBox.data(), &commonDialog::clickCancelSig, job, &printControl::threadCancel);
  connect(job, &QThread::finished, job, &QObject::deleteLater);
  job->start(QThread::InheritPriority);
}

std::unique_ptr<PrintReadinessCheck> tavikP::checkPrinterReadiness(bool modelMatches)
{
  auto check = std::make_unique<PrintReadinessCheck>(*currentPrinter, modelMatches, printerInfo.get());
  printCheck = check.get();
  QEventLoop waiting;
  connect(check.get(), &QThread::finished, &waiting, &QEventLoop::quit);
  auto* box = new commonDialog(this);
  box->setObjectName(QStringLiteral("printCheckBox"));
  connect(box, &commonDialog::clickCancelSig, check.get(), [&check, &waiting] {
    check->abandon();
    waiting.quit();
  });
  QTimer::singleShot(checkBoxDelayMs, box, [box] {
    setMessage(*box, MessageKind::Notice, tr("MainMsg_checkingPrinter"), MessageButton::Cancel | MessageButton::Busy);
  });
  check->start(QThread::InheritPriority);
  // The window goes on painting and answering meanwhile; the print button is refused
  // (printStarting) and closing the window abandons the checks (printCheck).
  waiting.exec();
  delete box;
  printCheck = nullptr;
  if (check->wasAbandoned() || closeCount != 0) {
    log(">>> tavikP::startPrint() - the printer checks were cancelled");
    return nullptr;
  }
  check->wait();
  return check;
}

void tavikP::alertPlain(QWidget* parent, const QString& sentence, const QStringList& printerTexts)
{
  PrinterAlert::alert(parent, sentence, printerTexts);
}

bool tavikP::checkPrinterStatus(QString status)
{
  if (status == QLatin1String("3") || status == QLatin1String("4")) return true;
  if (status == QLatin1String("1"))
    alert(this, tr("MainMsgX"));
  else if (status == QLatin1String("6"))
    alert(this, tr("MainMsg_bedLevelling_req"));
  else if (status == QLatin1String("7"))
    alert(this, tr("MainMsg_nozzleCalib_req"));
  else
    alert(this, tr("MainMsgL"));
  return false;
}

void tavikP::viewBrowser()
{
  const QString address = currentPrinter->address;
  if (address.isEmpty()) {
    alert(this, tr("MainMsgG"));
    showMyPrinters();
    return;
  }
  if (currentPrinter->connectionType != QLatin1String("Network")) {
    alert(this, tr("MainMsgH"));
    return;
  }
  NetworkConnection network;
  if (!network.checkNetwork()) {
    alert(this, tr("MainMsgI"));
    return;
  }
  if (!NetworkConnection::isIPv4Address(address)) {
    alertPlain(this, tr("MainMsg_addressUnusable"), {currentPrinter->printerName, address});
    return;
  }
  if (!network.checkConnection(address, 1000)) {
    alertPlain(this, tr("MainMsgJ"), {currentPrinter->printerName, address});
    return;
  }
  // The connection test takes IPv4 addresses only, so no other text reaches the browser.
  QDesktopServices::openUrl(QUrl(QStringLiteral("http://") + address));
}

void tavikP::setDialogContents(QString p_message, int p_type, bool p_OkVisible, bool p_cancelVisible, bool p_yesVisible,
                               bool p_noVisible, bool p_delay)
{
  showMessage(this, static_cast<MessageKind>(p_type), p_message,
              messageButtons(p_OkVisible, p_cancelVisible, p_yesVisible, p_noVisible, p_delay));
}

void tavikP::setDialogExec(QString p_message, int p_type, bool p_OkVisible, bool p_cancelVisible, bool p_yesVisible,
                           bool p_noVisible, bool p_delay)
{
  const MessageButtons buttons = messageButtons(p_OkVisible, p_cancelVisible, p_yesVisible, p_noVisible, p_delay);
  const MessageAnswer answer = showMessage(this, static_cast<MessageKind>(p_type), p_message, buttons);
  // The job may have ended while the question was open.
  if (!printJob) return;
  printJob->answerYes.store(answer == MessageAnswer::Yes, std::memory_order_release);
  printJob->requestDone.store(true, std::memory_order_release);
}

void tavikP::SliceForPrint()
{
  const bool sliced = Slice();
  if (!printJob) return;
  printJob->sliceSucceeded.store(sliced, std::memory_order_release);
  if (sliced) printJob->filamentNeeded = processor.filamentPerCartridge;
  printJob->requestDone.store(true, std::memory_order_release);
}

void tavikP::showJobMessage(const QString& text, MessageKind kind, MessageButtons buttons)
{
  if (!jobMessageBox) return;
  setMessage(*jobMessageBox, kind, text, buttons);
  // A new text empties the box's bar; the job sends each value once.
  if (kind == MessageKind::Progress) jobMessageBox->setProgressValue(jobProgress);
}

void tavikP::setJobProgress(int percent)
{
  jobProgress = percent;
  if (jobMessageBox) jobMessageBox->setProgressValue(percent);
}

void tavikP::closeJobMessage()
{
  if (jobMessageBox) jobMessageBox->deleteLater();
}

std::vector<int> tavikP::getUsedCartIdx(SliceProfileForCommon common)
{
  std::vector<int> used;
  const JobDocument::CartridgeUse use =
      doc.cartridgeUse(getCartridgeCountTotal(), coloredLayerSwitchOn(), replicationPrintChecked(), common);
  for (std::size_t i = 0; i < use.used.size(); ++i)
    if (use.used[i]) used.push_back(static_cast<int>(i));
  return used;
}
