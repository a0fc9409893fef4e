#include "printer/FindPrinterInfo.h"

#include "profile/CartridgeInfo.h"

FindPrinterInfo::FindPrinterInfo(QWidget* mainWindow) : QThread(nullptr), mainWindow(mainWindow)
{
  connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void FindPrinterInfo::run()
{
  CartridgeInfo::cartInit();
  emit sig_deleteFilaInfo();
  const int count = CartridgeInfo::getCartCount();
  for (int i = 0; i < count; ++i) emit sig_addFilaInfo(i, 0, QString(), QStringLiteral("No Info."));
}
