#pragma once

#include <QThread>

#include <atomic>

class USBAsyncConnection;

// Handles one asynchronous connection's libusb events on a thread of its own until
// stop(); the connection must outlive it.
//
// The program does not reach it. Nothing constructs it; it serves only
// USBAsyncConnection. Kept because the printer layer offers it: it is built and tested,
// so it can be put to use without being written again.
class ThreadWait : public QThread {
  Q_OBJECT

public:
  explicit ThreadWait(USBAsyncConnection* connection, QObject* parent = nullptr);
  // Stops the event handling and waits for the thread.
  ~ThreadWait() override;

  void stop();

protected:
  void run() override;

private:
  USBAsyncConnection* connection;
  std::atomic<bool> stopped{false};
};
