#pragma once

#include <QString>
#include <QThread>

class QWidget;

// The printer-state thread that the window starts whenever a printer is chosen. For now
// it never contacts the printer: it resets the cartridge table and reports every
// cartridge as unknown, as for a printer that does not answer. It deletes itself when it
// has finished; its signals reach receivers on the interface thread queued, in order.
class FindPrinterInfo : public QThread {
  Q_OBJECT

public:
  // mainWindow is the window whose current printer is read; the thread has no Qt parent.
  explicit FindPrinterInfo(QWidget* mainWindow);

signals:
  // One cartridge line: index, remaining level 0 to 10, colour "r,g,b", material.
  void sig_addFilaInfo(int idx, int filaRemainCnt, QString rgb, QString material);
  // The window's cartridge lines are to be removed.
  void sig_deleteFilaInfo();

protected:
  void run() override;

private:
  QWidget* mainWindow;  // not read yet: no printer is contacted
};
