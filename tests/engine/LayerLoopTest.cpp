#include "engine/LayerLoop.h"

#include "tests/support/ScopedThreads.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

using tavikp::test::manyThreads;
using tavikp::test::ScopedThreads;

namespace {

// Every layer from first up to end planned by a chain before any is taken: plans[k]
// receives layer first + k. Returns how many plans were made.
template <typename State, typename Result, typename Plan, typename EndOf>
int planChained(int first, int end, const State& start, std::vector<Result>& plans, Plan&& plan, EndOf&& endOf,
                bool parallel, std::chrono::nanoseconds guessFloor = std::chrono::nanoseconds(0))
{
  const int n = std::max(end - first, 0);
  plans.clear();
  plans.resize(static_cast<std::size_t>(n));
  if (n == 0) return 0;
  LayerChain<State, Result> chain;
  chain.guessOnlyFromPlansOf(guessFloor);
  chain.begin(first, end, n);
  const int made = chain.run(
      start, plan, endOf, [](int) {}, parallel);
  for (int k = 0; k < n; ++k) chain.take(first + k, plans[static_cast<std::size_t>(k)]);
  return made;
}

}  // namespace

// The layer G-code is written beside the planning of the layers after it; on one thread
// the task runs in the caller's place. Layers are planned side by side from guessed starts.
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

  // Layers planned side by side from guessed starts come out as a layer-by-layer run
  // plans them, whether each layer's end depends on its start or not, and the guesses
  // cost no more than planChained promises: on one thread every layer once, otherwise at
  // most three plans per layer, two where no end depends on the start.
  void chainedPlansAreTheSerialPlans_data()
  {
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("dependentEvery");  // every how many layers the end depends on the start; 0 never
    QTest::addColumn<int>("layers");
    for (const int threads : {1, manyThreads()}) {
      const QString t = threads == 1 ? "one thread" : "several threads";
      QTest::newRow(qPrintable(t + ", ends fixed by the layer")) << threads << 0 << 40;
      QTest::newRow(qPrintable(t + ", every end follows the start")) << threads << 1 << 40;
      QTest::newRow(qPrintable(t + ", every third end follows the start")) << threads << 3 << 40;
      QTest::newRow(qPrintable(t + ", two layers whose ends follow the start")) << threads << 1 << 2;
      QTest::newRow(qPrintable(t + ", more threads than layers")) << threads << 1 << 3;
    }
  }
  void chainedPlansAreTheSerialPlans()
  {
    QFETCH(int, threads);
    QFETCH(int, dependentEvery);
    QFETCH(int, layers);
    const ScopedThreads scoped(threads);
    const auto plan = [dependentEvery](int layer, const long& start) {
      return ToyPlan{layer, start, toyEnd(layer, start, nth(layer, dependentEvery))};
    };
    const int first = 5, end = first + layers;
    const long start = 7;

    std::vector<ToyPlan> serial;
    long from = start;
    for (int layer = first; layer < end; ++layer) {
      serial.push_back(plan(layer, from));
      from = serial.back().end;
    }

    std::vector<ToyPlan> plans{{99, 99, 99}};
    const bool parallel = threads > 1;
    const int made = planChained(first, end, start, plans, plan, endOf, parallel);
    QCOMPARE(plans.size(), serial.size());
    for (std::size_t k = 0; k < serial.size(); ++k) {
      QCOMPARE(plans[k].layer, serial[k].layer);
      QCOMPARE(plans[k].start, serial[k].start);
      QCOMPARE(plans[k].end, serial[k].end);
    }
    if (!parallel) QCOMPARE(made, layers);
    QVERIFY(made >= layers);
    QVERIFY2(made <= 3 * layers, qPrintable(QString("%1 plans").arg(made)));
    // A layer whose end is fixed is planned from a guess and, where that was wrong, once
    // more from the end of the layer before, which no plan changes.
    if (parallel && dependentEvery == 0) QVERIFY2(made <= 2 * layers, qPrintable(QString("%1 plans").arg(made)));
  }

  // Plans shorter than the chain's floor are not guessed once one has been timed: only
  // those begun before the first plan ended, at most one per thread besides layer 0's,
  // can be guesses. The plans are still the serial ones.
  void shortPlansAreNotGuessed_data()
  {
    QTest::addColumn<int>("dependentEvery");
    QTest::newRow("ends fixed by the layer") << 0;
    QTest::newRow("every end follows the start") << 1;
    QTest::newRow("every third end follows the start") << 3;
  }
  void shortPlansAreNotGuessed()
  {
    QFETCH(int, dependentEvery);
    const int threads = manyThreads();
    const ScopedThreads scoped(threads);
    const auto plan = [dependentEvery](int layer, const long& start) {
      return ToyPlan{layer, start, toyEnd(layer, start, nth(layer, dependentEvery))};
    };
    const int layers = 200;
    std::vector<ToyPlan> serial;
    for (long from = 7; static_cast<int>(serial.size()) < layers; from = serial.back().end)
      serial.push_back(plan(static_cast<int>(serial.size()), from));

    std::vector<ToyPlan> plans;
    const int made = planChained(0, layers, 7L, plans, plan, endOf, true, std::chrono::hours(1));
    QCOMPARE(plans.size(), serial.size());
    for (std::size_t k = 0; k < serial.size(); ++k) {
      QCOMPARE(plans[k].start, serial[k].start);
      QCOMPARE(plans[k].end, serial[k].end);
    }
    QVERIFY2(made <= layers + threads - 1, qPrintable(QString("%1 plans for %2 layers").arg(made).arg(layers)));
  }

  // A plan that throws from the right start ends the planning, as it ends a
  // layer-by-layer run, and the exception reaches the caller. A plan made from a guessed
  // start that throws costs only that guess: the layer is planned again from the right
  // start, and the plans are the serial ones. The first layer's plan holds back until a
  // guess has been tried beside it, so that the several-thread rows do plan from guesses.
  void chainedPlanThrowsOnlyWhereTheSerialRunThrows_data()
  {
    QTest::addColumn<int>("threads");
    QTest::addColumn<QString>("throwsFrom");  // "any" start, the "right" one, or a "guess"
    for (const int threads : {1, manyThreads()}) {
      const QString t = threads == 1 ? "one thread" : "several threads";
      QTest::newRow(qPrintable(t + ", layer 12 throws from any start")) << threads << "any";
      QTest::newRow(qPrintable(t + ", layer 12 throws from its right start")) << threads << "right";
      QTest::newRow(qPrintable(t + ", every layer throws from a guessed start")) << threads << "guess";
    }
  }
  void chainedPlanThrowsOnlyWhereTheSerialRunThrows()
  {
    QFETCH(int, threads);
    QFETCH(QString, throwsFrom);
    const ScopedThreads scoped(threads);
    // Layer k ends at k + 1 from any start: the right start of layer k is k.
    std::atomic<int> wrongStarts{0};
    const auto plan = [&](int layer, const long& start) {
      if (layer == 0 && threads > 1) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (wrongStarts.load() == 0 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
      }
      const bool right = start == layer;
      if (!right) ++wrongStarts;
      if (layer == 12 && (throwsFrom == "any" || (throwsFrom == "right" && right))) throw std::runtime_error("no room");
      if (!right && throwsFrom == "guess") throw std::runtime_error("planned from a guess");
      return ToyPlan{layer, start, layer + 1L};
    };
    std::vector<ToyPlan> plans;
    if (throwsFrom != "guess") {
      QVERIFY_EXCEPTION_THROWN(planChained(0, 30, 0L, plans, plan, endOf, threads > 1), std::runtime_error);
      return;
    }
    planChained(0, 30, 0L, plans, plan, endOf, threads > 1);
    QCOMPARE(plans.size(), std::size_t(30));
    for (int k = 0; k < 30; ++k) QCOMPARE(plans[std::size_t(k)].start, long(k));
    QCOMPARE(wrongStarts.load() > 0, threads > 1);
  }

  // An empty range plans nothing and leaves no plan behind; a range of one plans its
  // layer from the start given.
  void chainedPlansOfShortRanges()
  {
    const ScopedThreads scoped(manyThreads());
    const auto plan = [](int layer, const long& start) { return ToyPlan{layer, start, start + 1}; };
    std::vector<ToyPlan> plans{{1, 1, 1}};
    QCOMPARE(planChained(4, 4, 0L, plans, plan, endOf, true), 0);
    QVERIFY(plans.empty());
    QCOMPARE(planChained(4, 5, 9L, plans, plan, endOf, true), 1);
    QCOMPARE(plans.size(), std::size_t(1));
    QCOMPARE(plans[0].start, 9L);
  }

  // The writer takes each layer as soon as its plan is right, while the layers above are
  // planned beside it: it gets the serial plans, no layer is planned further than the
  // chain's reach beyond the lowest one not taken, and each layer is let go once, never
  // while a plan of it is being made.
  void chainTakenWhilePlannedGivesTheSerialPlans_data()
  {
    QTest::addColumn<bool>("parallel");
    QTest::addColumn<int>("dependentEvery");  // as in chainedPlansAreTheSerialPlans
    QTest::addColumn<int>("ahead");
    QTest::newRow("one planning thread, ends follow the start, reach 2") << false << 1 << 2;
    QTest::newRow("several planning threads, ends fixed by the layer, reach 1") << true << 0 << 1;
    QTest::newRow("several planning threads, every end follows the start, reach 3") << true << 1 << 3;
    QTest::newRow("several planning threads, every third end follows the start, reach 8") << true << 3 << 8;
  }
  void chainTakenWhilePlannedGivesTheSerialPlans()
  {
    QFETCH(bool, parallel);
    QFETCH(int, dependentEvery);
    QFETCH(int, ahead);
    const ScopedThreads scoped(manyThreads());
    const int first = 3, end = 63;
    const int layers = end - first;
    std::atomic<int> asked{0};  // layers the writer took or asks for now: at least those the chain saw taken
    std::atomic<int> tooFar{0};
    std::vector<std::atomic<int>> planning(static_cast<std::size_t>(layers));
    std::vector<std::atomic<int>> letGo(static_cast<std::size_t>(layers));
    std::atomic<int> letGoWhilePlanned{0};
    const auto plan = [&](int layer, const long& start) {
      const std::size_t k = static_cast<std::size_t>(layer - first);
      if (layer - first >= asked.load() + ahead) ++tooFar;
      ++planning[k];
      std::this_thread::sleep_for(std::chrono::microseconds(50));
      ToyPlan result{layer, start, toyEnd(layer, start, nth(layer, dependentEvery))};
      if (letGo[k].load() > 0) ++letGoWhilePlanned;
      --planning[k];
      return result;
    };
    const auto settled = [&](int layer) {
      const std::size_t k = static_cast<std::size_t>(layer - first);
      if (planning[k].load() > 0) ++letGoWhilePlanned;
      ++letGo[k];
    };

    LayerChain<long, ToyPlan> chain;
    chain.begin(first, end, ahead);
    TaskAlongside planner;
    int made = 0;
    planner.start([&]() { made = chain.run(7L, plan, endOf, settled, parallel); });
    long from = 7;
    ToyPlan taken;
    for (int layer = first; layer < end; ++layer) {
      asked = layer - first + 1;
      QVERIFY(chain.take(layer, taken));
      QCOMPARE(taken.layer, layer);
      QCOMPARE(taken.start, from);
      QCOMPARE(taken.end, toyEnd(layer, from, nth(layer, dependentEvery)));
      from = taken.end;
    }
    planner.wait();
    QCOMPARE(tooFar.load(), 0);
    QCOMPARE(letGoWhilePlanned.load(), 0);
    for (int k = 0; k < layers; ++k) QCOMPARE(letGo[std::size_t(k)].load(), 1);
    QVERIFY(made >= layers);
    QVERIFY(made <= 3 * layers);
    if (!parallel) QCOMPARE(made, layers);
  }

  // The writer stops the chain half way, as it does when a layer leaves the nozzle
  // elsewhere than planned: the run ends, and a layer not yet planned right is not given.
  void stoppedChainEndsTheRun()
  {
    const ScopedThreads scoped(manyThreads());
    const auto plan = [](int layer, const long& start) { return ToyPlan{layer, start, start + 1}; };
    LayerChain<long, ToyPlan> chain;
    TaskAlongside planner;
    planBeside(planner, chain, 100, 2, plan);
    ToyPlan taken;
    for (int layer = 0; layer < 10; ++layer) QVERIFY(chain.take(layer, taken));
    chain.stop();
    planner.wait();
    QVERIFY(!chain.take(99, taken));
    QCOMPARE(taken.layer, 9);
  }

  // The writer takes the layers below one whose plan from its right start throws, and
  // then gets the exception.
  void chainTakerGetsTheException()
  {
    const ScopedThreads scoped(manyThreads());
    const auto plan = [](int layer, const long& start) {
      if (layer == 12 && start == 12) throw std::runtime_error("no room");
      return ToyPlan{layer, start, layer + 1L};
    };
    LayerChain<long, ToyPlan> chain;
    TaskAlongside planner;
    planBeside(planner, chain, 30, 4, plan);
    ToyPlan taken;
    for (int layer = 0; layer < 12; ++layer) {
      QVERIFY(chain.take(layer, taken));
      QCOMPARE(taken.start, long(layer));
    }
    QVERIFY_EXCEPTION_THROWN(chain.take(12, taken), std::runtime_error);
    planner.wait();
  }

  // The chain served by the threads of the taker's own team: the taker gets the serial
  // plans, also when it leaves the nozzle elsewhere than planned and begins the chain
  // again from there; a plan that throws from its right start reaches the taker after
  // the layers below it. Closing the chain ends the team however the taker left.
  void servedChainGivesTheSerialPlans_data()
  {
    QTest::addColumn<int>("dependentEvery");  // as in chainedPlansAreTheSerialPlans
    QTest::addColumn<int>("offCourseEvery");  // after every how many layers the taker moves on; 0 never
    QTest::addColumn<int>("throwsAt");        // the layer whose right plan throws; -1 none
    QTest::newRow("ends fixed by the layer, on course") << 0 << 0 << -1;
    QTest::newRow("every end follows the start, on course") << 1 << 0 << -1;
    QTest::newRow("ends fixed by the layer, off course every 5th layer") << 0 << 5 << -1;
    QTest::newRow("every third end follows the start, off course every 7th layer") << 3 << 7 << -1;
    QTest::newRow("off course after the first layer") << 1 << 60 << -1;
    // Runs begun and stopped in quick turn: a thread still on its way to a stopped run
    // must not plan the next run's first layer from the stopped run's start.
    QTest::newRow("every end follows the start, off course after every layer") << 1 << 1 << -1;
    QTest::newRow("layer 20 throws from its right start") << 0 << 0 << 20;
    QTest::newRow("layer 20 throws, off course every 4th layer") << 1 << 4 << 20;
  }
  void servedChainGivesTheSerialPlans()
  {
    QFETCH(int, dependentEvery);
    QFETCH(int, offCourseEvery);
    QFETCH(int, throwsAt);
    const ScopedThreads scoped(manyThreads());
    const int end = 60;
    // The taker leaves the nozzle 5 past the planned end after these layers.
    const auto offCourse = [&](int layer) { return nth(layer, offCourseEvery); };
    const auto follows = [&](int layer) { return nth(layer, dependentEvery); };
    const std::vector<long> rightStarts = rightStartsOf(end, follows, offCourse);
    const auto plan = [&](int layer, const long& start) {
      if (layer == throwsAt && start == rightStarts[std::size_t(layer)]) throw std::runtime_error("no room");
      std::this_thread::sleep_for(std::chrono::microseconds(20));
      return ToyPlan{layer, start, toyEnd(layer, start, follows(layer))};
    };

    LayerChain<long, ToyPlan> chain;
    std::vector<ToyPlan> taken;
    std::exception_ptr thrown;
    int team = 0;
#pragma omp parallel
    {
      if (omp_get_thread_num() == 0) {
        team = omp_get_num_threads();
        takeAll(chain, end, offCourse, taken, thrown);
      } else {
        chain.serve(plan, endOf, [](int) {});
      }
    }
    QVERIFY(team > 1);
    const int expected = throwsAt >= 0 ? throwsAt : end;
    QCOMPARE(static_cast<int>(taken.size()), expected);
    QCOMPARE(static_cast<bool>(thrown), throwsAt >= 0);
    for (int k = 0; k < expected; ++k) {
      QCOMPARE(taken[std::size_t(k)].layer, k);
      QCOMPARE(taken[std::size_t(k)].start, rightStarts[std::size_t(k)]);
    }
    if (throwsAt < 0) QVERIFY(chain.plansMade() >= end);
  }

  // A chain held back by a limit that the threads raise as they make what the plans read
  // (as the skins of the layer G-code): no layer is planned before it is let in, and the
  // taker still gets the serial plans, also when it goes off course. The threads plan
  // between pieces of their other work, or one thread serves the chain from the start
  // while the others make, then serve.
  void limitedChainPlansOnlyLayersLetIn_data()
  {
    QTest::addColumn<int>("dependentEvery");  // as in chainedPlansAreTheSerialPlans
    QTest::addColumn<int>("offCourseEvery");  // as in servedChainGivesTheSerialPlans
    QTest::addColumn<bool>("planBetween");    // every thread plans between pieces of its other work
    QTest::newRow("ends fixed by the layer, planned between") << 0 << 0 << true;
    QTest::newRow("every end follows the start, planned between") << 1 << 0 << true;
    QTest::newRow("every third end follows, off course every 7th, planned between") << 3 << 7 << true;
    QTest::newRow("ends fixed by the layer, one thread serves") << 0 << 0 << false;
    QTest::newRow("off course every 5th layer, one thread serves") << 0 << 5 << false;
  }
  void limitedChainPlansOnlyLayersLetIn()
  {
    QFETCH(int, dependentEvery);
    QFETCH(int, offCourseEvery);
    QFETCH(bool, planBetween);
    const ScopedThreads scoped(manyThreads());
    const int end = 60;
    const auto offCourse = [&](int layer) { return nth(layer, offCourseEvery); };
    const auto follows = [&](int layer) { return nth(layer, dependentEvery); };
    const std::vector<long> rightStarts = rightStartsOf(end, follows, offCourse);

    LayerChain<long, ToyPlan> chain;
    std::unique_ptr<std::atomic<bool>[]> made(new std::atomic<bool>[end]);
    for (int layer = 0; layer < end; ++layer) made[layer] = false;
    std::atomic<int> plannedEarly{0};
    const auto plan = [&](int layer, const long& start) {
      if (!made[layer].load()) ++plannedEarly;
      std::this_thread::sleep_for(std::chrono::microseconds(20));
      return ToyPlan{layer, start, toyEnd(layer, start, follows(layer))};
    };
    // What the plans read is made layer by layer, slower than a plan, in ascending order.
    std::atomic<int> next{0};
    std::mutex guard;
    std::vector<char> done(end, 0);
    int madeEnd = 0;
    const auto makeNext = [&]() {
      const int layer = next.fetch_add(1);
      if (layer >= end) return false;
      std::this_thread::sleep_for(std::chrono::microseconds(50));
      made[layer] = true;
      const std::lock_guard<std::mutex> lock(guard);
      done[std::size_t(layer)] = 1;
      while (madeEnd < end && done[std::size_t(madeEnd)]) ++madeEnd;
      chain.limitTo(madeEnd);
      return true;
    };
    chain.limitTo(0);

    std::vector<ToyPlan> taken;
    std::exception_ptr thrown;
    int team = 0;
#pragma omp parallel
    {
      if (omp_get_thread_num() == 0) {
        team = omp_get_num_threads();
        takeAll(chain, end, offCourse, taken, thrown);
      } else {
        if (planBetween) {
          while (chain.planOne(plan, endOf, [](int) {}) || makeNext()) {
          }
        } else if (omp_get_thread_num() != 1) {
          while (makeNext()) {
          }
        }
        chain.serve(plan, endOf, [](int) {});
      }
    }
    QVERIFY(team > 2);
    QVERIFY(!thrown);
    QCOMPARE(plannedEarly.load(), 0);
    QCOMPARE(static_cast<int>(taken.size()), end);
    for (int k = 0; k < end; ++k) {
      QCOMPARE(taken[std::size_t(k)].layer, k);
      QCOMPARE(taken[std::size_t(k)].start, rightStarts[std::size_t(k)]);
    }
  }

private:
  // A layer's plan in the chained tests: the start it was made from and the end it leaves.
  struct ToyPlan {
    int layer = -1;
    long start = 0;
    long end = 0;
  };
  static long endOf(const ToyPlan& plan) { return plan.end; }
  // Whether the layer is one of every nth (none when n is 0).
  static bool nth(int layer, int n) { return n > 0 && layer % n == 0; }
  // Where the toy plan of a layer ends: from its start when it follows it, else fixed by
  // the layer. Kept below 1000003, so that a long chain of ends that follow their starts
  // cannot overflow.
  static long toyEnd(int layer, long start, bool follows)
  {
    return follows ? (start * 3 + layer) % 1000003 : 1000L * layer;
  }
  // The start each layer from 0 up to end is planned from in a layer-by-layer run of the
  // served tests: layer 0 from 7; a layer that follows its start ends at
  // (start * 3 + layer) % 1000003, any other at 1000 * layer; the taker leaves the
  // nozzle 5 further after the layers offCourse names.
  template <typename Follows, typename OffCourse>
  static std::vector<long> rightStartsOf(int end, Follows follows, OffCourse offCourse)
  {
    std::vector<long> starts;
    for (long from = 7; static_cast<int>(starts.size()) < end;) {
      const int layer = static_cast<int>(starts.size());
      starts.push_back(from);
      from = toyEnd(layer, from, follows(layer)) + (offCourse(layer) ? 5 : 0);
    }
    return starts;
  }
  // The taker of the served tests, on thread 0 of the team: takes the layers from 0 up
  // to end in turn, beginning the chain again from 5 past a layer's planned end after the
  // layers offCourse names, until a take fails or throws (into thrown); then closes the
  // chain, which ends the serving threads.
  template <typename OffCourse>
  static void takeAll(LayerChain<long, ToyPlan>& chain, int end, OffCourse offCourse, std::vector<ToyPlan>& taken,
                      std::exception_ptr& thrown)
  {
    try {
      chain.beginFrom(0, end, 4, 7L);
      ToyPlan layerPlan;
      for (int layer = 0; layer < end && chain.take(layer, layerPlan); ++layer) {
        taken.push_back(layerPlan);
        if (offCourse(layer) && layer + 1 < end) {
          chain.stop();
          chain.idle();
          chain.beginFrom(layer + 1, end, 4, layerPlan.end + 5);
        }
      }
    } catch (...) {
      thrown = std::current_exception();
    }
    chain.close();
  }
  // Starts the chain's run over layers 0 up to end, from start 0, on the planner's
  // thread and the OpenMP threads.
  template <typename Plan>
  static void planBeside(TaskAlongside& planner, LayerChain<long, ToyPlan>& chain, int end, int ahead, Plan plan)
  {
    chain.begin(0, end, ahead);
    planner.start([&chain, plan]() {
      chain.run(
          0L, plan, endOf, [](int) {}, true);
    });
  }
};

TAVIKP_REGISTER_TEST(LayerLoopTest);
#include "LayerLoopTest.moc"
