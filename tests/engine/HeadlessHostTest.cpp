#include "tests/support/TestSupport.h"

#include "engine/HeadlessHost.h"
#include "profile/Profile.h"
#include "tests/engine/EngineTestSupport.h"

using tavikp::enginetest::makeBoxes;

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

  void noModelsGiveAnEmptyBox()
  {
    const HeadlessHost::LoadedBox box = HeadlessHost::loadedBox({});
    QCOMPARE(box.low, FPoint3());
    QCOMPARE(box.high, FPoint3());
  }
};

TAVIKP_REGISTER_TEST(HeadlessHostTest);
#include "HeadlessHostTest.moc"
