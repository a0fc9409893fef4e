#pragma once

#include <QString>
#include <QStringList>

class QFont;
class QWidget;

// Text that came from a printer or the printer list (names, addresses, materials) in a
// message of the program's own. Such text may be long and hold no blank, so it is cut in
// its middle to what a message box shows on one line, and the sentence around it wraps.
namespace PrinterAlert {

// An alert box (alert icon, OK alone, modal) saying `sentence`, whose %1, %2, ... are
// replaced, in one pass, by the printer texts, each cut to fit the box.
void alert(QWidget* parent, const QString& sentence, const QStringList& printerTexts = QStringList());

// The text cut in its middle, with an ellipsis, to fit widthPixels in font; shorter text
// is returned as it is.
QString elided(const QString& text, const QFont& font, int widthPixels);

// sentence with %1, %2, ... replaced by texts in one pass, so that a "%2" inside the
// first text stays as it is.
QString substituted(const QString& sentence, const QStringList& texts);

}  // namespace PrinterAlert
