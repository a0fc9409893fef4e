#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Acts on the application's modal dialog once a modal run has started (a dialog that
// runs exec(), maybe inside its own constructor). Any modal dialog still open ten
// seconds later is closed and timedOut set, so that a fault fails the test instead of
// hanging it. Both timers end with the driver.
class ModalDriver {
public:
  explicit ModalDriver(std::function<void(QWidget&)> action)
  {
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, [this, action] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        acted = true;
        action(*dialog);
      }
    });
    start.start(0);
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [this] {
      for (int nested = 0; nested < 5; ++nested) {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) break;
        timedOut = true;
        dialog->close();
      }
    });
    watchdog.start(10000);
  }

  bool acted = false;     // the action ran on a modal dialog
  bool timedOut = false;  // the watchdog had to close one

private:
  QTimer start;
  QTimer watchdog;
};
