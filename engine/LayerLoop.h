#pragma once

#include <omp.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <condition_variable>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// Runs body(layer) for every layer from first up to, not including, end, on every thread
// the OpenMP runtime is set to. Layers are handed out one at a time in ascending order,
// so a thread that finishes early takes the next layer, and the calling thread is thread
// 0. The body must touch only its own layer's results; what it reads of other layers must
// not change during the loop.
//
// An exception may not leave a parallel region (the runtime would end the program): the
// first one thrown stops the loop (the remaining layers are skipped) and is thrown again
// on the calling thread once every thread has finished its current layer.
template <typename Body>
void forEachLayer(int first, int end, Body&& body)
{
  std::exception_ptr failure;
  std::mutex failureGuard;
  std::atomic<bool> failed{false};
#pragma omp parallel for schedule(dynamic, 1)
  for (int layer = first; layer < end; ++layer) {
    if (failed.load(std::memory_order_relaxed)) continue;
    try {
      body(layer);
    } catch (...) {
      const std::lock_guard<std::mutex> lock(failureGuard);
      if (!failure) failure = std::current_exception();
      failed.store(true, std::memory_order_relaxed);
    }
  }
  if (failure) std::rethrow_exception(failure);
}

// Plans the layers from first up to, not including, end, where each layer's plan depends
// on the layer before only through the state that layer leaves behind (plan(layer, start)
// -> Result, endOf(result) -> State; plan must read nothing else that changes), and hands
// them over in order to a taker, who may take each layer as soon as its plan is right:
// made from the state the layer before it ends in, the first layer's from the start
// given. These are the plans a layer-by-layer run makes, and what it would throw is
// thrown to the taker.
//
// With parallel set the threads plan side by side, without waiting for one another:
// - the lowest layer not yet right is planned from the end of the one before it, which is
//   known (the layers below are right), before any other work;
// - meanwhile the layers above are planned from a guess, the end of the current plan of
//   the layer before where there is one, else the start. A plan whose start turns out to
//   be the right one needs no second plan, and the end of most layers does not follow
//   their start, so the guesses mostly come out right.
// A layer is planned from a guess at most twice, so a chain where every end depends on
// the start costs at most three plans per layer, and a layer whose end depends on nothing
// at most two. An exception from a plan made from a guess only costs that guess. No layer
// is planned by two threads at once. Where the plans are too short for guesses to pay
// (guessOnlyFromPlansOf), only the lowest layer not yet right is planned.
//
// The owner calls begin, then run on the planning threads (run returns once every layer
// is right, or after stop or a failure) while the taker calls take layer by layer; run and
// take may overlap, begin may not overlap either.
//
// Threads that are already there, such as the team of a parallel region the taker is one
// of, can serve the chain instead: each calls serve, which plans every run the taker
// starts with beginFrom, until close. A run that the taker stopped is over once idle
// returns, and the next may be begun.
template <typename State, typename Result>
class LayerChain {
public:
  // Prepares a run over the layers from first up to end, of which at most ahead layers
  // beyond the lowest one not yet taken are planned at a time.
  void begin(int firstLayer, int endLayer, int aheadLayers)
  {
    const std::lock_guard<std::mutex> lock(guard);
    prepare(firstLayer, endLayer, aheadLayers);
    made = 0;
  }

  // Plans the layers prepared by begin from start, on the OpenMP threads when parallel,
  // else on the calling thread alone. settled(layer) is called once for each layer that no
  // thread plans any more because its plan is right. Returns how many plans were made.
  template <typename Plan, typename EndOf, typename Settled>
  int run(const State& start, Plan&& plan, EndOf&& endOf, Settled&& settled, bool parallel)
  {
    {
      const std::lock_guard<std::mutex> lock(guard);
      from.assign(n, start);
      ends.assign(n, start);
    }
    if (parallel && omp_get_max_threads() > 1) {
#pragma omp parallel
      work(start, plan, endOf, settled);
    } else {
      work(start, plan, endOf, settled);
    }
    const std::lock_guard<std::mutex> lock(guard);
    return made;
  }

  // Waits until the plan of layer is right and swaps it into result. What result held
  // before is handed back: a planning thread frees it. Throws what the plan of a layer up
  // to this one from its right start threw; false after stop.
  bool take(int layer, Result& result)
  {
    const std::size_t k = static_cast<std::size_t>(layer - first);
    std::unique_lock<std::mutex> lock(guard);
    ready.wait(lock, [&]() { return right > k || failure || stopped || k >= n; });
    if (k < right) {
      std::swap(result, plans[k]);
      const bool moreRoom = k + 1 > taken;
      taken = std::max(taken, k + 1);
      // A planner waiting for room is woken for every few layers taken, not for each: a
      // wake-up costs the taker more than the planner gains from one layer of room. It is
      // woken at once when the next layer is not right yet, as the taker will wait for it;
      // but not when no layer may be planned now (the next one is being planned, and
      // none is guessed): it would only go back to sleep, and on a virtual machine
      // waking a thread on another core costs the taker tens of microseconds.
      if (moreRoom && (taken % roomPerWakeUp == 0 || right <= taken) && mayPlanNow()) workToDo.notify_one();
      return true;
    }
    if (failure) std::rethrow_exception(failure);
    return false;
  }

  // Makes run return once the plans being made are done; take hands out no more layers
  // that were not right by then.
  void stop()
  {
    {
      const std::lock_guard<std::mutex> lock(guard);
      stopped = true;
    }
    ready.notify_all();
    workToDo.notify_all();
  }

  // Prepares a run as begin does and lets the serving threads plan it from start. No
  // thread may be planning an earlier run: call it first, or after stop and idle. The
  // count of plans made goes on from the runs before.
  void beginFrom(int firstLayer, int endLayer, int aheadLayers, const State& start)
  {
    {
      const std::lock_guard<std::mutex> lock(guard);
      prepare(firstLayer, endLayer, aheadLayers);
      origin = start;
      from.assign(n, start);
      ends.assign(n, start);
      ++runsBegun;
    }
    workToDo.notify_all();
  }

  // Plans, on the calling thread, every run begun with beginFrom until close is called.
  // Never throws: what goes wrong beside a plan fails the run and reaches the taker.
  template <typename Plan, typename EndOf, typename Settled>
  void serve(Plan&& plan, EndOf&& endOf, Settled&& settled)
  {
    unsigned seen = 0;
    std::unique_lock<std::mutex> lock(guard);
    for (;;) {
      workToDo.wait(lock, [&]() { return closed || runsBegun != seen; });
      if (closed) return;
      seen = runsBegun;
      // A run stopped before this thread came to it is over. Joining it now would plan
      // from its start while the taker, which waits only for the threads that joined,
      // begins the next run: the next run's first layer would come from the old start.
      if (stopped) continue;
      const State start = origin;
      ++serving;
      lock.unlock();
      try {
        work(start, plan, endOf, settled);
      } catch (...) {
        const std::lock_guard<std::mutex> failed(guard);
        if (!failure) failure = std::current_exception();
      }
      lock.lock();
      --serving;
      ready.notify_all();
      workToDo.notify_all();
      if (serving == 0) idleNow.notify_all();
    }
  }

  // Returns once no thread plans for a run any more: after stop, once the plans being
  // made are done.
  void idle()
  {
    std::unique_lock<std::mutex> lock(guard);
    idleNow.wait(lock, [this]() { return serving == 0; });
  }

  // Makes serve return on every thread once the plans being made are done.
  void close()
  {
    {
      const std::lock_guard<std::mutex> lock(guard);
      closed = true;
      stopped = true;
    }
    ready.notify_all();
    workToDo.notify_all();
  }

  // Lets the layers below endLayer be planned, and no layer from there up: what their
  // plans read is not made yet. Every run keeps to the last limit set; none is set at
  // first. Threads waiting for work in serve are woken to plan the layers let in.
  void limitTo(int endLayer)
  {
    {
      const std::lock_guard<std::mutex> lock(guard);
      openEnd = endLayer;
    }
    workToDo.notify_all();
  }

  // For a thread that has other work besides the chain's and comes back between pieces
  // of it: plans one layer of the run begun last with beginFrom, when one may be planned
  // now, and returns true; false at once when none may. Never throws, as serve.
  template <typename Plan, typename EndOf, typename Settled>
  bool planOne(Plan&& plan, EndOf&& endOf, Settled&& settled)
  {
    std::unique_lock<std::mutex> lock(guard);
    if (runsBegun == 0 || closed || finished()) return false;
    const State start = origin;
    std::size_t k = 0;
    State state = start;
    bool guessed = false;
    if (!choose(start, k, state, guessed)) return false;
    ++serving;
    try {
      planChosen(lock, start, k, state, guessed, plan, endOf, settled);
    } catch (...) {
      if (!lock.owns_lock()) lock.lock();
      if (!failure) failure = std::current_exception();
      ready.notify_all();
      workToDo.notify_all();
    }
    --serving;
    if (serving == 0) idleNow.notify_all();
    return true;
  }

  // Plans made since begin, by every run begun with beginFrom after it.
  int plansMade()
  {
    const std::lock_guard<std::mutex> lock(guard);
    return made;
  }

  // Plans from guessed starts only while the plans take this long on average: a guess
  // costs the threads a turn at the lock and a wake-up, and where a plan takes less than
  // that, guessing keeps the plan of the lowest layer waiting for a guess of it, and the
  // planning comes out slower than one thread's. The first plans are timed from guesses
  // too: until one has been timed, layers are guessed. 0 (the default) always guesses.
  void guessOnlyFromPlansOf(std::chrono::nanoseconds shortest)
  {
    const std::lock_guard<std::mutex> lock(guard);
    guessFloor = shortest;
  }

private:
  static constexpr int guessesPerLayer = 2;
  static constexpr std::size_t roomPerWakeUp = 4;

  // Under the lock: the state of a new run, all but the count of plans made.
  void prepare(int firstLayer, int endLayer, int aheadLayers)
  {
    first = firstLayer;
    n = static_cast<std::size_t>(std::max(endLayer - firstLayer, 0));
    ahead = static_cast<std::size_t>(std::max(aheadLayers, 1));
    plans.clear();
    plans.resize(n);
    from.clear();
    ends.clear();
    planned.assign(n, 0);
    busy.assign(n, 0);
    guesses.assign(n, 0);
    right = 0;
    taken = 0;
    released = 0;
    freed = 0;
    stopped = false;
    failure = nullptr;
  }

  bool finished() const { return stopped || failure || right == n; }

  // Under the lock: whether a thread waiting for work would find a layer to plan now.
  bool mayPlanNow() const
  {
    std::size_t layer = 0;
    State state = origin;
    bool guessed = false;
    return !finished() && choose(origin, layer, state, guessed);
  }

  // Under the lock: the next layer to plan and the start to plan it from; false when
  // there is nothing to do now.
  bool choose(const State& start, std::size_t& layer, State& state, bool& guessed) const
  {
    std::size_t limit = std::min(n, taken + ahead);
    if (openEnd < first)
      limit = 0;
    else if (static_cast<std::size_t>(openEnd - first) < limit)
      limit = static_cast<std::size_t>(openEnd - first);
    if (right < limit && !busy[right]) {
      layer = right;
      state = right == 0 ? start : ends[right - 1];
      guessed = false;
      return true;
    }
    if (planTimed && planTime < guessFloor) return false;
    for (std::size_t k = right + 1; k < limit; ++k) {
      if (busy[k] || guesses[k] >= guessesPerLayer) continue;
      if (!planned[k]) {
        layer = k;
        state = planned[k - 1] ? ends[k - 1] : start;
        guessed = true;
        return true;
      }
      if (planned[k - 1] && !(from[k] == ends[k - 1])) {
        layer = k;
        state = ends[k - 1];
        guessed = true;
        return true;
      }
    }
    return false;
  }

  template <typename Plan, typename EndOf, typename Settled>
  void work(const State& start, Plan& plan, EndOf& endOf, Settled& settled)
  {
    std::unique_lock<std::mutex> lock(guard);
    for (;;) {
      std::size_t k = 0;
      State state = start;
      bool guessed = false;
      workToDo.wait(lock, [&]() { return finished() || choose(start, k, state, guessed); });
      if (finished()) return;
      planChosen(lock, start, k, state, guessed, plan, endOf, settled);
    }
  }

  // Under the lock, which it lets go while planning: plans layer k, chosen from state,
  // and files the plan.
  template <typename Plan, typename EndOf, typename Settled>
  void planChosen(std::unique_lock<std::mutex>& lock, const State& start, std::size_t k, State state, bool guessed,
                  Plan& plan, EndOf& endOf, Settled& settled)
  {
    busy[k] = 1;
    if (guessed) ++guesses[k];
    // Threads are woken one at a time, each while there is work left for one more.
    std::size_t other = 0;
    State otherState = start;
    bool otherGuessed = false;
    if (choose(start, other, otherState, otherGuessed)) workToDo.notify_one();
    lock.unlock();
    Result result;
    std::exception_ptr thrown;
    const auto planStart = std::chrono::steady_clock::now();
    try {
      result = plan(first + static_cast<int>(k), state);
    } catch (...) {
      thrown = std::current_exception();
    }
    const auto took =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - planStart);
    lock.lock();
    busy[k] = 0;
    ++made;
    // A running mean that follows the layers: a model's plans grow cheaper towards its top.
    planTime = planTimed ? (3 * planTime + took) / 4 : took;
    planTimed = true;
    const std::size_t wasRight = right;
    if (thrown) {
      // Only the plan from the right start tells what the layer-by-layer run would do.
      if (!guessed && !failure) failure = thrown;
      guesses[k] = guessesPerLayer;
    } else if (k >= right) {
      plans[k] = std::move(result);
      from[k] = std::move(state);
      ends[k] = endOf(plans[k]);
      planned[k] = 1;
      while (right < n && planned[right] && (right == 0 || from[right] == ends[right - 1])) ++right;
    }
    if (right != wasRight || finished()) ready.notify_all();
    if (finished()) workToDo.notify_all();
    // A layer that became right while a guess of it was being planned is let go once
    // that plan is done.
    const std::size_t releaseFrom = released;
    while (released < right && !busy[released]) ++released;
    const std::size_t releaseTo = released;
    std::vector<Result> handedBack;
    for (; freed < taken; ++freed) handedBack.push_back(std::move(plans[freed]));
    if (releaseFrom < releaseTo || !handedBack.empty()) {
      lock.unlock();
      for (std::size_t r = releaseFrom; r < releaseTo; ++r) settled(first + static_cast<int>(r));
      handedBack.clear();
      lock.lock();
    }
  }

  std::mutex guard;
  std::condition_variable ready;                  // a layer became right, or the run ended
  std::condition_variable workToDo;               // a layer may be planned, or the run ended
  int first = 0;                                  // the first layer
  std::size_t n = 0;                              // layers
  std::size_t ahead = 1;                          // layers beyond the lowest not taken that may be planned
  std::vector<Result> plans;                      // per layer: its current plan, until taken
  std::vector<State> from;                        // the start plans[k] was made from
  std::vector<State> ends;                        // endOf(plans[k])
  std::vector<char> planned;                      // plans[k] holds a plan
  std::vector<char> busy;                         // a thread is planning the layer
  std::vector<int> guesses;                       // plans of the layer made from a guess
  std::size_t right = 0;                          // plans[0 .. right) are the layer-by-layer plans
  std::size_t taken = 0;                          // layers [0 .. taken) were taken
  std::size_t released = 0;                       // layers [0 .. released) were passed to settled
  std::size_t freed = 0;                          // plans[0 .. freed) were freed after take
  int made = 0;                                   // plans made
  bool stopped = false;                           // stop was called
  State origin{};                                 // the start of the run begun last with beginFrom
  unsigned runsBegun = 0;                         // runs begun with beginFrom
  int serving = 0;                                // threads planning for a run in serve
  bool closed = false;                            // close was called
  std::condition_variable idleNow;                // the last serving thread left its run
  std::exception_ptr failure;                     // what the plan of the layer right from its right start threw
  int openEnd = std::numeric_limits<int>::max();  // layers from here up may not be planned yet
  std::chrono::nanoseconds guessFloor{0};         // plans shorter than this on average are not guessed
  std::chrono::nanoseconds planTime{0};           // the running mean of the plans' durations
  bool planTimed = false;                         // a plan was timed into planTime
};

// Runs one task at a time on a thread of its own, beside the caller, who goes on with
// other work and waits for the task before using what it changes. With OpenMP set to one
// thread there is no core to spare: the task then runs at once, on the calling thread.
// An exception thrown by the task is thrown again by wait. Going away, the runner waits
// for a task still running: what the task uses must outlive the runner (in a frame,
// declared before it), also on the way out of an exception.
class TaskAlongside {
public:
  TaskAlongside() : threaded(omp_get_max_threads() > 1)
  {
    if (threaded) worker = std::thread([this]() { serve(); });
  }
  ~TaskAlongside()
  {
    {
      const std::lock_guard<std::mutex> lock(guard);
      stopping = true;
    }
    changed.notify_all();
    if (worker.joinable()) worker.join();
  }
  TaskAlongside(const TaskAlongside&) = delete;
  TaskAlongside& operator=(const TaskAlongside&) = delete;

  // Starts task; the task before must have been waited for.
  void start(std::function<void()> task)
  {
    if (!threaded) {
      run(task);
      return;
    }
    {
      const std::lock_guard<std::mutex> lock(guard);
      next = std::move(task);
      busy = true;
    }
    changed.notify_all();
  }

  // Whether the task started last is still running.
  bool busyNow()
  {
    const std::lock_guard<std::mutex> lock(guard);
    return busy;
  }

  // Returns once the task started last has finished.
  void wait()
  {
    std::exception_ptr thrown;
    {
      std::unique_lock<std::mutex> lock(guard);
      changed.wait(lock, [this]() { return !busy; });
      std::swap(thrown, failure);
    }
    if (thrown) std::rethrow_exception(thrown);
  }

private:
  void run(const std::function<void()>& task)
  {
    try {
      task();
    } catch (...) {
      failure = std::current_exception();
    }
  }

  void serve()
  {
    std::unique_lock<std::mutex> lock(guard);
    for (;;) {
      changed.wait(lock, [this]() { return next || stopping; });
      // A task started before the owner went away still runs to its end.
      if (!next) return;
      const std::function<void()> task = std::move(next);
      next = nullptr;
      lock.unlock();
      run(task);
      lock.lock();
      busy = false;
      changed.notify_all();
    }
  }

  const bool threaded;
  std::mutex guard;
  std::condition_variable changed;
  std::function<void()> next;  // the task waiting to be run
  bool busy = false;           // a task was started and has not finished
  bool stopping = false;       // the owner is going away
  std::exception_ptr failure;  // what the last task threw
  std::thread worker;
};
