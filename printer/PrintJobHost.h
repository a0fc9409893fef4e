#pragma once

#include "common/Messages.h"

#include <QString>

class QObject;

// What a print job needs of the window that started it: the four calls it asks of the
// window and the job's own message box (progress, results, Cancel). The main window
// implements it; so do tests and the headless driver, which is how a job runs without a
// window. printControl::connectHost queues every call onto the thread of hostObject(),
// so the implementation runs on that thread only and may block there (a modal question).
class PrintJobHost {
public:
  virtual ~PrintJobHost();

  // Lives on the user-interface thread. When it is destroyed the job stops waiting for
  // answers and ends.
  virtual QObject* hostObject() = 0;

  // Slices the scene for the job, then stores the result in the job: sliceSucceeded and
  // filamentNeeded first, requestDone last.
  virtual void SliceForPrint() = 0;
  // Asks a question modally; stores whether Yes was chosen in the job's answerYes, then
  // raises its requestDone.
  virtual void setDialogExec(QString p_message, int p_type, bool p_OkVisible, bool p_cancelVisible, bool p_yesVisible,
                             bool p_noVisible, bool p_delay) = 0;
  // Shows a message in a new modal box; nothing goes back to the job.
  virtual void setDialogContents(QString p_message, int p_type, bool p_OkVisible, bool p_cancelVisible,
                                 bool p_yesVisible, bool p_noVisible, bool p_delay) = 0;
  // Switches to the layer view of the slice just made.
  virtual void setLayerViewerMode() = 0;

  // The job's own message box: refilled and shown for every state the job reaches
  // (a progress message shows a progress bar at 0), its progress in percent, and its
  // removal. Its Cancel button calls the job's threadCancel().
  virtual void showJobMessage(const QString& text, MessageKind kind, MessageButtons buttons) = 0;
  virtual void setJobProgress(int percent) = 0;
  virtual void closeJobMessage() = 0;
};
