#pragma once

#include <QString>
#include <QThread>

#include <atomic>
#include <vector>

// One print job on a thread of its own. For now it sends nothing: its run reports that
// the printer could not be reached and ends, without asking the window to slice.
// The window fills the fields below before start(); while the job waits for an answer,
// the window writes the answer fields first and requestDone last.
class printControl : public QThread {
  Q_OBJECT

public:
  printControl();

  QString connectionType;                // "Network" or "USB"; anything else sends nothing
  QString printerAddress;                // IPv4 address, or the serial number of a USB printer
  QString loadedGCodePath;               // the G-code file the user opened, sent when gcodeFileLoaded
  QString jobFilePath;                   // the file to send: the slicer's final G-code file
  QString passwordHash;                  // empty, or the accepted security-print digest
  std::vector<double> filamentNeeded;    // per cartridge, millimetres
  std::vector<int> usedCartridges;       // cartridge indices the job uses, ascending
  bool layerViewerMode = false;          // the slice on show is current: no new slice
  bool gcodeFileLoaded = false;          // the layers on show come from loadedGCodePath
  std::atomic<bool> cancelRequested{false};
  std::atomic<bool> answerYes{false};       // answer to the last question
  std::atomic<bool> sliceSucceeded{false};  // result of the last slicing request
  std::atomic<bool> requestDone{false};     // raised by the window once its answer is written
  QString adminSetting;                  // settings key "admin"; "Y" logs every block sent

signals:
  void sendDialogContents(QString p_message, int p_type, bool p_OkVisible, bool p_cancelVisible,
                          bool p_yesVisible, bool p_noVisible, bool p_delay);
  void sendNewDialogContents(QString p_message, int p_type, bool p_OkVisible, bool p_cancelVisible,
                             bool p_yesVisible, bool p_noVisible, bool p_delay);
  void sendDialogExec(QString p_message, int p_type, bool p_OkVisible, bool p_cancelVisible,
                      bool p_yesVisible, bool p_noVisible, bool p_delay);
  void sendProgressValue(int value);
  void sendSliceSignal();
  void sendLayerViewerMode();
  void sendClose();

public slots:
  void threadCancel();

protected:
  void run() override;
};
