#pragma once

#include "engine/gcode/GCodeExport.h"
#include "engine/gcode/TimeEstimateCalculator.h"

#include <QByteArray>
#include <QFile>
#include <QMetaType>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <polyclipping/clipper.hpp>

Q_DECLARE_METATYPE(ClipperLib::IntPoint)
Q_DECLARE_METATYPE(ClipperLib::Path)

namespace ClipperLib {
// Lets QCOMPARE print points.
inline char* toString(const IntPoint& p) { return QTest::toString(QString("(%1, %2)").arg(p.X).arg(p.Y)); }
}  // namespace ClipperLib

namespace gcodetest {

// The motion limits of the printer-model record's defaults.
inline void loadDefaultLimits(engine::TimeEstimateCalculator& estimator)
{
  estimator.setLimits(600, 600, 40, 25, 0.01, 2500, 2500, 2500, 100, 10000, 25, 0.4, 5);
}

// A writer whose output goes to a file in a temporary folder, read back as text.
class CapturedWriter {
public:
  CapturedWriter()
  {
    path = dir.filePath("out.gcode");
    gcode.setFilename(path.toLocal8Bit().constData());
    loadDefaultLimits(gcode.estimator);
    loadDefaultLimits(gcode.pathEstimator);
  }

  // Closes the output and returns everything written.
  QByteArray text()
  {
    gcode.close();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
  }

  QTemporaryDir dir;
  QString path;
  engine::GCodeExport gcode;
};

}  // namespace gcodetest
