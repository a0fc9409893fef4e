#include "tests/support/TestSupport.h"
#include "tests/support/ScopedThreads.h"

#include "model/LoaderThreads.h"
#include "model/MeshTopology.h"
#include "model/ModelIO.h"
#include "model/Volume.h"
#include "tests/model/MeshFileFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <omp.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <cmath>
#include <cstring>

using modeltest::fixture;
using modeltest::readFile;
using modeltest::writeFile;

using tavikp::test::manyThreads;
using tavikp::test::ScopedThreads;

namespace {

// The corners of an STL file, three per triangle in file order, as the readers take them.
std::vector<FPoint3> stlCorners(const QByteArray& data, bool binary)
{
  std::vector<FPoint3> corners;
  if (binary) {
    quint32 count;
    std::memcpy(&count, data.constData() + 80, 4);
    for (quint32 i = 0; i < count; ++i) {
      for (int c = 0; c < 3; ++c) {
        float p[3];
        std::memcpy(p, data.constData() + 84 + 50 * i + 12 + 12 * c, 12);
        corners.emplace_back(p[0], p[1], p[2]);
      }
    }
  } else {
    for (QByteArray line : data.split('\n')) {
      line = line.simplified();
      if (!line.startsWith("vertex ")) continue;
      const QList<QByteArray> words = line.split(' ');
      corners.emplace_back(words[1].toDouble(), words[2].toDouble(), words[3].toDouble());
    }
    corners.resize(corners.size() / 3 * 3);
  }
  return corners;
}

// The model the readers must give: every corner welded one by one, the neighbours found
// face by face, turned outward when closed and inward.
Volume weldedOneByOne(const std::vector<FPoint3>& corners)
{
  Volume volume;
  VertexCellMap cells;
  for (std::size_t c = 0; c + 2 < corners.size(); c += 3)
    MeshTopology::addFace(corners[c], corners[c + 1], corners[c + 2], &volume, cells);
  MeshTopology::updateFaceTouching(&volume);
  if (!MeshTopology::hasHole(&volume) && MeshTopology::calcVolume(&volume) < 0) MeshTopology::flipFaceNormal(&volume);
  return volume;
}

// The first difference between two models' vertices and faces, or empty.
QString difference(const Volume& a, const Volume& b)
{
  if (a.vertices.size() != b.vertices.size())
    return QString("%1 vertices against %2").arg(a.vertices.size()).arg(b.vertices.size());
  if (a.faces.size() != b.faces.size()) return QString("%1 faces against %2").arg(a.faces.size()).arg(b.faces.size());
  for (std::size_t v = 0; v < a.vertices.size(); ++v) {
    const VolumeVertex& x = a.vertices[v];
    const VolumeVertex& y = b.vertices[v];
    if (x.loadedPos != y.loadedPos || x.worldPos.x != y.worldPos.x || x.worldPos.y != y.worldPos.y ||
        x.worldPos.z != y.worldPos.z)
      return QString("vertex %1").arg(v);
  }
  if (a.vertexFaceStart != b.vertexFaceStart || a.vertexFaceList != b.vertexFaceList)
    return QString("the vertices' face lists");
  for (std::size_t f = 0; f < a.faces.size(); ++f) {
    if (!std::equal(a.faces[f].vertexIdx, a.faces[f].vertexIdx + 3, b.faces[f].vertexIdx) ||
        !std::equal(a.faces[f].neighborIdx, a.faces[f].neighborIdx + 3, b.faces[f].neighborIdx))
      return QString("face %1").arg(f);
  }
  return QString();
}

// A rippled sheet of n x n points made into triangles whose corners are written with
// small offsets: some welded (within 0.03 micrometres), some not, many on the borders of
// the 30-micrometre weld cells; in every row a triangle whose corners weld together; a fin
// of three faces on one edge, and a last triangle whose corners weld together. Large
// enough to be read in several blocks.
std::vector<FPoint3> awkwardCorners(int n)
{
  std::vector<FPoint3> corners;
  const auto point = [](int i, int j, int use) {
    // Offsets of -20 to +20 nanometres: two uses of one point are 0 to 40 nm apart.
    const double jitter = ((i * 7 + j * 13 + use * 5) % 5 - 2) * 0.00001;
    return FPoint3(i * 0.03 + 0.015 + jitter, j * 0.51 - 3.0, 0.2 * std::sin(i * 0.7) * std::cos(j * 0.3));
  };
  for (int i = 0; i + 1 < n; ++i) {
    for (int j = 0; j + 1 < n; ++j) {
      for (const FPoint3& p : {point(i, j, 0), point(i + 1, j, 1), point(i + 1, j + 1, 2)}) corners.push_back(p);
      for (const FPoint3& p : {point(i, j, 3), point(i + 1, j + 1, 4), point(i, j + 1, 5)}) corners.push_back(p);
    }
    for (const FPoint3& p : {point(i, 0, 0), point(i + 1, 1, 1), point(i, 0, 2)}) corners.push_back(p);
  }
  const FPoint3 a(1, 1, 0), b(1, 2, 0);
  for (const FPoint3& tip : {FPoint3(2, 1.5, 0), FPoint3(1, 1.5, 1), FPoint3(0.2, 1.5, 0.3)}) {
    corners.push_back(a);
    corners.push_back(b);
    corners.push_back(tip);
  }
  for (const FPoint3& p : {FPoint3(5, 5, 5), FPoint3(5.00001, 5, 5), FPoint3(6, 5, 5)}) corners.push_back(p);
  return corners;
}

QByteArray binaryStl(const std::vector<FPoint3>& corners)
{
  QByteArray data(80, '\0');
  const quint32 count = static_cast<quint32>(corners.size() / 3);
  data.append(reinterpret_cast<const char*>(&count), 4);
  for (std::size_t c = 0; c < corners.size(); c += 3) {
    data.append(QByteArray(12, '\0'));
    for (int k = 0; k < 3; ++k) {
      const float p[3] = {static_cast<float>(corners[c + k].x), static_cast<float>(corners[c + k].y),
                          static_cast<float>(corners[c + k].z)};
      data.append(reinterpret_cast<const char*>(p), 12);
    }
    data.append(QByteArray(2, '\0'));
  }
  return data;
}

QByteArray asciiStl(const std::vector<FPoint3>& corners, const QByteArray& lineEnd)
{
  QByteArray text = "solid awkward" + lineEnd;
  for (std::size_t c = 0; c < corners.size(); c += 3) {
    text += "  facet normal 0 0 0" + lineEnd + "    outer loop" + lineEnd;
    for (int k = 0; k < 3; ++k) {
      const FPoint3& p = corners[c + k];
      text += "      vertex " + QByteArray::number(p.x, 'g', 17) + ' ' + QByteArray::number(p.y, 'g', 17) + ' ' +
              QByteArray::number(p.z, 'g', 17) + lineEnd;
    }
    text += "    endloop" + lineEnd + "  endfacet" + lineEnd;
  }
  return text + "endsolid awkward" + lineEnd;
}

// A sheet of n x n vertices over [0, 0.2 (n - 1)] in x and y at height 2 with a slight
// ripple, faces turned upwards, bound to its view. With signedZeros, the first vertex of
// the x = 0 column stands a little off it and the second at -0, the others at +0, so that
// only a box found in order takes the first of the equal minima, -0. Built apart from
// any reader, on the current threads.
void makeRippledSheet(Volume& sheet, int n, bool signedZeros)
{
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      VolumeVertex vertex;
      double x = i * 0.2;
      if (signedZeros && i == 0) x = j == 0 ? 0.1 : j == 1 ? -0.0 : 0.0;
      const double y = j * 0.2;
      vertex.loadedPos = FPoint3(x, y, 2.0 + 0.01 * std::sin(i * 0.37) * std::cos(j * 0.23));
      vertex.worldPos = MeshTopology::weldMicrometres(vertex.loadedPos);
      sheet.vertices.push_back(vertex);
    }
  }
  for (int j = 0; j + 1 < n; ++j) {
    for (int i = 0; i + 1 < n; ++i) {
      const int v = j * n + i;
      for (const std::array<int, 3>& corners :
           {std::array<int, 3>{v, v + 1, v + n + 1}, std::array<int, 3>{v, v + n + 1, v + n}}) {
        VolumeFace face;
        std::copy(corners.begin(), corners.end(), face.vertexIdx);
        sheet.faces.push_back(face);
      }
    }
  }
  sheet.init();
}

// Every measure of a model that is taken between loading and slicing, each number written
// exactly (hexadecimal, sign of zero included).
QString measures(Volume& volume)
{
  QString text;
  const auto add = [&](const char* name, double value) { text += QString::asprintf("%s=%a ", name, value); };
  const FPoint3 lo = volume.minF(), hi = volume.maxF();
  for (const auto& [name, value] : {std::pair<const char*, double>{"minF.x", lo.x},
                                    {"minF.y", lo.y},
                                    {"minF.z", lo.z},
                                    {"maxF.x", hi.x},
                                    {"maxF.y", hi.y},
                                    {"maxF.z", hi.z}})
    add(name, value);
  const Point3 low = volume.min(), high = volume.max();
  text += QString("min=%1,%2,%3 max=%4,%5,%6 ").arg(low.x).arg(low.y).arg(low.z).arg(high.x).arg(high.y).arg(high.z);
  for (int axis = 0; axis < 3; ++axis) {
    add("centre", volume.vbo.boxCenter[axis]);
    add("minReal", volume.vbo.minReal[axis]);
    add("maxReal", volume.vbo.maxReal[axis]);
  }
  add("volume", MeshTopology::calcVolume(&volume));
  return text;
}

}  // namespace

class MeshReadingThreadsTest : public QObject {
  Q_OBJECT

private slots:
  void readsTheSameModelOnOneThreadAndOnMany_data();
  void readsTheSameModelOnOneThreadAndOnMany();
  void refusesTheFirstBadCornerInFileOrder_data();
  void refusesTheFirstBadCornerInFileOrder();
  void runsEveryShareOnceWhicheverThreadTakesIt_data();
  void runsEveryShareOnceWhicheverThreadTakesIt();
  void throwsAShareFailureOnTheCallingThread();
  void runsAShareOnEveryThreadAtOnce_data();
  void runsAShareOnEveryThreadAtOnce();
  void foldsEveryShareOnManyThreadsAsOnOne_data();
  void foldsEveryShareOnManyThreadsAsOnOne();
  void measuresAModelTheSameOnOneThreadAndOnMany_data();
  void measuresAModelTheSameOnOneThreadAndOnMany();
  void roundsLargeTablesToWholeLargePages_data();
  void roundsLargeTablesToWholeLargePages();
  void handsAFreedLargeBlockBackWhileKept_data();
  void handsAFreedLargeBlockBackWhileKept();
  void readsTheSameModelWhileBlocksAreKept();

private:
  QTemporaryDir temp;
};

void MeshReadingThreadsTest::readsTheSameModelOnOneThreadAndOnMany_data()
{
  QTest::addColumn<QString>("path");
  QTest::addColumn<int>("stl");      // 0 not STL, 1 ASCII STL, 2 binary STL
  QTest::addColumn<int>("threads");  // of the run compared with the one-thread run

  // Odd thread counts leave the shares of the weld and the ranges of corners uneven.
  QList<QPair<QString, int>> files;
  for (const char* name : {"box_20x10x4.stl", "cube_ascii.stl", "cube_binary.stl", "cube_open.stl", "two_cubes.stl"}) {
    const QByteArray data = readFile(fixture(name));
    files.append({fixture(name), data.startsWith("solid") ? 1 : 2});
  }
  for (const char* name : {"cube_ascii.ply", "cube_binary.ply", "cube_quads.obj", "three_objects.amf"})
    files.append({fixture(name), 0});

  // The large sheet has blocks of more corners than one thread welds alone.
  const std::vector<FPoint3> corners = awkwardCorners(30);
  const std::vector<FPoint3> manyCorners = awkwardCorners(160);
  const QList<QPair<QString, QByteArray>> generated = {
      {"awkward_binary.stl", binaryStl(corners)},
      {"awkward_ascii.stl", asciiStl(corners, "\n")},
      {"awkward_crlf.stl", asciiStl(corners, "\r\n")},
      {"large_awkward_binary.stl", binaryStl(manyCorners)},
      {"large_awkward_ascii.stl", asciiStl(manyCorners, "\n")},
  };
  for (const auto& file : generated) {
    const QString path = temp.filePath(file.first);
    QVERIFY(writeFile(path, file.second));
    files.append({path, file.first.contains("binary") ? 2 : 1});
  }

  const BenchModel bench = benchModel();
  if (bench.kind != BenchModel::None) files.append({bench.path, 2});

  for (const auto& file : files) {
    for (const int threads : {2, 7, manyThreads()}) {
      const QString name = QFileInfo(file.first).fileName();
      QTest::addRow("%s, %d threads", qPrintable(name), threads) << file.first << file.second << threads;
    }
  }
}

void MeshReadingThreadsTest::readsTheSameModelOnOneThreadAndOnMany()
{
  QFETCH(QString, path);
  QFETCH(int, stl);
  QFETCH(int, threads);
  const auto load = [&](int threadCount, std::vector<Volume>& volumes) {
    const ScopedThreads scoped(threadCount);
    ModelIO reader;
    return reader.loadModel(path.toUtf8().constData(), volumes);
  };
  std::vector<Volume> one;
  std::vector<Volume> many;
  QVERIFY(load(1, one));
  QVERIFY(load(threads, many));
  QCOMPARE(many.size(), one.size());
  for (std::size_t k = 0; k < one.size(); ++k) QCOMPARE(difference(many[k], one[k]), QString());

  if (stl != 0) {
    const Volume reference = weldedOneByOne(stlCorners(readFile(path), stl == 2));
    QVERIFY(!reference.faces.empty());
    QCOMPARE(difference(many.front(), reference), QString());
  }
}

void MeshReadingThreadsTest::refusesTheFirstBadCornerInFileOrder_data()
{
  QTest::addColumn<bool>("binary");
  QTest::addColumn<int>("threads");
  for (const int threads : {1, 2, 7, manyThreads()}) {
    QTest::addRow("binary STL, %d threads", threads) << true << threads;
    QTest::addRow("ASCII STL, %d threads", threads) << false << threads;
  }
}

void MeshReadingThreadsTest::refusesTheFirstBadCornerInFileOrder()
{
  QFETCH(bool, binary);
  QFETCH(int, threads);
  // Two corners beyond a kilometre, in different pieces of the file; the later one lies in
  // a piece that a thread may well finish first.
  std::vector<FPoint3> corners = awkwardCorners(160);
  corners[corners.size() * 2 / 5].x = 3.0e6;
  corners[corners.size() / 5 * 4].x = 5.0e6;
  const QString path = temp.filePath(binary ? "far_binary.stl" : "far_ascii.stl");
  QVERIFY(writeFile(path, binary ? binaryStl(corners) : asciiStl(corners, "\n")));
  const ScopedThreads scoped(threads);
  std::vector<Volume> volumes;
  ModelIO reader;
  QVERIFY(!reader.loadModel(path.toUtf8().constData(), volumes));
  QVERIFY(volumes.empty());
  QVERIFY2(reader.errorString().contains("(3e+06,"), qPrintable(reader.errorString()));
}

void MeshReadingThreadsTest::runsEveryShareOnceWhicheverThreadTakesIt_data()
{
  QTest::addColumn<int>("shares");
  QTest::newRow("one share") << 1;
  QTest::newRow("two shares") << 2;
  QTest::newRow("seven shares") << 7;
  QTest::newRow("sixteen shares") << 16;
}

void MeshReadingThreadsTest::runsEveryShareOnceWhicheverThreadTakesIt()
{
  QFETCH(int, shares);
  // Many short steps one after another, with slow shares here and there, as a reader runs
  // them: a helper still finishing one step or not yet awake must neither run a share twice
  // nor let a step end before its last share has.
  for (int step = 0; step < 200; ++step) {
    std::vector<std::atomic<int>> runs(static_cast<std::size_t>(shares));
    std::atomic<int> finished{0};
    std::atomic<bool> wrongCount{false};
    LoaderThreads::run(static_cast<std::size_t>(shares), [&](std::size_t share, std::size_t count) {
      if (count != static_cast<std::size_t>(shares)) wrongCount = true;
      if ((share + static_cast<std::size_t>(step)) % 5 == 0)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      ++runs[share];
      ++finished;
    });
    QCOMPARE(finished.load(), shares);
    QVERIFY(!wrongCount);
    for (int k = 0; k < shares; ++k) QCOMPARE(runs[static_cast<std::size_t>(k)].load(), 1);
  }
}

void MeshReadingThreadsTest::throwsAShareFailureOnTheCallingThread()
{
  const ScopedThreads scoped(4);
  std::atomic<int> finished{0};
  bool thrown = false;
  try {
    LoaderThreads::run(4, [&](std::size_t share, std::size_t) {
      if (share == 2) throw std::runtime_error("share 2 failed");
      ++finished;
    });
  } catch (const std::runtime_error& failure) {
    thrown = QString(failure.what()) == "share 2 failed";
  }
  QVERIFY(thrown);
  QCOMPARE(finished.load(), 3);
  // The helpers serve the next step as before.
  std::atomic<int> next{0};
  LoaderThreads::run(4, [&](std::size_t, std::size_t) { ++next; });
  QCOMPARE(next.load(), 4);
}

void MeshReadingThreadsTest::runsAShareOnEveryThreadAtOnce_data()
{
  QTest::addColumn<int>("threads");
  QTest::addColumn<int>("idleMs");  // between a first step and the checked one
  // In ascending order, so that later rows start helpers beyond those started before. After
  // a pause the helpers have given up waiting for the next step and sleep: the step must
  // wake every one of them.
  QTest::newRow("two threads") << 2 << 0;
  QTest::newRow("two threads woken from sleep") << 2 << 20;
  QTest::newRow("five threads") << 5 << 0;
  QTest::newRow("five threads woken from sleep") << 5 << 20;
  QTest::newRow("as many as cores") << manyThreads() << 0;
  QTest::newRow("as many as cores woken from sleep") << manyThreads() << 20;
  QTest::newRow("more than cores") << manyThreads() + 3 << 0;
  QTest::newRow("more than cores woken from sleep") << manyThreads() + 3 << 20;
}

void MeshReadingThreadsTest::runsAShareOnEveryThreadAtOnce()
{
  QFETCH(int, threads);
  QFETCH(int, idleMs);
  const ScopedThreads scoped(threads);
  if (idleMs > 0) {
    LoaderThreads::run(static_cast<std::size_t>(threads), [](std::size_t, std::size_t) {});
    std::this_thread::sleep_for(std::chrono::milliseconds(idleMs));
  }
  // Every share waits until all of them have begun, which only happens when the caller and
  // every helper it asked for hold one each: a helper that was never started leaves the
  // step waiting until the deadline.
  std::atomic<int> begun{0};
  std::atomic<int> metAll{0};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  LoaderThreads::run(static_cast<std::size_t>(threads), [&](std::size_t, std::size_t) {
    ++begun;
    while (begun.load() < threads && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    if (begun.load() == threads) ++metAll;
  });
  QCOMPARE(metAll.load(), threads);
}

void MeshReadingThreadsTest::foldsEveryShareOnManyThreadsAsOnOne_data()
{
  QTest::addColumn<int>("threads");
  QTest::addColumn<bool>("any");  // the fold asks whether any item is marked, else whether none is
  for (const int threads : {4, 8}) {
    QTest::addRow("any marked, %d threads", threads) << threads << true;
    QTest::addRow("none marked, %d threads", threads) << threads << false;
  }
}

void MeshReadingThreadsTest::foldsEveryShareOnManyThreadsAsOnOne()
{
  QFETCH(int, threads);
  QFETCH(bool, any);
  const ScopedThreads scoped(threads);
  // A yes-or-no fold, as the open-edge search and the placement check run it: shares of a
  // few items each end at about the same time, so their results are stored side by side at
  // once. One item is marked, so one share's result decides the whole fold, and a result
  // lost in storing changes it.
  const std::size_t count = 3 * LoaderThreads::sharesFor(std::size_t(1), 1);
  int differing = 0;
  for (std::size_t round = 0; round < 4000; ++round) {
    const std::size_t marked = round % count;
    const auto fold = [&](bool result, std::size_t first, std::size_t end) {
      for (std::size_t i = first; i < end; ++i) result = any ? result || i == marked : result && i != marked;
      return result;
    };
    const auto join = [&](bool a, bool b) { return any ? a || b : a && b; };
    if (LoaderThreads::foldInOrder(count, 1, !any, fold, join) != fold(!any, 0, count)) ++differing;
  }
  QCOMPARE(differing, 0);
}

void MeshReadingThreadsTest::measuresAModelTheSameOnOneThreadAndOnMany_data()
{
  QTest::addColumn<bool>("signedZeros");
  QTest::addColumn<bool>("placed");  // rotated and scaled on the plate
  QTest::addColumn<int>("threads");
  for (const int threads : {2, 7, manyThreads()}) {
    QTest::addRow("sheet, %d threads", threads) << false << false << threads;
    QTest::addRow("sheet with signed zeros, %d threads", threads) << true << false << threads;
    QTest::addRow("rotated and scaled sheet, %d threads", threads) << false << true << threads;
  }
}

void MeshReadingThreadsTest::measuresAModelTheSameOnOneThreadAndOnMany()
{
  QFETCH(bool, signedZeros);
  QFETCH(bool, placed);
  QFETCH(int, threads);
  // 40,000 vertices and 79,202 faces: several ranges per thread.
  const int n = 200;
  const auto measure = [&](int threadCount, Volume& sheet) {
    const ScopedThreads scoped(threadCount);
    makeRippledSheet(sheet, n, signedZeros);
    if (placed) {
      sheet.vbo.rotate(30, 1, 1, 0);
      sheet.vbo.setScale(1.5, 0.7, 2);
    }
    return measures(sheet);
  };
  Volume one;
  Volume many;
  const QString expected = measure(1, one);
  const QString measured = measure(threads, many);
  QCOMPARE(measured, expected);

  // The measures themselves: the first of the lowest x is taken, the volume is the sheet's
  // area at about its height, and the placed box is that of the scaled points placed one
  // by one.
  QCOMPARE(many.minF().x, 0.0);
  QCOMPARE(std::signbit(many.minF().x), signedZeros);
  const double side = 0.2 * (n - 1);
  QVERIFY2(std::fabs(MeshTopology::calcVolume(&many) - 2 * side * side) < 1e-3 * side * side, qPrintable(measured));
  double lo[3] = {1e30, 1e30, 1e30}, hi[3] = {-1e30, -1e30, -1e30};
  for (const QVector3D& p : many.vbo.getPtsAfterScale_fromParent()) {
    const qglviewer::Vec w = many.vbo.frame.inverseCoordinatesOf(qglviewer::Vec(p.x(), p.y(), p.z()));
    for (int axis = 0; axis < 3; ++axis) {
      lo[axis] = std::min(lo[axis], w[axis]);
      hi[axis] = std::max(hi[axis], w[axis]);
    }
  }
  for (int axis = 0; axis < 3; ++axis) {
    QCOMPARE(QString::asprintf("%a", double(many.vbo.minReal[axis])), QString::asprintf("%a", double(float(lo[axis]))));
    QCOMPARE(QString::asprintf("%a", double(many.vbo.maxReal[axis])), QString::asprintf("%a", double(float(hi[axis]))));
  }
}

void MeshReadingThreadsTest::roundsLargeTablesToWholeLargePages_data()
{
  QTest::addColumn<qulonglong>("items");
  QTest::addColumn<qulonglong>("itemBytes");
  QTest::addColumn<bool>("rounded");

  QTest::newRow("none") << 0ull << 24ull << false;
  QTest::newRow("small") << 1000ull << 24ull << false;
  QTest::newRow("just below a megabyte") << (1ull << 20) / 24 << 24ull << false;
  QTest::newRow("a megabyte and more") << (1ull << 20) / 24 + 1 << 24ull << true;
  QTest::newRow("exactly two large pages") << (4ull << 20) / 16 << 16ull << true;
  QTest::newRow("benchy's faces") << 225146ull << 24ull << true;
  QTest::newRow("benchy's vertices") << 225146ull << 64ull << true;
  QTest::newRow("odd item size") << 300001ull << 50ull << true;
  QTest::newRow("would overflow") << ~0ull / 8 << 16ull << false;
}

void MeshReadingThreadsTest::roundsLargeTablesToWholeLargePages()
{
  QFETCH(qulonglong, items);
  QFETCH(qulonglong, itemBytes);
  QFETCH(bool, rounded);
  const std::size_t largePage = std::size_t(2) << 20;
  const std::size_t capacity = LoaderThreads::largeCapacity(items, itemBytes);
  QVERIFY(capacity >= items);
  if (!rounded) {
    QCOMPARE(capacity, static_cast<std::size_t>(items));
    return;
  }
  // The block with the C library's header fills whole large pages, short of less than one
  // item, and never spills into another one.
  const std::size_t pages = (capacity * itemBytes + 64 + largePage - 1) / largePage;
  QVERIFY(capacity * itemBytes + 64 <= pages * largePage);
  QVERIFY((capacity + 1) * itemBytes + 64 > pages * largePage);
  QVERIFY(pages * largePage < items * itemBytes + 64 + largePage);
}

void MeshReadingThreadsTest::handsAFreedLargeBlockBackWhileKept_data()
{
  QTest::addColumn<qulonglong>("freedBytes");
  QTest::addColumn<qulonglong>("askedBytes");
  QTest::addColumn<bool>("handedBack");
  const qulonglong megabyte = 1ull << 20;
  QTest::newRow("same size") << 4 * megabyte << 4 * megabyte << true;
  QTest::newRow("smaller table") << 6 * megabyte << 3 * megabyte / 2 << true;
  QTest::newRow("larger table") << 2 * megabyte << 4 * megabyte << false;
  QTest::newRow("table too small to share large pages") << 4 * megabyte << megabyte / 2 << false;
}

void MeshReadingThreadsTest::handsAFreedLargeBlockBackWhileKept()
{
  QFETCH(qulonglong, freedBytes);
  QFETCH(qulonglong, askedBytes);
  QFETCH(bool, handedBack);
  const LoaderThreads::KeepFreedBlocks keep;
  auto* const first = static_cast<unsigned char*>(LoaderThreads::allocateLarge(freedBytes));
  std::memset(first, 0x5a, freedBytes);
  LoaderThreads::freeLarge(first, freedBytes);
  auto* const second = static_cast<unsigned char*>(LoaderThreads::allocateLarge(askedBytes));
  QCOMPARE(second == first, handedBack);
  if (handedBack) {
    // Its pages are still there, as written, and all of the table can be written.
    QCOMPARE(int(second[0]), 0x5a);
    QCOMPARE(int(second[askedBytes - 1]), 0x5a);
  }
  std::memset(second, 0x11, askedBytes);
  LoaderThreads::freeLarge(second, askedBytes);
  // A block handed back and freed again is kept whole, though it was freed by the size
  // asked for; else the first block is still kept.
  auto* const third = static_cast<unsigned char*>(LoaderThreads::allocateLarge(freedBytes));
  QCOMPARE(third, first);
  LoaderThreads::freeLarge(third, freedBytes);
}

void MeshReadingThreadsTest::readsTheSameModelWhileBlocksAreKept()
{
  // The face lists of one model take the blocks another reader freed; a model read apart
  // from any kept block is the same, and freeing both leaves nothing behind to misuse.
  const QString path = temp.filePath("kept_blocks_binary.stl");
  QVERIFY(writeFile(path, binaryStl(awkwardCorners(500))));
  const ScopedThreads scoped(manyThreads());
  std::vector<Volume> apart;
  QVERIFY(ModelIO().loadModel(path.toUtf8().constData(), apart));
  std::vector<Volume> kept;
  {
    const LoaderThreads::KeepFreedBlocks keep;
    std::vector<Volume> first;
    QVERIFY(ModelIO().loadModel(path.toUtf8().constData(), first));
    first.clear();
    QVERIFY(ModelIO().loadModel(path.toUtf8().constData(), kept));
  }
  QCOMPARE(kept.size(), std::size_t(1));
  QVERIFY(kept.front().vertexFaceList.size() * sizeof(std::uint32_t) >= (std::size_t(1) << 20));
  QCOMPARE(difference(kept.front(), apart.front()), QString());
}

TAVIKP_REGISTER_TEST(MeshReadingThreadsTest);
#include "MeshReadingThreadsTest.moc"
