#include "tests/support/TestSupport.h"
#include "tests/view/SupportPlaneFixtures.h"

#include "engine/SupportEditor.h"
#include "view/VboColoredLayerPlane.h"
#include "view/VboEditPlane.h"

#include <QVector3D>
#include <QVector4D>

#include <memory>
#include <set>
#include <utility>

namespace fx = supportplanefixtures;

namespace {

QVector3D vertexAt(const std::vector<float>& list, int k)
{
  return QVector3D(list[3 * k], list[3 * k + 1], list[3 * k + 2]);
}

QVector4D colourAt(const VboSupportPlane& plane, int vertex)
{
  const float* c = &plane.colors[4 * static_cast<std::size_t>(vertex)];
  return QVector4D(c[0], c[1], c[2], c[3]);
}

// World position of a grid corner, mm.
QVector3D cornerOf(int column, int row, double z)
{
  return QVector3D(static_cast<float>((fx::kOffsetX + column * fx::kCell) / 1000.0),
                   static_cast<float>((fx::kOffsetY + row * fx::kCell) / 1000.0), static_cast<float>(z));
}

const QVector4D kRed(255, 0, 0, 1);
const QVector4D kBlue(0, 0, 255, 1);
const QVector4D kBase(172, 172, 172, 0.5f);

}  // namespace

class VboEditPlaneTest : public QObject {
  Q_OBJECT

private slots:
  // One vertex per corner of the model area, at the plane's height, in column-major order.
  void verticesCoverTheModelArea()
  {
    SupportStorage storage = fx::grid();
    SupportEditor editor;
    editor.setZ(&storage, 4000);
    VboEditPlane plane;
    plane.updateBufferData(storage, editor, 4.0);

    QCOMPARE(plane.gridWidth, fx::kColumns);
    QCOMPARE(plane.gridHeight, fx::kRows);
    QCOMPARE(plane.planeZ, 4.0);
    int expected = 0;
    for (int i = 0; i < fx::kColumns; ++i) {
      for (int j = 0; j < fx::kRows; ++j) {
        const int index = plane.gridVertexIndex[storage.cellIndex(i, j)];
        if (!fx::inModelArea(i, j)) {
          QCOMPARE(index, -1);
          continue;
        }
        QCOMPARE(index, expected++);
        QCOMPARE(vertexAt(plane.vertices, index), cornerOf(i, j, 4.0));
      }
    }
    QCOMPARE(plane.vertexCount, expected);
    QCOMPARE(static_cast<int>(plane.vertices.size()), 3 * expected);
  }

  // Two triangles for each square whose four corners lie in the model area, and only then.
  void trianglesOnlyWhereAllFourCornersAre()
  {
    SupportStorage storage = fx::grid();
    SupportEditor editor;
    VboEditPlane plane;
    plane.updateBufferData(storage, editor, 4.0);

    std::set<std::pair<int, int>> squares;  // low corner of every triangle pair
    QCOMPARE(plane.indexCount % 6, 0);
    QCOMPARE(plane.indexCount, static_cast<int>(plane.indices.size()));
    for (int t = 0; t < plane.indexCount; t += 6) {
      const QVector3D low = vertexAt(plane.vertices, static_cast<int>(plane.indices[t]));
      const int column = qRound((low.x() * 1000 - fx::kOffsetX) / fx::kCell);
      const int row = qRound((low.y() * 1000 - fx::kOffsetY) / fx::kCell);
      // Corners (i, j), (i + 1, j), (i + 1, j + 1) and (i, j), (i + 1, j + 1), (i, j + 1).
      const std::pair<int, int> corners[6] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
      for (int k = 0; k < 6; ++k)
        QCOMPARE(vertexAt(plane.vertices, static_cast<int>(plane.indices[t + k])),
                 cornerOf(column + corners[k].first, row + corners[k].second, 4.0));
      squares.insert({column, row});
    }
    for (int i = 0; i + 1 < fx::kColumns; ++i)
      for (int j = 0; j + 1 < fx::kRows; ++j) {
        const bool full = fx::inModelArea(i, j) && fx::inModelArea(i + 1, j) && fx::inModelArea(i, j + 1) &&
                          fx::inModelArea(i + 1, j + 1);
        QCOMPARE(squares.count({i, j}) == 1, full);
      }
  }

  // The outline closes every polygon: segment k runs from point k to point k + 1, the last
  // back to the first.
  void outlineClosesEveryPolygon()
  {
    SupportStorage storage = fx::grid();
    storage.footprint.paths.push_back({{2, 2}, {4, 2}, {3, 5}});
    storage.footprint.paths.push_back({});  // no points: no segment
    SupportEditor editor;
    VboEditPlane plane;
    plane.updateBufferData(storage, editor, 2.5);

    std::vector<QVector3D> expected;
    for (const ClipperLib::Path& polygon : storage.footprint.paths)
      for (std::size_t k = 0; k < polygon.size(); ++k)
        for (const ClipperLib::IntPoint& p : {polygon[k], polygon[(k + 1) % polygon.size()]})
          expected.push_back(cornerOf(static_cast<int>(p.X), static_cast<int>(p.Y), 2.5));
    QCOMPARE(plane.outlineCount, 14);
    QCOMPARE(plane.outlineCount, static_cast<int>(expected.size()));
    for (int k = 0; k < plane.outlineCount; ++k) QCOMPARE(vertexAt(plane.outline, k), expected[k]);
  }

  // The edit plane's corner colours follow the cell types at the editor's height; the
  // coloured plane is the base colour everywhere whatever the flags.
  void cornerColoursFollowTheCellTypes_data()
  {
    QTest::addColumn<bool>("edit");
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QVector4D>("colour");
    QTest::newRow("overhang on") << true << 4000 << 3 << 2 << kRed;
    QTest::newRow("overhang off") << true << 4000 << 7 << 2 << kBlue;
    QTest::newRow("cell without points") << true << 4000 << 3 << 7 << kBase;
    QTest::newRow("border of the grid") << true << 4000 << 1 << 1 << kRed;
    QTest::newRow("every point below the height") << true << 6000 << 3 << 2 << kBase;
    QTest::newRow("model top off") << true << 2000 << 3 << 2 << kBlue;
    QTest::newRow("coloured plane, overhang on") << false << 4000 << 3 << 2 << kBase;
    QTest::newRow("coloured plane, overhang off") << false << 4000 << 7 << 2 << kBase;
  }

  void cornerColoursFollowTheCellTypes()
  {
    QFETCH(bool, edit);
    QFETCH(int, z);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QVector4D, colour);
    SupportStorage storage = fx::grid();
    SupportEditor editor;
    editor.setZ(&storage, z);
    std::unique_ptr<VboSupportPlane> plane;
    if (edit)
      plane = std::make_unique<VboEditPlane>();
    else
      plane = std::make_unique<VboColoredLayerPlane>();
    plane->updateBufferData(storage, editor, z / 1000.0);
    QCOMPARE(static_cast<int>(plane->colors.size()), 4 * plane->vertexCount);
    QCOMPARE(colourAt(*plane, plane->gridVertexIndex[storage.cellIndex(column, row)]), colour);
  }

  // A vertical line from every enabled point down to the point below it or the plate, at
  // the cell's corner; a stroke of the brush changes them after updateColorData.
  void supportLinesFollowTheEnabledPoints_data()
  {
    QTest::addColumn<QString>("stroke");  // "", "disable" or "enable" at cell (3, 2), radius 0
    QTest::addColumn<int>("overhangLines");
    QTest::newRow("as built") << "" << 5 * 6;
    QTest::newRow("after disabling one") << "disable" << 5 * 6 - 1;
    QTest::newRow("after enabling all") << "enable all" << 10 * 6;
  }

  void supportLinesFollowTheEnabledPoints()
  {
    QFETCH(QString, stroke);
    QFETCH(int, overhangLines);
    SupportStorage storage = fx::grid();
    SupportEditor editor;
    editor.setZ(&storage, 4000);
    VboEditPlane plane;
    plane.updateBufferData(storage, editor, 4.0);
    const double x = (fx::kOffsetX + 3.5 * fx::kCell) / 1000.0;
    const double y = (fx::kOffsetY + 2.5 * fx::kCell) / 1000.0;
    if (stroke == "disable") {
      editor.Disable(x, y);
    } else if (stroke == "enable all") {
      editor.setRadius(20);
      editor.Enable(x, y);
    }
    plane.updateColorData(storage, editor, 0.0);

    int plateLines = 0;
    int overhangs = 0;
    QCOMPARE(plane.supportLineCount % 2, 0);
    QCOMPARE(static_cast<int>(plane.supportLines.size()), 3 * plane.supportLineCount);
    for (int k = 0; k < plane.supportLineCount; k += 2) {
      const QVector3D top = vertexAt(plane.supportLines, k);
      const QVector3D bottom = vertexAt(plane.supportLines, k + 1);
      QCOMPARE(top.toVector2D(), bottom.toVector2D());
      const int column = qRound((top.x() * 1000 - fx::kOffsetX) / fx::kCell);
      const int row = qRound((top.y() * 1000 - fx::kOffsetY) / fx::kCell);
      QVERIFY(fx::holdsPoints(column, row));
      if (qFuzzyIsNull(top.z())) {
        QCOMPARE(bottom.z(), 0.0f);  // the plate point: down to the plate
        ++plateLines;
      } else {
        QCOMPARE(top.z(), 5.0f);  // the overhang: down to the model top below it
        QCOMPARE(bottom.z(), 3.0f);
        ++overhangs;
      }
    }
    QCOMPARE(plateLines, 10 * 6);
    QCOMPARE(overhangs, overhangLines);
    if (stroke == "disable") QCOMPARE(colourAt(plane, plane.gridVertexIndex[storage.cellIndex(3, 2)]), kBlue);
  }

  // After deleting every support and setting the height again, no line is left and every
  // cell with a point to change is blue.
  void deletingLeavesNoLines()
  {
    SupportStorage storage = fx::grid();
    SupportEditor editor;
    editor.setZ(&storage, 4000);
    editor.deleteAllsupports();
    editor.setZ(&storage, 4000);
    VboEditPlane plane;
    plane.updateBufferData(storage, editor, 4.0);
    QCOMPARE(plane.supportLineCount, 0);
    for (int i = 1; i <= 10; ++i)
      for (int j = 1; j <= 6; ++j) QCOMPARE(colourAt(plane, plane.gridVertexIndex[storage.cellIndex(i, j)]), kBlue);
  }

  // A grid without cells gives an empty plane, and rebuilding drops what was there.
  void emptyGridGivesAnEmptyPlane()
  {
    SupportStorage storage = fx::grid();
    SupportEditor editor;
    VboEditPlane plane;
    plane.updateBufferData(storage, editor, 4.0);
    QVERIFY(plane.vertexCount > 0);
    SupportStorage empty;
    plane.updateBufferData(empty, editor, 1.0);
    QCOMPARE(plane.vertexCount, 0);
    QCOMPARE(plane.indexCount, 0);
    QCOMPARE(plane.outlineCount, 0);
    QCOMPARE(plane.supportLineCount, 0);
    QVERIFY(plane.gridVertexIndex.empty());
  }
};

TAVIKP_REGISTER_TEST(VboEditPlaneTest);
#include "VboEditPlaneTest.moc"
