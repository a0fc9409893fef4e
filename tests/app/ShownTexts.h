#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

class QPushButton;

namespace tavikp::test {

// One text a user can read in a window: where it is (class and object name, e.g.
// "QLabel label_title") and the text itself.
struct ShownText {
  QString where;
  QString text;
};

// The texts of `root` and of its children that are shown now: labels (rich text as the
// reader sees it), buttons, group and tab titles, the current text of combo boxes, list
// headings, tooltips and window titles, and the entries of a main window's menus.
QVector<ShownText> shownTexts(QWidget& root);

// One text of an item of a list, tree, table, header or combo box (each of its entries,
// not only the current one), with the font the item is drawn in: the item's own where it
// has one, else its view's.
struct ItemText {
  QString where;
  QString text;
  QFont font;
};

// The item texts of the visible item views and combo boxes of `root` and its children.
QVector<ItemText> itemTexts(QWidget& root);

// The shown texts that hold a translation key instead of words: one of the keys of the
// English translation file ("MainMsgB", "brim_line_amount_tooltip", ...) or a word made
// like one ("...Msg...").
QStringList rawKeys(const QVector<ShownText>& texts);

// The shown texts of `root` that do not fit their widget, or that the widget's parents
// cut off: each as where it is, its text and the room it needed and got. Texts in the
// scrolled part of a scroll area count as shown whole.
QStringList clippedTexts(QWidget& root);

// The width `window` needs for its title to show whole in a window manager's title bar,
// which draws it in bold beside an icon and three buttons.
int wholeTitleWidth(const QWidget& window);
// What keeps a user from the buttons given: one off the free area of its screen, or one
// that a click at its centre would not reach (another window covers it).
QStringList unreachableButtons(const QList<QPushButton*>& buttons);

// Whether the character belongs to Korean, Chinese or Japanese writing: Hangul, kana, Han
// characters, and those languages' punctuation and full-width forms.
bool isCjk(uint character);

// One such character of a text as the toolkit draws it: the family of the font its glyph
// comes from (a localised name where the desktop's language gives one) and the word,
// between blanks, it stands in.
struct DrawnCharacter {
  uint character;
  QString family;
  QString word;
};

// The Korean, Chinese and Japanese characters of `text`, laid out on one line in `font`,
// each with the font that draws it, read from the layout's glyph runs.
QVector<DrawnCharacter> cjkCharactersDrawn(const QString& text, const QFont& font);

}  // namespace tavikp::test
