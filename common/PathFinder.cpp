#include "common/PathFinder.h"

#include "common/ConfigParser.h"
#include "common/DirectoryPathFactory.h"
#include "common/Utilities.h"
#include "common/Version.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

std::atomic<PathFinder*> PathFinder::replaced{nullptr};

namespace {

// Creates `folder` with its parents unless it exists; throws with `what` and the path.
void makeFolder(const QString& folder, const char* what)
{
  if (QDir(folder).exists()) return;
  if (!QDir().mkpath(folder)) throw std::runtime_error(what + folder.toUtf8().toStdString());
}

QString subFolder(const QString& sub)
{
  const QString folder = PathFinder::FilePathInApplictionDataLocationDirectory(sub);
  makeFolder(folder, "PathFinder::FilePathInApplictionDataLocationDirectory1() mkpath() fails = ");
  return folder;
}

bool isInside(const QString& folder, const QString& other)
{
  return folder == other || folder.startsWith(other + QLatin1Char('/'));
}

}  // namespace

PathFinder* PathFinder::GetInstace()
{
  if (PathFinder* replacement = replaced.load(std::memory_order_acquire)) return replacement;
  static PathFinder instance(PathInApplicationOwnDirectory(QStringLiteral("Config.xml")));
  return &instance;
}

PathFinder::PathFinder(const QString& configFile)
{
  const ConfigParser parser(configFile);
  const DirectoryPathFactory factory(parser.ApplicationDataLocation());
  dataLocation = factory.GetDirectryPathDecider()->FilePathInApplictionDataLocationDirectory();
}

const QString& PathFinder::ApplicationDataLocation() const { return dataLocation; }

QString PathFinder::PathInApplicationOwnDirectory(const QString& name)
{
  // Not through GetInstace(): the program's own instance is built from a file in this folder.
  const PathFinder* replacement = replaced.load(std::memory_order_acquire);
  const QString folder = replacement && !replacement->ownFolder.isEmpty() ? replacement->ownFolder
                                                                          : Utilities::PathInApplicationOwnDirectory();
  return folder + QLatin1Char('/') + name;
}

QString PathFinder::FilePathInApplictionDataLocationDirectory(const QString& name)
{
  return GetInstace()->dataLocation + QLatin1Char('/') + name;
}

QString PathFinder::FilePathInApplictionDataLocationDirectory2(const QString& sub)
{
  return subFolder(sub) + QLatin1Char('/');
}

QString PathFinder::FilePathInApplictionDataLocationDirectory1(const QString& sub, const QString& name)
{
  return subFolder(sub) + QLatin1Char('/') + name;
}

QString PathFinder::AppendVersion(const QString& name) const
{
  return name + QLatin1Char('_') + QStringLiteral(TAVIKP_VERSION) + QStringLiteral(".ini");
}

QString PathFinder::GetReceneSettingFileName(const QString& sub, const QString& name)
{
  return FilePathInApplictionDataLocationDirectory1(sub, GetInstace()->AppendVersion(name));
}

void PathFinder::CreateApplicationLocationDirectory()
{
  makeFolder(GetInstace()->dataLocation, "PathFinder::CreateApplicationLocationDirectory() mkpath() fails = ");
}

void PathFinder::ApplictionDataLocationDirectoryCopy()
{
  const QString data = GetInstace()->dataLocation;
  if (data.isEmpty()) return;
  const QFileInfo dataInfo(data);
  const QFileInfo old(dataInfo.absolutePath() + QStringLiteral("/ZEFTA_Desktop"));
  // A link named like the old folder is not followed: removing "its" contents would
  // delete files outside the two folders.
  if (old.isSymLink() || !old.isDir()) return;
  // When the data folder is the old folder (or either lies inside the other), copying
  // and then removing the old folder would delete the data itself.
  const QString oldPath = old.canonicalFilePath();
  const QString dataPath = dataInfo.exists() ? dataInfo.canonicalFilePath()
                                             : QFileInfo(dataInfo.absolutePath()).canonicalFilePath() +
                                                   QLatin1Char('/') + dataInfo.fileName();
  if (isInside(dataPath, oldPath) || isInside(oldPath, dataPath)) return;
  if (copyDir(old.filePath(), data)) QDir(old.filePath()).removeRecursively();
}

bool PathFinder::CopySettingFilesInApplicationDataLocation() const
{
  const QString target =
      dataLocation + QLatin1Char('/') + AppendVersion(QStringLiteral("recent_profile_setting_value.ini"));
  if (Utilities::IsFileExist(target)) return true;
  return Utilities::CopyTofile(PathInApplicationOwnDirectory(QStringLiteral("recent_profile_setting_value.ini")),
                               target);
}

PathFinder::ScopedInstance::ScopedInstance(const QString& dataFolder, const QString& applicationFolder)
    : replacement(new PathFinder), previous(replaced.load(std::memory_order_acquire))
{
  replacement->dataLocation = QDir::cleanPath(dataFolder);
  replacement->ownFolder =
      applicationFolder.isEmpty() ? (previous ? previous->ownFolder : QString()) : QDir::cleanPath(applicationFolder);
  replaced.store(replacement, std::memory_order_release);
}

PathFinder::ScopedInstance::~ScopedInstance()
{
  replaced.store(previous, std::memory_order_release);
  delete replacement;
}

bool copyDir(const QString& from, const QString& to)
{
  const QFileInfo source(from);
  if (!source.isDir() || !source.isReadable()) return false;
  if (!QFileInfo::exists(to)) QDir().mkdir(to);

  // Hidden and special entries are listed too: they would otherwise vanish unseen when
  // the caller removes the source after a complete copy.
  const QFileInfoList entries = QDir(from).entryInfoList(
      QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
  bool complete = true;
  for (const QFileInfo& entry : entries) {
    if (entry.isSymLink()) continue;  // never followed: it may lead outside both folders
    const QFileInfo target(to + QLatin1Char('/') + entry.fileName());
    if (entry.isDir()) {
      // A link in the target is not written through either.
      if (target.isSymLink() || !copyDir(entry.filePath(), target.filePath())) complete = false;
      continue;
    }
    if (!entry.isFile() || !entry.isReadable()) return false;
    if (target.isSymLink())
      complete = false;
    else if (target.isFile())
      continue;  // the data folder's own file wins
    else if (target.exists() || !Utilities::CopyTofile(entry.filePath(), target.filePath()))
      complete = false;
  }
  return complete;
}
