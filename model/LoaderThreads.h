#pragma once

#include <omp.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <utility>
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

// How many shares a step of that many items is cut into: one where threadsFor gives one
// thread, else a few per thread, so that when the system gives one thread no core for a
// while the others take over the shares it has not begun.
inline std::size_t sharesFor(std::size_t items, std::size_t smallest)
{
  const std::size_t threads = threadsFor(items, smallest);
  return threads == 1 ? 1 : 4 * threads;
}

// The items [first, end) of count that thread `thread` of `threads` takes, in order.
inline std::pair<std::size_t, std::size_t> range(std::size_t count, std::size_t thread, std::size_t threads)
{
  return {count * thread / threads, count * (thread + 1) / threads};
}

// Asks for [data, data + bytes) to be backed by large pages when first written, where whole
// 2 MB stretches of it lie in one mapping. The loader fills fresh tables of several
// megabytes once; with small pages every 4 KB of them costs a page fault, and on a
// virtual machine the faults cost more than the filling.
void preferLargePages(const void* data, std::size_t bytes);

// How many items of itemBytes each to make room for, at least n: a large block is rounded
// up to fill whole 2 MB pages. The C library maps a block of that size on its own, and
// the system places such mappings on a 2 MB boundary, so the whole block can have large
// pages, not only the 2 MB stretches that happen to lie inside it.
std::size_t largeCapacity(std::size_t n, std::size_t itemBytes);

// Makes room for at least n items in v, the fresh room preferring large pages.
template <typename T>
void reserveLarge(std::vector<T>& v, std::size_t n)
{
  if (v.capacity() >= n) return;
  v.reserve(largeCapacity(n, sizeof(T)));
  preferLargePages(v.data(), v.capacity() * sizeof(T));
}

// reserveLarge for a list that grows block by block: at least half as much again.
template <typename T>
void growLarge(std::vector<T>& v, std::size_t n)
{
  if (v.capacity() < n) reserveLarge(v, std::max(n, v.capacity() + v.capacity() / 2));
}

// Runs share(t) for t = 0 .. threads-1, each once, on the calling thread and the waiting
// helper threads, whichever asks first, and returns when all have finished; the helpers
// are started once and then reused, since a reader runs a dozen steps and starting
// threads for each cost more than many of them. Returns false, having run nothing, when
// the helpers are busy with another caller's step (or a step of a step); share must not
// throw.
bool runOnHelpers(std::size_t threads, const std::function<void(std::size_t)>& share);

// Runs body(thread, threads) for every share number `thread` of threads, and returns when
// all have finished. An exception thrown by a body is thrown again here.
template <typename Body>
void run(std::size_t threads, Body&& body)
{
  std::exception_ptr failure;
  std::mutex failureGuard;
  const std::function<void(std::size_t)> guarded = [&](std::size_t thread) {
    try {
      body(thread, threads);
    } catch (...) {
      const std::lock_guard<std::mutex> lock(failureGuard);
      if (!failure) failure = std::current_exception();
    }
  };
  if (threads <= 1 || !runOnHelpers(threads, guarded)) {
    // One thread, or the helpers are taken: the calling thread does every share itself.
    for (std::size_t t = 0; t < std::max<std::size_t>(threads, 1); ++t) guarded(t);
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace LoaderThreads
