#include "common/WorkWithProgress.h"

#include "common/AppInfo.h"
#include "common/DialogFrame.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QIcon>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QTimer>

#include <memory>
#include <thread>

namespace {

// Work shorter than this shows no box: it would only flash.
constexpr int kMomentMs = 400;
// How often the box takes the share done.
constexpr int kRefreshMs = 40;

// Keeps the box up while the work runs: its close button and Escape would hide it, and
// nothing could stop the work.
class HoldOpen : public QObject {
protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::Close) {
      event->ignore();
      return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) return true;
    return QObject::eventFilter(watched, event);
  }
};

std::unique_ptr<QProgressDialog> progressBox(QWidget* parent, const QString& label, QObject* filter)
{
  auto box = std::make_unique<QProgressDialog>(parent);
  box->setCancelButton(nullptr);
  box->setRange(0, 100);
  box->setAutoReset(false);
  box->setAutoClose(false);
  box->setLabelText(label);
  box->setWindowTitle(AppInfo::getAppName());
  box->setWindowIcon(QIcon());
  box->setWindowModality(Qt::ApplicationModal);
  box->setMinimumDuration(0);
  box->setMinimumWidth(320);
  setDialogFrame(box.get());
  keepTitleWhole(box.get());
  box->installEventFilter(filter);
  box->setValue(0);
  box->show();
  return box;
}

}  // namespace

bool workWithProgress(QWidget* parent, const QString& label, bool large,
                      const std::function<bool(std::atomic<int>& percent)>& work)
{
  std::atomic<int> percent{0};
  bool result = false;
  QEventLoop waiting;
  std::thread worker([&] {
    try {
      result = work(percent);
    } catch (...) {
      result = false;
    }
    // Queued, so that a quit sent before the loop runs still ends it.
    QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
  });

  HoldOpen holdOpen;
  std::unique_ptr<QProgressDialog> box;
  if (large) box = progressBox(parent, label, &holdOpen);
  QElapsedTimer running;
  running.start();
  QTimer refresh;
  QObject::connect(&refresh, &QTimer::timeout, &waiting, [&] {
    if (!box && running.elapsed() >= kMomentMs) box = progressBox(parent, label, &holdOpen);
    if (box) box->setValue(percent.load(std::memory_order_relaxed));
  });
  refresh.start(kRefreshMs);
  waiting.exec();
  // The loop also ends when the application quits; the work still runs to its end.
  worker.join();
  return result;
}
