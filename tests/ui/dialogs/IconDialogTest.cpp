/*
 * Checks what the move, scale and rotate panels share through IconDialog: window flags, closing,
 * resistance to keys, and hiding or showing with the window's activation. The first two tests get
 * a factory from their data rows and build the panel on a fresh window; the others use a
 * MoveDialog directly. Deletion is watched through a QPointer, after the deferred deletes have
 * been delivered by hand.
 */
#include "tests/support/TestSupport.h"

#include "ui/dialogs/MoveDialog.h"
#include "ui/dialogs/RotationDialog.h"
#include "ui/dialogs/ScaleDialog.h"

#include <QPointer>
#include <QSignalSpy>

#include <functional>
#include <utility>

using PanelFactory = std::function<IconDialog*(QWidget*)>;
// Test data travels in QVariant, so the factory type must be known to the meta-type system before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(PanelFactory)

class IconDialogTest : public QObject {
  Q_OBJECT

private slots:
  // What the window relies on when it opens a floating panel: it reports finished()
  // when closed and then goes.
  void closingFinishesThePanel_data()
  {
    QTest::addColumn<PanelFactory>("make");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("deletedOnClose");
    QTest::newRow("move") << PanelFactory([](QWidget* p) { return new MoveDialog(p, nullptr); }) << "Move" << true;
    QTest::newRow("scale") << PanelFactory([](QWidget* p) { return new ScaleDialog(p, nullptr); }) << "Scale" << true;
    QTest::newRow("rotate") << PanelFactory([](QWidget* p) { return new RotationDialog(p, nullptr); }) << "Rotate"
                            << true;
  }
  void closingFinishesThePanel()
  {
    QFETCH(PanelFactory, make);
    QFETCH(QString, title);
    QFETCH(bool, deletedOnClose);

    QWidget window;
    // QPointer turns null when the panel is destroyed, which lets the code below ask whether it is
    // gone.
    QPointer<IconDialog> panel = make(&window);
    QCOMPARE(panel->windowTitle(), title);
    const Qt::WindowFlags flags = panel->windowFlags();
    QVERIFY(flags.testFlag(Qt::Dialog));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(panel->testAttribute(Qt::WA_DeleteOnClose), deletedOnClose);

    panel->show();
    tavikp::test::saveScreenshot(*panel, QString("IconDialogTest_%1").arg(QTest::currentDataTag()));
    // The spy has to be connected before close(), or the signal would be missed.
    QSignalSpy finished(panel.data(), &QDialog::finished);
    panel->close();
    QCOMPARE(finished.count(), 1);
    // Delete-on-close goes through deleteLater(), and no event loop runs here to carry it out.
    // Without this call the panel would still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(panel.isNull(), deletedOnClose);
    if (panel) QVERIFY(!panel->isVisible());
  }

  // Escape would close a plain dialog; the panels stay open, whatever key reaches them.
  void keysNeverCloseThePanel_data()
  {
    QTest::addColumn<PanelFactory>("make");
    QTest::addColumn<int>("key");
    const int keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_A};
    const char* names[] = {"Escape", "Return", "Enter", "A"};
    const std::pair<const char*, PanelFactory> panels[] = {
        {"move", [](QWidget* p) { return new MoveDialog(p, nullptr); }},
        {"rotate", [](QWidget* p) { return new RotationDialog(p, nullptr); }},
        {"scale", [](QWidget* p) { return new ScaleDialog(p, nullptr); }}};
    // Three panels times four keys give twelve rows, named like "move Escape". The bound 4 must
    // match the length of both keys and names.
    for (const auto& panel : panels)
      for (int k = 0; k < 4; ++k)
        QTest::newRow(QString("%1 %2").arg(panel.first, names[k]).toUtf8()) << panel.second << keys[k];
  }
  void keysNeverCloseThePanel()
  {
    QFETCH(PanelFactory, make);
    QFETCH(int, key);
    QWidget window;
    QPointer<IconDialog> panel = make(&window);
    QSignalSpy finished(panel.data(), &QDialog::finished);
    panel->show();
    QTest::keyClick(panel.data(), Qt::Key(key));
    // Had the key closed the panel, its pending delete would run here and the QPointer check below
    // would fail.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    QCOMPARE(finished.count(), 0);
    delete panel.data();
  }

  // The panel hides when the activation goes to neither it nor its window, and the
  // window brings it back with OnShow.
  void deactivationHidesAndActivationShows()
  {
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    QWidget other;
    other.setGeometry(600, 100, 200, 200);
    MoveDialog panel(&window, nullptr);
    window.show();
    panel.show();
    // The active window is set before the event is sent, because the panel decides by who is
    // active when the event arrives.
    QApplication::setActiveWindow(&window);
    QEvent change(QEvent::ActivationChange);
    QApplication::sendEvent(&panel, &change);
    QVERIFY2(panel.isVisible(), "the window is active: the panel stays");

    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::sendEvent(&panel, &change);
    QVERIFY(!panel.isVisible());

    QApplication::setActiveWindow(&window);
    static_cast<IconDialog&>(panel).OnShow();
    QVERIFY(panel.isVisible());
  }

  // Covers OnShow both on a panel not shown before and on one just hidden. The window itself stays
  // hidden throughout, which does not matter: the panel is a top-level window with its own
  // visibility.
  void onHideAndOnShowHideAndShowThePanel()
  {
    QWidget window;
    MoveDialog move(&window, nullptr);
    IconDialog& panel = move;
    panel.OnShow();
    QVERIFY(move.isVisible());
    panel.OnHide();
    QVERIFY(!move.isVisible());
    panel.OnShow();
    QVERIFY(move.isVisible());
  }
};

TAVIKP_REGISTER_TEST(IconDialogTest);
#include "IconDialogTest.moc"
