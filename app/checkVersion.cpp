#include "app/checkVersion.h"

#include "common/commonDialog.h"

#include <QNetworkReply>
#include <QTimer>

checkVersion::checkVersion(QWidget* mainWindow, QString currentVersion, bool manual)
    : currentVersion(std::move(currentVersion)), mainWindow(mainWindow), isManual(manual)
{
  // After the caller's event has been handled, as a network answer would arrive.
  QTimer::singleShot(0, this, &checkVersion::fetch);
}

checkVersion::~checkVersion() = default;

void checkVersion::fetch()
{
  replyFinished(nullptr);
}

void checkVersion::replyFinished(QNetworkReply* reply)
{
  if (reply) reply->deleteLater();
  // No answer: the same as a server that cannot be reached.
  if (isManual)
    commonDialog(mainWindow, tr("CheckVersionMsgA"), 2, true, false, false, false, false, false);
}
