#include "engine/gcode/TimeEstimateCalculator.h"

#include "profile/Profile.h"
#include "tests/engine/gcode/GCodeTestSupport.h"
#include "tests/support/TestSupport.h"

#include <cmath>

using engine::TimeEstimateCalculator;
using Position = TimeEstimateCalculator::Position;

class TimeEstimateCalculatorTest : public QObject {
  Q_OBJECT

private slots:
  void timesKnownMoveLists_data();
  void timesKnownMoveLists();
  void moveToCurrentPositionPlansNothing();
  void emptyListTakesNoTime();
  void feedrateBelowFloorIsRaisedToFloor();
  void cornerLimitsJunctionSpeedByJerk();
  void firstMoveAfterResetUsesSafeSpeed();
  void clearForgetsPositionButKeepsLimits();
  void limitsComeFromPrinterModel();
  void unloadedLimitsGiveFiniteTime();
};

void TimeEstimateCalculatorTest::timesKnownMoveLists_data()
{
  QTest::addColumn<QVector<double>>("moves");  // x, y, z, e, feedrate per move
  QTest::addColumn<double>("expected");

  // 100 mm along X at 50 mm/s, default limits (A = 2500 mm/s^2, XY jerk 25). Entry at the
  // safe speed u = 25 / 2 = 12.5, exit at 0.05:
  //   accelerate: (50^2 - 12.5^2) / 5000 = 0.46875 mm in (50 - 12.5) / 2500 = 0.015 s
  //   decelerate: (50^2 - 0.05^2) / 5000 = 0.4999995 mm in (50 - 0.05) / 2500 = 0.01998 s
  //   cruise: 100 - 0.46875 - 0.4999995 = 99.0312505 mm in 99.0312505 / 50 = 1.98062501 s
  //   total 2.01560501 s
  QTest::newRow("trapezoid") << QVector<double>{100, 0, 0, 0, 50} << 2.01560501;
  // Two collinear halves: the junction keeps the full 50 mm/s, so the same time.
  QTest::newRow("trapezoid in two halves") << QVector<double>{50, 0, 0, 0, 50, 100, 0, 0, 0, 50} << 2.01560501;
  // 1 mm at 100 mm/s never cruises. Acceleration and deceleration meet at
  //   d = (0.05^2 + 2 * 2500 * 1 - 12.5^2) / (4 * 2500) = 0.48437525 mm
  // with peak speed sqrt(12.5^2 + 5000 * 0.48437525) = sqrt(2578.12625) = 50.775252338
  //   time = (50.775252338 - 12.5) / 2500 + (50.775252338 - 0.05) / 2500 = 0.035600202 s
  QTest::newRow("triangle") << QVector<double>{1, 0, 0, 0, 100} << 0.035600202;
  // A pure extruder move of 5 mm at 25 mm/s is measured by its extruder travel. Safe
  // speed min(12.5, jerk E / 2 = 2.5) = 2.5:
  //   accelerate (25^2 - 2.5^2) / 5000 = 0.12375 mm in 22.5 / 2500 = 0.009 s
  //   decelerate (25^2 - 0.05^2) / 5000 = 0.1249995 mm in 24.95 / 2500 = 0.00998 s
  //   cruise 5 - 0.2487495 = 4.7512505 mm in 0.19005002 s; total 0.20903002 s
  QTest::newRow("extruder only") << QVector<double>{0, 0, 0, 5, 25} << 0.20903002;
  // 100 mm along X requested at 1000 mm/s is held to the X limit of 600 mm/s:
  //   accelerate (600^2 - 12.5^2) / 5000 = 71.96875 mm in 587.5 / 2500 = 0.235 s
  //   decelerate (600^2 - 0.05^2) / 5000 = 71.9999995 mm: together more than 100 mm, so
  //   they meet at d = (0.0025 + 500000 - 156.25) / 10000 = 49.98437525 mm, peak
  //   sqrt(156.25 + 5000 * 49.98437525) = sqrt(250078.12625) = 500.078120...
  //   time = (500.07812 - 12.5) / 2500 + (500.07812 - 0.05) / 2500 = 0.39504250 s
  QTest::newRow("axis speed limit") << QVector<double>{100, 0, 0, 0, 1000} << 0.3950425;
}

void TimeEstimateCalculatorTest::timesKnownMoveLists()
{
  QFETCH(QVector<double>, moves);
  QFETCH(double, expected);
  TimeEstimateCalculator estimator;
  gcodetest::loadDefaultLimits(estimator);
  for (int i = 0; i + 4 < moves.size(); i += 5)
    estimator.plan(Position(moves[i], moves[i + 1], moves[i + 2], moves[i + 3]), moves[i + 4]);
  QVERIFY2(std::fabs(estimator.calculate() - expected) < 1e-6,
           qPrintable(QString::number(estimator.calculate(), 'g', 12)));
}

void TimeEstimateCalculatorTest::moveToCurrentPositionPlansNothing()
{
  TimeEstimateCalculator estimator;
  gcodetest::loadDefaultLimits(estimator);
  estimator.plan(Position(10, 0, 0, 1), 40);
  const Position speeds = estimator.lastAxisSpeed;
  estimator.plan(Position(10, 0, 0, 1), 80);
  QCOMPARE(estimator.moves.size(), std::size_t(1));
  QCOMPARE(estimator.lastCruiseSpeed, 40.0);
  QCOMPARE(estimator.lastAxisSpeed.X, speeds.X);
}

void TimeEstimateCalculatorTest::emptyListTakesNoTime()
{
  TimeEstimateCalculator estimator;
  gcodetest::loadDefaultLimits(estimator);
  QCOMPARE(estimator.calculate(), 0.0);
}

void TimeEstimateCalculatorTest::feedrateBelowFloorIsRaisedToFloor()
{
  TimeEstimateCalculator estimator;
  gcodetest::loadDefaultLimits(estimator);
  estimator.speedFloor = 10;
  estimator.plan(Position(100, 0, 0, 0), 1);
  QCOMPARE(estimator.moves.back().nominalSpeed, 10.0);
}

void TimeEstimateCalculatorTest::cornerLimitsJunctionSpeedByJerk()
{
  TimeEstimateCalculator estimator;
  gcodetest::loadDefaultLimits(estimator);
  estimator.plan(Position(50, 0, 0, 0), 50);
  estimator.plan(Position(50, 50, 0, 0), 50);
  // A right angle at 50 mm/s changes the XY speed by sqrt(50^2 + 50^2) = 70.71 mm/s; the
  // jerk of 25 allows 50 * 25 / 70.71 = 17.678 mm/s through the corner.
  QVERIFY(std::fabs(estimator.moves[1].junctionSpeedMax - 17.67766953) < 1e-6);
  estimator.calculate();
  QVERIFY(std::fabs(estimator.moves[0].endSpeed - 17.67766953) < 1e-6);
  QVERIFY(std::fabs(estimator.moves[1].startSpeed - 17.67766953) < 1e-6);
}

void TimeEstimateCalculatorTest::firstMoveAfterResetUsesSafeSpeed()
{
  TimeEstimateCalculator estimator;
  gcodetest::loadDefaultLimits(estimator);
  estimator.plan(Position(50, 0, 0, 0), 50);
  estimator.reset();
  estimator.plan(Position(100, 0, 0, 0), 50);
  // Collinear with the remembered move, but a new list starts at the safe speed.
  QCOMPARE(estimator.moves.size(), std::size_t(1));
  QCOMPARE(estimator.moves[0].junctionSpeedMax, 12.5);
  QCOMPARE(estimator.position.X, 100.0);
}

void TimeEstimateCalculatorTest::clearForgetsPositionButKeepsLimits()
{
  TimeEstimateCalculator estimator;
  gcodetest::loadDefaultLimits(estimator);
  estimator.plan(Position(50, 20, 0.3, 4), 50);
  estimator.clear();
  QCOMPARE(estimator.position.X, 0.0);
  QCOMPARE(estimator.position.E, 0.0);
  QCOMPARE(estimator.lastCruiseSpeed, 0.0);
  QVERIFY(estimator.moves.empty());
  QCOMPARE(estimator.axisSpeedMax[0], 600.0);
  QCOMPARE(estimator.jerkZ, 0.4);
}

void TimeEstimateCalculatorTest::limitsComeFromPrinterModel()
{
  const MachineData saved = Profile::machineProfile;
  MachineData& m = Profile::machineProfile;
  m.machine_max_feedrate_X.value = 1;
  m.machine_max_feedrate_Y.value = 2;
  m.machine_max_feedrate_Z.value = 3;
  m.machine_max_feedrate_E.value = 4;
  m.machine_min_feedrate.value = 5;
  m.machine_acceleration.value = 6;
  m.machine_max_acceleration_X.value = 7;
  m.machine_max_acceleration_Y.value = 8;
  m.machine_max_acceleration_Z.value = 9;
  m.machine_max_acceleration_E.value = 10;
  m.machine_max_jerk_XY.value = 11;
  m.machine_max_jerk_Z.value = 12;
  m.machine_max_jerk_E.value = 13;
  TimeEstimateCalculator estimator;
  estimator.updateInitValue();
  Profile::machineProfile = saved;

  const double got[13] = {estimator.axisSpeedMax[0],
                          estimator.axisSpeedMax[1],
                          estimator.axisSpeedMax[2],
                          estimator.axisSpeedMax[3],
                          estimator.speedFloor,
                          estimator.baseAcceleration,
                          estimator.axisAccelMax[0],
                          estimator.axisAccelMax[1],
                          estimator.axisAccelMax[2],
                          estimator.axisAccelMax[3],
                          estimator.jerkXY,
                          estimator.jerkZ,
                          estimator.jerkE};
  for (int i = 0; i < 13; ++i) QCOMPARE(got[i], double(i + 1));
}

void TimeEstimateCalculatorTest::unloadedLimitsGiveFiniteTime()
{
  TimeEstimateCalculator estimator;
  estimator.plan(Position(10, 0, 0, 0), 50);
  estimator.plan(Position(10, 10, 0, 1), 50);
  const double time = estimator.calculate();
  QVERIFY(std::isfinite(time));
  QCOMPARE(time, 0.0);
  QCOMPARE(estimator.position.Y, 10.0);
}

TAVIKP_REGISTER_TEST(TimeEstimateCalculatorTest);
#include "TimeEstimateCalculatorTest.moc"
