#pragma once

#include <omp.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <condition_variable>
#include <exception>
#include <functional>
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
// -> Result, endOf(result) -> State; plan must read nothing else that changes). plans[k]
// receives the plan of layer first + k, made from the state the layer before it ends in,
// the first layer's from start: the plans a layer-by-layer run makes.
//
// With parallel set the layers are planned side by side from guessed starts: first every
// layer from start, then in rounds every layer whose guess differs from the end of the
// plan before it, again from that end. Each round settles one more layer at least, and at
// once every layer whose end does not depend on its start. The rounds go on while each
// at least halves the layers left unsettled; the rest is settled in order, so that a chain
// where every end depends on the start costs no more than about twice its layers in
// parallel plans, and the whole window at most four times. Returns how many plans were
// made.
template <typename State, typename Result, typename Plan, typename EndOf>
int planChained(int first, int end, const State& start, std::vector<Result>& plans, Plan&& plan, EndOf&& endOf,
                bool parallel)
{
  const std::size_t n = static_cast<std::size_t>(std::max(end - first, 0));
  plans.clear();
  plans.resize(n);
  if (n == 0) return 0;
  std::vector<State> from(n, start);  // the start each plan was made from
  std::vector<char> stale(n, 1);      // the plan is missing or made from a start now known wrong
  int made = 0;
  // The first round guesses every start alike, so it is judged by the rounds after it.
  std::size_t unsettled = 0;
  while (parallel) {
    std::atomic<int> count{0};
    forEachLayer(first, end, [&](int layer) {
      const std::size_t k = static_cast<std::size_t>(layer - first);
      if (!stale[k]) return;
      plans[k] = plan(layer, from[k]);
      count.fetch_add(1, std::memory_order_relaxed);
    });
    made += count.load();
    std::size_t left = 0;
    stale[0] = 0;
    for (std::size_t k = 1; k < n; ++k) {
      State wanted = endOf(plans[k - 1]);
      stale[k] = !(from[k] == wanted);
      if (stale[k]) {
        from[k] = std::move(wanted);
        ++left;
      }
    }
    if (left == 0) return made;
    if (unsettled > 0 && 2 * left > unsettled) break;
    unsettled = left;
  }
  for (std::size_t k = 0; k < n; ++k) {
    if (k > 0) {
      State wanted = endOf(plans[k - 1]);
      if (!(from[k] == wanted)) {
        from[k] = std::move(wanted);
        stale[k] = 1;
      }
    }
    if (!stale[k]) continue;
    plans[k] = plan(first + static_cast<int>(k), from[k]);
    stale[k] = 0;
    ++made;
  }
  return made;
}

// Runs one task at a time on a thread of its own, beside the caller, who goes on with
// other work and waits for the task before using what it changes. With OpenMP set to one
// thread there is no core to spare: the task then runs at once, on the calling thread.
// An exception thrown by the task is thrown again by wait.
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
