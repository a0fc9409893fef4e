#include "tools/slicejob/DriverSetup.h"

#include "common/Diagnostics.h"
#include "common/FileReplacement.h"
#include "common/Logger.h"
#include "common/PathFinder.h"
#include "engine/gcode/GCodeExport.h"
#include "engine/gcode/GCodeReader.h"
#include "profile/KeyFileFormat.h"
#include "profile/MachineData.h"
#include "profile/MachineProfile.h"
#include "profile/ModelMatchList.h"
#include "profile/ProfileControl.h"
#include "tools/slicejob/DriverEnd.h"
#include "tools/slicejob/RunRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTranslator>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

bool outputClosedAtStart = false;

// Why the file at path could not be read: the system's own words for what opening or
// reading it met, or that it is no ordinary file.
QString unreadableCause(const QString& path)
{
  const int file = ::open(path.toUtf8().constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file < 0) return QString::fromUtf8(::strerrordesc_np(errno));
  struct stat facts {};
  int cause = ::fstat(file, &facts) != 0 ? errno : 0;
  if (cause == 0 && !S_ISREG(facts.st_mode)) {
    ::close(file);
    return S_ISDIR(facts.st_mode) ? QStringLiteral("it is a folder") : QStringLiteral("it is no ordinary file");
  }
  char byte = 0;
  if (cause == 0 && ::read(file, &byte, 1) < 0) cause = errno;
  ::close(file);
  return QString::fromUtf8(::strerrordesc_np(cause != 0 ? cause : EIO));
}

}  // namespace

void guardStandardStreams()
{
  for (int stream = 0; stream <= 2; ++stream) {
    if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is the stream's own.
    if (::open("/dev/null", stream == 0 ? O_RDONLY : O_WRONLY) == stream && stream == 1) outputClosedAtStart = true;
  }
}

bool standardOutputWritten()
{
  int outputError = 0;
  if (std::fflush(stdout) != 0) outputError = errno;
  if (!outputClosedAtStart && !std::ferror(stdout)) return true;
  // A failed write whose buffer went with it leaves the flush nothing to write: a write of
  // the output's last character again learns the cause, on an output that is lost anyway.
  if (outputError == 0 && ::write(STDOUT_FILENO, "\n", 1) < 0) outputError = errno;
  const QString cause = outputClosedAtStart    ? QStringLiteral("it is closed")
                        : outputError == EPIPE ? QStringLiteral("its reader has closed it")
                        : outputError == EBADF ? QStringLiteral("it is closed")
                                               : fileErrorCause(outputError);
  std::fprintf(stderr, "%s: cannot write to standard output: %s\n",
               QCoreApplication::applicationName().toUtf8().constData(), cause.toUtf8().constData());
  std::fflush(stderr);
  return false;
}

void setUpDriverStreams()
{
  // Lives as long as the process, through the flush of standard output at its exit too;
  // the commands' own handlers stand in front of it.
  DriverEnd::startTeller();
  static const DriverEnd::SignalHandlers* const ending = new DriverEnd::SignalHandlers(DriverEnd::endOnSignal);
  static_cast<void>(ending);
  std::setlocale(LC_NUMERIC, "C");
  setDiagnosticStream(stderr);
  // A Location in Config.xml gives the drivers the window's data folder: a log named
  // after the driver keeps a run from emptying the window's log, or the window's from
  // ending up in the middle of the driver's.
  Logger::SetFileName(QCoreApplication::applicationName().toStdString() + ".log");
  RunRecord::removeStale();
}

int runDriver(int argc, char** argv, const char* usage, std::initializer_list<DriverCommand> commands)
{
  guardStandardStreams();
  QCoreApplication app(argc, argv);
  setUpDriverStreams();
  const QStringList args = app.arguments();
  const auto showUsage = [usage] {
    std::fputs(usage, stderr);
    return 2;
  };
  if (args.size() < 2) {
    refuseCommandLine(QStringLiteral("no command is given"));
    return showUsage();
  }
  QTranslator english;
  installEnglishTexts(english);
  for (const DriverCommand& command : commands) {
    if (args.at(1) != QLatin1String(command.name)) continue;
    const int result = command.run(args);
    return result == 2 ? showUsage() : result;
  }
  // --help asks for the usage: no reason to give.
  if (args.at(1) != QLatin1String("--help")) refuseCommandLine(QStringLiteral("unknown command %1").arg(args.at(1)));
  return showUsage();
}

void installEnglishTexts(QTranslator& english)
{
  if (english.load(PathFinder::PathInApplicationOwnDirectory(QStringLiteral("languages/tavikp_en.qm"))))
    QCoreApplication::installTranslator(&english);
}

QString dataFolderFault()
{
  // Room for a small job's G-code; a disk that fills later is told by the slice's write.
  constexpr off_t probeBytes = 1 << 20;
  const QString folder = PathFinder::FilePathInApplictionDataLocationDirectory(QString());
  const QByteArray native = QFile::encodeName(folder);
  int cause = 0;
  if (!QDir().mkpath(folder) && ::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
    cause = errno;
  } else {
    // A file without a name, which no end of the run can leave behind; a file system that
    // has none gets a named one, removed at once.
    int file = ::open(native.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (file < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) {
      QByteArray name = native + "probe-XXXXXX";
      file = ::mkostemp(name.data(), O_CLOEXEC);
      if (file >= 0) ::unlink(name.constData());
    }
    if (file < 0) {
      cause = errno;
    } else {
      cause = ::posix_fallocate(file, 0, probeBytes);
      ::close(file);
    }
  }
  if (cause == 0) return QString();
  return QStringLiteral("%1: the data folder %2 cannot be written (%3), and a slice writes its G-code there "
                        "first; make it writable or free space on its disk, then run again")
      .arg(QCoreApplication::applicationName(), QDir::cleanPath(folder), fileErrorCause(cause));
}

namespace {

// What is wrong with the file of a printer-model folder that a fault names: "FILE is
// missing", "FILE cannot be read: CAUSE", "FILE is not a file", or what its content lacks.
QString faultyFileText(const QString& folder, ProfileControl::ModelFault fault)
{
  const QString path = ProfileControl::faultyFileOf(folder, fault);
  const QString name = QFileInfo(path).fileName();
  const QByteArray native = QFile::encodeName(path);
  KeyFileFormat::Refusal refusal;
  bool read = false;
  if (fault == ProfileControl::ModelFault::MachineFile) {
    MachineData machine;
    read = MachineProfile().SetMachineDataDefault2(native.constData(), &machine, &refusal);
  } else {
    std::vector<std::string> lines;
    read = KeyFileFormat::readLines(native.constData(), &lines, &refusal);
  }
  if (read)
    return fault == ProfileControl::ModelFault::MachineFile
               ? QStringLiteral("%1 gives no usable number of cartridges").arg(name)
               : QStringLiteral("%1 names no printer").arg(name);
  switch (refusal.kind) {
    case KeyFileFormat::Refusal::Kind::NotRegular:
      return QStringLiteral("%1 is not a file").arg(name);
    case KeyFileFormat::Refusal::Kind::LongLine:
      return QStringLiteral("%1 holds a line longer than %2 characters")
          .arg(name)
          .arg(KeyFileFormat::maxLineBytes);
    case KeyFileFormat::Refusal::Kind::NotOpened:
    case KeyFileFormat::Refusal::Kind::None:
      break;
  }
  struct stat found {};
  if (::lstat(native.constData(), &found) != 0 && errno == ENOENT) return QStringLiteral("%1 is missing").arg(name);
  const int file = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  const int cause = file < 0 ? errno : EIO;
  if (file >= 0) ::close(file);
  return QStringLiteral("%1 cannot be read: %2").arg(name, QString::fromUtf8(::strerrordesc_np(cause)));
}

// "its folder F is damaged (FILE is missing)", for a folder with a MachineFile or
// PrinterList fault.
QString damagedFolderText(const QString& folder, ProfileControl::ModelFault fault)
{
  return QStringLiteral("its folder %1 is damaged (%2)")
      .arg(ProfileControl::modelFolderOf(folder), faultyFileText(folder, fault));
}

// What a user does about a damaged printer-model folder.
const char* const mendDamage = "; installing the program again puts its printer models back whole";

// What is installed, for a refusal that names no installed model: "; installed: " and the
// models, or, with none, ", nor any other" and the folders found damaged.
QString installedText()
{
  const QStringList installed = ProfileControl::installedModels();
  if (!installed.isEmpty()) return QStringLiteral("; installed: ") + installed.join(QStringLiteral(", "));
  const QStringList damaged = ProfileControl::damagedModels();
  if (damaged.isEmpty())
    return QStringLiteral(", nor any other: %1 holds no printer-model folder")
        .arg(ProfileControl::installedProfileFolder());
  return (damaged.size() == 1 ? QStringLiteral(", nor any other; damaged folder, with the file that cannot be read: ")
                              : QStringLiteral(", nor any other; damaged folders, with the file that cannot be read: ")) +
         damaged.join(QStringLiteral(", "));
}

}  // namespace

QString printerModelFault(const QString& folder)
{
  const QString program = QCoreApplication::applicationName();
  const ProfileControl::ModelFault fault = ProfileControl::modelFault(folder);
  if (fault == ProfileControl::ModelFault::None) return QString();
  if (fault == ProfileControl::ModelFault::NoFolder)
    return QStringLiteral("%1: no printer model %2 is installed here%3").arg(program, folder, installedText());
  return QStringLiteral("%1: the printer model %2 could not be loaded: %3%4")
      .arg(program, folder, damagedFolderText(folder, fault), QLatin1String(mendDamage));
}

QString printersOwnModelFault(const QString& modelName)
{
  const QStringList folders =
      ModelMatchList::foldersNotLeadingTo(modelName, ProfileControl::installedProfileFolder() + QLatin1Char('/'));
  if (folders.isEmpty()) return QString();
  QStringList causes;
  bool damaged = false;
  for (const QString& folder : folders) {
    const ProfileControl::ModelFault fault = ProfileControl::modelFault(folder);
    // A whole folder whose list names other printers is another model's; any other is damaged.
    damaged = damaged || fault != ProfileControl::ModelFault::None;
    causes << (fault != ProfileControl::ModelFault::None
                   ? damagedFolderText(folder, fault)
                   : QStringLiteral("the list.ini of its folder %1 does not name \"%2\"")
                         .arg(ProfileControl::modelFolderOf(folder), modelName));
  }
  return QStringLiteral("%1: the printer reports the model \"%2\", which no printer model installed here names: %3%4")
      .arg(QCoreApplication::applicationName(), modelName, causes.join(QStringLiteral("; ")),
           damaged ? QLatin1String(mendDamage) : QLatin1String(""));
}

QString readGCodeFile(const QString& path, engine::GCodeReader& reader, engine::GCodeExport& gcode,
                      engine::GCodeFileFacts& facts)
{
  const QByteArray file = path.toUtf8();
  const engine::GCodeReader::Content content = engine::GCodeReader::inspect(file.constData());
  if (content == engine::GCodeReader::Content::Moves && reader.read(file.constData(), gcode, facts)) return QString();
  const QString program = QCoreApplication::applicationName();
  if (content == engine::GCodeReader::Content::NoMoves)
    return QStringLiteral("%1: %2 holds no G-code moves: it is not a G-code file").arg(program, path);
  return QStringLiteral("%1: cannot read the G-code file %2: %3").arg(program, path, unreadableCause(path));
}

bool takesEasyPreset(const QString& preset)
{
  static const QStringList presets = {"normal", "fast", "silent", "fine"};
  if (presets.contains(preset)) return true;
  return refuseCommandLine(QStringLiteral("unknown easy-mode preset %1 (normal, fast, silent or fine)").arg(preset));
}

bool refuseCommandLine(const QString& reason)
{
  std::fprintf(stderr, "%s: %s\n", QCoreApplication::applicationName().toUtf8().constData(),
               reason.toUtf8().constData());
  return false;
}

bool refuseOption(const QStringList& args, int at, const QStringList& valued)
{
  const QString& arg = args.at(at);
  // --help asks for the usage: no reason to give.
  if (arg == QLatin1String("--help")) return false;
  if (valued.contains(arg) && at + 1 >= args.size())
    return refuseCommandLine(QStringLiteral("%1 needs a value").arg(arg));
  return refuseCommandLine(QStringLiteral("unknown option %1").arg(arg));
}

bool takesOnlyOptions(const QStringList& args, const QStringList& own)
{
  for (int i = 2; i < args.size(); ++i) {
    if (args.at(i).startsWith(QLatin1Char('-')) && !own.contains(args.at(i))) return refuseOption(args, i, {});
  }
  return true;
}

bool takesPrinterFolderName(const QString& name)
{
  if (ProfileControl::isPlainFolderName(name)) return true;
  std::fprintf(stderr, "%s: --printer takes the name of a printer-model folder, not \"%s\"\n",
               QCoreApplication::applicationName().toUtf8().constData(), name.toUtf8().constData());
  return false;
}
