#include "app/InterfaceFonts.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QProxyStyle>
#include <QRawFont>
#include <QStyleOptionComplex>
#include <QWidget>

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

// Whether the font itself has Hangul, kana or Han characters. A Korean, Chinese or
// Japanese desktop makes its own language's font the default, which would then draw every
// language's characters in its shapes.
bool drawsCjkItself(const QFont& font)
{
  QFont alone = font;
  alone.setStyleStrategy(QFont::NoFontMerging);
  const QRawFont raw = QRawFont::fromFont(alone);
  for (const char32_t character : {U'\uAC00', U'\u3042', U'\u4E00'})
    if (raw.supportsCharacter(character)) return true;
  return false;
}

// Every font keeps, per script, the fonts it borrowed from when it first drew that
// script's characters, and the toolkit shares those choices among fonts of one family and
// size, whatever order the family borrows in now. Forgetting them all makes each font
// borrow again in the current order; the widgets then lay out their texts again.
void forgetBorrowedFonts()
{
  QFont::cleanup();
  QEvent change(QEvent::FontChange);
  for (QWidget* widget : QApplication::allWidgets()) QApplication::sendEvent(widget, &change);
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
  // font names the family the alias stands for instead. Where that family has Korean,
  // Chinese or Japanese characters of its own (the desktop speaks one of those languages;
  // a Japanese desktop's IPAGothic also spaces kana and Latin letters like a typewriter),
  // or is fixed-pitch, the menus and the dialogs that keep the default font are set in the
  // window's family, which borrows them from the chosen language's font.
  if (!dynamic_cast<WholeTitleStyle*>(QApplication::style()))
    QApplication::setStyle(new WholeTitleStyle(QApplication::style()->objectName()));
  QFont standard = QApplication::font();
  const QString resolved =
      typewriterSpaced(standard) || drawsCjkItself(standard) ? kWindowFamily : QFontInfo(standard).family();
  if (standard.family() != resolved) {
    standard.setFamily(resolved);
    QApplication::setFont(standard);
  }
  bool reordered = false;
  for (const QString& family : {kWindowFamily, resolved}) {
    QStringList borrowed = borrowedFamilies(language);
    borrowed.removeAll(family);
    // The toolkit keeps the names in lower case.
    QStringList asKept;
    for (const QString& name : borrowed) asKept << name.toLower();
    if (QFont::substitutes(family) == asKept) continue;
    reordered = true;
    QFont::removeSubstitutions(family);
    QFont::insertSubstitutions(family, borrowed);
  }
  if (reordered) forgetBorrowedFonts();
}
