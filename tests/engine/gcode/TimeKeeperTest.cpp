#include "engine/gcode/TimeKeeper.h"

#include "tests/support/TestSupport.h"

class TimeKeeperTest : public QObject {
  Q_OBJECT

private slots:
  void restartMeasuresFromTheLastRestart();
};

void TimeKeeperTest::restartMeasuresFromTheLastRestart()
{
  engine::TimeKeeper keeper;
  // Burn some processor time so that the first reading is clearly above the second.
  volatile double sink = 0;
  for (int i = 0; i < 20000000; ++i) sink = sink + i * 0.5;
  const double first = keeper.restart();
  const double second = keeper.restart();
  QVERIFY(first > 0.0);
  QVERIFY(second >= 0.0);
  QVERIFY(second < first);
  QVERIFY(second < 0.01);
}

TAVIKP_REGISTER_TEST(TimeKeeperTest);
#include "TimeKeeperTest.moc"
