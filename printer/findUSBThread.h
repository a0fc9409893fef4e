#pragma once

#include <QString>
#include <QThread>

class ModelMatchList;

// The worker of a USB printer search: lists the maker's attached USB printers, asks each
// for its name, serial number and model by PJL, and reports every one that gives a name.
class findUSBThread : public QThread {
  Q_OBJECT

public:
  explicit findUSBThread(ModelMatchList* matchList);
  // Waits for the inquiries under way; each is bounded by the transport's time-outs.
  ~findUSBThread() override;

  ModelMatchList* matchList;  // shared read-only; owned by the main window

signals:
  // A printer found: its name, its serial number and its printer-model folder.
  void gotMachine(QString name, QString serial, QString model);
  void stopProgress();

protected:
  void run() override;
};
