#include "tools/slicejob/DriverSetup.h"

#include "common/Diagnostics.h"
#include "common/Logger.h"
#include "common/PathFinder.h"

#include <QCoreApplication>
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
