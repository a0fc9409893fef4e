#pragma once

#include "printer/Communication.h"
#include "printer/CommunicationInterface.h"
#include "printer/unreached/UsbAsyncDevice.h"

#include <memory>
#include <mutex>

class FakeUsbPrinter;

// A scripted printer behind the asynchronous transport: a submitted transfer is carried
// out on the fake printer's transport and completed, with its callback, by the next event
// handling. What the fake printer does with writes and reads is scripted on it; how the
// USB layer fails (opening, events, submitting, the status of a failed transfer) here.
class FakeUsbAsyncDevice : public UsbAsyncDevice {
public:
  FakeUsbAsyncDevice(int vendorId, int productId, const FakeUsbPrinter& printer);

  struct Script {
    OpenResult openResult = OpenResult::Opened;
    bool events = true;        // startEvents succeeds
    bool submitFails = false;  // every submit returns LIBUSB_ERROR_IO
    int failedStatus = 1;      // libusb_transfer_status of a write the printer refuses (LIBUSB_TRANSFER_ERROR)
    bool canRead = true;       // the printer has an IN endpoint
  };
  Script script;

  // Shared counters, readable after the device has gone into a connection.
  struct Counters {
    std::mutex mutex;
    int callbacks = 0;  // transfers completed
    int released = 0;
  };
  std::shared_ptr<Counters> counters = std::make_shared<Counters>();

  int vendorId() const override { return vendor; }
  int productId() const override { return product; }
  OpenResult open() override { return script.openResult; }
  bool startEvents() override { return script.events; }
  void release() override;
  libusb_device_handle* handle() const override { return nullptr; }
  unsigned char writeEndpoint() const override { return 0x01; }
  unsigned char readEndpoint() const override { return script.canRead ? 0x82 : 0; }
  int submit(libusb_transfer* transfer) override;
  int handleEvents(int timeoutMs, int* completed) override;
  int cancel(libusb_transfer* transfer) override;

private:
  int vendor;
  int product;
  CommunicationInterface<Communication> transport;
  std::mutex mutex;
  libusb_transfer* pending = nullptr;
  bool cancelled = false;
};
