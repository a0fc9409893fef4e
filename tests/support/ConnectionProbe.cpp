#include "tests/support/TestSupport.h"

#include <QTimer>

#include <thread>

// Test functions that make one kind of connection each, run one at a time in a child
// process by the test of the shared test main: those whose connection fails must fail.
// The broken connections are made by name on purpose, with the codes Qt's macros put
// before a signature (2 for a signal, 1 for a slot), since only they fail at run time.
class ConnectionProbe : public QObject {
  Q_OBJECT

private slots:
  void goodConnection()
  {
    QObject named;
    QString heard;
    QVERIFY(connect(&named, &QObject::objectNameChanged, this, [&heard](const QString& name) { heard = name; }));
    named.setObjectName(QStringLiteral("probe"));
    QCOMPARE(heard, QStringLiteral("probe"));
  }
  void otherWarning() { qWarning("a warning about something other than connections"); }
  void noSuchSignal()
  {
    QTimer timer;
    connect(&timer, "2noSuchSignal()", &timer, "1stop()");
  }
  void noSuchSlot()
  {
    QTimer timer;
    connect(&timer, "2timeout()", &timer, "1noSuchSlot()");
  }
  void nullSender()
  {
    QTimer* none = nullptr;
    QTimer timer;
    connect(none, &QTimer::timeout, &timer, QOverload<>::of(&QTimer::start));
  }
  void noSuchSignalOnAnotherThread()
  {
    std::thread worker([] {
      QTimer timer;
      connect(&timer, "2noSuchSignal()", &timer, "1stop()");
    });
    worker.join();
  }
};

TAVIKP_REGISTER_TEST(ConnectionProbe);

#include "ConnectionProbe.moc"
