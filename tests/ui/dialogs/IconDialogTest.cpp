#include "tests/support/TestSupport.h"

#include "ui/dialogs/MoveDialog.h"
#include "ui/dialogs/RotationDialog.h"
#include "ui/dialogs/ScaleDialog.h"

#include <QPointer>
#include <QSignalSpy>

#include <functional>

using PanelFactory = std::function<IconDialog*(QWidget*)>;
Q_DECLARE_METATYPE(PanelFactory)

class IconDialogTest : public QObject {
  Q_OBJECT

private slots:
  // What the window relies on when it opens a floating panel: it reports finished()
  // when closed, the move and scale panels then go, the rotate panel only hides.
  void closingFinishesThePanel_data() {
    QTest::addColumn<PanelFactory>("make");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("deletedOnClose");
    QTest::newRow("move") << PanelFactory([](QWidget* p) { return new MoveDialog(p, nullptr); }) << "Move" << true;
    QTest::newRow("scale") << PanelFactory([](QWidget* p) { return new ScaleDialog(p, nullptr); }) << "Scale" << true;
    QTest::newRow("rotate") << PanelFactory([](QWidget* p) { return new RotationDialog(p, nullptr); }) << "Rotate"
                            << false;
  }
  void closingFinishesThePanel() {
    QFETCH(PanelFactory, make);
    QFETCH(QString, title);
    QFETCH(bool, deletedOnClose);

    QWidget window;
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
    QSignalSpy finished(panel.data(), &QDialog::finished);
    panel->close();
    QCOMPARE(finished.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(panel.isNull(), deletedOnClose);
    if (panel) QVERIFY(!panel->isVisible());
  }

  void onHideAndOnShowHideAndShowThePanel() {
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
