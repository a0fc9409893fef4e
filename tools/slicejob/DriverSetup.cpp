#include "tools/slicejob/DriverSetup.h"

#include "common/Diagnostics.h"
#include "common/PathFinder.h"

#include <QCoreApplication>
#include <QTranslator>

#include <clocale>
#include <cstdio>

void setUpDriverStreams()
{
  std::setlocale(LC_NUMERIC, "C");
  setDiagnosticStream(stderr);
}

void installEnglishTexts(QTranslator& english)
{
  if (english.load(PathFinder::PathInApplicationOwnDirectory(QStringLiteral("languages/tavikp_en.qm"))))
    QCoreApplication::installTranslator(&english);
}
