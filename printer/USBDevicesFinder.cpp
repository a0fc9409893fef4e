#include "printer/USBDevicesFinder.h"

#include "common/CommonDef.h"
#include "common/Diagnostics.h"
#include "printer/USBConnection.h"

#include <libusb.h>

std::vector<CommunicationInterface<Communication>> USBDevicesFinder::devicesWithIds(int vendorId, int productId)
{
  return GetAllDeviceConnected(vendorId, productId);
}

std::shared_ptr<libusb_context> USBDevicesFinder::context()
{
  static const std::shared_ptr<libusb_context> shared = []() -> std::shared_ptr<libusb_context> {
    libusb_context* made = nullptr;
    const int result = libusb_init(&made);
    if (result != 0) {
      diagnostic("USB is not available (%s): no USB printer can be reached\n", libusb_error_name(result));
      return nullptr;
    }
    return std::shared_ptr<libusb_context>(made, [](libusb_context* ended) { libusb_exit(ended); });
  }();
  return shared;
}

std::vector<CommunicationInterface<Communication>> USBDevicesFinder::GetAllDeviceConnected(int vendorId, int productId)
{
  std::vector<CommunicationInterface<Communication>> found;
  const std::shared_ptr<libusb_context> usb = context();
  if (!usb) return found;
  libusb_device** list = nullptr;
  const ssize_t count = libusb_get_device_list(usb.get(), &list);
  if (count < 0) {
    diagnostic("Couldn't list the USB devices (%s)\n", libusb_error_name(static_cast<int>(count)));
    return found;
  }
  for (ssize_t i = 0; i < count; ++i) {
    libusb_device_descriptor descriptor{};
    if (libusb_get_device_descriptor(list[i], &descriptor) != 0) continue;
    if (descriptor.idVendor != vendorId || descriptor.idProduct != productId) continue;
    try {
      found.emplace_back(new USBConnection(vendorId, productId, list[i], usb));
    } catch (const CommonDef::Excpetion& failure) {
      diagnostic("%s\n", failure.GetMessage());
    }
  }
  // An opened device holds its own reference; the list's ones go.
  libusb_free_device_list(list, 1);
  return found;
}
