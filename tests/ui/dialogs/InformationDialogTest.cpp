/*
 * Checks the information box: its fixed size, version lines, company link and translated text. The
 * box runs modally inside its own constructor, so a ModalDriver is set up first, reads the labels
 * from within that run and presses Escape to end it. Most tests go through openOver, which returns
 * the readings as a plain Shown value to compare once the box is gone. Tests that need a real
 * OpenGL view add a Viewer to the window first, and those that alter application-wide state put it
 * back before comparing.
 */
#include "tests/support/TestSupport.h"
#include "tests/ui/dialogs/ModalDriver.h"
#include "tests/ui/dialogs/RecordingWindowHost.h"

#include "common/AppInfo.h"
#include "profile/Profile.h"
#include "ui/dialogs/InformationDialog.h"
#include "view/Viewer.h"

#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTranslator>

#include <memory>

namespace {

// Gives an empty string when no context is current or the driver returns no text, so callers check
// for empty before relying on it.
QString versionOfCurrentContext()
{
  QOpenGLContext* context = QOpenGLContext::currentContext();
  const GLubyte* text = context ? context->functions()->glGetString(GL_VERSION) : nullptr;
  return text ? QString::fromLatin1(reinterpret_cast<const char*>(text)) : QString();
}

// Holds copies, not pointers to the labels, because the widgets are destroyed with the box before
// the values are compared.
struct Shown {
  QString text;
  QString link;
  bool appModal = false;
  QSize size;
  QSize minimum;
  QSize maximum;
  int linkHeight = 0;
};

// Opens the box over parent for host and reads it while it runs; Escape closes it.
Shown openOver(QWidget* parent, WindowHost* host, const QString& screenshot)
{
  // Captured by reference and filled while the box's constructor is still running, so it must be
  // declared before the driver and outlive it.
  Shown shown;
  ModalDriver driver([&](QWidget& modal) {
    shown.text = modal.findChild<QLabel*>("label")->text();
    shown.link = modal.findChild<QLabel*>("label_2")->text();
    shown.linkHeight = modal.findChild<QLabel*>("label_2")->height();
    shown.appModal = modal.windowModality() == Qt::ApplicationModal;
    shown.size = modal.size();
    shown.minimum = modal.minimumSize();
    shown.maximum = modal.maximumSize();
    if (!screenshot.isEmpty()) tavikp::test::saveScreenshot(modal, screenshot);
    QTest::keyClick(&modal, Qt::Key_Escape);
  });
  // Returns only after Escape has closed the box, so shown is complete on the next line. The
  // driver's zero timer fires in the box's own event loop; were the driver created after this
  // line, nothing would close the box.
  InformationDialog box(parent, host);
  return shown;
}

// Gives the window a 3D view, as the main window has, and shows it.
Viewer* showWithView(QWidget& host)
{
  // The viewer is a child of the host and is deleted with it, so callers must not delete the
  // returned pointer.
  host.resize(300, 200);
  auto* viewer = new Viewer(&host);
  viewer->resize(300, 200);
  host.show();
  return viewer;
}

}  // namespace

class InformationDialogTest : public QObject {
  Q_OBJECT

private slots:
  void showsNameVersionAndOpenGL_data()
  {
    QTest::addColumn<bool>("fromWindow");
    QTest::addColumn<bool>("withOpenGL");
    QTest::newRow("window's version, no OpenGL context") << true << false;
    QTest::newRow("plain parent has no version") << false << false;
    QTest::newRow("window's version and the current context") << true << true;
  }
  void showsNameVersionAndOpenGL()
  {
    QFETCH(bool, fromWindow);
    QFETCH(bool, withOpenGL);

    // Declared before the context so that it is destroyed after it: the context must not outlive
    // the surface it was made current on.
    QOffscreenSurface surface;
    std::unique_ptr<QOpenGLContext> context;
    QString glVersion;
    if (withOpenGL) {
      surface.create();
      context = std::make_unique<QOpenGLContext>();
      if (!context->create() || !context->makeCurrent(&surface)) QSKIP("no OpenGL on this display");
      // Read while the context is current; the same string is later expected in the box.
      glVersion = versionOfCurrentContext();
      QVERIFY(!glVersion.isEmpty());
    }

    RecordingWindowHost host;
    QWidget plain;
    // The plain widget goes with a null host, so the version in the text is expected to be empty.
    QWidget* parent = fromWindow ? static_cast<QWidget*>(&host) : &plain;
    const Shown shown =
        openOver(parent, fromWindow ? &host : nullptr, withOpenGL ? "InformationDialogTest_opengl" : QString());
    // Released before the checks, since a failing check leaves the function at once.
    if (context) context->doneCurrent();

    QVERIFY(shown.appModal);
    QCOMPARE(shown.size, QSize(350, 280));
    QCOMPARE(shown.minimum, QSize(350, 280));
    QCOMPARE(shown.maximum, QSize(350, 280));
    QCOMPARE(shown.linkHeight, 20);
    // In rows without a context glVersion is empty, so the OpenGL line is expected to end right
    // after its colon.
    const QString name = AppInfo::getAppName();
    const QString version = fromWindow ? host.version : QString();
    QVERIFY2(shown.text.startsWith(name + "\n\n\nVersion : " + version + "\n\nOpenGL Version : " + glVersion +
                                   "\n\n\n" + name + " "),
             qPrintable(shown.text));
    // A developer line, two breaks, then the rights line naming the maker.
    const QStringList tail = shown.text.split("\n\n\n").last().split("\n\n");
    QCOMPARE(tail.size(), 2);
    QVERIFY(tail[1].contains(AppInfo::getCompanyName()));
  }

  // The driver string is that of the 3D view's context, whatever context is current
  // when the box opens.
  void readsTheVersionWithTheViewsContext()
  {
    RecordingWindowHost host;
    Viewer* viewer = showWithView(host);
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    if (!viewer->context()) QSKIP("no OpenGL on this display");
    viewer->makeCurrent();
    const QString expected = versionOfCurrentContext();
    // No context is current when the box opens, so it can find the version only by turning to the
    // view's context itself.
    viewer->doneCurrent();
    QVERIFY(!expected.isEmpty());

    const Shown shown = openOver(&host, &host, "InformationDialogTest_window");
    QVERIFY2(shown.text.contains("OpenGL Version : " + expected + "\n"), qPrintable(shown.text));
  }

  // The link shows the maker's web address of the printer model's company as its text.
  void linkPointsAtTheCompanysPage_data()
  {
    QTest::addColumn<int>("company");
    QTest::newRow("maker") << 0;
    QTest::newRow("second maker") << 1;
    QTest::newRow("partner") << 2;
  }
  void linkPointsAtTheCompanysPage()
  {
    QFETCH(int, company);
    // The machine profile is shared by the whole program. It is restored before the first check,
    // because a failing check returns at once and would leave the changed company to later tests.
    const int saved = Profile::machineProfile.company.value;
    Profile::machineProfile.company.value = company;
    RecordingWindowHost host;
    const Shown shown = openOver(&host, &host, QString());
    Profile::machineProfile.company.value = saved;
    const QString address = AppInfo::getMainURL(company);
    // Guards the compare below, which would also pass if both addresses were empty.
    QVERIFY(address.startsWith("https://"));
    QCOMPARE(shown.link, "<a href='" + address + "'>" + address + "</a>");
  }

  // The box speaks the chosen language, and its text fits the fixed box.
  void textFollowsTheLanguage_data()
  {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("developer");
    QTest::addColumn<QString>("rights");
    // The fragments are parts of the developer line and the rights line, so the rows do not depend
    // on the names around them.
    QTest::newRow("English") << "en"
                             << " is developed by "
                             << "All rights reserved.";
    QTest::newRow("French") << "fr"
                            << ", conçu par "
                            << "Droits réservés.";
    QTest::newRow("German") << "de"
                            << ", entwickelt von "
                            << "Alle Rechte vorb.";
    QTest::newRow("Spanish") << "es"
                             << ", creado por "
                             << "Derechos reserv.";
  }
  void textFollowsTheLanguage()
  {
    QFETCH(QString, language);
    QFETCH(QString, developer);
    QFETCH(QString, rights);
    QTranslator translator;
    // Translations are read from a languages folder beside the test program; a missing one fails
    // the row.
    QVERIFY(translator.load("tavikp_" + language, QCoreApplication::applicationDirPath() + "/languages"));
    QCoreApplication::installTranslator(&translator);
    QString text;
    QSize needed, room;
    // Over the window with its 3D view, so that the driver's long version line is shown.
    RecordingWindowHost host;
    showWithView(host);
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    ModalDriver driver([&](QWidget& modal) {
      auto* label = modal.findChild<QLabel*>("label");
      text = label->text();
      const QRect box = label->contentsRect();
      const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
      // Measured with the label's own alignment and wrapping. Text wraps at the box's width but
      // may run past its height, so a translation that is too long shows up as needed.height()
      // above room.height().
      needed = label->fontMetrics().boundingRect(box, flags, text).size();
      room = box.size();
      tavikp::test::saveScreenshot(modal, "InformationDialogTest_" + language);
      QTest::keyClick(&modal, Qt::Key_Escape);
    });
    {
      // The constructor returns once the driver has closed the box, so text, needed and room are
      // filled before the checks.
      InformationDialog box(&host, &host);
    }
    // Installed for the whole application, so it is taken out before a failing check can end the
    // function.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(driver.acted);
    QVERIFY2(text.contains(developer), qPrintable(text));
    QVERIFY2(text.contains(rights), qPrintable(text));
    QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2 in %3x%4")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(room.width())
                            .arg(room.height())));
  }
};

TAVIKP_REGISTER_TEST(InformationDialogTest);
#include "InformationDialogTest.moc"
