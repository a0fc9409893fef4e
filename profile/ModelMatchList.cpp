#include "profile/ModelMatchList.h"

#include "profile/ProfileControl.h"
#include "profile/KeyFileFormat.h"

#include <QDir>

void ModelMatchList::setMatchList()
{
  setMatchList(ProfileControl::installedProfileFolder() + "/");
}

void ModelMatchList::setMatchList(const QString& profileFolder)
{
  const QDir folder(profileFolder);
  const QStringList models = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString& model : models) {
    // A regular file of lines of bounded length: a pipe would wait for a writer for ever.
    std::vector<std::string> lines;
    if (!KeyFileFormat::readLines((folder.absolutePath() + "/" + model + "/list.ini").toUtf8().constData(), &lines))
      continue;
    for (const std::string& line : lines)
      matchList.emplace_back(QString::fromUtf8(line.data(), int(line.size())), model);
  }
}
