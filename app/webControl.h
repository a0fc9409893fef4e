#pragma once

#include <QObject>

// Opens the program's web pages in the system's web browser.
class webControl : public QObject {
  Q_OBJECT

public:
  webControl() = default;

  // Opens address, completed with the stored language when it ends in "=" (the pages
  // that take one).
  static void openInLanguage(QString address);

public slots:
  // The FAQ page of the printer models of edition `company`, in the stored language when
  // the page takes one.
  void faqOpen(int company = 0);
};
