#pragma once

#include "printer/Communication.h"

#include <memory>

struct libusb_config_descriptor;
struct libusb_context;
struct libusb_device;
struct libusb_device_handle;

// One attached USB printer opened on libusb: the kernel's printer driver is detached from
// its printer interface, the interface is claimed, and its bulk OUT and IN endpoints carry
// the bytes. Every transfer blocks the calling thread and is bounded by libusb's own
// time-out, so no worker thread is ever left running or stopped by force. A write that
// fails for any reason but its time-out releases the interface: from then on every write
// fails and every read returns 0 at once, until the device is found and opened again.
// One thread at a time uses a connection; the handle that owns it may move between threads.
class USBConnection : public Communication {
public:
  static constexpr unsigned writeTimeoutMs = 15000;  // one bulk write
  static constexpr unsigned readTimeoutMs = 6000;    // one bulk read
  static constexpr unsigned drainTimeoutMs = 3000;   // each read of ReadAllRemainDataFromPrinter

  // Opens device, which must report vendorId and productId. context is the process-wide
  // libusb context the device was listed from; the connection keeps it alive. Throws
  // USBException when the device is another one, cannot be opened, or has no interface
  // with a bulk OUT endpoint that can be claimed.
  USBConnection(int vendorId, int productId, libusb_device* device, std::shared_ptr<libusb_context> context);
  ~USBConnection() override;
  USBConnection(const USBConnection&) = delete;
  USBConnection& operator=(const USBConnection&) = delete;

  bool WriteDataToPrinter(const char* data, int length) override;
  int lastWriteCount() const override { return lastWritten; }
  // At most capacity bytes; a reply longer than that is cut, never written past the end.
  int ReadDataFromPrinter(char** buffer, int capacity) override;
  // Releases the interface; the connection carries nothing afterwards.
  bool ResetAllPipe() override;
  void ReadAllRemainDataFromPrinter(char** buffer, int capacity) override;

  // The endpoints a configuration offers a printer's bytes: a bulk OUT endpoint, and a
  // bulk IN endpoint when there is one, of the same alternate setting. Printer-class
  // interfaces come first, then those that can answer; among equals the last listed.
  struct PipeChoice {
    int interfaceNumber = -1;
    int alternateSetting = 0;
    int outEndpoint = 0;    // endpoint address; 0: no setting has a bulk OUT endpoint
    int inEndpoint = 0;     // endpoint address; 0: the printer cannot answer
    int inPacketSize = 64;  // bytes
  };
  static PipeChoice choosePipes(const libusb_config_descriptor& config);

  // The opened device and its endpoints, for the asynchronous transport that shares this
  // way of opening a printer; null and 0 once the interface is released.
  libusb_device_handle* handle() const { return interfaceNumber >= 0 ? device : nullptr; }
  int writeEndpoint() const { return interfaceNumber >= 0 ? writePipe : 0; }
  int readEndpoint() const { return interfaceNumber >= 0 ? readPipe : 0; }

  int ReadLen() const { return readLength; }
  void ReadLen(unsigned length) { readLength = static_cast<int>(length); }
  bool IsWriteDone() const { return writeDone; }
  void SetWriteDone(bool done) { writeDone = done; }

private:
  // One bulk IN transfer with the given time-out; the bytes delivered, 0 on failure.
  int readWithTimeout(char* buffer, int capacity, unsigned timeoutMs);
  // Picks and claims the interface whose endpoints are used; false when there is none.
  bool claimPrinterInterface();
  void releaseInterface();
  void close();

  std::shared_ptr<libusb_context> context;  // outlives every connection made from it
  libusb_device_handle* device = nullptr;   // the opened device; null after close
  int writePipe = 0;                        // address of the bulk OUT endpoint; 0 while none
  int readPipe = 0;                         // address of the bulk IN endpoint; 0 while none
  int readPacketSize = 64;                  // of the IN endpoint, bytes
  int interfaceNumber = -1;                 // the claimed interface; -1 when none is claimed
  bool reattachDriver = false;              // the kernel driver was detached from that interface
  int readLength = 0;                       // bytes delivered by the last read
  bool writeDone = false;                   // outcome of the last write
  int lastWritten = 0;                      // bytes the last write moved, also when it failed
};
