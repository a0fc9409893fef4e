#include "printer/FindPrinterInfo.h"

#include "common/Logger.h"
#include "printer/NetworkConnection.h"
#include "printer/PrinterInfo.h"
#include "printer/PrinterStateHost.h"
#include "profile/CartridgeInfo.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const int probeTimeoutMs = 7000;

// One printer-state thread at a time works on the cartridge table: a thread of an
// earlier choice that is still finishing a write is waited for, so the later choice's
// reset and fill always come last.
QMutex& tableTurn()
{
  static QMutex mutex;
  return mutex;
}

}  // namespace

FindPrinterInfo::FindPrinterInfo(QWidget*, PrinterStateHost* host) : QThread(nullptr)
{
  if (host) {
    hasPrinter = true;
    printer = host->currentPrinterRecord();
    reader = host->currentPrinterInfo();
  }
  connect(this, &QThread::finished, this, &QObject::deleteLater);
}

int FindPrinterInfo::remainLevel(int total, int used)
{
  if (total == 0) return 0;
  // In double throughout, so that no printer figure can overflow the difference.
  const double percent = std::floor((double(total) - double(used)) * 100.0 / double(total) + 0.5);
  const double level = std::floor(percent / 10.0 + 0.5);
  return int(std::clamp(level, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

bool FindPrinterInfo::reachable() const
{
  if (!hasPrinter) return false;
  if (printer.connectionType == QLatin1String("USB")) return true;
  if (printer.connectionType != QLatin1String("Network") || printer.address.isEmpty()) return false;
  return NetworkConnection().checkConnection(printer.address, probeTimeoutMs, &abandoned);
}

void FindPrinterInfo::abandon() { abandoned.store(true, std::memory_order_release); }

void FindPrinterInfo::run()
{
  const QMutexLocker turn(&tableTurn());
  // A thread given up before its turn leaves the table to the printer chosen after it.
  if (abandoned.load(std::memory_order_acquire)) return;
  CartridgeInfo::cartInit();
  const bool answered = reachable();
  if (abandoned.load(std::memory_order_acquire)) return;
  if (!answered) {
    Logger::GetInstance() << ">>> FindPrinterInfo::run() - the printer is not reachable" << std::endl;
    emit sig_deleteFilaInfo();
    const int count = CartridgeInfo::getCartCount();
    for (int i = 0; i < count; ++i) emit sig_addFilaInfo(i, 0, QString(), QLatin1String(CartData::noInfo));
    return;
  }

  PrinterData asked = printer;
  PrinterInfo own;
  (reader ? reader : &own)->setFilamentData(&asked, &abandoned);
  if (abandoned.load(std::memory_order_acquire)) return;
  // Records and colours from one version of the table, whoever writes it meanwhile.
  const CartDatas table = CartridgeInfo::snapshot();
  emit sig_deleteFilaInfo();
  for (int i = 0; i < table.cartList.size(); ++i) {
    const CartData& record = table.cartList.at(i);
    emit sig_addFilaInfo(i, remainLevel(record.totalLength, record.usedLength),
                         CartridgeInfo::getCartColorString(table, i), record.material);
  }
}
