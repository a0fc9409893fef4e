/*
 * Turns pthread failures in construction and locking into exceptions; the mutex must be unlocked
 * before the object holding it is destroyed.
 */
#include "common/GlobalMutex.h"

#include "common/MutexException.h"

GlobalMutex::GlobalMutex()
{
  if (pthread_mutex_init(&mutex, nullptr) != 0) throw MutexException("Intialization fails for mutex");
}

GlobalMutex::~GlobalMutex() { pthread_mutex_destroy(&mutex); }

void GlobalMutex::lock()
{
  if (pthread_mutex_lock(&mutex) != 0) throw MutexException("pthread_mutex_lock fails!!!");
}

void GlobalMutex::unlock() { pthread_mutex_unlock(&mutex); }
