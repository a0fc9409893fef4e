#pragma once

#include <omp.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <type_traits>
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

// The thread whose range of count holds item (item < count): the inverse of range.
inline std::size_t rangeHolding(std::size_t count, std::size_t item, std::size_t threads)
{
  return ((item + 1) * threads - 1) / count;
}

// Asks for [data, data + bytes) to be backed by large pages, where whole 2 MB stretches of
// it lie in one mapping. The loader fills fresh tables of several megabytes once; with
// small pages every 4 KB of them costs a page fault, and on a virtual machine the faults
// cost more than the filling, on whichever thread first touches a page.
//
// The C library writes its header into the first small page of a block, so the block's
// first large page would come in small pages: a collapse gives it a large page at once,
// on this thread, for a fraction of what its 512 small faults would cost.
void preferLargePages(const void* data, std::size_t bytes);

// How many items of itemBytes each to make room for, at least n: a large block is rounded
// up to fill whole 2 MB pages. The C library maps a block of that size on its own, and
// the system places such mappings on a 2 MB boundary, so the whole block can have large
// pages, not only the 2 MB stretches that happen to lie inside it.
std::size_t largeCapacity(std::size_t n, std::size_t itemBytes);

// Makes room for at least n items in v, the fresh room preferring large pages.
template <typename T, typename Allocator>
void reserveLarge(std::vector<T, Allocator>& v, std::size_t n)
{
  if (v.capacity() >= n) return;
  v.reserve(largeCapacity(n, sizeof(T)));
  preferLargePages(v.data(), v.capacity() * sizeof(T));
}

// reserveLarge for a list that grows block by block: at least half as much again.
template <typename T, typename Allocator>
void growLarge(std::vector<T, Allocator>& v, std::size_t n)
{
  if (v.capacity() < n) reserveLarge(v, std::max(n, v.capacity() + v.capacity() / 2));
}

// Gives the pages of [data, data + bytes) that have no memory yet their memory now, without
// changing a byte, on every thread, a few 2 MB stretches each. A list grown into that room
// then fills memory that is there, instead of taking every page fault on its own thread.
// Only advice: where the system cannot, the pages come when first written.
void prefault(const void* data, std::size_t bytes);

// prefault for the room of the next n items of v, within its capacity.
template <typename T, typename Allocator>
void prefaultRoom(const std::vector<T, Allocator>& v, std::size_t n)
{
  const std::size_t items = std::min(n, v.capacity() - v.size());
  if (items > 0) prefault(v.data() + v.size(), items * sizeof(T));
}

// Memory for a scratch table of that many bytes that nothing has touched yet: a large one
// starts on a 2 MB boundary and prefers large pages, so that every 2 MB of it is given by
// one page fault on the thread that first writes there. Freed with freeLarge(p, bytes).
// While a KeepFreedBlocks lives, large blocks freed are kept and handed out again, their
// pages already there: a reader's tables freed after reading then hold the lists made
// after them, which would otherwise be fresh memory.
void* allocateLarge(std::size_t bytes);
void freeLarge(void* p, std::size_t bytes);

// Keeps the large blocks freed while it lives (and while any other one lives); the last
// one to go frees those kept.
class KeepFreedBlocks {
public:
  KeepFreedBlocks();
  ~KeepFreedBlocks();
  KeepFreedBlocks(const KeepFreedBlocks&) = delete;
  KeepFreedBlocks& operator=(const KeepFreedBlocks&) = delete;
};

// Room for items of a trivially copyable type that a step writes on every thread before
// anything reads them: unlike a vector's, its room is not filled on the calling thread
// first, so each page is first touched by the thread that writes into it. Room grows like
// reserveLarge's; reserve drops what it held when it grows, grow keeps the first items.
template <typename T>
class Scratch {
  static_assert(std::is_trivially_copyable<T>::value && std::is_trivially_destructible<T>::value,
                "Scratch holds items that need no construction");

public:
  T* data() { return items.get(); }
  T& operator[](std::size_t i) { return items.get()[i]; }
  std::size_t capacity() const { return room; }
  // Room for at least n items, keeping the first kept ones.
  void grow(std::size_t n, std::size_t kept)
  {
    if (n <= room) return;
    Scratch bigger;
    bigger.reserve(n);
    std::copy(data(), data() + kept, bigger.data());
    *this = std::move(bigger);
  }
  // Room for at least n items.
  void reserve(std::size_t n)
  {
    if (n <= room) return;
    items.reset();
    const std::size_t capacity = largeCapacity(n, sizeof(T));
    items = std::unique_ptr<T, Free>(static_cast<T*>(allocateLarge(capacity * sizeof(T))), Free{capacity * sizeof(T)});
    room = capacity;
  }

private:
  struct Free {
    std::size_t bytes = 0;
    void operator()(T* p) const { freeLarge(p, bytes); }
  };
  std::unique_ptr<T, Free> items;
  std::size_t room = 0;
};

// Runs share(t) for t = 0 .. threads-1, each once, on the calling thread and the waiting
// helper threads, whichever asks first, and returns when all have finished; the helpers
// are started once and then reused, since a reader runs a dozen steps and starting
// threads for each cost more than many of them. Returns false, having run nothing, when
// the helpers are busy with another caller's step (or a step of a step); share must not
// throw.
bool runOnHelpers(std::size_t threads, const std::function<void(std::size_t)>& share);

// Starts the helpers a step of that many shares would use, without waiting for them to
// run: a thread takes a while to start, and the first step after starting the helpers
// would find most of them not yet there and do their shares on the calling thread.
void prepareHelpers(std::size_t threads);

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

// Folds the items [0, count) in order: fold(result, first, end) gives the result of a
// range of them, starting from start; the ranges are folded on every thread and their
// results joined left to right with join, so a fold whose join is its own step on one
// item (the first of equal minima kept, say) gives what one pass in order gives. Not for
// sums of floating-point numbers, whose rounding depends on the grouping.
template <typename T, typename Fold, typename Join>
T foldInOrder(std::size_t count, std::size_t smallest, const T& start, Fold fold, Join join)
{
  const std::size_t shares = sharesFor(count, smallest);
  if (shares == 1) return fold(start, std::size_t(0), count);
  // Each share's result in an object of its own: a std::vector<bool> would pack the
  // shares' results into shared words, and threads writing neighbouring bits lose some.
  struct Part {
    T result;
  };
  std::vector<Part> results(shares, Part{start});
  run(shares, [&](std::size_t share, std::size_t shareCount) {
    const auto [first, end] = range(count, share, shareCount);
    results[share].result = fold(start, first, end);
  });
  T result = start;
  for (const Part& part : results) result = join(result, part.result);
  return result;
}

}  // namespace LoaderThreads
