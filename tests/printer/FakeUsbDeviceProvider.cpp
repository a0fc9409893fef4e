#include "tests/printer/FakeUsbDeviceProvider.h"

#include "tests/printer/FakeUsbPrinter.h"

FakeUsbDeviceProvider::FakeUsbDeviceProvider() : previous(UsbDeviceProvider::install(this)) {}

FakeUsbDeviceProvider::~FakeUsbDeviceProvider()
{
  UsbDeviceProvider::install(previous);
}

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
