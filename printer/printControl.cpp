#include "printer/printControl.h"

#include "common/SettingsStore.h"

printControl::printControl() : QThread(nullptr), adminSetting(SettingsStore::value(QStringLiteral("admin"))) {}

void printControl::threadCancel()
{
  cancelRequested = true;
}

void printControl::run()
{
  // The messages a job gives when its printer cannot be reached: no connection on the
  // network road, no printer with that serial on the USB road.
  if (connectionType == QLatin1String("Network"))
    emit sendDialogContents(QStringLiteral("PrintMsgB"), 3, true, false, false, false, false);
  else if (connectionType == QLatin1String("USB"))
    emit sendDialogContents(QStringLiteral("PrintMsgH"), 2, true, false, false, false, false);
}
