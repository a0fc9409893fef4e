#include "app/InterfaceFonts.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>

namespace {

// Debian's fonts-nanum, fonts-wqy-microhei and fonts-ipafont-gothic: their lines are as
// tall as Liberation Sans's, where Noto Sans CJK's are a quarter taller and overflow the
// about box and the print summary.
const QString kKorean = QStringLiteral("NanumGothic");
const QString kChinese = QStringLiteral("WenQuanYi Micro Hei");
const QString kJapanese = QStringLiteral("IPAPGothic");

}  // namespace

QString InterfaceFonts::familyFor(const QString& language)
{
  if (language == QLatin1String("ko")) return kKorean;
  if (language == QLatin1String("zh")) return kChinese;
  if (language == QLatin1String("ja")) return kJapanese;
  return QString();
}

QStringList InterfaceFonts::borrowedFamilies(const QString& language)
{
  // Han characters look different in Chinese and Japanese: the language's own font
  // comes first. The Chinese font has Hangul and kana too, so it serves the rest.
  QStringList families{kChinese, kKorean, kJapanese};
  const QString own = familyFor(language);
  if (!own.isEmpty()) {
    families.removeAll(own);
    families.prepend(own);
  }
  return families;
}

void InterfaceFonts::use(const QString& language)
{
  // The toolkit's default family may be an alias ("Sans Serif"): an alias that borrows
  // would stand for the first family it borrows from, Latin letters and all. The default
  // font names the family the alias stands for instead.
  QFont standard = QApplication::font();
  const QString resolved = QFontInfo(standard).family();
  if (standard.family() != resolved) {
    standard.setFamily(resolved);
    QApplication::setFont(standard);
  }
  const QStringList borrowed = borrowedFamilies(language);
  for (const QString& family : {QStringLiteral("Liberation Sans"), resolved}) {
    QFont::removeSubstitutions(family);
    QFont::insertSubstitutions(family, borrowed);
  }
}
