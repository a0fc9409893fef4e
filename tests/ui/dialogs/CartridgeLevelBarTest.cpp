/*
 * Renders a cartridge level bar in a real window and checks the pixels the user would see instead
 * of the widget's inner state. Each data row gives a look, a level and a colour text with the two
 * colours expected. The helper shows the bar, grabs the window and samples one pixel per segment,
 * and the test compares those samples in segment order.
 */
#include "tests/support/TestSupport.h"

#include "ui/dialogs/CartridgeLevelBar.h"

#include <QImage>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Lets QTest carry a Look through its data columns, which hold values as QVariant.
Q_DECLARE_METATYPE(CartridgeLevelBar::Look)

namespace {

// The colour drawn at the centre of each segment of a bar shown at a fixed size.
QList<QColor> segmentColours(CartridgeLevelBar::Look look, int level, const QString& colour)
{
  QWidget window;
  window.setFixedSize(160, 40);
  auto* layout = new QVBoxLayout(&window);
  auto* bar = new CartridgeLevelBar(2, level, colour, look, &window);
  layout->addWidget(bar);
  window.show();
  // An empty list stands for failure here and for a missing label below; the caller's size check
  // then fails before any element is read.
  if (!QTest::qWaitForWindowExposed(&window)) return {};
  const QImage image = window.grab().toImage();
  QList<QColor> colours;
  for (int k = 0; k < CartridgeLevelBar::segmentCount; ++k) {
    // For k = 3 this looks up "fila_23"; the 2 matches the first constructor argument above, so
    // change both together.
    const auto* segment = bar->findChild<QLabel*>(QStringLiteral("fila_2%1").arg(k));
    if (!segment) return {};
    // The label's rectangle is in its own coordinates, while the grabbed image uses the window's.
    const QPoint centre = segment->mapTo(&window, segment->rect().center());
    colours << image.pixelColor(centre);
  }
  return colours;
}

}  // namespace

class CartridgeLevelBarTest : public QObject {
  Q_OBJECT

private slots:
  // The first `level` segments wear the colour, the others the look's empty colour; a
  // colour text that is no "r,g,b" of three integers 0 to 255 reaches no style sheet and
  // shows the default cartridge colour.
  void fillsTheFirstLevelSegments_data()
  {
    QTest::addColumn<CartridgeLevelBar::Look>("look");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QColor>("filled");
    QTest::addColumn<QColor>("empty");
    const QColor panelEmpty(36, 78, 120);
    const QColor dialogEmpty(200, 200, 200);
    const QColor fallback(230, 240, 50);
    using L = CartridgeLevelBar::Look;
    QTest::newRow("panel, three of ten") << L::Panel << 3 << "255,0,0" << QColor(255, 0, 0) << panelEmpty;
    QTest::newRow("dialog, three of ten") << L::Dialog << 3 << "255,0,0" << QColor(255, 0, 0) << dialogEmpty;
    QTest::newRow("panel, full") << L::Panel << 10 << "0,128,255" << QColor(0, 128, 255) << panelEmpty;
    QTest::newRow("dialog, empty") << L::Dialog << 0 << "0,128,255" << QColor(0, 128, 255) << dialogEmpty;
    // Level 12 expects every segment filled, and -1 in the next row expects none.
    QTest::newRow("panel, level past the end") << L::Panel << 12 << "10,20,30" << QColor(10, 20, 30) << panelEmpty;
    QTest::newRow("dialog, negative level") << L::Dialog << -1 << "10,20,30" << QColor(10, 20, 30) << dialogEmpty;
    QTest::newRow("panel, component above 255") << L::Panel << 5 << "300,0,0" << fallback << panelEmpty;
    // Pasted unchecked into rgb(...), this text would close the bracket and add a border rule.
    QTest::newRow("dialog, style sheet in the text")
        << L::Dialog << 5 << "255,0,0);border:9px solid red;x:rgb(1,2,3" << fallback << dialogEmpty;
    QTest::newRow("panel, empty text") << L::Panel << 4 << "" << fallback << panelEmpty;
    QTest::newRow("dialog, two components") << L::Dialog << 4 << "255,0" << fallback << dialogEmpty;
  }

  void fillsTheFirstLevelSegments()
  {
    QFETCH(CartridgeLevelBar::Look, look);
    QFETCH(int, level);
    QFETCH(QString, colour);
    QFETCH(QColor, filled);
    QFETCH(QColor, empty);
    const QList<QColor> colours = segmentColours(look, level, colour);
    QCOMPARE(colours.size(), CartridgeLevelBar::segmentCount);
    // With level 3, segments 0 to 2 must be filled and the rest empty.
    for (int k = 0; k < CartridgeLevelBar::segmentCount; ++k) QCOMPARE(colours.at(k), k < level ? filled : empty);
  }
};

TAVIKP_REGISTER_TEST(CartridgeLevelBarTest);
#include "CartridgeLevelBarTest.moc"
