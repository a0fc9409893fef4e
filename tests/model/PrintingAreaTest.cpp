/*
 * Checks printingAreaOf, which starts from the models' extent and widens it by an outline on the
 * plate. Each row gives the extent, the skirt and raft outlines, the adhesion mode, the number of
 * skirt lines and the expected area. The test puts the outlines into a fresh DataStorage and
 * compares the four sides. Outlines are in micrometres and extents in millimetres, so the rows
 * check the conversion too.
 */
#include "tests/support/TestSupport.h"

#include "model/DataStorage.h"
#include "model/PrintingArea.h"
#include "profile/ConfigSettings.h"

namespace {

using ClipperLib::cInt;

// An axis-aligned rectangle path, micrometres.
ClipperLib::Path rectangle(cInt x0, cInt y0, cInt x1, cInt y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// Carries both outlines in one data column; the test copies them into the scene.
struct Outlines {
  ClipperLib::Paths skirt;
  ClipperLib::Paths raft;
};

// The order is xMin, xMax, yMin, yMax, unlike rectangle, which takes x0, y0, x1, y1.
const PlateExtent kModels{10, 50, 20, 60};
const PlateExtent kNoModels{};

}  // namespace

Q_DECLARE_METATYPE(PlateExtent)
Q_DECLARE_METATYPE(Outlines)

// The printing area: the models' extent widened by the skirt or the raft.
class PrintingAreaTest : public QObject {
  Q_OBJECT

private slots:
  void outlineWidensTheModels_data();
  void outlineWidensTheModels();
};

void PrintingAreaTest::outlineWidensTheModels_data()
{
  QTest::addColumn<PlateExtent>("models");
  QTest::addColumn<Outlines>("outlines");
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("skirtLines");
  QTest::addColumn<PlateExtent>("area");

  const int none = codeOf(AdhesionType::None);
  const int raft = codeOf(AdhesionType::Raft);
  const Outlines skirt{{rectangle(7000, 17000, 53000, 63000)}, {}};
  const Outlines both{{rectangle(7000, 17000, 53000, 63000)}, {rectangle(5000, 15000, 55500, 65500)}};
  // The scene holds a skirt outline here, but with 0 skirt lines it must not count.
  QTest::newRow("no skirt lines") << kModels << skirt << none << 0 << kModels;
  QTest::newRow("skirt widens") << kModels << skirt << none << 1 << PlateExtent{7, 53, 17, 63};
  // The skirt spans 12 to 48 within the models' 10 to 50: an outline can widen the area but not
  // shrink it.
  QTest::newRow("skirt inside the models")
      << kModels << Outlines{{rectangle(12000, 22000, 48000, 58000)}, {}} << none << 2 << kModels;
  // Only the right side reaches past the models, so xMax alone moves, from 50 to 70.
  QTest::newRow("skirt on one side") << kModels << Outlines{{rectangle(30000, 30000, 70000, 40000)}, {}} << none << 1
                                     << PlateExtent{10, 70, 20, 60};
  QTest::newRow("raft without skirt lines") << kModels << both << raft << 0 << PlateExtent{5, 55.5, 15, 65.5};
  // The skirt is the larger outline here, 0 to 90, yet in raft mode the raft alone decides.
  QTest::newRow("raft rather than the skirt")
      << kModels << Outlines{{rectangle(0, 0, 90000, 90000)}, both.raft} << raft << 1 << PlateExtent{5, 55.5, 15, 65.5};
  QTest::newRow("outline without points") << kModels << Outlines{{ClipperLib::Path()}, {}} << none << 1 << kModels;
  QTest::newRow("no models") << kNoModels << skirt << none << 1 << PlateExtent{7, 53, 17, 63};
  QTest::newRow("no models, no outline") << kNoModels << skirt << none << 0 << kNoModels;
  // Millimetres in single precision: 12345.679 mm is stored as the float nearest it.
  QTest::newRow("single precision") << kModels << Outlines{{rectangle(10000, 20000, 12345679, 60000)}, {}} << none << 1
                                    << PlateExtent{10, double(12345.679f), 20, 60};
}

void PrintingAreaTest::outlineWidensTheModels()
{
  QFETCH(PlateExtent, models);
  QFETCH(Outlines, outlines);
  QFETCH(int, mode);
  QFETCH(int, skirtLines);
  QFETCH(PlateExtent, area);
  DataStorage scene;
  scene.skirt.paths = outlines.skirt;
  scene.raftOutline.paths = outlines.raft;
  const PlateExtent got = printingAreaOf(models, scene, mode, skirtLines);
  // Compared side by side, so that a failure names the side that is wrong.
  QCOMPARE(got.xMin, area.xMin);
  QCOMPARE(got.xMax, area.xMax);
  QCOMPARE(got.yMin, area.yMin);
  QCOMPARE(got.yMax, area.yMax);
}

TAVIKP_REGISTER_TEST(PrintingAreaTest);
#include "PrintingAreaTest.moc"
