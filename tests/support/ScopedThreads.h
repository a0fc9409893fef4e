#pragma once

#include <omp.h>

#include <algorithm>

namespace tavikp::test {

// Sets the OpenMP thread count for its lifetime.
class ScopedThreads {
public:
  explicit ScopedThreads(int threads) : previous(omp_get_max_threads()) { omp_set_num_threads(threads); }
  ~ScopedThreads() { omp_set_num_threads(previous); }
  ScopedThreads(const ScopedThreads&) = delete;
  ScopedThreads& operator=(const ScopedThreads&) = delete;

private:
  int previous;
};

// At least four threads, so that work is shared out even on a machine with few cores.
inline int manyThreads() { return std::max(4, omp_get_num_procs()); }

}  // namespace tavikp::test
