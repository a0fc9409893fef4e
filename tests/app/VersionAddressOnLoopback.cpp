// Every window these tests open starts an automatic version check. The tests must reach
// nothing but this machine, so the check is pointed at a loopback port where nothing
// listens before any test runs; a test that needs an answer starts its own server.
#include "app/checkVersion.h"
#include "common/SettingsStore.h"

#include <QCoreApplication>

namespace {

void keepVersionCheckOnLoopback()
{
  SettingsStore::setValue(QString::fromLatin1(checkVersion::addressKey),
                          QStringLiteral("http://127.0.0.1:1/checkDesktopVersion?type="));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(keepVersionCheckOnLoopback)
