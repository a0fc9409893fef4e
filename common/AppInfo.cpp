#include "common/AppInfo.h"

#include "common/SettingsStore.h"

namespace {

// The three web sites; their paths and query keys are fixed by the sites themselves.
const char productSite[] = "https://www.zefta3d.com";
const char corporateSite[] = "https://www.tarvel.co.kr";
const char partnerSite[] = "https://www.wemba3d.com";

// Printer models of this company index are sold as the partner's edition.
constexpr int partnerCompany = 2;

}  // namespace

QString AppInfo::getCompanyName() { return QStringLiteral("Tarvel"); }

QString AppInfo::getAppName() { return QStringLiteral("ZEFTA Desktop"); }

QString AppInfo::getProductName() { return QStringLiteral("ZEFTA"); }

QString AppInfo::getDownloadURL() { return QLatin1String(productSite) + QStringLiteral("/Downloads?tavik_lang="); }

QString AppInfo::getCheckVersionURL()
{
  return QLatin1String(productSite) + QStringLiteral("/checkDesktopVersion?type=");
}

QString AppInfo::getFaqURL(int company)
{
  if (company == partnerCompany) return QLatin1String(partnerSite) + QStringLiteral("/wemba-2-faq");
  return QLatin1String(productSite) + QStringLiteral("/FAQs?tavik_lang=");
}

QString AppInfo::getMainURL(int company)
{
  if (company == partnerCompany) return QLatin1String(partnerSite);
  const bool korean = SettingsStore::value(QStringLiteral("lang")) == QLatin1String("ko");
  return QLatin1String(korean ? corporateSite : productSite);
}
