/*
 * Talks to a USB printer through libusb over one claimed interface with a bulk OUT pipe and, where
 * the device has one, a bulk IN pipe. The constructor opens the device, picks the pipes and claims
 * the interface, or throws with everything given back. Reads and writes are synchronous, limited
 * by time-outs, and depend on the claim: once releaseInterface() has run, they return at once
 * without touching the device. Closing releases the interface first, then the device handle.
 */
#include "printer/USBConnection.h"

#include "common/Diagnostics.h"
#include "printer/USBException.h"

#include <libusb.h>

#include <algorithm>
#include <cstring>
#include <vector>

// Scores every alternate setting that has a bulk OUT endpoint: 2 for the printer class plus 1 for
// a bulk IN endpoint. A printer-class setting with OUT only (2) therefore beats another class with
// both directions (1). If none qualifies, the default choice is returned, which
// claimPrinterInterface() recognises by an outEndpoint of 0.
USBConnection::PipeChoice USBConnection::choosePipes(const libusb_config_descriptor& config)
{
  PipeChoice best;
  int bestScore = -1;
  for (int i = 0; i < config.bNumInterfaces; ++i) {
    const libusb_interface& interface = config.interface[i];
    for (int a = 0; a < interface.num_altsetting; ++a) {
      const libusb_interface_descriptor& setting = interface.altsetting[a];
      PipeChoice candidate;
      candidate.interfaceNumber = setting.bInterfaceNumber;
      candidate.alternateSetting = setting.bAlternateSetting;
      for (int e = 0; e < setting.bNumEndpoints; ++e) {
        const libusb_endpoint_descriptor& endpoint = setting.endpoint[e];
        if ((endpoint.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK) != LIBUSB_TRANSFER_TYPE_BULK) continue;
        if ((endpoint.bEndpointAddress & LIBUSB_ENDPOINT_DIR_MASK) == LIBUSB_ENDPOINT_IN) {
          candidate.inEndpoint = endpoint.bEndpointAddress;
          // The low 11 bits hold the packet size; the bits above them have other uses. The floor
          // of 1 keeps the division in readWithTimeout() from dividing by zero.
          candidate.inPacketSize = std::max(1, endpoint.wMaxPacketSize & 0x7FF);
        } else {
          candidate.outEndpoint = endpoint.bEndpointAddress;
        }
      }
      // Endpoint 0 is the control endpoint and never a bulk one, so 0 can stand for "none found".
      if (candidate.outEndpoint == 0) continue;
      const int score = (setting.bInterfaceClass == LIBUSB_CLASS_PRINTER ? 2 : 0) + (candidate.inEndpoint ? 1 : 0);
      // With >= the later of two equal settings wins; changing it to > would select a different
      // interface or alternate setting on devices that offer several alike.
      if (score >= bestScore) {
        best = candidate;
        bestScore = score;
      }
    }
  }
  return best;
}

USBConnection::USBConnection(int vendorId, int productId, libusb_device* usbDevice,
                             std::shared_ptr<libusb_context> usbContext)
    : context(std::move(usbContext))
{
  libusb_device_descriptor descriptor{};
  if (!usbDevice || libusb_get_device_descriptor(usbDevice, &descriptor) != 0)
    throw USBException("(USBConnection)USB Connection fail in FindDeviceInterface");
  if (descriptor.idVendor != vendorId || descriptor.idProduct != productId) {
    diagnostic(lcPrinter(), "Found unwanted device vendor = %d, product = %d\n", descriptor.idVendor,
               descriptor.idProduct);
    throw USBException("(USBConnection)USB Connection fail in FindDeviceInterface");
  }
  const int opened = libusb_open(usbDevice, &device);
  if (opened != 0) {
    device = nullptr;
    diagnosticError("Unable to open the USB device %04x:%04x (%s)%s\n", vendorId, productId, libusb_error_name(opened),
                    opened == LIBUSB_ERROR_ACCESS ? ": install the udev rule for the printers" : "");
    throw USBException("(USBConnection)USB Connection fail in FindDeviceInterface");
  }
  if (!claimPrinterInterface()) {
    // A constructor that throws gets no destructor call, so the opened handle has to be closed
    // here.
    close();
    throw USBException("(USBConnection)USB Connection fail in FindInterfacesForWrite");
  }
}

// The body runs before the members are destroyed, so the device is closed while this object still
// holds its share of the libusb context.
USBConnection::~USBConnection() { close(); }

bool USBConnection::claimPrinterInterface()
{
  libusb_config_descriptor* config = nullptr;
  int got = libusb_get_active_config_descriptor(libusb_get_device(device), &config);
  // A device the kernel left unconfigured reports no active configuration; its first one
  // is the one it will get.
  const bool unconfigured = got == LIBUSB_ERROR_NOT_FOUND;
  if (unconfigured) got = libusb_get_config_descriptor(libusb_get_device(device), 0, &config);
  if (got != 0 || !config) {
    diagnosticError("Unable to read the configuration of the device (%s)\n", libusb_error_name(got));
    return false;
  }
  const PipeChoice chosen = choosePipes(*config);
  // Read now because the descriptor is freed before libusb_set_configuration() needs the value.
  const int configurationValue = config->bConfigurationValue;
  libusb_free_config_descriptor(config);
  if (unconfigured) {
    const int set = libusb_set_configuration(device, configurationValue);
    if (set != 0) {
      diagnosticError("Unable to configure the device (%s)\n", libusb_error_name(set));
      return false;
    }
  }
  if (chosen.outEndpoint == 0) {
    diagnosticError("(USBConnection) The device has no bulk OUT endpoint\n");
    return false;
  }

  // The kernel's printer driver holds the interface of a printer it knows; it has to let go
  // before the interface can be claimed, and gets it back when the connection closes.
  if (libusb_kernel_driver_active(device, chosen.interfaceNumber) == 1) {
    const int detached = libusb_detach_kernel_driver(device, chosen.interfaceNumber);
    if (detached != 0) {
      diagnosticError("(USBConnection) Unable to detach the kernel driver (%s)\n", libusb_error_name(detached));
      return false;
    }
    reattachDriver = true;
  }
  const int claimed = libusb_claim_interface(device, chosen.interfaceNumber);
  if (claimed != 0) {
    diagnosticError("(USBConnection) Unable to open interface (%s)\n", libusb_error_name(claimed));
    // No claim exists yet and interfaceNumber is still unset, so releaseInterface() would not
    // return the driver; it is done by hand.
    if (reattachDriver) libusb_attach_kernel_driver(device, chosen.interfaceNumber);
    reattachDriver = false;
    return false;
  }
  // Set only once the claim has succeeded: from here on releaseInterface() can undo both the claim
  // and the driver detachment.
  interfaceNumber = chosen.interfaceNumber;
  if (chosen.alternateSetting != 0) {
    const int set = libusb_set_interface_alt_setting(device, interfaceNumber, chosen.alternateSetting);
    if (set != 0) {
      diagnosticError("(USBConnection) Unable to select the alternate setting (%s)\n", libusb_error_name(set));
      releaseInterface();
      return false;
    }
  }
  writePipe = chosen.outEndpoint;
  readPipe = chosen.inEndpoint;
  readPacketSize = chosen.inPacketSize;
  return true;
}

void USBConnection::releaseInterface()
{
  // Makes a repeated call harmless, as when close() follows a failed write that has already
  // released the interface.
  if (!device || interfaceNumber < 0) return;
  libusb_release_interface(device, interfaceNumber);
  // The kernel driver can take the interface back only after our claim on it is gone, hence the
  // order.
  if (reattachDriver) libusb_attach_kernel_driver(device, interfaceNumber);
  reattachDriver = false;
  interfaceNumber = -1;
}

void USBConnection::close()
{
  releaseInterface();
  if (device) libusb_close(device);
  device = nullptr;
}

bool USBConnection::WriteDataToPrinter(const char* data, int length)
{
  // Both results are reset before the checks, so a refused call does not leave the figures of the
  // previous write behind.
  writeDone = false;
  lastWritten = 0;
  if (!device || interfaceNumber < 0 || length < 0 || (!data && length > 0)) return false;
  if (length == 0) {
    writeDone = true;
    return true;
  }
  int transferred = 0;
  // libusb takes a non-const pointer for both directions; an OUT transfer only reads it.
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<char*>(data));
  const int result =
      libusb_bulk_transfer(device, static_cast<unsigned char>(writePipe), bytes, length, &transferred, writeTimeoutMs);
  // Recorded for failed writes too: a time-out after 300 of 1000 bytes leaves lastWritten at 300
  // with writeDone false.
  lastWritten = std::clamp(transferred, 0, length);
  if (result == 0 && transferred == length) {
    writeDone = true;
    return true;
  }
  if (result == LIBUSB_ERROR_TIMEOUT) {
    diagnosticError("write thread time out, %d of %d bytes\n", transferred, length);
    // A time-out keeps the interface claimed, so another write can be tried; the other failures
    // below give it up.
    return false;
  }
  diagnosticError("Unable to perform bulk write (%s), %d of %d bytes\n", libusb_error_name(result), transferred,
                  length);
  releaseInterface();
  return false;
}

int USBConnection::readWithTimeout(char* buffer, int capacity, unsigned timeoutMs)
{
  readLength = 0;
  if (!device || interfaceNumber < 0 || readPipe == 0 || !buffer || capacity <= 0) return 0;
  // libusb wants whole packets: a reply longer than the caller's room is taken in full into
  // a buffer of whole packets, then cut to the room.
  const int packets = (capacity + readPacketSize - 1) / readPacketSize;
  // Rounded up to whole packets: a capacity of 100 with 64-byte packets makes 2 packets, a room of
  // 128 bytes.
  std::vector<unsigned char> room(static_cast<std::size_t>(packets) * static_cast<std::size_t>(readPacketSize));
  int transferred = 0;
  const int result = libusb_bulk_transfer(device, static_cast<unsigned char>(readPipe), room.data(),
                                          static_cast<int>(room.size()), &transferred, timeoutMs);
  // A time-out that still brought some bytes counts as a successful short read; any other error
  // discards what came.
  if (result != 0 && !(result == LIBUSB_ERROR_TIMEOUT && transferred > 0)) {
    if (result == LIBUSB_ERROR_TIMEOUT)
      diagnostic(lcPrinter(), "Read data USB wait timeout\n");
    else if (result == LIBUSB_ERROR_NO_DEVICE)
      diagnostic(lcPrinter(), "no device error\n");
    else
      diagnostic(lcPrinter(), "any other error (%s)\n", libusb_error_name(result));
    return 0;
  }
  // Bytes beyond the capacity are dropped, not kept for the next read: of 120 received for a
  // capacity of 100, the last 20 are lost.
  readLength = std::clamp(transferred, 0, capacity);
  std::memcpy(buffer, room.data(), static_cast<std::size_t>(readLength));
  // Only the count: a reply may carry the security-print digest.
  diagnostic(lcPrinter(), "Read buffer from USB = %d bytes\n", readLength);
  return readLength;
}

int USBConnection::ReadDataFromPrinter(char** buffer, int capacity)
{
  return buffer ? readWithTimeout(*buffer, capacity, readTimeoutMs) : 0;
}

bool USBConnection::ResetAllPipe()
{
  diagnostic(lcPrinter(), "ResetAllPipe....\n");
  // Transfers are synchronous and bounded, so nothing is in flight to abort here.
  releaseInterface();
  diagnostic(lcPrinter(), "reset clear..\n");
  return true;
}

void USBConnection::ReadAllRemainDataFromPrinter(char** buffer, int capacity)
{
  if (!buffer) return;
  // Each pass overwrites the same buffer, so its contents are of no use afterwards. The loop ends
  // at the first read that returns 0, be it a quiet pipe, an error or a missing IN pipe.
  while (readWithTimeout(*buffer, capacity, drainTimeoutMs) > 0) {
  }
}
