// The main window's version check and web links.
#include "app/tavikP.h"

#include "app/checkVersion.h"
#include "common/AppInfo.h"
#include "common/Version.h"
#include "profile/Profile.h"

#include <QDesktopServices>
#include <QUrl>

QString tavikP::getCurrentVersion() { return QStringLiteral(TAVIKP_VERSION); }

void tavikP::chkVersion() { new checkVersion(this, getCurrentVersion(), true); }

void tavikP::faqOpen()
{
  QString address = AppInfo::getFaqURL(Profile::machineProfile.company.value);
  if (address.endsWith(QLatin1Char('='))) address += getProps(QStringLiteral("lang"));
  QDesktopServices::openUrl(QUrl(address));
}
