#include "tools/slicejob/SliceCommand.h"

#include "common/Diagnostics.h"
#include "common/FileReplacement.h"
#include "common/Generals.h"
#include "common/Logger.h"
#include "common/ProgramEnd.h"
#include "common/commonDialog.h"
#include "engine/HeadlessHost.h"
#include "engine/JobDocument.h"
#include "engine/Raft.h"
#include "engine/FFFProcessor.h"
#include "engine/SliceSequence.h"
#include "tools/slicejob/DriverEnd.h"
#include "tools/slicejob/DriverSetup.h"
#include "model/ModelIO.h"
#include "model/Volume.h"
#include "profile/KeyFileFormat.h"
#include "profile/Profile.h"
#include "profile/ProfileCheck.h"
#include "profile/ProfileControl.h"
#include "profile/ProfileToConfig.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {

// The driver that slices: slicejob, or printjob slicing its job.
std::string programName() { return QCoreApplication::applicationName().toStdString(); }

struct SliceOptions {
  QStringList models;
  QString printer;
  QString preset;  // empty: the factory profiles
  QString material = QStringLiteral("PLA");
  QString output;
};

bool parseOptions(const QStringList& args, SliceOptions& options)
{
  static const QStringList valued = {"--printer", "--easy", "--material", "-o"};
  for (int i = 2; i < args.size(); ++i) {
    const QString& arg = args.at(i);
    const bool hasValue = i + 1 < args.size();
    if (arg == QLatin1String("--printer") && hasValue) {
      // One slice is for one printer model: a second --printer would silently win.
      if (!options.printer.isNull()) return refuseCommandLine(QStringLiteral("--printer is given more than once"));
      options.printer = args.at(++i);
      if (!takesPrinterFolderName(options.printer)) return false;
    }
    else if (arg == QLatin1String("--easy") && hasValue)
      options.preset = args.at(++i);
    else if (arg == QLatin1String("--material") && hasValue)
      options.material = args.at(++i);
    else if (arg == QLatin1String("-o") && hasValue)
      options.output = args.at(++i);
    else if (arg.startsWith(QLatin1Char('-')))
      return refuseOption(args, i, valued);
    else
      options.models.append(arg);
  }
  if (!options.preset.isEmpty() && !takesEasyPreset(options.preset)) return false;
  if (options.models.isEmpty()) return refuseCommandLine(QStringLiteral("no model file is given"));
  if (options.printer.isNull()) return refuseCommandLine(QStringLiteral("no printer model is given (--printer FOLDER)"));
  if (options.output.isEmpty()) return refuseCommandLine(QStringLiteral("no output file is given (-o OUT.gcode)"));
  return true;
}

std::string joined(const std::vector<std::string>& names)
{
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// Loads the printer model and gives every cartridge the factory profile, or the easy-mode
// preset, of the material; then derives the common profile and the settings as the
// profile dialogs do.
bool loadProfiles(const SliceOptions& options, HeadlessHost& host, std::vector<ConfigSettings>& configs)
{
  const QString& folder = options.printer;
  const QString fault = printerModelFault(folder);
  if (!fault.isEmpty()) {
    std::fprintf(stderr, "%s\n", fault.toUtf8().constData());
    return false;
  }
  Profile::params[1] = folder;
  ProfileControl control(&host.document.sliceProfiles, &host.document.commonProfile, &configs);
  // The loader tells why it failed in the window's words: the driver says it once, in its
  // own name, with those words as the cause.
  char* told = nullptr;
  std::size_t toldSize = 0;
  std::FILE* const catcher = ::open_memstream(&told, &toldSize);
  std::FILE* const errors = catcher ? setDiagnosticErrorStream(catcher) : nullptr;
  const bool loaded = control.loadProfileByMachine(QStringLiteral("easy"), true);
  QString cause;
  if (catcher) {
    setDiagnosticErrorStream(errors);
    std::fclose(catcher);
    cause = QString::fromLocal8Bit(told, int(toldSize)).trimmed();
    std::free(told);
  }
  if (!loaded) {
    cause.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "%s: the printer model %s could not be loaded from its folder %s%s%s\n", programName().c_str(),
                 folder.toUtf8().constData(), ProfileControl::modelFolderOf(folder).toUtf8().constData(),
                 cause.isEmpty() ? "" : ": ", cause.toUtf8().constData());
    return false;
  }
  if (!cause.isEmpty()) std::fprintf(stderr, "%s\n", cause.toUtf8().constData());
  const QStringList& materials = Profile::machineProfile.material_list;
  if (!materials.contains(options.material)) {
    std::fprintf(stderr, "%s: the printer model %s has no material %s (it has %s)\n", programName().c_str(),
                 folder.toUtf8().constData(), options.material.toUtf8().constData(),
                 materials.join(QStringLiteral(", ")).toUtf8().constData());
    return false;
  }
  const QString material = Generals::getMaterialShortName(options.material);
  const QString name = options.preset.isEmpty()
                           ? QStringLiteral("profile_setting_value_%1.ini").arg(material)
                           : QStringLiteral("profile_setting_easy_%1_%2.ini").arg(options.preset, material);
  const QString path = ProfileControl::modelFolderOf(folder) + QLatin1Char('/') + name;
  for (SliceProfile& profile : host.document.sliceProfiles) {
    SliceProfile::ReadReport report;
    if (!profile.SetProfileDataDefault2(path.toUtf8().constData(), &report)) {
      if (report.refusal.kind == KeyFileFormat::Refusal::Kind::LongLine) {
        const std::vector<std::string> key = KeyFileFormat::tokens(report.refusal.start, 1);
        std::fprintf(stderr,
                     "%s: the setting %s in %s is longer than %zu characters, far more than any setting "
                     "needs; nothing was sliced\n",
                     programName().c_str(), key.empty() ? "" : KeyFileFormat::keyName(key[0].c_str()).c_str(),
                     path.toUtf8().constData(), KeyFileFormat::maxLineBytes);
      } else {
        std::fprintf(stderr, "%s: cannot read the profile %s\n", programName().c_str(), path.toUtf8().constData());
      }
      return false;
    }
    // The easy presets were read into every record first, so a key without a built-in
    // default that the profile leaves out keeps the preset's value.
    if (!report.withoutValue.empty()) {
      std::fprintf(stderr,
                   "%s: the profile %s gives no value for %s, which have no built-in default; "
                   "nothing was sliced\n",
                   programName().c_str(), path.toUtf8().constData(), joined(report.withoutValue).c_str());
      return false;
    }
    if (&profile != &host.document.sliceProfiles.front()) continue;
    if (!report.withDefault.empty())
      std::fprintf(stderr, "%s: note: the profile %s gives no value for %s; the built-in defaults are used\n",
                   programName().c_str(), path.toUtf8().constData(), joined(report.withDefault).c_str());
    if (!report.keptEarlier.empty())
      std::fprintf(stderr,
                   "%s: note: the profile %s gives no value for %s; the values of the easy-mode preset "
                   "read before are kept\n",
                   programName().c_str(), path.toUtf8().constData(), joined(report.keptEarlier).c_str());
  }
  // The adhesion and support on the cartridges the profile names, as the window takes them.
  control.generateCommonProfileFromFirstProfile(&host.document.sliceProfiles, &host.document.commonProfile);
  control.updateConfigForMultiCartridge();
  return true;
}

// The models of one file as read, before they are placed.
struct ModelFile {
  std::vector<Volume> volumes;
  HeadlessHost::LoadedBox box;
  QString file;
};

// Reads every model file, in order, until one fails; what went wrong is left in failure.
// Reads nothing of the printer model or the profiles, so that it can run while they load.
std::vector<ModelFile> readModels(const QStringList& files, std::string& failure)
{
  std::vector<ModelFile> read;
  for (const QString& file : files) {
    ModelFile group;
    group.file = file;
    ModelIO reader;
    // The reason is said once, in the driver's name (ModelReading::take).
    reader.setFailureToldByCaller(true);
    if (!reader.loadModel(file.toUtf8().constData(), group.volumes) || group.volumes.empty()) {
      failure = "cannot load " + file.toStdString() + ": " + reader.errorString().toStdString();
      return read;
    }
    // The header names the job after the file, as the main window's loading does.
    for (Volume& volume : group.volumes) {
      for (VolumePart& part : volume.parts) {
        if (part.fileName.isEmpty()) part.fileName = file;
      }
    }
    group.box = HeadlessHost::loadedBox(group.volumes);
    read.push_back(std::move(group));
  }
  return read;
}

// Reads the model files on a thread of its own, beside the profiles' loading on the calling
// thread; the models are taken once the printer model is known. Waits for the reading when
// it goes out of scope with the models untaken (the profiles failed), so that the thread
// never outlives what it writes.
class ModelReading {
public:
  explicit ModelReading(const QStringList& files)
      : files(files), reading([this] {
          try {
            models = readModels(this->files, failure);
          } catch (...) {
            thrown = std::current_exception();
          }
        })
  {
  }
  ~ModelReading()
  {
    if (reading.joinable()) reading.join();
  }
  ModelReading(const ModelReading&) = delete;
  ModelReading& operator=(const ModelReading&) = delete;

  // Waits for the reading; the models, or false with the failure printed. An allocation
  // failure of the reading is thrown again here.
  bool take(std::vector<ModelFile>& read)
  {
    reading.join();
    if (thrown) std::rethrow_exception(thrown);
    if (!failure.empty()) {
      // A reading stopped by the program's end did not fail: the driver says why it ends.
      if (!ProgramEnd::requested()) std::fprintf(stderr, "%s: %s\n", programName().c_str(), failure.c_str());
      return false;
    }
    read = std::move(models);
    return true;
  }

private:
  const QStringList files;
  std::vector<ModelFile> models;
  std::string failure;
  std::exception_ptr thrown;
  std::thread reading;  // last, so that it starts once the members it writes are made
};

// Places the models read. The models of one file keep their places relative to each
// other; the files stand side by side along X, 5 mm apart, the row centred on the bed and
// standing on it. A model of several parts becomes one model per part, as slicing splits
// it, each printed by its part's cartridge.
bool placeModels(std::vector<ModelFile>& groups, HeadlessHost& host)
{
  const double gap = 5.0;
  double rowWidth = 0;
  for (const ModelFile& group : groups)
    rowWidth += (&group == &groups.front() ? 0 : gap) + (group.box.high.x - group.box.low.x);

  const FPoint3 middle = HeadlessHost::bedMiddle();
  double left = middle.x - rowWidth / 2;
  for (ModelFile& group : groups) {
    if (!HeadlessHost::placeOnBed(group.volumes, group.box, left, middle.y)) {
      std::fprintf(stderr,
                   "%s: cannot place the models of %s: on the bed, their points would lie farther than "
                   "%.0f mm from the origin, beyond what the engine's coordinates hold\n",
                   programName().c_str(), group.file.toUtf8().constData(),
                   std::numeric_limits<std::int32_t>::max() / 1000.0);
      return false;
    }
    left += group.box.high.x - group.box.low.x + gap;
    for (Volume& volume : group.volumes) {
      const std::size_t partCount = volume.parts.size();
      int faceStart = 0;
      for (std::size_t k = 0; k < partCount; ++k) {
        Volume piece;
        if (partCount == 1) {
          piece = std::move(volume);
        } else {
          std::vector<int> faces;
          for (int f = faceStart; f < volume.parts[k].faceEnd; ++f) faces.push_back(f);
          faceStart = volume.parts[k].faceEnd;
          piece = volume.getPart(faces, static_cast<int>(k));
        }
        if (piece.faces.empty()) continue;
        host.document.dataStorage.volumes.push_back(std::move(piece));
        host.document.dataStorage.volumes.back().init();
      }
    }
  }
  host.document.dataStorage.updateDataChange();
  return !host.document.dataStorage.volumes.empty();
}

// The engine's own check of the placed models against the printer, asked before the
// slice so that the refusal can give the sizes.
bool fitsPrinter(const std::vector<ConfigSettings>& configs, HeadlessHost& host)
{
  if (configs.empty()) return true;
  const ConfigSettings& settings = configs.front();
  const FFFProcessor::SceneFit fit = FFFProcessor::sceneFit(settings, host.document.dataStorage);
  if (fit == FFFProcessor::SceneFit::Fits) return true;
  const bool raft = raftPresent(settings);
  const char* reason = fit == FFFProcessor::SceneFit::LargerThanBed ? "are wider or deeper than the bed"
                       : fit == FFFProcessor::SceneFit::BesideBed   ? "stand beside the bed"
                       : raft                                       ? "are taller, on the raft, than the printer prints"
                                                                    : "are taller than the printer prints";
  const Point3& size = host.document.dataStorage.sceneSize;
  const MachineData& machine = Profile::machineProfile;
  std::fprintf(stderr, "%s: the models (%.1f x %.1f x %.1f mm) %s (%d x %d x %d mm); nothing was sliced\n",
               programName().c_str(), size.x / 1000.0, size.y / 1000.0, size.z / 1000.0, reason,
               machine.machine_width.value, machine.machine_depth.value, machine.machine_height.value);
  return false;
}

// How the write of the output ended.
enum class Written { Yes, Failed, Stopped };

// Puts the finished G-code file at the output path through the writer of the window's
// saves: the old output stays whole until the new one is, links lead to the file they
// name, and an older output keeps its mode and group. A signal before the new output is
// final stops the write and leaves the old output as it was, nothing beside it; once it
// is final, the run has done what it was asked whatever signal follows. Failed, with the
// errno or cause of the failure in `cause`, when it could not be written; an output
// written in place whose old content could not be put back then leaves in `notRestored`
// the window's words for where that content is kept (so does Stopped).
Written writeResult(const QString& finished, const QString& output, int& cause, QString& notRestored)
{
  QFile in(finished);
  if (!in.open(QIODevice::ReadOnly)) {
    cause = ENOENT;
    return Written::Failed;
  }
  FileReplacement out(output, FileReplacement::Fallback::InPlaceWhenRefused);
  const auto ended = [&](Written how) {
    out.discard();
    if (!out.keptCopy().isEmpty())
      notRestored = QCoreApplication::translate("tavikP", "MainMsg_SaveGCode_NotRestored")
                        .arg(output, fileErrorCause(out.restoreErrorCode()), out.keptCopy());
    return how;
  };
  if (!out.open()) {
    cause = out.errorCode();
    return ended(Written::Failed);
  }
  const DriverEnd::OutputUnderWay underWay(output, out.temporaryFile(), out.copyOfOldContent());
  std::vector<char> block(std::size_t(1) << 20);
  for (;;) {
    if (ProgramEnd::requested()) return ended(Written::Stopped);
    const qint64 got = in.read(block.data(), static_cast<qint64>(block.size()));
    if (got < 0) {
      cause = EIO;
      return ended(Written::Failed);
    }
    if (got == 0) break;
    if (!out.write(block.data(), got)) {
      cause = out.errorCode();
      return ended(Written::Failed);
    }
  }
  // Everything is on the disk before the one step that makes it the output.
  if (!out.finish()) {
    cause = out.errorCode();
    return ended(Written::Failed);
  }
  if (!DriverEnd::settle()) return ended(Written::Stopped);
  if (out.commit()) return Written::Yes;
  cause = out.errorCode();
  return ended(Written::Failed);
}

// The models are read while the profiles load; a failure of the profiles is told first.
int slice(const SliceOptions& options, ModelReading& reading, HeadlessHost& host, FFFProcessor& processor,
          OutputNamed named)
{
  // The profiles' loading writes there too: a folder that takes nothing is told once, here.
  const QString dataFault = dataFolderFault();
  if (!dataFault.isEmpty()) {
    std::fprintf(stderr, "%s\n", dataFault.toUtf8().constData());
    return 1;
  }
  std::vector<ConfigSettings> configs;
  if (!loadProfiles(options, host, configs)) return 1;
  host.firstSkirtLineCount = configs.empty() ? 0 : configs.front().skirtLineCount;
  std::vector<ModelFile> models;
  if (!reading.take(models) || !placeModels(models, host)) return 1;
  // A printer-model file with a value the engine cannot use ends the run here, before
  // anything is sliced or written; only the cartridges that print the models, their
  // support and adhesion answer for their print settings.
  host.getUsedCartridgeStateFromIndex();
  ProfileCheck::Fault fault;
  if (!ProfileCheck::checkSlice(host.document.sliceProfiles, host.document.commonProfile, Profile::machineProfile,
                                host.document.usedCartridgeStateFromIndex, &fault, host.replicationPrintChecked(),
                                host.coloredLayerSwitchOn(), host.document.modelCartridgeState)) {
    std::fprintf(stderr, "%s: %s\n", programName().c_str(), fault.message(false).toUtf8().constData());
    return 1;
  }
  if (!fitsPrinter(configs, host)) return 1;

  processor.mainWindow = &host;
  processor.document = &host.document;
  processor.storage = &host.document.dataStorage;
  SliceSequence sequence(host, host.document, processor);
  const bool sliced = sequence.run(configs);
  std::fflush(stdout);
  const auto removeTemporaryFiles = [&]() {
    QFile::remove(processor.incompleteGCodePath);
    QFile::remove(processor.finalGCodePath);
  };
  if (!sliced) {
    // A slice stopped by the program's end did not fail: the driver says why it ends.
    if (!ProgramEnd::requested())
      std::fprintf(stderr, "%s: slicing failed at the step \"%s\"\n", programName().c_str(),
                   sequence.failedStep.c_str());
    removeTemporaryFiles();
    return 1;
  }
  int cause = 0;
  QString notRestored;
  const Written moved = writeResult(processor.finalGCodePath, options.output, cause, notRestored);
  removeTemporaryFiles();
  if (moved != Written::Yes) {
    // A stop is told by the driver, as the signal's.
    // The window's words for a name taken during the write send the user to its question,
    // which the driver never asks.
    if (moved == Written::Failed)
      std::fprintf(stderr, "%s: cannot write %s: %s\n", programName().c_str(), options.output.toUtf8().constData(),
                   FileReplacement::changedElsewhere(cause) && cause != FileReplacement::InUse
                       ? "another program put a file under that name while the output was written; that file was "
                         "left as it is"
                       : fileErrorCause(cause).toUtf8().constData());
    // The user's old output is not lost: the run says where it is, and so does the log.
    if (!notRestored.isEmpty()) {
      std::fprintf(stderr, "%s: %s\n", programName().c_str(), notRestored.toUtf8().constData());
      Logger::GetInstance() << programName() + ": " << notRestored.toStdString() << std::endl;
    }
    return 1;
  }

  double total = 0;
  for (const SliceSequence::Stage& stage : sequence.stages) {
    std::printf("stage %-14s %8.3f s\n", stage.name.c_str(), stage.seconds);
    total += stage.seconds;
  }
  std::printf("slice total          %8.3f s\n", total);
  const int seconds = static_cast<int>(processor.gcode.getTotalPrintTime());
  std::printf("print time           %d:%02d:%02d\n", seconds / 3600, seconds % 3600 / 60, seconds % 60);
  for (std::size_t i = 0; i < processor.filamentPerCartridge.size(); ++i) {
    if (i >= host.document.usedCartridgesAfterSlicing.size() || !host.document.usedCartridgesAfterSlicing[i]) continue;
    std::printf("cartridge %zu (%s) %10.1f mm %7.1f g\n", i + 1,
                host.document.sliceProfiles.at(i).filament_material.toUtf8().constData(),
                processor.filamentPerCartridge[i], processor.massPerCartridge[i]);
  }
  if (named == OutputNamed::Yes) std::printf("wrote %s\n", options.output.toUtf8().constData());
  return 0;
}

}  // namespace

int sliceCommand(const QStringList& args, SliceMemory memory, TemporaryFilesNamed temporaryFiles, OutputNamed named)
{
  SliceOptions options;
  if (!parseOptions(args, options)) return 2;
  commonDialog::setNonInteractive(true);
  // Started before the job's records are made, which takes milliseconds of its own.
  ModelReading reading(options.models);
  struct Job {
    JobDocument document;
    HeadlessHost host{document};
    FFFProcessor processor;
  };
  // What is left to the process's end stays reachable from here, so that leak checkers
  // see it as still in use.
  static std::unique_ptr<Job>* const left = new std::unique_ptr<Job>;
  auto job = std::make_unique<Job>();
  HeadlessHost& host = job->host;
  FFFProcessor& processor = job->processor;
  if (temporaryFiles) temporaryFiles(processor.incompleteGCodePath, processor.finalGCodePath);
  try {
    const int status = slice(options, reading, host, processor, named);
    if (memory == SliceMemory::LeaveToProcessEnd) *left = std::move(job);
    return status;
  } catch (const std::bad_alloc&) {
    // The slice sequence ends its own allocation failures; this catches those of loading
    // and placing the models and of copying the result.
    host.document.dataStorage.volumes.clear();
    QFile::remove(processor.incompleteGCodePath);
    QFile::remove(processor.finalGCodePath);
    std::fprintf(stderr, "%s: out of memory; nothing was written\n", programName().c_str());
    return 1;
  }
}
