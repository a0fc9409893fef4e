#include "tests/support/ShowCounter.h"
#include "tests/support/TestSupport.h"

#include "common/Messages.h"
#include "common/PathFinder.h"
#include "common/ProgramEnd.h"
#include "common/commonDialog.h"

#include <QApplication>
#include <QFile>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace {

QString readLog()
{
  QFile log(PathFinder::FilePathInApplictionDataLocationDirectory("Logger.log"));
  return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// Answers a box that came up as a user would, after a while, and notes it: a box that
// waits for the user makes the test fail, not hang.
class BoxWatch : public QObject {
public:
  BoxWatch()
  {
    timer.setInterval(200);
    connect(&timer, &QTimer::timeout, this, [this] {
      if (auto* box = qobject_cast<commonDialog*>(QApplication::activeModalWidget())) {
        ++waited;
        box->reject();
      }
    });
    timer.start();
  }
  int waited = 0;  // boxes that waited for an answer

private:
  QTimer timer;
};

// One way the program raises a message; returns what the box answered, as "yes", "no",
// "ok", "none" (closed with no button).
using Raise = std::function<QString(QWidget*)>;

}  // namespace

Q_DECLARE_METATYPE(Raise)

// While the program tears itself down, a message raised by whatever still runs (an editor
// that checks its value as its dialog goes) opens no box and waits for nobody: it reaches
// the log only, and the question is left unanswered. Once the teardown is over, boxes
// show again.
class ProgramEndTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { PathFinder::CreateApplicationLocationDirectory(); }

  void aMessageDuringTheTeardownOpensNoBox_data()
  {
    QTest::addColumn<Raise>("raise");
    QTest::addColumn<bool>("headless");  // the dialog's non-interactive mode
    QTest::addColumn<QString>("usualAnswer");
    for (const bool headless : {false, true}) {
      const char* mode = headless ? "headless" : "interactive";
      QTest::newRow(qPrintable(QString("warning, %1").arg(mode)))
          << Raise([](QWidget* parent) {
               const MessageAnswer answer =
                   showMessage(parent, MessageKind::Warning, "the value is out of range", MessageButton::Ok);
               return QString(answer == MessageAnswer::Ok ? "ok" : "none");
             })
          << headless << (headless ? "ok" : "none");
      QTest::newRow(qPrintable(QString("question, %1").arg(mode)))
          << Raise([](QWidget* parent) { return QString(ask(parent, "the value is out of range") ? "yes" : "no"); })
          << headless << (headless ? "yes" : "no");
      QTest::newRow(qPrintable(QString("box filled, then run, %1").arg(mode)))
          << Raise([](QWidget* parent) {
               commonDialog box(parent);
               setMessage(box, MessageKind::Warning, "the value is out of range", MessageButton::Ok);
               box.exec();
               return QString(box.clickedOk ? "ok" : "none");
             })
          << headless << (headless ? "ok" : "none");
    }
  }
  void aMessageDuringTheTeardownOpensNoBox()
  {
    QFETCH(Raise, raise);
    QFETCH(bool, headless);
    QFETCH(QString, usualAnswer);
    const bool wasHeadless = commonDialog::isNonInteractive();
    const auto restore = qScopeGuard([wasHeadless] { commonDialog::setNonInteractive(wasHeadless); });
    commonDialog::setNonInteractive(headless);
    commonDialog::clearShownMessages();
    const BoxWatch watch;
    QWidget window;
    tavikp::test::ShowCounter<commonDialog> shown;
    QString answer;
    {
      const ProgramEnd::Teardown teardown;
      QVERIFY(ProgramEnd::ending());
      answer = raise(&window);
    }
    QCOMPARE(shown.shown, 0);
    QCOMPARE(watch.waited, 0);
    QVERIFY2(commonDialog::shownMessages().isEmpty(), qPrintable(commonDialog::shownMessages().join('|')));
    // A question left unanswered is never taken for Yes.
    QVERIFY(answer == "no" || answer == "none");
    QVERIFY(readLog().contains("commonDialog - not shown, the program ends - the value is out of range"));

    // The teardown over, the same message is a box again.
    QVERIFY(!ProgramEnd::ending());
    const QString after = raise(&window);
    QCOMPARE(after, usualAnswer);
    if (headless) {
      QCOMPARE(commonDialog::shownMessages(), QStringList{"the value is out of range"});
    } else {
      QCOMPARE(shown.shown, 1);
      QCOMPARE(watch.waited, 1);
    }
  }
};

TAVIKP_REGISTER_TEST(ProgramEndTest);
#include "ProgramEndTest.moc"
