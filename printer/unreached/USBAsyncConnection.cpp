#include "printer/unreached/USBAsyncConnection.h"

#include "common/Diagnostics.h"
#include "printer/unreached/USBAsyncException.h"
#include "printer/USBException.h"

#include <libusb.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Bulk reads are taken in whole packets; a buffer of whole maximum-size packets never
// overflows, whatever the endpoint's packet size.
const int readGranule = 1024;
// How long one event wait lasts before the deadline is looked at again.
const int eventSliceMs = 100;
// Beyond the transfer's own time-out, before the transfer is cancelled.
const int graceMs = 2000;

}  // namespace

USBAsyncConnection::USBAsyncConnection(int vendorId, int productId, std::unique_ptr<UsbAsyncDevice> service)
    : device(std::move(service))
{
  if (!device || device->vendorId() != vendorId || device->productId() != productId) {
    if (device)
      diagnostic(lcPrinter(), "Found unwanted device vendor = %d, product = %d\n", device->vendorId(),
                 device->productId());
    throw USBException("(USBAsyncConnection)USB Connection fail in FindDeviceInterface");
  }
  switch (device->open()) {
    case UsbAsyncDevice::OpenResult::NoDevice:
      throw USBException("(USBAsyncConnection)USB Connection fail in FindDeviceInterface");
    case UsbAsyncDevice::OpenResult::NoInterface:
      throw USBException("(USBAsyncConnection)USB Connection fail in FindInterfacesForWrite");
    case UsbAsyncDevice::OpenResult::Opened:
      break;
  }
  if (!device->startEvents()) {
    device->release();
    throw USBException("(USBAsyncConnection)USB Connection fail Async Loop fail");
  }
  writePipe = device->writeEndpoint();
  readPipe = device->readEndpoint();
}

USBAsyncConnection::~USBAsyncConnection() { device->release(); }

void USBAsyncConnection::AsyncCallback1(libusb_transfer* transfer)
{
  static_cast<USBAsyncConnection*>(transfer->user_data)->finish(transfer);
}

void USBAsyncConnection::CallBackReturn(libusb_transfer* transfer) { finish(transfer); }

void USBAsyncConnection::finish(libusb_transfer* transfer)
{
  diagnostic(lcPrinter(), "async call\n");
  ioStatus = transfer->status;
  ioError = transfer->status != LIBUSB_TRANSFER_COMPLETED;
  ioCount = transfer->actual_length;
  completed = 1;
  ioFinished = true;
}

void USBAsyncConnection::AnalyseError(int error)
{
  if (error == LIBUSB_ERROR_NOT_FOUND)
    diagnostic(lcPrinter(), "kIOReturnNotOpen\n");
  else if (error == LIBUSB_ERROR_NO_DEVICE)
    diagnostic(lcPrinter(), "kIOReturnNoDevice\n");
  else
    diagnostic(lcPrinter(), "not mention error in list\n");
}

bool USBAsyncConnection::transfer(bool out, unsigned char* data, int length, unsigned timeoutMs)
{
  const int endpoint = out ? writePipe : readPipe;
  libusb_transfer* request = libusb_alloc_transfer(0);
  if (!request) throw USBAsyncException(out ? "Write Pipe Fails" : "Read failure");
  libusb_fill_bulk_transfer(request, device->handle(), static_cast<unsigned char>(endpoint), data, length,
                            &USBAsyncConnection::AsyncCallback1, this, timeoutMs);
  ioFinished = false;
  ioError = false;
  ioCount = 0;
  completed = 0;
  const int submitted = endpoint == 0 ? LIBUSB_ERROR_NOT_FOUND : device->submit(request);
  if (submitted != 0) {
    AnalyseError(submitted);
    libusb_free_transfer(request);
    throw USBAsyncException(out ? "Write Pipe Fails" : "Read failure");
  }
  // The transfer's own time-out ends it; should the event source never report it, the
  // transfer is cancelled, which libusb always completes with a callback.
  int waitedMs = 0;
  bool cancelled = false;
  while (!ioFinished) {
    device->handleEvents(eventSliceMs, &completed);
    waitedMs += eventSliceMs;
    if (!cancelled && !ioFinished && waitedMs > int(timeoutMs) + graceMs) {
      cancelled = device->cancel(request) == 0;
      if (!cancelled) waitedMs = 0;
    }
  }
  libusb_free_transfer(request);
  if (!ioError) return true;
  const int status = ioStatus;
  if (status == LIBUSB_TRANSFER_STALL || status == LIBUSB_TRANSFER_NO_DEVICE)
    throw USBAsyncException(out ? "write pipe fail" : "Read pipe fail");
  return false;
}

bool USBAsyncConnection::WriteDataToPrinter(const char* data, int length)
{
  writeOk = false;
  lastWritten = 0;
  if (length < 0 || (!data && length > 0)) return false;
  if (length == 0) return writeOk = true;
  // libusb takes a non-const pointer for both directions; an OUT transfer only reads it.
  // A transfer that timed out may have moved part of the data: the count is kept so that
  // only the rest is written again, also when the transfer throws.
  try {
    writeOk = transfer(true, reinterpret_cast<unsigned char*>(const_cast<char*>(data)), length, writeTimeoutMs);
  } catch (...) {
    lastWritten = std::clamp(int(ioCount), 0, length);
    throw;
  }
  lastWritten = writeOk ? length : std::clamp(int(ioCount), 0, length);
  return writeOk;
}

int USBAsyncConnection::ReadDataFromPrinter(char** buffer, int capacity)
{
  readCount = 0;
  if (!buffer || !*buffer || capacity <= 0) return 0;
  std::vector<unsigned char> room(static_cast<std::size_t>((capacity + readGranule - 1) / readGranule * readGranule));
  if (!transfer(false, room.data(), static_cast<int>(room.size()), readTimeoutMs)) return 0;
  readCount = std::clamp(int(ioCount), 0, capacity);
  std::memcpy(*buffer, room.data(), static_cast<std::size_t>(readCount));
  return readCount;
}

bool USBAsyncConnection::GetWriteStatus() const { return writeOk; }

int USBAsyncConnection::GetReadStatus() const { return readCount; }

void USBAsyncConnection::RunEvents(const std::atomic<bool>& stop)
{
  while (!stop) device->handleEvents(eventSliceMs, nullptr);
}
