#include "tests/support/TestSupport.h"

#include "printer/FindPrinterInfo.h"
#include "profile/CartridgeInfo.h"
#include "profile/MachineData.h"
#include "profile/MachineProfile.h"
#include "profile/Profile.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <QWidget>

namespace {

// Stands where the window's cartridge panel stands: it lives on the interface thread,
// takes the thread's two signals there and passes each on as one signal, so that a
// QSignalSpy on it records both kinds in the order they arrived.
class PanelStandIn : public QObject {
  Q_OBJECT

public:
  bool allOnInterfaceThread = true;

signals:
  void received(QString kind, int idx, int level, QString rgb, QString material);

public slots:
  void deleteFilaInfo()
  {
    note();
    emit received(QStringLiteral("delete"), -1, -1, QString(), QString());
  }
  void addFilaInfo(int idx, int level, QString rgb, QString material)
  {
    note();
    emit received(QStringLiteral("add"), idx, level, rgb, material);
  }

private:
  void note()
  {
    if (QThread::currentThread() != qApp->thread()) allOnInterfaceThread = false;
  }
};

QString machineFile(const QString& model)
{
  return QDir::cleanPath(tavikp::test::dataDir() + "/../../resources/profile/" + model + "/machine_setting_value.ini");
}

}  // namespace

class FindPrinterInfoTest : public QObject {
  Q_OBJECT

private slots:
  void init() { savedMachine = Profile::machineProfile; }
  void cleanup() { Profile::machineProfile = savedMachine; }

  void reportsEveryCartridgeUnknownAndDeletesItself_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("cartridges");
    QTest::newRow("one cartridge") << "TP-100" << 1;
    QTest::newRow("two cartridges") << "TP-200" << 2;
  }
  void reportsEveryCartridgeUnknownAndDeletesItself()
  {
    QFETCH(QString, model);
    QFETCH(int, cartridges);
    QVERIFY(MachineProfile().SetMachineDataDefault2(machineFile(model).toUtf8().constData(), &Profile::machineProfile));
    QCOMPARE(Profile::machineProfile.extruder_count.value, cartridges);

    // A table left by an earlier printer, with one record too many, so that the reset
    // shows in both the records and their number.
    QList<CartData> earlier;
    for (int i = 0; i <= cartridges; ++i) earlier << CartData{"PLA", "255,0,0", 1000, 400};
    CartridgeInfo::cartInit(cartridges + 1);
    QVERIFY(CartridgeInfo::fillFromPrinter(earlier, false, CartridgeInfo::ExtraCartridges::Refuse));

    QWidget window;
    PanelStandIn panel;
    QSignalSpy lines(&panel, &PanelStandIn::received);
    auto* thread = new FindPrinterInfo(&window);
    QVERIFY(thread->parent() == nullptr);
    QPointer<FindPrinterInfo> alive(thread);
    QSignalSpy destroyed(thread, &QObject::destroyed);
    connect(thread, &FindPrinterInfo::sig_deleteFilaInfo, &panel, &PanelStandIn::deleteFilaInfo);
    connect(thread, &FindPrinterInfo::sig_addFilaInfo, &panel, &PanelStandIn::addFilaInfo);
    thread->start();

    QVERIFY(destroyed.wait(10000));
    QVERIFY(alive.isNull());

    QVERIFY(panel.allOnInterfaceThread);
    QCOMPARE(lines.count(), cartridges + 1);
    QCOMPARE(lines.at(0).at(0).toString(), QString("delete"));
    for (int i = 0; i < cartridges; ++i) {
      const QList<QVariant>& line = lines.at(i + 1);
      QCOMPARE(line.at(0).toString(), QString("add"));
      QCOMPARE(line.at(1).toInt(), i);
      QCOMPARE(line.at(2).toInt(), 0);
      QVERIFY(line.at(3).toString().isEmpty());
      QCOMPARE(line.at(4).toString(), QString("No Info."));
    }

    const QList<CartData> table = CartridgeInfo::getCartList();
    QCOMPARE(table.size(), cartridges);
    for (const CartData& record : table) {
      QCOMPARE(record.material, QString("No Info."));
      QCOMPARE(record.totalLength, 100);
      QCOMPARE(record.usedLength, 0);
    }
  }

private:
  MachineData savedMachine;
};

TAVIKP_REGISTER_TEST(FindPrinterInfoTest);
#include "FindPrinterInfoTest.moc"
