#pragma once

#include <QString>
#include <QStringList>

// The fonts that draw Korean, Chinese and Japanese in the window. The window's texts are
// set in Liberation Sans (for Arial) and the toolkit's default family, which have no such
// characters; the toolkit then borrows them from another font, and a line takes the
// height of the tallest font it borrows from. The boxes of fixed size were laid out for
// fonts whose lines are no taller than Liberation Sans's, so the characters are borrowed
// from such fonts, first from the one made for the language.
namespace InterfaceFonts {

// The family that draws the language's own characters ("ko", "zh", "ja"); empty for the
// other languages.
QString familyFor(const QString& language);

// The families to borrow characters from while the window speaks `language`, in order:
// the one for signs such as "℃" first, then the language's own.
QStringList borrowedFamilies(const QString& language);

// Makes Liberation Sans and the toolkit's default family borrow from those families, and
// sets the default font in Liberation Sans where the desktop's is fixed-pitch or has
// Korean, Chinese or Japanese characters of its own, so the desktop's language decides
// no shapes; the style leaves group-box titles room for their last letter's edge. After a
// switch every font borrows anew and every widget lays its texts out again, so each text
// is drawn in the new language's font at once.
void use(const QString& language);

}  // namespace InterfaceFonts
