/*
 * Puts itself in place as the device provider on construction and reinstalls the previous one on
 * destruction, so nested providers must end in reverse order. Both lookups note the asked ids,
 * found or not, and then build new devices from the attached list.
 */
#include "tests/printer/FakeUsbDeviceProvider.h"

#include "tests/printer/FakeUsbAsyncDevice.h"
#include "tests/printer/FakeUsbPrinter.h"

FakeUsbDeviceProvider::FakeUsbDeviceProvider() : previous(UsbDeviceProvider::install(this)) {}

FakeUsbDeviceProvider::~FakeUsbDeviceProvider() { UsbDeviceProvider::install(previous); }

void FakeUsbDeviceProvider::attach(int vendorId, int productId, const FakeUsbPrinter* printer)
{
  devices << Device{vendorId, productId, printer};
}

std::vector<CommunicationInterface<Communication>> FakeUsbDeviceProvider::devicesWithIds(int vendorId, int productId)
{
  asked << qMakePair(vendorId, productId);
  std::vector<CommunicationInterface<Communication>> found;
  for (const Device& device : devices) {
    if (device.vendorId == vendorId && device.productId == productId) found.push_back(device.printer->open());
  }
  return found;
}

void FakeUsbDeviceProvider::asyncScript(const FakeUsbPrinter* printer, UsbAsyncDevice::OpenResult openResult)
{
  openResults << qMakePair(printer, openResult);
}

std::vector<std::unique_ptr<UsbAsyncDevice>> FakeUsbDeviceProvider::asyncDevicesWithIds(int vendorId, int productId)
{
  asked << qMakePair(vendorId, productId);
  std::vector<std::unique_ptr<UsbAsyncDevice>> found;
  for (const Device& device : devices) {
    if (device.vendorId != vendorId || device.productId != productId) continue;
    auto fake = std::make_unique<FakeUsbAsyncDevice>(vendorId, productId, *device.printer);
    // The loop runs to the end, so the last result scripted for a printer wins. Matching is by the
    // printer's address in memory, which means a script applies under whatever ids the printer is
    // attached and may be given before or after attaching it.
    for (const auto& scripted : openResults) {
      if (scripted.first == device.printer) fake->script.openResult = scripted.second;
    }
    found.push_back(std::move(fake));
  }
  return found;
}
