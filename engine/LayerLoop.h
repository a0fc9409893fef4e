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
// the first layer's from start: the plans a layer-by-layer run makes, and what it would
// throw is thrown.
//
// With parallel set the threads plan side by side, without waiting for one another:
// - the lowest layer not yet known right is planned from the end of the one before it,
//   which is known (the layers below are right), before any other work;
// - meanwhile the layers above are planned from a guess, the end of the current plan of
//   the layer before where there is one, else start. A plan whose start turns out to be
//   the right one needs no second plan, and the end of most layers does not follow their
//   start, so the guesses of the layers above mostly come out right.
// A layer is planned from a guess at most twice, so a chain where every end depends on
// the start costs at most three plans per layer, and a layer whose end depends on nothing
// at most two. An exception from a plan made from a guess only costs that guess.
// No layer is planned by two threads at once. Returns how many plans were made.
template <typename State, typename Result, typename Plan, typename EndOf>
int planChained(int first, int end, const State& start, std::vector<Result>& plans, Plan&& plan, EndOf&& endOf,
                bool parallel)
{
  const std::size_t n = static_cast<std::size_t>(std::max(end - first, 0));
  plans.clear();
  plans.resize(n);
  if (n == 0) return 0;
  if (!parallel || n == 1 || omp_get_max_threads() < 2) {
    State from = start;
    for (std::size_t k = 0; k < n; ++k) {
      plans[k] = plan(first + static_cast<int>(k), from);
      if (k + 1 < n) from = endOf(plans[k]);
    }
    return static_cast<int>(n);
  }

  constexpr int guessesPerLayer = 2;
  std::mutex guard;
  std::condition_variable changed;
  std::vector<State> from(n, start);  // the start plans[k] was made from
  std::vector<State> ends(n, start);  // endOf(plans[k])
  std::vector<char> planned(n, 0);    // plans[k] holds a plan
  std::vector<char> busy(n, 0);       // a thread is planning the layer
  std::vector<int> guesses(n, 0);     // plans of the layer made from a guess
  std::size_t right = 0;              // plans[0 .. right) are the layer-by-layer plans
  int made = 0;
  std::exception_ptr failure;

  // Under the lock: the next layer to plan and the start to plan it from; false when
  // there is nothing to do now.
  const auto choose = [&](std::size_t& layer, State& state, bool& guessed) {
    if (!busy[right]) {
      layer = right;
      state = right == 0 ? start : ends[right - 1];
      guessed = false;
      return true;
    }
    for (std::size_t k = right + 1; k < n; ++k) {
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
  };

#pragma omp parallel
  {
    std::unique_lock<std::mutex> lock(guard);
    for (;;) {
      std::size_t k = 0;
      State state = start;
      bool guessed = false;
      changed.wait(lock, [&]() { return failure || right == n || choose(k, state, guessed); });
      if (failure || right == n) break;
      busy[k] = 1;
      if (guessed) ++guesses[k];
      lock.unlock();
      Result result;
      std::exception_ptr thrown;
      try {
        result = plan(first + static_cast<int>(k), state);
      } catch (...) {
        thrown = std::current_exception();
      }
      lock.lock();
      busy[k] = 0;
      ++made;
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
      changed.notify_all();
    }
  }
  if (failure) std::rethrow_exception(failure);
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
