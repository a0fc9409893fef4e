#include "engine/LayerLoop.h"

#include "tests/support/ScopedThreads.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

using tavikp::test::manyThreads;
using tavikp::test::ScopedThreads;

// The layer G-code is written by a task beside the planning of the next layer; on one
// thread the task runs in the caller's place.
class LayerLoopTest : public QObject {
  Q_OBJECT

private slots:
  void threadCounts_data()
  {
    QTest::addColumn<int>("threads");
    QTest::newRow("one thread") << 1;
    QTest::newRow("several threads") << manyThreads();
  }

  // Tasks run one after the other, in the order started, each seen complete by wait, and
  // only on the caller's thread when there is one thread.
  void tasksRunInTurn_data() { threadCounts_data(); }
  void tasksRunInTurn()
  {
    QFETCH(int, threads);
    const ScopedThreads scoped(threads);
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> done;
    bool besideCaller = false;
    TaskAlongside task;
    for (int i = 0; i < 50; ++i) {
      task.start([&, i]() {
        done.push_back(i);
        besideCaller = besideCaller || std::this_thread::get_id() != caller;
      });
      task.wait();
      QCOMPARE(done.size(), std::size_t(i + 1));
    }
    for (int i = 0; i < 50; ++i) QCOMPARE(done[std::size_t(i)], i);
    QCOMPARE(besideCaller, threads > 1);
  }

  // The caller goes on while the task runs; wait returns only once it has finished.
  void waitWaitsForTheTask()
  {
    const ScopedThreads scoped(manyThreads());
    std::atomic<bool> release{false};
    std::atomic<bool> finished{false};
    TaskAlongside task;
    task.start([&]() {
      while (!release.load()) std::this_thread::yield();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      finished = true;
    });
    QVERIFY(!finished.load());
    release = true;
    task.wait();
    QVERIFY(finished.load());
  }

  // What the task throws reaches the caller at wait, once; the next task runs normally.
  void waitThrowsWhatTheTaskThrew_data() { threadCounts_data(); }
  void waitThrowsWhatTheTaskThrew()
  {
    QFETCH(int, threads);
    const ScopedThreads scoped(threads);
    TaskAlongside task;
    task.start([]() { throw std::runtime_error("no room"); });
    QVERIFY_EXCEPTION_THROWN(task.wait(), std::runtime_error);
    bool ran = false;
    task.start([&]() { ran = true; });
    task.wait();
    QVERIFY(ran);
  }

  // A task still running when its owner goes away (an exception left the caller's loop)
  // runs to its end before the owner is gone.
  void ownerGoneAfterTheTaskFinished()
  {
    const ScopedThreads scoped(manyThreads());
    std::atomic<bool> finished{false};
    {
      TaskAlongside task;
      task.start([&]() {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        finished = true;
      });
    }
    QVERIFY(finished.load());
  }
};

TAVIKP_REGISTER_TEST(LayerLoopTest);
#include "LayerLoopTest.moc"
