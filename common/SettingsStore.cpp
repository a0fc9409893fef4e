#include "common/SettingsStore.h"

#include "common/AppInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

QString SettingsStore::value(const QString& key)
{
  const QSettings settings(AppInfo::getCompanyName(), AppInfo::getAppName());
  return settings.value(key).toString();
}

void SettingsStore::setValue(const QString& key, const QString& value)
{
  QSettings settings(AppInfo::getCompanyName(), AppInfo::getAppName());
  settings.setValue(key, value);
  settings.sync();
}

QString SettingsStore::setAsideDamaged()
{
  QString file;
  {
    const QSettings settings(AppInfo::getCompanyName(), AppInfo::getAppName());
    settings.allKeys();  // the file is parsed on first use; only then is its status known
    if (settings.status() != QSettings::FormatError) return QString();
    file = settings.fileName();
  }
  QString aside = file + QStringLiteral(".damaged");
  for (int n = 2; QFile::exists(aside); ++n) aside = file + QStringLiteral(".damaged%1").arg(n);
  return QFile::rename(file, aside) ? aside : QString();
}

QString SettingsStore::fileName() { return QSettings(AppInfo::getCompanyName(), AppInfo::getAppName()).fileName(); }

bool SettingsStore::isWritable()
{
  const QFileInfo file(fileName());
  if (file.exists()) return file.isFile() && file.isWritable();
  // The nearest folder that exists must be a writable folder for the rest to be made.
  QFileInfo folder(file.absolutePath());
  while (!folder.exists() && !folder.isRoot() && folder.absoluteFilePath() != folder.absolutePath())
    folder = QFileInfo(folder.absolutePath());
  return folder.isDir() && folder.isWritable();
}
