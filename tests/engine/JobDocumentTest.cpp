#include "tests/support/TestSupport.h"

#include "engine/JobDocument.h"

#include <QSignalSpy>

// The document tells its listeners what changed, once per change: a slice mark set or
// cleared twice in a row is one start or one end, so a listener never sees a slice end
// that did not start.
class JobDocumentTest : public QObject {
  Q_OBJECT

private slots:
  void tellsEachChangeOnce_data()
  {
    // Steps: "scene", "profiles", "on" (setSlicing(true)), "off" (setSlicing(false)).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("scene");
    QTest::addColumn<int>("profiles");
    QTest::addColumn<int>("started");
    QTest::addColumn<int>("finished");
    QTest::addColumn<bool>("slicing");  // isSlicing after the steps
    QTest::newRow("nothing") << QStringList{} << 0 << 0 << 0 << 0 << false;
    QTest::newRow("scene edited") << QStringList{"scene"} << 1 << 0 << 0 << 0 << false;
    QTest::newRow("profiles changed twice") << QStringList{"profiles", "profiles"} << 0 << 2 << 0 << 0 << false;
    QTest::newRow("a slice") << QStringList{"on", "off"} << 0 << 0 << 1 << 1 << false;
    QTest::newRow("a slice running") << QStringList{"on"} << 0 << 0 << 1 << 0 << true;
    QTest::newRow("marked twice") << QStringList{"on", "on"} << 0 << 0 << 1 << 0 << true;
    QTest::newRow("cleared twice") << QStringList{"on", "off", "off"} << 0 << 0 << 1 << 1 << false;
    QTest::newRow("cleared without a slice") << QStringList{"off"} << 0 << 0 << 0 << 0 << false;
    QTest::newRow("two slices and an edit")
        << QStringList{"on", "off", "scene", "on", "off"} << 1 << 0 << 2 << 2 << false;
  }

  void tellsEachChangeOnce()
  {
    QFETCH(QStringList, steps);
    JobDocument document;
    QSignalSpy scene(&document, &JobDocument::sceneChanged);
    QSignalSpy profiles(&document, &JobDocument::profilesChanged);
    QSignalSpy started(&document, &JobDocument::sliceStarted);
    QSignalSpy finished(&document, &JobDocument::sliceFinished);
    // The mark is already set when a start is told, and already cleared when an end is.
    QList<bool> markWhenStarted, markWhenFinished;
    connect(&document, &JobDocument::sliceStarted, this, [&] { markWhenStarted << document.isSlicing(); });
    connect(&document, &JobDocument::sliceFinished, this, [&] { markWhenFinished << document.isSlicing(); });

    for (const QString& step : steps) {
      if (step == "scene")
        document.notifySceneChanged();
      else if (step == "profiles")
        document.notifyProfilesChanged();
      else
        document.setSlicing(step == "on");
    }

    QTEST(int(scene.count()), "scene");
    QTEST(int(profiles.count()), "profiles");
    QTEST(int(started.count()), "started");
    QTEST(int(finished.count()), "finished");
    QTEST(document.isSlicing(), "slicing");
    QVERIFY(!markWhenStarted.contains(false));
    QVERIFY(!markWhenFinished.contains(true));
  }
};

TAVIKP_REGISTER_TEST(JobDocumentTest);
#include "JobDocumentTest.moc"
