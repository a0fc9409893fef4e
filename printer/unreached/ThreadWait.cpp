/*
 * Runs a connection's event loop on its own thread; the destructor sets the flag before waiting
 * for it.
 */
#include "printer/unreached/ThreadWait.h"

#include "printer/unreached/USBAsyncConnection.h"

ThreadWait::ThreadWait(USBAsyncConnection* connection, QObject* parent) : QThread(parent), connection(connection) {}

ThreadWait::~ThreadWait()
{
  stop();
  wait();
}

void ThreadWait::stop() { stopped = true; }

void ThreadWait::run()
{
  if (connection) connection->RunEvents(stopped);
}
