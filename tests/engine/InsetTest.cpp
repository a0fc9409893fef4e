#include "tests/support/TestSupport.h"

#include "engine/Inset.h"
#include "engine/SliceLayer.h"
#include "engine/SupportLayer.h"
#include "tests/engine/EngineTestSupport.h"

#include <cmath>

using ClipperLib::IntPoint;
using ClipperLib::Path;
using tavikp::enginetest::boxOf;

namespace {

Path rectangle(ClipperLib::cInt x0, ClipperLib::cInt y0, ClipperLib::cInt x1, ClipperLib::cInt y1)
{
  return {IntPoint(x0, y0), IntPoint(x1, y0), IntPoint(x1, y1), IntPoint(x0, y1)};
}

engine::Polygons rectangleSet(ClipperLib::cInt width, ClipperLib::cInt height)
{
  engine::Polygons set;
  set.add(rectangle(0, 0, width, height));
  return set;
}

}  // namespace

class InsetTest : public QObject {
  Q_OBJECT

private slots:
  // Walls of one rectangular part: how many there are and how far inside the outline each
  // lies (its box shrinks by that distance on every side).
  void wallsLieHalfALineWidthApartInside_data()
  {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<int>("count");
    QTest::addColumn<QVector<int>>("inside");  // distance of each wall from the outline

    QTest::newRow("square 10 mm, two walls") << 10000 << 10000 << 400 << 2 << QVector<int>{200, 600};
    QTest::newRow("strip 1 mm, three asked, one fits") << 10000 << 1000 << 400 << 3 << QVector<int>{200};
    QTest::newRow("odd line width truncates the half") << 10000 << 10000 << 401 << 3 << QVector<int>{200, 601, 1002};
    QTest::newRow("negative count: no walls") << 10000 << 10000 << 400 << -1 << QVector<int>{};
    QTest::newRow("part thinner than a line: no walls") << 10000 << 300 << 400 << 1 << QVector<int>{};
  }

  void wallsLieHalfALineWidthApartInside()
  {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, lineWidth);
    QFETCH(int, count);
    QFETCH(QVector<int>, inside);

    SliceLayerPart part;
    part.outline = rectangleSet(width, height);
    generateInsets(&part, lineWidth, count);

    QCOMPARE(int(part.insets.size()), inside.size());
    for (int i = 0; i < inside.size(); ++i) {
      const engine::Polygons& wall = part.insets[std::size_t(i)];
      QVERIFY2(!wall.empty(), "an empty wall was left in the list");
      const qint64 d = inside[i];
      QCOMPARE(boxOf(wall.paths), (QVector<qint64>{d, d, width - d, height - d}));
    }
    // The comb boundary lies a full line width inside, whatever the count.
    if (width > 2 * lineWidth && height > 2 * lineWidth)
      QCOMPARE(boxOf(part.combBoundary.paths),
               (QVector<qint64>{lineWidth, lineWidth, width - lineWidth, height - lineWidth}));
    else
      QVERIFY(part.combBoundary.empty());
  }

  void zeroCountKeepsTheOutlineAsTheOneWall()
  {
    SliceLayerPart part;
    part.outline = rectangleSet(5000, 3000);
    part.outline[0].add(IntPoint(0, 1500));  // a point on a straight edge, which cleaning would drop
    generateInsets(&part, 400, 0);
    QCOMPARE(part.insets.size(), std::size_t(1));
    QCOMPARE(part.insets[0].paths, part.outline.paths);
  }

  void wallsAreRecomputedNotAppended()
  {
    SliceLayerPart part;
    part.outline = rectangleSet(10000, 10000);
    generateInsets(&part, 400, 3);
    generateInsets(&part, 400, 1);
    QCOMPARE(part.insets.size(), std::size_t(1));
  }

  // A 300-wide part gets no wall of 400: the layer drops it unless told to keep it.
  void partsWithoutWallsLeaveTheLayer_data()
  {
    QTest::addColumn<bool>("keep");
    QTest::addColumn<int>("parts");
    QTest::newRow("removed") << false << 1;
    QTest::newRow("kept") << true << 2;
  }

  void partsWithoutWallsLeaveTheLayer()
  {
    QFETCH(bool, keep);
    QFETCH(int, parts);
    SliceLayer layer;
    layer.parts.resize(2);
    layer.parts[0].outline = rectangleSet(300, 5000);
    layer.parts[1].outline.add(rectangle(1000, 0, 6000, 5000));
    generateInsets(&layer, 400, 1, keep);
    QCOMPARE(int(layer.parts.size()), parts);
    QCOMPARE(layer.parts.back().insets.size(), std::size_t(1));
    if (keep) QVERIFY(layer.parts.front().insets.empty());
  }

  void supportPartsGetTheirOutlineAsOnlyWall()
  {
    SupportLayer layer;
    layer.parts.resize(2);
    layer.parts[0].outline = rectangleSet(4000, 4000);
    layer.parts[1].outline = rectangleSet(300, 300);
    generateSupportInsets(&layer, 400, 0);
    QCOMPARE(layer.parts.size(), std::size_t(2));
    for (const SupportLayerPart& part : layer.parts) {
      QCOMPARE(part.insets.size(), std::size_t(1));
      QCOMPARE(part.insets[0].paths, part.outline.paths);
    }
    // With walls asked for, a support part too thin for one is always removed.
    generateSupportInsets(&layer, 400, 2);
    QCOMPARE(layer.parts.size(), std::size_t(1));
    QCOMPARE(layer.parts[0].insets.size(), std::size_t(2));
  }
};

TAVIKP_REGISTER_TEST(InsetTest);
#include "InsetTest.moc"
