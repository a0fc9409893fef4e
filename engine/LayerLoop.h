#pragma once

#include <omp.h>

#include <atomic>
#include <exception>
#include <mutex>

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
