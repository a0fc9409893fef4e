#include "tests/support/TestSupport.h"

#include "engine/HeadlessHost.h"
#include "profile/Profile.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/ScopedThreads.h"

#include <cmath>

using tavikp::enginetest::makeBoxes;
using tavikp::test::manyThreads;
using tavikp::test::ScopedThreads;

namespace {

// Two models of 30,000 vertices each at irregular places, every world position set to a
// mark that placing overwrites; with farVertex, the last vertex of the second model lies
// where the bed's coordinates cannot reach it.
std::vector<Volume> scatteredModels(bool farVertex)
{
  std::vector<Volume> volumes(2);
  for (std::size_t m = 0; m < volumes.size(); ++m) {
    for (int i = 0; i < 30000; ++i) {
      VolumeVertex vertex;
      vertex.loadedPos =
          FPoint3(std::sin(i * 0.731) * 40 + 100 * m, std::cos(i * 1.37) * 25, std::fmod(i * 0.0137, 30));
      vertex.worldPos = Point3(-1, -1, -1);
      volumes[m].vertices.push_back(vertex);
    }
  }
  if (farVertex) volumes.back().vertices.back().loadedPos.x = 3.0e6;
  return volumes;
}

}  // namespace

// Models loaded together are placed as one group: the driver, the benchmarks and the
// tests all stand them in the middle of the bed, on it, in their places to each other.
class HeadlessHostTest : public QObject {
  Q_OBJECT

private slots:
  void placesModelsTogetherInTheMiddleOfTheBed()
  {
    const MachineData saved = Profile::machineProfile;
    Profile::machineProfile.machine_width.value = 210;
    Profile::machineProfile.machine_depth.value = 200;
    const FPoint3 middle = HeadlessHost::bedMiddle();
    // As loaded: a slab from (-20, 5, 3) to (-10, 9, 5) and a cube from (0, 0, 7) to
    // (4, 4, 11), so the pair spans 24 x 9 x 8 mm from (-20, 0, 3).
    std::vector<Volume> volumes{makeBoxes({{-20, 5, 3, 10, 4, 2}}), makeBoxes({{0, 0, 7, 4, 4, 4}})};
    const HeadlessHost::LoadedBox box = HeadlessHost::loadedBox(volumes);
    QCOMPARE(box.low, FPoint3(-20, 0, 3));
    QCOMPARE(box.high, FPoint3(4, 9, 11));

    const bool placed = HeadlessHost::placeInMiddle(volumes);
    Profile::machineProfile = saved;
    QVERIFY(placed);
    const int x0 = static_cast<int>((middle.x - 12) * 1000), y0 = static_cast<int>((middle.y - 4.5) * 1000);
    QCOMPARE(volumes[0].min(), Point3(x0, y0 + 5000, 0));
    QCOMPARE(volumes[0].max(), Point3(x0 + 10000, y0 + 9000, 2000));
    QCOMPARE(volumes[1].min(), Point3(x0 + 20000, y0, 4000));
    QCOMPARE(volumes[1].max(), Point3(x0 + 24000, y0 + 4000, 8000));
  }

  void placesEveryVertexAsOnOneThread_data()
  {
    QTest::addColumn<bool>("farVertex");
    QTest::addColumn<int>("threads");
    for (const int threads : {2, 7, manyThreads()}) {
      QTest::addRow("every vertex fits, %d threads", threads) << false << threads;
      QTest::addRow("last vertex out of reach, %d threads", threads) << true << threads;
    }
  }

  void placesEveryVertexAsOnOneThread()
  {
    QFETCH(bool, farVertex);
    QFETCH(int, threads);
    const auto place = [&](int threadCount, std::vector<Volume>& volumes) {
      const ScopedThreads scoped(threadCount);
      volumes = scatteredModels(farVertex);
      return HeadlessHost::placeOnBed(volumes, HeadlessHost::loadedBox(volumes), 10.25, 100.5);
    };
    std::vector<Volume> one;
    std::vector<Volume> many;
    QCOMPARE(place(1, one), !farVertex);
    QCOMPARE(place(threads, many), !farVertex);
    for (std::size_t m = 0; m < one.size(); ++m) {
      for (std::size_t v = 0; v < one[m].vertices.size(); ++v) {
        const Point3 expected = one[m].vertices[v].worldPos;
        const Point3 placed = many[m].vertices[v].worldPos;
        if (placed == expected && (farVertex || expected != Point3(-1, -1, -1))) continue;
        QFAIL(qPrintable(QString("model %1 vertex %2 at %3,%4,%5, on one thread %6,%7,%8")
                             .arg(m)
                             .arg(v)
                             .arg(placed.x)
                             .arg(placed.y)
                             .arg(placed.z)
                             .arg(expected.x)
                             .arg(expected.y)
                             .arg(expected.z)));
      }
    }
    // A refused placing changes nothing; an accepted one stands the group on the bed.
    if (farVertex) {
      QCOMPARE(many.front().vertices.front().worldPos, Point3(-1, -1, -1));
    } else {
      QCOMPARE(std::min(many[0].min().z, many[1].min().z), 0);
      QVERIFY(std::abs(std::min(many[0].min().x, many[1].min().x) - 10250) <= 1);
    }
  }

  void noModelsGiveAnEmptyBox()
  {
    const HeadlessHost::LoadedBox box = HeadlessHost::loadedBox({});
    QCOMPARE(box.low, FPoint3());
    QCOMPARE(box.high, FPoint3());
  }
};

TAVIKP_REGISTER_TEST(HeadlessHostTest);
#include "HeadlessHostTest.moc"
