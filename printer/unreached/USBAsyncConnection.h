#pragma once

#include "printer/Communication.h"
#include "printer/unreached/UsbAsyncDevice.h"

#include <atomic>
#include <memory>

struct libusb_transfer;

// A printer transport on libusb's asynchronous transfers: each write or read submits one
// bulk transfer with AsyncCallback1 as its completion routine and handles libusb events
// on the calling thread until the callback has run. Every transfer carries a time-out, so
// the wait always ends. One transfer at a time; ThreadWait may handle events meanwhile.
//
// The program does not reach it. Only USBDevicesFinder::GetAllAsyncDeviceConnected
// creates it, and nothing calls that; USB jobs and inquiries use USBConnection. Kept
// because the printer layer offers it: it is built and tested, so it can be put to use
// without being written again.
class USBAsyncConnection : public Communication {
public:
  static constexpr unsigned writeTimeoutMs = 15000;  // one bulk write
  static constexpr unsigned readTimeoutMs = 6000;    // one bulk read

  // Opens service, which must be the device with these ids, claims its printer interface
  // and makes libusb event handling ready. Throws USBException when it cannot.
  USBAsyncConnection(int vendorId, int productId, std::unique_ptr<UsbAsyncDevice> service);
  ~USBAsyncConnection() override;
  USBAsyncConnection(const USBAsyncConnection&) = delete;
  USBAsyncConnection& operator=(const USBAsyncConnection&) = delete;

  // False when the transfer ended without success; throws USBAsyncException "Write Pipe
  // Fails" when it could not start and "write pipe fail" when the pipe halted or the
  // device went.
  bool WriteDataToPrinter(const char* data, int length) override;
  int lastWriteCount() const override { return lastWritten; }
  // The bytes read, at most capacity; 0 when the transfer ended without success. Throws
  // USBAsyncException "Read failure" when it could not start and "Read pipe fail" when
  // the pipe halted or the device went.
  int ReadDataFromPrinter(char** buffer, int capacity) override;
  bool ResetAllPipe() override { return true; }
  void ReadAllRemainDataFromPrinter(char**, int) override {}

  // Outcome of the last write (success) and read (bytes), as their calls returned it.
  bool GetWriteStatus() const;
  int GetReadStatus() const;
  // The last transfer has completed.
  bool GetResultOfIO() const { return ioFinished; }

  // Prints which failure a libusb error code stands for.
  static void AnalyseError(int error);

  // Completion routine of every transfer; its user data is the connection.
  static void AsyncCallback1(libusb_transfer* transfer);
  // The same as a member; nothing submits transfers with it.
  void CallBackReturn(libusb_transfer* transfer);

  // Handles libusb events on the calling thread until stop is set; ThreadWait runs it.
  void RunEvents(const std::atomic<bool>& stop);

private:
  // One bulk transfer; true when it completed. Throws as the public calls say.
  bool transfer(bool out, unsigned char* data, int length, unsigned timeoutMs);
  void finish(libusb_transfer* transfer);

  std::unique_ptr<UsbAsyncDevice> device;
  int writePipe = 0;                    // bulk OUT endpoint address
  int readPipe = 0;                     // bulk IN endpoint address; 0 when none
  std::atomic<bool> ioFinished{false};  // the last transfer's callback has run
  std::atomic<bool> ioError{false};     // it ended without success
  std::atomic<int> ioCount{0};          // bytes it moved
  std::atomic<int> ioStatus{0};         // its libusb_transfer_status
  int completed = 0;                    // libusb's completion flag of the transfer in flight
  bool writeOk = false;                 // outcome of the last write
  int lastWritten = 0;                  // bytes the last write moved, also when it failed
  int readCount = 0;                    // outcome of the last read
};
