#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>

namespace tavikp::test {

// Counts the windows of class Window shown while it lives, so a test can tell that a
// dialog ran without being shown (or was shown exactly once).
template <class Window>
class ShowCounter : public QObject {
public:
  ShowCounter() { qApp->installEventFilter(this); }
  ~ShowCounter() override { qApp->removeEventFilter(this); }
  int shown = 0;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::Show && qobject_cast<Window*>(watched)) ++shown;
    return false;
  }
};

}  // namespace tavikp::test
