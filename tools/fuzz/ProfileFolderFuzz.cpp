// Feeds arbitrary bytes to the printer-model readers as the files of one printer-model
// folder (see ProfileFolderRoad.h for the input's form) and runs the headless driver's
// road up to the engine settings. A crash, a sanitizer report or a broken promise of a
// reader is a finding; keep the input under tests/data/profile/fuzz/.
#include "common/Diagnostics.h"
#include "common/Logger.h"
#include "common/PathFinder.h"
#include "common/commonDialog.h"
#include "profile/ProfileControl.h"
#include "tools/fuzz/ProfileFolderRoad.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdint>
#include <cstdlib>

namespace {

struct Workplace {
  QString modelName;  // folder of the fuzzed printer model under bin/profile
  QString modelFolder;
  QString dataFolder;   // stands in for the user's data folder
  MachineData machine;  // the machine record as the driver starts with it
};

Workplace* workplace = nullptr;

void removeWorkplace()
{
  QDir(workplace->modelFolder).removeRecursively();
  QDir(workplace->dataFolder).removeRecursively();
}

// A run that stopped on a finding left its folders behind: removes those whose process
// has ended.
void removeStaleWorkplaces(const QString& parent, const QString& prefix)
{
  const QDir folder(parent);
  for (const QString& name : folder.entryList({prefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool isNumber = false;
    const qint64 pid = name.mid(prefix.size()).toLongLong(&isNumber);
    if (isNumber && !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)))
      QDir(folder.filePath(name)).removeRecursively();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
  static QCoreApplication app(*argc, *argv);
  commonDialog::setNonInteractive(true);
  setDiagnosticStream(nullptr);
  workplace = new Workplace;
  const QString profiles = ProfileControl::installedProfileFolder();
  removeStaleWorkplaces(profiles, QStringLiteral("fuzz-"));
  removeStaleWorkplaces(QStringLiteral("/dev/shm"), QStringLiteral("tavikp-profile-fuzz-"));
  const QString pid = QString::number(QCoreApplication::applicationPid());
  workplace->modelName = QStringLiteral("fuzz-") + pid;
  workplace->modelFolder = profiles + QLatin1Char('/') + workplace->modelName;
  workplace->dataFolder = QStringLiteral("/dev/shm/tavikp-profile-fuzz-") + pid;
  // The program log is opened while the data folder is still missing, so that it stays
  // closed: a log line per input would only slow the run down.
  static PathFinder::ScopedInstance data(workplace->dataFolder);
  Logger::GetInstance();
  if (!QDir().mkpath(workplace->modelFolder) || !QDir().mkpath(workplace->dataFolder)) std::abort();
  workplace->machine = Profile::machineProfile;
  std::atexit(removeWorkplace);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  if (!profilefuzz::writeFolder(workplace->modelFolder, data, size)) std::abort();
  if (profilefuzz::runRoad(workplace->modelName, workplace->machine) == profilefuzz::Reached::Broken) std::abort();
  return 0;
}
