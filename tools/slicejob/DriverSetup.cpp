#include "tools/slicejob/DriverSetup.h"

#include "common/Diagnostics.h"
#include "common/FileReplacement.h"
#include "common/Logger.h"
#include "common/PathFinder.h"
#include "engine/gcode/GCodeExport.h"
#include "engine/gcode/GCodeReader.h"
#include "profile/ModelMatchList.h"
#include "profile/ProfileControl.h"
#include "tools/slicejob/DriverEnd.h"
#include "tools/slicejob/RunRecord.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QTranslator>

#include <cerrno>
#include <clocale>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool outputClosedAtStart = false;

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

namespace {

// "the folder F is damaged (FILE cannot be read or is not a file of a printer model)", for
// a folder with a MachineFile or PrinterList fault.
QString damagedFolderText(const QString& folder, ProfileControl::ModelFault fault)
{
  return QStringLiteral("its folder %1 is damaged (%2 cannot be read or is not a file of a printer model)")
      .arg(ProfileControl::modelFolderOf(folder), QFileInfo(ProfileControl::faultyFileOf(folder, fault)).fileName());
}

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
  return QStringLiteral(", nor any other; damaged folders, with the file that cannot be read: ") +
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
  return QStringLiteral("%1: the printer model %2 could not be loaded: %3")
      .arg(program, folder, damagedFolderText(folder, fault));
}

QString printersOwnModelFault(const QString& modelName)
{
  const QStringList folders =
      ModelMatchList::foldersNotLeadingTo(modelName, ProfileControl::installedProfileFolder() + QLatin1Char('/'));
  if (folders.isEmpty()) return QString();
  QStringList causes;
  for (const QString& folder : folders) {
    const ProfileControl::ModelFault fault = ProfileControl::modelFault(folder);
    causes << (fault == ProfileControl::ModelFault::PrinterList
                   ? damagedFolderText(folder, fault)
                   : QStringLiteral("the list.ini of its folder %1 does not name \"%2\"")
                         .arg(ProfileControl::modelFolderOf(folder), modelName));
  }
  return QStringLiteral("%1: the printer reports the model \"%2\", which no printer model installed here names: %3")
      .arg(QCoreApplication::applicationName(), modelName, causes.join(QStringLiteral("; ")));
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
  return QStringLiteral("%1: cannot read the G-code file %2").arg(program, path);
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
