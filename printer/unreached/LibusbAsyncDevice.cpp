/*
 * Backs asynchronous bulk transfers on one libusb device, leaving the opening and claiming to
 * USBConnection. Until open() succeeds, and again after release(), the handle is null, the
 * endpoints are 0 and submit() is refused. Callbacks of submitted transfers run inside event
 * handling, such as handleEvents().
 */
#include "printer/unreached/LibusbAsyncDevice.h"

#include "common/Diagnostics.h"
#include "printer/USBConnection.h"
#include "printer/USBException.h"

#include <libusb.h>

#include <cstring>

LibusbAsyncDevice::LibusbAsyncDevice(int vendorId, int productId, libusb_device* usbDevice,
                                     std::shared_ptr<libusb_context> usbContext)
    : vendor(vendorId),
      product(productId),
      device(usbDevice ? libusb_ref_device(usbDevice) : nullptr),
      context(std::move(usbContext))
{
}

LibusbAsyncDevice::~LibusbAsyncDevice()
{
  // The connection is closed before the reference to its device is given up.
  connection.reset();
  if (device) libusb_unref_device(device);
}

UsbAsyncDevice::OpenResult LibusbAsyncDevice::open()
{
  try {
    connection = std::make_unique<USBConnection>(vendor, product, device, context);
  } catch (const USBException& failure) {
    diagnostic(lcPrinter(), "%s\n", failure.GetMessage());
    // The exception's text selects the result, so rewording that message in USBConnection would
    // turn NoInterface into NoDevice.
    return std::strstr(failure.GetMessage(), "FindInterfacesForWrite") ? OpenResult::NoInterface : OpenResult::NoDevice;
  }
  return OpenResult::Opened;
}

bool LibusbAsyncDevice::startEvents() { return context != nullptr; }

void LibusbAsyncDevice::release() { connection.reset(); }

libusb_device_handle* LibusbAsyncDevice::handle() const { return connection ? connection->handle() : nullptr; }

unsigned char LibusbAsyncDevice::writeEndpoint() const
{
  return connection ? static_cast<unsigned char>(connection->writeEndpoint()) : 0;
}

unsigned char LibusbAsyncDevice::readEndpoint() const
{
  return connection ? static_cast<unsigned char>(connection->readEndpoint()) : 0;
}

int LibusbAsyncDevice::submit(libusb_transfer* transfer)
{
  if (!connection || !connection->handle()) return LIBUSB_ERROR_NOT_FOUND;
  return libusb_submit_transfer(transfer);
}

int LibusbAsyncDevice::handleEvents(int timeoutMs, int* completed)
{
  if (!context) return LIBUSB_ERROR_NOT_SUPPORTED;
  // 1500 ms becomes 1 s and 500000 µs.
  timeval wait{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
  return libusb_handle_events_timeout_completed(context.get(), &wait, completed);
}

// This only requests the cancel; the transfer must stay allocated until its callback has run.
int LibusbAsyncDevice::cancel(libusb_transfer* transfer) { return libusb_cancel_transfer(transfer); }
