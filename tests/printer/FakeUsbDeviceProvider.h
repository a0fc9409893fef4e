#pragma once

#include "printer/UsbDeviceProvider.h"

#include <QList>
#include <QPair>

class FakeUsbPrinter;

// Scripted printers in place of the attached USB devices, in use while it lives: every
// lookup the program makes lists the fakes with the asked ids, in the order attached,
// each as a freshly opened transport.
class FakeUsbDeviceProvider : public UsbDeviceProvider {
public:
  FakeUsbDeviceProvider();
  ~FakeUsbDeviceProvider() override;
  FakeUsbDeviceProvider(const FakeUsbDeviceProvider&) = delete;
  FakeUsbDeviceProvider& operator=(const FakeUsbDeviceProvider&) = delete;

  // printer must outlive this provider.
  void attach(int vendorId, int productId, const FakeUsbPrinter* printer);

  std::vector<CommunicationInterface<Communication>> devicesWithIds(int vendorId, int productId) override;
  // The same fakes as devices of the asynchronous transport, each as scripted by
  // asyncScript (default: a device that opens and transfers).
  std::vector<std::unique_ptr<UsbAsyncDevice>> asyncDevicesWithIds(int vendorId, int productId) override;
  void asyncScript(const FakeUsbPrinter* printer, UsbAsyncDevice::OpenResult openResult);

  QList<QPair<int, int>> lookups() const { return asked; }  // (vendor, product) per lookup

private:
  struct Device {
    int vendorId;
    int productId;
    const FakeUsbPrinter* printer;
  };
  QList<Device> devices;
  QList<QPair<const FakeUsbPrinter*, UsbAsyncDevice::OpenResult>> openResults;
  QList<QPair<int, int>> asked;
  UsbDeviceProvider* previous;
};
