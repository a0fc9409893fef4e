#pragma once

#include "printer/Communication.h"
#include "printer/CommunicationInterface.h"
#include "printer/unreached/UsbAsyncDevice.h"

#include <memory>
#include <vector>

// Where USB printer transports come from. The program uses the libusb backend
// (USBDevicesFinder); a test installs a provider of scripted devices instead, so that
// everything above the transport runs unchanged against them.
class UsbDeviceProvider {
public:
  virtual ~UsbDeviceProvider() = default;

  // One handle per attached device with these ids that could be opened, in the order the
  // USB layer lists them; empty when there is none.
  virtual std::vector<CommunicationInterface<Communication>> devicesWithIds(int vendorId, int productId) = 0;
  // The same devices, not yet opened, for the asynchronous transport; none unless the
  // provider offers them. Not reached by the program: only the asynchronous transport of
  // printer/unreached asks for them.
  virtual std::vector<std::unique_ptr<UsbAsyncDevice>> asyncDevicesWithIds(int vendorId, int productId);

  // The provider in use: the one installed last, else the libusb backend.
  static UsbDeviceProvider& current();
  // Makes provider the one in use (nullptr: the libusb backend again) and returns the one
  // it replaces (nullptr for the backend). The provider must outlive its use.
  static UsbDeviceProvider* install(UsbDeviceProvider* provider);
};

// Every attached device with these ids, from the provider in use.
std::vector<CommunicationInterface<Communication>> GetAllCommunicationInterface(int vendorId, int productId);
