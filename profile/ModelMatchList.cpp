#include "profile/ModelMatchList.h"

#include "common/PathFinder.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

void ModelMatchList::setMatchList()
{
  setMatchList(PathFinder::PathInApplicationOwnDirectory(QStringLiteral("profile")) + "/");
}

void ModelMatchList::setMatchList(const QString& profileFolder)
{
  const QDir folder(profileFolder);
  const QStringList models = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString& model : models) {
    QFile file(folder.absolutePath() + "/" + model + "/list.ini");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    while (!stream.atEnd()) matchList.emplace_back(stream.readLine(), model);
  }
}
