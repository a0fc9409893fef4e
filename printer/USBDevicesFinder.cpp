/*
 * Both listings walk the libusb device list through one helper, which hands each device with
 * matching ids, together with the shared context, to a callback. The blocking path opens the
 * device inside that callback; the asynchronous path only wraps it there and opens it later, from
 * whichever provider is in use. A device that fails to open with the program's own exception type
 * is logged and the walk goes on.
 */
#include "printer/USBDevicesFinder.h"

#include "common/CommonDef.h"
#include "common/Diagnostics.h"
#include "printer/unreached/LibusbAsyncDevice.h"
#include "printer/unreached/USBAsyncConnection.h"
#include "printer/USBConnection.h"

#include <libusb.h>

std::vector<CommunicationInterface<Communication>> USBDevicesFinder::devicesWithIds(int vendorId, int productId)
{
  return GetAllDeviceConnected(vendorId, productId);
}

std::shared_ptr<libusb_context> USBDevicesFinder::context()
{
  // The initialiser runs once, even when several threads arrive together, and its result is kept:
  // after a failed start every later call returns null without trying libusb again.
  static const std::shared_ptr<libusb_context> shared = []() -> std::shared_ptr<libusb_context> {
    libusb_context* made = nullptr;
    const int result = libusb_init(&made);
    if (result != 0) {
      diagnosticError("USB is not available (%s): no USB printer can be reached\n", libusb_error_name(result));
      return nullptr;
    }
    // This static holds one reference itself, so libusb_exit cannot run before static destruction,
    // and later still if a connection holds the context.
    return std::shared_ptr<libusb_context>(made, [](libusb_context* ended) { libusb_exit(ended); });
  }();
  return shared;
}

namespace {

// Calls use(device, context) for every attached device with the ids; the device is valid
// during the call only (a transport made from it takes its own reference).
template <typename Use>
void forEachDeviceWithIds(int vendorId, int productId, Use&& use)
{
  const std::shared_ptr<libusb_context> usb = USBDevicesFinder::context();
  if (!usb) return;
  libusb_device** list = nullptr;
  // A negative count is a libusb error code and no list was allocated, so that path has nothing to
  // free.
  const ssize_t count = libusb_get_device_list(usb.get(), &list);
  if (count < 0) {
    diagnosticError("Couldn't list the USB devices (%s)\n", libusb_error_name(static_cast<int>(count)));
    return;
  }
  for (ssize_t i = 0; i < count; ++i) {
    libusb_device_descriptor descriptor{};
    if (libusb_get_device_descriptor(list[i], &descriptor) != 0) continue;
    if (descriptor.idVendor != vendorId || descriptor.idProduct != productId) continue;
    use(list[i], usb);
  }
  // The 1 also drops the list's reference on each device, so this must come after the last
  // callback.
  libusb_free_device_list(list, 1);
}

}  // namespace

std::vector<CommunicationInterface<Communication>> USBDevicesFinder::GetAllDeviceConnected(int vendorId, int productId)
{
  std::vector<CommunicationInterface<Communication>> found;
  forEachDeviceWithIds(vendorId, productId, [&](libusb_device* device, const std::shared_ptr<libusb_context>& usb) {
    try {
      // The constructor throws before emplace_back is entered, so a failed device adds no entry to
      // found.
      found.emplace_back(new USBConnection(vendorId, productId, device, usb));
    } catch (const CommonDef::Excpetion& failure) {
      diagnostic(lcPrinter(), "%s\n", failure.GetMessage());
    }
  });
  return found;
}

std::vector<std::unique_ptr<UsbAsyncDevice>> USBDevicesFinder::asyncDevicesWithIds(int vendorId, int productId)
{
  std::vector<std::unique_ptr<UsbAsyncDevice>> found;
  forEachDeviceWithIds(vendorId, productId, [&](libusb_device* device, const std::shared_ptr<libusb_context>& usb) {
    found.push_back(std::make_unique<LibusbAsyncDevice>(vendorId, productId, device, usb));
  });
  return found;
}

std::vector<CommunicationInterface<Communication>> USBDevicesFinder::GetAllAsyncDeviceConnected(int vendorId,
                                                                                                int productId)
{
  std::vector<CommunicationInterface<Communication>> found;
  for (std::unique_ptr<UsbAsyncDevice>& device :
       UsbDeviceProvider::current().asyncDevicesWithIds(vendorId, productId)) {
    try {
      found.emplace_back(new USBAsyncConnection(vendorId, productId, std::move(device)));
    } catch (const CommonDef::Excpetion& failure) {
      diagnostic(lcPrinter(), "%s\n", failure.GetMessage());
    }
  }
  return found;
}
