#include "tests/support/TestSupport.h"

#include "engine/JobDocument.h"
#include "profile/Profile.h"
#include "tests/engine/EngineTestSupport.h"

#include <QSignalSpy>

// The document tells its listeners what changed, once per change: a slice mark set or
// cleared twice in a row is one start or one end, so a listener never sees a slice end
// that did not start. It says which cartridges a job uses: those that lay something.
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

  void cleanupTestCase() { Profile::machineProfile = MachineData(); }

  // The window's print checks, the profile export and the preheat ask which cartridges a
  // job uses: each part's, the support's and the raft's. A skirt or brim is laid by the
  // cartridge the first layer starts with, whatever cartridge the adhesion names.
  void usedCartridgesAreThoseThatLay_data()
  {
    QTest::addColumn<int>("model");     // the model's cartridge
    QTest::addColumn<int>("adhesion");  // 0 none, 1 skirt, 2 brim, 3 raft
    QTest::addColumn<int>("named");     // the cartridge the adhesion names
    QTest::addColumn<int>("support");   // the support's cartridge, -1 for none
    QTest::addColumn<int>("then");      // coloured layers: the model's cartridge, from layer 5 this one; -1 none
    QTest::addColumn<QString>("used");  // "01": per cartridge, used or not
    QTest::newRow("factory brim on 1, model on 2") << 1 << 2 << 0 << -1 << -1 << "01";
    QTest::newRow("skirt on 2, model on 1") << 0 << 1 << 1 << -1 << -1 << "10";
    QTest::newRow("raft on 2, model on 1") << 0 << 3 << 1 << -1 << -1 << "11";
    QTest::newRow("support on 1, model on 2, brim on 2") << 1 << 2 << 1 << 0 << -1 << "11";
    QTest::newRow("coloured layers from 2 to 1, no adhesion") << 1 << 0 << 0 << -1 << 0 << "11";
    QTest::newRow("coloured layers on 2 alone, brim on 1") << 1 << 2 << 0 << -1 << 1 << "01";
  }

  void usedCartridgesAreThoseThatLay()
  {
    QFETCH(int, model);
    QFETCH(int, adhesion);
    QFETCH(int, named);
    QFETCH(int, support);
    QFETCH(int, then);
    QFETCH(QString, used);
    tavikp::enginetest::TestHost host;
    QVERIFY(tavikp::enginetest::loadPrinterProfiles(host, QStringLiteral("TP-200"), 2));
    host.commonProfile.platform_adhesion.value = adhesion;
    host.commonProfile.adhesion_cartridge_index.value = named;
    host.commonProfile.support_placement.value = support < 0 ? 0 : 2;
    host.commonProfile.support_cartridge_index.value = std::max(support, 0);
    host.addModel(tavikp::enginetest::makeBoxes({{100, 100, 0, 5, 5, 5}})).parts.front().cartridgeIdx = model;
    // A schedule keeps its last entry only to bound it: no layer is printed by that one.
    host.coloredLayerList = {ColoredLayer(-10, model), ColoredLayer(5, then), ColoredLayer(10000, 0)};
    const JobDocument::CartridgeUse use = host.cartridgeUse(2, then >= 0, false, host.commonProfile);
    QString shown;
    for (const bool flag : use.used) shown += flag ? '1' : '0';
    QCOMPARE(shown, used);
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
