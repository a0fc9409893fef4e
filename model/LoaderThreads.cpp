#include "model/LoaderThreads.h"

#include <sys/mman.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace LoaderThreads {

namespace {

// Set on the threads running a step's share, whose own steps run on their thread alone.
thread_local bool inStep = false;

// How long a thread that has run out of shares looks for the next step before it sleeps,
// and how long the caller looks for the helpers' last share to end: a reader runs its
// steps a few microseconds apart, and on a virtual machine waking a sleeping thread costs
// a hundred microseconds or more, more than most steps take. Short enough that threads
// left spinning after a reader's last step take little from the work that follows.
constexpr auto spinTime = std::chrono::microseconds(200);

// Spins, pausing the core, until done() holds or spinTime has passed; whether it holds.
template <typename Done>
bool spinUntil(Done done)
{
  const auto until = std::chrono::steady_clock::now() + spinTime;
  while (true) {
    for (int i = 0; i < 64; ++i) {
      if (done()) return true;
#if defined(__x86_64__) || defined(__i386__)
      __builtin_ia32_pause();
#endif
    }
    if (std::chrono::steady_clock::now() >= until) return done();
  }
}

// Helper threads running the shares of one step at a time. The shares are handed out one
// by one to whichever thread asks first, the caller included, and the step ends once every
// share has finished: on a busy machine a helper the system has not yet given a core to
// does not hold the step up, the caller does its share instead. The step is announced and
// its shares taken without a lock; a thread sleeps only after spinning for spinTime, and is
// woken only when it does.
class Helpers {
public:
  bool run(std::size_t threads, const std::function<void(std::size_t)>& share)
  {
    if (inStep) return false;
    std::unique_lock<std::mutex> step(busy, std::try_to_lock);
    if (!step.owns_lock()) return false;
    inStep = true;
    startUpTo(std::min<std::size_t>(threads, static_cast<std::size_t>(std::max(1, omp_get_max_threads()))) - 1);
    Step current{&share, threads};
    posted.store(&current);
    generation.fetch_add(1);
    if (sleepers.load() > 0) {
      const std::lock_guard<std::mutex> lock(guard);
      wake.notify_all();
    }
    current.takeShares();
    // No helper finds this step from now on; wait for those that may have found it (every
    // share is taken, so they are running their last one or leaving).
    posted.store(nullptr);
    if (!spinUntil([&] { return active.load() == 0; })) {
      std::unique_lock<std::mutex> lock(guard);
      callerWaiting.store(true);
      done.wait(lock, [&] { return active.load() == 0; });
      callerWaiting.store(false);
    }
    inStep = false;
    return true;
  }

  // Starts the helpers a step of that many shares would use, unless a step is running.
  void prepare(std::size_t threads)
  {
    if (inStep) return;
    const std::unique_lock<std::mutex> step(busy, std::try_to_lock);
    if (step.owns_lock())
      startUpTo(std::min<std::size_t>(threads, static_cast<std::size_t>(std::max(1, omp_get_max_threads()))) - 1);
  }

private:
  // One step: its shares and the next one to hand out. Lives on the caller's stack until no
  // helper can reach it any more.
  struct Step {
    Step(const std::function<void(std::size_t)>* share, std::size_t count) : share(share), count(count) {}
    void takeShares()
    {
      for (std::size_t t = next.fetch_add(1, std::memory_order_relaxed); t < count;
           t = next.fetch_add(1, std::memory_order_relaxed))
        (*share)(t);
    }
    const std::function<void(std::size_t)>* share;
    std::size_t count;
    std::atomic<std::size_t> next{0};
  };

  // Has helpers started until there are count of them. Called by the caller holding busy,
  // before it announces its step. Starting a thread takes a while, so the caller starts only
  // the first, which starts the others as a tree; the caller goes on with its work (and its
  // step's shares) meanwhile, and the helpers take shares as they come.
  void startUpTo(std::size_t count)
  {
    if (asked >= count) return;
    const std::size_t first = asked;
    asked = count;
    try {
      std::thread(&Helpers::serve, this, first, count, generation.load()).detach();
    } catch (const std::system_error&) {
      asked = first;
    }
  }

  // Runs as helper `index`, first starting the helpers after it up to end: the first half of
  // them by one thread that starts the rest of that half, and so on for the other half, so
  // that every helper runs after a few starts' time. Then takes shares of every step
  // announced after the one numbered seen.
  void serve(std::size_t index, std::size_t end, std::uint64_t seen)
  {
    for (std::size_t next = index + 1; next < end;) {
      const std::size_t half = next + (end - next + 1) / 2;
      try {
        std::thread(&Helpers::serve, this, next, half, seen).detach();
      } catch (const std::system_error&) {
        break;
      }
      next = half;
    }
    inStep = true;
    while (true) {
      if (!spinUntil([&] { return generation.load() != seen; })) {
        std::unique_lock<std::mutex> lock(guard);
        sleepers.fetch_add(1);
        wake.wait(lock, [&] { return generation.load() != seen; });
        sleepers.fetch_sub(1);
      }
      seen = generation.load();
      // Counted before the step is looked up, so that the caller, which clears posted
      // before it waits for the count to fall to 0, never leaves a step a helper still uses.
      active.fetch_add(1);
      if (Step* const current = posted.load()) current->takeShares();
      if (active.fetch_sub(1) == 1 && callerWaiting.load()) {
        const std::lock_guard<std::mutex> lock(guard);
        done.notify_one();
      }
    }
  }

  std::mutex busy;   // held by the caller whose step the helpers run
  std::mutex guard;  // for sleeping only
  std::condition_variable wake;
  std::condition_variable done;
  std::size_t asked = 0;  // helpers started or being started; written by the caller holding busy
  // Every atomic below is used with sequential consistency: a thread that says it sleeps and
  // then looks for a step, and a caller that announces a step and then looks for sleepers,
  // must not both miss the other.
  std::atomic<std::uint64_t> generation{0};  // steps announced so far
  std::atomic<Step*> posted{nullptr};        // the running step, null between steps
  std::atomic<std::size_t> active{0};        // helpers that may be looking at the posted step
  std::atomic<std::size_t> sleepers{0};      // helpers asleep or about to sleep
  std::atomic<bool> callerWaiting{false};    // the caller sleeps until active falls to 0
};

constexpr std::size_t largePage = std::size_t(2) << 20;
constexpr std::size_t smallPage = 4096;
// Below this a block stays as asked: rounded up, it would take a whole large page.
constexpr std::size_t largeBlock = std::size_t(1) << 20;
// What the C library adds to a block it maps on its own (its header and rounding), with room
// to spare.
constexpr std::size_t blockOverhead = 64;
#ifdef MADV_POPULATE_WRITE
constexpr int populateWrite = MADV_POPULATE_WRITE;
#else
// Older C library headers lack it; older kernels refuse it, and the pages come as before.
constexpr int populateWrite = 23;
#endif
#ifdef MADV_COLLAPSE
constexpr int collapse = MADV_COLLAPSE;
#else
// Older C library headers lack it; older kernels refuse it, which costs nothing.
constexpr int collapse = 25;
#endif

}  // namespace

std::size_t largeCapacity(std::size_t n, std::size_t itemBytes)
{
  if (itemBytes == 0 || n > (std::size_t(-1) - largePage) / itemBytes) return n;
  const std::size_t bytes = n * itemBytes;
  if (bytes < largeBlock) return n;
  const std::size_t pages = (bytes + blockOverhead + largePage - 1) / largePage;
  return std::max(n, (pages * largePage - blockOverhead) / itemBytes);
}

void preferLargePages(const void* data, std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
  if (bytes < largePage) return;
  // The small pages the block touches: a block mapped on its own starts and ends in the
  // pages of its mapping, whose ends lie on large-page boundaries after largeCapacity.
  const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(data) & ~std::uintptr_t(smallPage - 1);
  const std::uintptr_t end =
      (reinterpret_cast<std::uintptr_t>(data) + bytes + smallPage - 1) & ~std::uintptr_t(smallPage - 1);
  // Only advice: where the kernel has no large pages the block gets small ones as before.
  madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
  // The C library has already written its header into the first small page of the block,
  // so the first large page would be faulted in small pages; one collapse gives it a large
  // page now, for a fraction of what its 512 small faults would cost. A block that starts
  // on the boundary itself (allocateLarge's) has its header before it and needs none.
  if ((begin & (largePage - 1)) == 0 && reinterpret_cast<std::uintptr_t>(data) != begin && end - begin >= largePage)
    madvise(reinterpret_cast<void*>(begin), largePage, collapse);
#else
  (void)data;
  (void)bytes;
#endif
}

void prefault(const void* data, std::size_t bytes)
{
  const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(data) & ~std::uintptr_t(smallPage - 1);
  const std::uintptr_t end =
      (reinterpret_cast<std::uintptr_t>(data) + bytes + smallPage - 1) & ~std::uintptr_t(smallPage - 1);
  if (end - begin < largeBlock) return;
  // Shares meet on 2 MB boundaries, so that each large page is given by one thread.
  const std::uintptr_t firstLarge = (begin + largePage - 1) & ~std::uintptr_t(largePage - 1);
  const std::size_t largePages = end > firstLarge ? (end - firstLarge) / largePage : 0;
  run(largePages + 1, [&](std::size_t share, std::size_t shares) {
    const std::uintptr_t from = share == 0 ? begin : firstLarge + (share - 1) * largePage;
    const std::uintptr_t to = share + 1 == shares ? end : std::min(end, firstLarge + share * largePage);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, populateWrite);
  });
}

namespace {

// Large blocks kept for reuse, and those handed out again, with their whole size: the one
// who frees a block handed out again names only the size it asked for.
struct Block {
  void* p = nullptr;
  std::size_t bytes = 0;
};
struct KeptBlocks {
  std::mutex guard;
  std::size_t keepers = 0;
  std::vector<Block> kept;
  std::vector<Block> lent;
};

KeptBlocks& keptBlocks()
{
  // Never destroyed: blocks handed out may be freed at any time until the process ends.
  static KeptBlocks* const blocks = new KeptBlocks;
  return *blocks;
}

}  // namespace

KeepFreedBlocks::KeepFreedBlocks()
{
  KeptBlocks& blocks = keptBlocks();
  const std::lock_guard<std::mutex> lock(blocks.guard);
  ++blocks.keepers;
}

KeepFreedBlocks::~KeepFreedBlocks()
{
  KeptBlocks& blocks = keptBlocks();
  std::vector<Block> freed;
  {
    const std::lock_guard<std::mutex> lock(blocks.guard);
    if (--blocks.keepers == 0) freed.swap(blocks.kept);
  }
  for (const Block& block : freed) ::operator delete(block.p, std::align_val_t(largePage));
}

void* allocateLarge(std::size_t bytes)
{
  if (bytes < largeBlock) return ::operator new(bytes);
  {
    KeptBlocks& blocks = keptBlocks();
    const std::lock_guard<std::mutex> lock(blocks.guard);
    // The smallest kept block that holds the table; the large pages past what the table
    // can use are given back, since the table may live long.
    auto best = blocks.kept.end();
    for (auto it = blocks.kept.begin(); it != blocks.kept.end(); ++it) {
      if (it->bytes >= bytes && (best == blocks.kept.end() || it->bytes < best->bytes)) best = it;
    }
    if (best != blocks.kept.end()) {
      const Block block = *best;
      blocks.kept.erase(best);
      blocks.lent.push_back(block);
      const std::size_t used = (bytes + largePage - 1) & ~(largePage - 1);
      const std::size_t whole = block.bytes & ~(smallPage - 1);
      if (whole > used) madvise(static_cast<char*>(block.p) + used, whole - used, MADV_DONTNEED);
      return block.p;
    }
  }
  // Aligned, the C library's header lies in the 2 MB before the table, so no page of the
  // table is touched before the table is written and none needs collapsing.
  void* const p = ::operator new(bytes, std::align_val_t(largePage));
#ifdef MADV_HUGEPAGE
  madvise(p, (bytes + smallPage - 1) & ~(smallPage - 1), MADV_HUGEPAGE);
#endif
  return p;
}

void freeLarge(void* p, std::size_t bytes)
{
  if (!p) return;
  if (bytes >= largeBlock) {
    KeptBlocks& blocks = keptBlocks();
    const std::lock_guard<std::mutex> lock(blocks.guard);
    for (auto it = blocks.lent.begin(); it != blocks.lent.end(); ++it) {
      if (it->p == p) {
        bytes = it->bytes;
        blocks.lent.erase(it);
        break;
      }
    }
    if (blocks.keepers > 0) {
      blocks.kept.push_back(Block{p, bytes});
      return;
    }
  }
  if (bytes < largeBlock) {
    ::operator delete(p);
  } else {
    ::operator delete(p, std::align_val_t(largePage));
  }
}

namespace {

Helpers& helpers()
{
  // Never destroyed: the helpers wait for the next step until the process ends.
  static Helpers* const helpers = new Helpers;
  return *helpers;
}

}  // namespace

bool runOnHelpers(std::size_t threads, const std::function<void(std::size_t)>& share)
{
  return helpers().run(threads, share);
}

void prepareHelpers(std::size_t threads)
{
  if (threads > 1) helpers().prepare(threads);
}

}  // namespace LoaderThreads
