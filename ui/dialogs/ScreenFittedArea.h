#pragma once

#include <QMargins>
#include <QPointer>
#include <QScrollArea>

// The part of a dialog that may need more room than the screen has, such as the settings
// of a panel that grows with a choice (a raft's values) or with a language's longer
// words. It asks for its content's whole size; where the window would then not fit the
// free area of its screen (its frame included), the area takes only the room the rest of
// the window leaves there and its content scrolls, so that the window's buttons stay on
// the screen. Whenever the window changes size or place, it is moved no more than it
// takes to stand whole inside that free area. The wheel over a value editor inside that
// the user has not chosen to edit scrolls the area (WheelGuard).
class ScreenFittedArea : public QScrollArea {
  Q_OBJECT
public:
  explicit ScreenFittedArea(QWidget* parent = nullptr);

  // The content's own size, and the room of a scroll bar beside (below) it where the area
  // is capped lower (narrower) than the content: the content never scrolls both ways for
  // want of the bar's room.
  QSize sizeHint() const override;
  // The same within the cap: a window whose layout does not fix its size grows with the
  // content as far as the screen allows.
  QSize minimumSizeHint() const override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  // Caps the area at the room its window's screen leaves it, then keeps the window inside.
  void fit();
  void keepWindowInside();
  void activateAround();
  // Shows a scroll bar exactly where the area is capped below its content's size.
  void showBarsWhereCapped();
  QSize content() const;

  QPointer<QWidget> watchedWindow;
  QMargins fittedFrame;  // the window's frame the area was last fitted for
};
