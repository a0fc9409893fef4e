#include "engine/gcode/PrintTimeTotal.h"

#include "engine/gcode/TimeEstimateCalculator.h"
#include "tests/engine/gcode/GCodeTestSupport.h"
#include "tests/support/TestSupport.h"

#include <cmath>

using engine::PrintTimeTotal;
using engine::TimeEstimateCalculator;
using Position = TimeEstimateCalculator::Position;

namespace {

// One step of a writing run: moves planned in a layer (a zigzag of the given count)
// and then timed, or a fixed wait in seconds when count is negative.
struct Step {
  int count;
  double seconds;
};

void planLayer(TimeEstimateCalculator& estimator, int layer, int count)
{
  for (int i = 0; i < count; ++i) {
    const double x = (i % 2 == 0) ? 60.0 : 0.0;
    const double y = 0.4 * i + layer * 0.05;
    estimator.plan(Position(x, y, 0.2 * (layer + 1), estimator.position.E + 2.5), 20.0 + 7.0 * (i % 5));
  }
}

QVector<Step> stepsOf(const QVector<double>& numbers)
{
  QVector<Step> steps;
  for (int i = 0; i + 1 < numbers.size(); i += 2) steps.append({static_cast<int>(numbers[i]), numbers[i + 1]});
  return steps;
}

}  // namespace

class PrintTimeTotalTest : public QObject {
  Q_OBJECT

private slots:
  void sumsTermsInTheOrderAdded_data();
  void sumsTermsInTheOrderAdded();
  void estimatorContinuesAfterItsMovesAreTaken();
  void resetWaitsAndStartsAgain();
};

void PrintTimeTotalTest::sumsTermsInTheOrderAdded_data()
{
  // Pairs: moves in the layer (-1 for a wait), seconds of the wait.
  QTest::addColumn<QVector<double>>("steps");
  QTest::newRow("nothing added") << QVector<double>{};
  QTest::newRow("one layer") << QVector<double>{40, 0};
  QTest::newRow("layers and waits between them")
      << QVector<double>{30, 0, -1, 4.2, 55, 0, 1, 0, -1, 0.125, 200, 0, -1, 17.5};
  QTest::newRow("a layer without moves") << QVector<double>{0, 0, 12, 0, 0, 0};
  // Added in this order the ones vanish next to 1e16 and the sum is 0; summed in any
  // other order they would leave 2.
  QTest::newRow("waits whose sum depends on the order") << QVector<double>{-1, 1e16, -1, 1.0, -1, 1.0, -1, -1e16};
  QVector<double> many;
  for (int layer = 0; layer < 120; ++layer) many << 20 + layer % 17 << 0 << -1 << 0.01 * layer;
  QTest::newRow("many layers") << many;
}

void PrintTimeTotalTest::sumsTermsInTheOrderAdded()
{
  QFETCH(QVector<double>, steps);
  TimeEstimateCalculator direct;
  TimeEstimateCalculator handedOver;
  gcodetest::loadDefaultLimits(direct);
  gcodetest::loadDefaultLimits(handedOver);
  PrintTimeTotal total;
  double expected = 0;
  int layer = 0;
  for (const Step& step : stepsOf(steps)) {
    if (step.count < 0) {
      expected += step.seconds;
      total.addSeconds(step.seconds);
      continue;
    }
    planLayer(direct, layer, step.count);
    planLayer(handedOver, layer, step.count);
    ++layer;
    expected += direct.calculate();
    direct.reset();
    total.addMoves(handedOver);
  }
  const double summed = total.total();
  // The same double, not a near one: the header prints it.
  QVERIFY2(summed == expected, qPrintable(QString("%1 != %2").arg(summed, 0, 'g', 17).arg(expected, 0, 'g', 17)));
}

void PrintTimeTotalTest::estimatorContinuesAfterItsMovesAreTaken()
{
  // Timing the second layer's moves after the first layer's were handed over must see
  // the same start position and speeds as an estimator that timed them itself.
  TimeEstimateCalculator direct;
  TimeEstimateCalculator handedOver;
  gcodetest::loadDefaultLimits(direct);
  gcodetest::loadDefaultLimits(handedOver);
  PrintTimeTotal total;
  planLayer(direct, 0, 25);
  planLayer(handedOver, 0, 25);
  const double first = direct.calculate();
  direct.reset();
  total.addMoves(handedOver);
  QVERIFY(handedOver.moves.empty());
  QCOMPARE(handedOver.position.X, direct.position.X);
  QCOMPARE(handedOver.position.E, direct.position.E);
  QCOMPARE(handedOver.lastCruiseSpeed, direct.lastCruiseSpeed);
  planLayer(direct, 1, 25);
  planLayer(handedOver, 1, 25);
  const double second = direct.calculate();
  total.addMoves(handedOver);
  QVERIFY(second > 0);
  QVERIFY(total.total() == first + second);
}

void PrintTimeTotalTest::resetWaitsAndStartsAgain()
{
  TimeEstimateCalculator estimator;
  gcodetest::loadDefaultLimits(estimator);
  PrintTimeTotal total;
  for (int layer = 0; layer < 50; ++layer) {
    planLayer(estimator, layer, 300);
    total.addMoves(estimator);
  }
  // Layers still being timed must not land on the new start.
  total.reset(3725.9);
  QCOMPARE(total.total(), 3725.9);
  total.addSeconds(0.1);
  QVERIFY(total.total() == 3725.9 + 0.1);
  total.reset();
  QCOMPARE(total.total(), 0.0);
}

TAVIKP_REGISTER_TEST(PrintTimeTotalTest);
#include "PrintTimeTotalTest.moc"
