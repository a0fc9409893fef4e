#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class ModelMatchList;

// One of the eight workers of a network printer search. Thread i asks every address of
// the subnet whose fourth octet is i, i + 8, ... with the SNMP identity test, the host's
// own third octet first and then outward (x, x + 1, x - 1, x + 2, ...), and reports each
// of the maker's printers it finds. The subnet is the host's, at most a /16.
class searchIPThread : public QThread {
  Q_OBJECT

public:
  searchIPThread(int threadIndex, ModelMatchList* matchList);
  ~searchIPThread() override;

  // The 256 third octets in search order, starting at hostThirdOctet, all modulo 256.
  static QList<int> thirdOctetOrder(int hostThirdOctet);
  // The addresses thread `index` (0 to 7) probes, in order, for a search from host
  // within its subnet of prefixLength bits (narrowed to 16 when wider). Empty for an
  // address that is not IPv4.
  static QStringList probeOrder(int index, const QHostAddress& host, int prefixLength);
  // The prefix length of the local interface that holds host, at least 16; 24 when no
  // interface holds it.
  static int subnetPrefixOf(const QHostAddress& host);

  std::atomic<bool> stopRequested{false};  // ends the probe under way within 50 ms, and the scan
  QHostAddress hostAddress;                // this computer's address; copied in before the start
  int prefixLength = 16;                   // of the subnet searched, 16 to 32
  int threadIndex;                         // 0 to 7
  QList<int> thirdOctets;                  // of this search, in order; built by run
  ModelMatchList* matchList;               // shared read-only; owned by the main window

signals:
  // A printer found: its user-given name, its address and its printer-model folder
  // ("No Model" when this installation has none for it).
  void gotMachine(QString name, QString address, QString model);
  // The thread's work is over, whether it ran to the end or was stopped.
  void stopProgress();

protected:
  void run() override;
};
