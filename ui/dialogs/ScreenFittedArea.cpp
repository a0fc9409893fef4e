#include "ui/dialogs/ScreenFittedArea.h"

#include "common/DialogFrame.h"
#include "ui/dialogs/widgets/WheelGuard.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>

ScreenFittedArea::ScreenFittedArea(QWidget* parent) : QScrollArea(parent)
{
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  // The content lies on the window's own background, as it would outside the area.
  viewport()->setAutoFillBackground(false);
}

QSize ScreenFittedArea::content() const
{
  const QWidget* inside = widget();
  return inside->sizeHint().expandedTo(inside->minimumSizeHint()).expandedTo(inside->minimumSize());
}

QSize ScreenFittedArea::sizeHint() const
{
  if (!widget()) return QScrollArea::sizeHint();
  const int frame = 2 * frameWidth();
  QSize hint = content() + QSize(frame, frame);
  const QSize cap = maximumSize();
  if (hint.height() > cap.height()) hint.rwidth() += verticalScrollBar()->sizeHint().width();
  if (hint.width() > cap.width()) hint.rheight() += horizontalScrollBar()->sizeHint().height();
  return hint;
}

void ScreenFittedArea::showBarsWhereCapped()
{
  if (!widget()) return;
  // Decided here rather than by the scroll bars' own measure, which keeps a bar that the
  // area's last, smaller size needed until a later pass of the event loop.
  const QSize whole = sizeHint();
  const QSize cap = maximumSize();
  setVerticalScrollBarPolicy(whole.height() > cap.height() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(whole.width() > cap.width() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

QSize ScreenFittedArea::minimumSizeHint() const
{
  if (!widget()) return QScrollArea::minimumSizeHint();
  // The whole content as far as the screen allows: a window grows with it up to there.
  return sizeHint().boundedTo(maximumSize());
}

void ScreenFittedArea::showEvent(QShowEvent* event)
{
  QScrollArea::showEvent(event);
  if (QWidget* inside = widget()) {
    // Taken as the area's content, a widget is given a background of its own.
    inside->setAutoFillBackground(false);
    // The content keeps its own size, never squeezed to the area's: what the area has
    // no room for scrolls.
    inside->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    WheelGuard::guardInside(inside);
  }
  QWidget* shownIn = window();
  if (shownIn != watchedWindow) {
    if (watchedWindow) watchedWindow->removeEventFilter(this);
    watchedWindow = shownIn;
    shownIn->installEventFilter(this);
  }
  fit();
}

bool ScreenFittedArea::eventFilter(QObject* watched, QEvent* event)
{
  // The window manager places and frames a window in its own time, perhaps after the
  // window grew (a choice showed more settings): wherever the window stands then, it is
  // brought back inside, and a frame other than the one it was fitted for fits it again.
  if (watched == watchedWindow && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
    if (expectedFrame(watchedWindow) != fittedFrame)
      fit();
    else
      keepWindowInside();
  }
  // The content asked for another size (a choice showed more settings): the window lays
  // itself out again around it. (The toolkit's scroll area watches its content already.)
  if (watched == widget() && event->type() == QEvent::LayoutRequest) {
    updateGeometry();
    showBarsWhereCapped();
    WheelGuard::guardInside(widget());
  }
  return QScrollArea::eventFilter(watched, event);
}

void ScreenFittedArea::fit()
{
  QWidget* shownIn = window();
  const QScreen* screen = shownIn->screen();
  if (shownIn == this || !screen || !shownIn->layout() || !widget()) return;
  // The content may have changed while hidden, which a hidden area does not pass on.
  updateGeometry();
  activateAround();
  // What the rest of the window takes: its size as laid out, less this area's share.
  const QSize besides = shownIn->sizeHint() - sizeHint().boundedTo(maximumSize());
  fittedFrame = expectedFrame(shownIn);
  const QSize room = screen->availableGeometry().size().shrunkBy(fittedFrame) - besides;
  setMaximumSize(room.expandedTo(QScrollArea::minimumSizeHint()));
  showBarsWhereCapped();
  activateAround();
  // A window whose layout does not fix its size keeps the size it was given: it is held
  // to the room too.
  const QSize inside = screen->availableGeometry().size().shrunkBy(fittedFrame);
  if (shownIn->width() > inside.width() || shownIn->height() > inside.height())
    shownIn->resize(shownIn->size().boundedTo(inside).expandedTo(shownIn->minimumSize()));
  keepWindowInside();
}

void ScreenFittedArea::activateAround()
{
  // A layout learns of a changed size of the widgets it holds only through posted
  // events, a frame at a time: the layouts around the area are activated now, from the
  // inside out, so that the window's size follows at once.
  for (QWidget* around = parentWidget(); around; around = around->isWindow() ? nullptr : around->parentWidget())
    if (around->layout()) around->layout()->activate();
}

void ScreenFittedArea::keepWindowInside()
{
  QWidget* shownIn = window();
  if (shownIn != this && shownIn->isVisible()) placeOnScreen(shownIn, Placement::Kept);
}
