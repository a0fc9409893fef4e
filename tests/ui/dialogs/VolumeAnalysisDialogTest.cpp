#include "tests/support/TestSupport.h"
#include "tests/ui/dialogs/RecordingWindowHost.h"

#include "ui/dialogs/VolumeAnalysisDialog.h"

#include <QCheckBox>
#include <QPushButton>

class VolumeAnalysisDialogTest : public QObject {
  Q_OBJECT

private slots:
  void opensWithTheOverhangBoxOffAndStaysOnTop() {
    RecordingWindowHost host;
    VolumeAnalysisDialog panel(&host);
    auto* overhang = panel.findChild<QCheckBox*>("checkBox_overhang");
    QVERIFY(overhang);
    QVERIFY(!overhang->isChecked());
    QCOMPARE(overhang->text(), QString("Display Overhang"));
    QVERIFY(panel.findChild<QPushButton*>("pushButton_done"));
    QCOMPARE(panel.windowTitle(), QString("Analysis"));
    QVERIFY(panel.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(host.calls.isEmpty());
  }

  // However the panel is closed it asks the window to delete it. Done asks twice: its
  // click closes the panel, whose rejection asks once, and the click itself asks again;
  // the window's DeleteAnalysisDialog must take a second call.
  void closingAsksTheWindowToDeleteThePanel_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("expectedRequests");
    QTest::newRow("Done") << "done" << 2;
    QTest::newRow("Escape") << "escape" << 1;
    QTest::newRow("title bar close") << "close" << 1;
  }
  void closingAsksTheWindowToDeleteThePanel() {
    QFETCH(QString, how);
    QFETCH(int, expectedRequests);
    RecordingWindowHost host;
    VolumeAnalysisDialog panel(&host);
    panel.show();
    tavikp::test::saveScreenshot(panel, "VolumeAnalysisDialogTest_open");

    if (how == "done")
      panel.findChild<QPushButton*>("pushButton_done")->click();
    else if (how == "escape")
      QTest::keyClick(&panel, Qt::Key_Escape);
    else
      panel.close();

    QVERIFY(!panel.isVisible());
    QCOMPARE(host.calls, QStringList(QVector<QString>(expectedRequests, "DeleteAnalysisDialog()").toList()));
  }

  void destroyingThePanelClearsTheWindowsFlag() {
    RecordingWindowHost host;
    host.analysisDialogShown = true;
    auto* panel = new VolumeAnalysisDialog(&host);
    delete panel;
    QVERIFY(!host.analysisDialogShown);
  }
};

TAVIKP_REGISTER_TEST(VolumeAnalysisDialogTest);
#include "VolumeAnalysisDialogTest.moc"
