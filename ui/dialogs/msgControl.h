#pragma once

#include <QString>

// A small built-in table of printer-dialog messages in English ("US") and Korean
// ("KR"), apart from the translation files, with a plain message box to show one.
class msgControl {
public:
  msgControl() = default;

  // Shows the text of `key` in `language` in a modal message box without a parent.
  // The second argument is not used.
  void viewMessage(QString key, QString, QString language);

  // The text for the stored key and language; "no message setting." when the pair is
  // not in the table (exact, case-sensitive match) or its text is empty.
  QString getMessage();
  // "Alert" for the English "noIPAddress", "Information" for everything else.
  QString getHeader();

private:
  QString messageKey;    // e.g. "noIPAddress"
  QString languageCode;  // "US" or "KR"
};
