#include "tools/printjob/PrintCommand.h"

#include "common/ProgramEnd.h"
#include "engine/gcode/GCodeExport.h"
#include "engine/gcode/GCodeFileFacts.h"
#include "engine/gcode/GCodeReader.h"
#include "printer/NetworkConnection.h"
#include "printer/NetworkControl.h"
#include "printer/PJLControl.h"
#include "printer/PrintJobHost.h"
#include "printer/PrintReadinessCheck.h"
#include "printer/PrinterData.h"
#include "printer/PrinterInfo.h"
#include "printer/PrinterModelRule.h"
#include "printer/SecurityPrint.h"
#include "printer/printControl.h"
#include "profile/MachineData.h"
#include "profile/MachineProfile.h"
#include "profile/ModelMatchList.h"
#include "profile/ProfileControl.h"
#include "tools/slicejob/DriverEnd.h"
#include "tools/slicejob/DriverSetup.h"
#include "tools/slicejob/SliceCommand.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

struct PrintOptions {
  QStringList files;
  QString address;
  QString usbSerial;  // --usb: the serial number of an attached USB printer, instead of an address
  QString password;
  bool passwordGiven = false;
  bool answerYes = false;
  QString printer;           // --printer: the printer-model folder the job is for; empty: the printer's own
  QStringList sliceOptions;  // --easy and --material with their values
};

bool parseOptions(const QStringList& args, PrintOptions& options)
{
  static const QStringList valued = {"--address", "--usb",  "--password", "--answer",
                                     "--printer", "--easy", "--material"};
  for (int i = 2; i < args.size(); ++i) {
    const QString& arg = args.at(i);
    const bool hasValue = i + 1 < args.size();
    if (arg == QLatin1String("--address") && hasValue) {
      options.address = args.at(++i);
    } else if (arg == QLatin1String("--usb") && hasValue) {
      options.usbSerial = args.at(++i);
    } else if (arg == QLatin1String("--password") && hasValue) {
      options.password = args.at(++i);
      options.passwordGiven = true;
    } else if (arg == QLatin1String("--answer") && hasValue) {
      const QString answer = args.at(++i);
      if (answer != QLatin1String("yes") && answer != QLatin1String("no"))
        return refuseCommandLine(QStringLiteral("--answer takes yes or no, not \"%1\"").arg(answer));
      options.answerYes = answer == QLatin1String("yes");
    } else if (arg == QLatin1String("--printer") && hasValue) {
      // One job is for one printer model: the check and the slice must not each take
      // another.
      if (!options.printer.isNull()) return refuseCommandLine(QStringLiteral("--printer is given more than once"));
      options.printer = args.at(++i);
      if (!takesPrinterFolderName(options.printer)) return false;
    } else if ((arg == QLatin1String("--easy") || arg == QLatin1String("--material")) && hasValue) {
      // A preset the slice would refuse is an argument error, found before any printer is asked.
      if (arg == QLatin1String("--easy") && !takesEasyPreset(args.at(i + 1))) return false;
      options.sliceOptions << arg << args.at(++i);
    } else if (arg.startsWith(QLatin1Char('-'))) {
      return refuseOption(args, i, valued);
    } else {
      options.files.append(arg);
    }
  }
  if (options.files.isEmpty()) return refuseCommandLine(QStringLiteral("no file to print is given"));
  // One printer: by its network address or by its USB serial number.
  if (options.address.isEmpty() == options.usbSerial.isEmpty())
    return refuseCommandLine(QStringLiteral("name one printer, by --address ADDRESS or by --usb SERIAL"));
  return true;
}

// Reads the header block of the G-code file at path into facts (empty on entry): the
// filament per cartridge, the cartridges used, their materials and the printer model it
// names ("NONE": none), the defaults for a file without them. A file the window would not
// open is no job: false then, once its fault is said.
bool readJobFacts(const QString& path, engine::GCodeFileFacts& facts)
{
  engine::GCodeExport gcode;
  engine::GCodeReader reader;
  const QString fault = readGCodeFile(path, reader, gcode, facts);
  if (fault.isEmpty()) return true;
  std::fprintf(stderr, "%s; nothing was sent\n", fault.toUtf8().constData());
  return false;
}

// The job's filament and used cartridges as the job thread takes them.
void takeJobFacts(const engine::GCodeFileFacts& facts, printControl& job)
{
  job.filamentNeeded.clear();
  job.usedCartridges.clear();
  if (facts.filamentFound) job.filamentNeeded = facts.gcodeFilament;
  for (std::size_t i = 0; i < facts.gcodeUsedCartridges.size(); ++i) {
    if (facts.gcodeUsedCartridges[i]) job.usedCartridges.push_back(static_cast<int>(i));
  }
}

void printMessage(const char* kind, const QString& text)
{
  std::fprintf(stderr, "[%s] %s\n", kind, text.toUtf8().constData());
}

// Ctrl-C, a termination request or the end of the terminal (SIGHUP) is the program's
// request to end (ProgramEnd), passed on to the job from the event loop, or to the printer
// questions before it: each is the job's Cancel, which ends it with a reset.
bool signalled() { return ProgramEnd::signal() != 0; }

// While it lives, a signal ends the program at once, also one that came before, and the
// work folder goes first.
class SignalsEndTheProgram {
public:
  SignalsEndTheProgram()
  {
    DriverEnd::endIfSignalled();
  }

private:
  DriverEnd::SignalHandlers atOnce{DriverEnd::endOnSignal};
};

// The job's messages in the shell's words where the window's name a button the shell
// does not have.
QString shellWording(const QString& message)
{
  static const char* const keys[] = {"PrintMsg_waitingForPrinter", "PrintMsg_printerStillReading"};
  for (const char* key : keys) {
    if (message == QCoreApplication::translate("printControl", key))
      return QCoreApplication::translate("printjob", key);
  }
  return message;
}

// Slices the job's model files for the printer model jobModel into output with the
// driver's own slicing road; true when the slice was written. Nothing has reached the
// printer yet: a signal before or during the slice ends the program as the signal ends
// it, once the slice has stopped and taken its temporary files away. Ending in the middle
// of the slice would leave them cut in the data folder, which no later run removes.
bool sliceForJob(const PrintOptions& options, const QString& jobModel, const QString& output)
{
  const QStringList sliceArgs = QStringList{QStringLiteral("slicejob"), QStringLiteral("slice")} + options.files +
                                QStringList{QStringLiteral("--printer"), jobModel} + options.sliceOptions +
                                QStringList{QStringLiteral("-o"), output};
  DriverEnd::endIfSignalled();
  bool sliced = false;
  {
    const DriverEnd::SliceUnderSignals underSignals;
    // The slice goes to a work file that is gone by the end: the driver names what it sent.
    sliced = sliceCommand(sliceArgs, SliceMemory::Free, DriverEnd::SliceUnderSignals::nameSliceFiles,
                          OutputNamed::No) == 0;
  }
  DriverEnd::endIfSignalled();
  return sliced;
}

// The window of a job run from the shell: answers the job's question from the options
// and prints what the job shows. The job is sliced before it starts (sliceForJob), so
// that its materials are checked before it is.
class ShellPrintHost : public QObject, public PrintJobHost {
public:
  // jobModel: the printer-model folder the job passed the model checks for.
  ShellPrintHost(printControl& job, const PrintOptions& options, const QString& jobModel)
      : job(job), options(options), jobModel(jobModel)
  {
  }

  QObject* hostObject() override { return this; }
  void SliceForPrint() override
  {
    engine::GCodeFileFacts facts;
    const bool sliced = sliceForJob(options, jobModel, job.jobFilePath) && readJobFacts(job.jobFilePath, facts);
    if (sliced) takeJobFacts(facts, job);
    job.sliceSucceeded.store(sliced, std::memory_order_release);
    job.requestDone.store(true, std::memory_order_release);
  }
  void setDialogExec(QString message, int, bool, bool, bool, bool, bool) override
  {
    printMessage(options.answerYes ? "question, answered yes" : "question, answered no", message);
    job.answerYes.store(options.answerYes, std::memory_order_release);
    job.requestDone.store(true, std::memory_order_release);
  }
  void setDialogContents(QString message, int type, bool, bool, bool, bool, bool) override
  {
    say("message", static_cast<MessageKind>(type), message);
  }
  void setLayerViewerMode() override {}
  void showJobMessage(const QString& message, MessageKind kind, MessageButtons) override
  {
    say("job", kind, shellWording(message));
  }
  void setJobProgress(int percent) override
  {
    std::printf("progress %d%%\n", percent);
    std::fflush(stdout);
  }
  void closeJobMessage() override {}

  // Prints the messages held back that are not the job's outcome, which the driver says
  // last, once, in its own name.
  void sayHeldBack(const QString& outcome)
  {
    for (const auto& [kind, text] : heldBack)
      if (text != outcome) printMessage(kind, text);
    heldBack.clear();
  }

private:
  // What the job shows while it runs goes out at once; a warning, an error or a report
  // may be the job's outcome, and waits for the end.
  void say(const char* kind, MessageKind messageKind, const QString& text)
  {
    if (messageKind == MessageKind::Notice || messageKind == MessageKind::Progress)
      printMessage(kind, text);
    else
      heldBack.emplace_back(kind, text);
  }

  printControl& job;
  const PrintOptions& options;
  const QString jobModel;
  std::vector<std::pair<const char*, QString>> heldBack;
};

// The refusal as the shell shows it: the English text of the key, with argument in place
// of its %1 when given; a user reads words, never the key.
int refuse(const char* context, const QString& key, const QString& argument = QString())
{
  QString text = QCoreApplication::translate(context, key.toUtf8().constData());
  if (!argument.isNull()) text = text.arg(argument);
  std::fprintf(stderr, "printjob: %s\n", text.toUtf8().constData());
  return 1;
}

// Prints the fault of a printer-model folder; true when there is none.
bool sayFault(const QString& fault)
{
  if (fault.isEmpty()) return true;
  std::fprintf(stderr, "%s\n", fault.toUtf8().constData());
  return false;
}

// The window's printer-model checks, in its order: a G-code file against the job's model,
// then the printer against it. Returns the exit status of a refusal, or 0 when the job
// may go. gcodeModel is null for a model file.
int checkModels(const QString& gcodeModel, const QString& printerFolder, const QString& jobModel)
{
  if (!gcodeModel.isNull() && !jobModel.isEmpty()) {
    MachineData machine;
    // The folder was found whole before: one that broke since cannot be the job's.
    if (!MachineProfile().SetMachineDataDefault2(ProfileControl::machineFileOf(jobModel).toUtf8().constData(),
                                                 &machine))
      return refuse("tavikP", QString::fromLatin1(PrinterModelRule::printerRefusal));
    const QString refusal = PrinterModelRule::refusalOfGCode(gcodeModel, machine.group_model);
    // A machine file that names no model still has its folder's name.
    if (!refusal.isEmpty())
      return refuse("tavikP", refusal, machine.machine_model.isEmpty() ? jobModel : machine.machine_model);
  }
  const QString refusal = PrinterModelRule::refusalOfPrinter(printerFolder, jobModel);
  return refusal.isEmpty() ? 0 : refuse("tavikP", refusal);
}

}  // namespace

int printCommand(const QStringList& args)
{
  PrintOptions options;
  if (!parseOptions(args, options)) return 2;
  const bool gcode = options.files.size() == 1 && engine::GCodeReader::isGCodeName(options.files.first());
  const bool usb = !options.usbSerial.isEmpty();
  if (!usb && !NetworkConnection::isIPv4Address(options.address)) {
    std::fprintf(stderr, "printjob: %s is not an IPv4 address\n", options.address.toUtf8().constData());
    return 1;
  }
  // A model named that is not installed, or whose folder is damaged, is neither the
  // printer's nor one to slice for.
  if (!options.printer.isNull() && !sayFault(printerModelFault(options.printer))) return 1;
  // A G-code file goes only as the window would open it: a file it refuses is no job.
  engine::GCodeFileFacts gcodeFacts;
  if (gcode && !readJobFacts(options.files.first(), gcodeFacts)) return 1;
  const DriverEnd::SignalHandlers noted(DriverEnd::noteSignal);

  // The printer's security-print question, as the print confirmation asks it, and its
  // model, as the printer list holds it.
  QString passwordHash;
  QString security;
  QString printerFolder;
  QString printerModelName;  // as the printer reports it
  ModelMatchList matchList;
  matchList.setMatchList();
  // A printer that answers no model names none.
  const auto folderOf = [&matchList](auto& control, const QString& answer) {
    return answer.isEmpty() ? QString() : control.getTLIModel(answer, &matchList);
  };
  if (usb) {
    // The USB inquiries cannot be broken off; nothing has reached the printer yet.
    const SignalsEndTheProgram atOnce;
    PJLControl pjl;
    const CommunicationInterface<Communication> printer = pjl.getSelectPrinter(options.usbSerial);
    if (!printer.hasTransport()) {
      std::fprintf(stderr,
                   "printjob: no USB printer with serial number %s is attached (%zu of the maker's printers found)\n",
                   options.usbSerial.toUtf8().constData(), pjl.getAllTarvelPrinter().size());
      return 1;
    }
    security = pjl.getSecurityPrint(printer);
    printerModelName = pjl.getPrinterName(printer);
    printerFolder = folderOf(pjl, printerModelName);
  } else {
    // As the window's checks: a computer on no network is told so before any printer is
    // asked, and a printer that does not answer before anything it would have said is
    // judged.
    if (!NetworkConnection().checkNetwork()) return refuse("tavikP", "MainMsgI");
    NetworkControl control;
    control.setAbandon(&ProgramEnd::requestFlag());
    security = control.getSecurityPrint(options.address);
    // A question that could not even be sent got no answer either.
    const bool silent = control.notAnswering(options.address) || control.lastReply() == SnmpReply::None;
    if (!silent) {
      printerModelName = control.getPrinterName(options.address);
      printerFolder = folderOf(control, printerModelName);
    }
    // Nothing has reached the printer: the signal ends the program as it ends one.
    DriverEnd::endIfSignalled();
    if (silent || control.notAnswering(options.address)) return refuse("printControl", "MainMsg_printerNoAnswer");
  }
  const QString gcodeModel = gcode ? gcodeFacts.gcodePrinterModel : QString();  // null for a model file
  // The model folder the job is for: the one named by --printer, else the printer's own,
  // for which a model file is sliced and against which a G-code file is checked.
  const QString jobModel = options.printer.isNull() ? printerFolder : options.printer;
  // The printer's own model, when a folder of that name is installed, must be whole too; a
  // name no folder has is no model of this installation.
  const bool ownFolder =
      options.printer.isNull() && ProfileControl::modelFault(jobModel) != ProfileControl::ModelFault::NoFolder;
  if (ownFolder && !sayFault(printerModelFault(jobModel))) return 1;
  // A printer whose model leads to no folder here, while a folder that would be its own
  // is damaged: the damage is the cause, not another model.
  if (options.printer.isNull() && !printerModelName.isEmpty() &&
      ProfileControl::modelFault(jobModel) == ProfileControl::ModelFault::NoFolder &&
      !sayFault(printersOwnModelFault(printerModelName)))
    return 1;
  if (!gcode && options.printer.isNull() && !ProfileControl::isInstalledModel(jobModel)) {
    std::fprintf(stderr,
                 "printjob: the printer names no printer model installed here to slice for; name it with --printer "
                 "FOLDER\n");
    return 1;
  }
  if (const int refused = checkModels(gcodeModel, printerFolder, jobModel)) return refused;
  QString expected;
  if (SecurityPrint::isOn(security, &expected)) {
    if (!options.passwordGiven || options.password.isEmpty())
      return refuse("printConfirm", "PrintConfirmMsg_enterPassword");
    passwordHash = SecurityPrint::digest(options.password);
    if (!SecurityPrint::sameDigest(passwordHash, expected)) return refuse("printConfirm", "PrintConfirmMsg_checkAgain");
    std::fprintf(stderr, "printjob: security print on; the password matches\n");
  }

  // The printer's cartridges, read as the window's checks read them, for as many bays as
  // the job's model has.
  PrinterData printer;
  printer.connectionType = usb ? QStringLiteral("USB") : QStringLiteral("Network");
  printer.address = usb ? options.usbSerial : options.address;
  MachineData jobMachine;
  const bool jobMachineRead = ProfileControl::isInstalledModel(jobModel) &&
                              MachineProfile().SetMachineDataDefault2(
                                  ProfileControl::machineFileOf(jobModel).toUtf8().constData(), &jobMachine);
  const int cartridgeCount = jobMachineRead ? jobMachine.extruder_count.value : gcodeFacts.gcodeCartridgeCount;
  {
    PrinterInfo reader;
    bool read = false;
    if (usb) {
      const SignalsEndTheProgram atOnce;
      read =
          PrintReadinessCheck::readCartridges(reader, printer, cartridgeCount, nullptr, PrinterInfo::PortCheck::First);
    } else {
      // The printer has answered over SNMP; the job's own connection is the one it gets.
      read = PrintReadinessCheck::readCartridges(reader, printer, cartridgeCount, &ProgramEnd::requestFlag(),
                                                 PrinterInfo::PortCheck::Skip);
    }
    DriverEnd::endIfSignalled();
    if (!read) return usb ? refuse("tavikP", "MainMsgS") : refuse("tavikP", "MainMsg_printerNoAnswer");
  }
  // A G-code file is judged by its header, as the window judges an opened one; a replication
  // print uses the first cartridge alone on a model of two or more.
  const auto materialsRefused = [&](const engine::GCodeFileFacts& facts, bool opened) {
    PrintReadinessCheck::JobMaterials materials =
        PrintReadinessCheck::gcodeMaterials(facts.gcodeMaterials, facts.gcodeUsedCartridges);
    materials.fromGCode = opened;
    materials.replication = facts.gcodeReplicationPrint && cartridgeCount > 1;
    const PrintReadinessCheck::Refusal refusal =
        PrintReadinessCheck::materialRefusal(materials, CartridgeInfo::getCartList());
    if (!refusal.key) return 0;
    return refuse("tavikP", QString::fromLatin1(refusal.key), refusal.printerText);
  };
  if (gcode) {
    if (const int refused = materialsRefused(gcodeFacts, true)) return refused;
  }

  QTemporaryDir work;
  if (!work.isValid()) {
    std::fprintf(stderr, "printjob: cannot make a temporary folder\n");
    return 1;
  }
  const DriverEnd::WorkFolderNamed named(work.path());
  printControl job;
  job.connectionType = printer.connectionType;
  job.printerAddress = printer.address;
  job.passwordHash = passwordHash;
  job.jobFilePath = work.filePath(QStringLiteral("job.gcode"));
  // The job goes as an opened G-code file does: the model files are sliced first, so that
  // the slice's materials are checked before the job starts, as the window checks its
  // scene's.
  job.layerViewerMode = true;
  if (gcode) {
    job.gcodeFileLoaded = true;
    job.loadedGCodePath = options.files.first();
    takeJobFacts(gcodeFacts, job);
  } else {
    // The slice has said why it failed.
    engine::GCodeFileFacts sliced;
    if (!sliceForJob(options, jobModel, job.jobFilePath) || !readJobFacts(job.jobFilePath, sliced)) return 1;
    if (const int refused = materialsRefused(sliced, false)) return refused;
    takeJobFacts(sliced, job);
  }
  // Nothing has reached the printer yet; from here a signal cancels the job.
  DriverEnd::endIfSignalled();
  ShellPrintHost host(job, options, jobModel);
  job.connectHost(&host);
  QEventLoop loop;
  QObject::connect(&job, &QThread::finished, &loop, &QEventLoop::quit);
  QTimer interruptWatch;
  QObject::connect(&interruptWatch, &QTimer::timeout, &job, [&job] {
    if (signalled()) job.threadCancel();
  });
  interruptWatch.start(50);
  job.start();
  loop.exec();
  job.wait();
  interruptWatch.stop();
  QCoreApplication::sendPostedEvents();
  DriverEnd::sayIfStopped();

  const QString outcome = QCoreApplication::translate("printControl", job.outcomeKey.toUtf8().constData());
  // The outcome is the driver's to say, once: a refusal on the error output, "sent" on the
  // standard output.
  host.sayHeldBack(outcome);
  if (job.outcomeKey != QLatin1String("PrintMsgG")) {
    if (job.outcomeKey.isEmpty()) {
      std::fprintf(stderr, "printjob: the job ended without a word\n");
      return 1;
    }
    // The question was asked and answered: the refusal says what the answer did.
    if (job.outcomeKey == QLatin1String("PrintMsgC")) {
      std::fprintf(stderr,
                   "printjob: not sent: a cartridge the job uses holds too little filament for it, and "
                   "--answer no declined to print anyway\n");
      return 1;
    }
    const int refused = refuse("printControl", job.outcomeKey);
    // Neither sent nor failed: the printer may or may not have kept the job, so a script
    // must not send it again unseen.
    return job.outcomeKey == QLatin1String("PrintMsg_printerResetAtEnd") ? 3 : refused;
  }
  QStringList modelNames;
  for (const QString& file : options.files) modelNames << QFileInfo(file).fileName();
  const QString sent = gcode ? QFileInfo(job.loadedGCodePath).fileName()
                             : QStringLiteral("the slice of ") + modelNames.join(QStringLiteral(", "));
  std::printf("sent %s to %s\n", sent.toUtf8().constData(), job.printerAddress.toUtf8().constData());
  return 0;
}
