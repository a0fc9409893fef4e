/*
 * Runs the dialog that compares six candidate print directions of a model, from opening through
 * analysis and selection to cancelling. Two tests use static functions of the dialog, cost
 * normalisation and ranking, so they need no analysis; the ranking test then repeats its table
 * through the widgets. The two analysis tests build a window with a real 3D view, click the
 * Analyze button and compare the model's orientation with a copy taken beforehand. The dialog
 * deletes itself on close, so tests either hold it in a QPointer and deliver the deferred deletion
 * by hand, or switch that behaviour off for a dialog on the stack.
 */
#include "tests/support/TestSupport.h"
#include "tests/ui/dialogs/AnalysisFixtures.h"
#include "tests/ui/dialogs/RecordingWindowHost.h"

#include "ui/dialogs/OptimizedDialog.h"
#include "view/Viewer.h"

#include <QLabel>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <qcustomplot.h>

#include <cmath>

namespace {

// A window with a 3D view and a scene of models resting near the middle of the plate,
// the first one selected.
class WindowWithView : public RecordingWindowHost {
public:
  // Created with this window as its parent, so Qt deletes it and the class needs no destructor.
  Viewer* viewer;

  explicit WindowWithView(int models)
  {
    resize(900, 700);
    viewer = new Viewer(this);
    viewer->setGeometry(0, 0, 900, 700);
    viewer->mainWindow = this;
    viewer->setMode(ViewMode::Normal);
    viewer->document = &job;
    viewer->setMachineSize(210, 200, 195);
    job.commonProfile.layer_height.value = 0.2;
    job.commonProfile.layer0_thickness.value = 0.3;
    job.commonProfile.support_angle.value = 60;
    job.commonProfile.nozzle_size.value = 0.4;
    for (int i = 0; i < models; ++i) {
      job.dataStorage.volumes.push_back(analysisfixtures::lShape());
      // Taken from the container after the push, so that init() and the moves act on the stored
      // model and not on the temporary.
      Volume& volume = job.dataStorage.volumes.back();
      volume.init();
      // Models stand 50 mm apart in x: the first is moved by 60, the second by 110.
      volume.vbo.translate(60 + 50 * i, 100, 0);
      // The lowest point is measured on the placed model and subtracted, which puts the model's
      // underside at z = 0 whatever height it was built at.
      volume.vbo.translate(0, 0, -volume.vbo.calc_min_real().z());
    }
    viewer->selectVolume(0);
  }

  Volume& model(int i) { return *job.dataStorage.getVolume(i); }
};

// A quaternion and its negative describe the same rotation, hence the absolute value of the dot
// product. For unit quaternions that value is the cosine of half the angle between them, so the
// limit of 1e-6 lets through a difference of about 0.16 degrees.
bool sameOrientation(const qglviewer::Quaternion& a, const qglviewer::Quaternion& b)
{
  const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
  return std::fabs(std::fabs(dot) - 1) < 1e-6;
}

// The search goes through nested children, so the layout does not matter. An unknown name gives
// null, and callers use the result directly, so the name must exist.
QPushButton* button(QWidget& dialog, const QString& name) { return dialog.findChild<QPushButton*>(name); }

}  // namespace

// QtTest stores table columns as QVariant, which needs these types declared as metatypes, at
// global scope and before addColumn() and QFETCH use them.
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(std::vector<int>)

class OptimizedDialogTest : public QObject {
  Q_OBJECT

private slots:
  // The window refuses file drops while the dialog is open; closing it must give them
  // back, since the dialog deletes itself.
  void closingDeletesItAndGivesTheWindowItsDropsBack()
  {
    QWidget window;
    // Starting from false means that the true expected at the end can come only from closing the
    // dialog, not from the window's earlier state.
    window.setAcceptDrops(false);
    QPointer<OptimizedDialog> dialog = new OptimizedDialog(&window, nullptr);
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->windowTitle(), QString("Optimize Print Direction"));
    dialog->show();
    QVERIFY(!window.acceptDrops());

    dialog->close();
    // Deletion on close is posted as a deferred event, and no event loop runs here to deliver it.
    // Without this call the QPointer would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(dialog.isNull());
    QVERIFY(window.acceptDrops());
  }

  void opensWithEmptyPanelsAndHiddenSelectButtons()
  {
    RecordingWindowHost window;
    OptimizedDialog dialog(&window, &window);
    // The dialog lives on the stack, so Qt must not delete it when it closes.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    tavikp::test::saveScreenshot(dialog, "OptimizedDialogTest_open");
    for (int i = 0; i < 6; ++i) {
      QVERIFY(!button(dialog, QString("pushButton_select_%1").arg(i))->isVisible());
      QVERIFY(dialog.findChild<QLabel*>(QString("label_eindex_%1").arg(i))->text().isEmpty());
      auto* area = dialog.findChild<QWidget*>(QString("widget_chart_bar_%1").arg(i));
      // The plot is looked up by type inside its named area, so it needs no object name of its
      // own.
      auto* plot = area->findChild<QCustomPlot*>();
      QVERIFY(plot);
      QCOMPARE(plot->plottableCount(), 0);
      QCOMPARE(plot->xAxis->range(), QCPRange(0, 4));
      QVERIFY(!plot->yAxis->visible());
    }
    QCOMPARE(button(dialog, "pushButton_startOptimize")->text(), QString("Analyze"));
    QCOMPARE(dialog.size(), QSize(882, 639));
  }

  // Each cost list is rescaled so that the smallest cost gets 1.1 and the largest 0.1;
  // equal costs all get 0.
  void normalisation_data()
  {
    QTest::addColumn<std::vector<double>>("costs");
    QTest::addColumn<std::vector<double>>("expected");
    QTest::addColumn<double>("deviation");
    // Each value is 1.1 - (cost - min) / (max - min): cost 2 gives 1.1 - 1/5 = 0.9. The deviation
    // divides by the count, not by the count less one: the squared distances from the mean 0.6 add
    // up to 0.7, and the root of 0.7 / 6 is 0.3416.
    QTest::newRow("1 to 6") << std::vector<double>{1, 2, 3, 4, 5, 6}
                            << std::vector<double>{1.1, 0.9, 0.7, 0.5, 0.3, 0.1} << 0.3416;
    // Here max - min is 0, so the formula would divide by zero; the result is 0 for each entry
    // instead.
    QTest::newRow("all equal") << std::vector<double>(6, 42.0) << std::vector<double>(6, 0.0) << 0.0;
    // Results keep the order of the input: cost 3 lies halfway, so it gives 1.1 - 3/6 = 0.6 in
    // both its places.
    QTest::newRow("two extremes and a middle")
        << std::vector<double>{6, 6, 3, 0, 0, 3} << std::vector<double>{0.1, 0.1, 0.6, 1.1, 1.1, 0.6} << 0.4082;
  }
  void normalisation()
  {
    QFETCH(std::vector<double>, costs);
    QFETCH(std::vector<double>, expected);
    QFETCH(double, deviation);
    const std::vector<double> normalised = OptimizedDialog::calLinearNormalizationInverse(costs);
    // Sizes are compared first because the loop below indexes the result by the length of the
    // expected list.
    QCOMPARE(normalised.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) QVERIFY(std::fabs(normalised[k] - expected[k]) < 1e-12);
    // The table holds the deviation rounded to four decimals, so this tolerance is wider than the
    // one for the values.
    QVERIFY(std::fabs(OptimizedDialog::getStandardDeviation(normalised) - deviation) < 1e-4);
  }

  // Ranks by the evaluation index, highest first: equal indices share the better rank
  // and the next one keeps its position.
  void ranking_data()
  {
    QTest::addColumn<std::vector<double>>("indices");
    QTest::addColumn<std::vector<int>>("expected");
    QTest::newRow("distinct") << std::vector<double>{0.1, 0.5, 0.3, 0.2, 0.6, 0.4}
                              << std::vector<int>{6, 2, 4, 5, 1, 3};
    // A rank is one more than the number of strictly greater indices: both 0.5 entries get 1, and
    // 0.3, with two above it, gets 3 rather than 2.
    QTest::newRow("two share the first") << std::vector<double>{0.3, 0.5, 0.5, 0.1, 0.2, 0.0}
                                         << std::vector<int>{3, 1, 1, 5, 4, 6};
    QTest::newRow("all zero") << std::vector<double>(6, 0.0) << std::vector<int>(6, 1);
  }
  void ranking()
  {
    QFETCH(std::vector<double>, indices);
    QFETCH(std::vector<int>, expected);
    QCOMPARE(OptimizedDialog::ranks(indices), expected);

    RecordingWindowHost window;
    OptimizedDialog dialog(&window, &window);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    // setGroupBoxHighlight() takes no arguments and works from the ranks already stored, so
    // setRank() has to come first.
    dialog.setRank(indices);
    dialog.setGroupBoxHighlight();
    for (int i = 0; i < 6; ++i) {
      auto* label = dialog.findChild<QLabel*>(QString("label_eindex_%1").arg(i));
      QCOMPARE(label->text(), QString("Rank %1").arg(expected[i]));
      QCOMPARE(label->property("rank").toInt(), expected[i]);
      auto* panel = dialog.findChild<QFrame*>(QString("direction_%1").arg(i));
      // A shared first place highlights several panels: two in the second row of the table, and
      // all six when the indices are all zero.
      const bool first = expected[i] == 1;
      QCOMPARE(panel->styleSheet(), first ? QString("QFrame{background-color: rgb(21, 44, 67);}")
                                          : QString("QFrame{background-color: rgb(200, 200, 200);}"));
    }
  }

  // Analyze on an L-shaped part fills every panel; Select 2 turns the model 90 degrees
  // about x from where it was, leaves it on the plate and closes the dialog. Only the
  // analysed model is touched, however many are selected.
  void analyzeThenSelectTurnsOnlyTheAnalysedModel_data()
  {
    QTest::addColumn<int>("models");
    QTest::addColumn<int>("candidate");
    QTest::newRow("one model, candidate 2") << 1 << 2;
    QTest::newRow("two selected, candidate 2") << 2 << 2;
    QTest::newRow("two selected, candidate 4") << 2 << 4;
  }
  void analyzeThenSelectTurnsOnlyTheAnalysedModel()
  {
    QFETCH(int, models);
    QFETCH(int, candidate);
    WindowWithView window(models);
    if (models > 1) window.viewer->multiSelection = {0, 1};
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Thumbnails are drawn by the view, whose context exists only once the window has been shown,
    // so this check has to follow the wait above.
    if (!window.viewer->context()) QSKIP("no OpenGL on this display");
    // A starting turn about z makes the order of rotations visible: a dialog that set the
    // candidate's orientation outright, or multiplied on the wrong side, would fail the final
    // comparison.
    window.model(0).vbo.rotate_global(90, 0, 0, 1);
    const qglviewer::Quaternion before = window.model(0).vbo.frame.orientation();
    // With one model this is the same model as above; the value is used only when there are two.
    const qglviewer::Quaternion otherBefore = window.model(models - 1).vbo.frame.orientation();

    QPointer<OptimizedDialog> dialog = new OptimizedDialog(&window, &window);
    dialog->show();
    // click() returns after the analysis has finished, so the results can be read at once.
    button(*dialog, "pushButton_startOptimize")->click();

    // Analysing must not leave the model turned; a candidate is applied only by its Select button.
    QVERIFY(sameOrientation(window.model(0).vbo.frame.orientation(), before));
    for (int i = 0; i < 6; ++i) {
      auto* thumbnail = dialog->findChild<QLabel*>(QString("thumbnailImage_%1").arg(i));
      const QPixmap picture = thumbnail->pixmap(Qt::ReturnByValue);
      QVERIFY(!picture.isNull());
      QCOMPARE(picture.size(), QSize(200, 200));
      auto* plot = dialog->findChild<QWidget*>(QString("widget_chart_bar_%1").arg(i))->findChild<QCustomPlot*>();
      QCOMPARE(plot->plottableCount(), 3);
      QVERIFY(button(*dialog, QString("pushButton_select_%1").arg(i))->isVisible());
      QVERIFY(dialog->findChild<QLabel*>(QString("label_eindex_%1").arg(i))->text().startsWith("Rank "));
    }
    // The L stands differently in the candidates, so its costs differ.
    const std::vector<double>& support = dialog->printOptimum.cost_supportFilamentLength;
    // If the costs were all equal, normalisation would flatten them to 0 and they could not tell
    // the directions apart. The list belongs to the dialog, so it is read before the dialog is
    // deleted below.
    QVERIFY(*std::max_element(support.begin(), support.end()) > *std::min_element(support.begin(), support.end()));
    tavikp::test::saveScreenshot(*dialog, "OptimizedDialogTest_analysed");

    button(*dialog, QString("pushButton_select_%1").arg(candidate))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog.isNull());

    // The dialog is gone by now, so a fresh PrintOptimum supplies the candidate's axis and its
    // angle in degrees.
    const PrintOptimum reference;
    const QVector3D axis = reference.rotationAxes[candidate];
    const qglviewer::Quaternion turn(qglviewer::Vec(axis.x(), axis.y(), axis.z()),
                                     reference.rotationAngles[candidate] * M_PI / 180);
    // The candidate's turn stands on the left because it is applied after the old orientation,
    // about the world axes.
    QVERIFY(sameOrientation(window.model(0).vbo.frame.orientation(), turn * before));
    QVERIFY(std::fabs(window.model(0).vbo.calc_min_real().z()) < 1e-3f);
    if (models > 1) QVERIFY(sameOrientation(window.model(1).vbo.frame.orientation(), otherBefore));
  }

  // Cancelling the search's progress display part-way puts the model back
  // as it was, with its layers and the scene's support grid, and changes nothing shown.
  void cancelRestoresTheModel()
  {
    WindowWithView window(2);
    // Both models are selected, so the test can also show that the second one is left alone.
    window.viewer->multiSelection = {0, 1};
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Volume& model = window.model(0);
    // Recognisable values, four layers with 777 in the last and a grid width of 23 below, reveal
    // whether slicing results survive the search.
    model.layers.assign(4, SliceLayer());
    model.layers[3].sliceZ = 777;
    window.job.dataStorage.supportStorage.gridWidth = 23;
    const qglviewer::Quaternion before = model.vbo.frame.orientation();
    const qglviewer::Vec position = model.vbo.frame.position();
    const qglviewer::Vec otherPosition = window.model(1).vbo.frame.position();

    QPointer<OptimizedDialog> dialog = new OptimizedDialog(&window, &window);
    dialog->show();
    // click() below blocks until the search ends, so cancelling has to come from inside it. A
    // timer with interval 0 fires whenever the search lets events through.
    QTimer canceller;
    bool cancelled = false;
    connect(&canceller, &QTimer::timeout, [&] {
      auto* progress = window.findChild<QProgressDialog*>();
      // Waiting for progress 2 makes sure the search is under way, and the flag keeps the cancel
      // to a single one although the timer goes on firing.
      if (progress && progress->value() >= 2 && !cancelled) {
        cancelled = true;
        progress->cancel();
      }
    });
    canceller.start(0);
    button(*dialog, "pushButton_startOptimize")->click();
    canceller.stop();

    // Without this check the test could pass on a search that was never interrupted.
    QVERIFY(cancelled);
    QVERIFY(sameOrientation(model.vbo.frame.orientation(), before));
    QVERIFY((model.vbo.frame.position() - position).norm() < 1e-4);
    QCOMPARE(model.layers.size(), std::size_t(4));
    QCOMPARE(model.layers[3].sliceZ, 777);
    QCOMPARE(window.job.dataStorage.supportStorage.gridWidth, 23);
    // Compared exactly, unlike the first model, which is moved and put back and may carry
    // rounding.
    QVERIFY((window.model(1).vbo.frame.position() - otherPosition).norm() == 0);
    for (int i = 0; i < 6; ++i) QVERIFY(!button(*dialog, QString("pushButton_select_%1").arg(i))->isVisible());
    dialog->close();
  }
};

// The class has Q_OBJECT in a .cpp file, so the .moc include that follows must stay, or its
// meta-object code is missing at link time.
TAVIKP_REGISTER_TEST(OptimizedDialogTest);
#include "OptimizedDialogTest.moc"
