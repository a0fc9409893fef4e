#include "tests/support/TestSupport.h"
#include "tests/ui/dialogs/ModalDriver.h"
#include "tests/ui/dialogs/RecordingWindowHost.h"

#include "common/AppInfo.h"
#include "ui/dialogs/InformationDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPushButton>

#include <memory>

class InformationDialogTest : public QObject {
  Q_OBJECT

private slots:
  void showsNameVersionAndOpenGL_data() {
    QTest::addColumn<bool>("fromWindow");
    QTest::addColumn<bool>("withOpenGL");
    QTest::newRow("window's version, no OpenGL context") << true << false;
    QTest::newRow("plain parent has no version") << false << false;
    QTest::newRow("window's version and the current context") << true << true;
  }
  void showsNameVersionAndOpenGL() {
    QFETCH(bool, fromWindow);
    QFETCH(bool, withOpenGL);

    QOffscreenSurface surface;
    std::unique_ptr<QOpenGLContext> context;
    QString glVersion;
    if (withOpenGL) {
      surface.create();
      context = std::make_unique<QOpenGLContext>();
      if (!context->create() || !context->makeCurrent(&surface)) QSKIP("no OpenGL on this display");
      glVersion = QString::fromLatin1(reinterpret_cast<const char*>(context->functions()->glGetString(GL_VERSION)));
      QVERIFY(!glVersion.isEmpty());
    }

    RecordingWindowHost host;
    QWidget plain;
    QWidget* parent = fromWindow ? static_cast<QWidget*>(&host) : &plain;
    QString shown;
    bool appModal = false;
    QSize size;
    ModalDriver driver([&](QWidget& modal) {
      shown = modal.findChild<QLabel*>("label")->text();
      appModal = modal.windowModality() == Qt::ApplicationModal;
      size = modal.size();
      tavikp::test::saveScreenshot(modal, QString("InformationDialogTest_%1").arg(withOpenGL ? "opengl" : "plain"));
      modal.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    InformationDialog box(parent);
    if (context) context->doneCurrent();

    QVERIFY(driver.acted);
    QVERIFY(!driver.timedOut);
    QVERIFY(appModal);
    QCOMPARE(size, QSize(350, 280));
    const QString version = fromWindow ? host.version : QString();
    QCOMPARE(shown, AppInfo::getAppName() + "\n\n\nVersion : " + version + "\n\nOpenGL Version : " + glVersion);
    QCOMPARE(box.windowTitle(), QString("Information"));
  }
};

TAVIKP_REGISTER_TEST(InformationDialogTest);
#include "InformationDialogTest.moc"
