#include "app/tavikP.h"
#include "tests/app/ShownTexts.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/ShownMessage.h"
#include "tests/support/TestSupport.h"

#include "common/Messages.h"
#include "common/SettingsStore.h"
#include "common/commonDialog.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>

#include <memory>

namespace {

// What a user finds wrong with the message box that is open now: what keeps its text
// from being read whole (shown or reached by scrolling), a box or button off the screen,
// or a shown button that a click at its centre would not reach.
QStringList problemsOfOpenBox(QDialog& box)
{
  auto* label = box.findChild<QLabel*>(QStringLiteral("Message"));
  if (!label) return {QStringLiteral("no message label")};
  QStringList problems = tavikp::test::unshownParts(box, tavikp::test::withoutFormatCharacters(label->text()));
  QList<QPushButton*> shown;
  for (QPushButton* button : box.findChildren<QPushButton*>())
    if (button->isVisibleTo(&box) && !button->isFlat()) shown << button;
  return problems + tavikp::test::unreachableButtons(shown);
}

}  // namespace

// Message boxes as a user meets them in the main window, on the screen the test runs on
// (CTest runs it on screens of 1024x768 and 1920x1080 as well): whole on the screen with
// their buttons, however long their text; texts from outside the program shown as they
// are; a model's failure named in the window's language.
class MessageBoxPlacementTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder;

  // The window as a user of a small screen has it: filling the screen's free area.
  static std::unique_ptr<tavikP> openFillingTheScreen()
  {
    auto window = tavikp::test::openWindow();
    window->setGeometry(window->screen()->availableGeometry());
    QCoreApplication::processEvents();
    return window;
  }

  // An empty model file at `path`, whose folders are made.
  static bool emptyFile(const QString& path)
  {
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly);
  }

private slots:
  void initTestCase()
  {
    QVERIFY(folder.isValid());
    commonDialog::setNonInteractive(true);
    SettingsStore::setValue(QStringLiteral("lang"), QStringLiteral("en"));
    const QSize screen = QApplication::primaryScreen()->size();
    qInfo("screen %dx%d", screen.width(), screen.height());
  }

  void cleanup()
  {
    commonDialog::setNonInteractive(true);
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Default);
    SettingsStore::setValue(QStringLiteral("lang"), QStringLiteral("en"));
  }

  // A question that lists one path a line, and a model that cannot be loaded from a deep
  // folder, whose reason repeats its path. The box stands whole on the screen, every line
  // can be read (scrolled to, where the screen is too small) and its buttons answer a click.
  void boxStandsWholeOnTheScreenWithItsButtons_data()
  {
    QTest::addColumn<int>("lines");  // paths the question lists; 0: a load failure instead
    QTest::newRow("question of 12 lines") << 12;
    QTest::newRow("question of 24 lines") << 24;
    QTest::newRow("question of 80 lines") << 80;
    QTest::newRow("load failure with a long path") << 0;
  }
  void boxStandsWholeOnTheScreenWithItsButtons()
  {
    QFETCH(int, lines);
    auto window = openFillingTheScreen();
    const QTemporaryDir local;
    const QSize screen = window->screen()->size();
    const QString name = QStringLiteral("messageBoxPlacement_%1_%2x%3")
                             .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'))
                             .arg(screen.width())
                             .arg(screen.height());
    QStringList problems;
    bool answered = false;
    const auto check = [&](const char* answer) {
      tavikp::test::onOpenBox([&, answer](QDialog& box) {
        problems = problemsOfOpenBox(box);
        tavikp::test::saveScreenshot(box, name);
        auto* button = box.findChild<QPushButton*>(QString::fromLatin1(answer));
        answered = problems.isEmpty();
        QTest::mouseClick(button, Qt::LeftButton);
      });
    };
    commonDialog::setNonInteractive(false);
    if (lines > 0) {
      QStringList question;
      for (int i = 1; i < lines; ++i)
        question << QStringLiteral("/home/someone/Documents/3D prints/2026/calibration/part_%1.stl").arg(i);
      question << QStringLiteral("Do you want to replace them?");
      check("buttonYes");
      QVERIFY(ask(window.get(), question.join(QLatin1Char('\n'))));
    } else {
      QString path = local.path();
      for (int depth = 0; path.size() < 700; ++depth)
        path += QStringLiteral("/prints_of_the_second_workshop_%1/calibration").arg(depth);
      path += QStringLiteral("/benchy_final.stl");
      QVERIFY(emptyFile(path));
      check("buttonOK");
      window->loadModelFile(path);
      QVERIFY(window->document().dataStorage.volumes.empty());
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
    QVERIFY(answered);
  }

  // Under a window manager the box's frame, title bar and close button with it, stands
  // inside the screen too, so that the box can be moved and closed: a question of eleven
  // files on a small screen, and one too tall for any screen.
  void tallBoxFrameStaysOnTheScreenUnderAWindowManager_data()
  {
    QTest::addColumn<int>("lines");
    QTest::newRow("question of 12 lines") << 12;
    QTest::newRow("question of 80 lines") << 80;
  }
  void tallBoxFrameStaysOnTheScreenUnderAWindowManager()
  {
    QFETCH(int, lines);
    // The row runs again on a small display of its own, under openbox.
    if (!tavikp::test::rowOnDisplayOfItsOwn("MessageBoxPlacementTest", true, QStringLiteral("1024x768"))) return;
    auto window = openFillingTheScreen();
    // The window manager is at work once it has framed the window.
    QVERIFY2(QTest::qWaitFor([&] { return tavikp::test::isFramed(*window); }, 30000),
             "no window manager framed the window");
    QStringList question;
    for (int i = 1; i < lines; ++i)
      question << QStringLiteral("/home/someone/Documents/3D prints/2026/calibration/part_%1.stl").arg(i);
    question << QStringLiteral("Do you want to replace them?");
    QRect frame, inner;
    QStringList problems;
    bool framed = false;
    tavikp::test::onOpenBox([&](QDialog& box) {
      QVERIFY(QTest::qWaitForWindowExposed(&box));
      // Framed a moment after it is shown.
      framed = QTest::qWaitFor([&] { return tavikp::test::isFramed(box); }, 30000);
      frame = tavikp::test::framedGeometry(box);
      inner = box.geometry();
      problems = problemsOfOpenBox(box);
      tavikp::test::saveScreenshot(QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, box.screen()->size().width(),
                                                                                box.screen()->size().height()),
                                   QStringLiteral("messageBoxPlacement_framed_%1_lines").arg(lines));
      QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("buttonYes")), Qt::LeftButton);
    });
    commonDialog::setNonInteractive(false);
    QVERIFY(ask(window.get(), question.join(QLatin1Char('\n'))));
    const QRect free = window->screen()->availableGeometry();
    qInfo("box frame %d,%d %dx%d, inside %d,%d %dx%d", frame.x(), frame.y(), frame.width(), frame.height(), inner.x(),
          inner.y(), inner.width(), inner.height());
    QVERIFY2(framed && frame.top() < inner.top(), "the box has no title bar");
    QVERIFY2(free.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(frame.width())
                                                  .arg(frame.height())
                                                  .arg(free.width())
                                                  .arg(free.height())));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
  }

  // A file name and a printer name that look like markup are shown as they are, in the
  // window's own messages: no tag swallowed, no entity decoded, no line broken and no
  // picture loaded from the disk.
  void namesThatLookLikeMarkupAreShownAsTheyAre_data()
  {
    QTest::addColumn<bool>("printer");  // a printer's name; else a model file's
    QTest::newRow("model file name") << false;
    QTest::newRow("printer name") << true;
  }
  void namesThatLookLikeMarkupAreShownAsTheyAre()
  {
    QFETCH(bool, printer);
    // A picture that a label taking the name for markup would load: pure magenta, which
    // nothing else in the box is.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    const auto back = qScopeGuard([previous] { QDir::setCurrent(previous); });
    QImage picture(48, 48, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 255));
    QVERIFY(picture.save(QStringLiteral("x"), "PNG"));
    auto window = tavikp::test::openWindow();
    QString expected;
    QString shown;
    QImage drawn;
    tavikp::test::onOpenBox([&](QDialog& box) {
      shown = tavikp::test::shownText(*box.findChild<QLabel*>(QStringLiteral("Message")));
      drawn = box.grab().toImage();
      tavikp::test::saveScreenshot(box, printer ? QStringLiteral("messageBox_printerNameWithMarkup")
                                                : QStringLiteral("messageBox_modelNameWithMarkup"));
    });
    commonDialog::setNonInteractive(false);
    if (printer) {
      const QString name = QStringLiteral("<b>&#65;<img src=x>");
      const QString address = QStringLiteral("127.0.8.250");
      expected = tavikP::tr("MainMsgJ").arg(name, address);
      tavikP::alertPlain(window.get(), tavikP::tr("MainMsgJ"), {name, address});
    } else {
      // "</b>" holds a slash: the name is a folder and a file in it.
      const QString path = folder.filePath(QStringLiteral("<b>bold</b>&amp;&lt;i&gt;x&#65;<br><img src=x>.stl"));
      QVERIFY(emptyFile(path));
      expected =
          tavikP::tr("MainMsg_LoadModel_Fail")
              .arg(QFileInfo(path).fileName(), QCoreApplication::translate("ModelIO", "ModelMsg_Empty").arg(path));
      window->loadModelFile(path);
    }
    QCOMPARE(shown, expected);
    QVERIFY(!drawn.isNull());
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x)
        if (drawn.pixelColor(x, y) == QColor(255, 0, 255)) QFAIL("the box draws the picture the name names");
  }

  // A model that cannot be read is named with its reason in the window's language, with
  // no English of a library inside it.
  void loadFailureIsToldInTheWindowsLanguage_data()
  {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");  // the reason's words in the language
    QTest::newRow("Japanese") << "ja"
                              << "empty_ja.stl" << QByteArray() << QString::fromUtf8("は空です");
    QTest::newRow("German") << "de"
                            << "empty_de.stl" << QByteArray() << QStringLiteral("ist leer");
    // The XML reader's own description of the fault is English.
    QTest::newRow("Japanese, AMF that is not XML")
        << "ja"
        << "broken_ja.amf"
        << QByteArray(
               "<?xml version=\"1.0\"?>\n<amf>\n<object id=\"0\"><mesh><volume>\n"
               "<triangle><v1>0</v1></volume>\n</mesh></object>\n</amf>\n")
        << QString::fromUtf8("XML ではありません（");
  }
  void loadFailureIsToldInTheWindowsLanguage()
  {
    QFETCH(QString, language);
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    SettingsStore::setValue(QStringLiteral("lang"), language);
    auto window = tavikp::test::openWindow();
    const QString path = folder.filePath(file);
    QVERIFY(emptyFile(path));
    {
      QFile written(path);
      QVERIFY(written.open(QIODevice::WriteOnly));
      QCOMPARE(written.write(content), qint64(content.size()));
    }
    commonDialog::clearShownMessages();
    window->loadModelFile(path);
    QCOMPARE(commonDialog::shownMessages().size(), 1);
    const QString message = commonDialog::shownMessages().first();
    if (content.isEmpty())
      QCOMPARE(message, tavikP::tr("MainMsg_LoadModel_Fail")
                            .arg(QFileInfo(path).fileName(),
                                 QCoreApplication::translate("ModelIO", "ModelMsg_Empty").arg(path)));
    QVERIFY2(message.contains(path + QLatin1Char(' ') + reason) || message.contains(path + reason) ||
                 message.contains(reason),
             qPrintable(message));
    if (language == QLatin1String("ja")) {
      // Beyond the file's name and path, only the format's names are in Latin letters.
      const QString words =
          QString(message).remove(path).remove(file).remove(QStringLiteral("AMF")).remove(QStringLiteral("XML"));
      QVERIFY2(!words.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))), qPrintable(message));
    } else {
      QVERIFY2(!message.contains(QStringLiteral("is empty")), qPrintable(message));
    }
    // The same load as the user meets it: the box shows that message whole.
    QStringList problems;
    QString shown;
    tavikp::test::onOpenBox([&](QDialog& box) {
      problems = problemsOfOpenBox(box);
      shown = tavikp::test::shownText(*box.findChild<QLabel*>(QStringLiteral("Message")));
      tavikp::test::saveScreenshot(box, QStringLiteral("messageBox_loadFailure_") + QFileInfo(file).baseName());
    });
    commonDialog::setNonInteractive(false);
    window->loadModelFile(path);
    QCOMPARE(shown, message);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
  }
};

TAVIKP_REGISTER_TEST(MessageBoxPlacementTest);
#include "MessageBoxPlacementTest.moc"
