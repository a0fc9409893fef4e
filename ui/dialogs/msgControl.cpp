/*
 * Shows a fixed message chosen by key and language. viewMessage() stores both, then getMessage()
 * finds the text in kMessages and getHeader() picks the title from the same two fields, so both
 * getters depend on viewMessage() having run first. The box is modal: exec() returns once the user
 * has closed it.
 */
#include "ui/dialogs/msgControl.h"

#include <QMessageBox>

namespace {

struct MessageText {
  const char* key;
  const char* english;  // UTF-8
  const char* korean;   // UTF-8
};

// Korean texts are kept as UTF-8 and decoded as UTF-8, so they read the same whatever
// the system's local 8-bit encoding is.
const MessageText kMessages[] = {
    {"noIPAddress", "Please, enter your IP address.", u8"IP 주소를 입력해 주세요."},
    {"statusNG", "US_statusNG", u8"선택한 프린터는 지금 사용할 수 없는 상태입니다."},
    {"noPrinter", "US_noPrinter", u8"선택한 프린터를 찾을 수 없습니다."},
    {"noSelectedPrinter", "US_noSelectedPrinter", u8"선택된 프린터가 없습니다."},
    {"noSelectedSTL", "US_noSelectedSTL", u8"선택된 모델 파일이 없습니다."},
    {"failPrint", "US_failPrint", u8"작업을 출력하지 못했습니다."},
    {"GCodeSaved", "Save G-code Completed!!", ""},
};

}  // namespace

void msgControl::viewMessage(QString key, QString, QString language)
{
  messageKey = key;
  languageCode = language;
  QMessageBox box;
  box.setText(getMessage());
  box.setWindowTitle(getHeader());
  box.exec();
}

QString msgControl::getMessage()
{
  QString result;
  for (const MessageText& m : kMessages) {
    if (messageKey != QLatin1String(m.key)) continue;
    if (languageCode == QLatin1String("US")) {
      result = QString::fromUtf8(m.english);
      break;
    }
    if (languageCode == QLatin1String("KR")) {
      result = QString::fromUtf8(m.korean);
      break;
    }
  }
  // The result is still empty for an unknown key, for a language other than US and KR, and for an
  // empty table text such as GCodeSaved in KR.
  return result.isEmpty() ? QStringLiteral("no message setting.") : result;
}

QString msgControl::getHeader()
{
  if (languageCode == QLatin1String("US") && messageKey == QLatin1String("noIPAddress")) return QStringLiteral("Alert");
  return QStringLiteral("Information");
}
