/*
 * Carries out one USB transfer at a time against a fake printer. Submitting parks the transfer in
 * a single slot, cancelling only marks it, and event handling empties the slot, moves the bytes
 * through the printer's transport and runs the callback on the calling thread. One mutex guards
 * the slot and its mark; the shared counters have their own, since they can outlive the device.
 */
#include "tests/printer/FakeUsbAsyncDevice.h"

#include "tests/printer/FakeUsbPrinter.h"

#include <libusb.h>

#include <chrono>
#include <thread>

FakeUsbAsyncDevice::FakeUsbAsyncDevice(int vendorId, int productId, const FakeUsbPrinter& printer)
    : vendor(vendorId), product(productId), transport(printer.open())
{
}

void FakeUsbAsyncDevice::release()
{
  const std::lock_guard<std::mutex> lock(counters->mutex);
  ++counters->released;
}

int FakeUsbAsyncDevice::submit(libusb_transfer* transfer)
{
  if (script.submitFails) return LIBUSB_ERROR_IO;
  const std::lock_guard<std::mutex> lock(mutex);
  if (pending) return LIBUSB_ERROR_BUSY;
  pending = transfer;
  cancelled = false;
  return 0;
}

int FakeUsbAsyncDevice::cancel(libusb_transfer* transfer)
{
  const std::lock_guard<std::mutex> lock(mutex);
  if (pending != transfer) return LIBUSB_ERROR_NOT_FOUND;
  cancelled = true;
  return 0;
}

int FakeUsbAsyncDevice::handleEvents(int, int*)
{
  libusb_transfer* transfer = nullptr;
  bool wasCancelled = false;
  {
    const std::lock_guard<std::mutex> lock(mutex);
    // Emptying the slot first, and dropping the lock before the callback, lets that callback
    // submit again without a busy error or a deadlock.
    std::swap(transfer, pending);
    wasCancelled = cancelled;
  }
  if (!transfer) {
    // Nothing in flight: a short wait, as libusb's would be, so that an event thread idles.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 0;
  }
  if (wasCancelled) {
    transfer->status = LIBUSB_TRANSFER_CANCELLED;
    transfer->actual_length = 0;
  } else if ((transfer->endpoint & LIBUSB_ENDPOINT_DIR_MASK) == LIBUSB_ENDPOINT_OUT) {
    const bool written =
        transport->WriteDataToPrinter(reinterpret_cast<const char*>(transfer->buffer), transfer->length);
    transfer->status = written ? LIBUSB_TRANSFER_COMPLETED : static_cast<libusb_transfer_status>(script.failedStatus);
    // A refused write still reports what it moved: cut short after 10 bytes, it gives length 10
    // with the failed status.
    transfer->actual_length = written ? transfer->length : transport->lastWriteCount();
  } else {
    char* room = reinterpret_cast<char*>(transfer->buffer);
    const int received = transport->ReadDataFromPrinter(&room, transfer->length);
    transfer->status = received > 0 ? LIBUSB_TRANSFER_COMPLETED : LIBUSB_TRANSFER_TIMED_OUT;
    transfer->actual_length = received;
  }
  {
    const std::lock_guard<std::mutex> lock(counters->mutex);
    ++counters->callbacks;
  }
  transfer->callback(transfer);
  return 0;
}
