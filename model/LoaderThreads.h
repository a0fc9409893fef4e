#pragma once

#include <omp.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

// The threads the mesh readers share their work out on. Plain threads that block while
// they wait, not the OpenMP team: the readers run a few short steps with serial work
// between them, and on a machine shared with other work an OpenMP team spinning between
// steps takes the cores the steps need. As many threads as OpenMP is set to use, so
// that OMP_NUM_THREADS=1 keeps loading on one core too.
namespace LoaderThreads {

// How many threads a step of that many items is shared out on: one for a small step,
// where starting threads would cost more than the step.
inline std::size_t threadsFor(std::size_t items, std::size_t smallest)
{
  return items < smallest ? 1 : static_cast<std::size_t>(std::max(1, omp_get_max_threads()));
}

// The items [first, end) of count that thread `thread` of `threads` takes, in order.
inline std::pair<std::size_t, std::size_t> range(std::size_t count, std::size_t thread, std::size_t threads)
{
  return {count * thread / threads, count * (thread + 1) / threads};
}

// Runs body(thread, threads) for every thread number, the calling thread being 0, and
// returns when all have finished. An exception thrown by a body is thrown again here.
template <typename Body>
void run(std::size_t threads, Body&& body)
{
  std::exception_ptr failure;
  std::mutex failureGuard;
  const auto guarded = [&](std::size_t thread) {
    try {
      body(thread, threads);
    } catch (...) {
      const std::lock_guard<std::mutex> lock(failureGuard);
      if (!failure) failure = std::current_exception();
    }
  };
  std::vector<std::thread> others;
  std::size_t started = 1;
  try {
    others.reserve(threads > 0 ? threads - 1 : 0);
    for (; started < threads; ++started) others.emplace_back(guarded, started);
  } catch (const std::exception&) {
    // No more threads to be had: this thread does the rest of the shares itself.
  }
  guarded(0);
  for (std::size_t t = started; t < threads; ++t) guarded(t);
  for (std::thread& other : others) other.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace LoaderThreads
