#pragma once

#include "profile/ProfileCheck.h"

#include <QColor>
#include <QString>

class QAbstractSpinBox;
class QWidget;

// The mark of a number editor whose value the slice would refuse: a pale red field in a
// red frame, and the refusal with its limit, in the unit the editor shows, before the
// editor's help in its tooltip. The text stays readable in the editor's dynamic property
// "refusal".
inline const char* const kRefusalProperty = "refusal";
inline const QColor kRefusalFrame{204, 0, 0};
inline const QColor kRefusalField{255, 228, 228};

// Why the slice refuses the value, its limit in Fahrenheit when the editor shows that.
QString refusalText(const ProfileCheck::Fault& fault, bool fahrenheit, bool temperature);

// Marks box with text, or clears its mark when text is empty.
void showRefusal(QAbstractSpinBox* box, const QString& text);

// Draws the mark's frame over a marked editor; the editors call it after painting.
void paintRefusalFrame(QWidget* box);
