#include "tests/support/TestSupport.h"

#include "engine/SlicerLayer.h"

#include <algorithm>
#include <random>

using ClipperLib::IntPoint;
using ClipperLib::Path;

namespace {

std::int64_t loopLength(const Path& path)
{
  std::int64_t length = 0;
  for (std::size_t k = 0; k < path.size(); ++k)
    length += engine::truncatedSqrt(engine::squaredDistance(path[k == 0 ? path.size() - 1 : k - 1], path[k]));
  return length;
}

// The gap passes as plainly as they can be written: every pair looked at on every step.

void referenceJoinNearEnds(std::vector<Path>& open, engine::Polygons& closed)
{
  for (std::size_t i = 0; i < open.size(); ++i) {
    if (open[i].empty()) continue;
    for (std::size_t j = 0; j < open.size(); ++j) {
      if (open[j].empty() || engine::squaredDistance(open[i].back(), open[j].front()) > 399) continue;
      if (i == j) {
        closed.add(open[i]);
        open[i].clear();
        break;
      }
      open[i].insert(open[i].end(), open[j].begin(), open[j].end());
      open[j].clear();
    }
  }
}

void referenceCloseSmallestGaps(std::vector<Path>& open, engine::Polygons& closed)
{
  while (true) {
    std::int64_t best = 100000000;
    std::size_t bestI = 0, bestJ = 0;
    bool reversed = false, found = false;
    for (std::size_t i = 0; i < open.size(); ++i) {
      if (open[i].empty()) continue;
      for (std::size_t j = 0; j < open.size(); ++j) {
        if (open[j].empty()) continue;
        std::int64_t gap = engine::squaredDistance(open[i].back(), open[j].front());
        if (gap < best) {
          best = gap, bestI = i, bestJ = j, reversed = false, found = true;
        }
        if (i == j) continue;
        gap = engine::squaredDistance(open[i].back(), open[j].back());
        if (gap < best) {
          best = gap, bestI = i, bestJ = j, reversed = true, found = true;
        }
      }
    }
    if (!found) return;
    Path& a = open[bestI];
    Path& b = open[bestJ];
    if (bestI == bestJ) {
      closed.add(a);
      a.clear();
    } else if (!reversed) {
      a.insert(a.end(), b.begin(), b.end());
      b.clear();
    } else if (loopLength(a) > loopLength(b)) {
      a.insert(a.end(), b.rbegin(), b.rend());
      b.clear();
    } else {
      b.insert(b.end(), a.rbegin(), a.rend());
      a.clear();
    }
  }
}

// The cuts of `count` loose triangles with the plane z = 0: one two-point polyline each,
// in the order the triangles were made. Corners lie within `size` micrometres of a centre
// somewhere in a square of `spread` micrometres, rounded to multiples of `snap` (a coarse
// snap makes many equal gaps and shared points, where only the tie rules decide).
std::vector<Path> looseTriangles(unsigned seed, int count, int spread, int size, int snap)
{
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> centre(0, spread), corner(-size, size), height(-size, size);
  const auto snapped = [snap](std::int64_t v) { return v / snap * snap; };
  std::vector<Path> cuts;
  while (static_cast<int>(cuts.size()) < count) {
    const int cx = centre(random), cy = centre(random);
    std::int64_t x[3], y[3], z[3];
    for (int k = 0; k < 3; ++k) {
      x[k] = cx + corner(random);
      y[k] = cy + corner(random);
      z[k] = height(random);
    }
    Path cut;
    for (int k = 0; k < 3; ++k) {
      const int m = (k + 1) % 3;
      if ((z[k] < 0) == (z[m] < 0) || z[k] == z[m]) continue;
      cut.emplace_back(snapped(x[k] + (0 - z[k]) * (x[m] - x[k]) / (z[m] - z[k])),
                       snapped(y[k] + (0 - z[k]) * (y[m] - y[k]) / (z[m] - z[k])));
    }
    if (cut.size() == 2) cuts.push_back(cut);
  }
  return cuts;
}

// The outline of a 20 mm cube's section, counter-clockwise from (x, y), cut into `pieces`
// runs of points along its edges; the ends of the runs are pulled apart by gaps of 5 to
// 40 micrometres or of 1 to 12 millimetres, every third run is turned round, and the runs
// are shuffled.
std::vector<Path> cubeWithGaps(unsigned seed, int pieces, std::int64_t x, std::int64_t y)
{
  std::mt19937 random(seed);
  Path outline;
  const std::int64_t side = 20000;
  const IntPoint corners[4] = {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
  const int perEdge = 4 * pieces;
  for (int c = 0; c < 4; ++c) {
    const IntPoint a = corners[c], b = corners[(c + 1) % 4];
    for (int k = 0; k < perEdge; ++k)
      outline.emplace_back(a.X + (b.X - a.X) * k / perEdge, a.Y + (b.Y - a.Y) * k / perEdge);
  }
  std::uniform_int_distribution<int> smallGap(5, 40), largeGap(1000, 12000), kind(0, 2);
  std::vector<Path> runs;
  const std::size_t perPiece = outline.size() / static_cast<std::size_t>(pieces);
  for (int p = 0; p < pieces; ++p) {
    Path run(outline.begin() + static_cast<std::ptrdiff_t>(p * perPiece),
             outline.begin() + static_cast<std::ptrdiff_t>(std::min(outline.size(), (p + 1) * perPiece + 1)));
    if (p == pieces - 1) run.push_back(outline.front());
    // Shorten the run's end towards its previous point, leaving the gap open.
    const int gap = kind(random) == 0 ? largeGap(random) : smallGap(random);
    IntPoint& end = run.back();
    const IntPoint& before = run[run.size() - 2];
    const std::int64_t length = engine::truncatedSqrt(engine::squaredDistance(before, end));
    if (length > gap) {
      end.X -= (end.X - before.X) * gap / length;
      end.Y -= (end.Y - before.Y) * gap / length;
    }
    if (p % 3 == 2) std::reverse(run.begin(), run.end());
    runs.push_back(run);
  }
  std::shuffle(runs.begin(), runs.end(), random);
  return runs;
}

// Chains of short runs whose ends mostly stay under 20 micrometres apart, every other
// chain closing on itself: work for the joining of near ends. The runs are shuffled, or
// stored chain by chain with each chain's first run first and the others backwards, so
// that a run's successor has a lower index than the run itself.
std::vector<Path> nearChains(unsigned seed, int chains, int runsPerChain, bool backwards)
{
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> start(0, 30000), step(-3000, 3000), jitter(-15, 15);
  std::vector<Path> runs;
  for (int c = 0; c < chains; ++c) {
    const std::size_t chainStart = runs.size();
    IntPoint at(start(random), start(random));
    const IntPoint first = at;
    for (int r = 0; r < runsPerChain; ++r) {
      Path run{IntPoint(at.X + jitter(random), at.Y + jitter(random))};
      at = IntPoint(at.X + step(random), at.Y + step(random));
      run.push_back(at);
      if (r == runsPerChain - 1 && c % 2 == 0) run.back() = IntPoint(first.X + 10, first.Y + 14);
      runs.push_back(run);
    }
    if (backwards) std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(chainStart) + 1, runs.end());
  }
  if (!backwards) std::shuffle(runs.begin(), runs.end(), random);
  return runs;
}

std::vector<Path> fixture(const QString& kind, unsigned seed)
{
  if (kind == "loose triangles, sparse") return looseTriangles(seed, 300, 200000, 3000, 1);
  if (kind == "loose triangles, dense") return looseTriangles(seed, 300, 8000, 2000, 1);
  if (kind == "loose triangles, on a 0.5 mm lattice") return looseTriangles(seed, 300, 10000, 3000, 500);
  if (kind == "cube with gaps") return cubeWithGaps(seed, 40, 0, 0);
  if (kind == "two cubes with gaps") {
    std::vector<Path> runs = cubeWithGaps(seed, 30, 0, 0);
    const std::vector<Path> second = cubeWithGaps(seed + 1, 30, 25000, 3000);
    runs.insert(runs.end(), second.begin(), second.end());
    return runs;
  }
  if (kind == "chains with near ends, stored backwards") return nearChains(seed, 30, 8, true);
  if (kind == "long chains with near ends, stored backwards") return nearChains(seed, 3, 120, true);
  if (kind == "long chains with near ends") return nearChains(seed, 3, 120, false);
  return nearChains(seed, 30, 8, false);
}

}  // namespace

// The gap passes find their partners through a grid of end points; they must close
// exactly what comparing every pair closes, in the same order.
class SlicerLayerGapsTest : public QObject {
  Q_OBJECT

private slots:
  void passesMatchThePairwiseSearch_data();
  void passesMatchThePairwiseSearch();
};

void SlicerLayerGapsTest::passesMatchThePairwiseSearch_data()
{
  QTest::addColumn<QString>("kind");
  QTest::addColumn<unsigned>("seed");
  const QStringList kinds = {"loose triangles, sparse",
                             "loose triangles, dense",
                             "loose triangles, on a 0.5 mm lattice",
                             "cube with gaps",
                             "two cubes with gaps",
                             "chains with near ends",
                             "chains with near ends, stored backwards",
                             "long chains with near ends",
                             "long chains with near ends, stored backwards"};
  for (const QString& kind : kinds) {
    for (unsigned seed : {1u, 2u, 3u}) QTest::addRow("%s, seed %u", qPrintable(kind), seed) << kind << seed;
  }
}

void SlicerLayerGapsTest::passesMatchThePairwiseSearch()
{
  QFETCH(QString, kind);
  QFETCH(unsigned, seed);
  const std::vector<Path> input = fixture(kind, seed);

  std::vector<Path> open = input, expectedOpen = input;
  engine::Polygons closed, expectedClosed;
  SlicerLayer::joinNearEnds(open, closed);
  referenceJoinNearEnds(expectedOpen, expectedClosed);
  QCOMPARE(open, expectedOpen);
  QCOMPARE(closed.paths, expectedClosed.paths);

  SlicerLayer::closeSmallestGaps(open, closed);
  referenceCloseSmallestGaps(expectedOpen, expectedClosed);
  QCOMPARE(open, expectedOpen);
  QCOMPARE(closed.paths, expectedClosed.paths);

  // The fixture gave the passes something to do.
  QVERIFY(expectedClosed.size() > 0);
  QVERIFY(std::count_if(expectedOpen.begin(), expectedOpen.end(), [](const Path& p) { return p.empty(); }) > 0);

  // The smallest gaps alone, on ends that the joining has not tidied up.
  open = expectedOpen = input;
  closed.clear();
  expectedClosed.clear();
  SlicerLayer::closeSmallestGaps(open, closed);
  referenceCloseSmallestGaps(expectedOpen, expectedClosed);
  QCOMPARE(open, expectedOpen);
  QCOMPARE(closed.paths, expectedClosed.paths);
}

TAVIKP_REGISTER_TEST(SlicerLayerGapsTest);
#include "SlicerLayerGapsTest.moc"
