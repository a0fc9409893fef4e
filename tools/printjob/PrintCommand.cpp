#include "tools/printjob/PrintCommand.h"

#include "common/PathFinder.h"
#include "common/ProgramEnd.h"
#include "engine/gcode/GCodeExport.h"
#include "engine/gcode/GCodeFileFacts.h"
#include "engine/gcode/GCodeReader.h"
#include "printer/NetworkConnection.h"
#include "printer/NetworkControl.h"
#include "printer/PJLControl.h"
#include "printer/PrintJobHost.h"
#include "printer/PrinterModelRule.h"
#include "printer/SecurityPrint.h"
#include "printer/printControl.h"
#include "profile/MachineData.h"
#include "profile/MachineProfile.h"
#include "profile/ModelMatchList.h"
#include "tools/slicejob/SliceCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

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
      if (answer != QLatin1String("yes") && answer != QLatin1String("no")) return false;
      options.answerYes = answer == QLatin1String("yes");
    } else if (arg == QLatin1String("--printer") && hasValue) {
      // One job is for one printer model: the check and the slice must not each take
      // another.
      if (!options.printer.isNull()) {
        std::fprintf(stderr, "printjob: --printer is given more than once\n");
        return false;
      }
      options.printer = args.at(++i);
    } else if ((arg == QLatin1String("--easy") || arg == QLatin1String("--material")) && hasValue) {
      options.sliceOptions << arg << args.at(++i);
    } else if (arg.startsWith(QLatin1Char('-'))) {
      return false;
    } else {
      options.files.append(arg);
    }
  }
  // One printer: by its network address or by its USB serial number.
  return !options.files.isEmpty() && options.address.isEmpty() != options.usbSerial.isEmpty();
}

// The filament per cartridge and the used cartridges of a G-code file of this program, as
// its header block gives them, and the printer model it names ("NONE": none); nothing for
// a file without them.
void readJobFacts(const QString& path, std::vector<double>& filament, std::vector<int>& used,
                  QString* printerModel = nullptr)
{
  engine::GCodeExport gcode;
  engine::GCodeReader reader;
  engine::GCodeFileFacts facts;
  filament.clear();
  used.clear();
  if (printerModel) *printerModel = facts.gcodePrinterModel;
  if (!reader.read(path.toUtf8().constData(), gcode, facts)) return;
  if (printerModel) *printerModel = facts.gcodePrinterModel;
  if (facts.filamentFound) filament = facts.gcodeFilament;
  for (std::size_t i = 0; i < facts.gcodeUsedCartridges.size(); ++i) {
    if (facts.gcodeUsedCartridges[i]) used.push_back(static_cast<int>(i));
  }
}

void printMessage(const char* kind, const QString& text)
{
  std::fprintf(stderr, "[%s] %s\n", kind, text.toUtf8().constData());
}

// Ctrl-C, a termination request or the end of the terminal (SIGHUP), noted by the signal
// handler and passed on to the job from the event loop, or to the printer questions
// before it: each is the job's Cancel, which ends it with a reset.
std::atomic<bool> interrupted{false};
std::atomic<int> interruptSignal{0};  // the signal noted

void noteInterrupt(int signalNumber)
{
  interruptSignal.store(signalNumber);
  interrupted.store(true);
}

// The job's work folder, as the steps that end the program at once remove it: a signal
// handler can take no more than a path of its own. Empty while there is none.
char workFolder[4096] = "";

// Removes the files of the work folder, then the folder, with calls a signal handler may
// make. The slice may still be writing there meanwhile: a few turns catch a file made
// while the first turn ran.
void removeWorkFolderNow()
{
  if (workFolder[0] == '\0') return;
  for (int turn = 0; turn < 3 && ::rmdir(workFolder) != 0; ++turn) {
    const int folder = ::open(workFolder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    alignas(dirent64) char entries[4096];
    ssize_t got = 0;
    while ((got = ::getdents64(folder, entries, sizeof entries)) > 0) {
      for (ssize_t at = 0; at < got;) {
        const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) ::unlinkat(folder, name, 0);
        at += entry->d_reclen;
      }
    }
    ::close(folder);
  }
}

// Names the work folder to the steps that end the program at once while it lives; the
// folder's removal at the normal end is QTemporaryDir's.
class WorkFolderNamed {
public:
  explicit WorkFolderNamed(const QString& path)
  {
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.size() < int(sizeof workFolder)) std::strcpy(workFolder, bytes.constData());
  }
  ~WorkFolderNamed() { workFolder[0] = '\0'; }
  WorkFolderNamed(const WorkFolderNamed&) = delete;
  WorkFolderNamed& operator=(const WorkFolderNamed&) = delete;
};

// The slice's temporary G-code files while it runs, for the same steps; empty when none.
char sliceFiles[2][4096] = {"", ""};
std::atomic<bool> sliceFilesNamed{false};

void nameSliceFiles(const QString& incomplete, const QString& final)
{
  const QString paths[2] = {incomplete, final};
  for (int i = 0; i < 2; ++i) {
    const QByteArray bytes = QFile::encodeName(paths[i]);
    sliceFiles[i][0] = '\0';
    if (bytes.size() < int(sizeof sliceFiles[i])) std::strcpy(sliceFiles[i], bytes.constData());
  }
  sliceFilesNamed.store(true, std::memory_order_release);
}

void endAtOnce(int signalNumber)
{
  removeWorkFolderNow();
  if (sliceFilesNamed.load(std::memory_order_acquire))
    for (const char* path : sliceFiles)
      if (path[0] != '\0') ::unlink(path);
  std::signal(signalNumber, SIG_DFL);
  std::raise(signalNumber);
}

// Ctrl-C and termination requests go to handler while it lives: noteInterrupt where the
// program can stop the job in good order, SIG_DFL for steps that cannot be broken off and
// have sent nothing to the printer yet.
class InterruptHandler {
public:
  explicit InterruptHandler(void (*handler)(int))
      : previousInt(std::signal(SIGINT, handler)),
        previousTerm(std::signal(SIGTERM, handler)),
        previousHangUp(std::signal(SIGHUP, handler))
  {
  }
  ~InterruptHandler()
  {
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    std::signal(SIGHUP, previousHangUp);
  }
  InterruptHandler(const InterruptHandler&) = delete;
  InterruptHandler& operator=(const InterruptHandler&) = delete;

private:
  void (*previousInt)(int);
  void (*previousTerm)(int);
  void (*previousHangUp)(int);
};

// The longest wait, after a signal, for the slice to stop by itself.
constexpr std::chrono::seconds sliceStopLimit{10};

// A signal while the model is sliced: noted, and the slice stops as its Cancel would,
// removing its temporary G-code itself.
void stopTheSlice(int signalNumber)
{
  noteInterrupt(signalNumber);
  ProgramEnd::request();
}

// While it lives, Ctrl-C ends the program at once, also one pressed before, as the
// signal ends it, and the work folder goes first.
class InterruptsEndTheProgram {
public:
  InterruptsEndTheProgram()
  {
    if (interrupted.load()) endAtOnce(interruptSignal.load());
  }

private:
  InterruptHandler atOnce{endAtOnce};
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

// The window of a job run from the shell: slices with the driver's own slicing road,
// answers the job's question from the options and prints what the job shows.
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
    const QStringList sliceArgs = QStringList{QStringLiteral("slicejob"), QStringLiteral("slice")} + options.files +
                                  QStringList{QStringLiteral("--printer"), jobModel} + options.sliceOptions +
                                  QStringList{QStringLiteral("-o"), job.jobFilePath};
    // Nothing has reached the printer yet: a signal before or during the slice ends the
    // program as the signal ends it, once the slice has stopped and taken its temporary
    // files away. Ending in the middle of the slice would leave them cut in the data
    // folder, which no later run removes.
    if (interrupted.load()) endAtOnce(interruptSignal.load());
    bool sliced = false;
    {
      const InterruptHandler stopping(stopTheSlice);
      // One that came just before the handler was in place stops it too.
      if (interrupted.load()) ProgramEnd::request();
      // A step of the slice that cannot stop (one layer of very many islands) must not
      // hold the end for ever: sliceStopLimit after the signal the program ends at once,
      // taking the slice's files away itself.
      std::atomic<bool> sliceOver{false};
      std::thread limit([&sliceOver] {
        using namespace std::chrono_literals;
        while (!sliceOver.load() && !interrupted.load()) std::this_thread::sleep_for(50ms);
        const auto deadline = std::chrono::steady_clock::now() + sliceStopLimit;
        while (!sliceOver.load() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(50ms);
        if (!sliceOver.load()) endAtOnce(interruptSignal.load());
      });
      sliced = sliceCommand(sliceArgs, SliceMemory::Free, nameSliceFiles) == 0;
      sliceOver.store(true);
      limit.join();
      sliceFilesNamed.store(false, std::memory_order_release);
    }
    if (interrupted.load()) endAtOnce(interruptSignal.load());
    if (sliced) readJobFacts(job.jobFilePath, job.filamentNeeded, job.usedCartridges);
    job.sliceSucceeded.store(sliced, std::memory_order_release);
    job.requestDone.store(true, std::memory_order_release);
  }
  void setDialogExec(QString message, int, bool, bool, bool, bool, bool) override
  {
    printMessage(options.answerYes ? "question, answered yes" : "question, answered no", message);
    job.answerYes.store(options.answerYes, std::memory_order_release);
    job.requestDone.store(true, std::memory_order_release);
  }
  void setDialogContents(QString message, int, bool, bool, bool, bool, bool) override
  {
    printMessage("message", message);
  }
  void setLayerViewerMode() override {}
  void showJobMessage(const QString& message, MessageKind, MessageButtons) override
  {
    printMessage("job", shellWording(message));
  }
  void setJobProgress(int percent) override
  {
    std::printf("progress %d%%\n", percent);
    std::fflush(stdout);
  }
  void closeJobMessage() override {}

private:
  printControl& job;
  const PrintOptions& options;
  const QString jobModel;
};

// The refusal as the shell shows it: the key, then its English text, with argument in
// place of its %1 when given.
int refuse(const char* context, const QString& key, const QString& argument = QString())
{
  const QByteArray source = key.toUtf8();
  QString text = QCoreApplication::translate(context, source.constData());
  if (!argument.isNull()) text = text.arg(argument);
  std::fprintf(stderr, "printjob: %s: %s\n", source.constData(), text.toUtf8().constData());
  return 1;
}

// The model folder the job is for: the one named by --printer, else the printer's own,
// for which a model file is sliced and against which a G-code file is checked.
QString jobModelOf(const PrintOptions& options, const QString& printerFolder)
{
  return options.printer.isNull() ? printerFolder : QFileInfo(options.printer).fileName();
}

// The machine file of a printer-model folder of this installation.
QString machineFileOf(const QString& folder)
{
  return PathFinder::PathInApplicationOwnDirectory(QStringLiteral("profile")) + QLatin1Char('/') + folder +
         QStringLiteral("/machine_setting_value.ini");
}

// The printer-model folders installed here: those with a machine file.
QStringList installedModels()
{
  const QDir profiles(PathFinder::PathInApplicationOwnDirectory(QStringLiteral("profile")));
  QStringList models;
  for (const QString& folder : profiles.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    if (QFileInfo::exists(machineFileOf(folder))) models << folder;
  }
  return models;
}

// The window's printer-model checks, in its order: a G-code file against the job's model,
// then the printer against it. Returns the exit status of a refusal, or 0 when the job
// may go. gcodeModel is null for a model file.
int checkModels(const QString& gcodeModel, const QString& printerFolder, const QString& jobModel)
{
  if (!gcodeModel.isNull() && !jobModel.isEmpty()) {
    MachineData machine;
    // A model no installed folder knows cannot be the one the job was made for.
    if (!MachineProfile().SetMachineDataDefault2(machineFileOf(jobModel).toUtf8().constData(), &machine))
      return refuse("tavikP", QString::fromLatin1(PrinterModelRule::printerRefusal));
    const QString refusal = PrinterModelRule::refusalOfGCode(gcodeModel, machine.group_model);
    if (!refusal.isEmpty()) return refuse("tavikP", refusal, machine.machine_model);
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
  // A model named that is not installed is neither the printer's nor one to slice for.
  if (!options.printer.isNull() && !QFileInfo::exists(machineFileOf(jobModelOf(options, QString())))) {
    std::fprintf(stderr, "printjob: no printer model %s is installed here; installed: %s\n",
                 options.printer.toUtf8().constData(),
                 installedModels().join(QStringLiteral(", ")).toUtf8().constData());
    return 1;
  }
  interrupted.store(false);
  const InterruptHandler noted(noteInterrupt);

  // The printer's security-print question, as the print confirmation asks it, and its
  // model, as the printer list holds it.
  QString passwordHash;
  QString security;
  QString printerFolder;
  ModelMatchList matchList;
  matchList.setMatchList();
  // A printer that answers no model names none.
  const auto folderOf = [&matchList](auto& control, const QString& answer) {
    return answer.isEmpty() ? QString() : control.getTLIModel(answer, &matchList);
  };
  if (usb) {
    // The USB inquiries cannot be broken off; nothing has reached the printer yet.
    const InterruptsEndTheProgram atOnce;
    PJLControl pjl;
    const CommunicationInterface<Communication> printer = pjl.getSelectPrinter(options.usbSerial);
    if (!printer.hasTransport()) {
      std::fprintf(stderr,
                   "printjob: no USB printer with serial number %s is attached (%zu of the maker's printers found)\n",
                   options.usbSerial.toUtf8().constData(), pjl.getAllTarvelPrinter().size());
      return 1;
    }
    security = pjl.getSecurityPrint(printer);
    printerFolder = folderOf(pjl, pjl.getPrinterName(printer));
  } else {
    NetworkControl control;
    control.setAbandon(&interrupted);
    security = control.getSecurityPrint(options.address);
    if (!control.notAnswering(options.address))
      printerFolder = folderOf(control, control.getPrinterName(options.address));
    if (interrupted.load()) return refuse("printControl", "PrintMsgF");
    if (control.notAnswering(options.address)) return refuse("printControl", "MainMsg_printerNoAnswer");
  }
  QString gcodeModel;  // null for a model file
  std::vector<double> gcodeFilament;
  std::vector<int> gcodeUsed;
  if (gcode) readJobFacts(options.files.first(), gcodeFilament, gcodeUsed, &gcodeModel);
  const QString jobModel = jobModelOf(options, printerFolder);
  if (!gcode && options.printer.isNull() && !QFileInfo::exists(machineFileOf(jobModel))) {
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

  QTemporaryDir work;
  if (!work.isValid()) {
    std::fprintf(stderr, "printjob: cannot make a temporary folder\n");
    return 1;
  }
  const WorkFolderNamed named(work.path());
  printControl job;
  job.connectionType = usb ? QStringLiteral("USB") : QStringLiteral("Network");
  job.printerAddress = usb ? options.usbSerial : options.address;
  job.passwordHash = passwordHash;
  job.jobFilePath = work.filePath(QStringLiteral("job.gcode"));
  if (gcode) {
    job.gcodeFileLoaded = true;
    job.layerViewerMode = true;
    job.loadedGCodePath = options.files.first();
    job.filamentNeeded = gcodeFilament;
    job.usedCartridges = gcodeUsed;
  }
  ShellPrintHost host(job, options, jobModel);
  job.connectHost(&host);
  QEventLoop loop;
  QObject::connect(&job, &QThread::finished, &loop, &QEventLoop::quit);
  QTimer interruptWatch;
  QObject::connect(&interruptWatch, &QTimer::timeout, &job, [&job] {
    if (interrupted.load()) job.threadCancel();
  });
  interruptWatch.start(50);
  job.start();
  loop.exec();
  job.wait();
  interruptWatch.stop();
  QCoreApplication::sendPostedEvents();

  if (job.outcomeKey != QLatin1String("PrintMsgG")) {
    if (job.outcomeKey.isEmpty()) {
      std::fprintf(stderr, "printjob: the job ended without a word\n");
      return 1;
    }
    const int refused = refuse("printControl", job.outcomeKey);
    // Neither sent nor failed: the printer may or may not have kept the job, so a script
    // must not send it again unseen.
    return job.outcomeKey == QLatin1String("PrintMsg_printerResetAtEnd") ? 3 : refused;
  }
  std::printf("sent %s to %s\n",
              QFileInfo(gcode ? job.loadedGCodePath : job.jobFilePath).fileName().toUtf8().constData(),
              job.printerAddress.toUtf8().constData());
  return 0;
}
