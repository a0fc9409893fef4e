#pragma once

#include "common/Lock.h"

#include <pthread.h>

// A plain (non-recursive) POSIX mutex. Construction and lock() throw MutexException on
// failure; unlock() never throws, so it can run on every way out of a guarded scope.
class GlobalMutex : public Lock {
public:
  GlobalMutex();
  ~GlobalMutex() override;
  GlobalMutex(const GlobalMutex&) = delete;
  GlobalMutex& operator=(const GlobalMutex&) = delete;

  void lock() override;
  void unlock() override;

private:
  pthread_mutex_t mutex;
};
