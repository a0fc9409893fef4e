#pragma once

#include <QString>

#include <memory>

class EngineHost;
class FFFProcessor;

// What a long stage needs of a progress dialog. The engine shows no widgets itself: the
// window sets a factory that makes the real dialog, and without one (a headless driver,
// most tests) the stages run without a dialog.
class StageProgressDialog {
public:
  virtual ~StageProgressDialog() = default;
  virtual void setValue(int value) = 0;
  virtual bool wasCanceled() const = 0;
};

// Makes the application-modal dialog for layers 0 to maximum under the translated label,
// parented to the host's dialog parent; may return null to run without one.
using StageProgressFactory = std::unique_ptr<StageProgressDialog> (*)(EngineHost* host, const QString& label,
                                                                     int maximum);
// Sets the factory every later stage uses (null: no dialogs); returns the previous one.
StageProgressFactory setStageProgressFactory(StageProgressFactory factory);

// The progress dialog and Cancel of one long stage. The dialog never waits: the stage
// keeps working and the dialog runs the event loop whenever its value changes, so Cancel
// is the only thing a user can do meanwhile.
class StageProgress {
public:
  // Sets up the dialog for layers 0 to layerCount under the label (translated in the
  // engine's context).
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
  StageProgressDialog* dialog() const { return progressDialog.get(); }

private:
  FFFProcessor& processor;
  std::unique_ptr<StageProgressDialog> progressDialog;
  int maximum = 0;
  bool cancelSeen = false;
};
