#include "app/webControl.h"

#include "common/AppInfo.h"
#include "common/SettingsStore.h"

#include <QDesktopServices>
#include <QUrl>

void webControl::openInLanguage(QString address)
{
  // The stored language is text from the settings file: escaped, it cannot add query
  // items or leave the page.
  if (address.endsWith(QLatin1Char('=')))
    address += QString::fromLatin1(QUrl::toPercentEncoding(SettingsStore::value(QStringLiteral("lang"))));
  QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

void webControl::faqOpen(int company) { openInLanguage(AppInfo::getFaqURL(company)); }
