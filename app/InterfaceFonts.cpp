#include "app/InterfaceFonts.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>

namespace {

// Debian's fonts-nanum, fonts-wqy-microhei and fonts-ipafont-gothic: their lines are as
// tall as Liberation Sans's, where Noto Sans CJK's are a quarter taller and overflow the
// about box and the print summary.
const QString kKorean = QStringLiteral("NanumGothic");
const QString kChinese = QStringLiteral("WenQuanYi Micro Hei");
const QString kJapanese = QStringLiteral("IPAPGothic");
// Debian's fonts-dejavu-core. WenQuanYi Micro Hei holds "℃" and "℉" without outlines and
// IPA P Gothic has no "℉": the signs Liberation Sans lacks come from this font, which has
// no Hangul, kana or Han characters to take from the others.
const QString kSigns = QStringLiteral("DejaVu Sans");
const QString kWindowFamily = QStringLiteral("Liberation Sans");

// Whether the font gives every Latin letter the same width. Fonts with full-width and
// half-width letters, such as IPAGothic, do not say they are fixed-pitch.
bool typewriterSpaced(const QFont& font)
{
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(QLatin1Char('i')) == metrics.horizontalAdvance(QLatin1Char('W'));
}

// The style measures a group box's title by the font's whole-pixel metrics and clips the
// title to that room, where the last letter's antialiased edge can reach a pixel or two
// further: the room gets those pixels.
class WholeTitleStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override
  {
    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    if (control == CC_GroupBox && part == SC_GroupBoxLabel && !rect.isEmpty()) rect.adjust(0, 0, kTitleEdge, 0);
    return rect;
  }

private:
  static constexpr int kTitleEdge = 3;
};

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
  families.prepend(kSigns);
  return families;
}

void InterfaceFonts::use(const QString& language)
{
  // The toolkit's default family may be an alias ("Sans Serif"): an alias that borrows
  // would stand for the first family it borrows from, Latin letters and all. The default
  // font names the family the alias stands for instead. A Japanese desktop's default is
  // the fixed-pitch IPAGothic, which spaces kana and Latin letters like a typewriter: the
  // menus and the dialogs that keep the default font are set in the window's family then.
  if (!dynamic_cast<WholeTitleStyle*>(QApplication::style()))
    QApplication::setStyle(new WholeTitleStyle(QApplication::style()->objectName()));
  QFont standard = QApplication::font();
  const QString resolved = typewriterSpaced(standard) ? kWindowFamily : QFontInfo(standard).family();
  if (standard.family() != resolved) {
    standard.setFamily(resolved);
    QApplication::setFont(standard);
  }
  for (const QString& family : {kWindowFamily, resolved}) {
    QStringList borrowed = borrowedFamilies(language);
    borrowed.removeAll(family);
    QFont::removeSubstitutions(family);
    QFont::insertSubstitutions(family, borrowed);
  }
}
