#pragma once

#include "printer/UsbDeviceProvider.h"

#include <memory>

struct libusb_context;

// The libusb backend: lists the attached USB devices with given ids and opens each as a
// USBConnection. All connections share one libusb context, made on first use and ended
// when the process is done with it and the last connection has closed.
class USBDevicesFinder : public UsbDeviceProvider {
public:
  std::vector<CommunicationInterface<Communication>> devicesWithIds(int vendorId, int productId) override;
  std::vector<std::unique_ptr<UsbAsyncDevice>> asyncDevicesWithIds(int vendorId, int productId) override;

  // A device that cannot be opened, or has no interface to write to, is left out, with
  // its reason on the diagnostic stream. Empty when libusb cannot start (no USB at all).
  static std::vector<CommunicationInterface<Communication>> GetAllDeviceConnected(int vendorId, int productId);

  // Not reached by the program; kept for the asynchronous transport in printer/unreached.
  // Every device with these ids that the provider in use offers, opened as an
  // asynchronous transport; a device that cannot be opened is left out with its reason on
  // the diagnostic stream.
  static std::vector<CommunicationInterface<Communication>> GetAllAsyncDeviceConnected(int vendorId, int productId);

  // The process-wide context; null when libusb could not start.
  static std::shared_ptr<libusb_context> context();
};
