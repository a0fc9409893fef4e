#include "app/checkVersion.h"

#include "app/webControl.h"
#include "common/AppInfo.h"
#include "common/Diagnostics.h"
#include "common/Messages.h"
#include "common/SettingsStore.h"
#include "common/commonDialog.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

const char* const checkVersion::addressKey = "checkVersionURL";
const char* const checkVersion::timeoutKey = "checkVersionTimeoutMs";

namespace {

// The service's answer is one short word or version; anything longer is not read.
constexpr qint64 maxAnswerBytes = 4096;

// The program queries only https addresses; plain http is allowed to this machine only.
bool acceptable(const QUrl& url)
{
  if (!url.isValid() || url.host().isEmpty()) return false;
  if (url.scheme() == QLatin1String("https")) return true;
  return url.scheme() == QLatin1String("http") && QHostAddress(url.host()).isLoopback();
}

int timeoutMs()
{
  bool ok = false;
  const int stored = SettingsStore::value(QString::fromLatin1(checkVersion::timeoutKey)).trimmed().toInt(&ok);
  return ok && stored > 0 && stored <= checkVersion::maxTimeoutMs ? stored : checkVersion::maxTimeoutMs;
}

}  // namespace

// The window owns the check, so that it and its network access go with the window at
// exit; nobody else keeps a pointer to it.
checkVersion::checkVersion(QWidget* mainWindow, QString currentVersion, bool manual)
    : QObject(mainWindow), currentVersion(std::move(currentVersion)), mainWindow(mainWindow), isManual(manual)
{
  fetch();
}

checkVersion::~checkVersion() { delete networkManager; }

QString checkVersion::requestAddress()
{
  QString base = SettingsStore::value(QString::fromLatin1(addressKey)).trimmed();
  if (base.isEmpty() || !acceptable(QUrl(base))) base = AppInfo::getCheckVersionURL();
  return base + QStringLiteral("Mac");
}

bool checkVersion::isNewer(const QString& latest, const QString& current)
{
  const QStringList latestParts = latest.split(QLatin1Char('.'));
  const QStringList currentParts = current.split(QLatin1Char('.'));
  const int count = std::min(latestParts.size(), currentParts.size());
  for (int i = 0; i < count; ++i) {
    const qlonglong l = latestParts.at(i).toLongLong();
    const qlonglong c = currentParts.at(i).toLongLong();
    if (l != c) return l > c;
  }
  return false;
}

void checkVersion::fetch()
{
  if (!networkManager) {
    networkManager = new QNetworkAccessManager(this);
    connect(networkManager, &QNetworkAccessManager::finished, this, &checkVersion::replyFinished);
  }
  QNetworkRequest request{QUrl(requestAddress())};
  // A server that never answers must not leave the check waiting for the rest of the run.
  request.setTransferTimeout(timeoutMs());
  // A redirect could lead away from https; the service answers directly.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  networkManager->get(request);
}

void checkVersion::replyFinished(QNetworkReply* reply)
{
  QString latest;
  if (reply) {
    reply->deleteLater();
    // An error page, a refused connection or a time-out is no answer at all: its body
    // must never be taken for a version.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status == 200) {
      QByteArray body = reply->read(maxAnswerBytes);
      const int zero = body.indexOf('\0');
      if (zero >= 0) body.truncate(zero);
      latest = QString::fromUtf8(body);
    }
  }
  diagnostic(lcApp(), "latestVer:%s\n", latest.toUtf8().constData());

  if (latest.isEmpty()) {
    if (isManual) tell(mainWindow, MessageKind::Warning, tr("CheckVersionMsgA"));
    return;
  }
  if (latest == QLatin1String("No Type") || latest == QLatin1String("Invalid Type") ||
      latest == QLatin1String("No Result")) {
    if (isManual) tell(mainWindow, MessageKind::Warning, tr("CheckVersionMsgB"));
    return;
  }
  if (!isNewer(latest, currentVersion)) {
    if (isManual) tell(mainWindow, MessageKind::Information, tr("CheckVersionMsgD"));
    return;
  }
  if (ask(mainWindow, tr("CheckVersionMsgC").arg(latest)))
    webControl::openInLanguage(AppInfo::getDownloadURL());
}
