#pragma once

#include <QString>

// The product, its maker and their web addresses. The company and application names are
// also the organisation and application names of the settings store:
//   QSettings settings(AppInfo::getCompanyName(), AppInfo::getAppName());
class AppInfo {
public:
  static QString getCompanyName();  // "Tarvel"
  static QString getAppName();      // "ZEFTA Desktop"
  static QString getProductName();  // "ZEFTA"

  // The download page; ends with "tavik_lang=", the caller appends the language code.
  static QString getDownloadURL();
  // The version-check service; ends with "type=", the caller appends the platform.
  static QString getCheckVersionURL();
  // The FAQ page for a printer model's company index (2: the partner edition, whose page
  // takes no language; any other: the maker's page, ending with "tavik_lang=").
  static QString getFaqURL(int company);
  // The home page: the partner's for company 2; otherwise the maker's corporate site when
  // the settings store's "lang" is "ko", else the maker's product site.
  static QString getMainURL(int company);
};
