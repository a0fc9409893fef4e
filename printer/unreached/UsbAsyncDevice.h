#pragma once

struct libusb_device_handle;
struct libusb_transfer;

// One attached USB printer as the asynchronous transport drives it: opening and claiming
// its printer interface, and the three operations of libusb's asynchronous interface the
// transport needs (submit a transfer, handle events until transfers complete, cancel).
// The libusb backend is LibusbAsyncDevice; a test puts a scripted printer behind it.
//
// The program does not reach it. Only USBAsyncConnection drives it. Kept because the
// printer layer offers it: it is built and tested, so it can be put to use without
// being written again.
class UsbAsyncDevice {
public:
  virtual ~UsbAsyncDevice() = default;

  enum class OpenResult {
    Opened,
    NoDevice,    // the device cannot be opened
    NoInterface  // it has no interface with a bulk OUT endpoint that can be claimed
  };

  virtual int vendorId() const = 0;
  virtual int productId() const = 0;
  virtual OpenResult open() = 0;
  // Prepares the completion of transfers by handleEvents on the calling thread; false
  // when no event handling is available.
  virtual bool startEvents() = 0;
  // Gives the interface back; no transfer can be submitted afterwards.
  virtual void release() = 0;

  virtual libusb_device_handle* handle() const = 0;  // for filling transfers; may be null
  virtual unsigned char writeEndpoint() const = 0;
  virtual unsigned char readEndpoint() const = 0;  // 0: the printer cannot answer

  // As libusb_submit_transfer, libusb_handle_events_timeout_completed and
  // libusb_cancel_transfer: 0 or a libusb error code. A submitted transfer's callback
  // runs from handleEvents exactly once.
  virtual int submit(libusb_transfer* transfer) = 0;
  virtual int handleEvents(int timeoutMs, int* completed) = 0;
  virtual int cancel(libusb_transfer* transfer) = 0;
};
