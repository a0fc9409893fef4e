#pragma once

#include "tests/ui/profiles/PanelFixtures.h"

#include "common/PathFinder.h"
#include "common/commonDialog.h"
#include "profile/Profile.h"
#include "profile/SliceProfile.h"
#include "ui/profiles/CustomProfileEditor.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A printer model with a data folder of its own for the custom profile tests: the data
// folder is a temporary one, the model an installed one, message boxes answer at once
// and are recorded, and the program-wide model is put back afterwards.
namespace customprofiles {

struct Entry {
  QString name;
  QString description;
  QString fileLocation;
};

class ModelData {
public:
  explicit ModelData(const QString& model = QStringLiteral("TP-100"))
      : scope(root.path() + QStringLiteral("/data")), model(model)
  {
    panels::useModel(model);
    QDir().mkpath(modelFolder());
    commonDialog::setNonInteractive(true);
    commonDialog::clearShownMessages();
  }
  ~ModelData()
  {
    // Editors the code under test opened have no parent; none may outlive its data.
    QList<QPointer<CustomProfileEditor>> editors;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* editor = qobject_cast<CustomProfileEditor*>(widget)) editors << editor;
    for (const QPointer<CustomProfileEditor>& editor : editors) delete editor.data();
  }

  // The temporary folder that holds the data folder, so a test can see what lands beside it.
  QString rootFolder() const { return root.path() + '/'; }
  QString modelFolder() const { return root.path() + QStringLiteral("/data/") + model + '/'; }
  QString listPath() const { return modelFolder() + QStringLiteral("profile_list.xml"); }
  QString factoryFile() const { return panels::factoryFile(model, QStringLiteral("PLA")); }

  // Writes the custom list with these entries and, for each plain file location, a key
  // file copied from the factory profile.
  void writeList(const QList<Entry>& entries) const
  {
    QByteArray text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<profiles>\n <custom>\n";
    for (const Entry& entry : entries) {
      text += "  <profile>\n   <name>" + entry.name.toHtmlEscaped().toUtf8() + "</name>\n   <description>" +
              entry.description.toHtmlEscaped().toUtf8() + "</description>\n   <fileLocation>" +
              entry.fileLocation.toHtmlEscaped().toUtf8() + "</fileLocation>\n  </profile>\n";
      if (!entry.fileLocation.contains('/') && !entry.fileLocation.isEmpty())
        QFile::copy(factoryFile(), modelFolder() + entry.fileLocation);
    }
    text += " </custom>\n</profiles>\n";
    writeFile(listPath(), text);
  }

  // Every file under the temporary folder with its bytes, to show what changed on disk.
  QMap<QString, QByteArray> snapshot() const
  {
    QMap<QString, QByteArray> files;
    QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      files.insert(path.mid(root.path().size()), readFile(path));
    }
    return files;
  }

  static void writeFile(const QString& path, const QByteArray& bytes)
  {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
  }
  static QByteArray readFile(const QString& path)
  {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // The profile name a key file carries.
  static QString profileName(const QString& path)
  {
    SliceProfile profile;
    return profile.SetProfileDataDefault2(path.toUtf8().constData()) ? profile.profile_name : QString();
  }

  // The messages shown since the last call.
  static QStringList takeMessages()
  {
    const QStringList shown = commonDialog::shownMessages();
    commonDialog::clearShownMessages();
    return shown;
  }

  static QList<CustomProfileEditor*> openEditors()
  {
    QList<CustomProfileEditor*> editors;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* editor = qobject_cast<CustomProfileEditor*>(widget))
        if (editor->isVisible()) editors << editor;
    return editors;
  }

private:
  QTemporaryDir root;
  PathFinder::ScopedInstance scope;
  panels::GlobalsGuard globals;
  QString model;
};

}  // namespace customprofiles
