/*
 * Checks the rotation panel by working out separately where a box's corners should end up and
 * comparing them with the view. turned() does the arithmetic with Qt matrices, rotating about the
 * model's position and lowering the result to the plate, and sameCorners() compares corner by
 * corner. Expected corners are computed before the panel is used, because they start from the
 * model's current placement. Covered are typed angles, the six quarter-turn buttons on two
 * selected models, and the reset button.
 */
#include "tests/support/TestSupport.h"
#include "tests/ui/dialogs/PanelFixtures.h"

#include "ui/dialogs/RotationDialog.h"

#include <QDoubleSpinBox>
#include <QMatrix4x4>
#include <QPushButton>

#include <algorithm>

namespace fx = panelfixtures;

namespace {

// The corners turned about the world axes through centre, in the given order, then
// lowered so that the lowest one lies on the plate.
std::vector<QVector3D> turned(const std::vector<QVector3D>& corners, const QVector3D& centre,
                              const std::vector<std::pair<float, QVector3D>>& turns)
{
  // Starts as the identity, so an empty list of turns leaves the corners in place apart from the
  // drop to the plate.
  QMatrix4x4 rotation;
  // Each later turn is about a world axis, so it multiplies from the left.
  for (const auto& turn : turns) {
    QMatrix4x4 step;
    step.rotate(turn.first, turn.second);
    rotation = step * rotation;
  }
  std::vector<QVector3D> out;
  // Higher than any corner in these tests, so the first corner replaces it.
  float lowest = 1e9f;
  for (const QVector3D& p : corners) {
    out.push_back(rotation.map(p - centre) + centre);
    lowest = std::min(lowest, out.back().z());
  }
  // Needs a second pass, since the lowest corner is known only after the whole box has been
  // turned. A lowest z of -10 raises every corner by 10.
  for (QVector3D& p : out) p.setZ(p.z() - lowest);
  return out;
}

// Compares by index, so both lists must hold the corners in the same order. The first corner more
// than 0.001 mm off is described in why; a difference in length returns false and leaves why as it
// was.
bool sameCorners(const std::vector<QVector3D>& a, const std::vector<QVector3D>& b, QString* why)
{
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if ((a[i] - b[i]).length() > 1e-3f) {
      *why = QString("corner %1: (%2, %3, %4) instead of (%5, %6, %7)")
                 .arg(i)
                 .arg(a[i].x())
                 .arg(a[i].y())
                 .arg(a[i].z())
                 .arg(b[i].x())
                 .arg(b[i].y())
                 .arg(b[i].z());
      return false;
    }
  }
  return true;
}

}  // namespace

using Turns = std::vector<std::pair<float, QVector3D>>;
// The alias is needed because the type contains a comma, which the macro would take as the start
// of a second argument.
Q_DECLARE_METATYPE(Turns)

class RotationDialogTest : public QObject {
  Q_OBJECT

private slots:
  // The typed angles turn about world X, then Y, then Z; a box of three different sides
  // tells every order apart. Apply leaves the boxes at 0 and the model on the plate.
  void applyTurnsAboutTheWorldAxesInOrder_data()
  {
    QTest::addColumn<double>("ax");
    QTest::addColumn<double>("ay");
    QTest::addColumn<double>("az");
    QTest::addColumn<Turns>("turns");
    const QVector3D x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    // Order matters here: the direction (0, 0, 1) goes to (0, -1, 0) with X first, but to (1, 0,
    // 0) with Y first.
    QTest::newRow("X 90 then Y 90") << 90.0 << 90.0 << 0.0 << Turns{{90, x}, {90, y}};
    QTest::newRow("X -30, Y 45, Z 120") << -30.0 << 45.0 << 120.0 << Turns{{-30, x}, {45, y}, {120, z}};
    QTest::newRow("Z alone") << 0.0 << 0.0 << 270.0 << Turns{{270, z}};
    // Applying zeros must leave the box where it stands, since it is already on the plate.
    QTest::newRow("nothing") << 0.0 << 0.0 << 0.0 << Turns{};
  }
  void applyTurnsAboutTheWorldAxesInOrder()
  {
    QFETCH(double, ax);
    QFETCH(double, ay);
    QFETCH(double, az);
    QFETCH(Turns, turns);

    PanelHost host;
    VboVolume& model = host.addBox(100, 100, 10, 20, 30);
    host.viewer.selectVolume(0);
    // Rotation is about the position of the model's frame, read before the panel can move it.
    const QVector3D centre(float(model.frame.position().x), float(model.frame.position().y),
                           float(model.frame.position().z));
    const std::vector<QVector3D> expected = turned(fx::worldCorners(model), centre, turns);

    // Declared after the host, so it is destroyed before the host and the view it was given.
    RotationDialog panel(&host, &host.viewer);
    panel.findChild<QDoubleSpinBox*>("doubleSpinBox_rot_x")->setValue(ax);
    panel.findChild<QDoubleSpinBox*>("doubleSpinBox_rot_y")->setValue(ay);
    panel.findChild<QDoubleSpinBox*>("doubleSpinBox_rot_z")->setValue(az);
    panel.findChild<QPushButton*>("pushButton_apply_rot")->click();

    QString why;
    QVERIFY2(sameCorners(fx::worldCorners(model), expected, &why), qPrintable(why));
    for (const char* name : {"doubleSpinBox_rot_x", "doubleSpinBox_rot_y", "doubleSpinBox_rot_z"})
      QCOMPARE(panel.findChild<QDoubleSpinBox*>(name)->value(), 0.0);
  }

  // Every model of the multi-selection turns by the same angle about its own position
  // and stands on the plate afterwards.
  void quarterTurnsTurnAndDropEverySelectedModel_data()
  {
    QTest::addColumn<QString>("button");
    QTest::addColumn<float>("degree");
    QTest::addColumn<QVector3D>("axis");
    QTest::newRow("X + 90") << "pushButton_axisXplus90" << 90.0f << QVector3D(1, 0, 0);
    QTest::newRow("X - 90") << "pushButton_axisXminus90" << -90.0f << QVector3D(1, 0, 0);
    QTest::newRow("Y + 90") << "pushButton_axisYplus90" << 90.0f << QVector3D(0, 1, 0);
    QTest::newRow("Y - 90") << "pushButton_axisYminus90" << -90.0f << QVector3D(0, 1, 0);
    QTest::newRow("Z + 90") << "pushButton_axisZplus90" << 90.0f << QVector3D(0, 0, 1);
    QTest::newRow("Z - 90") << "pushButton_axisZminus90" << -90.0f << QVector3D(0, 0, 1);
  }
  void quarterTurnsTurnAndDropEverySelectedModel()
  {
    QFETCH(QString, button);
    QFETCH(float, degree);
    QFETCH(QVector3D, axis);

    PanelHost host;
    // The two boxes differ in size and place, so turning both about one shared centre would give
    // wrong corners for at least one of them.
    VboVolume& first = host.addBox(50, 60, 10, 20, 30);
    VboVolume& second = host.addBox(150, 120, 8, 16, 40);
    host.viewer.multiSelection = {0, 1};
    host.viewer.selectVolume(0);
    std::vector<std::vector<QVector3D>> expected;
    for (VboVolume* model : {&first, &second}) {
      const QVector3D centre(float(model->frame.position().x), float(model->frame.position().y),
                             float(model->frame.position().z));
      expected.push_back(turned(fx::worldCorners(*model), centre, {{degree, axis}}));
    }

    RotationDialog panel(&host, &host.viewer);
    // This angle is typed but never applied. The quarter turn must neither add it to the rotation
    // nor clear it, which the last check confirms.
    panel.findChild<QDoubleSpinBox*>("doubleSpinBox_rot_x")->setValue(40);
    panel.findChild<QPushButton*>(button)->click();

    QString why;
    QVERIFY2(sameCorners(fx::worldCorners(first), expected[0], &why), qPrintable("first: " + why));
    QVERIFY2(sameCorners(fx::worldCorners(second), expected[1], &why), qPrintable("second: " + why));
    QCOMPARE(panel.findChild<QDoubleSpinBox*>("doubleSpinBox_rot_x")->value(), 40.0);
  }

  void resetOrientationReturnsAndDrops()
  {
    PanelHost host;
    VboVolume& model = host.addBox(100, 100, 10, 20, 30);
    host.viewer.selectVolume(0);
    const std::vector<QVector3D> original = fx::worldCorners(model);
    RotationDialog panel(&host, &host.viewer);
    panel.findChild<QPushButton*>("pushButton_axisYplus90")->click();
    QString why;
    // Makes sure the quarter turn really changed the box; otherwise the reset below would prove
    // nothing. The text in why is not used here.
    QVERIFY(!sameCorners(fx::worldCorners(model), original, &why));
    panel.findChild<QPushButton*>("pushButton_resetori")->click();
    QCOMPARE(fx::low(model).z(), 0.0f);
    // The turn about Y makes the box 30 x 20 x 10, so getting 10 x 20 x 30 back shows that the
    // reset took effect.
    const QVector3D size = fx::high(model) - fx::low(model);
    QVERIFY2(qAbs(size.x() - 10) < 1e-3f && qAbs(size.y() - 20) < 1e-3f && qAbs(size.z() - 30) < 1e-3f,
             "the reference orientation did not come back");

    panel.show();
    fx::saveOverModel(host, panel, "RotationDialogTest_overModel");
  }
};

TAVIKP_REGISTER_TEST(RotationDialogTest);
#include "RotationDialogTest.moc"
