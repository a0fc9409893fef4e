/*
 * Turns the list.ini files of the model folders into pairs of printer name and folder, and finds
 * the folders whose list would miss a given printer. Both walks go by folder name, so matchList
 * keeps that order. The second reads the disk afresh and leaves matchList alone.
 */
#include "profile/ModelMatchList.h"

#include "profile/ProfileControl.h"
#include "profile/KeyFileFormat.h"

#include <QDir>

#include <algorithm>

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

QStringList ModelMatchList::foldersNotLeadingTo(const QString& modelName, const QString& profileFolder)
{
  const QStringList words = modelName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QStringList folders;
  for (const QString& model :
       QDir(profileFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    // Tested before the words, so a folder with such a list is reported whatever modelName is.
    if (ProfileControl::modelFault(model, profileFolder) == ProfileControl::ModelFault::PrinterList) {
      folders << model;
      continue;
    }
    if (!words.contains(model)) continue;
    std::vector<std::string> lines;
    KeyFileFormat::readLines((QDir(profileFolder).absolutePath() + "/" + model + "/list.ini").toUtf8().constData(),
                             &lines);
    const std::string name = modelName.toStdString();
    // Whole lines are compared as UTF-8, letter case included: a line "TP-200" does not name
    // "Tarvel TP-200".
    if (std::find(lines.begin(), lines.end(), name) == lines.end()) folders << model;
  }
  return folders;
}
