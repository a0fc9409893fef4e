/*
 * Probes one eighth of the host's subnet, one address after another, on a thread of its own. run()
 * fixes the address list with probeOrder() before the first probe, so hostAddress and prefixLength
 * must be set before start(). Setting stopRequested from another thread cuts short both the probe
 * under way and the loop. Finds leave as signals, and stopProgress() closes the run either way.
 */
#include "printer/searchIPThread.h"

#include "common/Logger.h"
#include "printer/NetworkControl.h"

#include <QNetworkInterface>

#include <algorithm>

namespace {

constexpr int threadCount = 8;
// The search never reaches beyond the host's /16, however wide its network is.
constexpr int widestPrefix = 16;

int narrowed(int prefixLength) { return std::clamp(prefixLength, widestPrefix, 32); }

// The mask of a prefix of 16 to 32 bits.
quint32 maskOf(int prefixLength)
{
  // For 20 bits the shift gives 0x1000, less one 0xFFF, inverted 0xFFFFF000.
  return prefixLength >= 32 ? 0xFFFFFFFFu : ~((quint32{1} << (32 - prefixLength)) - 1u);
}

}  // namespace

searchIPThread::searchIPThread(int index, ModelMatchList* list) : threadIndex(index), matchList(list) {}

searchIPThread::~searchIPThread()
{
  // Set before wait(), or the destructor would sit out the rest of the scan.
  stopRequested = true;
  wait();
}

QList<int> searchIPThread::thirdOctetOrder(int x)
{
  QList<int> order;
  order.reserve(256);
  for (int i = 0; i < 128; ++i) {
    // The remainder of a negative number is negative in C++, hence the added 256: x = 1, i = 3
    // gives -2, then 254.
    order << ((x - i) % 256 + 256) % 256;
    order << (x + 1 + i) % 256;
  }
  return order;
}

QStringList searchIPThread::probeOrder(int index, const QHostAddress& host, int prefixLength)
{
  QStringList addresses;
  if (host.protocol() != QAbstractSocket::IPv4Protocol || index < 0 || index >= threadCount) return addresses;
  const quint32 mask = maskOf(narrowed(prefixLength));
  const quint32 network = host.toIPv4Address() & mask;
  const quint32 top = network & 0xFFFF0000u;
  for (int third : thirdOctetOrder(static_cast<int>((host.toIPv4Address() >> 8) & 0xFFu))) {
    for (int fourth = index; fourth < 256; fourth += threadCount) {
      const quint32 address = top | static_cast<quint32>(third) << 8 | static_cast<quint32>(fourth);
      // In a /20 with host octet 18, only third octets 16 to 31 pass; beyond /24 the mask limits
      // the fourth octet too.
      if ((address & mask) == network) addresses << QHostAddress(address).toString();
    }
  }
  return addresses;
}

int searchIPThread::subnetPrefixOf(const QHostAddress& host)
{
  const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
  for (const QNetworkInterface& interface : interfaces) {
    const QList<QNetworkAddressEntry> entries = interface.addressEntries();
    for (const QNetworkAddressEntry& entry : entries) {
      if (entry.ip() == host && entry.prefixLength() >= 0) return narrowed(entry.prefixLength());
    }
  }
  return 24;
}

void searchIPThread::run()
{
  NetworkControl control;
  // A stop ends the probe under way too, so that closing the search never waits out a
  // silent address's time-outs.
  control.setAbandon(&stopRequested);
  const QStringList addresses = probeOrder(threadIndex, hostAddress, prefixLength);
  thirdOctets.clear();
  for (const QString& address : addresses) {
    const int third = address.section(QLatin1Char('.'), 2, 2).toInt();
    // Addresses with the same third octet are adjacent, so comparing with the last entry is
    // enough.
    if (thirdOctets.isEmpty() || thirdOctets.last() != third) thirdOctets << third;
  }
  for (const QString& address : addresses) {
    if (control.checkTarvelMachine(address)) {
      const QString name = control.getUserPrinterName(address);
      const QString model = control.getModel(address, matchList);
      emit gotMachine(name, address, model);
    }
    if (stopRequested) break;
  }
  emit stopProgress();
}
