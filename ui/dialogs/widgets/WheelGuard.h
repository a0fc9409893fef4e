#pragma once

class QWidget;

// The wheel over a value editor (a drop-down or a number box) that the user has not chosen
// to edit, by a click or Tab, goes on to what holds the editor: over a scrolling page of
// settings it scrolls the page and changes no setting. A focused editor takes the wheel as
// the toolkit's own does, and the wheel alone never focuses one.
namespace WheelGuard {

// Guards one editor; anything else is left as it is.
void guard(QWidget* editor);
// Guards every editor inside `content`.
void guardInside(QWidget* content);

}  // namespace WheelGuard
