/*
 * Checks that a pick code, four bytes made from a model index and a part index, turns back into
 * the pair it came from, both directly and by way of OpenGL's current colour. The _data methods
 * fill tables, and QTest runs the matching test once per row while QFETCH reads the columns by
 * name. Just the last test needs a context; the others work on plain values.
 */
#include "tests/support/TestSupport.h"

#include "view/PickCode.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSet>

#include <GL/gl.h>

class PickCodeTest : public QObject {
  Q_OBJECT

private slots:
  void decodesWhatItEncodes_data();
  void decodesWhatItEncodes();
  void smallIndicesKeepThePlainCode_data();
  void smallIndicesKeepThePlainCode();
  void codesOfAManyModelSceneAreDistinct();
  void backgroundDecodesToNothing();
  void currentColourRoundTripsEveryByte();
};

void PickCodeTest::decodesWhatItEncodes_data()
{
  QTest::addColumn<int>("volume");
  QTest::addColumn<int>("part");
  // 255 and 256 lie on either side of the one-byte limit and 65535 fills two bytes. Pairing the
  // six values gives 36 rows.
  const int indices[] = {0, 1, 255, 256, 299, 65535};
  for (int volume : indices) {
    for (int part : indices) {
      QTest::addRow("volume %d part %d", volume, part) << volume << part;
    }
  }
}

void PickCodeTest::decodesWhatItEncodes()
{
  QFETCH(int, volume);
  QFETCH(int, part);
  const PickCode code = PickCode::encode(volume, part);
  QVERIFY(!code.isBackground());
  // -1 is no index, so an output that decode leaves unwritten fails the comparison.
  int decodedVolume = -1;
  int decodedPart = -1;
  QVERIFY(code.decode(&decodedVolume, &decodedPart));
  QCOMPARE(decodedVolume, volume);
  QCOMPARE(decodedPart, part);
  // The read-back hands the bytes over as a QRgb.
  QCOMPARE(PickCode::fromRgba(code.rgba()), code);
}

void PickCodeTest::smallIndicesKeepThePlainCode_data()
{
  QTest::addColumn<int>("volume");
  QTest::addColumn<int>("part");
  QTest::addColumn<QRgb>("code");
  QTest::newRow("first part of the first model") << 0 << 0 << qRgba(0, 0, 1, 255);
  QTest::newRow("small indices") << 5 << 7 << qRgba(5, 7, 1, 255);
  QTest::newRow("largest plain indices") << 255 << 255 << qRgba(255, 255, 1, 255);
  // Green wraps for parts past 255; the carry goes elsewhere.
  QTest::newRow("part 299") << 0 << 299 << qRgba(0, 43, 1, 254);
  // Part 299 above leaves 299 - 256 = 43 in green and lowers alpha to 254. Model 256 wraps red to
  // 0 and gives blue 2 with alpha 0.
  QTest::newRow("model 256") << 256 << 0 << qRgba(0, 0, 2, 0);
  QTest::newRow("model and part 256") << 256 << 256 << qRgba(0, 0, 2, 255);
}

void PickCodeTest::smallIndicesKeepThePlainCode()
{
  QFETCH(int, volume);
  QFETCH(int, part);
  QFETCH(QRgb, code);
  QCOMPARE(PickCode::encode(volume, part).rgba(), code);
}

void PickCodeTest::codesOfAManyModelSceneAreDistinct()
{
  // 300 models of 300 parts, and every model index with a few part indices.
  QSet<QRgb> codes;
  int count = 0;
  const auto add = [&](int volume, int part) {
    const PickCode code = PickCode::encode(volume, part);
    QVERIFY2(!code.isBackground(), qPrintable(QString("%1/%2").arg(volume).arg(part)));
    codes.insert(code.rgba());
    ++count;
  };
  for (int volume = 0; volume < 300; ++volume) {
    for (int part = 0; part < 300; ++part) add(volume, part);
  }
  for (int volume = 300; volume < PickCode::kIndexCount; ++volume) {
    for (int part : {0, 1, 256, 65535}) add(volume, part);
  }
  // The set merges equal codes, so two pairs sharing one would make it smaller than the count.
  QCOMPARE(codes.size(), count);
}

void PickCodeTest::backgroundDecodesToNothing()
{
  // Values that no decode yields, to show that a refused decode leaves both outputs untouched.
  int volume = -7;
  int part = -8;
  QVERIFY(!PickCode().decode(&volume, &part));
  QVERIFY(!PickCode::fromRgba(qRgba(0, 0, 0, 255)).decode(&volume, &part));
  QCOMPARE(volume, -7);
  QCOMPARE(part, -8);
  // Only the blue byte tells model 0's first part from the background.
  QVERIFY(PickCode::fromRgba(qRgba(0, 0, 1, 255)).decode(&volume, &part));
  QCOMPARE(volume, 0);
  QCOMPARE(part, 0);
}

void PickCodeTest::currentColourRoundTripsEveryByte()
{
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  if (!context.create() || !context.makeCurrent(&surface)) QSKIP("no OpenGL context on this machine");
  for (int value = 0; value < 256; ++value) {
    const auto b = static_cast<unsigned char>(value);
    // The two mirrored patterns take each of the four bytes through 0 to 255; value 0 gives (0,
    // 255, 0, 255) and (255, 0, 255, 0).
    const auto other = static_cast<unsigned char>(255 - value);
    for (const PickCode& code : {PickCode(b, other, b, other), PickCode(other, b, other, b)}) {
      code.makeCurrentColor();
      QCOMPARE(PickCode::currentColor(), code);
    }
  }
  context.doneCurrent();
}

TAVIKP_REGISTER_TEST(PickCodeTest);
#include "PickCodeTest.moc"
