#include "common/SettingsStore.h"

#include "common/AppInfo.h"

#include <QFile>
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
