// The main window's version check and web links.
#include "app/tavikP.h"

#include "app/checkVersion.h"
#include "app/webControl.h"
#include "common/Version.h"
#include "profile/Profile.h"

QString tavikP::getCurrentVersion() { return QStringLiteral(TAVIKP_VERSION); }

void tavikP::chkVersion() { new checkVersion(this, getCurrentVersion(), true); }

void tavikP::faqOpen()
{
  webControl web;
  web.faqOpen(Profile::machineProfile.company.value);
}
