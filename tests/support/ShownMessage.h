#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QLabel;
class QWidget;

namespace tavikp::test {

// `text` without the characters that draw nothing and only guide line breaking, such as
// the zero-width space.
QString withoutFormatCharacters(QString text);

// The text `label` shows a reader: rich text as the label renders it, other text as it
// is, each without the characters that only guide line breaking.
QString shownText(const QLabel& label);

// What keeps the message box `box` from showing `message` whole, as readable lines; empty
// when it shows every character. Its label "Message" draws the text as the toolkit lays it
// out, wrapped at the label's width and never elided: the label must hold the message and
// nothing visible besides, no line may be wider than the label, the lines together no
// taller, the label no larger than what its frames and the box show of it (or, in a
// scroll area, every line reachable by scrolling), every button inside the box, and the
// box 370 to 500 pixels wide and wholly inside the screen's available area.
QStringList unshownParts(QWidget& box, const QString& message);

// The lines in which the label "Message" of `box` draws its plain text now, as the label
// wraps it, each without its trailing marks and blanks.
QStringList wrappedLines(QWidget& box);

// Runs `act` on the modal dialog (a message box) once it is open, a moment after what
// opens it is called; the dialog is closed if `act` leaves it open.
void onOpenBox(const std::function<void(QDialog&)>& act);

}  // namespace tavikp::test
