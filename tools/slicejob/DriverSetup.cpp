#include "tools/slicejob/DriverSetup.h"

#include "common/Diagnostics.h"
#include "common/Logger.h"
#include "common/PathFinder.h"
#include "profile/KeyFileFormat.h"
#include "profile/ProfileControl.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

#include <clocale>
#include <cstdio>

void setUpDriverStreams()
{
  std::setlocale(LC_NUMERIC, "C");
  setDiagnosticStream(stderr);
  // A Location in Config.xml gives the drivers the window's data folder: a log named
  // after the driver keeps a run from emptying the window's log, or the window's from
  // ending up in the middle of the driver's.
  Logger::SetFileName(QCoreApplication::applicationName().toStdString() + ".log");
}

void installEnglishTexts(QTranslator& english)
{
  if (english.load(PathFinder::PathInApplicationOwnDirectory(QStringLiteral("languages/tavikp_en.qm"))))
    QCoreApplication::installTranslator(&english);
}

QString printerModelFault(const QString& folder)
{
  const QString program = QCoreApplication::applicationName();
  const QString path = ProfileControl::modelFolderOf(folder);
  if (!QFileInfo(path).isDir())
    return QStringLiteral("%1: no printer model %2 is installed here; installed: %3")
        .arg(program, folder, ProfileControl::installedModels().join(QStringLiteral(", ")));
  QString damaged;
  if (!ProfileControl::isInstalledModel(folder)) {
    damaged = ProfileControl::machineFileOf(folder);
  } else {
    std::vector<std::string> lines;
    const QString list = path + QStringLiteral("/list.ini");
    if (!KeyFileFormat::readLines(list.toUtf8().constData(), &lines) || lines.empty()) damaged = list;
  }
  if (damaged.isEmpty()) return QString();
  return QStringLiteral("%1: the printer model %2 could not be loaded: its folder %3 is damaged (%4 cannot be read or "
                        "is not a file of a printer model)")
      .arg(program, folder, path, QFileInfo(damaged).fileName());
}

bool takesPrinterFolderName(const QString& name)
{
  if (ProfileControl::isPlainFolderName(name)) return true;
  std::fprintf(stderr, "%s: --printer takes the name of a printer-model folder, not \"%s\"\n",
               QCoreApplication::applicationName().toUtf8().constData(), name.toUtf8().constData());
  return false;
}
