#pragma once

#include "engine/gcode/GCodeExport.h"
#include "engine/gcode/TimeEstimateCalculator.h"

#include <QByteArray>
#include <QFile>
#include <QMetaType>
#include <QString>
#include <QStringList>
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

// Applies one step of a writer-test script that sets the writer's state instead of
// writing, e.g. "efactor 0 0.1" or "z 200"; false for any other step. The scripts of the
// writer tests share these words.
inline bool applyStateStep(engine::GCodeExport& g, const QStringList& w)
{
  const QString op = w.value(0);
  auto i = [&](int k) { return w.value(k).toInt(); };
  auto d = [&](int k) { return w.value(k).toDouble(); };
  if (op == "flavor")
    g.setFlavor(i(1));
  else if (op == "efactor")
    g.eFactor[std::size_t(i(1))] = d(2);
  else if (op == "retraction")
    g.setRetractionSettings(i(2), i(3), i(4), i(5), i(6), i(1));
  else if (op == "toolchange")
    g.setToolChangeSettings(i(2), i(3), i(4), i(5), i(1));
  else if (op == "standby")
    g.standbyEnabled[std::size_t(i(1))] = true;
  else if (op == "z")
    g.setZ(i(1));
  else if (op == "type")
    g.pathType = std::uint8_t(i(1));
  else if (op == "skipSwitchRetraction")
    g.skipSwitchRetraction = i(1) != 0;
  else if (op == "extruder")
    g.extruder = i(1);
  else if (op == "liftSpeed")
    g.liftSpeed = d(1);
  else if (op == "lowering")
    g.toolChangeLowering = d(1);
  else if (op == "liftHeight")
    g.liftHeight = d(1);
  else if (op == "onWipeTower")
    g.onWipeTower = i(1) != 0;
  else if (op == "evalue")
    g.eValue = d(1);
  else if (op == "retracted")
    g.retracted = i(1) != 0;
  else if (op == "offset")
    g.setExtruderOffset(i(1), ClipperLib::IntPoint(i(2), i(3)));
  else
    return false;
  return true;
}

}  // namespace gcodetest
