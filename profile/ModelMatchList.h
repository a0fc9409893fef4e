#pragma once

#include <QString>

#include <utility>
#include <vector>

// Maps printer model names, as printers report them, to printer-model folders: one pair
// per line of every model folder's list.ini. Readers walk matchList in order and
// compare the model name exactly.
class ModelMatchList {
public:
  ModelMatchList() = default;

  // Appends the pairs of every model folder under the "profile" folder beside the
  // program; the list is not emptied first.
  void setMatchList();
  // The same for the model folders under profileFolder.
  void setMatchList(const QString& profileFolder);

  // The model folders under profileFolder that a printer reporting modelName should be
  // led to but is not: each whose list.ini cannot be read or names no printer, and each
  // whose name is a word of modelName ("TP-200" in "Tarvel TP-200") but whose list.ini
  // does not name modelName (a list of another model's printers). By name, letter case
  // ignored.
  static QStringList foldersNotLeadingTo(const QString& modelName, const QString& profileFolder);

  std::vector<std::pair<QString, QString>> matchList;  // (model name, folder name)
};
