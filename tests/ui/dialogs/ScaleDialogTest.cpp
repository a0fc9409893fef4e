/*
 * Tests the scale panel, in which factor boxes and millimetre boxes show the same scaling and a
 * change in one updates the model and the others. A typical test places a box of known size,
 * selects it, opens the panel, sets a value and compares the model's factors, its measured size
 * and the displayed numbers. Selections of several models are covered as well, including the case
 * in which the panel refuses and closes itself. Message boxes are switched to a non-interactive
 * mode around each test, and the recorded messages are checked instead.
 */
#include "tests/support/TestSupport.h"
#include "tests/ui/dialogs/PanelFixtures.h"

#include "common/commonDialog.h"
#include "ui/dialogs/ScaleDialog.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace fx = panelfixtures;

class ScaleDialogTest : public QObject {
  Q_OBJECT

private:
  static QDoubleSpinBox* box(QWidget& panel, const QString& name) { return panel.findChild<QDoubleSpinBox*>(name); }
  // Measured from the placed model's world box, so the scaling in force is included.
  static QVector3D size(const VboVolume& v) { return fx::high(v) - fx::low(v); }

private slots:
  // QtTest calls this before each test and each table row. Clearing the list lets a test count
  // just its own messages.
  void init()
  {
    commonDialog::setNonInteractive(true);
    commonDialog::clearShownMessages();
  }
  // Runs after a failed check too, so the static setting does not leak into later tests.
  void cleanup() { commonDialog::setNonInteractive(false); }

  // A 10 x 20 x 40 box; one box is set to a value with Uniform Scale on or off; the box
  // then has the expected sizes and every box of the panel shows its factors and sizes.
  void aBoxChangeScalesTheModel_data()
  {
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("uniform");
    QTest::addColumn<QVector3D>("factors");

    QTest::newRow("uniform X x2") << "doubleSpinBox_scale_x" << 2.0 << true << QVector3D(2, 2, 2);
    QTest::newRow("Y x2 alone") << "doubleSpinBox_scale_y" << 2.0 << false << QVector3D(1, 2, 1);
    QTest::newRow("Z x0.5 alone") << "doubleSpinBox_scale_z" << 0.5 << false << QVector3D(1, 1, 0.5);
    // The factor is the wanted size over the unscaled one: 60 / 40 = 1.5. With Uniform Scale on it
    // goes to all three axes and the box becomes 15 x 30 x 60.
    QTest::newRow("Z (mm) to 60, uniform") << "doubleSpinBox_scale_z_mm" << 60.0 << true << QVector3D(1.5, 1.5, 1.5);
    // The same 60 mm with Uniform Scale off stretches Z alone and gives 10 x 20 x 60.
    QTest::newRow("Z (mm) to 60 alone") << "doubleSpinBox_scale_z_mm" << 60.0 << false << QVector3D(1, 1, 1.5);
    // 5 / 10 = 0.5, so the box shrinks to 5 x 10 x 20.
    QTest::newRow("X (mm) to 5, uniform") << "doubleSpinBox_scale_x_mm" << 5.0 << true << QVector3D(0.5, 0.5, 0.5);
  }
  void aBoxChangeScalesTheModel()
  {
    QFETCH(QString, boxName);
    QFETCH(double, value);
    QFETCH(bool, uniform);
    QFETCH(QVector3D, factors);

    PanelHost host;
    VboVolume& model = host.addBox(100, 100, 10, 20, 40);
    host.viewer.selectVolume(0);
    QPointer<ScaleDialog> panel = new ScaleDialog(&host, &host.viewer);
    // Set before the value, because a changed box scales the model at once with whatever mode is
    // active then.
    panel->findChild<QCheckBox*>("checkBox_uniform_scale")->setChecked(uniform);
    box(*panel, boxName)->setValue(value);

    const QVector3D expectedSize(10 * factors.x(), 20 * factors.y(), 40 * factors.z());
    QVERIFY2((model.scaleFactor - factors).length() < 1e-4f, qPrintable(QString("factors %1 %2 %3")
                                                                            .arg(model.scaleFactor.x())
                                                                            .arg(model.scaleFactor.y())
                                                                            .arg(model.scaleFactor.z())));
    QVERIFY((size(model) - expectedSize).length() < 1e-3f);
    // Scaling must keep the underside on the plate, also when the height changes.
    QCOMPARE(fx::low(model).z(), 0.0f);
    // All six boxes are read, not just the one that was set, because the others have to follow it.
    QCOMPARE(box(*panel, "doubleSpinBox_scale_x")->value(), double(factors.x()));
    QCOMPARE(box(*panel, "doubleSpinBox_scale_y")->value(), double(factors.y()));
    QCOMPARE(box(*panel, "doubleSpinBox_scale_z")->value(), double(factors.z()));
    QCOMPARE(box(*panel, "doubleSpinBox_scale_x_mm")->value(), double(expectedSize.x()));
    QCOMPARE(box(*panel, "doubleSpinBox_scale_y_mm")->value(), double(expectedSize.y()));
    QCOMPARE(box(*panel, "doubleSpinBox_scale_z_mm")->value(), double(expectedSize.z()));
    delete panel.data();
  }

  // Every keystroke that forms a number scales at once; typing 150 into the size box
  // of a 100 mm cube passes 1 and 15 mm and ends at 150 mm, factor 1.5.
  void typingASizeEndsAtTheTypedSize()
  {
    PanelHost host;
    VboVolume& model = host.addBox(100, 100, 100, 100, 100);
    host.viewer.selectVolume(0);
    ScaleDialog* panel = new ScaleDialog(&host, &host.viewer);
    panel->show();
    QDoubleSpinBox* sizeX = box(*panel, "doubleSpinBox_scale_x_mm");
    sizeX->setFocus();
    // Selecting the old text makes the first key replace it; otherwise the digits would be added
    // to the 100 already there.
    sizeX->selectAll();
    QTest::keyClicks(sizeX, "150");
    QCOMPARE(sizeX->value(), 150.0);
    QVERIFY(qAbs(model.scaleFactor.x() - 1.5f) < 1e-4f);
    // Only X was typed and the Uniform Scale box was not touched, so this also shows that the
    // panel opens with uniform scaling on.
    QVERIFY(qAbs(size(model).z() - 150.0f) < 1e-3f);
    QCOMPARE(box(*panel, "doubleSpinBox_scale_x")->value(), 1.5);
    fx::saveOverModel(host, *panel, "ScaleDialogTest_overModel");
    delete panel;
  }

  // The size limits are the factor limits times the unscaled size of the model selected
  // now, also after another model was selected.
  void sizeLimitsFollowTheSelectedModel()
  {
    PanelHost host;
    host.addBox(50, 50, 10, 20, 40);
    VboVolume& other = host.addBox(150, 150, 30, 6, 12);
    // Scaled before the panel opens, so limits wrongly based on the present size would come out
    // twice as large.
    other.setScale(2, 2, 2);
    host.viewer.selectVolume(0);
    ScaleDialog* panel = new ScaleDialog(&host, &host.viewer);
    // The unscaled Y size is 20 mm, so the factor limits behind these numbers are 1000 and 0.01:
    // 20 x 1000 = 20000 and 20 x 0.01 = 0.2.
    QCOMPARE(box(*panel, "doubleSpinBox_scale_y_mm")->maximum(), 20000.0);
    QCOMPARE(box(*panel, "doubleSpinBox_scale_y_mm")->minimum(), 0.2);

    // Nothing is called on the panel here; it has to notice the new selection itself.
    host.viewer.selectVolume(1);
    // From the unscaled 30 mm, not from the present 60 mm. The minimum for Y follows in the same
    // way: 6 x 0.01 = 0.06.
    QCOMPARE(box(*panel, "doubleSpinBox_scale_x_mm")->maximum(), 30000.0);
    QCOMPARE(box(*panel, "doubleSpinBox_scale_y_mm")->minimum(), 0.06);
    // The value, unlike the limits, is the present size: 12 mm x 2.
    QCOMPARE(box(*panel, "doubleSpinBox_scale_z_mm")->value(), 24.0);
    // Refilling the boxes for another model must not be mistaken for user input and scale that
    // model.
    QCOMPARE(other.scaleFactor, QVector3D(2, 2, 2));
    delete panel;
  }

  // Models that share their factors are scaled together, but their sizes cannot be
  // shown; models whose factors differ cannot be shown at all.
  void multiSelection_data()
  {
    QTest::addColumn<bool>("sameFactors");
    // Tells whether the panel is already open when the second model joins the selection, or is
    // opened on the finished selection.
    QTest::addColumn<bool>("openFirst");
    QTest::newRow("same factors") << true << true;
    QTest::newRow("mixed factors while open") << false << true;
    QTest::newRow("mixed factors at opening") << false << false;
  }
  void multiSelection()
  {
    QFETCH(bool, sameFactors);
    QFETCH(bool, openFirst);

    PanelHost host;
    VboVolume& a = host.addBox(50, 50, 10, 10, 10);
    VboVolume& b = host.addBox(150, 150, 10, 10, 10);
    if (!sameFactors) b.setScale(1.5, 1.5, 1.5);
    host.viewer.selectVolume(0);
    QPointer<ScaleDialog> panel;
    if (openFirst) {
      panel = new ScaleDialog(&host, &host.viewer);
      panel->show();
    }
    host.viewer.multiSelection = {0, 1};
    // Assigning the list above notifies nobody; this call is what lets an open panel learn about
    // the new selection.
    host.viewer.selectVolume(0);
    if (!openFirst) panel = new ScaleDialog(&host, &host.viewer);

    if (sameFactors) {
      QVERIFY(panel && !panel->closedItself());
      for (const char* name : {"doubleSpinBox_scale_x_mm", "doubleSpinBox_scale_y_mm", "doubleSpinBox_scale_z_mm",
                               "pushButton_maxsize", "pushButton_resetscale"})
        QVERIFY2(!panel->findChild<QWidget*>(name)->isEnabled(), name);
      for (const char* name : {"label_10", "label_11", "label_12"})
        QVERIFY2(!panel->findChild<QLabel*>(name)->isEnabled(), name);
      // Factors can still be edited, and the value has to reach both models.
      box(*panel, "doubleSpinBox_scale_x")->setValue(3);
      QCOMPARE(a.scaleFactor, QVector3D(3, 3, 3));
      QCOMPARE(b.scaleFactor, QVector3D(3, 3, 3));
      QVERIFY(commonDialog::shownMessages().isEmpty());
      delete panel.data();
      return;
    }
    // Closing is not yet deletion: the object still exists here and can be questioned until the
    // deferred delete is delivered below.
    QVERIFY(panel->closedItself());
    QVERIFY(!panel->isVisible());
    QCOMPARE(commonDialog::shownMessages().size(), 1);
    // The text is accepted either as the message key or as its translation, so the test does not
    // depend on a translation being loaded.
    QVERIFY(commonDialog::shownMessages().first().contains("MainMsg_MultiSelectionScaleDialog") ||
            commonDialog::shownMessages().first() == ScaleDialog::tr("MainMsg_MultiSelectionScaleDialog"));
    // Refusing also clears the selection, both the list and the single selected model.
    QVERIFY(host.viewer.multiSelection.empty());
    QVERIFY(!host.viewer.getSelectedVolume());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(panel.isNull(), "the panel must be gone");
    // The refused panel must not have evened out the factors: the second model keeps its 1.5.
    QCOMPARE(b.scaleFactor, QVector3D(1.5, 1.5, 1.5));
  }

  void resetScaleReturnsToFactorOne()
  {
    PanelHost host;
    VboVolume& model = host.addBox(100, 100, 10, 20, 40);
    host.viewer.selectVolume(0);
    ScaleDialog* panel = new ScaleDialog(&host, &host.viewer);
    // With uniform scaling off, Y alone goes to factor 3, or 60 mm. The reset then has to bring
    // back the model, the factor box and the size box, which returns to 20 mm.
    panel->findChild<QCheckBox*>("checkBox_uniform_scale")->setChecked(false);
    box(*panel, "doubleSpinBox_scale_y")->setValue(3);
    panel->findChild<QPushButton*>("pushButton_resetscale")->click();
    QCOMPARE(model.scaleFactor, QVector3D(1, 1, 1));
    QCOMPARE(box(*panel, "doubleSpinBox_scale_y")->value(), 1.0);
    QCOMPARE(box(*panel, "doubleSpinBox_scale_y_mm")->value(), 20.0);
    delete panel;
  }
};

TAVIKP_REGISTER_TEST(ScaleDialogTest);
#include "ScaleDialogTest.moc"
