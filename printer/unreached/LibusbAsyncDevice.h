#pragma once

#include "printer/unreached/UsbAsyncDevice.h"

#include <memory>

class USBConnection;
struct libusb_context;
struct libusb_device;

// UsbAsyncDevice on libusb: the device is opened and its printer interface claimed as
// USBConnection does it (the kernel driver detached first), and transfers go through
// libusb's asynchronous interface on the process-wide context.
//
// The program does not reach it. Only the asynchronous device list makes it, for
// USBAsyncConnection. Kept because the printer layer offers it: it is built and tested,
// so it can be put to use without being written again.
class LibusbAsyncDevice : public UsbAsyncDevice {
public:
  // Keeps its own reference to device.
  LibusbAsyncDevice(int vendorId, int productId, libusb_device* device, std::shared_ptr<libusb_context> context);
  ~LibusbAsyncDevice() override;
  LibusbAsyncDevice(const LibusbAsyncDevice&) = delete;
  LibusbAsyncDevice& operator=(const LibusbAsyncDevice&) = delete;

  int vendorId() const override { return vendor; }
  int productId() const override { return product; }
  OpenResult open() override;
  bool startEvents() override;
  void release() override;
  libusb_device_handle* handle() const override;
  unsigned char writeEndpoint() const override;
  unsigned char readEndpoint() const override;
  int submit(libusb_transfer* transfer) override;
  int handleEvents(int timeoutMs, int* completed) override;
  int cancel(libusb_transfer* transfer) override;

private:
  int vendor;
  int product;
  libusb_device* device;  // referenced while this lives
  std::shared_ptr<libusb_context> context;
  std::unique_ptr<USBConnection> connection;  // the opened, claimed device; null until open
};
