#include "tests/support/TestSupport.h"

#include "engine/Inset.h"
#include "engine/Skin.h"
#include "engine/SliceLayer.h"
#include "engine/SupportLayer.h"
#include "model/DataStorage.h"
#include "model/Volume.h"

#include <cmath>
#include <limits>

using ClipperLib::IntPoint;
using ClipperLib::Path;

namespace {

constexpr int W = 400;  // line width

Path rectangle(double x0, double y0, double x1, double y1)
{
  auto um = [](double mm) { return ClipperLib::cInt(std::llround(mm * 1000)); };
  return {IntPoint(um(x0), um(y0)), IntPoint(um(x1), um(y0)), IntPoint(um(x1), um(y1)), IntPoint(um(x0), um(y1))};
}

// A part whose outline is the given polygons (outer boundary first), with its box.
template <typename Part>
Part partOf(const std::vector<Path>& outline)
{
  Part part;
  for (const Path& path : outline) part.outline.add(path);
  part.box.min = IntPoint(std::numeric_limits<ClipperLib::cInt>::max(), std::numeric_limits<ClipperLib::cInt>::max());
  part.box.max = IntPoint(std::numeric_limits<ClipperLib::cInt>::min(), std::numeric_limits<ClipperLib::cInt>::min());
  for (const Path& path : outline)
    for (const IntPoint& p : path) {
      part.box.min = IntPoint(std::min(part.box.min.X, p.X), std::min(part.box.min.Y, p.Y));
      part.box.max = IntPoint(std::max(part.box.max.X, p.X), std::max(part.box.max.Y, p.Y));
    }
  return part;
}

// A layer of one part per polygon.
SliceLayer layerOf(const std::vector<Path>& islands)
{
  SliceLayer layer;
  for (const Path& island : islands) layer.parts.push_back(partOf<SliceLayerPart>({island}));
  return layer;
}

// A model of the given layers (each a list of islands) with walls of line width W.
Volume modelOf(const std::vector<std::vector<Path>>& layers, int insetCount)
{
  Volume volume;
  for (const std::vector<Path>& islands : layers) {
    volume.layers.push_back(layerOf(islands));
    generateInsets(&volume.layers.back(), W, insetCount, false);
  }
  return volume;
}

double areaMm2(const engine::Polygons& polygons)
{
  double sum = 0;
  for (const Path& path : polygons.paths) sum += ClipperLib::Area(path);
  return std::fabs(sum) / 1e6;
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<Path>)

class SkinTest : public QObject {
  Q_OBJECT

private slots:
  // A 10 mm square on each of 10 layers, two walls, three solid layers at the bottom and
  // the top. Inside the walls lies a square of 8.4 mm (70.56 mm²).
  void skinsOnTopAndBottomLayers_data()
  {
    QTest::addColumn<int>("layer");
    QTest::addColumn<double>("skin");
    QTest::addColumn<double>("sparse");
    QTest::newRow("bottom layer") << 0 << 70.56 << 0.0;
    QTest::newRow("last layer of the bottom skin") << 2 << 70.56 << 0.0;
    QTest::newRow("first infill layer") << 3 << 0.0 << 70.56;
    QTest::newRow("last infill layer") << 6 << 0.0 << 70.56;
    QTest::newRow("first layer of the top skin") << 7 << 70.56 << 0.0;
    QTest::newRow("top layer") << 9 << 70.56 << 0.0;
  }

  void skinsOnTopAndBottomLayers()
  {
    QFETCH(int, layer);
    QFETCH(double, skin);
    QFETCH(double, sparse);
    Volume model = modelOf(std::vector<std::vector<Path>>(10, {rectangle(0, 0, 10, 10)}), 2);
    generateSkins(layer, &model, W, 3, 3, 15);
    generateSparse(layer, &model, W, 3, 3);
    const SliceLayerPart& part = model.layers[std::size_t(layer)].parts[0];
    QCOMPARE(areaMm2(part.skinOutline) + 1, skin + 1);
    QCOMPARE(areaMm2(part.sparseOutline) + 1, sparse + 1);
    QCOMPARE(part.skinParts.size(), skin > 0 ? std::size_t(1) : std::size_t(0));
    QCOMPARE(part.bridgeAngles.size(), part.skinParts.size());
    // Over a full layer below nothing is a bridge; on layer 0 never.
    for (int angle : part.bridgeAngles) QCOMPARE(angle, -1);
  }

  // The strip of a part that holds its first wall but not its second (here a 1 mm wide
  // tongue 20 mm long on a 10 mm square) is filled as skin on every layer.
  void wallGapIsSkinOnEveryLayer_data()
  {
    QTest::addColumn<int>("insetCount");
    QTest::addColumn<double>("skin");
    // Inside the first wall shrunk by 260 the tongue keeps 80 micrometres of its width.
    QTest::newRow("two walls: the gap") << 2 << 0.08 * 20;
    QTest::newRow("one wall: no gap") << 1 << 0.0;
  }

  void wallGapIsSkinOnEveryLayer()
  {
    QFETCH(int, insetCount);
    QFETCH(double, skin);
    const std::vector<Path> shape{{IntPoint(0, 0), IntPoint(10000, 0), IntPoint(10000, 4500), IntPoint(30000, 4500),
                                   IntPoint(30000, 5500), IntPoint(10000, 5500), IntPoint(10000, 10000),
                                   IntPoint(0, 10000)}};
    Volume model = modelOf(std::vector<std::vector<Path>>(3, shape), insetCount);
    // Both counts 0: each layer is compared with itself.
    generateSkins(1, &model, W, 0, 0, 15);
    generateSparse(1, &model, W, 0, 0);
    const SliceLayerPart& part = model.layers[1].parts[0];
    QVERIFY(std::fabs(areaMm2(part.skinOutline) - skin) < 0.05);
    // The sparse region is everything inside the innermost wall, shrunk by half a line.
    const engine::Polygons region = part.insets.back().offset(-W / 2);
    QCOMPARE(areaMm2(part.sparseOutline) + 1, areaMm2(region) + 1);
  }

  // Layer 1 is covered above by the same square shifted along X: the strip it leaves
  // uncovered is up skin. Skin keeps polygons of at least 0.30 mm² (at 0.4 mm lines);
  // the solid region of the sparse computation is dropped under 3 mm².
  void smallRegionsAreDropped_data()
  {
    QTest::addColumn<double>("shift");
    QTest::addColumn<double>("skin");
    QTest::addColumn<double>("sparse");
    QTest::newRow("0.2 mm² sliver: no skin") << 0.224 << 0.0 << 0.0;
    QTest::newRow("2 mm² solid region: skin and sparse") << 0.838 << 0.638 * 8.4 << 70.56;
    QTest::newRow("4.2 mm² solid region: skin only") << 1.1 << 0.9 * 8.4 << 70.56 - 0.5 * 8.4;
  }

  void smallRegionsAreDropped()
  {
    QFETCH(double, shift);
    QFETCH(double, skin);
    QFETCH(double, sparse);
    Volume model =
        modelOf({{rectangle(0, 0, 10, 10)}, {rectangle(0, 0, 10, 10)}, {rectangle(-shift, 0, 10 - shift, 10)}}, 2);
    generateSkins(1, &model, W, 1, 1, 15);
    generateSparse(1, &model, W, 1, 1);
    const SliceLayerPart& part = model.layers[1].parts[0];
    QVERIFY2(std::fabs(areaMm2(part.skinOutline) - skin) < 0.01,
             qPrintable(QString::number(areaMm2(part.skinOutline))));
    if (sparse == 0)
      QVERIFY(std::fabs(areaMm2(part.sparseOutline) - 70.56) < 0.01);
    else
      QVERIFY2(std::fabs(areaMm2(part.sparseOutline) - sparse) < 0.01,
               qPrintable(QString::number(areaMm2(part.sparseOutline))));
  }

  // The direction of a skin part's lines over the islands it rests on: from the centre of
  // the largest to that of the second largest, degrees from the Y axis towards X.
  void bridgeAngles_data()
  {
    QTest::addColumn<std::vector<Path>>("below");
    QTest::addColumn<int>("angle");

    const Path left = rectangle(0, 0, 4, 4), right = rectangle(12, 0, 16, 4);
    QTest::newRow("two pillars along X") << std::vector<Path>{left, right} << 90;
    QTest::newRow("the same, right pillar first") << std::vector<Path>{right, left} << 270;
    QTest::newRow("larger pillar on the right") << std::vector<Path>{left, rectangle(11, 0, 16, 4)} << 270;
    QTest::newRow("two pillars along Y") << std::vector<Path>{rectangle(6, -10, 10, -6), rectangle(6, 10, 10, 14)} << 0;
    QTest::newRow("diagonal") << std::vector<Path>{rectangle(0, -10, 4, -6), rectangle(12, 10, 16, 14)} << 30;
    QTest::newRow("three pillars: the two largest")
        << std::vector<Path>{rectangle(0, 0, 2, 2), rectangle(6, -10, 10, -6), rectangle(6, 10, 10, 14)} << 0;
    QTest::newRow("one pillar") << std::vector<Path>{left} << -1;
    QTest::newRow("nothing below") << std::vector<Path>{rectangle(40, 40, 44, 44)} << -1;
    std::vector<Path> six;
    for (int i = 0; i < 6; ++i) six.push_back(rectangle(i * 2.5, 0, i * 2.5 + 2, 2));
    QTest::newRow("more than five polygons") << six << -1;
  }

  void bridgeAngles()
  {
    QFETCH(std::vector<Path>, below);
    QFETCH(int, angle);
    SliceLayer layer = layerOf(below);
    engine::Polygons skin;
    skin.add(rectangle(-1, -12, 17, 16));
    QCOMPARE(bridgeAngle(skin, &layer), angle);
  }

  void bridgeOverARingAndItsCoreIsZero()
  {
    // A ring around a core: the two outer islands share their centre.
    SliceLayer layer;
    layer.parts.push_back(partOf<SliceLayerPart>({rectangle(0, 0, 10, 10), rectangle(2, 8, 8, 2)}));
    layer.parts.push_back(partOf<SliceLayerPart>({rectangle(4, 4, 6, 6)}));
    engine::Polygons skin;
    skin.add(rectangle(-1, -1, 11, 11));
    QCOMPARE(bridgeAngle(skin, &layer), 0);
  }

  // A slab on two pillars: its first layer is skin resting on both, laid across the gap.
  void bridgeBetweenTwoPillars()
  {
    const std::vector<Path> pillars{rectangle(0, 0, 4, 4), rectangle(12, 0, 16, 4)};
    const std::vector<Path> slab{rectangle(0, 0, 16, 4)};
    Volume model = modelOf({pillars, pillars, pillars, slab, slab, slab}, 2);
    generateSkins(3, &model, W, 2, 2, 15);
    const SliceLayerPart& part = model.layers[3].parts[0];
    QCOMPARE(part.skinParts.size(), std::size_t(1));
    QCOMPARE(part.bridgeAngles, std::vector<int>{90});
  }

  void supportLayersGetInterfaceAndFill()
  {
    DataStorage scene;
    for (int i = 0; i < 6; ++i) {
      scene.supportLayers.emplace_back();
      scene.supportLayers.back().parts.push_back(partOf<SupportLayerPart>({rectangle(0, 0, 10, 10)}));
      generateSupportInsets(&scene.supportLayers.back(), W, 0);
    }
    // Two interface layers at the bottom and the top.
    for (int layer : {0, 3, 5}) {
      generateSupportSkins(layer, &scene, W, 2, 2, 15);
      generateSupportSparse(layer, &scene, W, 2, 2);
    }
    // The only wall is the outline, so the inside is 9.6 mm square.
    const double inside = 9.6 * 9.6;
    QCOMPARE(areaMm2(scene.supportLayers[0].parts[0].skinOutline) + 1, inside + 1);
    QCOMPARE(areaMm2(scene.supportLayers[3].parts[0].skinOutline) + 1, 0.0 + 1);
    QCOMPARE(areaMm2(scene.supportLayers[3].parts[0].sparseOutline) + 1, inside + 1);
    QCOMPARE(areaMm2(scene.supportLayers[5].parts[0].skinOutline) + 1, inside + 1);
    QCOMPARE(scene.supportLayers[5].parts[0].bridgeAngles, std::vector<int>{-1});
  }

  // A part kept without walls prints nothing: it gets no regions, and the layers it is
  // compared with see nothing above or below.
  void partWithoutWallsCoversNothing()
  {
    Volume model = modelOf({{rectangle(0, 0, 10, 10)}, {rectangle(0, 0, 10, 10)}}, 2);
    model.layers[1].parts[0].insets.clear();
    model.layers[1].parts[0].skinOutline.add(rectangle(0, 0, 1, 1));
    generateSkins(1, &model, W, 1, 1, 15);
    generateSparse(1, &model, W, 1, 1);
    QVERIFY(model.layers[1].parts[0].skinOutline.empty());
    QVERIFY(model.layers[1].parts[0].sparseOutline.empty());
    // Layer 0 against itself below (nothing) and layer 1 above: all of it is top skin.
    generateSkins(0, &model, W, 0, 1, 15);
    QCOMPARE(areaMm2(model.layers[0].parts[0].skinOutline) + 1, 70.56 + 1);
  }

  void layerOutsideTheModelIsIgnored()
  {
    Volume model = modelOf({{rectangle(0, 0, 10, 10)}}, 2);
    generateSkins(5, &model, W, 1, 1, 15);
    generateSparse(-1, &model, W, 1, 1);
    QVERIFY(model.layers[0].parts[0].skinOutline.empty());
  }

  // Skins and sparse regions made in one call equal those of the two calls, for every
  // part: two pillars with a hole in one, under a slab that bridges them.
  void oneCallMakesWhatTwoCallsMake_data()
  {
    QTest::addColumn<int>("layer");
    QTest::addColumn<int>("skinLayers");
    QTest::newRow("bottom of the pillars") << 0 << 2;
    QTest::newRow("top of the pillars, under the slab") << 1 << 1;
    QTest::newRow("bridging slab") << 2 << 2;
    QTest::newRow("inside the slab, no solid layers") << 3 << 0;
    QTest::newRow("top of the slab") << 5 << 2;
  }

  void oneCallMakesWhatTwoCallsMake()
  {
    QFETCH(int, layer);
    QFETCH(int, skinLayers);
    const std::vector<Path> pillars = {rectangle(0, 0, 4, 4), rectangle(10, 0, 14, 4)};
    const std::vector<Path> slab = {rectangle(0, 0, 14, 4)};
    Volume separate = modelOf({pillars, pillars, slab, slab, slab, slab}, 2);
    // A hole through the first pillar's lower layers.
    for (int i = 0; i < 2; ++i) {
      SliceLayerPart& pillar = separate.layers[std::size_t(i)].parts[0];
      pillar.outline.add(rectangle(1.5, 1.5, 2.5, 2.5));
      generateInsets(&pillar, W, 2);
    }
    Volume combined = separate;
    generateSkins(layer, &separate, W, skinLayers, skinLayers, 15);
    generateSparse(layer, &separate, W, skinLayers, skinLayers);
    generateSkinsAndSparse(layer, &combined, W, skinLayers, skinLayers, 15);
    const std::vector<SliceLayerPart>& a = separate.layers[std::size_t(layer)].parts;
    const std::vector<SliceLayerPart>& b = combined.layers[std::size_t(layer)].parts;
    QCOMPARE(b.size(), a.size());
    bool anything = false;
    for (std::size_t p = 0; p < a.size(); ++p) {
      QCOMPARE(b[p].skinOutline.paths, a[p].skinOutline.paths);
      QCOMPARE(b[p].sparseOutline.paths, a[p].sparseOutline.paths);
      QCOMPARE(b[p].bridgeAngles, a[p].bridgeAngles);
      QCOMPARE(b[p].skinParts.size(), a[p].skinParts.size());
      anything = anything || !a[p].skinOutline.empty() || !a[p].sparseOutline.empty();
    }
    QVERIFY(anything);
  }
};

TAVIKP_REGISTER_TEST(SkinTest);
#include "SkinTest.moc"
