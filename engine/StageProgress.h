#pragma once

#include <QString>

#include <memory>

class FFFProcessor;
class QProgressDialog;

// The progress dialog and Cancel of one long stage. The dialog is application-modal and
// never waits: the stage keeps working and the dialog runs the event loop whenever its
// value changes, so Cancel is the only thing a user can do meanwhile. Without a widget
// application (a headless driver) the stage runs without a dialog.
class StageProgress {
public:
  // Sets up the dialog for layers 0 to layerCount under the translated label.
  StageProgress(FFFProcessor& processor, const char* label, int layerCount);
  ~StageProgress();
  StageProgress(const StageProgress&) = delete;
  StageProgress& operator=(const StageProgress&) = delete;

  // Call before the work of each layer. Tests Cancel while none has been seen (a cancel
  // clears the window's slicing flag), and reports every fifth layer. False once a
  // cancel was seen before an earlier layer: the layer on which it is seen is still
  // done, every later one is skipped.
  bool beginLayer(int layer);
  // Sets the dialog to its end; false when the stage was cancelled.
  bool finish();
  bool cancelled() const { return cancelSeen; }
  QProgressDialog* dialog() const { return progressDialog.get(); }

private:
  FFFProcessor& processor;
  std::unique_ptr<QProgressDialog> progressDialog;
  int maximum = 0;
  bool cancelSeen = false;
};
