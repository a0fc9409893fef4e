/*
 * Requests for printers go to one replaceable provider, held in an atomic pointer where null
 * stands for the libusb backend.
 */
#include "printer/UsbDeviceProvider.h"

#include "printer/USBDevicesFinder.h"

#include <atomic>

namespace {

std::atomic<UsbDeviceProvider*> installed{nullptr};

}  // namespace

std::vector<std::unique_ptr<UsbAsyncDevice>> UsbDeviceProvider::asyncDevicesWithIds(int, int) { return {}; }

UsbDeviceProvider& UsbDeviceProvider::current()
{
  static USBDevicesFinder backend;
  UsbDeviceProvider* provider = installed.load(std::memory_order_acquire);
  return provider ? *provider : backend;
}

UsbDeviceProvider* UsbDeviceProvider::install(UsbDeviceProvider* provider)
{
  // Passing the returned pointer to install again restores the earlier state, including null for
  // the backend.
  return installed.exchange(provider, std::memory_order_acq_rel);
}

std::vector<CommunicationInterface<Communication>> GetAllCommunicationInterface(int vendorId, int productId)
{
  return UsbDeviceProvider::current().devicesWithIds(vendorId, productId);
}
